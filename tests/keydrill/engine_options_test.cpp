// The lesson engine's options on small lessons of the tests' own, and the lesson record file.
#include <gtest/gtest.h>

#include <algorithm>

#include "lesson_world.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::keydrill;
using lx::testing::LessonWorld;

namespace {

// Three examples: one box, two boxes (piece then letter), three boxes (letter, two pieces).
constexpr Exercise threeExercises[] = {
    {.character = "日", .exampleImage = "Ex1", .picture = "p5b1日.bmp", .label = {"Num", 0}, .boxes = {"b1"},
     .hiddenOnDrag = {"T1"}},
    {.character = "月", .exampleImage = "Ex2", .picture = "p5b1月.bmp", .label = {"Num", 1}, .boxes = {"b2", "b3"},
     .completedByTyping = "p5b1月2.bmp", .completedByDrag = "p5b1月2.bmp", .hiddenOnDrag = {"T2", "T3"}},
    {.character = "田", .exampleImage = "Ex3", .picture = "p5b1田.bmp", .label = {"Num", 2},
     .boxes = {"b4", "b5", "b6"}, .hiddenOnDrag = {"T4", "T5", "T6"}},
};
constexpr Box threeBoxes[] = {
    {.name = "b1", .exercise = 1, .position = 1, .accepts = {"T1", "T3", "T4"}, .source = "T1"},
    {.name = "b2", .exercise = 2, .position = 1, .accepts = {"T2"}, .source = "T2"},
    {.name = "b3", .exercise = 2, .position = 2, .accepts = {"T1", "T3", "T4"}, .source = "T3"},
    {.name = "b4", .exercise = 3, .position = 1, .accepts = {"T1", "T3", "T4"}, .source = "T4"},
    {.name = "b5", .exercise = 3, .position = 2, .accepts = {"T5"}, .source = "T5"},
    {.name = "b6", .exercise = 3, .position = 3, .accepts = {"T6"}, .source = "T6"},
};
constexpr Tile threeTiles[] = {
    {.name = "T1", .picture = "p5b1.bmp", .hint1 = "一"},
    {.name = "T2", .role = TileRole::Piece, .picture = "p5b1月k1.bmp"},
    {.name = "T3", .picture = "p5b1.bmp", .hint1 = "二", .hint2 = "{FA7D}"},
    {.name = "T4", .picture = "p5b1.bmp", .hint1 = "三", .hintShapes = {"Mark"}},
    {.name = "T5", .role = TileRole::Piece, .picture = "p5b1田d2.bmp"},
    {.name = "T6", .role = TileRole::Piece, .picture = "p5b1田o3.bmp"},
};
constexpr Decoration markShape[] = {
    {.name = "Mark", .kind = DecorationKind::Oval, .rect = {100, 100, 300, 300}, .borderColor = 0xFF, .hidden = true},
};

// Gives no coordinates, window size or number-entry settings; the layout test below relies on the
// engine placing such a lesson itself.
constexpr LessonData base{
    .form = "Syn",
    .groupNo = "3",
    .letterNos = {"05"},
    .prefixes = {"p5b1"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .decorations = markShape,
    .exercises = threeExercises,
    .boxes = threeBoxes,
    .tiles = threeTiles,
};

// The same lesson with one column changed.
template <class F>
LessonData with(F change) {
    // base is copied, so each variant changes only its own copy, and the tests can share base.
    LessonData d = base;
    change(d);
    return d;
}

// Each openLesson replaces the world, so a pointer kept in lesson stays valid only until the next
// openLesson call.
struct Options : ::testing::Test {
    std::unique_ptr<LessonWorld> w;
    LessonForm* lesson = nullptr;

    LessonForm& openLesson(const LessonData& d, std::vector<std::string> records = {}) {
        w = std::make_unique<LessonWorld>();
        w->add(d);
        // An empty list means one record per exercise. A test that passes its own list gets
        // exactly that file, gaps and strays included.
        if (records.empty())
            for (std::size_t i = 0; i < d.exercises.size(); ++i) records.push_back(lessonRecord(d, i));
        w->writeRecords(records);
        lesson = &w->open(d.form, d.chooser);
        return *lesson;
    }
    Control& c(std::string_view n, int i = -1) { return lesson->get(n, i); }
    // Exercises are numbered from 1 in the tests, but exerciseKeys takes a 0-based index.
    std::string keys(const LessonData& d, int exercise) { return exerciseKeys(d, static_cast<std::size_t>(exercise - 1)); }
};

// Only "0" may start a number, and the second digit is judged as it is typed. titled false makes
// the engine show the program's title on its message boxes.
const NumberEntry upToNine{.firstDigits = "0", .secondDigit = SecondDigitRule::ByKey, .stateAfterNumber = -1,
                           .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                           .rangeMessage = "輸入錯誤，請重新輸入 01 至 03 ！", .titled = false};

TEST_F(Options, NumberEntryJudgedByKey) {
    static const LessonData d = with([](LessonData& l) { l.numberEntry = upToNine; });
    openLesson(d);
    struct Case { const char* keys; const char* current; const char* message; };
    // "00" and "04" fall outside 01 to 03 and get the range message. A lone "1" is refused at once
    // because firstDigits holds only "0".
    const Case cases[] = {{"02", "02", ""}, {"00", "00", "輸入錯誤，請重新輸入 01 至 03 ！"},
                          {"04", "00", "輸入錯誤，請重新輸入 01 至 03 ！"},
                          {"1", "00", "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！"}};
    for (auto& tc : cases) {
        openLesson(d);
        w->f3();
        w->type(tc.keys);
        EXPECT_EQ(w->module.currentExercise, tc.current) << tc.keys;
        EXPECT_EQ(w->lastMessage(), tc.message) << tc.keys;
        // Every refusal also sends the entry back to state 0, ready for a new first digit.
        if (*tc.message) {
            EXPECT_EQ(w->h.boxes.asked.back().title, "keydrill") << "an untitled box shows the program's title";
            EXPECT_EQ(w->module.numberEntryState, 0);
        }
    }
    // The state stays -1 after a number: when the code runs out, one digit chooses again.
    openLesson(d);
    w->f3();
    w->type("02");
    EXPECT_EQ(w->module.numberEntryState, -1);
    w->type(keys(d, 2));
    w->f3();
    w->type("03");
    w->type(keys(d, 3).substr(0, 1));
    auto records = std::vector<std::string>{lessonRecord(d, 0), lessonRecord(d, 1), lessonRecord(d, 2)};
    // The record's codes start at offset 5 in groups of three, so offset 8 is exercise 01's second
    // letter. Writing "000" there ends its code after one letter.
    records[0].replace(8, 3, "000");
    openLesson(d, records);
    // A single letter completes a one-box exercise, so the cut record still gives a full code for
    // exercise 01.
    w->type(keys(d, 1));  // one box, completes: exercise 2 current
    EXPECT_EQ(w->module.currentExercise, "02");
    w->f3();
    w->type("01");
    EXPECT_EQ(w->module.currentExercise, "01");
}

// Unlike upToNine, this entry drops a kept "0" when a non-digit follows it.
TEST_F(Options, NumberEntryThatClearsBothDigitsAfterANonDigit) {
    static const LessonData d = with([](LessonData& l) {
        l.numberEntry = NumberEntry{.keepsFirstDigit = false, .rangeMessage = "輸入錯誤，請重新輸入 01 至 03 ！"};
    });
    openLesson(d);
    w->f3();
    // The "x" after "0" empties both digits, so the "3" typed next is judged as a first digit.
    w->type("0x");
    EXPECT_EQ(w->module.numberEntryState, 0);
    EXPECT_EQ(w->module.firstDigit, " ");
    w->type("3");
    EXPECT_EQ(w->lastMessage(), "對不起！輸入錯誤，第一個數字只可選擇 『 0 』或『 1 』 ！");
    w->type("03");
    EXPECT_EQ(w->module.currentExercise, "03");
    w->f3();
    w->type("05");
    // "05" is past exercise 03, so nothing is chosen and the current exercise stays "00".
    EXPECT_EQ(w->module.currentExercise, "00") << "above the last exercise";
}

// Exercises, rows and the accepted range all start at 7. Row 7 therefore holds exercise 07, and
// lower rows belong to no exercise of this lesson.
TEST_F(Options, LessonNumberedFromSevenFillsRowsFromSeven) {
    static const LessonData d = with([](LessonData& l) {
        l.form = "Seven";
        l.firstExercise = 7;
        l.startExercise = 7;
        l.firstRow = 7;
        l.rangeLow = 7;
        l.rangeHigh = 9;
        l.numberEntry = NumberEntry{.firstDigits = "0", .lowest = 7, .rangeMessage = "輸入錯誤，請重新輸入 07 至 09 ！"};
    });
    // Records 01 to 06 of the same letter come first and are filtered out by the range.
    std::vector<std::string> records;
    // Each literal builds a 20-character record: group "3", letter "05", exercise "0k", then five
    // three-digit letter codes.
    for (int k = 1; k <= 6; ++k) records.push_back("30" "5" "0" + std::to_string(k) + "098000000000000");
    for (std::size_t i = 0; i < 3; ++i) records.push_back(lessonRecord(d, i));
    // offset 3 holds the two-digit exercise number, so records[6] is the first record the lesson
    // itself supplies.
    EXPECT_EQ(records[6].substr(3, 2), "07");
    openLesson(d, records);
    // Row 1 is set after loading and checked at the end: typing and number entry must leave rows
    // outside 7 to 9 alone.
    w->module.exerciseList[1] = "earlier lesson row";
    EXPECT_EQ(c("Num", 0).caption(), "* (07)");
    EXPECT_EQ(c("Num", 2).caption(), "(09)");
    EXPECT_EQ(w->module.exerciseList[7].substr(3, 2), "07");
    EXPECT_EQ(w->module.exerciseList[9].substr(3, 2), "09");
    EXPECT_EQ(w->module.exerciseCount, 0);
    w->type(keys(d, 1));
    // Exercise 07 has one box, so its code completes it and 08 becomes current.
    EXPECT_EQ(w->module.currentExercise, "08");
    w->f3();
    w->type("03");
    // "03" is a valid number in a lesson numbered from 1, but here it lies below lowest 7.
    EXPECT_EQ(w->lastMessage(), "輸入錯誤，請重新輸入 07 至 09 ！");
    w->type("09");
    EXPECT_EQ(w->module.currentExercise, "09");
    EXPECT_EQ(w->module.exerciseList[1], "earlier lesson row");
}

TEST_F(Options, CodePositionAfterTheLastExercise) {
    for (bool resets : {true, false}) {
        // static keeps the data alive while the world uses it. It is reassigned on each pass, so
        // the second pass loads the changed lesson.
        static LessonData d;
        d = with([resets](LessonData& l) { l.resetsPositionAfterLast = resets; });
        openLesson(d);
        w->f3();
        w->type("03");
        w->type(keys(d, 3));
        EXPECT_EQ(w->module.currentExercise, "03");
        // Exercise 03 has three letters. Without the reset, the position stays after its third
        // letter.
        EXPECT_EQ(w->module.codePosition, resets ? 1 : 3);
    }
}

TEST_F(Options, BoxesThatMustBeEmptyForTheNextExercise) {
    // Exercise 03 lists only b5 as the box that must be empty before it can become current.
    static const Exercise exercises[] = {
        threeExercises[0], threeExercises[1],
        {.character = "田", .exampleImage = "Ex3", .picture = "p5b1田.bmp", .label = {"Num", 2},
         .boxes = {"b4", "b5", "b6"}, .hiddenOnDrag = {"T4", "T5", "T6"}, .emptyForCurrent = {"b5"}},
    };
    static const LessonData d = with([](LessonData& l) { l.exercises = exercises; });
    openLesson(d);
    // b4 is filled by drag before exercise 02 is typed, which would otherwise stop 03 from
    // becoming current.
    w->drop(*lesson, "T4", "b4");
    w->f3();
    w->type("02");
    w->type(keys(d, 2));
    EXPECT_EQ(w->module.currentExercise, "03") << "only b5 is tested, and it is empty";
}

TEST_F(Options, WrongKeyAtAResetPositionStartsTheCodeAgain) {
    // A wrong key restarts the code only where the key is for position 3.
    static const LessonData d = with([](LessonData& l) { l.wrongKeyResets = {3}; });
    openLesson(d);
    w->f3();
    w->type("03");
    std::string k = keys(d, 3);
    w->type(k.substr(0, 1));
    // The wrong key is either 'z' or 'y', chosen so that it differs from the right one.
    w->type(k[1] == 'z' ? 'y' : 'z');
    EXPECT_EQ(w->module.codePosition, 2) << "position 2 is no reset position";
    w->type(k.substr(1, 1));
    w->type(k[2] == 'z' ? 'y' : 'z');
    EXPECT_EQ(w->module.codePosition, 1);
}

TEST_F(Options, SilentBoxesAndTilesThatStay) {
    // b1 neither hides its source tile nor plays a sound when filled; the other boxes are as in
    // base.
    static const Box boxes[] = {
        {.name = "b1", .exercise = 1, .position = 1, .accepts = {"T1"}, .source = "T1", .hidesSource = false,
         .sounds = false},
        threeBoxes[1], threeBoxes[2], threeBoxes[3], threeBoxes[4], threeBoxes[5],
    };
    static const LessonData d = with([](LessonData& l) { l.boxes = boxes; });
    openLesson(d);
    w->type(keys(d, 1));
    // A filled box is disabled, which is how the other tests check that a box took its letter.
    EXPECT_FALSE(c("b1").enabled());
    EXPECT_TRUE(c("T1").visible());
    EXPECT_TRUE(w->h.sound.played.empty());
}

TEST_F(Options, LessonOfTwoLettersKeepsTheRecordsOfBoth) {
    static const Exercise exercises[] = {
        threeExercises[0],
        {.character = "月", .exampleImage = "Ex2", .picture = "p5b2月.bmp", .label = {"Num", 1}, .boxes = {"b2", "b3"},
         .hiddenOnDrag = {"T2", "T3"}, .letterNo = "06"},
    };
    static const Tile tiles[] = {
        threeTiles[0], {.name = "T2", .role = TileRole::Piece, .picture = "p5b2月k1.bmp"},
        {.name = "T3", .picture = "p5b2.bmp", .hint1 = "二"},
    };
    // One name label and one large picture per letter, each checked after loading the second
    // letter.
    static const TextLabel names[] = {{.control = {"Name", 0}, .caption = "正日", .rect = {5000, 100, 600, 300}},
                                      {.control = {"Name", 1}, .caption = "橫日", .rect = {5000, 500, 600, 300}}};
    static const PictureImage big[] = {{.name = "Big1", .picture = "p5b1_2.bmp", .rect = {4000, 0, 615, 615}},
                                       {.name = "Big2", .picture = "p5b2_2.bmp", .rect = {4700, 0, 615, 615}}};
    static const LessonData d = with([](LessonData& l) {
        l.letterNos = {"05", "06"};
        l.prefixes = {"p5b1", "p5b2"};
        l.exercises = exercises;
        l.boxes = std::span(threeBoxes).first(3);
        l.tiles = tiles;
        l.nameLabels = names;
        l.pictures = big;
    });
    EXPECT_EQ(exerciseKeys(d, 1), "kb");
    // Another letter's record between them is passed over.
    openLesson(d, {lessonRecord(d, 0), "305" "09" "097000000000000", "307" "01" "097000000000000", lessonRecord(d, 1)});
    EXPECT_EQ(w->module.exerciseCount, 3);
    // Unloading runs through the app's dispatch, and openLesson then builds a new world.
    w->h.app.dispatch([&] { lesson->unload(); });
    openLesson(d, {lessonRecord(d, 0), "307" "01" "097000000000000", lessonRecord(d, 1)});
    EXPECT_EQ(w->module.exerciseCount, 2);
    // Row 2 holds the second exercise's record, and offset 1 holds its letter number.
    EXPECT_EQ(w->module.exerciseList[2].substr(1, 2), "06");
    EXPECT_EQ(c("Name", 1).caption(), "橫日");
    ASSERT_TRUE(c("Big2").picture());
    w->type(keys(d, 1));
    w->type(keys(d, 2));
    // Typing both exercises ends the lesson without any message box.
    EXPECT_TRUE(w->h.boxes.asked.empty());
    EXPECT_FALSE(lesson->isLoaded());
}

TEST_F(Options, HintSetUpAndHintShapes) {
    static const LessonData d = with([](LessonData& l) {
        // The caption option gives the hint label its own caption. Without font and colour setup
        // it keeps the design size and hintDesignColor, and without a second line Label14 is never
        // created.
        l.hintSetup = HintSetup{.caption = HintCaption::Hint, .setsFontAndColor = false, .hasSecondLine = false};
        l.hintDesignColor = 0x123456;
    });
    openLesson(d);
    EXPECT_EQ(c("Label13").caption(), "提示");
    EXPECT_EQ(c("Label13").font().size, 9.75);
    EXPECT_EQ(c("Label13").foreColor(), 0x123456u);
    EXPECT_EQ(lesson->find("Label14"), nullptr);
    Rect r = c("T4").formRect();
    // A right press on T4 shows its hint shape and sets the hint font to 10 until the button is
    // released.
    w->h.app.mouseDown(*lesson, &c("T4"), buttons::Right, 0, r.left + 1, r.top + 1);
    EXPECT_TRUE(c("Mark").visible());
    EXPECT_EQ(c("Label13").font().size, 10);
    w->h.app.mouseUp(*lesson, &c("T4"), buttons::Right, 0, r.left + 1, r.top + 1);
    EXPECT_FALSE(c("Mark").visible());
    // T3 has a second hint line, but this lesson has no second label. Its hint column ends empty
    // after the click's release.
    w->h.app.rightClick(c("T3"));  // a second line where the lesson has none: only the first shows
    EXPECT_EQ(c("Label13").caption(), "");
}

TEST_F(Options, ExtraDraggablePictureIsTakenByNoBox) {
    // A draggable picture that no box lists in accepts.
    static const PictureImage extra[] = {{.name = "Loose", .picture = "p5b1.bmp", .rect = {8000, 100, 495, 495},
                                          .draggable = true}};
    static const LessonData d = with([](LessonData& l) { l.pictures = extra; });
    openLesson(d);
    EXPECT_EQ(c("Loose").dragMode(), DragMode::Automatic);
    w->drop(*lesson, "Loose", "b1");
    // The box refuses it with the same sound as other refused drops and stays empty and enabled.
    EXPECT_EQ(w->soundNames(), (std::vector<std::string>{"mer.wav"}));
    EXPECT_TRUE(c("b1").enabled());
}

TEST_F(Options, WindowPropertiesAndMenuCaptions) {
    static const LessonData d = with([](LessonData& l) {
        l.maximized = false;
        l.clientWidth = 9000;
        l.clientHeight = 6000;
        l.backColor = 0xE0E0E0;
        l.menus = LessonMenus{.chosechar = "字母選擇[&c]", .chosegroup = "組別選擇[&S]"};
    });
    openLesson(d);
    EXPECT_EQ(lesson->windowState(), WindowState::Normal);
    EXPECT_EQ(lesson->clientWidth(), 9000);
    EXPECT_EQ(lesson->backColor(), 0xE0E0E0u);
    EXPECT_EQ(lesson->menus()[0]->caption(), "字母選擇[&c]");
    // Alt+C matches the chosechar menu's access key and leaves for Form61, unloading the lesson
    // and its controls.
    w->h.app.keyDown('C', shiftbits::Alt);
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w->h.app.form("Form61").isVisible());
    EXPECT_EQ(lesson->controls().size(), 0u);
}

TEST_F(Options, LayoutHelperPlacesALessonWithoutCoordinates) {
    openLesson(base);
    std::vector<Control*> placed;
    // Every box, tile and example image is collected, and each pair is then checked for overlap.
    for (auto& b : base.boxes) placed.push_back(&c(b.name));
    for (auto& t : base.tiles) placed.push_back(&c(t.name));
    for (auto& e : base.exercises) placed.push_back(&c(e.exampleImage));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        Rect a = placed[i]->rect();
        EXPECT_GT(a.width, 0) << placed[i]->name();
        // base gives no size, so the bounds come from the lesson's default client size.
        EXPECT_LE(a.left + a.width, base.clientWidth);
        EXPECT_LE(a.top + a.height, base.clientHeight);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            Rect b = placed[j]->rect();
            bool overlap = a.overlaps(b);
            EXPECT_FALSE(overlap) << placed[i]->name() << " and " << placed[j]->name();
        }
    }
    EXPECT_GT(c("b2").top(), c("Ex2").top()) << "boxes below their example";
    EXPECT_GT(c("b3").top(), c("b2").top());
    EXPECT_GT(c("T2").left(), c("b2").left()) << "tiles beside the boxes";
}

