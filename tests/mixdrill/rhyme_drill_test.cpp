// The rhyme drill Form6 with its pictures (loadpic, showtype).
#include "mix_world.h"
#include "mixdrill/rhyme_drill.h"

namespace lx::mixdrill::testing {
namespace {

// Each test gets a fresh app that is started on the menu with Option8 confirmed. `drill` stays
// null until SetUp has run, so helpers must not be used before it.
struct RhymeDrill : ::testing::Test, MixWorld {
    Form6* drill = nullptr;
    void SetUp() override {
        start();
        choose("Option8");
        drill = &h.app.form<Form6>("Form6");
    }
    // Collects the picture source paths of the controls name1 to name5, with "" where a control
    // has no picture. "Image" gives the current group's pictures and "Picture" gives the pictures
    // of the keys typed so far.
    std::vector<std::string> row(const char* name) {
        std::vector<std::string> out;
        for (int i = 1; i <= 5; ++i) out.push_back(source(drill->get(name + std::to_string(i))));
        return out;
    }
    // The order is correct, incorrect, total, read from the label captions as strings.
    std::vector<std::string> counters() {
        return {drill->get("correct").caption(), drill->get("incorrect").caption(), drill->get("total").caption()};
    }
    // The result is true only when all five members (indexes 0 to 4) of the Label21 array are
    // visible.
    bool promptShown() {
        bool all = true;
        for (int i = 0; i < 5; ++i) all = all && drill->get("Label21", i).visible();
        return all;
    }
    // The five letters of the current group, the last one wrong for a wrong attempt, then Space.
    void attempt(bool right) {
        // A group's code is fifteen characters: five three-digit decimal character codes, one per
        // picture. For group 1, whose pictures are e1 c1 s1 f1 d1, the attempt types e, c, s, f
        // and d.
        const std::string code = rhymeGroup(drill->currentGroup()).code;
        for (int k = 0; k < 4; ++k) type(static_cast<char>(std::stoi(code.substr(3 * k, 3))));
        // A wrong attempt replaces the fifth letter with the digit '0'. The digit still takes a
        // position but never matches.
        type(right ? static_cast<char>(std::stoi(code.substr(12, 3))) : '0');
        type(' ');
    }
    // One attempt per pattern character: 'R' is right and anything else is wrong. Five characters
    // make one full set of a group.
    void set(const std::string& pattern) {
        for (char c : pattern) attempt(c == 'R');
    }
    // An empty name stands for "", which is what source() returns for a control without a picture.
    static std::vector<std::string> pictures(std::initializer_list<const char*> names) {
        std::vector<std::string> out;
        for (const char* n : names) out.push_back(*n ? std::string("e:\\lxtyp\\") + n + ".bmp" : std::string());
        return out;
    }
};

// The drill opens on group 1 of rhyme 1 with zeroed counters, no typed pictures and the prompt
// hidden.
TEST_F(RhymeDrill, OpensOnTheFirstGroupOfTheFirstRhyme) {
    EXPECT_EQ(drill->caption(), "晶格中文輸入法");
    EXPECT_EQ(drill->get("Label1").caption(), "左手分角中點月");
    EXPECT_EQ(drill->get("Label19").caption(), "");
    EXPECT_EQ(row("Image"), pictures({"e1", "c1", "s1", "f1", "d1"}));
    EXPECT_EQ(row("Picture"), pictures({"", "", "", "", ""}));
    EXPECT_EQ(counters(), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_FALSE(drill->get("Command4").enabled());
    EXPECT_FALSE(drill->get("Command4").tabStop());
    EXPECT_FALSE(drill->get("Label24").visible());
    EXPECT_FALSE(drill->get("Label21", 0).visible());
    EXPECT_EQ(drill->get("Command5").caption(), "4");
    EXPECT_EQ(drill->get("Label11").caption(), "上右角雙企上收");
}

// A picture is named after the lowercase letter. typedKey keeps the character as typed, so
// position 2 holds 'C'.
TEST_F(RhymeDrill, TypedLettersShowTheirKeyPictures) {
    type("eCs");
    EXPECT_EQ(row("Picture"), pictures({"e", "c", "s", "", ""}));
    EXPECT_EQ(drill->typedKey(2), 'C');
    // A new attempt starts with one filled box.
    type("fd ");
    type('c');
    EXPECT_EQ(row("Picture"), pictures({"c", "", "", "", ""}));
}

// Judging happens only on Space. A right attempt plays usc.wav and a wrong one plays mer.wav. No
// message box appears before a set of five is complete.
TEST_F(RhymeDrill, AttemptsAreJudgedOnSpace) {
    takeSounds();
    type("ecsfd ");
    EXPECT_EQ(counters(), (std::vector<std::string>{"1", "0", "1"}));
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"usc.wav"}));
    type("ECSFD ");
    EXPECT_EQ(counters(), (std::vector<std::string>{"2", "0", "2"})) << "capitals match too";
    type("ecsf0 ");
    EXPECT_EQ(counters(), (std::vector<std::string>{"2", "1", "3"})) << "a digit takes a position and is wrong";
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"usc.wav", "mer.wav"}));
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(RhymeDrill, SpaceWithoutLettersIsAnAttempt) {
    // After a fresh start or a right attempt the positions hold nothing; after a wrong one they
    // keep its letters.
    type(' ');
    // A Space with nothing typed counts as a wrong attempt.
    EXPECT_EQ(counters(), (std::vector<std::string>{"0", "1", "1"}));
    type("ecsfd ");
    // After a right attempt, every typed position is reset to 0.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(drill->typedKey(p), 0) << p;
    type(' ');
    EXPECT_EQ(counters(), (std::vector<std::string>{"1", "2", "3"}));
    // A wrong attempt keeps its letters in place, here 'e' at position 1 and 'x' at position 5.
    type("ecsfx ");
    EXPECT_EQ(drill->typedKey(1), 'e');
    EXPECT_EQ(drill->typedKey(5), 'x');
    EXPECT_EQ(counters(), (std::vector<std::string>{"1", "3", "4"}));
}

