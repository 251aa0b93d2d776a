// The third group's lessons of 虫, 蛇仔, 目 and 上左角 (Form47 to Form52): each lesson's own ways (what
// every lesson is played through is in lessons_played_test.cpp, their number entry in
// number_entry_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>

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

// A piece that shows in two boxes stays in place for the second one.
TEST_F(OneLesson, SharedPieceStaysUntilItsSecondBoxIsTyped) {
    struct Case {
        const LessonData* lesson;
        const char* number;
        std::size_t exercise;
        std::size_t firstShared;  // position index of its first box
        const char* tile;
    };
    const Case cases[] = {
        {&lessons::form47, "03", 2, 2, "Image10"},
        {&lessons::form52, "04", 3, 1, "Image19"},
    };
    for (auto& tc : cases) {
        openLesson(*tc.lesson);
        choose(tc.number);
        const std::string code = keys(tc.exercise);
        w->type(code.substr(0, tc.firstShared + 1));
        const Exercise& e = d->exercises[tc.exercise];
        EXPECT_FALSE(c(e.boxes[tc.firstShared]).enabled()) << d->form;
        EXPECT_TRUE(c(tc.tile).visible()) << d->form;
        w->type(code.substr(tc.firstShared + 1, 1));
        EXPECT_FALSE(c(e.boxes[tc.firstShared + 1]).enabled()) << d->form;
        EXPECT_EQ(LessonWorld::pictureFile(c(e.boxes[tc.firstShared + 1])), std::string(findTile(*d, tc.tile)->picture));
        EXPECT_FALSE(c(tc.tile).visible()) << d->form;
    }
}

TEST_F(OneLesson, SheLetterBoxesTakeAnyLetterTileAndTheCompletionHidesTheExercisesOwn) {
    openLesson(lessons::form49);
    w->drop(*lesson, "Image14", "Picture1");  // a piece on a letter box
    w->drop(*lesson, "Image13", "Picture2");  // a letter on a piece box
    EXPECT_EQ(sounds(), (std::vector<std::string>(2, "mer.wav")));
    EXPECT_TRUE(c("Picture1").enabled());
    EXPECT_TRUE(c("Picture2").enabled());
    w->drop(*lesson, "Image47", "Picture1");  // 流's letter completes 川 and hides 川's own
    EXPECT_FALSE(c("Image13").visible());
    EXPECT_TRUE(c("Image47").visible());
    w->drop(*lesson, "Image13", "Picture3");  // a hidden tile is no longer draggable, another is
    w->drop(*lesson, "Image47", "Picture3");
    w->drop(*lesson, "Image14", "Picture2");
    w->drop(*lesson, "Image16", "Picture4");
    for (auto tile : {"Image14", "Image15", "Image16"}) EXPECT_FALSE(c(tile).visible()) << tile;
    EXPECT_TRUE(c("Image47").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image3")), "p5v2馬2.bmp");
    EXPECT_EQ(w->module.currentExercise, "01") << "drops leave the typing alone";
    EXPECT_EQ(c("Label5", 0).caption(), "* (01)");
}

TEST_F(OneLesson, XiaChongAndChongZaiShareTheirBoxes) {
    openLesson(lessons::form48);
    // Its exercises are of two letters.
    EXPECT_EQ(lessonRecord(*d, 0).substr(0, 5), "32301");
    EXPECT_EQ(lessonRecord(*d, 1).substr(0, 5), "32402");
    EXPECT_EQ(lessonRecord(*d, 2).substr(0, 5), "32403");
    EXPECT_EQ(c("Label2").caption(), "下虫");
    EXPECT_EQ(c("Label3").caption(), "虫仔");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image5")), "p5z1_2.bmp");
    // The hint of 三 runs over two lines, with the letter's glyph in both.
    w->pressRight(*lesson, "Image9");
    EXPECT_EQ(c("Label1").caption(), withGlyphs("以離合功能作三字，另外，虫仔︵{FA79}︶與三字草書之"));
    EXPECT_TRUE(c("Label4").visible());
    EXPECT_EQ(c("Label4").caption(), withGlyphs("筆劃走勢相若，故以︵{FA79}︶替代之。"));
    w->releaseRight(*lesson);
    EXPECT_FALSE(c("Label4").visible());
    // The tile beside 三 fills 乙, hiding 乙's own tile, and stays for 三.
    w->drop(*lesson, "Image3", "Picture3");
    EXPECT_TRUE(c("Picture3").enabled());
    w->drop(*lesson, "Image9", "Picture3");
    EXPECT_FALSE(c("Picture3").enabled());
    EXPECT_FALSE(c("Image8").visible());
    EXPECT_TRUE(c("Image9").visible());
    w->drop(*lesson, "Image9", "Picture4");
    EXPECT_FALSE(c("Image9").visible());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"mer.wav", "smc.wav", "tada.wav", "smc.wav", "tada.wav"}));
}

