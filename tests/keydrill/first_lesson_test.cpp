// The first lesson (加) played on the lesson engine: typing, number entry, hints, dragging and
// completion.
#include <gtest/gtest.h>

#include "keydrill/lessons/lessons.h"
#include "lesson_world.h"
#include "platform/big5.h"

using namespace lx;
using namespace lx::forms;
using lx::testing::LessonWorld;
using keydrill::lessons::form1;

namespace {

constexpr Color teal = 0x808000, magenta = 0xFF00FF;

// The fixture is itself a LessonWorld, so module, h, type, drop and open are used directly.
struct FirstLesson : ::testing::Test, LessonWorld {
    keydrill::LessonForm* lesson = nullptr;
    void SetUp() override {
        writeRecords(recordsOf({&form1}));
        lesson = &open("Form1");
    }
    Control& c(std::string_view name, int index = -1) { return lesson->get(name, index); }
    std::string keys(int exercise) { return keydrill::exerciseKeys(form1, static_cast<std::size_t>(exercise - 1)); }
    // Returns the file name of the control's picture, or "" when it has none.
    std::string pictureFile(std::string_view control) {
        auto& p = c(control).picture();
        return p ? std::filesystem::path(p->hostPath).filename().string() : "";
    }
};

TEST_F(FirstLesson, OpensOnExerciseOneWithEverythingInItsStartState) {
    EXPECT_TRUE(lesson->isVisible());
    EXPECT_EQ(lesson->windowState(), WindowState::Maximized);
    EXPECT_EQ(module.currentExercise, "01");
    EXPECT_EQ(module.codePosition, 1);
    EXPECT_EQ(module.exerciseCount, 10);
    // The current exercise's label carries "* " and magenta, and the others are teal.
    EXPECT_EQ(c("Label2", 0).caption(), "* (01)");
    EXPECT_EQ(c("Label2", 0).foreColor(), magenta);
    EXPECT_EQ(c("Label2", 9).caption(), "(10)");
    EXPECT_EQ(c("Label2", 9).foreColor(), teal);
    EXPECT_EQ(c("Label13").caption(), "");
    EXPECT_EQ(c("Label13").font().size, 10);
    EXPECT_EQ(c("Label13").foreColor(), 0x46A70Cu);
    EXPECT_FALSE(c("Label14").visible());
    EXPECT_EQ(pictureFile("Image34"), "p5a1_2.bmp");
    EXPECT_EQ(pictureFile("Image24"), "p5a1十.bmp");
    EXPECT_EQ(pictureFile("Image3"), "p5a1協h1.bmp");
    EXPECT_EQ(c("Image1").dragMode(), DragMode::Automatic);
    // Tiles sharing a file still get separate picture objects, so a box taking a tile's picture
    // can be matched to that exact tile.
    EXPECT_NE(c("Image1").picture(), c("Image2").picture()) << "every tile loads its own picture";
    EXPECT_TRUE(lesson->keyPreview());
    EXPECT_EQ(lesson->menus()[0]->caption(), "字母選擇[&C]");
}

TEST_F(FirstLesson, TypedThroughEndsAtTheChooserWithTheChoiceKept) {
    // Option1 is chosen before the lesson and must still be set on Form59 after the lesson ends.
    h.app.click(h.app.form("Form59").get("Option1"));  // as the learner chose it
    for (int n = 1; n <= 10; ++n) {
        ASSERT_EQ(module.currentExercise, (n < 10 ? "0" : "") + std::to_string(n));
        std::string k = keys(n);
        for (std::size_t i = 0; i < k.size(); ++i) {
            // Checked before exercise 10's last key, while its completed picture is not yet shown.
            if (n == 10 && i + 1 == k.size()) {
                EXPECT_EQ(pictureFile("Image25"), "p5a1協2.bmp");
                EXPECT_EQ(pictureFile("Image24"), "p5a1十.bmp") << "十 has no completed picture";
                EXPECT_EQ(c("p03").picture(), c("Image3").picture());
                EXPECT_FALSE(c("Image3").visible());
            }
            type(k[i]);
            // The first three keys of exercise 2 leave the shared piece Image3 visible; it is
            // hidden only when p05 is filled.
            if (n == 2 && i < 3) {
                EXPECT_TRUE(c("Image3").visible()) << "the piece of 協 stays until p05";
            }
        }
    }
    EXPECT_TRUE(h.boxes.asked.empty());
    EXPECT_FALSE(lesson->isLoaded());
    Form& chooser = h.app.form("Form59");
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_TRUE(chooser.get<OptionButton>("Option1").value());
    // The whole typed run is expected to play 25 sounds.
    EXPECT_EQ(soundNames().size(), 25u);
}

TEST_F(FirstLesson, DraggedThroughEndsAtTheChooser) {
    for (auto& b : form1.boxes) drop(*lesson, b.source, b.name);
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(h.app.form("Form59").isVisible());
    auto sounds = soundNames();
    // Ten tada.wav sounds, one for each exercise completed by drag.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "tada.wav"), 10);
    EXPECT_EQ(module.currentExercise, "01") << "drops change no typing state";
}

TEST_F(FirstLesson, RightKeyFillsBoxHidesTileAndCompletesAOneBoxExercise) {
    type(keys(1));
    EXPECT_FALSE(c("p01").enabled());
    EXPECT_EQ(c("p01").picture(), c("Image1").picture());
    EXPECT_FALSE(c("Image1").visible());
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"type.wav"}));
    EXPECT_EQ(c("Label2", 0).caption(), "(01)");
    EXPECT_EQ(c("Label2", 0).foreColor(), teal);
    EXPECT_EQ(c("Label2", 1).caption(), "* (02)");
    EXPECT_EQ(module.currentExercise, "02");
    EXPECT_EQ(pictureFile("Image24"), "p5a1十.bmp");
}

