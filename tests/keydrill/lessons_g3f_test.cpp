// The last lessons of the third group (Form53 to Form57): each lesson's own ways (what every lesson
// is played through is in lessons_played_test.cpp, their number entry in number_entry_test.cpp).
// 下左角 runs over two windows, Form53 and Form54.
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
using lx::testing::teal;

namespace {

// ---- each lesson's own ways ----

TEST_F(OneLesson, XiaZuoJiaoRunsFromItsFirstWindowIntoItsSecondAndBack) {
    openLesson(lessons::form53);
    // Exercises 07 to 12 of the same letter are the second window's.
    EXPECT_EQ(w->module.exerciseCount, 6);
    for (std::size_t i = 0; i < 6; ++i) w->type(keys(i));
    ASSERT_FALSE(lesson->isLoaded());
    auto& second = w->h.app.form<LessonForm>("Form54");
    ASSERT_TRUE(second.isVisible());
    EXPECT_FALSE(w->h.app.form("Form61").isVisible());
    EXPECT_EQ(w->module.currentExercise, "07");
    EXPECT_EQ(w->module.codePosition, 1);
    EXPECT_EQ(second.get("Label3", 0).caption(), "* (07)");
    EXPECT_EQ(second.get("Label3", 5).caption(), "(12)");
    // The second window fills rows 7 to 12; rows 1 to 6, none of its own, hold nothing.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(w->module.exerciseList[i + 1], "");
        EXPECT_EQ(w->module.exerciseList[i + 7], lessonRecord(lessons::form54, i));
    }
    EXPECT_EQ(w->module.exerciseList[7].substr(0, 5), "32907");
    for (std::size_t i = 0; i < 6; ++i) {
        for (auto box : lessons::form54.exercises[i].boxes) {
            const Box* b = findBox(lessons::form54, box);
            w->drop(second, b->source, box);
        }
    }
    EXPECT_FALSE(second.isLoaded());
    EXPECT_TRUE(w->h.app.form("Form61").isVisible());
    EXPECT_TRUE(w->h.boxes.asked.empty()) << w->lastMessage();
}

TEST_F(OneLesson, XiaZuoJiaoFirstWindowDroppedToTheEndOpensTheSecond) {
    // The last box filled by a drop after the rest were typed hands over too.
    openLesson(lessons::form53);
    for (std::size_t i = 0; i < 5; ++i) w->type(keys(i));
    w->type(keys(5).substr(0, 2));
    EXPECT_TRUE(lesson->isLoaded());
    w->drop(*lesson, "Image25", "Picture18");
    EXPECT_EQ(sounds().back(), "tada.wav") << "貿 completes on the way out";
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w->h.app.form("Form54").isVisible());
}

TEST_F(OneLesson, XiaZuoJiaoDropsOfAnotherExercisesLetterTile) {
    openLesson(lessons::form53);
    w->drop(*lesson, "Image8", "Picture4");  // 氏's letter tile in 仰's letter box
    w->drop(*lesson, "Image10", "Picture3");
    w->drop(*lesson, "Image12", "Picture5");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "smc.wav", "smc.wav", "tada.wav"}));
    for (auto t : {"Image10", "Image11", "Image12"}) EXPECT_FALSE(c(t).visible()) << t;
    EXPECT_TRUE(c("Image8").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image3")), "p5x1仰2.bmp");
    EXPECT_EQ(c("Label3", 1).caption(), "(02)") << "drops leave the labels";
    EXPECT_EQ(c("Label3", 0).caption(), "* (01)");
    // 仰's boxes are full, so finishing 氏 by typing keeps 氏 current.
    w->type(keys(0));
    EXPECT_EQ(w->module.currentExercise, "01");
    EXPECT_EQ(w->module.codePosition, 2);
    EXPECT_EQ(c("Label3", 1).foreColor(), teal);
    EXPECT_EQ(c("Label3", 0).caption(), "(01)");
    // A wrong letter at a later position of 關 changes nothing.
    w->f3();
    w->type("04");
    w->type(keys(3).substr(0, 2));
    const char wrong = keys(3)[2] == 'z' ? 'y' : 'z';
    w->type(wrong);
    EXPECT_EQ(w->lastMessage(), "輸入錯誤，請再試！");
    EXPECT_EQ(w->module.codePosition, 3);
    EXPECT_TRUE(c("Picture10").enabled());
}