TEST_F(OneLesson, ZhengMuPiecesOfTheSameCharacterAreNotSwapped) {
    openLesson(lessons::form50);
    w->drop(*lesson, "Image19", "Picture9");
    w->drop(*lesson, "Image20", "Picture10");
    EXPECT_EQ(sounds(), (std::vector<std::string>(2, "mer.wav")));
    // In any order, the third accepted drop completes 隹.
    w->drop(*lesson, "Image21", "Picture11");
    w->drop(*lesson, "Image20", "Picture9");
    EXPECT_TRUE(c("Image21").visible());
    w->drop(*lesson, "Image19", "Picture10");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image9")), "p5l3隹32.bmp");
    for (auto tile : {"Image19", "Image20", "Image21"}) EXPECT_FALSE(c(tile).visible()) << tile;
}

TEST_F(OneLesson, HengMuTypedLunTakesThePieceFirst) {
    openLesson(lessons::form51);
    choose("03");
    w->type(keys(2).substr(0, 1));
    EXPECT_EQ(LessonWorld::pictureFile(c("Picture3")), "p5s3侖x2.bmp");
    EXPECT_EQ(w->module.codePosition, 2);
    w->type(keys(2).substr(1, 1));
    EXPECT_EQ(LessonWorld::pictureFile(c("Image4")), "p5s3侖2.bmp");
    EXPECT_EQ(w->module.currentExercise, "04");
    EXPECT_EQ(c("Label3", 3).caption(), "* (04)");
    w->pressRight(*lesson, "Image8");
    EXPECT_EQ(c("Label1").caption(), "") << "the piece has no hint";
    w->releaseRight(*lesson);
}

// Every box of 蛇仔 is filled by dragging the tiles that stand beside its own example: the tiles
// nearest to an example's boxes are those its boxes take.
TEST_F(OneLesson, SheZaiTilesBesideEachExampleFillItsBoxes) {
    openLesson(lessons::form49);
    auto gap = [](const Rect& a, const Rect& b) {
        const long long dx = std::max({0, b.left - (a.left + a.width), a.left - (b.left + b.width)});
        const long long dy = std::max({0, b.top - (a.top + a.height), a.top - (b.top + b.height)});
        return dx * dx + dy * dy;
    };
    // Each tile goes with the example whose box stands nearest to it.
    std::vector<std::vector<std::string>> beside(d->exercises.size());
    for (const Tile& t : d->tiles) {
        std::size_t nearest = 0;
        long long best = -1;
        for (std::size_t i = 0; i < d->exercises.size(); ++i)
            for (auto b : d->exercises[i].boxes)
                if (const long long g = gap(c(t.name).formRect(), c(b).formRect()); best < 0 || g < best) {
                    best = g;
                    nearest = i;
                }
        beside[nearest].emplace_back(t.name);
    }
    for (std::size_t i = 0; i < d->exercises.size(); ++i) {
        const Exercise& e = d->exercises[i];
        EXPECT_EQ(beside[i].size(), e.boxes.size()) << e.character;
        for (auto box : e.boxes) {
            for (const std::string& t : beside[i])
                if (c(box).enabled() && c(t).visible() && findBox(*d, box)->accepts.contains(t)) drop(t, box);
            if (!lesson->isLoaded()) break;  // the last box ends the lesson
            EXPECT_FALSE(c(box).enabled()) << e.character << " " << box;
        }
    }
    EXPECT_FALSE(lesson->isLoaded()) << "every box filled";
    EXPECT_TRUE(w->h.app.form("Form61").isVisible());
}

}  // namespace
