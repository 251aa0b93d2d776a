// Every character that reaches a program, typed or committed by the input method, is one key
// press: the form's KeyPress (key preview), the control's KeyPress, then the focused text box. And
// while the program keeps its windows busy, input waits and follows in order.
#include <gtest/gtest.h>

#include "forms/key_router.h"
#include "forms/text_controls.h"
#include "test_app.h"

using namespace lx::forms;
using lx::testing::Harness;

namespace {

// A form with two text boxes, a button and a 100 ms timer. Its handlers log the key values they
// see and can swap in a configured value.
class Typing : public Form {
public:
    using Form::Form;
    std::vector<std::string> log;
    // What the handlers do to the value: a replacement for one value, and 0 cancels.
    int previewReplaces = 0, previewWith = 0, boxReplaces = 0, boxWith = 0;
    int ticks = 0;

    void Form_KeyPress(int& keyAscii) override {
        log.push_back("form " + std::to_string(keyAscii));
        if (previewReplaces && keyAscii == previewReplaces) keyAscii = previewWith;
    }

protected:
    void design() override {
        setClientSize(6000, 4000);
        auto& box = add<TextBox>("Text1");
        box.move(100, 100, 2000, 375);
        box.KeyPress = [this](int& keyAscii) {
            log.push_back("box " + std::to_string(keyAscii));
            if (boxReplaces && keyAscii == boxReplaces) keyAscii = boxWith;
        };
        auto& other = add<TextBox>("Text2");
        other.move(100, 600, 2000, 375);
        auto& button = add<CommandButton>("Command1");
        button.move(100, 1200, 1000, 400);
        button.Click = [this] { log.push_back("click"); };
        auto& timer = add<TimerControl>("Timer1");
        timer.setInterval(100);
        timer.Timer = [this] { ++ticks; };
    }
};

// Each test gets a started Typing form with key preview on, switched on through dispatch like any
// handler code.
struct KeyPress : ::testing::Test {
    Harness h;
    Typing* form = nullptr;
    void SetUp() override {
        h.app.registerForm<Typing>("Typing");
        h.app.start("Typing");
        form = &h.app.form<Typing>("Typing");
        h.app.dispatch([&] { form->setKeyPreview(true); });
    }
    Control& box() { return form->get("Text1"); }
};

// Each character goes first to the form, then to the text box's KeyPress, and is then inserted.
// The value is the character's Big5 code read as a signed 16-bit number; for example 0xA141
// becomes 0xA141 − 65536 = −24255. A character with no Big5 code shows as 63 but is still inserted
// as itself.
TEST_F(KeyPress, EachCharacterGoesToThePreviewThenTheControlThenTheBox) {
    struct Case {
        const char* what;
        char32_t character;
        int value;          // as the handlers see it
        const char* typed;  // what the box holds afterwards
    };
    const Case cases[] = {
        {"an ASCII letter", U'a', 97, "a"},
        {"a capital", U'Q', 81, "Q"},
        {"a Big5 character: its code as a signed 16-bit number", U'中', -23388, "中"},
        {"a Big5 punctuation mark", U'，', static_cast<std::int16_t>(0xA141), "，"},
        {"a character of the letter font's user-defined area", U'\uE020', static_cast<std::int16_t>(0xFA60), "\uE020"},
        {"a character outside Big5 is a question mark but goes in as itself", U'é', 63, "é"},
        {"a character beyond the 16-bit plane", U'\U00020000', 63, "\U00020000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->log.clear();
        h.app.dispatch([&] { box().setText(""); });
        h.app.typeCharacter(c.character);
        const std::string v = std::to_string(c.value);
        EXPECT_EQ(form->log, (std::vector<std::string>{"form " + v, "box " + v}));
        EXPECT_EQ(box().text(), c.typed);
        EXPECT_EQ(keyAsciiOfCharacter(c.character), c.value);
    }
}

// Enter reaches both handlers as 13 but adds nothing to a single-line box. Control characters
// committed as text are dropped before any handler sees them.
TEST_F(KeyPress, EnterFromTheKeyboardAndControlCharactersOfCommittedText) {
    form->log.clear();
    h.app.typeKey(keys::Return, 13);
    EXPECT_EQ(form->log, (std::vector<std::string>{"form 13", "box 13"}));
    EXPECT_EQ(box().text(), "") << "a single-line box takes no line break";
    form->log.clear();
    for (char32_t c : {U'\r', U'\n', U'\t', U'\x7F'}) h.app.typeCharacter(c);
    EXPECT_TRUE(form->log.empty()) << "committed control characters are dropped";
}

// The table runs through cancel and replace cases at each stage. In "another Big5 code" the
// preview turns −23388 (中) into −23323, so the box handler sees −23323 and 文 is inserted. In the
// last case 200 stands for no character, so nothing is inserted.
TEST_F(KeyPress, AHandlerCancelsOrReplacesTheCharacter) {
    struct Case {
        const char* what;
        int previewReplaces, previewWith, boxReplaces, boxWith;
        char32_t character;
        std::vector<std::string> log;
        const char* typed;
    };
    const Case cases[] = {
        {"the preview cancels: the control never sees it", -23388, 0, 0, 0, U'中', {"form -23388"}, ""},
        {"the control cancels", 0, 0, 63, 0, U'é', {"form 63", "box 63"}, ""},
        {"a letter for a character", 0, 0, -23388, 'x', U'中', {"form -23388", "box -23388"}, "x"},
        {"another Big5 code", -23388, -23323, 0, 0, U'中', {"form -23388", "box -23323"}, "文"},
        {"a question mark for a character outside Big5", 0, 0, 63, 63, U'é', {"form 63", "box 63"}, "é"},
        {"a character for a letter", 'a', -23388, 0, 0, U'a', {"form 97", "box -23388"}, "中"},
        {"a value that stands for nothing", 0, 0, 'a', 200, U'a', {"form 97", "box 97"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->log.clear();
        form->previewReplaces = c.previewReplaces;
        form->previewWith = c.previewWith;
        form->boxReplaces = c.boxReplaces;
        form->boxWith = c.boxWith;
        h.app.dispatch([&] { box().setText(""); });
        h.app.typeCharacter(c.character);
        EXPECT_EQ(form->log, c.log);
        EXPECT_EQ(box().text(), c.typed);
    }
}

// The signed (−23388) and unsigned (0xA4A4) forms of a code map to the same character. Control
// codes, values with no character, and −1 all map to 0.
TEST_F(KeyPress, KeyValuesStandForTheirCharacters) {
    const std::pair<int, char32_t> values[] = {
        {'a', U'a'}, {' ', U' '}, {-23388, U'中'}, {0xA4A4, U'中'}, {static_cast<std::int16_t>(0xFA40), U'\uE000'},
        {13, 0},     {8, 0},      {127, 0},        {200, 0},         {-1, 0} /* FFFF: no Big5 code */,
    };
    for (auto [value, character] : values) EXPECT_EQ(characterOfKeyAscii(value), character) << value;
}

// With the button focused, only the form's preview sees the character. The button has no KeyPress
// handler and neither text box changes.
TEST_F(KeyPress, WithoutATextBoxTheCharacterStillReachesTheHandlers) {
    h.app.dispatch([&] { form->get("Command1").setFocus(); });
    form->log.clear();
    h.app.typeCharacter(U'中');
    EXPECT_EQ(form->log, (std::vector<std::string>{"form -23388"}));
    EXPECT_EQ(box().text(), "");
    EXPECT_EQ(form->get("Text2").text(), "");
}

// After the first tick, busyFor holds all input for 500 ms. At 500 the busy callback runs first
// and moves the focus to Text2. The held input then replays in order: 中 and 'a' go into Text2, the
// click moves the focus to Command1, and 文 reaches only the form. The timer ticks that fell due
// while busy fire once, raising ticks to 2.
TEST_F(KeyPress, WhileTheProgramIsBusyInputWaitsAndFollowsInOrder) {
    h.app.advanceTime(h.clock, 100);
    ASSERT_EQ(form->ticks, 1);
    form->log.clear();
    h.app.dispatch([&] {
        h.app.busyFor(500, [&] {
            form->log.push_back("busy over");
            form->get("Text2").setFocus();
        });
    });
    h.app.typeCharacter(U'中');
    h.app.typeKey('A', 'a');
    h.app.click(form->get("Command1"));
    h.app.typeCharacter(U'文');
    EXPECT_TRUE(form->log.empty());
    h.app.advanceTime(h.clock, 499);
    EXPECT_TRUE(form->log.empty());
    EXPECT_EQ(form->ticks, 1) << "no timer fires while the program is busy";
    h.app.advanceTime(h.clock, 1);
    EXPECT_EQ(form->log, (std::vector<std::string>{"busy over", "form -23388", "form 97", "click", "form -23323"}));
    EXPECT_EQ(form->get("Text2").text(), "中a") << "the click took the focus before 文 came";
    EXPECT_EQ(form->focused(), &form->get("Command1"));
    EXPECT_EQ(form->ticks, 2) << "the timers that fell due meanwhile fire once";
    EXPECT_FALSE(h.app.busy());
}

// The busy callback unloads the form, so the held click and character have no target and are
// dropped without a fatal error. In the second half, end() discards both the held input and the
// pending busy callback, so nothing is logged.
TEST_F(KeyPress, HeldInputForAControlThatHasGoneIsDropped) {
    h.app.dispatch([&] { h.app.busyFor(100, [&] { form->unload(); }); });
    h.app.click(form->get("Command1"));
    h.app.typeCharacter(U'中');
    h.app.advanceTime(h.clock, 100);
    EXPECT_FALSE(form->isLoaded());
    EXPECT_TRUE(h.app.fatalError().empty());
    // Ending the program forgets what it held.
    h.app.start("Typing");
    ASSERT_TRUE(form->isVisible());
    form->log.clear();
    h.app.dispatch([&] { h.app.busyFor(100, [&] { form->log.push_back("busy over"); }); });
    h.app.typeCharacter(U'中');
    h.app.end();
    h.app.advanceTime(h.clock, 100);
    EXPECT_TRUE(form->log.empty());
}

}  // namespace
