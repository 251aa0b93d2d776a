// The lessons of the third group's letters 下天 to 橫半 (Form42 to Form46): each lesson's own ways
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

// 上土 and 橫半 send a wrong first or second letter back to the code's start; the others, and a
// wrong third letter anywhere, keep the position.
TEST_F(OneLesson, WrongLetterPositionsLessonByLesson) {
    struct Case {
        const LessonData* lesson;
        std::size_t exercise;  // of three boxes
        int wrongAt;           // the position of the wrong letter
        int positionAfter;
    };
    const Case cases[] = {
        {&lessons::form43, 2, 1, 1}, {&lessons::form43, 2, 2, 1}, {&lessons::form43, 2, 3, 3},
        {&lessons::form46, 0, 1, 1}, {&lessons::form46, 0, 2, 1}, {&lessons::form46, 0, 3, 3},
        {&lessons::form42, 1, 2, 2}, {&lessons::form44, 4, 2, 2}, {&lessons::form45, 7, 2, 2},
    };
    for (auto& tc : cases) {
        openLesson(*tc.lesson);
        const std::string what = std::string(d->form) + " at " + std::to_string(tc.wrongAt);
        w->f3();
        w->type(twoDigits(static_cast<int>(tc.exercise) + 1));
        const std::string k = keys(tc.exercise);
        w->type(k.substr(0, static_cast<std::size_t>(tc.wrongAt - 1)));
        w->h.sound.played.clear();
        w->type(wrongLetter(k[static_cast<std::size_t>(tc.wrongAt - 1)]));
        EXPECT_EQ(w->lastMessage(), "輸入錯誤，請再試！") << what;
        EXPECT_EQ(w->h.boxes.asked.back().title, "錯誤") << what;
        EXPECT_EQ(w->module.codePosition, tc.positionAfter) << what;
        EXPECT_TRUE(sounds().empty()) << what;
        // The letter expected next fills its box again, with its sound, and the code goes on.
        w->type(k[static_cast<std::size_t>(tc.positionAfter - 1)]);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"type.wav"})) << what;
        const auto box = d->exercises[tc.exercise].boxes[static_cast<std::size_t>(tc.positionAfter - 1)];
        EXPECT_FALSE(c(box).enabled()) << what;
        EXPECT_EQ(w->module.codePosition, tc.positionAfter == 3 ? 1 : tc.positionAfter + 1) << what;
    }
}

TEST_F(OneLesson, XiaTianLetterTilesServeEitherExercise) {
    openLesson(lessons::form42);
    // 塑's tile in 辛's letter box: 辛 is done with its own tiles hidden, 塑's tile stays.
    w->drop(*lesson, "Image4", "Picture1");
    w->drop(*lesson, "Image6", "Picture2");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "smc.wav", "tada.wav"}));
    EXPECT_FALSE(c("Image4").visible());
    EXPECT_FALSE(c("Image5").visible());
    EXPECT_TRUE(c("Image6").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5q2辛2.bmp");
    w->drop(*lesson, "Image6", "Picture3");
    EXPECT_FALSE(c("Picture3").enabled()) << "the same tile fills 塑's letter box too";
    // The other way round: 辛's tile completes 塑, and stays for 辛.
    openLesson(lessons::form42);
    w->drop(*lesson, "Image5", "Picture3");
    w->drop(*lesson, "Image7", "Picture4");
    w->drop(*lesson, "Image8", "Picture5");
    for (auto t : {"Image6", "Image7", "Image8"}) EXPECT_FALSE(c(t).visible()) << t;
    EXPECT_TRUE(c("Image5").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image3")), "p5q2塑2.bmp");
}

TEST_F(OneLesson, ShangTuOneBoxDropHidesTheBoxsOwnTile) {
    openLesson(lessons::form43);
    w->drop(*lesson, "Image7", "Picture1");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "tada.wav"}));
    EXPECT_FALSE(c("Image5").visible());
    EXPECT_TRUE(c("Image7").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image2")), "p5q1土.bmp") << "土 has no completed picture";
    EXPECT_EQ(c("Label3", 0).caption(), "* (01)") << "a drop leaves the labels";
    w->drop(*lesson, "Image7", "Picture2");
    EXPECT_FALSE(c("Image6").visible());
    w->drop(*lesson, "Image7", "Picture3");
    w->drop(*lesson, "Image8", "Picture4");
    w->drop(*lesson, "Image9", "Picture5");
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w->h.app.form("Form61").isVisible());
}

TEST_F(OneLesson, XiaTuLetterBoxesHideTheirOwnTileWhicheverIsDropped) {
    openLesson(lessons::form44);
    w->drop(*lesson, "Image12", "Picture1");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "tada.wav"}));
    EXPECT_FALSE(c("Image7").visible());
    EXPECT_TRUE(c("Image12").visible());
    EXPECT_EQ(c("Picture1").picture(), c("Image12").picture());
    w->drop(*lesson, "Image10", "Picture6");
    EXPECT_FALSE(c("Picture6").enabled()) << "研's letter box takes any letter tile";
    EXPECT_TRUE(c("Image10").visible());
    // Typing 研 completes it on its third box; the labels follow the typing only.
    w->f3();
    w->type("05");
    w->type(keys(4));
    EXPECT_EQ(LessonWorld::pictureFile(c("Image6")), "p5y3研2.bmp");
    EXPECT_EQ(c("Label3", 4).caption(), "(05)");
    EXPECT_EQ(w->module.currentExercise, "05");
    EXPECT_EQ(w->module.codePosition, 1);
}

