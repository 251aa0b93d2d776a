// The six level windows: loading, navigation, typing the tile numbers, dragging tiles into slots,
// the two ways a level ends, the tile hints and level two's restart.
#include <algorithm>

#include "match_world.h"

namespace lx::match::testing {
namespace {

// SetUp starts the match program, so every test begins with Form2, level two, on screen. The
// helpers read the tiles and letter slots from a LevelForm's LevelData.
struct Level : ::testing::Test, MatchWorld {
    void SetUp() override { start(); }
    // Shorthand for LevelForm::get. The index defaults to -1 and is passed through unchanged;
    // tests pass 0 or 1 for arrays such as Label9.
    Control& c(LevelForm& f, const char* name, int index = -1) { return f.get(name, index); }
    static std::vector<std::string> slotNames(const LevelData& d) {
        std::vector<std::string> out;
        for (const SlotSpec& s : d.letterSlots) out.push_back(s.name);
        return out;
    }
    // Level one's first tile drags only after a left press of its own.
    void wakeFirstTile(LevelForm& f) {
        // Clicks only the tiles flagged manualAtLoad. That click switches them to automatic
        // dragging; unflagged tiles are left alone.
        for (const TileSpec& t : f.data().tiles)
            if (t.manualAtLoad) h.app.click(f.get(t.name));
    }
    // True only when every letter slot's enabled state equals the argument. A filled slot is
    // disabled, so allSlots(f, false) means every slot is filled.
    static bool allSlots(LevelForm& f, bool enabled) {
        for (const SlotSpec& s : f.data().letterSlots)
            if (f.get(s.name).enabled() != enabled) return false;
        return true;
    }
    // Drops on every slot a tile it accepts, in slot order.
    void dragAll(LevelForm& f) {
        wakeFirstTile(f);
        // Each slot gets the first tile in its accepts list. The flagged tile is woken first;
        // otherwise its first drop would only switch its drag mode.
        for (const SlotSpec& s : f.data().letterSlots) h.app.dragAndDrop(f.get(s.accepts[0]), &f.get(s.name));
    }
};

// ---- start-up and navigation ----

TEST_F(Level, MatchOpensOnLevelTwoAfterFindingTheDisc) {
    LevelForm& f = form("Form2");
    EXPECT_TRUE(f.isVisible());
    // The disc is found at e:\, the same drive the file names in this program's messages use.
    EXPECT_EQ(module.discRoot, "e:\\");
    EXPECT_EQ(f.caption(), "晶格字母大串燒");
    EXPECT_EQ(f.clientWidth(), 9690);
    EXPECT_EQ(f.windowState(), WindowState::Maximized);
    // The current word's marker reads "* 01" and is yellow-coloured; word two's marker is a plain
    // "02".
    EXPECT_EQ(c(f, "Label9", 0).caption(), "* 01");
    EXPECT_EQ(c(f, "Label9", 0).foreColor(), 0x00FFFFu);
    EXPECT_EQ(c(f, "Label9", 1).caption(), "02");
    EXPECT_EQ(c(f, "Label6").rect(), (Rect{3960, 2760, 615, 255}));
    EXPECT_EQ(c(f, "Command2").left(), 3840);
    EXPECT_EQ(source(c(f, "Command1")), "leftpen.bmp");
    EXPECT_EQ(source(c(f, "Image5")), "a1.bmp");
    // Only the file name of Image5's drag icon is compared, since the host path varies.
    EXPECT_EQ(std::filesystem::path(c(f, "Image5").dragIcon()->hostPath).filename(), "a11.ico");
    // The hint shapes start hidden; they show only while the right button is held on a tile.
    for (const char* s : {"Shape1", "Shape2", "Shape5", "Shape6"}) EXPECT_FALSE(c(f, s).visible()) << s;
    EXPECT_EQ(c(f, "Shape2").rect(), (Rect{5900, 0, 1215, 1455}));
    EXPECT_EQ(module.wordCount, 2);
}

// next lists the forms in Command2 order, wrapping from Form6 to Form1 and then Form2. The loop
// goes forward six times, then back six times with Command1.
TEST_F(Level, NextButtonsRunThroughTheSixLevelsAndPreviousButtonsBack) {
    const char* next[] = {"Form2", "Form3", "Form4", "Form5", "Form6", "Form1", "Form2"};
    for (int k = 0; k + 1 < 7; ++k) {
        LevelForm& from = form(next[k]);
        h.app.click(from.get("Command2"));
        LevelForm& to = form(next[k + 1]);
        // Leaving a level unloads its form. Record 1 of the module's word list starts with the new
        // level's digit, showing each load reads its own records.
        EXPECT_FALSE(from.isLoaded()) << next[k];
        EXPECT_TRUE(to.isVisible()) << next[k + 1];
        EXPECT_EQ(module.wordList[1][0], to.data().digit) << "its load reads its own records";
        // Each load resets the first marker to "* 01". It also gives each tile its load-time drag
        // mode, manual only where manualAtLoad is set.
        EXPECT_EQ(to.get(to.data().markers, 0).caption(), "* 01");
        for (const TileSpec& t : to.data().tiles)
            EXPECT_EQ(to.get(t.name).dragMode(), t.manualAtLoad ? DragMode::Manual : DragMode::Automatic) << t.name;
    }
    for (int k = 6; k > 0; --k) {
        h.app.click(form(next[k]).get("Command1"));
        EXPECT_TRUE(form(next[k - 1]).isVisible()) << next[k - 1];
    }
}

TEST_F(Level, ClosingTheLevelWindowLeavesNoWindow) {
    h.app.closeByUser(form("Form2"));
    EXPECT_FALSE(form("Form2").isLoaded());
    EXPECT_EQ(h.app.activeForm(), nullptr);
}

// ---- typing the tile numbers ----

struct TypedRun {
    // The level digit passed to reach.
    char level;
    std::string wordOne, wordTwo;  // the digits of each word, as typed
    std::string markerOne, markerTwo;  // after word one: its marker and the next word's marker
};
// Listed in Command2 order starting from level two. Level five's markers carry parentheses, so its
// expected captions differ from the rest.
const TypedRun typedRuns[] = {
    {'2', "14472", "653", "01", "* 02"},  {'3', "1325", "4", "01", "* 02"},     {'4', "261", "543", "01", "* 02"},
    {'5', "21364", "87", "(01)", "* (02)"}, {'6', "11", "23", "01", "* 02"}, {'1', "14536", "472", "01", "* 02"},
};

// Word one is typed first. The markers swap colours and currentWord moves to 02, then word two
// finishes the level with the typed ending.
TEST_F(Level, TypingEveryLevelThroughFillsItsSlotsAndShowsTheWordAt80Points) {
    for (const TypedRun& run : typedRuns) {
        SCOPED_TRACE(run.level);
        LevelForm& f = reach(run.level);
        const LevelData& d = f.data();
        // Sounds from reaching the level are dropped, so only the typing sounds are checked.
        takeSounds();
        type(run.wordOne);
        EXPECT_EQ(f.get(d.markers, 0).caption(), run.markerOne);
        EXPECT_EQ(f.get(d.markers, 1).caption(), run.markerTwo);
        EXPECT_EQ(f.get(d.markers, 0).foreColor(), d.finishedColor);
        EXPECT_EQ(f.get(d.markers, 1).foreColor(), d.currentColor);
        EXPECT_EQ(module.currentWord, "02");
        type(run.wordTwo);
        EXPECT_TRUE(allSlots(f, false));
        EXPECT_TRUE(takeMessages().empty());
        const auto sounds = takeSounds();
        EXPECT_TRUE(std::all_of(sounds.begin(), sounds.end(), [](auto& s) { return s == "type.wav"; }));
        EXPECT_EQ(f.get("Label7").caption(), d.characters[0]);
        EXPECT_EQ(f.get("Label8").caption(), d.characters[1]);
        // The typed ending shows the characters at 80 points in a font other than 標楷體. The drag
        // ending uses 標楷體 at 100. It also moves Label6 and Command2 to fixed spots.
        EXPECT_EQ(f.get("Label7").font().size, 80);
        EXPECT_NE(f.get("Label7").font().name, "標楷體");
        EXPECT_EQ(f.get("Label6").rect().left, 8500);
        EXPECT_EQ(f.get("Label6").rect().top, 2800);
        EXPECT_EQ(f.get("Command2").left(), 8400);
        EXPECT_FALSE(f.get(d.markers, 0).visible());
        for (const SlotSpec& s : d.letterSlots) EXPECT_FALSE(f.get(s.name).visible()) << s.name;
        // Every tile typed is hidden once its last letter is placed.
        for (const TileSpec& t : d.tiles) EXPECT_FALSE(f.get(t.name).visible()) << t.name;
        // Back to level two for the next run.
        h.app.click(f.get(d.digit == '1' ? "Command2" : "Command1"));
        while (!form("Form2").isVisible()) h.app.click(h.app.activeForm()->get("Command1"));
    }
}

TEST_F(Level, AWrongDigitIsReportedAndTheSameLetterIsAskedAgain) {
    for (const TypedRun& run : typedRuns) {
        SCOPED_TRACE(run.level);
        LevelForm& f = reach(run.level);
        type(run.wordOne[0]);
        // The wrong digit is 9 unless 9 is the right second digit, in which case it is 8. For
        // example, level two's 14472 gets 9.
        const char wrong = run.wordOne[1] == '9' ? '8' : '9';
        type(wrong);
        // One critical OK box. codePosition stays at 2, so typing on from the second digit still
        // completes the level.
        ASSERT_EQ(h.boxes.asked.size(), 1u);
        EXPECT_EQ(h.boxes.asked[0], (MessageBoxRequest{"輸入錯誤，請再試！", "錯誤", MsgButtons::OK, MsgIcon::Critical}));
        EXPECT_EQ(module.codePosition, 2);
        // Clears the captured messages so the rest of the run must add none.
        takeMessages();
        type(run.wordOne.substr(1) + run.wordTwo);
        EXPECT_TRUE(takeMessages().empty());
        EXPECT_TRUE(allSlots(f, false));
        while (!form("Form2").isVisible()) h.app.click(h.app.activeForm()->get("Command1"));
    }
}

// Letters, space, Enter and Backspace (code 8) give no message and fill no slot; the finish check
// they run finds nothing to finish.
TEST_F(Level, KeysThatAreNotDigitsOnlyRunTheFinishCheck) {
    LevelForm& f = form("Form2");
    type("a \r");
    h.app.typeKey(keys::Back, 8);
    EXPECT_TRUE(h.boxes.asked.empty());
    EXPECT_TRUE(allSlots(f, true));
    EXPECT_EQ(f.get("Label7").caption(), "");
}

// Image4 is dropped on Picture2 first. Typing "14" plays type.wav once, for the first letter only;
// the next "4" fills Picture3, after which Image4 and Label10 index 3 hide.
TEST_F(Level, LevelTwoPassesOverACrossingSlotFilledByDragging) {
    LevelForm& f = form("Form2");
    h.app.dragAndDrop(f.get("Image4"), &f.get("Picture2"));
    takeSounds();
    type("14");
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"type.wav"}) << "the second letter is taken in silence";
    EXPECT_TRUE(f.get("Picture3").enabled());
    type("4");
    EXPECT_FALSE(f.get("Picture3").enabled());
    EXPECT_FALSE(f.get("Image4").visible());
    EXPECT_FALSE(f.get("Label10", 3).visible());
}