TEST_F(OneLesson, ShangYouJiaoSixthExerciseAcrossItsTwoKindsOfBox) {
    for (bool pieceFirst : {true, false}) {
        openLesson(lessons::form55);
        if (pieceFirst) {
            w->drop(*lesson, "Image22", "Picture11");
            EXPECT_TRUE(c("Image22").visible());
            w->drop(*lesson, "Image12", "Picture12");
        } else {
            w->drop(*lesson, "Image12", "Picture12");
            w->drop(*lesson, "Image22", "Picture11");
        }
        EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "smc.wav", "tada.wav"}));
        EXPECT_EQ(LessonWorld::pictureFile(c("Image7")), "p5r1令2.bmp");
        EXPECT_FALSE(c("Image22").visible());
        EXPECT_FALSE(c("Image23").visible());
        EXPECT_TRUE(c("Image12").visible()) << "the dropped tile of 疋 stays";
    }
    // Pieces of other exercises are refused.
    for (auto [tile, box] : {std::pair{"Image19", "Picture10"}, {"Image21", "Picture8"}, {"Image22", "Picture7"},
                             {"Image34", "Picture22"}, {"Image18", "Picture8"}}) {
        w->drop(*lesson, tile, box);
        EXPECT_EQ(sounds().back(), "mer.wav") << tile << " on " << box;
        EXPECT_TRUE(c(box).enabled()) << box;
    }
    w->pressRight(*lesson, "Image20");
    EXPECT_EQ(c("Label1").caption(), "安字頂部的一點可打可不打︵因取其形之故︶。");
    w->releaseRight(*lesson);
}

TEST_F(OneLesson, XiaYouJiaoOneTileFillsTwoBoxesAndTheOneLetterExampleKeepsItsPicture) {
    openLesson(lessons::form56);
    EXPECT_EQ(c("Label1").caption(), "");
    const std::string k = keys(0);
    EXPECT_EQ(k[2], k[3]);
    w->type(k.substr(0, 3));
    EXPECT_EQ(c("Picture3").picture(), c("Image8").picture());
    EXPECT_TRUE(c("Image8").visible()) << "it is still to be typed into the next box";
    w->type(k[3]);
    EXPECT_EQ(c("Picture4").picture(), c("Image8").picture());
    EXPECT_FALSE(c("Image8").visible());
    // 丁 alone, typed: no completed picture, and 版 becomes current.
    w->f3();
    w->type("03");
    w->type(keys(2));
    EXPECT_EQ(LessonWorld::pictureFile(c("Image4")), "p5v1丁1.bmp");
    EXPECT_EQ(c("Label3", 2).caption(), "(03)");
    EXPECT_EQ(w->module.currentExercise, "04");
    EXPECT_EQ(c("Label3", 3).caption(), "* (04)");

    // By drag: the piece of 關 stays to fill both of its boxes; the one box of 丁 completes at once.
    openLesson(lessons::form56);
    w->drop(*lesson, "Image8", "Picture3");
    w->drop(*lesson, "Image8", "Picture4");
    w->drop(*lesson, "Image8", "Picture2");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "smc.wav", "mer.wav"}));
    EXPECT_TRUE(c("Image8").visible());
    w->drop(*lesson, "Image13", "Picture8");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_FALSE(c("Image12").visible());
    EXPECT_TRUE(c("Image13").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image4")), "p5v1丁1.bmp");
    EXPECT_EQ(c("Label3", 2).caption(), "(03)");
    EXPECT_EQ(c("Label3", 0).caption(), "* (01)");
    w->drop(*lesson, "Image6", "Picture1");
    w->drop(*lesson, "Image7", "Picture2");
    w->drop(*lesson, "Image13", "Picture5");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5v1關2.bmp");
    for (auto t : {"Image6", "Image7", "Image8", "Image9"}) EXPECT_FALSE(c(t).visible()) << t;
    EXPECT_TRUE(c("Image13").visible());
}

TEST_F(OneLesson, TianOneBoxExamplesAndTheLongerOnesAfterThem) {
    openLesson(lessons::form57);
    // Any letter tile fills a one-box example and hides that example's own tile.
    w->drop(*lesson, "Image20", "Picture1");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "tada.wav"}));
    EXPECT_FALSE(c("Image14").visible());
    EXPECT_TRUE(c("Image20").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5o3田.bmp");
    EXPECT_EQ(c("Label3", 0).caption(), "* (01)");
    w->drop(*lesson, "Image23", "Picture2");
    EXPECT_EQ(sounds().back(), "mer.wav");
    // 毌 typed while 更's third box is already full: 更 is taken up all the same.
    w->drop(*lesson, "Image25", "Picture12");
    w->f3();
    w->type("09");
    w->type(keys(8)[0]);
    EXPECT_EQ(w->module.currentExercise, "10");
    EXPECT_EQ(c("Label3", 9).caption(), "* (10)");
    EXPECT_EQ(c("Label3", 8).caption(), "(09)");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image10")), "p5o3毌.bmp");
    // Its last empty box is its second: typed, it moves on; the third letter completes 更.
    w->type(keys(9).substr(0, 2));
    EXPECT_EQ(c("Label3", 9).caption(), "* (10)");
    EXPECT_EQ(w->module.codePosition, 3);
    w->type(keys(9)[2]);
    EXPECT_EQ(LessonWorld::pictureFile(c("Image11")), "p5o3更2.bmp");
    EXPECT_EQ(c("Label3", 9).caption(), "(10)");
    EXPECT_EQ(w->module.currentExercise, "11");
    // Only the first three code letters are asked: a one-box exercise is done with its first.
    w->f3();
    w->type("02");
    w->type(keys(1)[0]);
    EXPECT_EQ(w->module.currentExercise, "03");
}

}  // namespace