TEST_F(OneLesson, XiaTuHintOfTheWuTile) {
    openLesson(lessons::form44);
    w->pressRight(*lesson, "Image10");
    EXPECT_EQ(c("Label1").caption(), "左上方的伸離點伸長作一撇成午字。");
    EXPECT_EQ(lesson->find("Label14"), nullptr) << "no second hint line";
    w->releaseRight(*lesson);
    EXPECT_EQ(c("Label1").caption(), "");
}

TEST_F(OneLesson, ZhengBanTeTypesItsLetterBeforeItsPieces) {
    openLesson(lessons::form45);
    for (auto [box, tile] : {std::pair{"Picture10", "Image19"}, {"Picture11", "Image20"}, {"Picture12", "Image21"}})
        EXPECT_EQ(findBox(*d, box)->source, tile) << box;
    // The letter of 特's row sits before the two pieces in the code.
    EXPECT_EQ(keys(7), "pqa");
}

TEST_F(OneLesson, ZhengBanDragFeedbackOnEnteringAndLeaving) {
    openLesson(lessons::form45);
    w->h.app.drag(c("Image16"), &c("Picture1"));
    EXPECT_EQ(LessonWorld::pictureFile(c("Picture1")), "cross.bmp");
    const Rect r = c("Picture7").formRect();
    w->h.app.mouseMove(*lesson, &c("Picture7"), r.left + r.width / 2, r.top + r.height / 2);
    EXPECT_EQ(c("Picture1").picture(), nullptr) << "leaving the box empties it";
    EXPECT_EQ(LessonWorld::pictureFile(c("Picture7")), "happy2s.bmp");
    w->h.app.mouseUp(*lesson, nullptr, buttons::Left, 0, 0, 0);
    EXPECT_TRUE(c("Picture7").enabled());
}

// A drop into an exercise's last empty box completes it, also after a typed letter; typing ends
// the lesson only at an exercise's last letter.
TEST_F(OneLesson, ZhengBanLastEmptyBoxCompletesWhicheverWayItIsFilled) {
    openLesson(lessons::form45);
    w->f3();
    w->type("06");
    w->type(keys(5)[0]);
    w->drop(*lesson, "Image16", "Picture7");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image7")), "p5p3找2.bmp");
    // Every box but 找's first one filled, then its first letter typed: the lesson waits for the
    // last letter of 找.
    openLesson(lessons::form45);
    for (auto& b : d->boxes)
        if (b.name != "Picture6") w->drop(*lesson, b.source, b.name);
    ASSERT_TRUE(lesson->isLoaded());
    w->f3();
    w->type("06");
    w->type(keys(5)[0]);
    EXPECT_TRUE(lesson->isLoaded());
    w->type(keys(5).substr(1));
    EXPECT_FALSE(lesson->isLoaded());
    EXPECT_TRUE(w->h.app.form("Form61").isVisible());
}

TEST_F(OneLesson, HengBanTwoLineHintOfTheYeTile) {
    openLesson(lessons::form46);
    Control& line1 = c("Label1");
    Control& line2 = c("Label3");
    EXPECT_FALSE(line2.visible());
    w->pressRight(*lesson, "Image8");
    EXPECT_EQ(line1.caption(), withGlyphs("也字取其有兩個交點以雙十︵{FA60}︶，字母快速替"));
    EXPECT_TRUE(line2.visible());
    EXPECT_EQ(line2.caption(), "代之，但可以它法輸入。");
    EXPECT_EQ(line2.font().size, 9.75) << "the second line keeps its design size";
    w->releaseRight(*lesson);
    EXPECT_EQ(line1.caption(), "");
    EXPECT_EQ(line2.caption(), "");
    EXPECT_FALSE(line2.visible());
    w->pressRight(*lesson, "Image9");
    EXPECT_EQ(line1.caption(), "取其本形。");
    EXPECT_FALSE(line2.visible());
    w->releaseRight(*lesson);
    w->h.app.click(c("Command1"));
    EXPECT_EQ(line1.caption(), "請指向晶格字母，然後按著滑鼠右鍵來看提示");
    EXPECT_EQ(line1.font().size, 10);
}

TEST_F(OneLesson, HengBanOneLetterTileFillsTheBoxesOfYeAndKu) {
    openLesson(lessons::form46);
    w->drop(*lesson, "Image9", "Picture4");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"smc.wav", "tada.wav"}));
    w->drop(*lesson, "Image9", "Picture1");
    EXPECT_FALSE(c("Picture1").enabled()) << "苦's letter box takes it too";
    EXPECT_TRUE(c("Image5").visible()) << "苦 is not done yet";
}

}  // namespace
