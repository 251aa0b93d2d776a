// The third group's lessons of 一口, 口一, 正工/橫工/橫丰, 正丰 and 夕 (Form33 to form37): each
// played through by typing, by dragging and mixed, then each lesson's own ways.
#include <gtest/gtest.h>

#include "keydrill/lessons/lessons.h"
#include "lesson_play.h"
#include "platform/big5.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::keydrill;
using lx::testing::LessonWorld;
using lx::testing::twoDigits;

namespace {

constexpr Color teal = 0x808000, magenta = 0xFF00FF;

struct LessonCase {
    const LessonData* data;
    const char* option;  // its option in the third group's letter chooser
};

const LessonCase lessonsUnderTest[] = {
    {&lessons::form33, "Option5"}, {&lessons::form34, "Option6"}, {&lessons::form35, "Option7"},
    {&lessons::form36, "Option8"}, {&lessons::form37, "Option9"},
};

class PlayedG3b : public lx::testing::LessonPlay<LessonCase> {
protected:
    void SetUp() override { openFrom("Form61"); }
    void expectEndedAtTheChooser() { expectEndedAt("Form61"); }
    Control& hint2() { return c(d().hintLabel2.name, d().hintLabel2.index); }
};

TEST_P(PlayedG3b, OpensOnItsFirstExerciseWithEverythingInPlace) {
    EXPECT_EQ(lesson->caption(), "晶格中文輸入法");
    EXPECT_EQ(w.module.currentExercise, "01");
    EXPECT_EQ(w.module.numberEntryState, 0);
    EXPECT_EQ(w.module.codePosition, 1);
    EXPECT_EQ(w.module.exerciseCount, static_cast<int>(d().exercises.size()));
    for (std::size_t i = 0; i < d().exercises.size(); ++i) {
        Control& label = c(ex(i).label.name, ex(i).label.index);
        EXPECT_EQ(label.caption(), (i == 0 ? "* (" : "(") + twoDigits(number(i)) + ")");
        EXPECT_EQ(label.foreColor(), i == 0 ? magenta : teal);
        EXPECT_EQ(LessonWorld::pictureFile(c(ex(i).exampleImage)), std::string(ex(i).picture));
    }
    for (auto& t : d().tiles) {
        EXPECT_TRUE(c(t.name).visible()) << t.name;
        EXPECT_EQ(c(t.name).dragMode(), DragMode::Automatic) << t.name;
        EXPECT_EQ(LessonWorld::pictureFile(c(t.name)), std::string(t.picture)) << t.name;
    }
    // Each letter tile holds a picture of its own.
    for (auto& a : d().tiles)
        for (auto& b : d().tiles)
            if (&a != &b) {
                EXPECT_NE(c(a.name).picture(), c(b.name).picture()) << a.name << " " << b.name;
            }
    for (auto& p : d().pictures) EXPECT_EQ(LessonWorld::pictureFile(c(p.name)), std::string(p.picture));
    for (auto& b : d().boxes) {
        EXPECT_TRUE(c(b.name).enabled()) << b.name;
        EXPECT_EQ(c(b.name).picture(), nullptr) << b.name;
    }
    EXPECT_EQ(c(d().title.control.name).caption(), withGlyphs(d().title.caption));
    for (auto& n : d().nameLabels) EXPECT_EQ(c(n.control.name, n.control.index).caption(), n.caption);
    EXPECT_EQ(c(d().hintLabel.name).caption(), "");
    EXPECT_EQ(c(d().hintLabel.name).font().size, 9.75) << "the load leaves the hint font as designed";
    if (d().hintSetup.hasSecondLine) {
        EXPECT_FALSE(hint2().visible());
    }
    std::vector<std::string> menus;
    for (auto& m : lesson->menus()) menus.push_back(m->caption());
    EXPECT_EQ(menus, (std::vector<std::string>{"字母選擇[&C]", "組別選擇[&G]", "完[&E]"}));
}

TEST_P(PlayedG3b, OpensFromItsLetterChooser) {
    LessonWorld fresh;
    fresh.writeRecords(LessonWorld::recordsOf({GetParam().data}));
    fresh.h.app.start("Form58");
    Form& chooser = fresh.h.app.form("Form61");
    fresh.h.app.dispatch([&] {
        chooser.show();
        fresh.h.app.form("Form58").hide();
    });
    fresh.h.app.click(chooser.get(GetParam().option));
    fresh.h.app.click(chooser.get("Command1"));
    EXPECT_TRUE(fresh.h.app.form(d().form).isVisible());
    EXPECT_FALSE(chooser.isVisible());
}

TEST_P(PlayedG3b, TypedThroughEndsAtItsChooser) {
    for (std::size_t i = 0; i < d().exercises.size(); ++i) {
        ASSERT_EQ(w.module.currentExercise, twoDigits(number(i))) << "the next exercise becomes current";
        ASSERT_EQ(c(ex(i).label.name, ex(i).label.index).caption(), "* (" + twoDigits(number(i)) + ")");
        w.type(keys(i));
        if (i + 1 == d().exercises.size()) break;
        expectFinished(i, false);
        EXPECT_EQ(c(ex(i).label.name, ex(i).label.index).caption(), "(" + twoDigits(number(i)) + ")");
        EXPECT_EQ(c(ex(i).label.name, ex(i).label.index).foreColor(), teal);
        for (auto box : ex(i).boxes) EXPECT_EQ(c(box).picture(), c(sourceOf(box)).picture()) << box;
    }
    expectEndedAtTheChooser();
    auto sounds = w.soundNames();
    EXPECT_EQ(sounds, std::vector<std::string>(boxCount(), "type.wav"));
}

TEST_P(PlayedG3b, DraggedThroughEndsAtItsChooser) {
    for (std::size_t i = 0; i < d().exercises.size(); ++i) {
        for (auto box : ex(i).boxes) w.drop(*lesson, sourceOf(box), box);
        if (i + 1 == d().exercises.size()) break;
        expectFinished(i, true);
        for (auto tile : ex(i).hiddenOnDrag) EXPECT_FALSE(c(tile).visible()) << tile;
        EXPECT_EQ(w.module.currentExercise, "01") << "drops leave the typing alone";
        EXPECT_EQ(c(ex(0).label.name, ex(0).label.index).caption(), "* (01)");
        for (auto box : ex(i).boxes) EXPECT_FALSE(lesson->slotFilled(box)) << "completion clears the flags: " << box;
    }
    expectEndedAtTheChooser();
    auto sounds = w.soundNames();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "tada.wav"), static_cast<long>(d().exercises.size()));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "smc.wav"), static_cast<long>(boxCount()));
    EXPECT_EQ(sounds.back(), "tada.wav");
}

