// The article typing window Parap: passage choice, the two code variants, the typing check, the
// typed letters and the hints of the current character.
#include <filesystem>

#include "common/character_code.h"
#include "mix_world.h"
#include "mixdrill/article.h"

namespace lx::mixdrill::testing {
namespace {

// Every test starts with the menu's Option6 chosen, on the Parap window, which SetUp keeps a
// pointer to; each TEST_F gets a fresh fixture and so a fresh world.
struct Article : ::testing::Test, MixWorld {
    Parap* parap = nullptr;
    void SetUp() override {
        start();
        choose("Option6");
        parap = &h.app.form<Parap>("Parap");
    }
    Control& ctl(const std::string& name) { return parap->get(name); }
    std::string caption(const std::string& name) { return ctl(name).caption(); }
    // Reads the picture source of controls name1 to name5 and keeps only the file stem after the
    // last backslash, so "e:\\lxtyp\\a.bmp" becomes "a"; an empty source stays "", which is how an
    // empty box compares.
    std::vector<std::string> row(const char* name) {
        std::vector<std::string> out;
        for (int i = 1; i <= 5; ++i) {
            const std::string s = source(ctl(name + std::to_string(i)));
            out.push_back(s.empty() ? "" : std::filesystem::path(s.substr(s.rfind('\\') + 1)).stem().string());
        }
        return out;
    }
    // Pads with empty strings, or cuts, to exactly five entries, so a short expected list can be
    // compared with row().
    static std::vector<std::string> names(std::vector<std::string> n) {
        n.resize(5);
        return n;
    }
    // Tells a hidden Label4 apart from a visible one with an empty caption; a hidden Label4 may
    // still hold an old caption.
    std::string hintText() { return ctl("Label4").visible() ? caption("Label4") : "<hidden>"; }
    void menu(const char* name) { h.app.menuClick(*parap, name); }
    // Declaring menu(const char*) here hides MixWorld::menu, so the menu form is reached through
    // this second name.
    Form& menu_form() { return MixWorld::menu(); }
    // Sends the same code as both arguments of typeKey; used for the control keys Backspace (8)
    // and Esc (27), which type() is not used for.
    void key(int ascii) { h.app.typeKey(ascii, ascii); }
    // The letters of the character on screen, as codeTable holds them.
    std::string currentLetters() {
        // Each character takes two places in the passage text, so the character k on screen sits
        // at charPosition 2k+1. At the start, charPosition 3 gives (3-1)/2 = 1. After a wrong
        // answer, charPosition drops to 1 with a retry pending, and (1+1)/2 = 1 keeps the same
        // character.
        const int k = parap->retryPending() ? (parap->charPosition() + 1) / 2 : (parap->charPosition() - 1) / 2;
        return codeLetters(parap->codeTableEntry(k));
    }
    // Submits the right code: the trailing space is what makes the window check the typed letters.
    void typeRight() { type(currentLetters() + " "); }
    // Types right until the character at `place` is on screen.
    void advanceTo(int place) {
        while (parap->charPosition() - 2 < place) typeRight();
    }
    // Clicking Option2 switches to the direct-code variant, which the tests read back as
    // codeMode() == directCodes.
    void useDirect() { h.app.click(ctl("Option2")); }
    // Callers first make sure a box was asked for, because back() on an empty vector is undefined.
    MessageBoxRequest lastBox() { return h.boxes.asked.back(); }
};

// Checks the state SetUp leaves: passage 1, the first character 北 in Label3, nothing accepted in
// Label2, right codes selected, the hint label hidden, and charPosition 3 for character 1.
TEST_F(Article, OpensOnPassageOneInTheRightCodes) {
    EXPECT_EQ(parap->caption(), "文章練習");
    EXPECT_FALSE(menu_form().isLoaded());
    EXPECT_EQ(caption("Label5"), "1");
    EXPECT_EQ(caption("Label1"), "北 風 呼 呼 吹 ， 我 們 做 個 好 朋 友 。");
    EXPECT_EQ(ctl("Label1").font().size, 20);
    EXPECT_EQ(caption("Label3"), "北 ");
    EXPECT_EQ(caption("Label2"), "");
    EXPECT_TRUE(parap->get<OptionButton>("Option1").value());
    EXPECT_FALSE(parap->get<OptionButton>("Option2").value());
    EXPECT_EQ(hintText(), "<hidden>");
    // In right codes, 北 shows the two hint pictures of its code l j; the Picture row stays empty
    // until a key is typed.
    EXPECT_EQ(row("Image"), names({"l1", "j1"}));
    EXPECT_EQ(row("Picture"), names({}));
    EXPECT_EQ(parap->charPosition(), 3);
    EXPECT_TRUE(parap->keyPreview());
    std::vector<std::string> menus;
    for (const auto& m : parap->menus()) menus.push_back(m->caption());
    EXPECT_EQ(menus, (std::vector<std::string>{"選擇練習(&S)", "文章一(&O)", "文章二(&T)", "文章三(&R)", "文章四(&F)", "文章五(&I)",
                                               "文章六(&X)", "文章七(&N)", "結束(&E)"}));
}

// The list starts with passage seven, so its smaller font (14) is seen, and then passage one's
// return to 20 is checked.
TEST_F(Article, EachPassageMenuLoadsItsPassage) {
    struct Case {
        const char* menu;
        const char* number;
        double size;
        const char* first;
        std::vector<std::string> hint;
    };
    // Each hint list is the Image row of the passage's first character in right codes, the variant
    // that every load selects.
    const Case cases[] = {
        {"seven", "7", 14, "可 ", {"y1", "k1"}}, {"one", "1", 20, "北 ", {"l1", "j1"}},
        {"two", "2", 20, "天 ", {"c2"}},          {"three", "3", 20, "原 ", {"w1", "w2", "a1"}},
        {"four", "4", 20, "你 ", {"c1", "r1", "a1"}}, {"five", "5", 20, "書 ", {"b3", "s1", "b3"}},
        {"six", "6", 20, "林 ", {"t2", "t2"}},
    };
    for (const Case& c : cases) {
        menu(c.menu);
        EXPECT_EQ(caption("Label5"), c.number) << c.menu;
        EXPECT_EQ(ctl("Label1").font().size, c.size) << c.menu;
        EXPECT_EQ(caption("Label1"), passage(std::stoi(c.number))->text) << c.menu;
        EXPECT_EQ(caption("Label3"), c.first) << c.menu;
        EXPECT_EQ(row("Image"), names(c.hint)) << c.menu;
        EXPECT_EQ(parap->loadedPassage(), std::stoi(c.number));
    }
}

// Reloading the passage already on screen restarts it, even though the direct variant had
// rewritten the code table and moved to character 3.
TEST_F(Article, ChoosingTheLoadedPassageStartsItAgainInTheRightCodes) {
    // advanceTo(5) stops with charPosition 7, that is place 5 plus 2, the third character.
    advanceTo(5);
    useDirect();
    EXPECT_EQ(row("Image"), names({"k1", "o1", "e1", "a1"}));
    menu("one");
    EXPECT_EQ(caption("Label3"), "北 ");
    EXPECT_EQ(caption("Label2"), "");
    EXPECT_TRUE(parap->get<OptionButton>("Option1").value());
    EXPECT_EQ(parap->codeMode(), rightCodes);
    EXPECT_EQ(row("Image"), names({"l1", "j1"}));
    // Entry 1 again holds a right-code value after the reload, not the direct code that useDirect
    // had put there.
    EXPECT_EQ(parap->codeTableEntry(1), "108106000000000");
    EXPECT_EQ(parap->charPosition(), 3);
}

// The typed keys survive a variant switch, while the drawn Picture row is emptied and starts again
// at its first box.
TEST_F(Article, SwitchingTheVariantKeepsTheCharacterAndTheLettersTyped) {
    menu("two");
    // In right codes 天 is the single letter c; direct codes give it three letters.
    EXPECT_EQ(parap->codeTableEntry(1), characterCode("c"));
    type("gg");
    EXPECT_EQ(row("Picture"), names({"g", "g"}));
    useDirect();
    EXPECT_EQ(parap->codeMode(), directCodes);
    EXPECT_EQ(caption("Label3"), "天 ");
    EXPECT_EQ(parap->charPosition(), 3);
    // The switch rewrites the whole code table, not only the current entry: entries 2 and 6 change
    // as well.
    EXPECT_EQ(parap->codeTableEntry(1), characterCode("g g c"));
    EXPECT_EQ(parap->codeTableEntry(2), characterCode("n v v g"));
    EXPECT_EQ(parap->codeTableEntry(6), characterCode("s y b c"));
    // The hint row follows the new code: g g c shows as g1 g1 c1.
    EXPECT_EQ(row("Image"), names({"g1", "g1", "c1"}));
    EXPECT_EQ(row("Picture"), names({}));
    // The two letters typed before the switch still count; the next is drawn in Picture1.
    type("c");
    EXPECT_EQ(row("Picture"), names({"c"}));
    type(" ");
    EXPECT_TRUE(h.boxes.asked.empty());
    EXPECT_EQ(caption("Label2"), "天 ");
    EXPECT_EQ(caption("Label3"), "上 ");
    // Label4 is shown in direct codes for some characters, here 上.
    EXPECT_EQ(hintText(), "v    v");
    h.app.click(ctl("Option1"));
    EXPECT_EQ(row("Image"), names({"o2"}));
    EXPECT_EQ(hintText(), "<hidden>");
    // Switching back only hides Label4, so the tests read its caption directly.
    EXPECT_EQ(caption("Label4"), "v    v");  // hidden, the old caption stays
}

TEST_F(Article, SpaceDoesNotClickTheFocusedVariantButton) {
    // The click leaves the focus on Option2, and the later passage load selects Option1 without
    // moving that focus.
    useDirect();  // the mouse leaves the focus on 直出
    menu("two");
    EXPECT_EQ(parap->focused(), &ctl("Option2"));
    // The space submits the answer and is not taken as a click on the focused Option2, so the
    // variant stays on right codes.
    type("c ");
    EXPECT_TRUE(h.boxes.asked.empty());
    EXPECT_EQ(parap->codeMode(), rightCodes);
    EXPECT_TRUE(parap->get<OptionButton>("Option1").value());
    EXPECT_EQ(row("Image"), names({"o2"}));
}

TEST_F(Article, RightAndWrongAnswers) {
    // 北 has the code l j.
    struct Case {
        const char* keys;
        bool right;
    };
    // Case does not matter, and keys after the two code letters are ignored, but the code must
    // start at the first typed key. "xlj" and "1j" fail, and so do a reversed order and a missing
    // letter.
    const Case cases[] = {{"lj", true},   {"LJ", true},  {"lJ", true},  {"ljx", true}, {"lj123", true},
                          {"l", false},   {"", false},   {"jl", false}, {"xl", false}, {"xlj", false},
                          {"1j", false},  {"lk", false}};
    for (const Case& c : cases) {
        // Reloading passage one puts every case back on 北, whether the previous case advanced or
        // left a retry pending.
        menu("one");
        h.boxes.asked.clear();
        // Drains the sounds of earlier cases, so only this answer's sound is compared.
        takeSounds();
        type(std::string(c.keys) + " ");
        if (c.right) {
            EXPECT_TRUE(h.boxes.asked.empty()) << c.keys;
            EXPECT_EQ(takeSounds(), std::vector<std::string>{"type.wav"}) << c.keys;
            EXPECT_EQ(caption("Label2"), "北 ") << c.keys;
            EXPECT_EQ(ctl("Label2").font().size, 12) << c.keys;
            EXPECT_EQ(caption("Label3"), "風 ") << c.keys;
            EXPECT_EQ(parap->charPosition(), 5) << c.keys;
        } else {
            ASSERT_EQ(h.boxes.asked.size(), 1u) << c.keys;
            EXPECT_EQ(lastBox().text, "錯誤");
            EXPECT_EQ(lastBox().title, "注意");
            EXPECT_EQ(lastBox().icon, MsgIcon::Critical);
            EXPECT_TRUE(takeSounds().empty()) << c.keys;
            EXPECT_EQ(caption("Label3"), "北 ") << c.keys;
            EXPECT_EQ(caption("Label2"), "") << c.keys;
            EXPECT_TRUE(parap->retryPending());
            // With a retry pending, charPosition is 1, which currentLetters maps back to character
            // 1 through (1+1)/2.
            EXPECT_EQ(parap->charPosition(), 1) << c.keys;
        }
    }
}

// A wrong answer empties the Picture row and disables both variant buttons, while the hint
// pictures stay.
TEST_F(Article, AWrongAnswerIsRetriedWithTheVariantLocked) {
    type("x ");
    EXPECT_EQ(row("Picture"), names({}));
    EXPECT_FALSE(ctl("Option1").enabled());
    EXPECT_FALSE(ctl("Option2").enabled());
    EXPECT_EQ(row("Image"), names({"l1", "j1"}));
    // A space with nothing typed is checked as a wrong answer too, and charPosition stays at 1.
    type(" ");  // again at once: wrong again, on the same character
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{"錯誤", "錯誤"}));
    EXPECT_EQ(parap->charPosition(), 1);
    // Another passage keeps the buttons locked until a character is accepted.
    menu("three");
    EXPECT_FALSE(parap->retryPending());
    EXPECT_FALSE(ctl("Option1").enabled());
    typeRight();
    EXPECT_TRUE(ctl("Option1").enabled());
    EXPECT_TRUE(ctl("Option2").enabled());
    EXPECT_EQ(caption("Label2"), "原 ");
    EXPECT_EQ(caption("Label3"), "始 ");
}

