// The usage drill Form4 and its code lookup Form5.
#include "mix_world.h"
#include "mixdrill/code_lookup.h"
#include "mixdrill/letter_pictures.h"
#include "mixdrill/usage_drill.h"

namespace lx::mixdrill::testing {
namespace {

// The foreground colour of the current idiom's label; the other labels use the button-face system
// colour.
constexpr Color pink = 0xFFC0FF;
// The text of the message box shown for every wrong idiom.
const std::string sorry = "對不起! 答錯了!! 再來一次吧!!!";

// Each test starts the app on the menu and confirms Option7 to open Form4.
struct UsageDrill : ::testing::Test, MixWorld {
    Form4* drill = nullptr;
    void SetUp() override {
        start();
        choose("Option7");
        drill = &h.app.form<Form4>("Form4");
    }
    // Row indexes 0 to 7 select a member of the Text1 control array.
    Control& box(int row) { return drill->get("Text1", row); }
    // The learner's input method commits the idiom into the box; Enter confirms it. (The learner
    // clicks into the drill's box first, as the lookup may be in front.)
    void enter(int row, const std::string& text) {
        // Focus and text are set in one dispatched event, standing in for the input method
        // committing a whole idiom. The Return key with character 13 is what triggers judging.
        h.app.dispatch([&] {
            h.app.activate(*drill);
            box(row).setFocus();
            box(row).setText(text);
        });
        h.app.typeKey(keys::Return, 13);
    }
    // Waiting applauseMs after a right idiom lets its points and the move to the next row happen.
    void typeRight(int row) {
        enter(row, idiom(row).text);
        advance(Form4::applauseMs);
    }
    std::vector<bool> enabledBoxes() {
        std::vector<bool> out;
        for (int r = 0; r < 8; ++r) out.push_back(box(r).enabled());
        return out;
    }
    // The five Picture3 boxes, with "-" for a hidden box and otherwise the source path, which may
    // be left over from an earlier code.
    std::vector<std::string> code() {
        std::vector<std::string> out;
        for (int k = 0; k < 5; ++k) {
            Control& c = drill->get("Picture3", k);
            out.push_back(c.visible() ? source(c) : "-");
        }
        return out;
    }
    static std::vector<std::string> pictures(std::initializer_list<const char*> names) {
        std::vector<std::string> out;
        for (const char* n : names) out.push_back(*n == '-' ? std::string("-") : std::string("e:\\lxtyp\\") + n + ".bmp");
        return out;
    }
    // Opens Form5 and picks the character at button 1 to 4 of the current idiom.
    void lookUp(int button) {
        h.app.click(drill->get("Helpcommand"));
        h.app.click(form("Form5").get("Command" + std::to_string(button)));
    }
};

TEST_F(UsageDrill, OpensOnTheFirstIdiom) {
    EXPECT_EQ(drill->caption(), "使用練習");
    EXPECT_EQ(drill->backColor(), 0x400000u);
    EXPECT_EQ(drill->get("Label3").caption(), "0");
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(drill->get("Label1", r).caption(), idiom(r).text);
        // Only row 0 starts pink.
        EXPECT_EQ(drill->get("Label1", r).foreColor(), r == 0 ? pink : buttonFaceSystemColor) << r;
        EXPECT_EQ(drill->get("Label1", r).font().size, 16) << r;
        EXPECT_FALSE(drill->get("Picture1", r).visible()) << r;
    }
    EXPECT_EQ(enabledBoxes(), (std::vector<bool>{true, false, false, false, false, false, false, false}));
    EXPECT_EQ(drill->focused(), &box(0));
    EXPECT_EQ(drill->get("Label2").caption(), idiom(0).sentence);
    EXPECT_EQ(drill->get("Label2").foreColor(), 0x00FFFFu);
    // The drill plays sup.wav when it opens.
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"sup.wav"}));
    EXPECT_EQ(module.idiomIndex, 0);
    EXPECT_EQ(code(), pictures({"-", "-", "-", "-", "-"}));
    for (const char* hidden : {"Command1", "Command2", "Command3"}) EXPECT_FALSE(drill->get(hidden).visible()) << hidden;
    EXPECT_EQ(drill->get<TimerControl>("Timer1").interval(), 500);
    EXPECT_EQ(drill->get<TimerControl>("Timer2").interval(), 200);
    EXPECT_TRUE(drill->get("Helpcommand").enabled());
}

