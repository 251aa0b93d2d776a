// The lessons of 下開, 左開, 右開 and 上山 (Form20 to Form23): each lesson's own ways (what every lesson is
// played through is in lessons_played_test.cpp, their number entry in number_entry_test.cpp).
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

// ---- typing, as every one of these lessons does it ----

TEST(LessonTypingG2c, WrongLettersSpaceAndOtherKeys) {
    for (const LessonData* d : {&lessons::form20, &lessons::form21, &lessons::form22, &lessons::form23}) {
        LessonWorld w;
        w.writeRecords(LessonWorld::recordsOf({d}));
        auto& l = w.open(d->form, "Form60");
        const std::string k = exerciseKeys(*d, 1);
        w.f3();
        w.type("02");
        w.type(k[0]);
        w.type(k[1] == 'z' ? 'a' : 'z');  // no code here has a z second
        EXPECT_EQ(w.lastMessage(), "輸入錯誤，請再試！") << d->form;
        EXPECT_EQ(w.h.boxes.asked.back().title, "錯誤");
        EXPECT_EQ(w.h.boxes.asked.back().icon, MsgIcon::Critical);
        EXPECT_EQ(w.module.codePosition, 2) << d->form;
        EXPECT_TRUE(l.get(d->exercises[1].boxes[1]).enabled());
        const auto asked = w.h.boxes.asked.size();
        w.type(" ");
        w.type(std::string(1, static_cast<char>(std::toupper(k[1]))) + "7");
        EXPECT_EQ(w.h.boxes.asked.size(), asked) << "capitals, digits and Space say nothing while typing";
        EXPECT_EQ(w.soundNames().back(), "rmp.wav");
        EXPECT_EQ(w.module.codePosition, 2);
        w.type(k.substr(1));
        EXPECT_EQ(LessonWorld::pictureFile(l.get(d->exercises[1].exampleImage)), std::string(d->exercises[1].completedByTyping));
        EXPECT_EQ(w.module.currentExercise, "03") << d->form;
    }
}

// ---- each lesson's own ways ----

TEST_F(OneLesson, XiaKaiPieceOfCiFeedsTwoBoxes) {
    openLesson(lessons::form20);
    EXPECT_EQ(keys(5).size(), 4u);
    w->f3();
    w->type("06");
    w->type(keys(5).substr(0, 2));
    EXPECT_EQ(c("Picture16").picture(), c("Image23").picture());
    EXPECT_TRUE(c("Image23").visible()) << "the piece stays for the next box";
    EXPECT_FALSE(c("Image22").visible());
    w->type(keys(5)[2]);
    EXPECT_EQ(c("Picture17").picture(), c("Image23").picture());
    EXPECT_FALSE(c("Image23").visible());
    // By drag the same piece fills both boxes and goes only when 慈 is complete.
    openLesson(lessons::form20);
    w->drop(*lesson, "Image23", "Picture16");
    w->drop(*lesson, "Image23", "Picture17");
    w->drop(*lesson, "Image24", "Picture17");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "smc.wav"})) << "a filled box takes no drop";
    EXPECT_TRUE(c("Image23").visible());
    w->drop(*lesson, "Image24", "Picture18");
    w->drop(*lesson, "Image10", "Picture15");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image7")), "p5m1慈2.bmp");
    EXPECT_FALSE(c("Image23").visible());
    EXPECT_FALSE(c("Image22").visible());
    EXPECT_TRUE(c("Image10").visible()) << "元's letter tile is not 慈's";
}

TEST_F(OneLesson, XiaKaiGuangHintCarriesTheInputMethodsGlyph) {
    openLesson(lessons::form20);
    w->pressRight(*lesson, "Image17");
    EXPECT_EQ(c("Label1").caption(), "用伸離點分離延伸作撇，而本形作\uE32A而成︵儿︶。");
    w->releaseRight(*lesson);
    EXPECT_EQ(c("Label1").caption(), "");
    EXPECT_EQ(c("Label4").caption(), " 第二組字母【下開】﹕");
    EXPECT_EQ(c("Label2").caption(), "下開");
}

// 下開 leaves its examples to the layout helper: 元 豆 並 光 in the first row, 軋 慈 below.
TEST_F(OneLesson, XiaKaiExamplesStandFourAboveTwo) {
    openLesson(lessons::form20);
    const int top = c("Image2").rect().top;
    for (const char* e : {"Image3", "Image4", "Image5"}) EXPECT_EQ(c(e).rect().top, top) << e;
    EXPECT_GT(c("Image6").rect().top, c("Picture3").rect().top);
    EXPECT_EQ(c("Image6").rect().top, c("Image7").rect().top);
}