// Passage one's comma is character 6 and its full stop character 14, both with punctuation codes.
TEST_F(Article, PunctuationIsTypedWithItsOwnCode) {
    EXPECT_EQ(parap->codeTableEntry(6), "115121098099000");
    EXPECT_EQ(parap->codeTableEntry(14), "115121098102000");
    // Place 11 is character 6, the comma: it shows no hint pictures, and Label4 shows its letters
    // instead.
    advanceTo(11);
    EXPECT_EQ(caption("Label3"), "， ");
    EXPECT_EQ(hintText(), "s y b c");
    EXPECT_EQ(row("Image"), names({}));
    type("sybc ");
    EXPECT_TRUE(h.boxes.asked.empty());
    EXPECT_EQ(caption("Label2"), "北 風 呼 呼 吹 ， ");
    EXPECT_EQ(hintText(), "<hidden>");
}

// Passage one has 14 characters, so its last one is at place 2·14−1 = 27; accepting it loads
// passage two at its first character.
TEST_F(Article, AFinishedPassageLeadsToTheNextAndTheLastToTheFirst) {
    advanceTo(27);
    takeSounds();
    type("sybf ");
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"type.wav"});
    ASSERT_EQ(h.boxes.asked.size(), 1u);
    EXPECT_EQ(lastBox().text, "完成，下一篇");
    EXPECT_EQ(lastBox().title, "晶格");
    EXPECT_EQ(lastBox().icon, MsgIcon::Exclamation);
    EXPECT_EQ(caption("Label5"), "2");
    EXPECT_EQ(caption("Label3"), "天 ");
    EXPECT_EQ(caption("Label2"), "");
    EXPECT_EQ(hintText(), "<hidden>");
    EXPECT_EQ(parap->charPosition(), 3);

    menu("seven");
    // Place 251 is character 126, the last of passage seven; finishing it wraps around to passage
    // one.
    advanceTo(251);
    h.boxes.asked.clear();
    typeRight();
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"完成，下一篇"});
    EXPECT_EQ(caption("Label5"), "1");
    EXPECT_EQ(ctl("Label1").font().size, 20);
}

