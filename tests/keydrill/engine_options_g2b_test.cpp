// Lesson engine options on small lessons of the tests' own: an example picture that can be
// dragged, and the layout helper's split of the examples over two rows.
#include <gtest/gtest.h>

#include "keydrill/lesson_layout.h"
#include "lesson_world.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::keydrill;
using lx::testing::LessonWorld;

namespace {

constexpr Exercise exercises[] = {
    {.character = "日", .exampleImage = "Ex1", .picture = "p5b1日.bmp", .label = {"Num", 0}, .boxes = {"b1"},
     .hiddenOnDrag = {"T1"}},
    {.character = "月", .exampleImage = "Ex2", .picture = "p5b1月.bmp", .label = {"Num", 1}, .boxes = {"b2", "b3"},
     .completedByTyping = "p5b1月2.bmp", .completedByDrag = "p5b1月2.bmp", .hiddenOnDrag = {"T2", "T3"}},
};
constexpr Box boxes[] = {
    {.name = "b1", .exercise = 1, .position = 1, .accepts = {"T1", "T3"}, .source = "T1"},
    {.name = "b2", .exercise = 2, .position = 1, .accepts = {"T2"}, .source = "T2"},
    {.name = "b3", .exercise = 2, .position = 2, .accepts = {"T1", "T3"}, .source = "T3"},
};
constexpr Tile tiles[] = {
    {.name = "T1", .picture = "p5b1.bmp", .hint1 = "一"},
    {.name = "T2", .role = TileRole::Piece, .picture = "p5b1月k1.bmp"},
    {.name = "T3", .picture = "p5b1.bmp", .hint1 = "二"},
};

constexpr LessonData base{
    .form = "SynG2b",
    .groupNo = "3",
    .letterNos = {"07"},
    .prefixes = {"p5b1"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
};

template <class F>
LessonData with(F change) {
    LessonData d = base;
    change(d);
    return d;
}

struct OptionsG2b : ::testing::Test {
    std::unique_ptr<LessonWorld> w;
    LessonForm* lesson = nullptr;
    LessonForm& openLesson(const LessonData& d) {
        w = std::make_unique<LessonWorld>();
        w->add(d);
        std::vector<std::string> records;
        for (std::size_t i = 0; i < d.exercises.size(); ++i) records.push_back(lessonRecord(d, i));
        w->writeRecords(records);
        lesson = &w->open(d.form, d.chooser);
        return *lesson;
    }
    Control& c(std::string_view n, int i = -1) { return lesson->get(n, i); }
};

TEST_F(OptionsG2b, ExamplesStayPutUnlessTheLessonMakesOneDraggable) {
    openLesson(base);
    EXPECT_EQ(c("Ex1").dragMode(), DragMode::Manual);
    EXPECT_EQ(c("Ex2").dragMode(), DragMode::Manual);

    static const LessonData d = with([](LessonData& l) {
        static constexpr Exercise dragged[] = {
            exercises[0],
            {.character = "月", .exampleImage = "Ex2", .picture = "p5b1月.bmp", .label = {"Num", 1}, .boxes = {"b2", "b3"},
             .completedByTyping = "p5b1月2.bmp", .completedByDrag = "p5b1月2.bmp", .hiddenOnDrag = {"T2", "T3"},
             .exampleDraggable = true},
        };
        l.exercises = dragged;
    });
    openLesson(d);
    EXPECT_EQ(c("Ex1").dragMode(), DragMode::Manual);
    EXPECT_EQ(c("Ex2").dragMode(), DragMode::Automatic);
    // No box takes it: a cross while over a box, then a refused drop that leaves the box empty.
    w->h.app.drag(c("Ex2"), &c("b1"));
    EXPECT_EQ(LessonWorld::pictureFile(c("b1")), "cross.bmp");
    w->h.app.mouseUp(*lesson, nullptr, buttons::Left, 0, 0, 0);
    w->drop(*lesson, "Ex2", "b3");
    EXPECT_EQ(w->soundNames().back(), "mer.wav");
    EXPECT_TRUE(c("b3").enabled());
    EXPECT_EQ(c("b3").picture(), nullptr);
    // It stays draggable once it shows its completed picture.
    w->drop(*lesson, "T2", "b2");
    w->drop(*lesson, "T3", "b3");
    EXPECT_EQ(LessonWorld::pictureFile(c("Ex2")), "p5b1月2.bmp");
    EXPECT_EQ(c("Ex2").dragMode(), DragMode::Automatic);
    EXPECT_TRUE(c("Ex2").visible());
}

// Typing is done with an exercise at its last box only: typed again once all its boxes are full,
// or with its last box dropped, it goes through its whole code.
TEST_F(OptionsG2b, TypingAFullExerciseAgainRunsToItsLastBox) {
    struct Case {
        const char* dropped[2];  // boxes of 月 filled by a drop first ("" for none)
        std::size_t keys;        // letters of 月's code then typed
        bool done;               // 月's label unmarked by its completion
        int position;            // codePosition after the keys
    };
    const Case cases[] = {
        {{"b2", "b3"}, 1, false, 2},  // a full exercise: the first key refills and moves on
        {{"b2", "b3"}, 2, true, 1},   // its last box completes it again (the last exercise: back to 1)
        {{"b3", ""}, 1, false, 2},    // the first key fills the last empty box and moves on
        {{"b3", ""}, 2, true, 1},
        {{"", ""}, 1, false, 2},
    };
    for (const Case& tc : cases) {
        openLesson(base);
        for (const char* box : tc.dropped)
            if (*box) w->drop(*lesson, std::string(box) == "b2" ? "T2" : "T3", box);
        w->f3();
        w->type("02");
        w->type(exerciseKeys(base, 1).substr(0, tc.keys));
        const std::string what = std::string(tc.dropped[0]) + tc.dropped[1] + " " + std::to_string(tc.keys);
        EXPECT_TRUE(w->h.boxes.asked.empty()) << what << ": " << w->lastMessage();
        EXPECT_EQ(c("Num", 1).caption(), tc.done ? "(02)" : "* (02)") << what;
        EXPECT_EQ(w->module.codePosition, tc.position) << what;
        EXPECT_EQ(w->module.currentExercise, "02") << what;
    }
}

// Ten examples: an even split puts five in each row; a lesson may ask for six in the first.
TEST(LayoutG2b, ExamplesInTheFirstOfTwoRows) {
    static constexpr auto ten = [] {
        std::array<Exercise, 10> e{};
        constexpr std::string_view names[] = {"E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9"};
        for (int i = 0; i < 10; ++i) e[static_cast<std::size_t>(i)] = {.exampleImage = names[i], .label = {"Num", i}};
        return e;
    }();
    struct Case {
        int firstRow;  // the option
        int expected;  // examples that share the first example's top
    };
    for (Case tc : {Case{0, 5}, Case{6, 6}, Case{4, 4}}) {
        LessonData d = base;
        d.exercises = ten;
        d.examplesInFirstRow = tc.firstRow;
        LessonLayout layout(d);
        const int top0 = layout.rect("E0").top;
        int inFirst = 0;
        for (int i = 0; i < 10; ++i) {
            const Rect r = layout.rect("E" + std::to_string(i));
            if (r.top == top0) ++inFirst;
            EXPECT_LE(r.left + r.width, d.clientWidth) << tc.firstRow << " E" << i;
            if (i > 0 && r.top == layout.rect("E" + std::to_string(i - 1)).top) {
                EXPECT_GT(r.left, layout.rect("E" + std::to_string(i - 1)).left) << "left to right";
            }
        }
        EXPECT_EQ(inFirst, tc.expected) << tc.firstRow;
        // The second row starts again at the left.
        if (tc.expected < 10) {
            EXPECT_EQ(layout.rect("E" + std::to_string(tc.expected)).left, layout.rect("E0").left) << tc.firstRow;
        }
    }
    // Five boxes under an example of the first row: they keep their side and go on in a second
    // column, clear of each other and of the second row.
    {
        static constexpr auto tenWithFive = [] {
            auto e = ten;
            e[0].boxes = {"q1", "q2", "q3", "q4", "q5"};
            return e;
        }();
        static constexpr Box five[] = {
            {.name = "q1", .exercise = 1, .position = 1}, {.name = "q2", .exercise = 1, .position = 2},
            {.name = "q3", .exercise = 1, .position = 3}, {.name = "q4", .exercise = 1, .position = 4},
            {.name = "q5", .exercise = 1, .position = 5},
        };
        LessonData d = base;
        d.exercises = tenWithFive;
        d.boxes = five;
        d.tiles = {};
        LessonLayout layout(d);
        for (int k = 1; k <= 5; ++k) {
            const Rect r = layout.rect("q" + std::to_string(k));
            EXPECT_EQ(r.width, d.boxSide);
            EXPECT_EQ(r.height, d.boxSide);
            EXPECT_LT(r.top + r.height, layout.rect("E5").top) << "q" << k << " above the second row";
            for (int j = k + 1; j <= 5; ++j) {
                const Rect o = layout.rect("q" + std::to_string(j));
                EXPECT_TRUE(r.left + r.width <= o.left || o.left + o.width <= r.left || r.top + r.height <= o.top ||
                            o.top + o.height <= r.top)
                    << "q" << k << " and q" << j;
            }
        }
        EXPECT_EQ(layout.rect("q2").left, layout.rect("q1").left) << "in code order down the first column";
    }
    // Five examples or fewer keep one row whatever the option says.
    LessonData d = base;
    d.examplesInFirstRow = 1;
    LessonLayout layout(d);
    EXPECT_EQ(layout.rect("Ex1").top, layout.rect("Ex2").top);
}

}  // namespace