// Typed only: Image4 and Label10 index 3 stay visible after Picture2 fills, and Image4 hides only
// once the second "4" fills Picture3.
TEST_F(Level, LevelTwoHidesTheSharedTileOnlyWhenBothItsSlotsAreFilled) {
    LevelForm& f = form("Form2");
    type("14");
    EXPECT_FALSE(f.get("Picture2").enabled());
    EXPECT_TRUE(f.get("Image4").visible());
    EXPECT_TRUE(f.get("Label10", 3).visible());
    type("4");
    EXPECT_FALSE(f.get("Image4").visible());
}

// With Picture3 dropped first, Image4 hides at the second letter, but Label10 index 3 stays until
// the third.
TEST_F(Level, LevelTwoWithItsThirdSlotDroppedHidesTheSharedTileAtTheSecondLetter) {
    LevelForm& f = form("Form2");
    h.app.dragAndDrop(f.get("Image4"), &f.get("Picture3"));
    type("14");
    EXPECT_FALSE(f.get("Image4").visible());
    EXPECT_TRUE(f.get("Label10", 3).visible());
    type("4");
    EXPECT_FALSE(f.get("Label10", 3).visible());
}

TEST_F(Level, LevelThreeFillsItsCrossingSlotAgainAfterItIsDone) {
    LevelForm& f = reach('3');
    type("13254");
    EXPECT_EQ(f.get("Label8").caption(), "思");
    EXPECT_FALSE(f.get("Shape1").visible());
    EXPECT_EQ(f.get("Label9", 1).caption(), "* 02");
    takeSounds();
    type("5");
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"type.wav"});
    EXPECT_EQ(f.get("Label9", 1).caption(), "02");
    EXPECT_EQ(f.get("Label9", 1).foreColor(), 0xFFFBFFu);
}