// p.letters gives the code with spaces between letters, and the spaces are stripped because a
// space submits the answer.
TEST_F(Article, EveryPassageCanBeTypedThroughInBothVariants) {
    for (int variant : {1, 2}) {
        for (int n = 1; n <= passageCount; ++n) {
            const Passage& p = *passage(n);
            menu(p.menu);
            for (std::size_t k = 0; k < p.codes.size(); ++k) {
                // Each menu load returns the window to right codes, and the direct variant is
                // clicked again before every character.
                if (variant == 2) useDirect();
                std::string keys;
                for (const char* c = p.letters(k, variant); *c; ++c)
                    if (*c != ' ') keys += *c;
                EXPECT_EQ(caption("Label3"), std::string(p.codes[k].character) + " ") << n << " " << k;
                type(keys + " ");
            }
            EXPECT_EQ(takeMessages(), std::vector<std::string>{"完成，下一篇"}) << "passage " << n << " variant " << variant;
        }
    }
}

TEST_F(Article, PersonTakesItsOwnDirectCodeInPassagesFiveAndSix) {
    menu("five");
    // Place 11 is character 6 of passage five, whose direct code is the single letter c.
    advanceTo(11);
    useDirect();
    EXPECT_EQ(parap->codeTableEntry(6), characterCode("c"));
    type("c ");
    EXPECT_TRUE(h.boxes.asked.empty());
    menu("six");
    // Place 71 is character 36 of passage six, with the direct code v v c.
    advanceTo(71);
    useDirect();
    EXPECT_EQ(parap->codeTableEntry(36), characterCode("v v c"));
    EXPECT_EQ(row("Image"), names({"c1"}));
    EXPECT_EQ(hintText(), "v    v");
    type("c ");
    // The hint shows only c1, yet the whole code v v c must be typed; c alone is wrong.
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"錯誤"});
    type("vvc ");
    EXPECT_TRUE(h.boxes.asked.empty());
}

