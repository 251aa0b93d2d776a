#pragma once
#include <optional>

#include "keydrill/lesson_data.h"

// The lesson windows' tables, one source each.
namespace lx::keydrill::lessons {

// The look the lessons of a group share: every lesson of the group takes it, and a lesson whose
// window states otherwise names only what differs, as `lookOf(group2Look, {.titleSize = 18})`.
struct GroupLook {
    forms::Color titleColor = 0xFF0000;
    double titleSize = 18.75;
    forms::Color bandColor = 0xC0E0FF;  // the band behind the heading
    forms::Color hintColor = 0x46A70C;  // the hint columns' text as designed
    // The load sets the hint columns' font size and colour; otherwise they stay as designed.
    bool loadSetsHintLook = false;
};
inline constexpr GroupLook group1Look{};
inline constexpr GroupLook group2Look{};
inline constexpr GroupLook group3Look{.hintColor = 0x07B114};

// What a lesson's window states otherwise than its group's look.
struct LookChanges {
    std::optional<double> titleSize{};
    std::optional<forms::Color> hintColor{};
    std::optional<bool> loadSetsHintLook{};
};
constexpr GroupLook lookOf(const GroupLook& group, const LookChanges& own) {
    GroupLook look = group;
    look.titleSize = own.titleSize.value_or(look.titleSize);
    look.hintColor = own.hintColor.value_or(look.hintColor);
    look.loadSetsHintLook = own.loadSetsHintLook.value_or(look.loadSetsHintLook);
    return look;
}

// A letter's name beside its big letter, on the band.
constexpr TextLabel letterName(ControlRef control, std::string_view caption, forms::Rect rect = {}, double fontSize = 12) {
    return {.control = control, .caption = caption, .rect = rect, .fontSize = fontSize, .transparent = true};
}
// The band across the top of the window, behind the heading.
constexpr Decoration band(const GroupLook& look, std::string_view name, forms::Rect rect = {}) {
    return {.name = name, .kind = DecorationKind::FilledRectangle, .rect = rect, .color = look.bandColor};
}
// A lesson's tables in its look: the title (on the band) and the hint columns.
constexpr LessonData withLook(const GroupLook& look, LessonData d) {
    d.title.foreColor = look.titleColor;
    d.title.fontSize = look.titleSize;
    d.title.transparent = true;
    d.hintDesignColor = look.hintColor;
    d.hintSetup.setsFontAndColor = look.loadSetsHintLook;
    d.hintSetup.color = look.hintColor;
    return d;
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
