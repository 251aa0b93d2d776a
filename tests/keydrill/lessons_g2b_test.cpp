// The lessons of the second group's 分 letters and 上開 (Form16 to Form19): each lesson's own ways
// (what every lesson is played through is in lessons_played_test.cpp, their number entry in
// number_entry_test.cpp).
#include <gtest/gtest.h>

#include "keydrill/lessons/lessons.h"
#include "lesson_play.h"
#include "platform/big5.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::keydrill;
using lx::testing::LessonWorld;
using lx::testing::OneLesson;
using lx::testing::twoDigits;

namespace {

// ---- each lesson's own ways ----

TEST_F(OneLesson, XiaFenExampleOfZhiCanBeDraggedButNoBoxTakesIt) {
    openLesson(lessons::form16);
    EXPECT_EQ(c("Label2").caption(), "下分");
    // Dragging Image6 over Picture7 without dropping it shows cross.bmp in that box, which is what
    // the next check reads.
    w->h.app.drag(c("Image6"), &c("Picture7"));
    EXPECT_EQ(LessonWorld::pictureFile(c("Picture7")), "cross.bmp");
    // Releasing the button over no control ends that drag before the real drop on Picture1 below.
    w->h.app.mouseUp(*lesson, nullptr, buttons::Left, 0, 0, 0);
    // The drop is refused: mer.wav plays and Picture1 stays enabled and empty, so this example
    // tile fits no box.
    w->drop(*lesson, "Image6", "Picture1");
    EXPECT_EQ(sounds().back(), "mer.wav");
    EXPECT_TRUE(c("Picture1").enabled());
    EXPECT_EQ(c("Picture1").picture(), nullptr);
    EXPECT_EQ(c("Image2").dragMode(), DragMode::Manual) << "the other examples stay put";
}

TEST_F(OneLesson, XiaFenRenTypedAfterAnotherLettersDropMovesOn) {
    openLesson(lessons::form16);
    // Image13 is another letter's tile, but its drop still hides Image7 while exercise 01 stays
    // current.
    w->drop(*lesson, "Image13", "Picture1");
    EXPECT_FALSE(c("Image7").visible());
    EXPECT_EQ(w->module.currentExercise, "01");
    // Typing 人 is then refused nothing: its key refills the box and moves on.
    w->type(keys(0));
    EXPECT_EQ(w->module.currentExercise, "02");
}

TEST_F(OneLesson, XiaFenPieceOfZhiGoesInWithoutASound) {
    openLesson(lessons::form16);
    choose("05");
    const std::string k = keys(4);
    // The first key fills Picture6 and hides Image12 without any sound. Only the second key plays
    // type.wav.
    w->type(k[0]);
    EXPECT_FALSE(c("Picture6").enabled());
    EXPECT_FALSE(c("Image12").visible());
    EXPECT_TRUE(sounds().empty());
    w->type(k[1]);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"type.wav"}));
    EXPECT_EQ(LessonWorld::pictureFile(c("Image6")), "p5c1只2.bmp");
    // Completing exercise 05 leaves it current with codePosition back at 1, and its label shows no
    // leading "* " mark.
    EXPECT_EQ(w->module.currentExercise, "05") << "the last exercise stays";
    EXPECT_EQ(w->module.codePosition, 1);
    EXPECT_EQ(c("Label3", 4).caption(), "(05)");
}

