// The lessons of the first group after 加 and the first lessons of the second group (Form2 to
// Form10): each lesson's own ways (what every lesson is played through is in
// lessons_played_test.cpp, their number entry in number_entry_test.cpp).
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

TEST_F(OneLesson, JianLeavesItsHintColumnAsDesignedUntilTheFirstHint) {
    openLesson(lessons::form2);
    Control& hint = c("Label1");
    EXPECT_EQ(hint.font().size, 9.75);
    EXPECT_EQ(hint.foreColor(), 0x46A70Cu);
    EXPECT_EQ(lesson->find("Label14"), nullptr) << "no second hint line";
    w->h.app.click(c("Command1"));
    EXPECT_EQ(hint.font().size, 9.75) << "the button leaves the size";
    w->pressRight(*lesson, "Image9");
    EXPECT_EQ(hint.caption(), "按字母形狀取其為橫向的四個小段以離合功能作四橫");
    w->releaseRight(*lesson);
    EXPECT_EQ(hint.font().size, 10) << "and the size stays";
}

TEST_F(OneLesson, ChengMarksTheExampleWhileTheHintIsHeld) {
    openLesson(lessons::form3);
    // The oval over 七 lies in front of the example picture.
    auto order = lesson->paintOrder();
    auto at = [&](std::string_view n) { return std::find(order.begin(), order.end(), &c(n)) - order.begin(); };
    EXPECT_GT(at("Shape1"), at("Image3"));
    EXPECT_LT(at("Shape7"), at("Image3")) << "the band stays behind";
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(c("Shape" + std::to_string(k)).visible());
    w->pressRight(*lesson, "Image30");
    EXPECT_TRUE(c("Shape6").visible());
    EXPECT_FALSE(c("Shape1").visible());
    EXPECT_EQ(c("Label1").caption(), "所有非直角相交之筆劃，皆以此字母代表。");
    w->releaseRight(*lesson);
    EXPECT_FALSE(c("Shape6").visible());
    w->pressRight(*lesson, "Image27");
    EXPECT_EQ(c("Label2").caption(), "上下左右，而是東南、西南、西北及東北四個位置。︶。");
    EXPECT_EQ(c("Label2").font().size, 9.75) << "the second line keeps its design size";
    w->releaseRight(*lesson);
}

TEST_F(OneLesson, ChengRainBoxTakesItsOwnLetterTileAlone) {
    openLesson(lessons::form3);
    w->drop(*lesson, "Image13", "Picture15");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"mer.wav"}));
    EXPECT_TRUE(c("Picture15").enabled());
    w->h.app.drag(c("Image29"), &c("Picture15"));
    EXPECT_EQ(LessonWorld::pictureFile(c("Picture15")), "cross.bmp");
    w->h.app.mouseUp(*lesson, nullptr, buttons::Left, 0, 0, 0);
    w->drop(*lesson, "Image27", "Picture7");  // 雨's tile fits the other letter boxes
    EXPECT_FALSE(c("Picture7").enabled());
    w->drop(*lesson, "Image27", "Picture15");
    EXPECT_FALSE(c("Picture15").enabled());
}

TEST_F(OneLesson, ChuTilesFitOnlyTheirOwnLettersBoxes) {
    openLesson(lessons::form5);
    EXPECT_EQ(c("Label3").caption(), "撇");
    w->drop(*lesson, "Image11", "Picture4");  // the shape p1 of 捺, on 人's piece box
    w->drop(*lesson, "Image7", "Picture6");   // 人's piece p1, on 捺's box
    w->drop(*lesson, "Image4", "Picture5");
    EXPECT_EQ(sounds(), (std::vector<std::string>(3, "mer.wav")));
    // Either tile of 除 fills 千; its completion hides 千's own tiles.
    w->drop(*lesson, "Image6", "Picture1");
    w->drop(*lesson, "Image5", "Picture2");
    EXPECT_FALSE(c("Image4").visible());
    EXPECT_TRUE(c("Image6").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5o1千2.bmp");
    // Only 點's tile uses the second hint column.
    w->pressRight(*lesson, "Image11");
    EXPECT_FALSE(c("Label6").visible());
    w->releaseRight(*lesson);
    w->pressRight(*lesson, "Image15");
    EXPECT_TRUE(c("Label6").visible());
    EXPECT_EQ(c("Label6").caption(), "所以最後才選點。");
    w->releaseRight(*lesson);
    EXPECT_FALSE(c("Label6").visible());
}

TEST_F(OneLesson, DongPieceFeedsTwoBoxesAndGoesAtTheSecond) {
    openLesson(lessons::form6);
    std::string k = keys(0);
    w->type(k.substr(0, 3));
    EXPECT_EQ(c("Picture3").picture(), c("Image7").picture());
    EXPECT_TRUE(c("Image7").visible());
    w->type(k[3]);
    EXPECT_EQ(c("Picture4").picture(), c("Image7").picture());
    EXPECT_FALSE(c("Image7").visible());
    // By drag, the same piece fills both boxes and stays.
    openLesson(lessons::form6);
    w->drop(*lesson, "Image7", "Picture3");
    w->drop(*lesson, "Image7", "Picture4");
    w->drop(*lesson, "Image8", "Picture3");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "smc.wav"}));
    EXPECT_TRUE(c("Image7").visible());
    EXPECT_EQ(c("Label4").caption(), " 第一組字母【楝】﹕");
    EXPECT_EQ(c("Label2").caption(), "棟");
}

TEST_F(OneLesson, ShangXiaShenLetterBoxesTakeTheirOwnLetterOnly) {
    openLesson(lessons::form8);
    w->drop(*lesson, "Image13", "Picture1");
    w->drop(*lesson, "Image4", "Picture6");
    EXPECT_EQ(sounds(), (std::vector<std::string>(2, "mer.wav")));
    w->drop(*lesson, "Image17", "Picture6");  // 丁 completes on its one box
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_FALSE(c("Image13").visible());
    EXPECT_TRUE(c("Image17").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image10")), "p5y1丁.bmp");
    w->pressRight(*lesson, "Image14");
    EXPECT_FALSE(c("Label5").visible());
    w->releaseRight(*lesson);
}

TEST_F(OneLesson, YouShenNamesItsLetterInTheSecondNameLabel) {
    openLesson(lessons::form10);
    EXPECT_EQ(c("Label2", 1).caption(), "右伸");
    EXPECT_EQ(lesson->find("Label2", 0), nullptr);
}

}  // namespace
