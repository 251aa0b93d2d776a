#pragma once
#include "keydrill/lesson_data.h"

// The lesson windows' tables, one source each.
namespace lx::keydrill::lessons {
extern const LessonData form1;
}