// Each wrong entry costs one point, so the score runs -1 to -7 over these seven entries. A stray
// blank, a changed character, a prefix and an empty box all count as wrong. Each clears the box,
// plays mer.wav and shows one box, and the row stays 0.
TEST_F(UsageDrill, AWrongIdiomCostsAPointAndIsTypedAgain) {
    const char* wrongs[] = {"", " 欲語還休", "欲語 還休", "欲語還休 ", "欲語還体", "欲語還", "藏身之所"};
    int score = 0;
    for (const char* w : wrongs) {
        takeSounds();
        enter(0, w);
        --score;
        EXPECT_EQ(module.score, score) << w;
        EXPECT_EQ(drill->get("Label3").caption(), std::to_string(score)) << w;
        EXPECT_EQ(box(0).text(), "") << w;
        EXPECT_EQ(takeSounds(), (std::vector<std::string>{"mer.wav"})) << w;
        ASSERT_EQ(h.boxes.asked.size(), 1u) << w;
        EXPECT_EQ(h.boxes.asked[0], (MessageBoxRequest{sorry, "注意", MsgButtons::OK, MsgIcon::Critical})) << w;
        h.boxes.asked.clear();
        EXPECT_EQ(drill->currentRow(), 0) << w;
    }
}

// Only Enter judges; other keys just type into the box.
TEST_F(UsageDrill, KeysOtherThanEnterNeverJudge) {
    type("abc");
    EXPECT_EQ(box(0).text(), "abc");
    EXPECT_TRUE(h.boxes.asked.empty());
    EXPECT_EQ(module.score, 0);
}

TEST_F(UsageDrill, ARightIdiomIsApplaudedAfterAPause) {
    takeSounds();
    enter(0, "欲語還休");
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"clap.wav"}));
    // The clap sound plays at once, but the 4 points wait for the pause.
    EXPECT_TRUE(drill->applauding());
    EXPECT_EQ(module.score, 0) << "the points come after the pause";
    // The window is busy meanwhile: the hammer stands still.
    drill->get("Picture2").setPicture(nullptr);
    advance(Form4::applauseMs - 1);
    EXPECT_EQ(module.score, 0);
    EXPECT_EQ(drill->get("Picture2").picture(), nullptr);
    advance(1);
    EXPECT_FALSE(drill->applauding());
    // A right idiom is worth 4 points, so all eight make 32.
    EXPECT_EQ(module.score, 4);
    EXPECT_EQ(drill->get("Label3").caption(), "4");
    EXPECT_TRUE(drill->get("Picture1", 0).visible());
    EXPECT_EQ(source(drill->get("Picture1", 0)), "e:\\lxtyp\\clap.wmf");
    EXPECT_EQ(drill->get("Label1", 0).foreColor(), buttonFaceSystemColor);
    EXPECT_EQ(drill->get("Label1", 1).foreColor(), pink);
    EXPECT_FALSE(box(0).enabled());
    EXPECT_EQ(box(0).font().size, 16);
    EXPECT_EQ(drill->get("Label2").caption(), idiom(1).sentence);
    EXPECT_EQ(drill->get("Label2").foreColor(), 0xFFFFC0u);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"sup.wav"}));
    EXPECT_EQ(drill->focused(), &box(1));
    EXPECT_EQ(enabledBoxes(), (std::vector<bool>{false, true, false, false, false, false, false, false}));
    EXPECT_EQ(module.idiomIndex, 1);
    EXPECT_TRUE(h.boxes.asked.empty());
    EXPECT_NE(drill->get("Picture2").picture(), nullptr) << "the hammer goes on after the pause";
}