TEST_F(Options, LessonWithoutADragTargetStillEndsWhenFull) {
    static const LessonData none = with([](LessonData& l) { l.noDragTarget = true; });
    openLesson(none);
    // Every box is filled by drag from its own source tile; the lesson still ends and shows the
    // chooser.
    for (auto& b : none.boxes) w->drop(*lesson, b.source, b.name);
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w->h.app.form("Form61").isVisible());
}

// Typing and dropping into one exercise (田: boxes b4, b5, b6): typing completes it only at its
// last letter, whatever was dropped; a drop into its last empty box completes it by drag.
TEST_F(Options, TypingCompletesAtTheLastLetterAndADropAtTheLastEmptyBox) {
    struct Case {
        const char* droppedFirst;  // boxes of 田 dropped before typing
        std::size_t keys;          // letters of its code then typed
        const char* droppedAfter;  // boxes dropped after the keys
        bool done;                 // 田 completed (its label unmarked)
        int position;              // codePosition at the end
        bool tada;
    };
    const Case cases[] = {
        {"b6", 2, "", false, 3, false},    // the last box dropped: the letters before it move on
        {"b6", 3, "", true, 1, false},     // and the last letter completes it
        {"b5", 1, "", false, 2, false},    // a later box dropped: the first letter fills its own
        {"b5b6", 1, "", false, 2, false},  // the first letter fills the last empty box, moves on
        {"b5b6", 3, "", true, 1, false},   // the whole code typed over the drops
        {"", 1, "b5b6", false, 2, true},   // typed, then dropped full: completed by drag
        {"b4b5b6", 3, "", true, 1, true},  // dropped full first, then the whole code typed again
    };
    // The string is read two characters at a time, each pair a box name, and each box is filled
    // from its own source tile.
    auto dropAll = [&](std::string_view boxes) {
        for (std::size_t i = 0; i + 1 < boxes.size(); i += 2) {
            std::string box(boxes.substr(i, 2));
            w->drop(*lesson, findBox(base, box)->source, box);
        }
    };
    for (const Case& tc : cases) {
        openLesson(base);
        dropAll(tc.droppedFirst);
        w->f3();
        // Exercise 03 is chosen before its letters are typed, so the keys are judged against 田's
        // code.
        w->type("03");
        w->type(keys(base, 3).substr(0, tc.keys));
        dropAll(tc.droppedAfter);
        const std::string what = std::string(tc.droppedFirst) + " " + std::to_string(tc.keys) + " " + tc.droppedAfter;
        EXPECT_TRUE(w->h.boxes.asked.empty()) << what << ": " << w->lastMessage();
        EXPECT_EQ(c("Num", 2).caption(), tc.done ? "(03)" : "* (03)") << what;
        EXPECT_EQ(w->module.currentExercise, "03") << what;
        EXPECT_EQ(w->module.codePosition, tc.position) << what;
        auto sounds = w->soundNames();
        // tada.wav is counted only for a drag completion; completion by typing plays none, as the
        // "b5b6" with 3 letters case shows.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "tada.wav"), tc.tada ? 1 : 0) << what;
    }
}