TEST_F(FirstLesson, WrongIgnoredAndSpaceKeys) {
    // The wrong key is either 'z' or 'y', whichever is not the first letter of exercise 1's code.
    type(keys(1)[0] == 'z' ? 'y' : 'z');
    ASSERT_EQ(h.boxes.asked.size(), 1u);
    EXPECT_EQ(h.boxes.asked[0].text, "輸入錯誤，請再試！");
    EXPECT_EQ(h.boxes.asked[0].title, "錯誤");
    EXPECT_EQ(h.boxes.asked[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(c("p01").enabled());
    // Capitals, digits and punctuation are ignored without a message. A space plays the only sound
    // of the test and leaves the position alone.
    for (char ignored : {'A', '5', '.'}) type(ignored);
    type(' ');
    EXPECT_EQ(h.boxes.asked.size(), 1u);
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"rmp.wav"}));
    EXPECT_EQ(module.codePosition, 1);
    EXPECT_EQ(module.currentExercise, "01");
}

struct EntryCase {
    const char* keys;
    const char* current;   // currentExercise after the keys
    int messages;          // boxes shown
    const char* lastText;  // the last message's text
};

TEST_F(FirstLesson, NumberEntry) {
    const char* first = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』或『 1 』 ！";
    const char* range = "輸入錯誤，請重新輸入 01 至 10 ！";
    // "1502": "15" is refused, then "02" is accepted. "0x4": the "x" brings the range message but
    // keeps the "0", so "4" makes "04". "00" waits silently and "0004" becomes "04".
    const EntryCase cases[] = {
        {"03", "03", 0, ""}, {"10", "10", 0, ""},  {"15", "00", 1, range}, {"1502", "02", 1, range},
        {"2", "00", 1, first}, {"0x4", "04", 1, range}, {"00", "00", 0, ""}, {"0004", "04", 0, ""},
        {" ", "00", 1, first},
    };
    for (auto& tc : cases) {
        LessonWorld w;
        w.writeRecords(recordsOf({&form1}));
        auto& l = w.open("Form1");
        w.f3();
        EXPECT_EQ(w.module.currentExercise, "00");
        EXPECT_EQ(l.get("Label2", 0).caption(), "(01)");
        w.type(tc.keys);
        EXPECT_EQ(w.module.currentExercise, tc.current) << tc.keys;
        EXPECT_EQ(static_cast<int>(w.h.boxes.asked.size()), tc.messages) << tc.keys;
        EXPECT_EQ(w.lastMessage(), tc.lastText) << tc.keys;
        // For an accepted number, that label is marked and magenta, and some other label is
        // checked to be teal.
        if (w.module.currentExercise != "00") {
            int n = std::stoi(tc.current);
            EXPECT_EQ(l.get("Label2", n - 1).caption(), "* (" + std::string(tc.current) + ")");
            EXPECT_EQ(l.get("Label2", n - 1).foreColor(), magenta);
            EXPECT_EQ(l.get("Label2", n == 1 ? 1 : 0).foreColor(), teal);
        }
    }
}

TEST_F(FirstLesson, ChosenExerciseIsTypedNextAndF3WithShiftWorks) {
    // F3 with Shift held starts number entry just as plain F3 does.
    h.app.typeKey(keys::F3, 0, shiftbits::Shift);
    type("03");
    type(keys(3));
    // p06 is exercise 3's last box, so filling it shows the whole code was typed.
    EXPECT_FALSE(c("p06").enabled());
    EXPECT_EQ(module.currentExercise, "04");
}