// The verdict comes only after five attempts and depends on the count of rights, not their order.
// RRRWW and WWRRR pass with three rights, while RRWWW and WRWRW fail with two.
TEST(RhymeSets, ThreeRightOfFivePassTheGroup) {
    struct Case {
        const char* pattern;
        bool passes;
    };
    const Case cases[] = {{"RRRWW", true}, {"WWRRR", true}, {"RRRRR", true}, {"RRWWW", false}, {"WWWWW", false},
                          {"WRWRW", false}};
    for (const Case& c : cases) {
        // This is a plain TEST, so the fixture is built by hand. An empty TestBody makes the
        // abstract ::testing::Test type constructible, and each case gets its own app.
        struct World : RhymeDrill {
            void TestBody() override {}
        } w;
        w.SetUp();
        w.set(c.pattern);
        ASSERT_EQ(w.h.boxes.asked.size(), 1u) << c.pattern;
        const MessageBoxRequest& box = w.h.boxes.asked[0];
        if (c.passes) {
            EXPECT_EQ(box, (MessageBoxRequest{"繼續下一組", "恭喜", MsgButtons::OK, MsgIcon::Information})) << c.pattern;
            EXPECT_EQ(w.drill->currentGroup(), 2) << c.pattern;
            // Passing group 1 moves on to group 2 and loads its five pictures.
            EXPECT_EQ(w.row("Image"), RhymeDrill::pictures({"c1", "f1", "e1", "d1", "s1"})) << c.pattern;
            EXPECT_EQ(w.drill->get("Image1").borderStyle(), 1) << c.pattern;
            const int right = static_cast<int>(std::count(c.pattern, c.pattern + 5, 'R'));
            // After a pass, the finished set's counts stay on screen, for example RRRWW shows 3,
            // 2, 5.
            EXPECT_EQ(w.counters(), (std::vector<std::string>{std::to_string(right), std::to_string(5 - right), "5"}))
                << c.pattern << ": the finished set stays shown";
            w.type('e');
            // The counts are cleared only by the next key.
            EXPECT_EQ(w.counters(), (std::vector<std::string>{"0", "0", "0"})) << c.pattern << ": until the next key";
        } else {
            EXPECT_EQ(box, (MessageBoxRequest{"你敞未能達至標準，請多練一次", "抱歉", MsgButtons::OK, MsgIcon::Critical}))
                << c.pattern;
            EXPECT_EQ(w.drill->currentGroup(), 1) << c.pattern;
            EXPECT_EQ(w.row("Image"), RhymeDrill::pictures({"e1", "c1", "s1", "f1", "d1"})) << c.pattern;
            // After a failed set, the counters are cleared at once and the group stays 1.
            EXPECT_EQ(w.counters(), (std::vector<std::string>{"0", "0", "0"})) << c.pattern;
            // The next set is again on the same group.
            w.set("RRRWW");
            EXPECT_EQ(w.drill->currentGroup(), 2) << c.pattern;
        }
    }
}

