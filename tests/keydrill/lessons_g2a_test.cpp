// The lessons of the second group from 上加伸 to 上分 (Form11 to Form15): each lesson's own ways (what
// every lesson is played through is in lessons_played_test.cpp, their number entry in
// number_entry_test.cpp).
#include <gtest/gtest.h>

#include <map>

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

// Drops a lesson refuses: mer.wav, the box left empty and enabled, nothing hidden.
TEST_F(OneLesson, RefusedDrops) {
    struct Case {
        const LessonData* lesson;
        const char* tile;
        const char* box;
    };
    const Case cases[] = {
        {&lessons::form11, "Image9", "Picture1"},    // 上加伸's box takes its own tile only
        {&lessons::form11, "Image3", "Picture3"},
        {&lessons::form11, "Image10", "Picture8"},   // the piece of the other 行
        {&lessons::form11, "Image14", "Picture4"},
        {&lessons::form12, "Image7", "Picture3"},    // a letter on a piece box
        {&lessons::form12, "Image15", "Picture6"},
        {&lessons::form12, "Image15", "Picture7"},
        {&lessons::form12, "Image8", "Picture8"},
        {&lessons::form12, "Image10", "Picture9"},
        {&lessons::form12, "Image9", "Picture1"},    // a piece on a letter box
        {&lessons::form12, "Image12", "Picture3"},   // the other h1 piece
        {&lessons::form13, "Image5", "Picture5"},
        {&lessons::form13, "Image13", "Picture1"},   // 左叉 on 下叉's box
        {&lessons::form13, "Image4", "Picture8"},
        {&lessons::form14, "Image10", "Picture1"},
        {&lessons::form14, "Image10", "Picture4"},
        {&lessons::form14, "Image9", "Picture5"},
        {&lessons::form15, "Image11", "Picture2"},
        {&lessons::form15, "Image12", "Picture1"},
        {&lessons::form15, "Image24", "Picture4"},   // 為's g1 piece on 並's g1 box
        {&lessons::form15, "Image23", "Picture12"},
        {&lessons::form15, "Image21", "Picture13"},
        {&lessons::form15, "Image32", "Picture14"},
    };
    for (auto& tc : cases) {
        openLesson(*tc.lesson);
        drop(tc.tile, tc.box);
        const std::string what = std::string(tc.lesson->form) + " " + tc.tile + " on " + tc.box;
        EXPECT_EQ(sounds(), (std::vector<std::string>{"mer.wav"})) << what;
        EXPECT_TRUE(c(tc.box).enabled()) << what;
        EXPECT_EQ(c(tc.box).picture(), nullptr) << what;
        EXPECT_FALSE(lesson->slotFilled(tc.box)) << what;
        for (auto& t : tc.lesson->tiles) EXPECT_TRUE(c(t.name).visible()) << what << ": " << t.name;
    }
}

// A one-box exercise done by a drop: smc.wav then tada.wav, the box's own tile hidden whichever
// letter tile came, the example left as it was.
TEST_F(OneLesson, OneBoxExercisesCompleteOnTheirDrop) {
    struct Case {
        const LessonData* lesson;
        const char* tile;
        const char* box;
        const char* hidden;
        const char* example;
    };
    const Case cases[] = {
        {&lessons::form12, "Image15", "Picture1", "Image7", "Image2"},
        {&lessons::form12, "Image7", "Picture4", "Image10", "Image4"},
        {&lessons::form14, "Image9", "Picture1", "Image6", "Image2"},
        {&lessons::form14, "Image6", "Picture3", "Image8", "Image4"},
        {&lessons::form15, "Image11", "Picture18", "Image28", "Image8"},
        {&lessons::form15, "Image31", "Picture19", "Image29", "Image9"},
    };
    for (auto& tc : cases) {
        openLesson(*tc.lesson);
        const std::string before = LessonWorld::pictureFile(c(tc.example));
        drop(tc.tile, tc.box);
        const std::string what = std::string(tc.lesson->form) + " " + tc.tile + " on " + tc.box;
        EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "tada.wav"})) << what;
        EXPECT_FALSE(c(tc.box).enabled()) << what;
        EXPECT_EQ(c(tc.box).picture(), c(tc.tile).picture()) << what;
        EXPECT_FALSE(c(tc.hidden).visible()) << what;
        EXPECT_TRUE(c(tc.tile).visible()) << what;
        EXPECT_EQ(LessonWorld::pictureFile(c(tc.example)), before) << what;
        EXPECT_EQ(w->module.currentExercise, "01") << what;
    }
}

