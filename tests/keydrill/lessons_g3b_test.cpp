// The third group's lessons of 一口, 口一, 正工/橫工/橫丰, 正丰 and 夕 (Form33 to form37): each lesson's own
// ways (what every lesson is played through is in lessons_played_test.cpp, their number entry in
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

// The lessons of this file.
const LessonData* const lessonsUnderTest[] = {&lessons::form33, &lessons::form34, &lessons::form35, &lessons::form36, &lessons::form37};

// ---- typing rules shared by these lessons ----

// A lesson file without some of the lesson's rows: the learner is told once which exercises have
// none; those exercises ignore every letter key but can still be filled by dragging.
TEST(LessonTypingG3b, AnExerciseWithoutItsRowIgnoresLettersButTakesDrops) {
    for (const LessonData* lc : lessonsUnderTest) {
        const LessonData& d = *lc;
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

TEST_F(OneLesson, YiKouDouIsTakenUpWhileItsLetterBoxIsEmpty) {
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

TEST_F(OneLesson, YiKouLetterTilesFillAnyLetterBoxAndStay) {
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

TEST_F(OneLesson, YiKouTwoLineHintsAndTheMiddleButton) {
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

TEST_F(OneLesson, YiKouHintButtonWrapsAfter999) {
    openLesson(lessons::form33);
    for (int k = 0; k < 999; ++k) w->h.app.click(c("Command1"));
    EXPECT_EQ(c("Label1").caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示");
    w->h.app.click(c("Command1"));
    EXPECT_EQ(lesson->hintClickCount(), 0);
    EXPECT_EQ(c("Label1").caption(), "");
}

TEST_F(OneLesson, KouYiSharedLetterBoxesAndLoneSecondLine) {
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

TEST_F(OneLesson, KouYiF3BetweenTheLettersOfJi) {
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

TEST_F(OneLesson, ThreeLettersEachBoxTakesItsOwnLettersTiles) {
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

TEST_F(OneLesson, ZhengFengPieceBoxesRefuseTheLetterItself) {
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

TEST_F(OneLesson, ZhengFengHintColumnKeepsItsDesignUntilTheFirstHint) {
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

TEST_F(OneLesson, XiPieceFeedsTwoBoxesOfHu) {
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

TEST_F(OneLesson, XiTitleAndLetterName) {
    openLesson(lessons::form37);
    EXPECT_EQ(c("Label4").caption(), " 第三組字母【夕】﹕");
    EXPECT_EQ(c("Label2").caption(), "夕");
}

}  // namespace
