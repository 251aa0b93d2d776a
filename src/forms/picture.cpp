#include "forms/picture.h"