TEST_F(RhymeDrill, TheLastGroupOfARhymeAsksForTheNextRhyme) {
    set("RRRRR");
    set("RRRRR");
    EXPECT_EQ(drill->currentGroup(), 3);
    EXPECT_EQ(row("Image"), pictures({"w1", "r1", "x1", "v1", "w1"}));
    set("RRRRR");
    set("RRRWW");
    // Rhyme 1 spans groups 1 to 4. Passing group 4 keeps currentGroup at 4, empties the row and
    // shows the prompt instead of advancing.
    EXPECT_EQ(drill->currentGroup(), 4) << "the group stays";
    EXPECT_EQ(drill->get("Label1").caption(), "請譔擇口訣");
    EXPECT_TRUE(promptShown());
    EXPECT_EQ(row("Image"), pictures({"", "", "", "", ""}));
    EXPECT_EQ(counters(), (std::vector<std::string>{"3", "2", "5"}));
    EXPECT_TRUE(drill->get("Command1").enabled()) << "the rhyme buttons are offered";
    // Unlike after an ordinary pass, a letter typed here does not clear the counts.
    type('x');
    EXPECT_EQ(counters(), (std::vector<std::string>{"3", "2", "5"})) << "kept until the next judging";
    type(' ');
    // The 'x' plus Space is judged as a fresh wrong attempt, which restarts the counts at 0, 1, 1.
    EXPECT_EQ(counters(), (std::vector<std::string>{"0", "1", "1"}));
    // A rhyme button fills the row again and hides the prompt.
    type('2');
    EXPECT_FALSE(promptShown());
    EXPECT_EQ(drill->currentGroup(), 5);
    EXPECT_EQ(row("Image"), pictures({"i1", "m1", "j1", "l1", "k1"}));
}