// Dropping Image5 on Picture6, a slot of word two, keeps word one current after "14472": both
// markers lose their star, currentWord stays 01 and codePosition is 5.
TEST_F(Level, ADroppedSlotOfWordTwoKeepsTypingOnWordOne) {
    LevelForm& f = form("Form2");
    h.app.dragAndDrop(f.get("Image5"), &f.get("Picture6"));
    type("14472");
    EXPECT_EQ(f.get("Label9", 0).caption(), "01");
    EXPECT_EQ(f.get("Label9", 1).caption(), "02");
    EXPECT_EQ(module.currentWord, "01");
    EXPECT_EQ(module.codePosition, 5);
    // The rest of 校 by dragging; the level then ends at the next key that is not a digit.
    h.app.dragAndDrop(f.get("Image7"), &f.get("Picture7"));
    h.app.dragAndDrop(f.get("Image2"), &f.get("Picture8"));
    // Typed slots set no drop flag, so finishing 校 by dragging does not end the level. The next
    // non-digit key runs the typed ending at 80 points instead.
    EXPECT_EQ(f.get("Label7").caption(), "") << "typed slots set no drop flag";
    type("x");
    EXPECT_EQ(f.get("Label7").caption(), "學");
    EXPECT_EQ(f.get("Label7").font().size, 80);
}