TEST_F(OneLesson, ZuoKaiHintColumnReadsTiShiUntilTheFirstHint) {
    openLesson(lessons::form21);
    EXPECT_EQ(c("Label1").caption(), "提示");
    w->h.app.click(c("Command1"));
    EXPECT_EQ(c("Label1").caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示");
    w->h.app.click(c("Command1"));
    EXPECT_EQ(c("Label1").caption(), "");
    w->pressRight(*lesson, "Image16");  // the letter's shape in 竺 is a piece: no hint
    EXPECT_EQ(c("Label1").caption(), "");
    w->releaseRight(*lesson);
}

TEST_F(OneLesson, ZuoKaiZhuTakesLettersFirstAndItsOwnPieceSecond) {
    openLesson(lessons::form21);
    w->drop(*lesson, "Image9", "Picture8");   // a letter tile on the box of 竺's piece j1
    w->drop(*lesson, "Image16", "Picture7");  // that piece on the letter box
    w->drop(*lesson, "Image11", "Picture5");  // 北's piece on 兆's
    EXPECT_EQ(sounds(), (std::vector<std::string>(3, "mer.wav")));
    for (const char* b : {"Picture5", "Picture7", "Picture8"}) EXPECT_TRUE(c(b).enabled()) << b;
    w->drop(*lesson, "Image26", "Picture7");
    w->drop(*lesson, "Image16", "Picture8");
    EXPECT_EQ(sounds().back(), "smc.wav") << "two of three boxes complete nothing";
    EXPECT_EQ(LessonWorld::pictureFile(c("Image5")), "p5j1竺.bmp");
    w->drop(*lesson, "Image17", "Picture9");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image5")), "p5j1竺2.bmp");
    for (const char* t : {"Image15", "Image16", "Image17"}) EXPECT_FALSE(c(t).visible()) << t;
    EXPECT_TRUE(c("Image26").visible());
}

TEST_F(OneLesson, YouKaiLetterShapeInJiaIsAPieceOfItsOwnBox) {
    openLesson(lessons::form22);
    w->drop(*lesson, "Image20", "Picture12");  // the letter's shape in 假 on a letter box
    w->drop(*lesson, "Image18", "Picture14");  // a letter tile on that shape's box
    w->drop(*lesson, "Image13", "Picture2");   // 發's j1 on 北's j1 box
    EXPECT_EQ(sounds(), (std::vector<std::string>(3, "mer.wav")));
    w->drop(*lesson, "Image20", "Picture14");
    EXPECT_FALSE(c("Picture14").enabled());
    w->pressRight(*lesson, "Image20");
    EXPECT_EQ(c("Label1").caption(), "");
    w->releaseRight(*lesson);
    // 假 completed with 北's letter tile: its own five tiles go, 北's stays.
    w->drop(*lesson, "Image17", "Picture11");
    w->drop(*lesson, "Image7", "Picture12");
    w->drop(*lesson, "Image19", "Picture13");
    w->drop(*lesson, "Image21", "Picture15");
    EXPECT_EQ(sounds().back(), "tada.wav");
    for (const char* t : {"Image17", "Image18", "Image19", "Image20", "Image21"}) EXPECT_FALSE(c(t).visible()) << t;
    EXPECT_TRUE(c("Image7").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image5")), "p5l1假2.bmp");
}

TEST_F(OneLesson, ShangShanOneBoxExamplesCompleteOnTheirDrop) {
    openLesson(lessons::form23);
    w->drop(*lesson, "Image13", "Picture3");  // 爪's tile fills a box of 經
    EXPECT_TRUE(c("Image13").visible());
    w->drop(*lesson, "Image13", "Picture7");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "smc.wav", "tada.wav"}));
    EXPECT_FALSE(c("Image13").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image5")), "p5i2爪.bmp") << "no completed picture";
    EXPECT_FALSE(lesson->slotFilled("Picture7"));
    EXPECT_TRUE(lesson->slotFilled("Picture3"));
    w->drop(*lesson, "Image7", "Picture2");  // a letter tile on a piece box
    EXPECT_EQ(sounds().back(), "mer.wav");
    w->drop(*lesson, "Image14", "Picture1");
    EXPECT_FALSE(c("Image7").visible());
    EXPECT_TRUE(c("Image14").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5i2不.bmp");
}

TEST_F(OneLesson, ShangShanOneBoxExamplesTypedKeepTheirPicture) {
    openLesson(lessons::form23);
    w->type(keys(0));
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5i2不.bmp");
    EXPECT_FALSE(c("Image7").visible());
    EXPECT_EQ(w->module.currentExercise, "02");
    EXPECT_EQ(c("Label3", 1).caption(), "* (02)");
    w->pressRight(*lesson, "Image9");
    EXPECT_EQ(c("Label1").caption(), "以省略作經字右上方。");
    w->releaseRight(*lesson);
    w->f3();
    w->type("05");
    w->type(keys(4));
    EXPECT_EQ(LessonWorld::pictureFile(c("Image6")), "p5i2瓜.bmp");
    EXPECT_EQ(w->module.currentExercise, "05");
    EXPECT_EQ(c("Label3", 4).caption(), "(05)");
}

}  // namespace