TEST_F(FirstLesson, CodeShorterThanBoxesFallsIntoNumberEntry) {
    // Exercise 02 with a two-letter code: after its second letter the window waits for a number.
    auto records = recordsOf({&form1});
    // Offsets 11 to 19 are the third to fifth letter groups, so exercise 02's code ends after two
    // letters.
    records[1].replace(11, 9, "000000000");
    writeRecords(records);
    // The test runs in its own world. The fixture's lesson, opened before these records were
    // written, is not used.
    LessonWorld w;
    w.writeRecords(records);
    auto& l = w.open("Form1");
    w.type(keys(1));
    w.type(keys(2).substr(0, 2));
    // With the code used up while boxes are still empty, the window falls into number entry: "00".
    EXPECT_EQ(w.module.currentExercise, "00");
    EXPECT_EQ(l.get("Label2", 1).caption(), "* (02)") << "the labels stay as they were";
    EXPECT_TRUE(l.get("p04").enabled());
}

TEST_F(FirstLesson, Hints) {
    auto& button = c("Command1");
    auto& hint = c("Label13");
    // Each click moves the hint count. An odd count shows the instruction and an even one empties
    // the label.
    h.app.click(button);
    EXPECT_EQ(hint.caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示");
    h.app.click(button);
    EXPECT_EQ(hint.caption(), "");
    h.app.click(button);
    // A letter hint while the right button is held; the release empties both columns.
    Rect r = c("Image20").formRect();
    h.app.mouseDown(*lesson, &c("Image20"), buttons::Right, 0, r.left + 5, r.top + 5);
    EXPECT_EQ(hint.caption(), "底部的伸離點伸離作寸的一點，因結構字母中，直線與");
    EXPECT_TRUE(c("Label14").visible());
    EXPECT_EQ(c("Label14").caption(), withGlyphs("帶勾的直線沒分別，所以{FA60}的伸離點不是用來作勾用。"));
    // Releasing the right button empties both lines and hides Label14, whatever control the
    // release lands on.
    h.app.mouseUp(*lesson, nullptr, buttons::Right, 0, 0, 0);
    EXPECT_EQ(hint.caption(), "");
    EXPECT_FALSE(c("Label14").visible());
    h.app.click(button);
    EXPECT_EQ(hint.caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示") << "the letter hint reset the count";
    // The middle button shows nothing but its release empties the column; the count stays.
    r = c("Image1").formRect();
    // A middle press shows no hint and, unlike the right button, does not reset the count.
    h.app.mouseDown(*lesson, &c("Image1"), buttons::Middle, 0, r.left + 5, r.top + 5);
    EXPECT_EQ(hint.caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示");
    h.app.mouseUp(*lesson, &c("Image1"), buttons::Middle, 0, r.left + 5, r.top + 5);
    EXPECT_EQ(hint.caption(), "");
    h.app.click(button);
    EXPECT_EQ(hint.caption(), "");
    // Pieces have no hint.
    h.app.rightClick(c("Image3"));
    EXPECT_EQ(lesson->hintClickCount(), 2);
}

TEST_F(FirstLesson, HintCountWrapsAtAThousand) {
    // After 999 clicks the count is odd and the instruction shows. The thousandth click wraps the
    // count to 0, which empties the label.
    for (int i = 0; i < 999; ++i) h.app.click(c("Command1"));
    EXPECT_EQ(c("Label13").caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示");
    h.app.click(c("Command1"));
    EXPECT_EQ(lesson->hintClickCount(), 0);
    EXPECT_EQ(c("Label13").caption(), "");
    h.app.click(c("Command1"));
    EXPECT_EQ(c("Label13").caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示");
}

TEST_F(FirstLesson, DragFeedbackAndRefusedDrops) {
    // Dragging a piece over a letter box shows cross.bmp, and moving off the box removes it.
    h.app.drag(c("Image3"), &c("p02"));
    EXPECT_EQ(pictureFile("p02"), "cross.bmp");
    h.app.mouseMove(*lesson, nullptr, 0, 0);
    EXPECT_EQ(c("p02").picture(), nullptr);
    h.app.mouseUp(*lesson, nullptr, buttons::Left, 0, 0, 0);
    // A letter that fits the box shows happy2s.bmp instead.
    h.app.drag(c("Image22"), &c("p02"));
    EXPECT_EQ(pictureFile("p02"), "happy2s.bmp");
    h.app.mouseUp(*lesson, nullptr, buttons::Left, 0, 0, 0);
    h.sound.played.clear();
    // A piece on a letter box, a letter on a piece box, a piece on another exercise's piece box.
    drop(*lesson, "Image3", "p02");
    // A letter dropped on a piece box is refused, and so is a piece dropped on another exercise's
    // piece box.
    drop(*lesson, "Image1", "p03");
    drop(*lesson, "Image6", "p03");
    EXPECT_EQ(soundNames(), (std::vector<std::string>(3, "mer.wav")));
    EXPECT_TRUE(c("p02").enabled());
    EXPECT_EQ(c("p02").picture(), nullptr);
}

TEST_F(FirstLesson, DropsCompleteAnExerciseInAnyOrderFromOneSharedPiece) {
    drop(*lesson, "Image3", "p05");
    drop(*lesson, "Image3", "p03");
    // Image22 fits p02 although it is not p02's source tile.
    drop(*lesson, "Image22", "p02");
    EXPECT_TRUE(c("Image3").visible());
    EXPECT_TRUE(lesson->slotFilled("p02"));
    // The last empty box of 協 completes it, whatever order the drops came in. Its hiddenOnDrag
    // tiles are hidden, not the tile that was dropped.
    drop(*lesson, "Image3", "p04");
    EXPECT_EQ(soundNames().back(), "tada.wav");
    EXPECT_EQ(pictureFile("Image25"), "p5a1協2.bmp");
    EXPECT_FALSE(c("Image2").visible());
    EXPECT_FALSE(c("Image3").visible());
    EXPECT_TRUE(c("Image22").visible()) << "the dropped tile is not the hidden one";
    // Completion clears p02's filled flag. Its only check keeps the typing state and labels as
    // they were.
    EXPECT_FALSE(lesson->slotFilled("p02"));
    EXPECT_EQ(c("Label2", 0).caption(), "* (01)") << "typing state untouched";
    EXPECT_EQ(c("p04").picture(), c("Image3").picture());
}

TEST_F(FirstLesson, LetterOnAnotherExerciseBoxCompletesThatExercise) {
    // Image4 fits p01 and completes exercise 1 with smc.wav then tada.wav. Image1, not Image4, is
    // hidden.
    drop(*lesson, "Image4", "p01");
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"smc.wav", "tada.wav"}));
    EXPECT_FALSE(c("Image1").visible());
    EXPECT_TRUE(c("Image4").visible());
    EXPECT_EQ(pictureFile("Image24"), "p5a1十.bmp");
}

TEST_F(FirstLesson, FilledBoxTakesNoDragEvents) {
    type(keys(1));
    h.sound.played.clear();
    // A filled box takes no more drops: no sound, and its picture is unchanged.
    drop(*lesson, "Image2", "p01");
    EXPECT_TRUE(h.sound.played.empty());
    EXPECT_EQ(c("p01").picture(), c("Image1").picture());
}

TEST_F(FirstLesson, MixedTypingAndDroppingCompleteAnExercise) {
    // 協: letter typed, pieces dropped: the last drop completes it by drag.
    f3();
    type("02");
    type(keys(2)[0]);
    drop(*lesson, "Image3", "p03");
    drop(*lesson, "Image3", "p04");
    drop(*lesson, "Image3", "p05");
    EXPECT_EQ(soundNames().back(), "tada.wav");
    EXPECT_EQ(pictureFile("Image25"), "p5a1協2.bmp");
    // 光: letter dropped into its first box, then the last one typed.
    drop(*lesson, "Image5", "p07");
    f3();
    type("04");
    type(keys(4)[0]);  // refills p07 from its tile and moves on
    type(keys(4)[1]);
    EXPECT_EQ(c("Label2", 3).caption(), "(04)");
    EXPECT_EQ(c("Label2", 4).caption(), "* (05)");
    // 鹵: boxes 2 to 4 dropped, then box 1 typed: the last empty box is filled, but typing
    // completes only at the last letter, so the rest of the code is typed over the drops.
    for (auto [tile, box] : {std::pair{"Image8", "p10"}, {"Image9", "p11"}, {"Image10", "p12"}}) drop(*lesson, tile, box);
    // The first letter fills p09, the only empty box, but 鹵 stays incomplete until its last
    // letter.
    type(keys(5)[0]);
    EXPECT_FALSE(c("p09").enabled());
    EXPECT_EQ(c("Label2", 4).caption(), "* (05)");
    EXPECT_EQ(module.codePosition, 2);
    type(keys(5).substr(1));
    EXPECT_EQ(c("Label2", 4).caption(), "(05)");
    EXPECT_EQ(module.currentExercise, "06");
    EXPECT_EQ(pictureFile("Image28"), "p5a1鹵2.bmp");
    EXPECT_TRUE(h.boxes.asked.empty()) << lastMessage();
}

// Typing completes an exercise only at its last letter, whatever drops filled before: a right key
// earlier on fills its box and moves on, even into the exercise's last empty box.
TEST_F(FirstLesson, TypingCompletesOnlyAtTheLastLetterWhateverWasDropped) {
    // 協 with the piece dropped into its fourth box: the whole code is taken, done at its fourth.
    drop(*lesson, "Image3", "p05");
    f3();
    type("02");
    type(keys(2).substr(0, 3));
    EXPECT_EQ(c("Label2", 1).caption(), "* (02)");
    EXPECT_EQ(module.codePosition, 4);
    type(keys(2)[3]);
    EXPECT_TRUE(h.boxes.asked.empty()) << lastMessage();
    EXPECT_EQ(c("Label2", 1).caption(), "(02)");
    EXPECT_EQ(pictureFile("Image25"), "p5a1協2.bmp");
    EXPECT_EQ(module.currentExercise, "03");
    // 光 with its piece dropped into its second box: the first letter fills the first box only.
    drop(*lesson, "Image6", "p08");
    f3();
    type("04");
    type(keys(4)[0]);
    EXPECT_FALSE(c("p07").enabled());
    EXPECT_EQ(c("Label2", 3).caption(), "* (04)");
    EXPECT_EQ(module.currentExercise, "04");
    EXPECT_EQ(module.codePosition, 2);
    EXPECT_EQ(pictureFile("Image27"), "p5a1光.bmp");
    type(keys(4)[1]);
    EXPECT_EQ(c("Label2", 3).caption(), "(04)");
    EXPECT_EQ(pictureFile("Image27"), "p5a1光2.bmp");
    EXPECT_TRUE(h.boxes.asked.empty()) << lastMessage();
}

TEST_F(FirstLesson, NextExerciseTouchedByADropIsNotMadeCurrent) {
    // p03 belongs to exercise 2, so completing exercise 1 does not move typing on to 02.
    drop(*lesson, "Image3", "p03");
    type(keys(1));
    EXPECT_EQ(c("Label2", 0).caption(), "(01)");
    EXPECT_EQ(c("Label2", 1).caption(), "(02)");
    EXPECT_EQ(module.currentExercise, "01");
    // Typing the last letter again runs the completion again.
    h.sound.played.clear();
    // Typing exercise 1's code again completes it a second time and plays type.wav again.
    type(keys(1));
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"type.wav"}));
}