TEST_F(UsageDrill, WhatIsTypedDuringThePauseLandsInTheNextRowsBox) {
    enter(0, "欲語還休");
    ASSERT_TRUE(drill->applauding());
    // The learner goes straight on with the input method, and with a key or two.
    for (char32_t c : std::u32string(U"藏身")) h.app.typeCharacter(c);
    type("ab");
    h.app.typeKey(keys::Back, 8);
    h.app.typeCharacter(U'之');
    EXPECT_EQ(box(0).text(), "欲語還休");
    EXPECT_EQ(box(1).text(), "");
    advance(Form4::applauseMs);
    EXPECT_EQ(box(0).text(), "欲語還休");
    // Once the pause ends, the held input reaches row 1's box in order: 藏 and 身, then 'a', since
    // the Backspace removed 'b', then 之.
    EXPECT_EQ(box(1).text(), "藏身a之");
    EXPECT_EQ(module.score, 4);
    // Enter typed during the pause judges the next idiom once it comes, in its turn.
    h.app.dispatch([&] { box(1).setText("藏身之"); });
    h.app.typeCharacter(U'所');
    h.app.typeKey(keys::Return, 13);
    ASSERT_TRUE(drill->applauding());
    h.app.typeCharacter(U'桃');
    h.app.typeKey(keys::Return, 13);
    advance(Form4::applauseMs);
    EXPECT_EQ(module.score, 7) << "the second row right, then 桃 alone wrong";
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{sorry}));
    EXPECT_EQ(box(2).text(), "");
    EXPECT_EQ(drill->currentRow(), 2);
}

// Each way out requested during the applause is held until the pause ends. The idiom's points are
// given once before the drill hides.
TEST_F(UsageDrill, EveryWayOutDuringTheApplauseFirstGivesTheIdiomItsPoints) {
    const std::pair<const char*, std::function<void(MixWorld&, Form4&)>> ways[] = {
        {"選擇練習 button", [](MixWorld& w, Form4& d) { w.h.app.click(d.get("Command5")); }},
        {"選擇練習 menu by Alt+S", [](MixWorld& w, Form4&) { w.h.app.typeKey('S', 0, shiftbits::Alt); }},
        {"close box", [](MixWorld& w, Form4& d) { w.h.app.closeByUser(d); }},
        {"結束 menu", [](MixWorld& w, Form4& d) { w.h.app.menuClick(d, "exit"); }},
    };
    // Each way gets its own MixWorld, so no state carries between cases.
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        MixWorld w;
        w.start();
        w.choose("Option7");
        auto& d = w.h.app.form<Form4>("Form4");
        w.h.app.dispatch([&] {
            d.get("Text1", 0).setFocus();
            d.get("Text1", 0).setText(idiom(0).text);
        });
        w.h.app.typeKey(keys::Return, 13);
        ASSERT_TRUE(d.applauding());
        w.takeSounds();
        leave(w, d);
        EXPECT_TRUE(d.isVisible()) << "the way out waits for the pause";
        EXPECT_EQ(w.module.score, 0);
        w.advance(Form4::applauseMs);
        EXPECT_EQ(w.module.score, 4);
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(w.takeMessages().empty());
        w.advance(Form4::applauseMs);
        EXPECT_EQ(w.module.score, 4) << "counted once";
    }
}