TEST_P(PlayedG3b, MixedTypingAndDroppingEndsAtItsChooser) {
    // Even exercises: the first letter typed, the rest dropped; odd ones: all but the last box
    // dropped, then the whole code typed.
    for (std::size_t i = 0; i < d().exercises.size(); ++i) {
        const auto& boxes = ex(i).boxes;
        const std::size_t k = boxes.size();
        const bool last = i + 1 == d().exercises.size();
        if (i % 2 == 0) {
            choose(i);
            w.type(keys(i)[0]);
            for (std::size_t p = 1; p < k; ++p) w.drop(*lesson, sourceOf(boxes[p]), boxes[p]);
        } else if (k == 1) {
            w.drop(*lesson, sourceOf(boxes[0]), boxes[0]);
        } else {
            for (std::size_t p = 0; p + 1 < k; ++p) w.drop(*lesson, sourceOf(boxes[p]), boxes[p]);
            choose(i);
            w.type(keys(i));
        }
        if (last) break;
        expectFinished(i, i % 2 == 0 ? k > 1 : k == 1);
    }
    expectEndedAtTheChooser();
}

TEST_P(PlayedG3b, MenusLeaveForTheirChoosersAndTheLessonStartsAfresh) {
    w.type(keys(0));
    w.drop(*lesson, sourceOf(ex(1).boxes[0]), ex(1).boxes[0]);
    w.h.app.menuClick(*lesson, "chosechar");
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w.h.app.form("Form61").isVisible());
    lesson = &w.open(d().form, "Form61");
    for (auto& b : d().boxes) EXPECT_TRUE(c(b.name).enabled()) << b.name;
    for (auto& b : d().boxes) EXPECT_FALSE(lesson->slotFilled(b.name)) << b.name;
    for (auto& t : d().tiles) EXPECT_TRUE(c(t.name).visible()) << t.name;
    EXPECT_EQ(c(ex(0).label.name, ex(0).label.index).caption(), "* (01)");
    EXPECT_EQ(c(ex(1).label.name, ex(1).label.index).caption(), "(02)");
    EXPECT_EQ(w.module.currentExercise, "01");
    w.h.app.menuClick(*lesson, "chosegroup");
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w.h.app.form("Form58").isVisible());
    lesson = &w.open(d().form, "Form61");
    w.h.app.closeByUser(*lesson);
    EXPECT_TRUE(w.h.app.form("Form61").isVisible()) << "a frame close goes to the letter chooser";
    lesson = &w.open(d().form, "Form61");
    w.h.app.menuClick(*lesson, "exit");
    EXPECT_TRUE(w.h.app.ended());
}