// Even after "14536472" has filled level one, a further digit is still judged, so it gives one
// message and codePosition stays at 4.
TEST_F(Level, AfterTypingClosesEveryJudgedDigitIsWrong) {
    LevelForm& f = reach('1');
    type("14536472");
    type("0");  // key4 of 絡 is blank: every digit there is wrong
    EXPECT_EQ(takeMessages().size(), 1u);
    EXPECT_EQ(module.codePosition, 4);
    (void)f;
}

// Either Image5 (digit 4) or Image8 (digit 5) fills Picture5. The shared letter then counts for
// word two, which is current at position 2, so typing "3" is an error.
TEST_F(Level, LevelFiveTakesEitherTileForTheFifthLetter) {
    for (char fifth : {'4', '5'}) {
        LevelForm& f = reach('5');
        type(std::string("2136") + fifth);
        EXPECT_EQ(f.get("Picture5").picture(), f.get(fifth == '4' ? "Image5" : "Image8").picture());
        EXPECT_EQ(module.currentWord, "02");
        EXPECT_EQ(module.codePosition, 2);
        type("3");
        EXPECT_EQ(takeMessages().size(), 1u) << "the shared letter is not typed again";
        // Three Command1 clicks return from level five to level two for the next pass.
        h.app.click(f.get("Command1"));
        h.app.click(form("Form4").get("Command1"));
        h.app.click(form("Form3").get("Command1"));
    }
}