TEST_F(Options, RecordsOutOfOrderAreIgnoredForTyping) {
    // Records for 02 and 01 swapped: row 1 holds exercise 02's record. A single message names both
    // exercises as lacking a record.
    openLesson(base, {lessonRecord(base, 1), lessonRecord(base, 0), lessonRecord(base, 2)});
    ASSERT_EQ(w->h.boxes.asked.size(), 1u);
    EXPECT_NE(w->lastMessage().find("練習 01、02 的記錄"), std::string::npos) << w->lastMessage();
    w->type(keys(base, 1));
    EXPECT_EQ(w->h.boxes.asked.size(), 1u);
    // Exercise 01's keys meet row 1's record for 02, so nothing is typed and b1 stays open.
    EXPECT_TRUE(c("b1").enabled()) << "row 1 holds exercise 02: keys for 01 are ignored";
}

struct LetterCountCase {
    const char* codes;
    int letters;
};

TEST_F(Options, LetterCountStopsAtTheFirstGap) {
    // Each three-digit group is one letter, and counting stops at the first "000".
    // "097000098000000" therefore counts 1, although a later group is set.
    const LetterCountCase cases[] = {{"000000000000000", 0}, {"097000098000000", 1}, {"097098099100101", 5},
                                     {"097098000000000", 2}};
    for (auto& tc : cases) {
        // Record for letter 05, exercise 01, followed by the case's fifteen code digits.
        openLesson(base, {std::string("30501") + tc.codes});
        EXPECT_EQ(w->module.lettersPerExercise[1], tc.letters) << tc.codes;
        EXPECT_EQ(w->module.lettersPerExercise[2], 1) << "rows no record fills keep 1";
    }
}