TEST_F(UsageDrill, AfterTheEighthIdiomNothingIsLeftToType) {
    for (int r = 0; r < 7; ++r) typeRight(r);
    takeSounds();
    // Row 7's second character has a three-letter code, so boxes 4 and 5 are hidden.
    lookUp(2);
    EXPECT_EQ(code(), pictures({"d2", "b4", "m1", "-", "-"}));
    // Reopens the lookup so the check at 652 can show that the last idiom unloads it.
    h.app.click(drill->get("Helpcommand"));
    typeRight(7);
    // 8 idioms × 4 = 32.
    EXPECT_EQ(module.score, 32);
    EXPECT_EQ(drill->currentRow(), 8);
    EXPECT_EQ(enabledBoxes(), std::vector<bool>(8, false));
    EXPECT_FALSE(drill->get("Helpcommand").enabled());
    EXPECT_FALSE(drill->get("Command4").enabled());
    EXPECT_EQ(code(), pictures({"-", "-", "-", "-", "-"}));
    EXPECT_EQ(drill->get("Label1", 7).foreColor(), pink) << "the last idiom stays pink";
    EXPECT_EQ(drill->get("Label2").caption(), idiom(7).sentence);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"clap.wav", "sup.wav"}));
    EXPECT_FALSE(form("Form5").isLoaded()) << "the lookup goes with the last idiom";
    EXPECT_TRUE(h.boxes.asked.empty());
    // The hammer goes on.
    drill->get("Picture2").setPicture(nullptr);
    advance(500);
    EXPECT_NE(drill->get("Picture2").picture(), nullptr);
}

// Timer2 (200 ms) loads hammer1.wmf and reloads it at 400 ms as a new Picture. Timer1 (500 ms)
// loads hammer.wmf at 500.
TEST_F(UsageDrill, TheHammerTimersLoadTheirPicturesAfresh) {
    Control& hammer = drill->get("Picture2");
    EXPECT_EQ(hammer.borderStyle(), 0);
    advance(200);
    EXPECT_EQ(source(hammer), "e:\\lxtyp\\hammer1.wmf");
    const Picture first = hammer.picture();
    advance(200);
    EXPECT_NE(hammer.picture(), first) << "read again at every tick";
    advance(100);
    EXPECT_EQ(source(hammer), "e:\\lxtyp\\hammer.wmf");
}

TEST(UsageDrillPictures, MissingAnimationsLeaveEmptyPictures) {
    MixWorld w;
    for (const char* f : {"clap.wmf", "hammer.wmf", "hammer1.wmf"}) std::filesystem::remove(w.disc / "lxtyp" / f);
    w.start();
    w.choose("Option7");
    Form4& drill = w.h.app.form<Form4>("Form4");
    // The timers have ticked by this point, and without the files the picture stays empty.
    w.advance(1000);
    EXPECT_EQ(drill.get("Picture2").picture(), nullptr);
    w.h.app.dispatch([&] { drill.get("Text1", 0).setText(idiom(0).text); });
    w.h.app.typeKey(keys::Return, 13);
    w.advance(Form4::applauseMs);
    EXPECT_TRUE(drill.get("Picture1", 0).visible());
    EXPECT_EQ(drill.get("Picture1", 0).picture(), nullptr);
    EXPECT_EQ(drill.currentRow(), 1);
    EXPECT_FALSE(w.h.app.ended());
}

// Leaving and reopening the drill resets rows, colours and boxes, but module.score keeps the 8
// earned from two idioms.
TEST_F(UsageDrill, ANewVisitStartsAgainWithTheScoreKept) {
    typeRight(0);
    typeRight(1);
    h.app.click(drill->get("Command5"));
    choose("Option7");
    EXPECT_EQ(drill->currentRow(), 0);
    EXPECT_EQ(drill->get("Label3").caption(), "8");
    EXPECT_EQ(drill->get("Label1", 0).foreColor(), pink);
    EXPECT_EQ(box(0).text(), "");
    EXPECT_FALSE(drill->get("Picture1", 0).visible());
}