TEST_P(PlayedG3b, HintsOfEveryLetterTile) {
    Control& hint = c(d().hintLabel.name);
    for (auto& t : d().tiles) {
        if (t.role != TileRole::Letter) continue;
        w.h.app.click(c("Command1"));
        EXPECT_EQ(hint.caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示");
        w.pressRight(*lesson, t.name);
        EXPECT_EQ(hint.caption(), withGlyphs(t.hint1)) << t.name;
        EXPECT_EQ(hint.font().size, 10);
        if (d().hintSetup.hasSecondLine) {
            EXPECT_EQ(hint2().visible(), !t.hint2.empty()) << t.name;
            if (!t.hint2.empty()) {
                EXPECT_EQ(hint2().caption(), withGlyphs(t.hint2)) << t.name;
            }
        }
        EXPECT_EQ(lesson->hintClickCount(), 0);
        w.releaseRight(*lesson);
        EXPECT_EQ(hint.caption(), "");
        if (d().hintSetup.hasSecondLine) {
            EXPECT_FALSE(hint2().visible());
            EXPECT_EQ(hint2().caption(), "");
        }
    }
    for (auto& t : d().tiles) {
        if (t.role != TileRole::Piece) continue;
        w.pressRight(*lesson, t.name);
        EXPECT_EQ(hint.caption(), "") << "pieces have no hint: " << t.name;
        w.releaseRight(*lesson);
    }
    // After a hint the button starts over: the next click shows the general hint.
    w.h.app.click(c("Command1"));
    EXPECT_EQ(hint.caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示");
    EXPECT_EQ(hint.font().size, 10) << "the hint size stays";
}

TEST_P(PlayedG3b, RefusedDropsAndFeedback) {
    // A piece on a letter box, and a letter on a piece box (where the lesson has one).
    const Tile* piece = nullptr;
    const Box* pieceBox = nullptr;
    for (auto& t : d().tiles)
        if (t.role == TileRole::Piece && !piece) piece = &t;
    for (auto& b : d().boxes)
        if (b.source == (piece ? piece->name : std::string_view{})) pieceBox = &b;
    const Box& letterBox = d().boxes[0];
    if (piece) {
        w.h.app.drag(c(piece->name), &c(letterBox.name));
        EXPECT_EQ(LessonWorld::pictureFile(c(letterBox.name)), "cross.bmp");
        w.h.app.drag(c(letterBox.source), &c(letterBox.name));
        EXPECT_EQ(LessonWorld::pictureFile(c(letterBox.name)), "happy2s.bmp");
        w.h.app.mouseUp(*lesson, nullptr, buttons::Left, 0, 0, 0);
        EXPECT_EQ(c(letterBox.name).picture(), nullptr) << "moving out leaves the box empty";
        w.drop(*lesson, piece->name, letterBox.name);
        w.drop(*lesson, letterBox.source, pieceBox->name);
        EXPECT_EQ(w.soundNames(), (std::vector<std::string>(2, "mer.wav")));
        EXPECT_TRUE(c(letterBox.name).enabled());
        EXPECT_TRUE(c(pieceBox->name).enabled());
        EXPECT_EQ(c(pieceBox->name).picture(), nullptr);
        EXPECT_FALSE(lesson->slotFilled(pieceBox->name));
        EXPECT_TRUE(c(piece->name).visible());
    }
    // A filled box takes no drop.
    w.drop(*lesson, letterBox.source, letterBox.name);
    auto before = w.soundNames().size();
    auto picture = c(letterBox.name).picture();
    w.drop(*lesson, d().tiles[d().tiles.size() - 1].name, letterBox.name);
    EXPECT_EQ(w.soundNames().size(), before);
    EXPECT_EQ(c(letterBox.name).picture(), picture);
    EXPECT_TRUE(lesson->isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Lessons, PlayedG3b, ::testing::ValuesIn(lessonsUnderTest),
                         [](const auto& info) { return std::string(info.param.data->form); });

// ---- number entry, lesson by lesson ----

struct EntryCase {
    const LessonData* lesson;
    const char* keys;     // after F3
    const char* current;  // currentExercise after the keys
    int state;            // numberEntryState after the keys
    const char* message;  // the last message, "" for none
};

const char* const firstOnly0 = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！";
const char* const first01 = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』或『 1 』 ！";
const char* const upTo12 = "輸入錯誤，請重新輸入 01 至 12 ！";
const char* const upTo04 = "輸入錯誤，請重新輸入 01 至 04 ！";
const char* const upTo10 = "輸入錯誤，請重新輸入 01 至 10 ！";
const char* const upTo03 = "輸入錯誤，請重新輸入 01 至 03 ！";

const EntryCase entryCases[] = {
    // 一口: first digit 0 or 1, numbers 01 to 12; "00" waits for another second digit.
    {&lessons::form33, "12", "12", -1, ""},
    {&lessons::form33, "07", "07", -1, ""},
    {&lessons::form33, "2", "00", 0, first01},
    {&lessons::form33, "203", "03", -1, first01},
    {&lessons::form33, "15", "00", 0, upTo12},
    {&lessons::form33, "1509", "09", -1, upTo12},
    {&lessons::form33, "005", "05", -1, ""},
    {&lessons::form33, "00", "00", -1, ""},
    {&lessons::form33, "00x", "00", 0, upTo12},
    {&lessons::form33, "1 ", "00", 0, upTo12},
    {&lessons::form33, "x", "00", 0, first01},
    // 口一: first digit 0 alone, numbers 01 to 04.
    {&lessons::form34, "04", "04", -1, ""},
    {&lessons::form34, "003", "03", -1, ""},
    {&lessons::form34, "05", "00", 0, upTo04},
    {&lessons::form34, "1", "00", 0, firstOnly0},
    {&lessons::form34, " ", "00", 0, firstOnly0},
    {&lessons::form34, "0 ", "00", 0, upTo04},
    // 正工, 橫工, 橫丰.
    {&lessons::form35, "02", "02", -1, ""},
    {&lessons::form35, "003", "03", -1, ""},
    {&lessons::form35, "05", "00", 0, upTo04},
    {&lessons::form35, "1", "00", 0, firstOnly0},
    // 正丰: first digit 0 or 1, numbers 01 to 10.
    {&lessons::form36, "10", "10", -1, ""},
    {&lessons::form36, "15", "00", 0, upTo10},
    {&lessons::form36, "1503", "03", -1, upTo10},
    {&lessons::form36, "004", "04", -1, ""},
    {&lessons::form36, "0x", "00", 0, upTo10},
    {&lessons::form36, "2", "00", 0, first01},
    // 夕: first digit 0 alone, numbers 01 to 03.
    {&lessons::form37, "03", "03", -1, ""},
    {&lessons::form37, "002", "02", -1, ""},
    {&lessons::form37, "04", "00", 0, upTo03},
    {&lessons::form37, "0a", "00", 0, upTo03},
    {&lessons::form37, "1", "00", 0, firstOnly0},
};

TEST(LessonNumberEntryG3b, EachLessonsDigitsMessagesAndState) {
    for (auto& tc : entryCases) {
        LessonWorld w;
        w.writeRecords(LessonWorld::recordsOf({tc.lesson}));
        auto& l = w.open(tc.lesson->form, "Form61");
        w.type(exerciseKeys(*tc.lesson, 0));
        w.f3();
        w.type(tc.keys);
        const std::string what = std::string(tc.lesson->form) + " \"" + tc.keys + "\"";
        EXPECT_EQ(w.module.currentExercise, tc.current) << what;
        EXPECT_EQ(w.module.numberEntryState, tc.state) << what;
        EXPECT_EQ(w.module.codePosition, 1) << what;
        EXPECT_EQ(w.lastMessage(), tc.message) << what;
        if (*tc.message) {
            EXPECT_EQ(w.h.boxes.asked.back().title, "錯誤") << what;
            EXPECT_EQ(w.h.boxes.asked.back().icon, MsgIcon::Critical) << what;
        }
        if (std::string(tc.keys).find(' ') != std::string::npos) {
            EXPECT_EQ(w.soundNames().back(), "rmp.wav") << what;
        }
        const int n = std::string(tc.current) == "00" ? 0 : std::stoi(tc.current);
        for (std::size_t i = 0; i < tc.lesson->exercises.size(); ++i) {
            const Exercise& e = tc.lesson->exercises[i];
            Control& label = l.get(e.label.name, e.label.index);
            const bool chosen = static_cast<int>(i) + 1 == n;
            EXPECT_EQ(label.foreColor(), chosen ? magenta : teal) << what << " " << i;
            EXPECT_EQ(label.caption(), (chosen ? "* (" : "(") + twoDigits(static_cast<int>(i) + 1) + ")") << what;
        }
        // The boxes stay as they were: the first exercise typed before F3.
        for (auto& b : tc.lesson->boxes)
            EXPECT_EQ(l.get(b.name).enabled(), !tc.lesson->exercises[0].boxes.contains(b.name)) << what << b.name;
    }
}


// With a code shorter than its exercise, typing falls into number entry with the state kept at
// -1: the next digit is taken as the second digit after the kept first one.
TEST(LessonNumberEntryG3b, AfterTheCodeRunsOutTheNextDigitCompletesTheKeptNumber) {
    struct Case {
        const LessonData* lesson;
        std::size_t shortExercise;  // its code cut to one letter
        const char* keys;           // after that letter
        const char* current;
        const char* message;
    };
    const Case cases[] = {
        {&lessons::form33, 11, "1", "11", ""},
        {&lessons::form33, 11, "x", "00", upTo12},
        {&lessons::form34, 3, "2", "02", ""},
        {&lessons::form36, 7, "9", "09", ""},
        {&lessons::form37, 2, "1", "01", ""},
    };
    for (auto& tc : cases) {
        auto records = LessonWorld::recordsOf({tc.lesson});
        records[tc.shortExercise].replace(8, 12, "000000000000");
        LessonWorld w;
        w.writeRecords(records);
        auto& l = w.open(tc.lesson->form, "Form61");
        const std::string number = twoDigits(static_cast<int>(tc.shortExercise) + 1);
        w.f3();
        w.type(number);
        w.type(exerciseKeys(*tc.lesson, tc.shortExercise).substr(0, 1));
        const std::string what = std::string(tc.lesson->form) + " " + tc.keys;
        ASSERT_EQ(w.module.currentExercise, "00") << what;
        const Exercise& e = tc.lesson->exercises[tc.shortExercise];
        EXPECT_EQ(l.get(e.label.name, e.label.index).caption(), "* (" + number + ")") << "the labels stay";
        EXPECT_TRUE(l.get(e.boxes[1]).enabled()) << "its further boxes are left to dragging";
        w.type(tc.keys);
        EXPECT_EQ(w.module.currentExercise, tc.current) << what;
        EXPECT_EQ(w.lastMessage(), tc.message) << what;
    }
}

// ---- typing rules shared by these lessons ----

TEST(LessonTypingG3b, WrongAndIgnoredKeys) {
    for (auto& lc : lessonsUnderTest) {
        const LessonData& d = *lc.data;
        LessonWorld w;
        w.writeRecords(LessonWorld::recordsOf({&d}));
        auto& l = w.open(d.form, "Form61");
        const std::string what(d.form);
        // Upper case, digits, punctuation and Space do nothing while typing (Space only sounds).
        w.type("A5; ");
        EXPECT_TRUE(w.h.boxes.asked.empty()) << what;
        EXPECT_EQ(w.soundNames(), (std::vector<std::string>{"rmp.wav"})) << what;
        // A wrong letter: the message, and the same letter is asked again.
        const char right = exerciseKeys(d, 0)[0];
        w.type(right == 'z' ? 'y' : 'z');
        EXPECT_EQ(w.lastMessage(), "輸入錯誤，請再試！") << what;
        EXPECT_EQ(w.h.boxes.asked.back().title, "錯誤") << what;
        EXPECT_EQ(w.h.boxes.asked.back().icon, MsgIcon::Critical) << what;
        EXPECT_TRUE(l.get(d.exercises[0].boxes[0]).enabled()) << what;
        EXPECT_EQ(w.module.codePosition, 1) << what;
        w.type(right);
        EXPECT_FALSE(l.get(d.exercises[0].boxes[0]).enabled()) << what;
        EXPECT_EQ(w.module.currentExercise, "02") << what;
    }
}

// A lesson file without some of the lesson's rows: the learner is told once which exercises have
// none; those exercises ignore every letter key but can still be filled by dragging.
TEST(LessonTypingG3b, AnExerciseWithoutItsRowIgnoresLettersButTakesDrops) {
    for (auto& lc : lessonsUnderTest) {
        const LessonData& d = *lc.data;
        auto records = LessonWorld::recordsOf({&d});
        records.pop_back();
        LessonWorld w;
        w.writeRecords(records);
        auto& l = w.open(d.form, "Form61");
        const std::size_t last = d.exercises.size() - 1;
        w.f3();
        w.type(twoDigits(static_cast<int>(last) + 1));
        w.type(exerciseKeys(d, last));
        const std::string what(d.form);
        ASSERT_EQ(w.h.boxes.asked.size(), 1u) << what << ": told once, at the load";
        EXPECT_NE(w.lastMessage().find("練習 " + twoDigits(static_cast<int>(last) + 1) + " 的記錄"), std::string::npos)
            << what << ": " << w.lastMessage();
        for (auto box : d.exercises[last].boxes) {
            EXPECT_TRUE(l.get(box).enabled()) << what;
            w.drop(l, findBox(d, box)->source, box);
            EXPECT_FALSE(l.get(box).enabled()) << what;
        }
    }
}

// ---- each lesson's own ways ----

struct OneLessonG3b : ::testing::Test {
    std::unique_ptr<LessonWorld> w;
    LessonForm* lesson = nullptr;
    const LessonData* d = nullptr;
    void openLesson(const LessonData& data) {
        d = &data;
        w = std::make_unique<LessonWorld>();
        w->writeRecords(LessonWorld::recordsOf({&data}));
        lesson = &w->open(data.form, "Form61");
    }
    Control& c(std::string_view name, int index = -1) { return lesson->get(name, index); }
    std::string keys(std::size_t i) { return exerciseKeys(*d, i); }
    std::vector<std::string> sounds() { return w->soundNames(); }
    void choose(const char* number) {
        w->f3();
        w->type(number);
    }
};

TEST_F(OneLessonG3b, YiKouDouIsTakenUpWhileItsLetterBoxIsEmpty) {
    struct Case {
        const char* dropped;  // a box of 豆 filled by a drop first
        const char* current;  // after 白 is typed
    };
    const Case cases[] = {{"Picture7", "06"}, {"Picture6", "05"}};
    for (auto& tc : cases) {
        openLesson(lessons::form33);
        w->drop(*lesson, findBox(*d, tc.dropped)->source, tc.dropped);
        choose("05");
        w->type(keys(4));
        EXPECT_EQ(w->module.currentExercise, tc.current) << tc.dropped;
        EXPECT_EQ(w->module.codePosition, 1);
        EXPECT_EQ(c("Label5", 5).caption(), std::string(tc.current) == "06" ? "* (06)" : "(06)");
        EXPECT_EQ(c("Label5", 4).caption(), "(05)");
    }
}

TEST_F(OneLessonG3b, YiKouLetterTilesFillAnyLetterBoxAndStay) {
    openLesson(lessons::form33);
    // 烏's letter in 豆's letter box: accepted and flagged; it stays when 豆 completes.
    w->drop(*lesson, "Image36", "Picture6");
    EXPECT_TRUE(lesson->slotFilled("Picture6"));
    EXPECT_TRUE(c("Image36").visible());
    w->drop(*lesson, "Image20", "Picture7");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "smc.wav", "tada.wav"}));
    EXPECT_FALSE(c("Image19").visible());
    EXPECT_FALSE(c("Image20").visible());
    EXPECT_TRUE(c("Image36").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image7")), "p5w2豆2.bmp");
    EXPECT_FALSE(lesson->slotFilled("Picture6"));
    // One letter tile through several boxes: hidden only at the box whose own tile it is.
    w->drop(*lesson, "Image14", "Picture9");
    w->drop(*lesson, "Image14", "Picture12");
    EXPECT_TRUE(c("Image14").visible());
    w->drop(*lesson, "Image15", "Picture1");
    EXPECT_FALSE(c("Image14").visible());
    EXPECT_TRUE(c("Image15").visible());
    EXPECT_EQ(c("Picture1").picture(), c("Image15").picture());
    // 鳥 and 烏 take their pieces in opposite order.
    w->drop(*lesson, "Image34", "Picture20");
    w->drop(*lesson, "Image37", "Picture25");
    EXPECT_TRUE(c("Picture20").enabled());
    EXPECT_TRUE(c("Picture25").enabled());
    w->drop(*lesson, "Image33", "Picture20");
    w->drop(*lesson, "Image37", "Picture24");
    EXPECT_FALSE(c("Picture20").enabled());
    EXPECT_FALSE(c("Picture24").enabled());
}

TEST_F(OneLessonG3b, YiKouTwoLineHintsAndTheMiddleButton) {
    openLesson(lessons::form33);
    Control& line2 = c("Label3", 0);
    w->pressRight(*lesson, "Image18");
    EXPECT_EQ(c("Label1").caption(), withGlyphs("{FAB2}可說是百搭字母，在︵{FAB2}︶之小四方內的任何筆劃也"));
    EXPECT_EQ(line2.caption(), "可省略輸入，只取其外形。亦可以用不作省略方法輸入。");
    EXPECT_TRUE(line2.visible());
    w->releaseRight(*lesson);
    EXPECT_FALSE(line2.visible());
    // A middle press shows nothing and keeps the count; its release still empties the hint.
    w->h.app.click(c("Command1"));
    Rect r = c("Image19").formRect();
    w->h.app.mouseDown(*lesson, &c("Image19"), buttons::Middle, 0, r.left + 5, r.top + 5);
    EXPECT_EQ(c("Label1").caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示");
    EXPECT_EQ(lesson->hintClickCount(), 1);
    w->h.app.mouseUp(*lesson, nullptr, buttons::Middle, 0, 0, 0);
    EXPECT_EQ(c("Label1").caption(), "");
    w->h.app.click(c("Command1"));
    EXPECT_EQ(c("Label1").caption(), "") << "the count is even now";
}

TEST_F(OneLessonG3b, YiKouHintButtonWrapsAfter999) {
    openLesson(lessons::form33);
    for (int k = 0; k < 999; ++k) w->h.app.click(c("Command1"));
    EXPECT_EQ(c("Label1").caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示");
    w->h.app.click(c("Command1"));
    EXPECT_EQ(lesson->hintClickCount(), 0);
    EXPECT_EQ(c("Label1").caption(), "");
}

TEST_F(OneLessonG3b, YiKouLastExerciseTypedGoesBackToItsFirstPosition) {
    openLesson(lessons::form33);
    choose("12");
    w->type(keys(11));
    EXPECT_EQ(w->module.currentExercise, "12");
    EXPECT_EQ(w->module.codePosition, 1);
    EXPECT_EQ(c("Label5", 11).caption(), "(12)");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image13")), "p5w2烏2.bmp");
    // Typed again, it refills its boxes in turn.
    w->type(keys(11).substr(0, 2));
    EXPECT_EQ(w->module.codePosition, 3);
    EXPECT_EQ(sounds(), std::vector<std::string>(6, "type.wav"));
}

TEST_F(OneLessonG3b, KouYiSharedLetterBoxesAndLoneSecondLine) {
    openLesson(lessons::form34);
    EXPECT_EQ(lesson->find("Label3", 0), nullptr) << "its second hint line is no array";
    w->drop(*lesson, "Image8", "Picture1");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "tada.wav"}));
    EXPECT_FALSE(c("Image6").visible());
    EXPECT_TRUE(c("Image8").visible());
    for (const char* box : {"Picture2", "Picture3", "Picture4"}) w->drop(*lesson, "Image10", box);
    w->drop(*lesson, "Image9", "Picture5");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "tada.wav", "mer.wav", "mer.wav", "mer.wav", "mer.wav"}));
    // 即: a letter then its piece, the letter stays visible until the piece completes it.
    w->drop(*lesson, "Image7", "Picture4");
    EXPECT_TRUE(c("Image7").visible());
    EXPECT_TRUE(c("Image9").visible());
    w->drop(*lesson, "Image10", "Picture5");
    EXPECT_FALSE(c("Image9").visible());
    EXPECT_FALSE(c("Image10").visible());
    EXPECT_TRUE(c("Image7").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image5")), "p5k2即2.bmp");
    w->pressRight(*lesson, "Image8");
    EXPECT_EQ(c("Label3").caption(), withGlyphs("四方的任何筆劃亦可如字母{FAA6}︵反巳︶一樣省略輸入。"));
    EXPECT_TRUE(c("Label3").visible());
    w->releaseRight(*lesson);
    w->pressRight(*lesson, "Image7");
    EXPECT_EQ(c("Label1").caption(), "取其形");
    EXPECT_FALSE(c("Label3").visible());
    w->releaseRight(*lesson);
}