// "11" switches to word two at position 1 and hides Image1, and "23" finishes it. Further digits
// where there is no cell give no message, and currentWord becomes 00.
TEST_F(Level, LevelSixEndsTheKeyAtTheSwitchAndFinishesOnTheLastLetter) {
    LevelForm& f = reach('6');
    type("11");
    EXPECT_EQ(module.currentWord, "02");
    EXPECT_EQ(module.codePosition, 1);
    EXPECT_FALSE(f.get("Image1").visible());
    type("23");
    EXPECT_FALSE(f.get("Label10", 2).visible());
    EXPECT_EQ(f.get("Label8").caption(), "角");
    type("777");
    EXPECT_TRUE(h.boxes.asked.empty()) << "positions without a cell are taken silently";
    EXPECT_EQ(module.currentWord, "00");
}

// ---- dragging tiles into slots ----

TEST_F(Level, DraggingEveryLevelThroughEndsWithTadaAndTheWordAt100Points) {
    // Dragging each level through plays smc.wav once per slot, then tada.wav. The drop flags are
    // cleared, the characters show centred at 100 points in 標楷體, Command2 moves to
    // doneCommand2.left, tiles and group frame hide, and number labels and marker stay visible.
    for (const TypedRun& run : typedRuns) {
        SCOPED_TRACE(run.level);
        LevelForm& f = reach(run.level);
        const LevelData& d = f.data();
        takeSounds();
        dragAll(f);
        auto sounds = takeSounds();
        ASSERT_EQ(sounds.size(), d.letterSlots.size() + 1);
        EXPECT_EQ(sounds.back(), "tada.wav");
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "smc.wav"), static_cast<long>(d.letterSlots.size()));
        for (bool flag : f.slotFilled()) EXPECT_FALSE(flag);
        EXPECT_EQ(f.get("Label7").caption(), d.characters[0]);
        EXPECT_EQ(f.get("Label8").caption(), d.characters[1]);
        EXPECT_EQ(f.get("Label8").font().name, "標楷體");
        EXPECT_EQ(f.get("Label8").font().size, 100);
        EXPECT_EQ(f.get<Label>("Label8").alignment(), Alignment::Center);
        EXPECT_EQ(f.get("Command2").left(), d.doneCommand2.left);
        for (const TileSpec& t : d.tiles) EXPECT_FALSE(f.get(t.name).visible()) << t.name;
        for (Control* n : f.array(d.numberLabels)) EXPECT_TRUE(n->visible());
        EXPECT_TRUE(f.get(d.markers, 0).visible());
        EXPECT_FALSE(f.get(d.groupFrames[0]).visible());
        // A letter key then runs the typed ending over it: 80 points, the font kept.
        type("q");
        EXPECT_EQ(f.get("Label8").font().size, 80);
        EXPECT_EQ(f.get("Label8").font().name, "標楷體");
        // The typed ending run over a dragged finish still moves Command2 to 8400.
        EXPECT_EQ(f.get("Command2").left(), 8400);
        EXPECT_FALSE(f.get(d.markers, 0).visible());
        while (!form("Form2").isVisible()) h.app.click(h.app.activeForm()->get("Command1"));
    }
}