// Command4 returns the focus to the current row's box and hides all five code boxes, leaving the
// box's text as it is.
TEST_F(UsageDrill, ClearHidesTheCodeAndReturnsTheFocus) {
    h.app.click(drill->get("Command4"));
    EXPECT_EQ(drill->focused(), &box(0));
    lookUp(1);
    EXPECT_EQ(code(), pictures({"e1", "e1", "k1", "r1", "c1"}));
    box(0).setText("欲語");
    h.app.click(drill->get("Command4"));
    EXPECT_EQ(code(), pictures({"-", "-", "-", "-", "-"}));
    EXPECT_EQ(drill->focused(), &box(0));
    EXPECT_EQ(box(0).text(), "欲語") << "the box keeps its text";
}

// ---- the code lookup ----

TEST_F(UsageDrill, TheLookupOffersTheCurrentIdiomsCharacters) {
    // The lookup's four buttons carry the current idiom's characters.
    h.app.click(drill->get("Helpcommand"));
    Form& lookup = form("Form5");
    EXPECT_TRUE(lookup.isVisible());
    EXPECT_EQ(lookup.caption(), "查詢輸入方法");
    EXPECT_EQ(lookup.borderStyle(), 4);
    EXPECT_FALSE(lookup.showInTaskbar());
    std::vector<std::string> captions;
    for (int k = 1; k <= 4; ++k) captions.push_back(lookup.get("Command" + std::to_string(k)).caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"欲", "語", "還", "休"}));
    h.app.click(lookup.get("Command2"));
    // A pick sets lookupIndex to 4 × row + button, here 4 × 0 + 2. It then unloads the lookup,
    // shows the code and returns the focus to the current box without touching the score.
    EXPECT_EQ(module.lookupIndex, 2);
    EXPECT_FALSE(lookup.isLoaded());
    EXPECT_EQ(code(), pictures({"r3", "w2", "g1", "k1", "k1"}));
    EXPECT_EQ(drill->focused(), &box(0));
    EXPECT_EQ(module.score, 0);
}

// Command1_Click shows the code for module.lookupIndex. Indexes outside 1 to 32 (0, 33, -1) change
// no box. A shorter code hides the trailing boxes without unloading their pictures.
TEST_F(UsageDrill, CodesChangeOnlyTheBoxesTheyNeed) {
    struct Step {
        int lookupIndex;
        std::vector<std::string> shown;
    };
    // Hidden boxes keep their old pictures; only those shown are loaded.
    const Step steps[] = {
        {1, pictures({"e1", "e1", "k1", "r1", "c1"})},
        {4, pictures({"c1", "t2", "-", "-", "-"})},
        {7, pictures({"d1", "z1", "-", "-", "-"})},
        {8, pictures({"w1", "l1", "w3", "-", "-"})},
        {25, pictures({"o2", "k1", "c1", "c1", "c1"})},
        {32, pictures({"r3", "w2", "e1", "i1", "b3"})},
        {0, pictures({"r3", "w2", "e1", "i1", "b3"})},
        {33, pictures({"r3", "w2", "e1", "i1", "b3"})},
        {-1, pictures({"r3", "w2", "e1", "i1", "b3"})},
    };
    for (const Step& s : steps) {
        module.lookupIndex = static_cast<std::int16_t>(s.lookupIndex);
        h.app.click(box(0));
        // Focus is moved away first, to check that showing a code gives it back to the current
        // row's box.
        h.app.dispatch([&] { drill->get("Picture2").setFocus(); });
        h.app.dispatch([&] { drill->Command1_Click(); });
        EXPECT_EQ(code(), s.shown) << s.lookupIndex;
        EXPECT_EQ(drill->focused(), &box(0)) << s.lookupIndex;
    }
    module.lookupIndex = 4;
    h.app.dispatch([&] { drill->Command1_Click(); });
    // Code 4 hides box 3, which still holds e1 from code 32.
    EXPECT_EQ(source(drill->get("Picture3", 2)), "e:\\lxtyp\\e1.bmp") << "a hidden box keeps its picture";
    EXPECT_EQ(module.lookupIndex, 4);
    EXPECT_EQ(drill->currentRow(), 0);
}