TEST_F(Options, TooManyRecordsAreReportedOnceAndLeftOut) {
    std::vector<std::string> records;
    // Fifteen records cycle through the three exercises. The lesson still opens, with one message
    // naming the record file, and only 13 are counted.
    for (int k = 1; k <= 15; ++k) records.push_back(lessonRecord(base, static_cast<std::size_t>((k - 1) % 3)));
    openLesson(base, records);
    EXPECT_TRUE(lesson->isVisible());
    ASSERT_EQ(w->h.boxes.asked.size(), 1u);
    EXPECT_NE(w->lastMessage().find("e:\\lxtyp\\p15bmp\\matching.dat"), std::string::npos);
    EXPECT_EQ(w->module.exerciseCount, 13);
}

TEST_F(Options, UnreadableRecordFileOrPictureEndsWithAMessageNamingIt) {
    w = std::make_unique<LessonWorld>();
    w->add(base);
    // No record file is written, so showing the lesson ends the app with an error naming
    // matching.dat.
    w->h.app.start("Form58");
    w->h.app.dispatch([&] { w->h.app.form("Syn").show(); });
    EXPECT_TRUE(w->h.app.ended());
    EXPECT_NE(w->h.app.fatalError().find("matching.dat"), std::string::npos);

    w = std::make_unique<LessonWorld>();
    w->add(base);
    w->writeRecords({lessonRecord(base, 0)});
    // The records exist but one tile picture is removed, and the fatal error names that file.
    std::filesystem::remove(w->disc / "lxtyp" / "p15bmp" / "p5b1田o3.bmp");
    w->h.app.start("Form58");
    w->h.app.dispatch([&] { w->h.app.form("Syn").show(); });
    EXPECT_TRUE(w->h.app.ended());
    EXPECT_NE(w->h.app.fatalError().find("p5b1田o3.bmp"), std::string::npos);
}

