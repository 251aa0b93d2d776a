// The first lessons of the third group, 正日, 橫日, 月 and 口 (Form29 to Form32): each lesson's own ways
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
using lx::testing::magenta;
using lx::testing::teal;

namespace {

// ---- each lesson's own ways ----

// The hint texts of the letter tiles, as each lesson words them.
TEST(LessonHintsG3a, EachLetterTileShowsItsOwnWording) {
    // Each case pairs a lesson with one of its letter tiles and the hint that holding the right
    // button over that tile must show in Label1.
    struct Case {
        const LessonData* lesson;
        const char* tile;
        const char* hint;
    };
    // The same wording can belong to several tiles and lessons. For example, 以伸離點變化而成。 is the hint
    // of form29's Image26 and of form30's Image7 and Image16, so each case names its lesson as
    // well as its tile.
    const Case cases[] = {
        {&lessons::form29, "Image10", "取其本形。"},       {&lessons::form29, "Image26", "以伸離點變化而成。"},
        {&lessons::form30, "Image7", "以伸離點變化而成。"}, {&lessons::form30, "Image16", "以伸離點變化而成。"},
        {&lessons::form31, "Image8", "本形便是月。"},      {&lessons::form31, "Image9", "取其形。"},
        {&lessons::form31, "Image17", "伸離點變化而成。"}, {&lessons::form32, "Image14", "本形便是口。"},
        {&lessons::form32, "Image15", "由伸離點伸長成一撇。"}, {&lessons::form32, "Image38", "由伸離點變化而成。"},
    };
    for (auto& tc : cases) {
        // Each case gets a fresh LessonWorld holding only its own lesson's records, so no hint or
        // state carries over from an earlier case.
        LessonWorld w;
        w.writeRecords(LessonWorld::recordsOf({tc.lesson}));
        auto& l = w.open(tc.lesson->form, "Form61");
        w.pressRight(l, tc.tile);
        // The form and tile names are streamed, so a failing case names itself.
        EXPECT_EQ(l.get("Label1").caption(), tc.hint) << tc.lesson->form << " " << tc.tile;
        EXPECT_EQ(l.get("Label1").font().size, 10);
        w.releaseRight(l);
        // The hint lasts only while the button is held; releasing it empties Label1 again.
        EXPECT_EQ(l.get("Label1").caption(), "");
    }
}

TEST_F(OneLesson, ZhengRiGouTakesItsBoxesInAnyOrder) {
    openLesson(lessons::form29);
    // 溝 with the letter of 賽, its boxes in any order.
    w->drop(*lesson, "Image24", "Picture15");
    // Image24 goes to Picture15 and Image26 to Picture14 before Picture13 is filled. The drop that
    // fills a box without finishing the example plays smc.wav; only the drop that fills the last
    // open box plays tada.wav.
    w->drop(*lesson, "Image26", "Picture14");
    EXPECT_EQ(sounds().back(), "smc.wav");
    w->drop(*lesson, "Image22", "Picture13");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image8")), "p5b3溝2.bmp");
    // On completion Image8 shows the finished picture and 溝's own tiles hide, while Image26, the
    // letter tile of 賽, stays visible for its own exercise.
    for (auto t : {"Image22", "Image23", "Image24"}) EXPECT_FALSE(c(t).visible()) << t;
    EXPECT_TRUE(c("Image26").visible());
    EXPECT_EQ(w->module.currentExercise, "01") << "drops leave the typing alone";
}

TEST_F(OneLesson, ZhengRiDropAfterATypedLetterFinishesMenAndTheLastExerciseStaysCurrent) {
    openLesson(lessons::form29);
    // choose(4) goes with keys(3) because key lists are indexed from 0. Typing the first key moves
    // codePosition from 1 to 2.
    choose(4);
    w->type(keys(3)[0]);
    EXPECT_EQ(w->module.codePosition, 2);
    // This drop fills 門's remaining open box, so it finishes 門 even though the first box was
    // filled by typing.
    w->drop(*lesson, "Image14", "Picture5");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image5")), "p5b3門2.bmp");
    EXPECT_FALSE(c("Image14").visible());
    // Its second letter typed again refills the box and finishes 門 by typing.
    w->type(keys(3)[1]);
    // Finishing by typing plays type.wav, not tada.wav. The asterisk that marks the current
    // exercise moves from Label3 index 3 to index 4.
    EXPECT_EQ(sounds().back(), "type.wav");
    EXPECT_EQ(w->module.currentExercise, "05");
    EXPECT_EQ(c("Label3", 3).caption(), "(04)");
    EXPECT_EQ(c("Label3", 4).caption(), "* (05)");
    // 賽 typed while other boxes are open: it stays current at its first letter.
    choose(8);
    w->type(keys(7));
    EXPECT_EQ(w->module.currentExercise, "08");
    EXPECT_EQ(w->module.codePosition, 1);
    EXPECT_EQ(c("Label3", 7).caption(), "(08)");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image9")), "p5b3賽2.bmp");
    // The form is still loaded after the last exercise is typed.
    EXPECT_TRUE(lesson->isLoaded());
}

TEST_F(OneLesson, HengRiSecondPieceOfLuLiesUnderItsShortPrefix) {
    openLesson(lessons::form30);
    // Image18's file carries the short "pb4" prefix and the j1 variant, unlike the "p5b4" name of
    // the finished 鹿 at the end of this test; 鹿's keys end in two j's.
    EXPECT_EQ(LessonWorld::pictureFile(c("Image18")), "pb4鹿j12.bmp");
    EXPECT_EQ(tileVariant(*d, *findTile(*d, "Image18")), "j1");
    EXPECT_EQ(keys(4), "wbjj");
    // Its two j1 pieces fit their own boxes only.
    for (auto [tile, box] : {std::pair{"Image17", "Picture12"}, {"Image18", "Picture11"}, {"Image15", "Picture11"}}) {
        // Each mismatched drop is refused: the box stays enabled and mer.wav plays.
        w->drop(*lesson, tile, box);
        EXPECT_TRUE(c(box).enabled()) << tile << " on " << box;
        EXPECT_EQ(sounds().back(), "mer.wav");
    }
    // The two j1 pieces are not interchangeable. Image18 is accepted only on Picture12 and Image17
    // only on Picture11, the reverse of the refused tries above.
    for (auto [tile, box] : {std::pair{"Image16", "Picture10"}, {"Image18", "Picture12"}, {"Image17", "Picture11"}})
        w->drop(*lesson, tile, box);
    EXPECT_EQ(sounds().back(), "smc.wav");
    // Picture9 is 鹿's last open box, so this drop completes it and hides all four of its tiles.
    w->drop(*lesson, "Image15", "Picture9");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image6")), "p5b4鹿2.bmp");
    for (auto t : {"Image15", "Image16", "Image17", "Image18"}) EXPECT_FALSE(c(t).visible()) << t;
}

TEST_F(OneLesson, HengRiWithoutTheShortPrefixPieceTheLoadEndsNamingIt) {
    // The world is built by hand rather than through openLesson, so the pb4 file can be removed
    // after the records are written and before Form30 is shown.
    w = std::make_unique<LessonWorld>();
    w->writeRecords(LessonWorld::recordsOf({&lessons::form30}));
    std::filesystem::remove(w->disc / "lxtyp" / "p15bmp" / "pb4鹿j12.bmp");
    w->h.app.start("Form58");
    w->h.app.dispatch([&] { w->h.app.form("Form30").show(); });
    // Showing Form30 without that picture ends the whole app, and the fatal error text names the
    // missing file.
    EXPECT_TRUE(w->h.app.ended());
    EXPECT_NE(w->h.app.fatalError().find("pb4鹿j12.bmp"), std::string::npos);
}

TEST_F(OneLesson, YueOnePieceFillsTwoBoxesOfGenByTyping) {
    openLesson(lessons::form31);
    choose(5);
    // The first key fills Picture8 with the g1 piece and disables it. Image15 stays visible
    // because Picture10 takes the same piece.
    w->type(keys(4)[0]);
    EXPECT_FALSE(c("Picture8").enabled());
    EXPECT_EQ(LessonWorld::pictureFile(c("Picture8")), "p5d2亙g1.bmp");
    EXPECT_TRUE(c("Image15").visible()) << "it still has its second box to fill";
    // The remaining keys put the same g1 file into Picture10 and finish 亙: both of its tiles hide,
    // and typing moves on to exercise "06".
    w->type(keys(4).substr(1));
    EXPECT_EQ(LessonWorld::pictureFile(c("Picture10")), "p5d2亙g1.bmp");
    EXPECT_FALSE(c("Image15").visible());
    EXPECT_FALSE(c("Image16").visible());
    EXPECT_EQ(LessonWorld::pictureFile(c("Image6")), "p5d2亙2.bmp");
    EXPECT_EQ(w->module.currentExercise, "06");
    // One type.wav per key and no tada.wav, even on the completing key, so 亙's key string has
    // three letters.
    EXPECT_EQ(sounds(), std::vector<std::string>(3, "type.wav"));
}

TEST_F(OneLesson, YueOnePieceFillsTwoBoxesOfGenByDragging) {
    openLesson(lessons::form31);
    // Dropping Image15 on Picture8 does not hide it, since Picture10 still needs the same piece.
    w->drop(*lesson, "Image15", "Picture8");
    EXPECT_TRUE(c("Image15").visible());
    // While dragging, a box that would accept the tile shows happy2s.bmp and one that would refuse
    // it shows cross.bmp. Releasing over Picture9 leaves that box enabled.
    w->h.app.drag(c("Image15"), &c("Picture10"));
    EXPECT_EQ(LessonWorld::pictureFile(c("Picture10")), "happy2s.bmp");
    w->h.app.drag(c("Image15"), &c("Picture9"));
    EXPECT_EQ(LessonWorld::pictureFile(c("Picture9")), "cross.bmp");
    w->h.app.mouseUp(*lesson, &c("Picture9"), buttons::Left, 0, 0, 0);
    EXPECT_TRUE(c("Picture9").enabled());
    w->drop(*lesson, "Image15", "Picture10");
    EXPECT_FALSE(c("Picture10").enabled());
    EXPECT_EQ(sounds().back(), "smc.wav");
    w->drop(*lesson, "Image8", "Picture9");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image6")), "p5d2亙2.bmp");
    EXPECT_FALSE(c("Image15").visible());
    EXPECT_FALSE(c("Image16").visible());
    EXPECT_TRUE(c("Image8").visible());
}

TEST_F(OneLesson, YueFirstLetterTypedLeavesThePieceForTheDropThatFinishesGen) {
    openLesson(lessons::form31);
    choose(5);
    w->type(keys(4)[0]);
    // Picture8 was already filled by the typed key, so this drop uses Image15 for its second and
    // last box, yet the tile stays until 亙 completes.
    w->drop(*lesson, "Image15", "Picture10");
    EXPECT_FALSE(c("Picture10").enabled());
    EXPECT_EQ(sounds().back(), "smc.wav");
    EXPECT_TRUE(c("Image15").visible());
    // The drop on its last empty box finishes 亙, though its first box was typed.
    w->drop(*lesson, "Image16", "Picture9");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image6")), "p5d2亙2.bmp");
    EXPECT_FALSE(c("Image15").visible());
    EXPECT_FALSE(c("Image16").visible());
    EXPECT_EQ(w->module.codePosition, 2) << "drops leave the typing alone";
}

TEST_F(OneLesson, KouLetterBoxOfQiTakesItsOwnLetterTileAlone) {
    openLesson(lessons::form32);
    // 齊's letter box Picture20 refuses Image14: cross.bmp while dragging, mer.wav on release.
    // Picture21 accepts the same tile.
    w->h.app.drag(c("Image14"), &c("Picture20"));
    EXPECT_EQ(LessonWorld::pictureFile(c("Picture20")), "cross.bmp");
    w->h.app.mouseUp(*lesson, &c("Picture20"), buttons::Left, 0, 0, 0);
    EXPECT_TRUE(c("Picture20").enabled());
    EXPECT_EQ(sounds().back(), "mer.wav");
    w->h.app.drag(c("Image14"), &c("Picture21"));
    EXPECT_EQ(LessonWorld::pictureFile(c("Picture21")), "happy2s.bmp");
    w->h.app.mouseUp(*lesson, &c("Picture21"), buttons::Left, 0, 0, 0);
    EXPECT_FALSE(c("Picture21").enabled());
    // 齊's letter tile fills other letter boxes and stays for its own.
    w->drop(*lesson, "Image33", "Picture25");
    EXPECT_FALSE(c("Picture25").enabled());
    EXPECT_TRUE(c("Image33").visible());
    for (auto [tile, box] : {std::pair{"Image33", "Picture20"}, {"Image31", "Picture18"}, {"Image29", "Picture16"},
                             {"Image32", "Picture19"}}) {
        w->drop(*lesson, tile, box);
        EXPECT_FALSE(c(box).enabled()) << box;
        EXPECT_EQ(sounds().back(), "smc.wav");
    }
    // Picture16 to Picture20 are 齊's five boxes and Picture17 is the last one open. Completion
    // hides Image29 to Image33, including Image33, which was also used on Picture25.
    w->drop(*lesson, "Image30", "Picture17");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image11")), "p5k1齊2.bmp");
    for (int k = 29; k <= 33; ++k) EXPECT_FALSE(c("Image" + std::to_string(k)).visible()) << k;
    // 巷 completed with the letter of 口 hides its own tiles only.
    w->drop(*lesson, "Image35", "Picture22");
    EXPECT_EQ(sounds().back(), "tada.wav");
    EXPECT_FALSE(c("Image34").visible());
    // Image14, the letter tile of 口, was not hidden by 巷's completion.
    EXPECT_TRUE(c("Image14").visible());
}

TEST_F(OneLesson, KouGongHandsOverToDanWhileDansFirstBoxIsOpen) {
    struct Case {
        const char* dropped;  // the box of 丹 filled by a drop before 共 is typed
        const char* tile;
        const char* current;  // after 共's letter
    };
    // Dropping onto 丹's second box (Picture7) leaves its first box open, so finishing 共 hands over
    // to "06". Dropping onto the first box (Picture6) keeps "05" current.
    const Case cases[] = {{"Picture7", "Image20", "06"}, {"Picture6", "Image19", "05"}};
    for (auto& tc : cases) {
        openLesson(lessons::form32);
        w->drop(*lesson, tc.tile, tc.dropped);
        choose(5);
        w->type(keys(4));
        EXPECT_EQ(w->module.currentExercise, tc.current) << tc.dropped;
        EXPECT_EQ(w->module.codePosition, 1);
        EXPECT_EQ(c("Label3", 4).caption(), "(05)");
        // A handed-over exercise is marked "* (06)" in magenta; otherwise it reads "(06)" in teal.
        const bool handedOver = std::string(tc.current) == "06";
        EXPECT_EQ(c("Label3", 5).caption(), handedOver ? "* (06)" : "(06)") << tc.dropped;
        EXPECT_EQ(c("Label3", 5).foreColor(), handedOver ? magenta : teal) << tc.dropped;
    }
    // From 丹 on, every box of the next exercise counts.
    openLesson(lessons::form32);
    // Picture9 is filled by a drop before 丹 is typed in full. After 丹 completes, currentExercise
    // stays "06" with codePosition at 2.
    w->drop(*lesson, "Image22", "Picture9");
    choose(6);
    w->type(keys(5));
    EXPECT_EQ(w->module.currentExercise, "06");
    EXPECT_EQ(w->module.codePosition, 2);
    EXPECT_EQ(LessonWorld::pictureFile(c("Image7")), "p5k1丹2.bmp");
}

TEST_F(OneLesson, KouTypesFiveLettersForQiAndKeepsItsDesignedPlaces) {
    openLesson(lessons::form32);
    choose(10);
    const std::string k = keys(9);
    ASSERT_EQ(k.size(), 5u);
    // Each of the first four keys advances codePosition to p + 2: p = 0 gives 2, and p = 3 gives
    // 5. The fifth key completes 齊 and moves to "11".
    for (std::size_t p = 0; p < 4; ++p) {
        w->type(k[p]);
        EXPECT_EQ(w->module.codePosition, static_cast<int>(p) + 2);
    }
    w->type(k[4]);
    EXPECT_EQ(w->module.currentExercise, "11");
    EXPECT_EQ(LessonWorld::pictureFile(c("Image11")), "p5k1齊2.bmp");
    // Each place gives a control name, the index passed with it to c(), and the designed left,
    // top, width and height.
    struct Place {
        const char* name;
        int index;
        Rect rect;
    };
    const Place places[] = {
        {"Picture20", -1, {5280, 5760, 550, 550}}, {"Picture7", -1, {8040, 2400, 550, 550}},
        {"Image31", -1, {6120, 4560, 375, 495}},   {"Image24", -1, {2880, 4440, 375, 375}},
        {"Image13", -1, {8040, 3120, 615, 615}},   {"Image1", -1, {4440, 120, 735, 735}},
        {"Label4", -1, {480, 360, 3705, 375}},     {"Label1", -1, {120, 1620, 285, 4800}},
        {"Command1", -1, {30, 1320, 480, 320}},
    };
    for (auto& p : places) {
        Rect r = c(p.name, p.index).rect();
        EXPECT_EQ(r.left, p.rect.left) << p.name;
        EXPECT_EQ(r.top, p.rect.top) << p.name;
        // An image that does not stretch takes its picture's size.
        auto* image = dynamic_cast<const forms::Image*>(&c(p.name, p.index));
        if (image && !image->stretch()) continue;
        EXPECT_EQ(r.width, p.rect.width) << p.name;
        EXPECT_EQ(r.height, p.rect.height) << p.name;
    }
    // Label 10 keeps its designed top; its marked caption, wider than the designed 480, would
    // reach 巷's picture at 6600, so it stands as far left as that needs, still clear of its own
    // example 齊 (5280, 615 wide).
    const Rect label10 = c("Label3", 9).rect();
    EXPECT_EQ(label10.top, 2880);
    // Worked bounds: 齊's picture ends at 5280 + 615 = 5895, so the label's left must lie above
    // 5895 and at most 6000.
    EXPECT_LE(label10.left, 6000);
    EXPECT_GT(label10.left, 5280 + 615);
    // The label's right edge must also stay left of Image12, 巷's picture.
    EXPECT_LT(label10.left + label10.width, c("Image12").rect().left);
}

}  // namespace
