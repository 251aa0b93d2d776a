// Every lesson shows its group's look (title, band, letter names, hint columns) except where its
// own window states otherwise; what each group's look is.
#include <gtest/gtest.h>

#include <map>

#include "keydrill/lessons/lessons.h"
#include "lesson_world.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::keydrill;
using lx::testing::LessonWorld;

namespace {

// Maps the lesson's group digit to its look: groupNo "1" gives index 0 (group1Look), "2" index 1
// and "3" index 2. The first character of groupNo must be '1', '2' or '3'.
const lessons::GroupLook& groupLook(const LessonData& l) {
    static const lessons::GroupLook* looks[] = {&lessons::group1Look, &lessons::group2Look, &lessons::group3Look};
    return *looks[l.groupNo[0] - '1'];
}

// Where a lesson's window states a look of its own.
struct OwnLook {
    // A zero title size or hint colour means "use the group's value", so a window cannot state
    // size 0 or colour 0 as its own this way.
    double titleSize = 0;       // 0: the group's
    Color hintColor = 0;        // 0: the group's
    bool loadSetsHint = false;  // the load sets the hint column's font size and colour
    // Every lesson that is not listed expects 12-point letter names.
    double nameSize = 12;
    bool namesOpaque = false;  // the letter names on a patch of their own (no band behind them)
};
// Keyed by form name. The transparent std::less<> lets find take l->form without first building a
// std::string.
const std::map<std::string, OwnLook, std::less<>>& ownLooks() {
    static const std::map<std::string, OwnLook, std::less<>> looks = {
        {"Form1", {.titleSize = 18, .loadSetsHint = true}},
        {"Form8", {.nameSize = 9, .namesOpaque = true}},
        {"Form10", {.titleSize = 18}},
        {"Form11", {.titleSize = 20.25}},
        {"Form12", {.titleSize = 18}},
        {"Form28", {.nameSize = 14.25}},
        {"Form29", {.hintColor = 0x46A70C}},
        {"Form30", {.hintColor = 0x46A70C}},
        {"Form31", {.hintColor = 0x46A70C}},
        {"Form32", {.hintColor = 0x46A70C}},
        {"Form33", {.hintColor = 0x46A70C}},
        {"Form55", {.nameSize = 14.25}},
    };
    return looks;
}

// All three groups share the title colour, title size and band colour, and none sets the hint look
// on load. Only group 3's hint colour differs from the others.
TEST(GroupLooks, AsTheLessonWindowsOfEachGroupMostlyStateThem) {
    for (const lessons::GroupLook* look : {&lessons::group1Look, &lessons::group2Look, &lessons::group3Look}) {
        EXPECT_EQ(look->titleColor, 0xFF0000u);
        EXPECT_EQ(look->titleSize, 18.75);
        EXPECT_EQ(look->bandColor, 0xC0E0FFu);
        EXPECT_FALSE(look->loadSetsHintLook);
    }
    EXPECT_EQ(lessons::group1Look.hintColor, 0x46A70Cu);
    EXPECT_EQ(lessons::group2Look.hintColor, 0x46A70Cu);
    EXPECT_EQ(lessons::group3Look.hintColor, 0x07B114u);
}

TEST(GroupLooks, EveryLessonLooksLikeItsGroupButWhereItsWindowSaysOtherwise) {
    LessonWorld w;
    // Records for every exercise of every lesson go on the disc first, so any lesson opened in the
    // loop finds its own.
    w.writeRecords([] {
        std::vector<std::string> all;
        for (const LessonData* l : allLessons())
            for (std::size_t i = 0; i < l->exercises.size(); ++i) all.push_back(lessonRecord(*l, i));
        return all;
    }());
    for (const LessonData* l : allLessons()) {
        SCOPED_TRACE(std::string(l->form));
        const lessons::GroupLook& group = groupLook(*l);
        const auto own = ownLooks().find(l->form);
        // A lesson absent from the map gets OwnLook{}: group title size and hint colour, and
        // 12-point letter names standing on the band.
        const OwnLook expected = own == ownLooks().end() ? OwnLook{} : own->second;
        LessonForm& f = w.open(l->form, l->chooser);

        const Control& title = f.get(l->title.control.name, l->title.control.index);
        EXPECT_EQ(title.foreColor(), group.titleColor);
        EXPECT_EQ(title.font().size, expected.titleSize ? expected.titleSize : group.titleSize);
        EXPECT_FALSE(title.backOpaque()) << "the title stands on the band";

        const Control& hint = f.get(l->hintLabel.name, l->hintLabel.index);
        EXPECT_EQ(hint.foreColor(), expected.hintColor ? expected.hintColor : group.hintColor);
        // When the load sets the hint, the expected size is 10 points. Otherwise it is the design
        // size the lesson table states.
        EXPECT_EQ(hint.font().size, expected.loadSetsHint ? 10 : l->hintDesignSize);

        for (const TextLabel& n : l->nameLabels) {
            const Control& name = f.get(n.control.name, n.control.index);
            EXPECT_EQ(name.font().size, expected.nameSize) << n.caption;
            EXPECT_EQ(name.backOpaque(), expected.namesOpaque) << n.caption;
        }

        // The band: a filled rectangle that reaches the window's top edge.
        for (const Decoration& d : l->decorations) {
            const Control& c = f.get(d.name);
            // Only filled rectangles whose top is at or above the window's top edge count as the
            // band. Other decorations are skipped.
            if (d.kind != DecorationKind::FilledRectangle || c.top() > 0) continue;
            EXPECT_EQ(static_cast<const Shape&>(c).fillColor(), group.bandColor) << d.name;
        }
        // Unloading inside dispatch closes this lesson before the next one is opened in the same
        // world.
        w.h.app.dispatch([&] { f.unload(); });
    }
}

}  // namespace