TEST_F(UsageDrill, APickTakesTheIdiomCurrentAtTheClick) {
    h.app.click(drill->get("Helpcommand"));
    Form& lookup = form("Form5");
    typeRight(0);
    EXPECT_TRUE(lookup.isVisible());
    EXPECT_EQ(lookup.get("Command3").caption(), "還") << "the captions stay";
    h.app.click(drill->get("Helpcommand"));
    // loadCount staying 1 means the second Helpcommand click did not load Form5 again.
    EXPECT_EQ(lookup.loadCount(), 1u) << "showing it again only brings it to the front";
    h.app.click(lookup.get("Command3"));
    // The captions were fixed when the lookup loaded, but the index uses the row current at the
    // click: 4 × 1 + 3 = 7.
    EXPECT_EQ(module.lookupIndex, 7) << "之, the third character of the second idiom";
    EXPECT_EQ(code(), pictures({"d1", "z1", "-", "-", "-"}));
    EXPECT_EQ(drill->focused(), &box(1));
}

TEST_F(UsageDrill, TheLookupClosesWithTheDrill) {
    h.app.click(drill->get("Helpcommand"));
    h.app.click(drill->get("Command5"));
    EXPECT_FALSE(form("Form5").isLoaded());
    EXPECT_FALSE(drill->isLoaded());
    EXPECT_TRUE(menu().isVisible());
    // Closing the lookup alone changes nothing.
    choose("Option7");
    h.app.click(drill->get("Helpcommand"));
    // Closing only the lookup leaves lookupIndex 0, the code boxes hidden and the drill shown.
    h.app.closeByUser(form("Form5"));
    EXPECT_FALSE(form("Form5").isLoaded());
    EXPECT_EQ(module.lookupIndex, 0);
    EXPECT_EQ(code(), pictures({"-", "-", "-", "-", "-"}));
    EXPECT_TRUE(drill->isVisible());
}

TEST(CodeLookupTables, EveryCharacterHasACodeOfTwoToFiveLetters) {
    for (int row = 0; row < 8; ++row) {
        for (int k = 1; k <= 4; ++k) {
            // Table indexes run 4 × row + k, from 1 for row 0 to 32 for row 7. Each code has at
            // least two letters, and each letter is one of the known letter variants.
            const CharacterCode& c = idiomCodeTable(4 * row + k);
            EXPECT_EQ(c.character, idiomCharacter(row, k)) << row << "/" << k;
            EXPECT_GE(c.letters(), 2) << c.character;
            for (int i = 0; i < c.letters(); ++i) {
                const std::string v = c.pictures[static_cast<std::size_t>(i)];
                bool known = false;
                for (int n = 1; n <= variantCount; ++n) known = known || letterVariant(n) == v;
                EXPECT_TRUE(known) << c.character << " " << v;
            }
        }
    }
    EXPECT_EQ(idiomCodeTable(32).letters(), 5);
    EXPECT_EQ(idiomCodeTable(4).letters(), 2);
}

TEST(CodeLookupCaptions, FollowTheIdiomAtLoad) {
    MixWorld w;
    w.start();
    // The captions are read from module.idiomIndex when the lookup loads, so setting 7 first gives
    // row 7's characters.
    w.module.idiomIndex = 7;
    Form& lookup = w.form("Form5");
    w.h.app.dispatch([&] { lookup.show(); });
    EXPECT_EQ(lookup.get("Command4").caption(), "譜");
    w.h.app.click(lookup.get("Command4"));
    // A pick stores 4 × 7 + 4 = 32 even though no drill is loaded to show it.
    EXPECT_EQ(w.module.lookupIndex, 32);
    EXPECT_FALSE(w.form("Form4").isLoaded()) << "a pick does not open a drill that is not there";
}

}  // namespace
}  // namespace lx::mixdrill::testing