// Loading passage one writes only its own 14 entries. Entry 15 keeps passage seven's value, and
// entry 126 keeps passage seven's last code.
TEST_F(Article, AShorterPassageLeavesTheRestOfTheCodeTable) {
    menu("seven");
    const std::string entry15 = parap->codeTableEntry(15);
    menu("one");
    EXPECT_EQ(parap->codeTableEntry(14), characterCode("s y b f"));
    EXPECT_EQ(parap->codeTableEntry(15), entry15);
    EXPECT_EQ(parap->codeTableEntry(126), characterCode("s y b f"));
}

TEST_F(Article, TypedLettersFillTheRowOfFive) {
    // Capital letters are drawn as their small letter pictures.
    type("aB");
    EXPECT_EQ(row("Picture"), names({"a", "b"}));
    EXPECT_EQ(source(ctl("Picture1")), "e:\\lxtyp\\a.bmp");
    // A non-letter still takes a slot, so the following A lands in box 4.
    type("1");  // not a letter: its box stays empty and the next key goes on
    type("Aa");
    EXPECT_EQ(row("Picture"), names({"a", "b", "", "a", "a"}));
    // After five keys, keyPosition is 6, one past the last slot.
    EXPECT_EQ(parap->keyPosition(), 6);
    type("z");  // a sixth key is dropped
    EXPECT_EQ(row("Picture"), names({"a", "b", "", "a", "a"}));
    // The dropped sixth key sets keyPosition back to 1 without storing anything.
    EXPECT_EQ(parap->keyPosition(), 1);
    type("c");  // stored in slot 1; its drawing only empties the row
    EXPECT_EQ(parap->typedKey(1), 'c');
    EXPECT_EQ(row("Picture"), names({}));
    // After the cleared row, drawing starts again from box 1.
    type("de");
    EXPECT_EQ(row("Picture"), names({"d", "e"}));
}