TEST_F(OneLesson, ShangJiaShenLowerTilesServeEveryLowerLetterBox) {
    openLesson(lessons::form11);
    EXPECT_EQ(w->module.exerciseList[1].substr(1, 2), "05");
    for (std::size_t row = 2; row <= 4; ++row) EXPECT_EQ(w->module.exerciseList[row].substr(1, 2), "06");
    drop("Image13", "Picture3");  // 亥's tile in the first 行
    drop("Image10", "Picture4");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "smc.wav", "tada.wav"}));
    EXPECT_EQ(LessonWorld::pictureFile(c("Image6")), "p5r2行2.bmp");
    EXPECT_FALSE(c("Image9").visible());
    EXPECT_FALSE(c("Image10").visible());
    EXPECT_TRUE(c("Image13").visible());
    drop("Image13", "Picture7");
    EXPECT_FALSE(c("Picture7").enabled());
    EXPECT_EQ(c("Picture7").picture(), c("Image13").picture());
    // The hint of 上加伸 keeps its blanks around the T.
    w->pressRight(*lesson, "Image3");
    EXPECT_EQ(c("Label1").caption(), "上方的   T   字以離合扣作用，成一點兩橫。");
    w->releaseRight(*lesson);
    // Typing the second 行, its piece first, shows its own completed picture.
    w->f3();
    w->type("04");
    w->type(keys(3).substr(0, 1));
    EXPECT_FALSE(c("Image14").visible());
    EXPECT_EQ(c("Picture8").picture(), c("Image14").picture());
    w->type(keys(3).substr(1, 1));
    EXPECT_EQ(LessonWorld::pictureFile(c("Image8")), "p5r2r行2.bmp");
    EXPECT_EQ(w->module.currentExercise, "04") << "the last exercise stays current";
    EXPECT_EQ(w->module.codePosition, 1);
}

TEST_F(OneLesson, ShangChaShiPieceFillsTwoBoxesAndGoesAtTheSecond) {
    openLesson(lessons::form12);
    w->f3();
    w->type("05");
    const std::string k = keys(4);
    w->type(k.substr(0, 2));
    EXPECT_EQ(c("Picture8").picture(), c("Image14").picture());
    EXPECT_TRUE(c("Image14").visible());
    EXPECT_EQ(c("Image14").dragMode(), DragMode::Automatic);
    w->type(k[2]);
    EXPECT_EQ(c("Picture9").picture(), c("Image14").picture());
    EXPECT_FALSE(c("Image14").visible());
    w->type(k[3]);
    EXPECT_EQ(LessonWorld::pictureFile(c("Image6")), "p5t2師2.bmp");
    EXPECT_EQ(w->module.currentExercise, "05");
    EXPECT_EQ(w->module.codePosition, 1);
    // By drag the piece fills both boxes and stays.
    openLesson(lessons::form12);
    drop("Image14", "Picture8");
    drop("Image14", "Picture9");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "smc.wav"}));
    EXPECT_TRUE(c("Image14").visible());
    EXPECT_TRUE(lesson->slotFilled("Picture8"));
    EXPECT_TRUE(lesson->slotFilled("Picture9"));
}

TEST_F(OneLesson, XiaChaBothLetterTilesFillBothLetterBoxes) {
    openLesson(lessons::form13);
    drop("Image8", "Picture1");
    drop("Image4", "Picture5");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "smc.wav"}));
    drop("Image5", "Picture2");
    drop("Image6", "Picture3");
    EXPECT_EQ(sounds().back(), "tada.wav");
    // 情's completion hides its own three tiles, not the tile that filled its letter box.
    EXPECT_FALSE(c("Image4").visible());
    EXPECT_FALSE(c("Image5").visible());
    EXPECT_FALSE(c("Image6").visible());
    EXPECT_TRUE(c("Image8").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5y2情2.bmp");
    // Typing 情 again over its dropped boxes: the next exercise has a dropped box, so 情 stays
    // current at its last position.
    w->type(keys(0));
    EXPECT_EQ(w->module.currentExercise, "01");
    EXPECT_EQ(w->module.codePosition, 3);
    EXPECT_EQ(c("Label5", 0).caption(), "(01)");
}

