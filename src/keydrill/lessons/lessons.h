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
extern const LessonData form11;
extern const LessonData form12;
extern const LessonData form13;
extern const LessonData form14;
extern const LessonData form15;
extern const LessonData form16;
extern const LessonData form17;
extern const LessonData form18;
extern const LessonData form19;
extern const LessonData form20;
extern const LessonData form21;
extern const LessonData form22;
extern const LessonData form23;
extern const LessonData form24;
extern const LessonData form25;
extern const LessonData form26;
extern const LessonData form27;
extern const LessonData form28;
}
