// Further lesson engine options, on small lessons of the tests' own: untitled first-digit
// messages, marks in front of the examples, piece pictures with a copy digit, and the layout
// helper's heading and box-anchored examples.
#include <gtest/gtest.h>

#include "lesson_world.h"
#include "platform/big5.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::keydrill;
using lx::testing::LessonWorld;

namespace {

constexpr Exercise twoExercises[] = {
    {.character = "日", .exampleImage = "Ex1", .picture = "p5b1日.bmp", .label = {"Num", 0}, .boxes = {"b1"},
     .hiddenOnDrag = {"T1"}},
    {.character = "月", .exampleImage = "Ex2", .picture = "p5b1月.bmp", .label = {"Num", 1}, .boxes = {"b2", "b3", "b4"},
     .hiddenOnDrag = {"T2", "T3", "T4"}},
};
constexpr Box twoBoxes[] = {
    {.name = "b1", .exercise = 1, .position = 1, .accepts = {"T1", "T4"}, .source = "T1"},
    {.name = "b2", .exercise = 2, .position = 1, .accepts = {"T2"}, .source = "T2"},
    {.name = "b3", .exercise = 2, .position = 2, .accepts = {"T3"}, .source = "T3"},
    {.name = "b4", .exercise = 2, .position = 3, .accepts = {"T1", "T4"}, .source = "T4"},
};
constexpr Tile twoTiles[] = {
    {.name = "T1", .picture = "p5b1.bmp", .hint1 = "一"},
    {.name = "T2", .role = TileRole::Piece, .picture = "p5b1月k1.bmp"},
    {.name = "T3", .role = TileRole::Piece, .picture = "p5b1月k12.bmp"},
    {.name = "T4", .picture = "p5b1.bmp", .hint1 = "二", .hintShapes = {"Mark"}},
};
constexpr Decoration marks[] = {
    {.name = "Band", .color = 0xC0E0FF},
    {.name = "Behind", .kind = DecorationKind::Oval, .rect = {480, 1440, 300, 300}},
    {.name = "Mark", .kind = DecorationKind::Oval, .rect = {480, 1440, 300, 300}, .hidden = true, .inFront = true},
};

constexpr LessonData base{
    .form = "Syn2",
    .groupNo = "3",
    .letterNos = {"05"},
    .prefixes = {"p5b1"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .decorations = marks,
    .exercises = twoExercises,
    .boxes = twoBoxes,
    .tiles = twoTiles,
};

// Copies the base lesson and lets the caller change the copy; the tests keep each result, and the
// arrays it points into, in statics so they stay alive while a lesson built from them is open.
template <class F>
LessonData with(F change) {
    LessonData d = base;
    change(d);
    return d;
}

// Each call to openLesson builds a fresh world and drops the one before, so the lesson pointer is
// only good until the next call.
struct MoreOptions : ::testing::Test {
    std::unique_ptr<LessonWorld> w;
    LessonForm* lesson = nullptr;
    // Writes one record per exercise, in exercise order, through lessonRecord before the lesson is
    // opened from its chooser.
    LessonForm& openLesson(const LessonData& d) {
        w = std::make_unique<LessonWorld>();
        w->add(d);
        std::vector<std::string> records;
        for (std::size_t i = 0; i < d.exercises.size(); ++i) records.push_back(lessonRecord(d, i));
        w->writeRecords(records);
        lesson = &w->open(d.form, d.chooser);
        return *lesson;
    }
    // The index defaults to -1 for a control outside a control array; "Num" is an array, so its
    // labels are reached as c("Num", 0) and c("Num", 1).
    Control& c(std::string_view n, int i = -1) { return lesson->get(n, i); }
};

// firstDigits "0" lets only 0 begin an exercise number, so "5" draws the first-digit message,
// untitled here and so under the program's title.
TEST_F(MoreOptions, FirstDigitMessageWithoutATitleOfItsOwn) {
    static const LessonData d = with([](LessonData& l) {
        l.numberEntry = NumberEntry{.firstDigits = "0", .secondDigit = SecondDigitRule::ByKey,
                                    .firstDigitMessage = "first", .rangeMessage = "range", .firstDigitTitled = false};
    });
    openLesson(d);
    w->f3();
    w->type("5");
    ASSERT_EQ(w->lastMessage(), "first");
    EXPECT_EQ(w->h.boxes.asked.back().title, "keydrill") << "the program's title";
    // The 0 is accepted, but the lesson has only two exercises, so 07 is out of range and gets the
    // range message with its own title.
    w->type("07");
    ASSERT_EQ(w->lastMessage(), "range");
    EXPECT_EQ(w->h.boxes.asked.back().title, "錯誤");
    // A lesson whose messages all go untitled leaves the first-digit message untitled too.
    static const LessonData untitled = with([](LessonData& l) {
        // titled = false for the whole lesson wins over firstDigitTitled = true.
        l.numberEntry = NumberEntry{.firstDigitMessage = "first", .titled = false, .firstDigitTitled = true};
    });
    openLesson(untitled);
    w->f3();
    w->type("5");
    EXPECT_EQ(w->h.boxes.asked.back().title, "keydrill");
}

// Lower indices in paintOrder are painted first and so lie beneath later ones; Mark, marked
// inFront, comes after both Ex1 and T4, while Band and Behind come before Ex1.
TEST_F(MoreOptions, MarksInFrontLieOverTheExamplesOthersBehind) {
    openLesson(base);
    auto order = lesson->paintOrder();
    auto at = [&](std::string_view n) { return std::find(order.begin(), order.end(), &c(n)) - order.begin(); };
    EXPECT_LT(at("Behind"), at("Ex1"));
    EXPECT_LT(at("Band"), at("Ex1"));
    EXPECT_GT(at("Mark"), at("Ex1"));
    EXPECT_GT(at("Mark"), at("T4"));
    EXPECT_FALSE(c("Mark").visible());
    // T4 lists Mark among its hint shapes, so Mark shows only while the right button is held on
    // T4.
    w->pressRight(*lesson, "T4");
    EXPECT_TRUE(c("Mark").visible());
    w->releaseRight(*lesson);
    EXPECT_FALSE(c("Mark").visible());
    // A mark takes no mouse: a drag from under it still starts on the tile.
    Rect r = c("Ex1").formRect();
    EXPECT_EQ(lesson->controlAt(r.left + 10, r.top + 10), &c("Ex1"));
}

// The variant follows the prefix in the picture name: the prefix's own tail for a plain tile
// ("b1"), else a letter and one digit, so "k12" reads as k1 plus a copy digit. No letter after the
// character, three digits, an unknown prefix or a capital letter all give "".
TEST(TileVariants, ReadFromThePictureName) {
    static const Tile cases[] = {
        {.name = "a", .picture = "p5b1.bmp"},         {.name = "b", .picture = "p5b1月k1.bmp"},
        {.name = "c", .picture = "p5b1月k12.bmp"},    {.name = "d", .picture = "p5u1無g11.bmp"},
        {.name = "e", .picture = "p5b1月.bmp"},       {.name = "f", .picture = "p5b1月k123.bmp"},
        {.name = "g", .picture = "p5x9月k1.bmp"},     {.name = "h", .picture = "p5b1月K1.bmp"},
    };
    const char* expected[] = {"b1", "k1", "k1", "g1", "", "", "", ""};
    static const LessonData l = with([](LessonData& d) { d.prefixes = {"p5b1", "p5u1"}; });
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(tileVariant(l, cases[i]), expected[i]) << cases[i].picture;
    // Exercise 2's boxes b2, b3, b4 come from T2 (k1), T3 (k1 with a copy digit) and T4 (b1), and
    // each types its variant's letter: "kkb".
    EXPECT_EQ(exerciseKeys(base, 1), "kkb") << "the copy piece types its variant's key";
}

// Each example stands 840 above its first box: b1 at top 4200 puts Ex1 at 3360, and b2 at 2280
// puts Ex2 at 1440. Num 1 sits on Ex2's row, 720 to the right of it.
TEST_F(MoreOptions, ExamplesWithoutCoordinatesHeadTheirBoxesColumns) {
    static const Box placedBoxes[] = {
        {.name = "b1", .exercise = 1, .position = 1, .accepts = {"T1", "T4"}, .source = "T1", .rect = {6000, 4200, 540, 540}},
        {.name = "b2", .exercise = 2, .position = 1, .accepts = {"T2"}, .source = "T2", .rect = {1920, 2280, 540, 540}},
        {.name = "b3", .exercise = 2, .position = 2, .accepts = {"T3"}, .source = "T3", .rect = {1920, 2760, 540, 540}},
        {.name = "b4", .exercise = 2, .position = 3, .accepts = {"T1", "T4"}, .source = "T4", .rect = {1920, 3240, 540, 540}},
    };
    static const LessonData d = with([](LessonData& l) { l.boxes = placedBoxes; });
    openLesson(d);
    // Placed above their boxes; their size is their pictures'.
    EXPECT_EQ(c("Ex1").left(), 6000);
    EXPECT_EQ(c("Ex1").top(), 3360);
    EXPECT_EQ(c("Ex2").left(), 1920);
    EXPECT_EQ(c("Ex2").top(), 1440);
    EXPECT_EQ(c("Num", 1).left(), 1920 + 720);
    EXPECT_EQ(c("Num", 1).top(), 1440);
    // The boxes stand 480 apart: their tiles keep their size and stand clear of each other.
    for (const char* t : {"T2", "T3", "T4"}) EXPECT_GT(c(t).left(), 1920 + 540) << t;
    // The boxes start 480 apart yet are 540 high, so they overlap by 60. The test checks only that
    // their tiles are placed right of the column (past 1920 + 540) and do not overlap.
    for (const char* t : {"T2", "T3"})
        for (const char* u : {"T3", "T4"}) {
            // Skips T3 against itself, leaving the three pairs T2–T3, T2–T4 and T3–T4.
            if (std::string_view(t) >= u) continue;
            const Rect a = c(t).rect(), b = c(u).rect();
            EXPECT_TRUE(a.left + a.width <= b.left || b.left + b.width <= a.left || a.top + a.height <= b.top ||
                        b.top + b.height <= a.top)
                << t << " and " << u;
        }
}

// With no coordinates given, the heading's parts must each fit the client width, sit on the band,
// overlap none of the others, and run left to right as title, Big1, Name 0, Big2, Name 1.
TEST_F(MoreOptions, HeadingWithoutCoordinates) {
    static const TextLabel title{.control = {"Title"}, .caption = " 第三組字母【日】﹕", .fontSize = 18.75};
    static const TextLabel names[] = {{.control = {"Name", 0}, .caption = "正日"}, {.control = {"Name", 1}, .caption = "{FA7D}"}};
    static const PictureImage big[] = {{.name = "Big1", .picture = "p5b1_2.bmp"}, {.name = "Big2", .picture = "p5b1_2.bmp"}};
    static const Decoration heading[] = {{.name = "Band", .color = 0xC0E0FF}, {.name = "Badge", .kind = DecorationKind::Picture}};
    static const LessonData d = with([](LessonData& l) {
        l.title = title;
        l.nameLabels = names;
        l.pictures = big;
        l.decorations = heading;
    });
    openLesson(d);
    const Rect t = c("Title").rect(), b1 = c("Big1").rect(), b2 = c("Big2").rect(), n0 = c("Name", 0).rect(),
               n1 = c("Name", 1).rect(), band = c("Band").rect(), badge = c("Badge").rect();
    std::vector<std::pair<const char*, Rect>> parts{{"title", t}, {"big1", b1}, {"big2", b2}, {"name0", n0},
                                                    {"name1", n1}, {"badge", badge}};
    for (auto& [name, r] : parts) {
        EXPECT_GT(r.width, 0) << name;
        EXPECT_GE(r.left, 0) << name;
        EXPECT_LE(r.left + r.width, d.clientWidth) << name;
        EXPECT_LE(r.top + r.height, band.top + band.height) << name << " lies on the band";
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            Rect a = parts[i].second, b = parts[j].second;
            bool overlap = a.overlaps(b);
            EXPECT_FALSE(overlap) << parts[i].first << " and " << parts[j].first;
        }
    EXPECT_LT(t.left, b1.left);
    EXPECT_LT(b1.left, n0.left) << "each name beside its picture";
    EXPECT_LT(n0.left, b2.left);
    EXPECT_LT(b2.left, n1.left);
    // The band spans the full client width and ends above both the examples and the number labels.
    EXPECT_EQ(band.left, 0);
    EXPECT_EQ(band.width, d.clientWidth);
    EXPECT_LE(band.top + band.height, c("Ex1").top()) << "the band ends above the examples";
    EXPECT_LE(band.top + band.height, c("Num", 0).top());
    // A caption in braces is shown through withGlyphs, as the expected value is.
    EXPECT_EQ(c("Name", 1).caption(), withGlyphs("{FA7D}"));
}

}  // namespace