// A lesson after another: rows its records do not fill hold nothing, so keys for an exercise
// without a record are ignored instead of checked against the earlier lesson's codes.
TEST_F(Options, RowsNoRecordFillsAreClearedAndTheLearnerIsToldOnce) {
    openLesson(base);
    w->h.app.dispatch([&] { lesson->unload(); });
    static const LessonData two = with([](LessonData& l) {
        l.form = "Two";
        l.letterNos = {"07"};
        l.exercises = std::span(threeExercises).first(2);
        l.boxes = std::span(threeBoxes).first(3);
    });
    w->add(two);
    // The file holds base's letter 05 records and one letter 07 record for exercise 01. Only that
    // one belongs to "Two", so rows 2 and 3 are cleared.
    w->writeRecords({lessonRecord(base, 0), lessonRecord(base, 1), lessonRecord(base, 2), "30701098000000000000"});
    w->h.boxes.asked.clear();
    w->h.app.dispatch([&] { w->h.app.form("Two").show(); });
    // The lesson is shown through the app, not openLesson, so the pointer is fetched from the app
    // directly.
    lesson = &w->h.app.form<LessonForm>("Two");
    EXPECT_EQ(w->module.exerciseList[1], "30701098000000000000");
    EXPECT_EQ(w->module.exerciseList[2], "");
    EXPECT_EQ(w->module.exerciseList[3], "") << "no row keeps an earlier lesson's record";
    ASSERT_EQ(w->h.boxes.asked.size(), 1u);
    EXPECT_EQ(w->lastMessage(),
              "課程記錄檔 e:\\lxtyp\\p15bmp\\matching.dat 中找不到本課練習 02 的記錄，這些練習不能打字，請用拖放完成。");
    // Exercise 01 is typed; keys for 02 are ignored, and its boxes still take drops.
    w->type(keys(base, 1));
    EXPECT_FALSE(c("b1").enabled());
    EXPECT_EQ(w->module.currentExercise, "02");
    w->type(keys(base, 2));
    // Keys for 02 are ignored without a message: b2 stays empty and the message count stays at
    // one.
    EXPECT_TRUE(c("b2").enabled());
    EXPECT_EQ(w->h.boxes.asked.size(), 1u) << w->lastMessage();
    w->drop(*lesson, "T2", "b2");
    EXPECT_FALSE(c("b2").enabled());
}

