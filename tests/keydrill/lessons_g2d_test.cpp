// The lessons of the second group's 山 letters, 嘺絲 and 艇仔 (Form24 to Form28): each lesson's own ways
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
using lx::testing::teal;

namespace {

// ---- each lesson's own ways ----

TEST_F(OneLesson, XiaShanHintColumnIsLeftAsDesigned) {
    openLesson(lessons::form24);
    Control& hint = c("Label1");
    w->h.app.click(c("Command1"));
    EXPECT_EQ(hint.font().size, 9.75) << "the button leaves the size";
    w->pressRight(*lesson, "Image12");
    EXPECT_EQ(hint.caption(), "左右兩邊小點及中線分離作心字。");
    w->releaseRight(*lesson);
}

TEST_F(OneLesson, XiaShanShangTakesItsBoxesInAnyOrder) {
    openLesson(lessons::form24);
    // 賞 in any order: the third accepted drop completes it.
    w->drop(*lesson, "Image11", "Picture6");
    w->drop(*lesson, "Image12", "Picture4");
    EXPECT_EQ(sounds().back(), "smc.wav");
    w->drop(*lesson, "Image10", "Picture5");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image4")), "p5m2賞2.bmp");
    for (auto t : {"Image9", "Image10", "Image11"}) EXPECT_FALSE(c(t).visible()) << t;
    EXPECT_TRUE(c("Image12").visible());
}

TEST_F(OneLesson, ZuoShanFilledByDropsEndsAtTheLastBox) {
    openLesson(lessons::form25);
    for (auto& b : d->boxes) {
        ASSERT_TRUE(lesson->isLoaded()) << b.name;
        w->drop(*lesson, b.source, b.name);
    }
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w->h.app.form("Form60").isVisible());
}

// The last empty box typed at an earlier position of its exercise leaves the lesson open; it ends
// at the exercise's last letter.
TEST_F(OneLesson, ZuoShanLastEmptyBoxTypedAtAnEarlierPositionEndsAtTheLastLetter) {
    openLesson(lessons::form25);
    for (auto& b : d->boxes)
        if (b.name != "Picture3") w->drop(*lesson, b.source, b.name);
    choose(2);
    ASSERT_TRUE(lesson->isLoaded());
    w->type(keys(1)[0]);
    EXPECT_TRUE(lesson->isLoaded());
    EXPECT_EQ(w->module.codePosition, 2);
    w->type(keys(1)[1]);
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w->h.app.form("Form60").isVisible());
}

TEST_F(OneLesson, ZuoShanTypedCompletionsAndTheOneBoxExercises) {
    openLesson(lessons::form25);
    w->type(keys(0));
    EXPECT_EQ(c("Picture1").picture(), c("Image8").picture());
    EXPECT_FALSE(c("Image8").visible());
    EXPECT_FALSE(c("Image9").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5j2非2.bmp");
    EXPECT_EQ(c("Label3", 1).caption(), "* (02)");
    choose(5);
    w->type(keys(4));
    EXPECT_EQ(LessonWorld::pictureFile(c("Image6")), "p5j2巨.bmp");
    EXPECT_EQ(w->module.currentExercise, "06");
    w->type(keys(5));
    EXPECT_EQ(c("Label3", 5).caption(), "(06)");
    EXPECT_EQ(c("Label3", 5).foreColor(), teal);
    EXPECT_EQ(w->module.currentExercise, "06");
    // A letter dropped on 臣's box completes at once and hides 臣's own letter.
    openLesson(lessons::form25);
    w->pressRight(*lesson, "Image17");
    EXPECT_EQ(c("Label1").caption(), "省略作臣，亦可以它法輸入。");
    w->releaseRight(*lesson);
    w->drop(*lesson, "Image9", "Picture10");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "tada.wav"}));
    EXPECT_FALSE(c("Image17").visible());
    EXPECT_TRUE(c("Image9").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image7")), "p5j2臣.bmp");
}

