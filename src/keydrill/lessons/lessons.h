#pragma once
#include "keydrill/lesson_data.h"

// The lesson windows' tables, one source each.
namespace lx::keydrill::lessons {
extern const LessonData form1;
extern const LessonData form2;
extern const LessonData form3;
extern const LessonData form4;
extern const LessonData form5;
extern const LessonData form6;
extern const LessonData form7;
extern const LessonData form8;
extern const LessonData form9;
extern const LessonData form10;
}