// No record, fewer records than exercises, or the last one cut short: one message naming the file
// and the exercises without a record; the others are typed as ever.
TEST_F(Options, MissingRecordsAreNamedOnce) {
    const std::string r1 = lessonRecord(base, 0), r2 = lessonRecord(base, 1), r3 = lessonRecord(base, 2);
    struct Case {
        std::vector<std::string> records;
        const char* missing;  // "" for no message
    };
    const Case cases[] = {
        {{}, "01、02、03"},
        {{"30601097000000000000"}, "01、02、03"},  // another letter's record only
        {{r1, r2}, "03"},
        {{r1, r2, r3.substr(0, 11)}, "03"},  // the file ends inside the last record
        {{r1, r2, r3}, ""},
    };
    for (const Case& tc : cases) {
        w = std::make_unique<LessonWorld>();
        w->add(base);
        std::string all;
        for (auto& r : tc.records) all += r;
        // The records are joined with no separator, so a record cut short leaves the file ending
        // inside it.
        w->h.root.write("disc/lxtyp/p15bmp/matching.dat", all);
        lesson = &w->open(base.form, base.chooser);
        const std::string what = std::to_string(tc.records.size()) + " records";
        if (!*tc.missing) {
            EXPECT_TRUE(w->h.boxes.asked.empty()) << what << ": " << w->lastMessage();
            continue;
        }
        ASSERT_EQ(w->h.boxes.asked.size(), 1u) << what;
        EXPECT_NE(w->lastMessage().find("e:\\lxtyp\\p15bmp\\matching.dat"), std::string::npos) << what;
        EXPECT_NE(w->lastMessage().find(std::string("練習 ") + tc.missing + " 的記錄"), std::string::npos)
            << what << ": " << w->lastMessage();
        EXPECT_TRUE(lesson->isVisible()) << what;
        w->type(keys(base, 1));
        // b1 stays empty only when exercise 01 lacks a record, because its keys are then ignored.
        EXPECT_EQ(c("b1").enabled(), std::string(tc.missing).starts_with("01")) << what;
        EXPECT_EQ(w->h.boxes.asked.size(), 1u) << what << ": " << w->lastMessage();
        // Dropping still works on exercises without a record: b6 of exercise 03 takes its tile.
        w->drop(*lesson, "T6", "b6");
        EXPECT_FALSE(c("b6").enabled()) << what;
    }
}

}  // namespace