// On levels two, five and one, hovering a tile over a slot shows happy2.bmp if the slot accepts
// it, otherwise cross.bmp. Moving off clears the picture, and the release over empty form space
// drops nothing.
TEST_F(Level, ATileOverASlotShowsWhetherItFitsAndAWrongDropIsRefused) {
    for (char digit : {'2', '5', '1'}) {
        SCOPED_TRACE(digit);
        LevelForm& f = reach(digit);
        wakeFirstTile(f);
        for (const SlotSpec& s : f.data().letterSlots)
            for (const TileSpec& t : f.data().tiles) {
                // An entry in accepts may be null, so it is checked before the name compare.
                const bool fits = std::any_of(s.accepts.begin(), s.accepts.end(),
                                              [&](const char* a) { return a && std::string_view(a) == t.name; });
                h.app.drag(f.get(t.name), &f.get(s.name));
                EXPECT_EQ(source(f.get(s.name)), fits ? "happy2.bmp" : "cross.bmp") << s.name << " " << t.name;
                h.app.mouseMove(f, nullptr, 0, 0);
                EXPECT_EQ(f.get(s.name).picture(), nullptr);
                h.app.mouseUp(f, nullptr, buttons::Left, 0, 0, 0);
            }
        takeSounds();
        // The last tile is taken as one slot 0 refuses. The refused drop plays mer.wav and leaves
        // the slot empty, enabled and unflagged.
        Control& slot = f.get(f.data().letterSlots[0].name);
        Control& wrong = f.get(f.data().tiles.back().name);
        h.app.dragAndDrop(wrong, &slot);
        EXPECT_EQ(takeSounds(), std::vector<std::string>{"mer.wav"});
        EXPECT_EQ(slot.picture(), nullptr);
        EXPECT_TRUE(slot.enabled());
        EXPECT_FALSE(f.slotFilled()[0]);
        // A filled slot takes no further drag.
        h.app.dragAndDrop(f.get(f.data().letterSlots[0].accepts[0]), &slot);
        EXPECT_EQ(takeSounds(), std::vector<std::string>{"smc.wav"});
        // Kept so a later refused drop can be shown to leave the slot's picture unchanged and
        // silent.
        const Picture kept = slot.picture();
        h.app.dragAndDrop(wrong, &slot);
        EXPECT_TRUE(takeSounds().empty());
        EXPECT_EQ(slot.picture(), kept);
        while (!form("Form2").isVisible()) h.app.click(h.app.activeForm()->get("Command1"));
    }
}

// Image1 fills two slots, so it stays visible after its first drop. Typing "11" over the dragged
// slots hides it and switches to word two.
TEST_F(Level, ATileAcceptedTwiceStaysAfterItsFirstDrop) {
    LevelForm& f = reach('6');
    h.app.dragAndDrop(f.get("Image1"), &f.get("Picture2"));
    EXPECT_TRUE(f.get("Image1").visible());
    h.app.dragAndDrop(f.get("Image1"), &f.get("Picture1"));
    EXPECT_FALSE(f.get("Picture1").enabled());
    // Typed over a dragged slot: filled again, the tile now hidden, and the word switches.
    type("11");
    EXPECT_FALSE(f.get("Image1").visible());
    EXPECT_EQ(module.currentWord, "02");
}

// Level four, word one typed. Dropping the rest never ends the level: Label7 stays empty and no
// empty sound name is played, until a space runs the typed ending.
TEST_F(Level, ALevelPartlyTypedNeverEndsThroughDrops) {
    LevelForm& f = reach('4');
    type("261");
    for (const char* k : {"4", "5", "6"})
        h.app.dragAndDrop(f.get(std::string("Image") + k), &f.get(std::string("Picture") + k));
    EXPECT_EQ(f.get("Label7").caption(), "");
    EXPECT_EQ(std::count(h.sound.played.begin(), h.sound.played.end(), std::string()), 0);
    type(" ");
    EXPECT_EQ(f.get("Label7").caption(), "垃");
    EXPECT_TRUE(f.get("Image4").visible()) << "level four leaves dropped tiles in view";
}

// ---- tile hints ----

struct HintCase {
    char level;
    const char* tile;
    // Shapes that must show while the right button is held on the tile.
    std::vector<const char*> shapes;
    // Bit mask of the character labels lit during the hint: bit 0 is characterLabels[0] and bit 1
    // is characterLabels[1]. For example, 3 lights both and 2 lights only the second.
    int labels;
};
const HintCase hintCases[] = {
    {'2', "Image4", {"Shape1", "Shape2", "Shape5", "Shape6"}, 0}, {'2', "Image1", {"Shape1", "Shape5"}, 0},
    {'3', "Image5", {"Shape2", "Shape6"}, 2},  {'3', "Image4", {"Shape1", "Shape2", "Shape5", "Shape6"}, 3},
    {'4', "Image1", {"Shape1", "Shape2", "Shape5", "Shape6"}, 3}, {'4', "Image5", {"Shape2", "Shape6"}, 2},
    {'5', "Image1", {"Shape1", "Shape2", "Shape5", "Shape6"}, 3}, {'5', "Image8", {"Shape1", "Shape5"}, 1},
    {'6', "Image1", {"Shape1", "Shape2", "Shape5", "Shape6"}, 3}, {'6', "Image3", {"Shape2", "Shape6"}, 2},
    {'1', "Picture10", {"Shape5", "Shape6", "Shape2", "Shape3"}, 3}, {'1', "Picture15", {"Shape6", "Shape2"}, 2},
};