TEST_F(OneLesson, YouShanChoiceMenuAnswersAltCAndItsPiecesFitTheirOwnBoxesOnly) {
    openLesson(lessons::form26);
    // 羽's piece carries the lesson's own letter but is no letter tile.
    w->drop(*lesson, "Image6", "Picture8");
    w->drop(*lesson, "Image13", "Picture7");
    w->drop(*lesson, "Image16", "Picture2");
    EXPECT_EQ(sounds(), (std::vector<std::string>(3, "mer.wav")));
    w->drop(*lesson, "Image15", "Picture1");
    EXPECT_FALSE(c("Picture1").enabled());
    EXPECT_TRUE(c("Image15").visible());
    w->drop(*lesson, "Image7", "Picture2");
    EXPECT_FALSE(c("Image6").visible());
    EXPECT_TRUE(c("Image15").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5l2非2.bmp");
    w->h.app.typeKey('C', 0, shiftbits::Alt);
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w->h.app.form("Form60").isVisible());
}

TEST_F(OneLesson, YouShanLetterNameStandsAtItsPlace) {
    openLesson(lessons::form26);
    EXPECT_EQ(c("Label2").rect(), (Rect{5280, 600, 480, 240}));
}

TEST_F(OneLesson, QiaoSiOneLetterTileFillsThreeBoxesAndADropAfterATypedLetterCompletesXi) {
    openLesson(lessons::form27);
    w->drop(*lesson, "Image12", "Picture1");
    w->drop(*lesson, "Image12", "Picture3");
    w->drop(*lesson, "Image12", "Picture8");
    for (auto b : {"Picture1", "Picture3", "Picture8"}) EXPECT_FALSE(c(b).enabled()) << b;
    EXPECT_TRUE(c("Image12").visible());
    // A box typed among dropped ones: the drop that fills the last empty box completes 系.
    openLesson(lessons::form27);
    choose(3);
    w->type(keys(2)[0]);
    w->drop(*lesson, "Image5", "Picture8");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image4")), "p5e2系.bmp");
    w->drop(*lesson, "Image13", "Picture9");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"type.wav", "smc.wav", "smc.wav", "tada.wav"}));
    EXPECT_EQ(LessonWorld::pictureFile(c("Image4")), "p5e2系2.bmp");
    EXPECT_FALSE(c("Image12").visible());
    EXPECT_TRUE(c("Image5").visible());
}

TEST_F(OneLesson, TingZaiPiecesOfOneShapeInTwoExamplesAreDifferentTiles) {
    openLesson(lessons::form28);
    w->drop(*lesson, "Image26", "Picture14");
    w->drop(*lesson, "Image22", "Picture18");
    EXPECT_EQ(sounds(), (std::vector<std::string>(2, "mer.wav")));
    // 為 completed from another exercise's letter hides its own letter.
    w->drop(*lesson, "Image9", "Picture12");
    w->drop(*lesson, "Image19", "Picture11");
    w->drop(*lesson, "Image21", "Picture13");
    w->drop(*lesson, "Image22", "Picture14");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_FALSE(c("Image20").visible());
    EXPECT_TRUE(c("Image9").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image7")), "p5x4為2.bmp");
    // 建 completes by drop only with its third box dropped too.
    w->drop(*lesson, "Image16", "Picture8");
    w->drop(*lesson, "Image17", "Picture9");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image6")), "p5x4建.bmp");
    w->drop(*lesson, "Image18", "Picture10");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image6")), "p5x4建2.bmp");
    EXPECT_EQ(c("Label2").font().size, 14.25);
}

TEST_F(OneLesson, TingZaiLastOpenBoxTypedAtAnEarlierPositionEndsAtTheLastLetter) {
    openLesson(lessons::form28);
    // The last open box typed at an earlier position of its exercise leaves the lesson open until
    // the exercise's last letter.
    for (auto& b : d->boxes)
        if (c(b.name).enabled() && b.name != "Picture3") w->drop(*lesson, b.source, b.name);
    ASSERT_TRUE(lesson->isLoaded());
    choose(3);
    w->type(keys(2)[0]);
    EXPECT_TRUE(lesson->isLoaded());
    w->type(keys(2).substr(1));
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w->h.app.form("Form60").isVisible());
}

// The title's eleven characters at 18.75 points fit the width the layout helper gives it.
TEST(LessonLayoutsG2d, TitlesOfElevenCharactersFitTheirWidth) {
    for (const LessonData* l : {&lessons::form24, &lessons::form25, &lessons::form27}) {
        LessonWorld w;
        w.writeRecords(LessonWorld::recordsOf({l}));
        auto& f = w.open(l->form, "Form60");
        EXPECT_GE(f.get(l->title.control.name).rect().width, 11 * 375) << l->form;
    }
}

}  // namespace