TEST_F(OneLessonG3b, KouYiF3BetweenTheLettersOfJi) {
    openLesson(lessons::form34);
    choose("04");
    w->type(keys(3)[0]);
    EXPECT_EQ(w->module.codePosition, 2);
    choose("04");
    EXPECT_EQ(w->module.codePosition, 1);
    w->type(keys(3)[0]);  // refills the filled letter box
    EXPECT_EQ(c("Picture4").picture(), c("Image9").picture());
    w->type(keys(3)[1]);
    EXPECT_EQ(LessonWorld::pictureFile(c("Image5")), "p5k2即2.bmp");
    EXPECT_EQ(c("Label5", 3).caption(), "(04)");
    EXPECT_EQ(c("Label5", 3).foreColor(), teal);
}

TEST_F(OneLessonG3b, ThreeLettersEachBoxTakesItsOwnLettersTiles) {
    openLesson(lessons::form35);
    w->drop(*lesson, "Image7", "Picture1");
    w->drop(*lesson, "Image13", "Picture2");
    w->drop(*lesson, "Image3", "Picture6");
    EXPECT_EQ(sounds(), (std::vector<std::string>(3, "mer.wav")));
    // Either 橫工 tile fills the first box of 今 and of 食; 今's completion hides its own two.
    w->drop(*lesson, "Image7", "Picture4");
    w->drop(*lesson, "Image9", "Picture2");
    w->drop(*lesson, "Image8", "Picture3");
    EXPECT_FALSE(c("Image7").visible());
    EXPECT_FALSE(c("Image8").visible());
    EXPECT_TRUE(c("Image9").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image5")), "p5x2今2.bmp");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image6")), "p5x2食.bmp");
    EXPECT_TRUE(lesson->slotFilled("Picture4"));
    EXPECT_EQ(c("Label5").caption(), " 第三組字母﹕");
    EXPECT_EQ(c("Label2").caption(), "正工");
    EXPECT_EQ(c("Label3").caption(), "橫工");
    EXPECT_EQ(c("Label4").caption(), "橫丰");
    EXPECT_EQ(c("Label6", 0).caption(), "* (01)");
}