TEST_F(RhymeDrill, DigitKeysAndRhymeButtonsChooseARhyme) {
    type("ecs");
    EXPECT_FALSE(drill->get("Command8").enabled()) << "any key disables the rhyme buttons";
    EXPECT_FALSE(drill->get("Label2").enabled());
    EXPECT_TRUE(drill->get("Command4").enabled());
    // The digit 7 chooses rhyme 7, which starts at group 19. The rhyme's text is shown across two
    // labels, the row of typed pictures is cleared and the buttons are enabled again.
    type('7');
    EXPECT_EQ(drill->get("Label19").caption(), "上左角成斤反巳  上右角雙企人收");
    EXPECT_EQ(drill->get("Label1").caption(), "下左角工人蛙艇  下右角蛇走沙丘");
    EXPECT_EQ(drill->currentGroup(), 19);
    EXPECT_EQ(row("Image"), pictures({"x4", "r2", "v2", "x2", "w2"}));
    EXPECT_EQ(row("Picture"), pictures({"", "", "", "", ""}));
    EXPECT_TRUE(drill->get("Command8").enabled());
    EXPECT_TRUE(drill->get("Label2").enabled());
    EXPECT_EQ(drill->typedKey(1), 0);

    // A button does what its digit does; it works until the next key disables it.
    type("xr");
    // The buttons were disabled by "xr", so this click leaves group 19 in place.
    h.app.click(drill->get("Command10"));
    EXPECT_EQ(drill->currentGroup(), 19);
    type('3');
    h.app.click(drill->get("Command8"));
    EXPECT_EQ(drill->currentGroup(), 19);
    EXPECT_EQ(drill->get("Label1").caption(), "下左角工人蛙艇  下右角蛇走沙丘");
    // Clicking Command3 chooses rhyme 3, which has a single-line caption and an empty Label19.
    h.app.click(drill->get("Command3"));
    EXPECT_EQ(drill->get("Label19").caption(), "");
    EXPECT_EQ(drill->get("Label1").caption(), "加減乘除捺橫過");
    EXPECT_EQ(row("Image"), pictures({"a1", "g1", "h1", "o1", "p1"}));
    // Group 24, the last, from the digit 9's second group.
    type('9');
    set("RRRRR");
    EXPECT_EQ(row("Image"), pictures({"b4", "y3", "b3", "g2", "h2"}));
}

TEST_F(RhymeDrill, BackspaceEscAndASixthKey) {
    // Backspace with nothing typed stays at the first position.
    type('\b');
    // Backspace never moves the key position below 1.
    EXPECT_EQ(drill->keyPosition(), 1);
    EXPECT_EQ(drill->showSlot(), 1);
    type("ecsfd");
    // Label24 appears once five keys are typed, and it stays visible after a Backspace removes the
    // fifth.
    EXPECT_TRUE(drill->get("Label24").visible());
    type('\b');
    EXPECT_EQ(row("Picture"), pictures({"e", "c", "s", "f", ""}));
    EXPECT_EQ(drill->typedKey(5), 0);
    EXPECT_TRUE(drill->get("Label24").visible());
    type('d');
    type(' ');
    EXPECT_EQ(counters(), (std::vector<std::string>{"1", "0", "1"}));
    // Seven Backspaces after a right attempt still leave the position at 1.
    for (int k = 0; k < 7; ++k) type('\b');
    EXPECT_EQ(drill->keyPosition(), 1);
    type('e');
    EXPECT_EQ(row("Picture"), pictures({"e", "", "", "", ""}));

    type("csfd");
    // Esc clears all boxes, hides Label24 and resets the position to 1.
    type('\x1b');
    EXPECT_EQ(row("Picture"), pictures({"", "", "", "", ""}));
    EXPECT_FALSE(drill->get("Label24").visible());
    EXPECT_EQ(drill->keyPosition(), 1);
    EXPECT_EQ(drill->typedKey(1), 0);

    type("ecsfd");
    type('x');  // a sixth key clears the boxes and is not kept
    EXPECT_EQ(row("Picture"), pictures({"", "", "", "", ""}));
    EXPECT_EQ(drill->keyPosition(), 1);
    type('e');
    EXPECT_EQ(row("Picture"), pictures({"e", "", "", "", ""}));
    EXPECT_EQ(drill->typedKey(1), 'e');
}

// The digit '0', Enter and '.' each take a position without a picture, even when a file named
// 0.bmp exists. So "ec0", '\r' and '.' make five keys and leave keyPosition at 6.
TEST_F(RhymeDrill, KeysThatAreNoLetterTakeAPositionWithoutAPicture) {
    h.root.write("disc/lxtyp/0.bmp");  // even a picture of that name is not shown
    type("ec0");
    type('\r');
    type('.');
    EXPECT_EQ(row("Picture"), pictures({"e", "c", "", "", ""}));
    EXPECT_EQ(drill->keyPosition(), 6);
    EXPECT_FALSE(h.app.ended());
    type(' ');
    EXPECT_EQ(counters(), (std::vector<std::string>{"0", "1", "1"}));
}

