// The third group's lessons of 女, 上, 下 and 斤, and 上天 (Form38 to Form41): each lesson's own ways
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

TEST_F(OneLesson, NuBoxesKeepTheirDesignColour) {
    openLesson(lessons::form38);
    // The first four boxes and the last three differ by a shade.
    const struct { const char* box; Color color; } cases[] = {
        {"Picture1", 0xFFFDFF}, {"Picture4", 0xFFFDFF}, {"Picture5", 0xFFFBFF}, {"Picture7", 0xFFFBFF},
    };
    for (const auto& tc : cases) EXPECT_EQ(c(tc.box).backColor(), tc.color) << tc.box;
}

TEST_F(OneLesson, NuPiecesFitOnlyTheirOwnExamplesBoxes) {
    openLesson(lessons::form38);
    expectRefused("Image11", "Picture2");  // 處's i1 on 攸's i1 box
    expectRefused("Image5", "Picture7");
    expectRefused("Image9", "Picture4");
    expectRefused("Image4", "Picture5");
    expectRefused("Image8", "Picture1");
    // 女 by the third letter tile: 女's own tile goes, the dropped one stays for 攸.
    w->drop(*lesson, "Image10", "Picture1");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"mer.wav", "mer.wav", "mer.wav", "mer.wav", "mer.wav", "smc.wav",
                                                  "tada.wav"}));
    EXPECT_FALSE(c("Image4").visible());
    EXPECT_TRUE(c("Image10").visible());
    w->drop(*lesson, "Image10", "Picture3");
    EXPECT_FALSE(c("Picture3").enabled());
    EXPECT_EQ(sounds().back(), "smc.wav");
    w->drop(*lesson, "Image5", "Picture2");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_FALSE(c("Image5").visible());
    EXPECT_FALSE(c("Image6").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image3")), "p5f2攸2.bmp");
    EXPECT_EQ(w->module.currentExercise, "01") << "drops leave the typing alone";
    EXPECT_EQ(c("Label3", 0).caption(), "* (01)");
}

TEST_F(OneLesson, ShangBoxesAreWhite) {
    openLesson(lessons::form39);
    EXPECT_EQ(c("Picture1").backColor(), 0xFFFFFFu);
}

TEST_F(OneLesson, ShangQiWithItsFirstBoxTypedEndsByTheDropOnItsLastBox) {
    openLesson(lessons::form39);
    expectRefused("Image12", "Picture4");
    expectRefused("Image14", "Picture5");
    expectRefused("Image19", "Picture13");
    expectRefused("Image8", "Picture12");
    // 起 with its first box typed: the drop that fills its last box ends it all the same.
    choose(4);
    w->type(keys(3)[0]);
    w->drop(*lesson, "Image18", "Picture6");
    EXPECT_TRUE(c("Image13").visible());
    EXPECT_EQ(sounds().back(), "smc.wav");
    w->drop(*lesson, "Image14", "Picture7");
    EXPECT_FALSE(c("Picture7").enabled());
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image5")), "p5o2起2.bmp");
}

TEST_F(OneLesson, XiaJinShowsBothLettersNamesAndBigLetters) {
    openLesson(lessons::form40);
    EXPECT_EQ(lessonRecord(*d, 0).substr(1, 2), "14");
    EXPECT_EQ(lessonRecord(*d, 3).substr(1, 2), "15");
    // Its controls: two letter names, two big letters, the dividing line.
    EXPECT_EQ(c("Label4").caption(), " 第三組字母﹕");
    EXPECT_EQ(c("Label2").caption(), "下");
    EXPECT_EQ(c("Label3").caption(), "斤");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image10")), "p5w3_2.bmp");
    EXPECT_NE(lesson->find("Line1"), nullptr);
    EXPECT_EQ(c("Label5", 3).caption(), "(04)");
}

TEST_F(OneLesson, XiaJinZhaFollowsWhileItsFirstBoxIsEmptyAndFillsByTyping) {
    openLesson(lessons::form40);
    // Only 乍's piece box dropped: 下 typed still makes 乍 current. 乍's first letter fills its
    // last empty box and moves on; its second completes it.
    w->drop(*lesson, "Image7", "Picture3");
    w->type(keys(0));
    EXPECT_EQ(w->module.currentExercise, "02");
    EXPECT_EQ(c("Label5", 1).caption(), "* (02)");
    w->type(keys(1)[0]);
    EXPECT_FALSE(c("Picture2").enabled());
    EXPECT_FALSE(c("Image6").visible());
    EXPECT_TRUE(c("Image7").visible()) << "the dropped piece stays";
    EXPECT_EQ(LessonWorld::pictureFile(c("Image3")), "p5p2乍.bmp");
    EXPECT_EQ(w->module.codePosition, 2);
    w->type(keys(1)[1]);
    EXPECT_EQ(LessonWorld::pictureFile(c("Image3")), "p5p2乍2.bmp");
    EXPECT_EQ(w->module.currentExercise, "03");
    EXPECT_EQ(w->module.codePosition, 1);
}