TEST_F(OneLesson, YouChaOneLetterExercisesGoOnAtOnce) {
    openLesson(lessons::form14);
    EXPECT_EQ(c("Label1").caption(), "提示");
    w->type(keys(0));
    EXPECT_FALSE(c("Picture1").enabled());
    EXPECT_FALSE(c("Image6").visible());
    EXPECT_EQ(w->module.currentExercise, "02");
    EXPECT_EQ(c("Label3", 1).caption(), "* (02)");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5n2子.bmp");
    // With 孓's box dropped, typing 孑 leaves 孑 current: its next right key fills its box again.
    drop("Image9", "Picture3");
    w->type(keys(1));
    EXPECT_EQ(w->module.currentExercise, "02");
    EXPECT_EQ(w->module.codePosition, 1);
    w->type(keys(1));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"type.wav", "smc.wav", "tada.wav", "type.wav", "type.wav"}));
    EXPECT_TRUE(c("Image9").visible()) << "the dropped tile still fills 聿's letter box";
    drop("Image9", "Picture4");
    EXPECT_FALSE(c("Picture4").enabled());
}

TEST_F(OneLesson, ShangFenHintsAndDrops) {
    openLesson(lessons::form15);
    Control& hint = c("Label1");
    EXPECT_EQ(hint.caption(), "提示");
    EXPECT_FALSE(c("Label3").visible());
    w->h.app.click(c("Command1"));
    EXPECT_EQ(hint.font().size, 9.75) << "the general hint keeps the design size";
    w->pressRight(*lesson, "Image27");
    EXPECT_EQ(hint.caption(), withGlyphs("{FA64}斜上、斜下兩點或兩棟皆可，若晶格字母所代表之筆"));
    EXPECT_EQ(c("Label3").caption(), "劃部多於一筆者，有勾和無勾視為一致，故能成到字的右邊。");
    w->releaseRight(*lesson);
    w->pressRight(*lesson, "Image28");
    EXPECT_FALSE(c("Label3").visible()) << "a one-line hint leaves the second line hidden";
    w->releaseRight(*lesson);
    w->h.app.click(c("Command1"));
    EXPECT_EQ(hint.caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示");
    EXPECT_EQ(hint.font().size, 10);
    // 戈's letter tile fills 並's letter box and stays for another; 並's completion hides its own.
    drop("Image31", "Picture1");
    EXPECT_TRUE(lesson->slotFilled("Picture1"));
    drop("Image31", "Picture6");
    drop("Image12", "Picture2");
    drop("Image13", "Picture3");
    drop("Image14", "Picture4");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_FALSE(c("Image11").visible());
    EXPECT_TRUE(c("Image31").visible());
    EXPECT_FALSE(lesson->slotFilled("Picture1"));
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5e1並2.bmp");
    // 為 completes on whichever box comes last, here its letter box.
    drop("Image22", "Picture12");
    drop("Image23", "Picture13");
    drop("Image24", "Picture14");
    drop("Image16", "Picture11");
    EXPECT_EQ(sounds().back(), "tada.wav");
    for (auto tile : {"Image21", "Image22", "Image23", "Image24"}) EXPECT_FALSE(c(tile).visible()) << tile;
    EXPECT_EQ(LessonWorld::pictureFile(c("Image6")), "p5e1為2.bmp");
}

TEST_F(OneLesson, ShangFenOneLetterExercisesTyped) {
    openLesson(lessons::form15);
    w->f3();
    w->type("07");
    w->type(keys(6));
    EXPECT_FALSE(c("Picture18").enabled());
    EXPECT_FALSE(c("Image28").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image8")), "p5e1刀.bmp");
    EXPECT_EQ(w->module.currentExercise, "08");
    EXPECT_EQ(c("Label5", 7).caption(), "* (08)");
    w->type(keys(7));
    EXPECT_EQ(w->module.currentExercise, "09");
    w->type(keys(8));
    EXPECT_EQ(w->module.currentExercise, "09");
    EXPECT_EQ(w->module.codePosition, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>(6, "type.wav"));
    // Space and other keys in typing mode: the space sound only.
    w->type(" A1");
    EXPECT_EQ(sounds().back(), "rmp.wav");
    EXPECT_TRUE(w->h.boxes.asked.empty());
    w->type(keys(8).substr(1, 1));
    EXPECT_EQ(w->lastMessage(), "輸入錯誤，請再試！");
    EXPECT_EQ(w->h.boxes.asked.back().title, "錯誤");
    EXPECT_EQ(w->module.codePosition, 1);
}

}  // namespace