TEST_F(OneLesson, ZuoFenDragAndTypingShowTheirOwnCompletedPictures) {
    openLesson(lessons::form17);
    EXPECT_EQ(c("Label2").caption(), "左分");
    // Two drops complete 冰. This hides Image6 but keeps the dropped Image13, and the completed
    // picture's name carries a capital S, unlike 水's below.
    w->drop(*lesson, "Image13", "Picture1");
    w->drop(*lesson, "Image7", "Picture2");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5S1冰2.bmp");
    EXPECT_FALSE(c("Image6").visible());
    EXPECT_TRUE(c("Image13").visible());
    choose("03");
    w->type(keys(2));
    EXPECT_EQ(LessonWorld::pictureFile(c("Image4")), "p5s1水2.bmp");
    // 水's piece at position 2 makes no sound.
    auto s = sounds();
    EXPECT_EQ(std::vector<std::string>(s.end() - 2, s.end()), (std::vector<std::string>{"type.wav", "type.wav"}));
    // Counting over the whole list shows that no earlier type.wav exists, so the silent key added
    // none.
    EXPECT_EQ(std::count(s.begin(), s.end(), "type.wav"), 2);
    EXPECT_EQ(w->module.currentExercise, "04");
}

TEST_F(OneLesson, ZuoFenErCompletesOnItsOneBoxAndHidesItsOwnLetter) {
    openLesson(lessons::form17);
    // One accepted drop on 二's only box completes it, playing smc.wav then tada.wav. This hides
    // Image8, 二's own letter, but keeps the dropped Image6.
    w->drop(*lesson, "Image6", "Picture3");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "tada.wav"}));
    EXPECT_FALSE(c("Image8").visible());
    EXPECT_TRUE(c("Image6").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image3")), "p5s1二.bmp");
    // 冰 typed now: its completion does not make 二 current, as 二's box is filled.
    w->type(keys(0));
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5s1冰2.bmp");
    // Because 二 is already filled, 冰's completion leaves 01 current at codePosition 2, and neither
    // label is marked with "* ".
    EXPECT_EQ(w->module.currentExercise, "01");
    EXPECT_EQ(w->module.codePosition, 2);
    EXPECT_EQ(c("Label3", 0).caption(), "(01)");
    EXPECT_EQ(c("Label3", 1).caption(), "(02)");
}

TEST_F(OneLesson, YouFenHintColumnIsLeftAsDesignedAndTwoOpeningsAreSilent) {
    openLesson(lessons::form18);
    EXPECT_EQ(c("Label2").caption(), "右分");
    EXPECT_EQ(c("Label1").caption(), "");
    // Label1 starts empty and keeps its designed rectangle; neither is changed at load.
    EXPECT_EQ(c("Label1").rect(), (Rect{120, 1500, 285, 4815}));
    choose("03");
    w->type(keys(2));
    choose("04");
    w->type(keys(3));
    // Across both exercises only three type.wav play in all.
    auto s = sounds();
    EXPECT_EQ(s, (std::vector<std::string>{"type.wav", "type.wav", "type.wav"})) << "千's letter and 水's piece are silent";
    EXPECT_EQ(LessonWorld::pictureFile(c("Image5")), "p5f1水2.bmp");
}

TEST_F(OneLesson, YouFenAnyLetterFillsALetterBoxButTheCompletionHidesTheExercisesOwn) {
    openLesson(lessons::form18);
    // Image16 is not one of 函's tiles, yet it fills the letter box Picture4, and this fourth drop
    // completes 函.
    for (auto [tile, box] : {std::pair{"Image6", "Picture1"}, {"Image7", "Picture2"}, {"Image8", "Picture3"},
                             {"Image16", "Picture4"}})
        w->drop(*lesson, tile, box);
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5f1函2.bmp");
    // Completion hides 函's own tiles, including Image9, which was never dropped, and leaves
    // Image16 visible.
    for (auto t : {"Image6", "Image7", "Image8", "Image9"}) EXPECT_FALSE(c(t).visible()) << t;
    EXPECT_TRUE(c("Image16").visible());
    // The same Image16 then fills two more boxes; both turn disabled without a second tada.wav.
    w->drop(*lesson, "Image16", "Picture6");
    w->drop(*lesson, "Image16", "Picture7");
    EXPECT_FALSE(c("Picture6").enabled());
    EXPECT_FALSE(c("Picture7").enabled());
    const auto s = sounds();
    EXPECT_EQ(std::count(s.begin(), s.end(), "tada.wav"), 1);
}