TEST_F(Article, BackspaceAndEsc) {
    type("lkx");
    // Backspace removes the last key and its picture and zeroes that slot, so the next key, j,
    // fills slot 2.
    key(8);
    EXPECT_EQ(row("Picture"), names({"l", "k"}));
    EXPECT_EQ(parap->typedKey(3), 0);
    key(8);
    type("j");
    EXPECT_EQ(row("Picture"), names({"l", "j"}));
    EXPECT_EQ(parap->typedKey(2), 'j');
    // l j is now the code, so 北 is accepted and 風 comes up.
    type(" ");
    EXPECT_TRUE(h.boxes.asked.empty());
    EXPECT_EQ(caption("Label3"), "風 ");

    type("xx");
    // Esc empties every slot and sets keyPosition back to 1, without checking the answer.
    key(27);
    EXPECT_EQ(row("Picture"), names({}));
    EXPECT_EQ(parap->typedKey(1), 0);
    EXPECT_EQ(parap->keyPosition(), 1);
    // "ioz" is the right code of 風, so the typing goes on normally after Esc.
    type("ioz ");
    EXPECT_TRUE(h.boxes.asked.empty());

    // Esc during a retry keeps the retry.
    type("q ");
    key(27);
    EXPECT_TRUE(parap->retryPending());
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"錯誤"});
}