TEST_F(FirstLesson, LastExerciseTypedKeepsPositionAndWindow) {
    f3();
    type("10");
    type(keys(10));
    EXPECT_EQ(module.currentExercise, "10");
    // Position 3 and a visible window: the last exercise typed neither resets the code nor ends
    // the lesson.
    EXPECT_EQ(module.codePosition, 3);
    EXPECT_TRUE(lesson->isVisible());
}

TEST_F(FirstLesson, LastBoxByDropAfterTypingEndsTheLesson) {
    for (auto& b : form1.boxes)
        if (b.name != "p25") drop(*lesson, b.source, b.name);
    f3();
    type("10");
    // All boxes but p25 were filled by drag. Typing two of exercise 10's letters leaves the lesson
    // open.
    type(keys(10).substr(0, 2));
    EXPECT_TRUE(lesson->isLoaded());
    drop(*lesson, "Image23", "p25");
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(h.app.form("Form59").isVisible());
}

TEST_F(FirstLesson, MenusAndFrameCloseLeaveAndReopenFresh) {
    type(keys(1));
    h.app.click(c("Command1"));
    // The chosechar menu unloads the lesson and shows Form59. Reopening starts fresh, and the
    // second load is counted.
    h.app.menuClick(*lesson, "chosechar");
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(h.app.form("Form59").isVisible());
    lesson = &open("Form1");
    EXPECT_TRUE(c("p01").enabled());
    EXPECT_TRUE(c("Image1").visible());
    EXPECT_EQ(c("Label2", 0).caption(), "* (01)");
    EXPECT_EQ(c("Label13").caption(), "");
    EXPECT_EQ(lesson->loadCount(), 2u);
    // chosegroup leads to Form58, the close box to Form59, and exit ends the app.
    h.app.menuClick(*lesson, "chosegroup");
    EXPECT_TRUE(h.app.form("Form58").isVisible());
    lesson = &open("Form1");
    h.app.closeByUser(*lesson);
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(h.app.form("Form59").isVisible());
    lesson = &open("Form1");
    h.app.menuClick(*lesson, "exit");
    EXPECT_TRUE(h.app.ended());
}

}  // namespace