TEST_F(OneLesson, ShangKaiNumbersItsControlsInAnotherOrderThanItsExercises) {
    openLesson(lessons::form19);
    EXPECT_EQ(c("Label2").caption(), "上開");
    // 條 typed makes 興 current, whose boxes are Picture20 to Picture24.
    choose("05");
    w->type(keys(4));
    EXPECT_EQ(w->module.currentExercise, "06");
    EXPECT_EQ(c("Label3", 5).caption(), "* (06)");
    const std::string k = keys(5);
    ASSERT_EQ(k.size(), 5u);
    // After four of 興's five keys codePosition is 5, and Picture24, the fifth box, is still
    // enabled.
    w->type(k.substr(0, 4));
    EXPECT_EQ(w->module.codePosition, 5);
    EXPECT_TRUE(c("Picture24").enabled());
    w->type(k[4]);
    // The fifth key puts Image35's picture into Picture24 and completes 興 in Image9, which shows
    // that control numbers do not follow exercise numbers.
    EXPECT_EQ(c("Picture24").picture(), c("Image35").picture());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image9")), "p5i1興2.bmp");
    EXPECT_EQ(w->module.currentExercise, "07");
    // A drop into 豹's boxes keeps it from becoming current after 令.
    w->drop(*lesson, "Image43", "Picture32");
    choose("09");
    w->type(keys(8));
    EXPECT_EQ(LessonWorld::pictureFile(c("Image7")), "p5i1令2.bmp");
    EXPECT_EQ(w->module.currentExercise, "09");
    EXPECT_EQ(w->module.codePosition, 2);
    EXPECT_EQ(c("Label3", 9).caption(), "(10)");
}

TEST_F(OneLesson, ShangKaiGroupMenuAnswersAltSAndItsHintReadsTiShiAtLoad) {
    openLesson(lessons::form19);
    EXPECT_EQ(c("Label1").caption(), "提示");
    // Command1 replaces the load-time caption "提示" with the pointing instruction, at 9.75 points.
    w->h.app.click(c("Command1"));
    EXPECT_EQ(c("Label1").caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示");
    EXPECT_EQ(c("Label1").font().size, 9.75);
    // Alt+S unloads the lesson and shows Form58.
    w->h.app.typeKey('S', 0, shiftbits::Alt);
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w->h.app.form("Form58").isVisible());
}

// 上開's examples stand in two rows, each row in the order of its characters.
TEST(LessonLayoutsG2b, ShangKaiExamplesInTwoRowsInTheirOrder) {
    LessonWorld w;
    // Only form19's records are written before Form19 is opened with Form60.
    w.writeRecords(LessonWorld::recordsOf({&lessons::form19}));
    auto& f = w.open("Form19", "Form60");
    const int firstTop = f.get("Image2").rect().top;
    // A row is judged by an exact match with Image2's top edge: Image2 to Image6 and Image9 share
    // it, while Image8, Image10, Image7 and Image11 do not.
    for (auto [image, firstRow] : {std::pair{"Image2", true}, {"Image3", true}, {"Image4", true}, {"Image5", true},
                                   {"Image6", true}, {"Image9", true}, {"Image8", false}, {"Image10", false},
                                   {"Image7", false}, {"Image11", false}})
        EXPECT_EQ(f.get(image).rect().top == firstTop, firstRow) << image;
    // Within each row the left edges follow character order, so Image9 sits right of Image6, and
    // the second row runs Image8, Image10, Image7, Image11.
    EXPECT_LT(f.get("Image6").rect().left, f.get("Image9").rect().left) << "興 after 條";
    EXPECT_LT(f.get("Image8").rect().left, f.get("Image10").rect().left) << "卻 鼻 令 豹";
    EXPECT_LT(f.get("Image10").rect().left, f.get("Image7").rect().left);
    EXPECT_LT(f.get("Image7").rect().left, f.get("Image11").rect().left);
}

}  // namespace
