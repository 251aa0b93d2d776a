// Where a lesson goes when it is full: the window its tables name for typing, the one they name
// for drops, or, for a lesson that names none for drops, the window its last completion names.
#include <gtest/gtest.h>

#include "lesson_world.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::keydrill;
using lx::testing::LessonWorld;

namespace {

// Two examples: one box; three boxes (letter, two pieces).
constexpr Exercise twoExercises[] = {
    {.character = "日", .exampleImage = "Ex1", .picture = "p5b1日.bmp", .label = {"Num", 0}, .boxes = {"b1"},
     .hiddenOnDrag = {"T1"}},
    {.character = "田", .exampleImage = "Ex2", .picture = "p5b1田.bmp", .label = {"Num", 1}, .boxes = {"b2", "b3", "b4"},
     .completedByTyping = "p5b1田2.bmp", .completedByDrag = "p5b1田2.bmp", .hiddenOnDrag = {"T2", "T3", "T4"}},
};
constexpr Box twoBoxes[] = {
    {.name = "b1", .exercise = 1, .position = 1, .accepts = {"T1", "T2"}, .source = "T1"},
    {.name = "b2", .exercise = 2, .position = 1, .accepts = {"T1", "T2"}, .source = "T2"},
    {.name = "b3", .exercise = 2, .position = 2, .accepts = {"T3"}, .source = "T3"},
    {.name = "b4", .exercise = 2, .position = 3, .accepts = {"T4"}, .source = "T4"},
};
constexpr Tile twoTiles[] = {
    {.name = "T1", .picture = "p5b1.bmp", .hint1 = "一"},
    {.name = "T2", .picture = "p5b1.bmp", .hint1 = "二"},
    {.name = "T3", .role = TileRole::Piece, .picture = "p5b1田d2.bmp"},
    {.name = "T4", .role = TileRole::Piece, .picture = "p5b1田o3.bmp"},
};

// The same lesson three ways: drops end it where typing does (the tables name one window for
// both), at a window of their own, or nowhere of their own.
constexpr LessonData sameWindow{
    .form = "EndsSame",
    .groupNo = "3",
    .letterNos = {"05"},
    .prefixes = {"p5b1"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .exercises = twoExercises,
    .boxes = twoBoxes,
    .tiles = twoTiles,
};
constexpr LessonData ownWindow = [] {
    LessonData d = sameWindow;
    d.form = "EndsOwn";
    d.finishByDrag = "Form59";
    return d;
}();
constexpr LessonData noWindow = [] {
    LessonData d = sameWindow;
    d.form = "EndsNone";
    d.noDragTarget = true;
    return d;
}();

struct LessonEnds : ::testing::Test {
    std::unique_ptr<LessonWorld> w;
    LessonForm* lesson = nullptr;

    void open(const LessonData& d) {
        w = std::make_unique<LessonWorld>();
        w->add(d);
        w->writeRecords(LessonWorld::recordsOf({&d}));
        lesson = &w->open(d.form, d.chooser);
    }
    std::string keys(const LessonData& d, std::size_t exercise) { return exerciseKeys(d, exercise); }
    void drop(std::string_view box) { w->drop(*lesson, findBox(lesson->data(), box)->source, box); }
    // The window the lesson handed over to, or "" while it is still open.
    std::string endedAt() const {
        if (lesson->isLoaded()) return "";
        for (const char* f : {"Form59", "Form60", "Form61"})
            if (w->h.app.form(f).isVisible()) return f;
        return "?";
    }
};

// Steps of a learner: "dN" drops the box's own tile on box bN, "d!N" drops a tile the box refuses,
// "tE" types exercise E's whole code (chosen by number), "tE:k" its first k letters.
void play(LessonEnds& t, const LessonData& d, std::string_view steps) {
    std::size_t i = 0;
    while (i < steps.size()) {
        std::size_t end = steps.find(' ', i);
        if (end == std::string_view::npos) end = steps.size();
        const std::string_view step = steps.substr(i, end - i);
        i = end + 1;
        if (step[0] == 'd' && step[1] == '!') {
            const std::string box = "b" + std::string(step.substr(2));
            t.w->drop(*t.lesson, box == "b3" ? "T4" : "T3", box);  // T3 fits b3 alone, T4 b4 alone
        } else if (step[0] == 'd') {
            const std::string box = "b" + std::string(step.substr(1));
            t.drop(box);
        } else {
            const std::size_t exercise = static_cast<std::size_t>(step[1] - '1');
            std::string code = t.keys(d, exercise);
            if (step.size() > 3) code = code.substr(0, static_cast<std::size_t>(step[3] - '0'));
            t.w->f3();
            t.w->type("0" + std::string(1, step[1]));
            t.w->type(code);
        }
    }
}

TEST_F(LessonEnds, FullLessonsGoWhereTheirTablesSay) {
    struct Case {
        const char* steps;
        const char* same;   // where the lesson naming one window for both ways ends
        const char* own;    // where the lesson naming a window for drops ends
        const char* none;   // where the lesson naming no window for drops ends
        const char* why;
    };
    const Case cases[] = {
        {"d1 d2 d3 d4", "Form61", "Form59", "Form61", "dropped full: the last drop completes 田"},
        {"d2 d3 d4 d1", "Form61", "Form59", "Form61", "dropped full, the one-box exercise last"},
        {"t1 t2", "Form61", "Form61", "Form61", "typed full"},
        {"t2:1 d3 d4 d1", "Form61", "Form59", "Form61", "田 begun by typing, finished by drops, then 日 dropped"},
        {"t2:1 d1 d3 d4", "Form61", "Form59", "Form61", "the drop into 田's last empty box completes it and ends"},
        {"d1 d3 d4 t2:1", "", "", "", "a key into the last empty box before the code's end ends nothing"},
        {"d1 d3 d4 t2", "Form61", "Form61", "Form61", "the whole code typed over the drops ends it"},
        {"d1 d2 d3 d!4", "", "", "", "a refused drop leaves its box empty"},
        {"d1 d2 d3", "", "", "", "a box still empty"},
    };
    for (const Case& tc : cases) {
        for (const auto& [d, expected] : {std::pair{&sameWindow, tc.same}, {&ownWindow, tc.own}, {&noWindow, tc.none}}) {
            open(*d);
            play(*this, *d, tc.steps);
            EXPECT_EQ(endedAt(), expected) << d->form << ": " << tc.steps << " (" << tc.why << ")";
            const std::string_view steps(tc.steps);
            if (*expected && steps[steps.rfind(' ') + 1] == 'd') {
                EXPECT_EQ(w->soundNames().back(), "tada.wav") << d->form << ": " << tc.steps << ": completed before it ends";
            }
        }
    }
}

// A lesson without a window for drops: the drop that fills the last box runs the whole drag
// completion of its exercise, and only then does the lesson end.
TEST_F(LessonEnds, WithoutADropWindowTheLastDropCompletesBeforeTheLessonEnds) {
    open(noWindow);
    play(*this, noWindow, "d1 d2 d3");
    EXPECT_TRUE(lesson->isLoaded());
    EXPECT_TRUE(lesson->get("T2").visible());
    drop("b4");
    EXPECT_EQ(endedAt(), "Form61");
    auto sounds = w->soundNames();
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[sounds.size() - 2], "smc.wav");
    EXPECT_EQ(sounds.back(), "tada.wav");
}

TEST(LessonTables, EveryLessonNamesWhereItEnds) {
    for (const LessonData* l : allLessons()) {
        EXPECT_FALSE(l->finishByTyping.empty()) << l->form << " names no window for its end";
        if (l->noDragTarget) {
            EXPECT_TRUE(l->finishByDrag.empty()) << l->form << " names a window for drops and says it has none";
        }
    }
}

}  // namespace