TEST_F(RhymeDrill, ChoosingTheRhymeAgainClearsTheRow) {
    type("ecs");
    // Command4 reopens the rhyme choice. It uses the prompt text "選擇口訣" and blanks both rows.
    h.app.click(drill->get("Command4"));
    EXPECT_EQ(drill->get("Label1").caption(), "選擇口訣");
    EXPECT_TRUE(promptShown());
    EXPECT_EQ(row("Image"), pictures({"", "", "", "", ""}));
    EXPECT_EQ(row("Picture"), pictures({"", "", "", "", ""}));
    EXPECT_TRUE(drill->get("Command1").enabled());
    EXPECT_TRUE(drill->get("Label2").enabled());
    // Space still judges the same group, whose pictures are gone; the button keeps the focus the
    // click gave it, but neither Space nor Enter clicks it again.
    ASSERT_EQ(drill->focused(), &drill->get("Command4"));
    // Judging still uses group 1's code even though its pictures are gone.
    type("ecsfd ");
    EXPECT_EQ(counters(), (std::vector<std::string>{"1", "0", "1"}));
    EXPECT_EQ(drill->currentGroup(), 1);
    type("ec\r");
    EXPECT_EQ(drill->get("Label1").caption(), "選擇口訣");
    // "ec" takes positions 1 and 2 and Enter takes position 3, so the next key would land at 4.
    EXPECT_EQ(drill->keyPosition(), 4) << "Enter took a position";
    type(' ');
    EXPECT_EQ(counters(), (std::vector<std::string>{"1", "1", "2"}));
}

// Removing c1.bmp empties Image2 and removing s.bmp empties the picture for a typed 's'. Neither
// missing file ends the app.
TEST(RhymePictures, AMissingPictureLeavesItsPlaceEmpty) {
    MixWorld w;
    std::filesystem::remove(w.disc / "lxtyp" / "c1.bmp");
    std::filesystem::remove(w.disc / "lxtyp" / "s.bmp");
    w.start();
    w.choose("Option8");
    Form& drill = w.form("Form6");
    EXPECT_EQ(drill.get("Image2").picture(), nullptr);
    EXPECT_EQ(MixWorld::source(drill.get("Image3")), "e:\\lxtyp\\s1.bmp");
    w.type("es");
    EXPECT_EQ(drill.get("Picture2").picture(), nullptr);
    EXPECT_FALSE(w.h.app.ended());
}

// Rhymes 1 to 9 must tile groups 1 to 24 without gaps, each with at least two groups.
TEST(RhymeTables, EachGroupsCodeSpellsTheKeysOfItsPictures) {
    int group = 1;
    for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(rhyme(r).firstGroup, group) << r;
        EXPECT_GT(rhyme(r).lastGroup, rhyme(r).firstGroup) << r;
        group = rhyme(r).lastGroup + 1;
    }
    EXPECT_EQ(group, 25);
    for (int g = 1; g <= 24; ++g) {
        const std::string code = rhymeGroup(g).code;
        ASSERT_EQ(code.size(), 15u) << g;
        for (int k = 0; k < 5; ++k) {
            const char* picture = rhymeGroup(g).pictures[static_cast<std::size_t>(k)];
            // Each three-digit slice of a group's code must equal the character code of the first
            // letter of the matching picture name.
            EXPECT_EQ(std::stoi(code.substr(3 * k, 3)), picture[0]) << "group " << g << " letter " << k + 1;
        }
    }
}

}  // namespace
}  // namespace lx::mixdrill::testing