TEST_F(OneLesson, XiaJinLetterBoxesTakeTheirOwnLettersTilesAndShareOneHint) {
    openLesson(lessons::form40);
    // The hint column shows "提示" from the load until a hint replaces it.
    Control& hint = c("Label1");
    EXPECT_EQ(hint.caption(), "提示");
    w->pressRight(*lesson, "Image12");
    EXPECT_EQ(hint.caption(), "取其形而成。");
    w->releaseRight(*lesson);
    w->pressRight(*lesson, "Image6");
    EXPECT_EQ(hint.caption(), "取其形而成。");
    w->releaseRight(*lesson);
    EXPECT_EQ(hint.caption(), "");
    expectRefused("Image12", "Picture1");
    expectRefused("Image12", "Picture4");
    expectRefused("Image5", "Picture6");
    expectRefused("Image9", "Picture3");
    expectRefused("Image7", "Picture5");
    w->drop(*lesson, "Image8", "Picture1");
    EXPECT_FALSE(c("Image5").visible());
    EXPECT_TRUE(c("Image8").visible());
    w->drop(*lesson, "Image12", "Picture6");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_FALSE(c("Image12").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image11")), "p5w3斤.bmp") << "斤 has no completed picture";
}

TEST_F(OneLesson, ShangTianOneLetterExamplesAndReTypedRe) {
    openLesson(lessons::form41);
    // 熱 typed in full: positions 1 to 4 advance, the fifth completes it and goes back to 1.
    choose(7);
    const std::string re = keys(6);
    ASSERT_EQ(re.size(), 5u);
    for (std::size_t p = 0; p < 4; ++p) {
        w->type(re[p]);
        EXPECT_EQ(w->module.codePosition, static_cast<int>(p) + 2);
    }
    w->type(re[4]);
    EXPECT_EQ(w->module.currentExercise, "07");
    EXPECT_EQ(w->module.codePosition, 1);
    EXPECT_EQ(c("Label3", 6).caption(), "(07)");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image8")), "p5c2熱2.bmp");
    for (int k = 15; k <= 19; ++k) EXPECT_FALSE(c("Image" + std::to_string(k)).visible()) << k;
    // 先 done while 熱's boxes are filled: 先 stays current.
    choose(6);
    w->type(keys(5));
    EXPECT_EQ(w->module.currentExercise, "06");
    EXPECT_EQ(w->module.codePosition, 1);
    EXPECT_EQ(c("Label3", 5).caption(), "(06)");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image7")), "p5c2先.bmp");
}

TEST_F(OneLesson, ShangTianLetterTilesAreInterchangeableButHideByExercise) {
    openLesson(lessons::form41);
    expectRefused("Image16", "Picture1");
    expectRefused("Image16", "Picture7");
    expectRefused("Image9", "Picture8");
    expectRefused("Image16", "Picture9");
    w->drop(*lesson, "Image12", "Picture1");
    EXPECT_FALSE(c("Image9").visible());
    EXPECT_TRUE(c("Image12").visible());
    w->drop(*lesson, "Image12", "Picture4");
    EXPECT_FALSE(c("Image12").visible());
    w->drop(*lesson, "Image15", "Picture2");
    EXPECT_FALSE(c("Image10").visible());
    // 熱's letter box filled by another exercise's tile: both stay until their own exercises end.
    w->drop(*lesson, "Image11", "Picture7");
    EXPECT_TRUE(c("Image11").visible());
    EXPECT_TRUE(c("Image15").visible());
    EXPECT_EQ(sounds().back(), "smc.wav");
    for (int k = 16; k <= 19; ++k)
        w->drop(*lesson, "Image" + std::to_string(k), "Picture" + std::to_string(k - 8));
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_FALSE(c("Image15").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image8")), "p5c2熱2.bmp");
    EXPECT_EQ(w->module.currentExercise, "01");
    EXPECT_EQ(c("Label3", 0).caption(), "* (01)");
}

TEST_F(OneLesson, ShangTianHintCountRestartsAfterALetterHint) {
    openLesson(lessons::form41);
    Control& hint = c("Label1");
    w->h.app.click(c("Command1"));
    EXPECT_EQ(hint.caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示");
    w->pressRight(*lesson, "Image13");
    w->releaseRight(*lesson);
    EXPECT_EQ(hint.caption(), "");
    w->h.app.click(c("Command1"));
    EXPECT_EQ(hint.caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示") << "the count started again";
}

}  // namespace