// Backspace at slot 1 moves neither the key position nor the drawing slot below 1, and the later
// typing is unaffected.
TEST_F(Article, BackspaceWithNothingTypedTakesNothingBack) {
    key(8);
    key(8);
    EXPECT_EQ(parap->keyPosition(), 1);
    EXPECT_EQ(parap->showSlot(), 1);
    type("lj");
    EXPECT_EQ(row("Picture"), names({"l", "j"}));
    type(" ");
    EXPECT_TRUE(h.boxes.asked.empty());
    EXPECT_FALSE(h.app.ended());
}

// Each case gives the hint pictures and the Label4 text, or "<hidden>", for one character. Place
// is the character's offset in the passage text, and variant 2 means the direct codes.
TEST_F(Article, HintsOfTheCurrentCharacter) {
    struct Case {
        const char* menu;
        int variant;
        int place;
        std::vector<std::string> pictures;
        const char* label4;
    };
    const Case cases[] = {
        {"five", 2, 31, {"g1"}, "v  v"},
        {"five", 2, 67, {"g1", "c1"}, "v   v"},
        {"five", 2, 51, {"t1", "h1"}, "v   v"},
        {"five", 1, 3, {"c1", "g1", "k1"}, "<hidden>"},
        {"five", 2, 3, {"c1", "r3", "w2"}, "<hidden>"},
        {"five", 1, 75, {}, "s y b h"},
        {"five", 2, 35, {"u1", "i1", "u2", "a1"}, "<hidden>"},
        {"two", 2, 3, {"n1", "g1"}, "v    v"},
        {"two", 2, 15, {"y1", "d1"}, "v    v"},
        {"three", 1, 5, {"t2", "q1", "k1", "m1", "a1"}, "<hidden>"},
        {"three", 1, 23, {}, "s y b f "},
        {"four", 1, 9, {"j2", "v2", "u1", "l2", "i1"}, "<hidden>"},
        {"six", 1, 49, {}, "s y b c "},
        {"six", 1, 85, {}, "s y b f"},
        {"six", 2, 71, {"c1"}, "v    v"},
        {"six", 1, 35, {"b3", "r1", "b4", "m1"}, "<hidden>"},
        {"seven", 1, 21, {}, "s y b c "},
        {"seven", 1, 63, {}, "s y b c"},
        {"seven", 2, 9, {"t1", "h1"}, "v    v"},
        {"seven", 2, 29, {"t1", "h1"}, "v     v"},
        {"seven", 2, 47, {"g1"}, "v   v"},
        {"seven", 2, 205, {"p1", "o1"}, "v   v"},
        {"seven", 2, 111, {"k1", "g1", "r1", "o1", "o1"}, "<hidden>"},
        {"seven", 1, 111, {"b3", "r1", "f1"}, "<hidden>"},
    };
    for (const Case& c : cases) {
        menu(c.menu);
        advanceTo(c.place);
        // The direct variant is clicked only after advancing, so the characters before place are
        // typed in right codes.
        if (c.variant == 2) useDirect();
        EXPECT_EQ(parap->charPosition(), c.place + 2);
        EXPECT_EQ(row("Image"), names(c.pictures)) << c.menu << " " << c.place;
        EXPECT_EQ(hintText(), c.label4) << c.menu << " " << c.place;
        // Image1 shows a file from the lxtyp directory of the disc when there are hint pictures,
        // and no source at all otherwise.
        EXPECT_EQ(source(ctl("Image1")).substr(0, 9), c.pictures.empty() ? "" : "e:\\lxtyp\\");
    }
    EXPECT_TRUE(h.boxes.asked.empty());
}

