// disc search