// Middle press and release show nothing. A right press shows the shapes, sets manual drag and
// colours the masked labels 0x80FFFF. The release, even at 100,100 off the tile, hides the shapes,
// restores automatic drag and gives those labels restColor.
TEST_F(Level, HoldingTheRightButtonOnATileShowsItsHint) {
    for (const HintCase& hc : hintCases) {
        SCOPED_TRACE(std::string(1, hc.level) + " " + hc.tile);
        LevelForm& f = reach(hc.level);
        const LevelData& d = f.data();
        Control& t = f.get(hc.tile);
        // Taken before the press, so labels outside the mask can be shown unchanged.
        const Color before[2] = {f.get(d.characterLabels[0]).foreColor(), f.get(d.characterLabels[1]).foreColor()};
        const Rect r = t.formRect();
        // Presses 10 units inside the tile's rectangle on the form.
        h.app.mouseDown(f, &t, buttons::Middle, 0, r.left + 10, r.top + 10);
        h.app.mouseUp(f, &t, buttons::Middle, 0, r.left + 10, r.top + 10);
        for (const char* s : hc.shapes) EXPECT_FALSE(f.get(s).visible()) << s;
        h.app.mouseDown(f, &t, buttons::Right, 0, r.left + 10, r.top + 10);
        for (const char* s : hc.shapes) EXPECT_TRUE(f.get(s).visible()) << s;
        EXPECT_EQ(t.dragMode(), DragMode::Manual);
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(f.get(d.characterLabels[k]).foreColor(), (hc.labels >> k & 1) ? 0x80FFFFu : before[k]) << k;
        // The release goes to the tile wherever the pointer is.
        h.app.mouseUp(f, &t, buttons::Right, 0, 100, 100);
        for (const char* s : hc.shapes) EXPECT_FALSE(f.get(s).visible()) << s;
        EXPECT_EQ(t.dragMode(), DragMode::Automatic);
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(f.get(d.characterLabels[k]).foreColor(), (hc.labels >> k & 1) ? d.restColor : before[k]) << k;
        while (!form("Form2").isVisible()) h.app.click(h.app.activeForm()->get("Command1"));
    }
}

// A left click while the right button holds a hint, on the tile or off it: the right release
// still reaches the tile and takes the hint away.
TEST_F(Level, ALeftClickWhileTheRightButtonHoldsAHintLeavesNoHintBehind) {
    // Uses the first hint case, level two's Image4, whose four shapes all show.
    const HintCase& hc = hintCases[0];
    LevelForm& f = reach(hc.level);
    Control& t = f.get(hc.tile);
    const Rect r = t.formRect();
    const Color before = f.get(f.data().characterLabels[0]).foreColor();
    // The left click goes once on the tile and once on Command1. The right release, sent to no
    // control, must still clear the hint.
    for (Control* leftOn : {&t, &f.get("Command1")}) {
        SCOPED_TRACE(leftOn->name());
        h.app.mouseDown(f, &t, buttons::Right, 0, r.left + 10, r.top + 10);
        for (const char* s : hc.shapes) EXPECT_TRUE(f.get(s).visible()) << s;
        h.app.mouseDown(f, leftOn, buttons::Left, 0, r.left + 20, r.top + 20);
        h.app.mouseUp(f, leftOn, buttons::Left, 0, r.left + 20, r.top + 20);
        h.app.mouseUp(f, nullptr, buttons::Right, 0, 100, 100);
        for (const char* s : hc.shapes) EXPECT_FALSE(f.get(s).visible()) << s;
        EXPECT_EQ(t.dragMode(), DragMode::Automatic);
        EXPECT_EQ(f.get(f.data().characterLabels[0]).foreColor(), before);
        EXPECT_TRUE(f.isVisible()) << "the left click went to the tile under the capture, not to a button";
    }
}