TEST_F(Article, PastTheLastCharacterNothingMatchesAndTheHintStays) {
    menu("five");
    // Place 93 is the last character of passage five, which has 47 characters.
    advanceTo(93);
    EXPECT_EQ(parap->charPosition(), 95);
    // loadpic moves charPosition on by two, past the end: Label3 becomes blank, no hint picture
    // matches, and Label4 keeps the previous hint.
    parap->loadpic();  // the extra call checksub makes after the final full stop
    EXPECT_EQ(caption("Label3"), "  ");
    EXPECT_EQ(row("Image"), names({}));
    EXPECT_EQ(hintText(), "s y b f");
    EXPECT_EQ(parap->charPosition(), 97);
    EXPECT_EQ(parap->showSlot(), 1);
}

TEST_F(Article, AMissingPictureShowsEmptyAndTheWindowGoesOn) {
    // Removing j1.bmp takes away a hint picture, and removing l.bmp takes away the drawn l, while
    // the l1 hint stays.
    std::filesystem::remove(disc / "lxtyp" / "j1.bmp");
    std::filesystem::remove(disc / "lxtyp" / "l.bmp");
    menu("one");
    EXPECT_EQ(row("Image"), names({"l1"}));
    type("lj");
    // The missing picture leaves its box empty, but the key still counts toward the answer.
    EXPECT_EQ(row("Picture"), names({"", "j"}));
    type(" ");
    EXPECT_EQ(caption("Label3"), "風 ");
    EXPECT_EQ(row("Image"), names({"i1", "o1", "z2"}));
    EXPECT_FALSE(h.app.ended());
    // The window goes on without ending the program or recording a fatal error.
    EXPECT_EQ(h.app.fatalError(), "");
}

TEST_F(Article, LeavingTheWindow) {
    module.score = 17;
    advanceTo(5);
    useDirect();
    // Leaving through the choice menu unloads the window and keeps the score.
    menu("chose");
    EXPECT_FALSE(parap->isLoaded());
    EXPECT_TRUE(menu_form().isVisible());
    EXPECT_EQ(module.score, 17);
    // Opening the window again starts from passage one in right codes, whatever was shown before
    // leaving.
    choose("Option6");
    EXPECT_EQ(caption("Label5"), "1");
    EXPECT_EQ(caption("Label3"), "北 ");
    EXPECT_EQ(parap->codeMode(), rightCodes);
    EXPECT_TRUE(parap->get<OptionButton>("Option1").value());
    // The exit menu ends the program without asking.
    menu("exit");
    EXPECT_TRUE(h.app.ended());
    EXPECT_TRUE(h.boxes.asked.empty());
}

TEST_F(Article, ClosingTheWindowEndsTheProgram) {
    h.app.closeByUser(*parap);
    EXPECT_TRUE(h.app.ended());
}

}  // namespace
}  // namespace lx::mixdrill::testing