TEST_F(OneLessonG3b, ThreeLettersKeepTheRecordsOfItsLettersInFileOrder) {
    d = &lessons::form35;
    auto records = LessonWorld::recordsOf({d});
    EXPECT_EQ(records[0].substr(0, 5), "30701");
    EXPECT_EQ(records[1].substr(0, 5), "30802");
    EXPECT_EQ(records[2].substr(0, 5), "30803");
    EXPECT_EQ(records[3].substr(0, 5), "30904");
    w = std::make_unique<LessonWorld>();
    // Another group's record and another letter's between them are passed over.
    w->writeRecords({records[0], "20801097000000000000", records[1], "31001097000000000000", records[2], records[3]});
    lesson = &w->open("Form35", "Form61");
    EXPECT_EQ(w->module.exerciseCount, 4);
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(w->module.exerciseList[static_cast<std::size_t>(row)], records[row - 1]);
}

TEST_F(OneLessonG3b, ZhengFengPieceBoxesRefuseTheLetterItself) {
    openLesson(lessons::form36);
    w->drop(*lesson, "Image20", "Picture10");
    w->drop(*lesson, "Image21", "Picture9");
    w->drop(*lesson, "Image23", "Picture13");
    w->drop(*lesson, "Image24", "Picture12");
    EXPECT_EQ(sounds(), (std::vector<std::string>(4, "mer.wav")));
    // 先's box hides its own tile, whichever letter tile fills it.
    w->drop(*lesson, "Image12", "Picture14");
    EXPECT_FALSE(c("Image25").visible());
    EXPECT_TRUE(c("Image12").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image11")), "p5u2先.bmp");
    // Two of 贊's three boxes: no completion yet.
    w->drop(*lesson, "Image12", "Picture9");
    w->drop(*lesson, "Image22", "Picture11");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image9")), "p5u2贊.bmp");
    EXPECT_TRUE(lesson->slotFilled("Picture9"));
    EXPECT_TRUE(lesson->slotFilled("Picture11"));
    w->drop(*lesson, "Image21", "Picture10");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image9")), "p5u2贊2.bmp");
    for (const char* t : {"Image20", "Image21", "Image22"}) EXPECT_FALSE(c(t).visible()) << t;
    EXPECT_TRUE(c("Image12").visible());
}

TEST_F(OneLessonG3b, ZhengFengZanStaysCurrentWhileJinIsTouched) {
    openLesson(lessons::form36);
    w->drop(*lesson, "Image23", "Picture12");
    choose("08");
    w->type(keys(7));
    EXPECT_EQ(w->module.currentExercise, "08");
    EXPECT_EQ(w->module.codePosition, 3);
    EXPECT_EQ(c("Label3", 7).caption(), "(08)");
    EXPECT_EQ(c("Label3", 8).caption(), "(09)");
    w->type(keys(7)[2]);  // the third letter again refills its box and finishes again
    EXPECT_EQ(sounds().back(), "type.wav");
    EXPECT_EQ(w->module.currentExercise, "08");
    EXPECT_TRUE(w->h.boxes.asked.empty());
}

TEST_F(OneLessonG3b, ZhengFengHintColumnKeepsItsDesignUntilTheFirstHint) {
    openLesson(lessons::form36);
    Control& hint = c("Label1");
    EXPECT_EQ(hint.foreColor(), 0x07B114u);
    EXPECT_EQ(hint.backColor(), 0xC0FFFFu);
    EXPECT_EQ(lesson->backColor(), 0xFFFDFFu);
    w->h.app.click(c("Command1"));
    EXPECT_EQ(hint.font().size, 9.75);
    w->pressRight(*lesson, "Image24");
    EXPECT_EQ(hint.caption(), "由伸離點變化而成。");
    w->releaseRight(*lesson);
    w->pressRight(*lesson, "Image23");
    EXPECT_EQ(hint.caption(), "");
    w->releaseRight(*lesson);
}

TEST_F(OneLessonG3b, XiPieceFeedsTwoBoxesOfHu) {
    openLesson(lessons::form37);
    choose("02");
    const std::string k = keys(1);
    w->type(k[0]);
    EXPECT_EQ(c("Picture2").picture(), c("Image5").picture());
    EXPECT_TRUE(c("Image5").visible());
    w->type(k[1]);
    EXPECT_FALSE(c("Image6").visible());
    w->type(k[2]);
    EXPECT_EQ(c("Picture4").picture(), c("Image5").picture());
    EXPECT_FALSE(c("Image5").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image3")), "p5s2互2.bmp");
    EXPECT_EQ(w->module.currentExercise, "03");
    // By drag: the same piece fills both boxes and stays; the completion hides 互's own tiles.
    openLesson(lessons::form37);
    w->drop(*lesson, "Image5", "Picture2");
    w->drop(*lesson, "Image5", "Picture4");
    EXPECT_TRUE(c("Image5").visible());
    w->drop(*lesson, "Image5", "Picture6");
    w->drop(*lesson, "Image9", "Picture7");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "smc.wav", "mer.wav", "mer.wav"}));
    w->drop(*lesson, "Image8", "Picture3");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_FALSE(c("Image5").visible());
    EXPECT_FALSE(c("Image6").visible());
    EXPECT_TRUE(c("Image8").visible());
}

TEST_F(OneLessonG3b, XiHuStaysCurrentWhileBaoIsTouched) {
    openLesson(lessons::form37);
    w->drop(*lesson, "Image11", "Picture8");
    choose("02");
    w->type(keys(1));
    EXPECT_EQ(w->module.currentExercise, "02");
    EXPECT_EQ(w->module.codePosition, 3);
    EXPECT_EQ(LessonWorld::pictureFile(c("Image3")), "p5s2互2.bmp");
    EXPECT_EQ(c("Label3", 1).caption(), "(02)");
    EXPECT_EQ(c("Label3", 2).caption(), "(03)");
    EXPECT_EQ(c("Label4").caption(), " 第三組字母【夕】﹕");
    EXPECT_EQ(c("Label2").caption(), "夕");
}

}  // namespace