// Picture9, flagged manualAtLoad, only switches to automatic dragging on its first drag, leaving
// Picture1 enabled. The second drag fills the slot.
TEST_F(Level, LevelOnesFirstTileDragsAfterItsOwnLeftPress) {
    LevelForm& f = reach('1');
    Control& t = f.get("Picture9");
    h.app.dragAndDrop(t, &f.get("Picture1"));
    EXPECT_TRUE(f.get("Picture1").enabled()) << "the first press only switches it to dragging";
    EXPECT_EQ(t.dragMode(), DragMode::Automatic);
    h.app.dragAndDrop(t, &f.get("Picture1"));
    EXPECT_FALSE(f.get("Picture1").enabled());
}

// ---- level two's restart ----

TEST_F(Level, EscRestartsLevelTwoButNotWhatItsCompletionHid) {
    // After a dragged finish, Esc (27) empties and re-enables the slots and shows the tiles again.
    // Label3, Label4, Shape3 and Shape4, hidden by the finish, stay hidden; Label7, Command2, the
    // background and currentWord go back to their start values.
    LevelForm& f = form("Form2");
    dragAll(f);
    h.app.typeKey(keys::Escape, 27);
    EXPECT_TRUE(allSlots(f, true));
    for (const SlotSpec& s : f.data().letterSlots) {
        EXPECT_TRUE(f.get(s.name).visible());
        EXPECT_EQ(f.get(s.name).picture(), nullptr);
    }
    for (const TileSpec& t : f.data().tiles) EXPECT_TRUE(f.get(t.name).visible());
    for (const char* hidden : {"Label3", "Label4", "Shape3", "Shape4"}) EXPECT_FALSE(f.get(hidden).visible()) << hidden;
    EXPECT_EQ(f.get("Label7").caption(), "");
    EXPECT_EQ(f.get("Command2").left(), 3840);
    EXPECT_EQ(std::filesystem::path(f.picture()->hostPath).filename(), "jbackgd2.jpg");
    EXPECT_EQ(module.currentWord, "01");
    // Playable again either way.
    type("14472653");
    EXPECT_EQ(f.get("Label8").caption(), "校");
}

// On level three Esc changes nothing: after "13" Picture2 stays filled and codePosition stays at
// 3.
TEST_F(Level, EscOnLevelThreeIsOnlyAKeyPress) {
    LevelForm& f = reach('3');
    type("13");
    h.app.typeKey(keys::Escape, 27);
    EXPECT_FALSE(f.get("Picture2").enabled());
    EXPECT_EQ(module.codePosition, 3);
}

// ---- pictures that cannot be loaded ----

TEST(LevelPictures, AMissingTilePictureLeavesTheTileEmptyAndTheLevelPlayable) {
    // With j2.bmp and n2.bmp gone, Image1 has no picture. Image3 is still refused by Picture1
    // while Image1 is accepted, so two tiles without pictures are not taken as matching.
    MatchWorld w;
    std::filesystem::remove(w.disc / "lxtyp" / "j2.bmp");
    std::filesystem::remove(w.disc / "lxtyp" / "n2.bmp");
    w.start();
    LevelForm& f = w.form("Form2");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.get("Image1").picture(), nullptr);
    w.h.app.dragAndDrop(f.get("Image3"), &f.get("Picture1"));
    EXPECT_TRUE(f.get("Picture1").enabled()) << "another empty tile does not fit";
    w.h.app.dragAndDrop(f.get("Image1"), &f.get("Picture1"));
    EXPECT_FALSE(f.get("Picture1").enabled());
}

}  // namespace
}  // namespace lx::match::testing
