#pragma once
#include "keydrill/lesson_data.h"

// The lesson windows' tables, one source each.
namespace lx::keydrill::lessons {

// The look the lessons of a group share where a lesson's window states none of its own.
struct GroupLook {
    forms::Color titleColor = 0xFF0000;
    double titleSize = 18;
    forms::Color hintColor = 0x46A70C;
};
inline constexpr GroupLook group3Look{.titleSize = 18.75, .hintColor = 0x07B114};

// A lesson's title in its group's look, over the band behind the heading.
constexpr TextLabel groupTitle(const GroupLook& look, ControlRef control, std::string_view caption, forms::Rect rect = {}) {
    return {.control = control, .caption = caption, .rect = rect, .foreColor = look.titleColor, .fontSize = look.titleSize,
            .transparent = true};
}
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
extern const LessonData form29;
extern const LessonData form30;
extern const LessonData form31;
extern const LessonData form32;
extern const LessonData form33;
extern const LessonData form34;
extern const LessonData form35;
extern const LessonData form36;
extern const LessonData form37;
extern const LessonData form38;
extern const LessonData form39;
extern const LessonData form40;
extern const LessonData form41;
extern const LessonData form42;
extern const LessonData form43;
extern const LessonData form44;
extern const LessonData form45;
extern const LessonData form46;
extern const LessonData form47;
extern const LessonData form48;
extern const LessonData form49;
extern const LessonData form50;
extern const LessonData form51;
extern const LessonData form52;
extern const LessonData form53;
extern const LessonData form54;
extern const LessonData form55;
extern const LessonData form56;
extern const LessonData form57;
}
