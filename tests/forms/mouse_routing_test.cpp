// The mouse as the classic toolkit routes it: a push button or check box takes every press, so
// two quick clicks are two clicks; the second press elsewhere is a double click; each button's
// release goes to the control that got that button's press.
#include <gtest/gtest.h>

#include "test_app.h"

using namespace lx::forms;
using lx::testing::Harness;

namespace {

class Pad : public Form {
public:
    using Form::Form;
    std::vector<std::string> log;

protected:
    void design() override {
        setClientSize(6000, 4000);
        auto& button = add<CommandButton>("Command1");
        button.move(100, 100, 1000, 400);
        button.Click = [this] { log.push_back("click"); };
        button.DblClick = [this] { log.push_back("button dblclick"); };
        auto& check = add<CheckBox>("Check1");
        check.move(100, 600, 1000, 300);
        check.Click = [this, &check] { log.push_back("check " + std::to_string(check.value())); };
        auto& option = add<OptionButton>("Option1");
        option.move(100, 1000, 1000, 300);
        option.Click = [this] { log.push_back("option click"); };
        option.DblClick = [this] { log.push_back("option dblclick"); };
        auto& label = add<Label>("Label1");
        label.move(100, 1400, 1000, 300);
        label.Click = [this] { log.push_back("label click"); };
        label.DblClick = [this] { log.push_back("label dblclick"); };
        label.MouseUp = [this](int b, int, int, int) { log.push_back("label up " + std::to_string(b)); };
        for (int i = 0; i < 2; ++i) {
            auto& tile = add<Image>("tile", i);
            tile.move(3000 + 600 * i, 100, 480, 480);
            tile.MouseDown = [this, i](int b, int, int, int) {
                log.push_back("tile" + std::to_string(i) + " down " + std::to_string(b));
            };
            tile.MouseUp = [this, i](int b, int, int, int) {
                log.push_back("tile" + std::to_string(i) + " up " + std::to_string(b));
            };
            tile.Click = [this, i] { log.push_back("tile" + std::to_string(i) + " click"); };
        }
    }
};

struct MouseRouting : ::testing::Test {
    Harness h;
    Pad* pad = nullptr;
    void SetUp() override {
        h.app.registerForm<Pad>("Pad");
        pad = &h.app.form<Pad>("Pad");
        h.app.start("Pad");
        pad->log.clear();
    }
    Control& get(const char* name, int index = -1) { return pad->get(name, index); }
    static void centre(Control& c, int& x, int& y) {
        const Rect r = c.formRect();
        x = r.left + r.width / 2;
        y = r.top + r.height / 2;
    }
    void press(Control& c, int button) {
        int x, y;
        centre(c, x, y);
        h.app.mouseDown(*pad, &c, button, 0, x, y);
    }
    void release(Control& c, int button) {
        int x, y;
        centre(c, x, y);
        h.app.mouseUp(*pad, &c, button, 0, x, y);
    }
    // A quick double click as the window system reports it: press, release, second press, release.
    void doubleClick(Control& c) {
        int x, y;
        centre(c, x, y);
        h.app.mouseDown(*pad, &c, buttons::Left, 0, x, y);
        h.app.mouseUp(*pad, &c, buttons::Left, 0, x, y);
        h.app.secondPress(*pad, &c, buttons::Left, 0, x, y);
        h.app.mouseUp(*pad, &c, buttons::Left, 0, x, y);
    }
    std::vector<std::string> take() { return std::exchange(pad->log, {}); }
};

using Lines = std::vector<std::string>;

TEST_F(MouseRouting, ADoubleClickIsTwoClicksOnPushButtonsAndCheckBoxesAndADoubleClickElsewhere) {
    doubleClick(get("Command1"));
    EXPECT_EQ(take(), (Lines{"click", "click"}));
    doubleClick(get("Check1"));
    EXPECT_EQ(take(), (Lines{"check 1", "check 0"}));
    doubleClick(get("Option1"));
    EXPECT_EQ(take(), (Lines{"option click", "option dblclick"}));
    // The release that ends a double click reaches the control, but makes no second click.
    doubleClick(get("Label1"));
    EXPECT_EQ(take(), (Lines{"label up 1", "label click", "label dblclick", "label up 1"}));
    // Many quick clicks on a button: every press counts.
    for (int i = 0; i < 5; ++i) doubleClick(get("Command1"));
    EXPECT_EQ(take().size(), 10u);
}

TEST_F(MouseRouting, TheSecondPressOfAnotherButtonIsAPlainPress) {
    int x, y;
    centre(get("tile", 0), x, y);
    h.app.mouseDown(*pad, &get("tile", 0), buttons::Right, 0, x, y);
    h.app.mouseUp(*pad, &get("tile", 0), buttons::Right, 0, x, y);
    h.app.secondPress(*pad, &get("tile", 0), buttons::Right, 0, x, y);
    h.app.mouseUp(*pad, &get("tile", 0), buttons::Right, 0, x, y);
    EXPECT_EQ(take(), (Lines{"tile0 down 2", "tile0 up 2", "tile0 down 2", "tile0 up 2"}));
}

TEST_F(MouseRouting, EachButtonsReleaseGoesWhereItsPressWent) {
    // Right held on a tile, a left click meanwhile, the right released last.
    press(get("tile", 0), buttons::Right);
    press(get("tile", 1), buttons::Left);  // the capture takes it, wherever the pointer is
    release(get("tile", 1), buttons::Left);
    release(get("tile", 1), buttons::Right);
    EXPECT_EQ(take(), (Lines{"tile0 down 2", "tile0 down 1", "tile0 up 1", "tile0 up 2"}));
    // The right released first, the left last: the click still needs the release on the control.
    press(get("tile", 1), buttons::Left);
    press(get("tile", 1), buttons::Right);
    release(get("tile", 0), buttons::Right);
    release(get("tile", 1), buttons::Left);
    EXPECT_EQ(take(), (Lines{"tile1 down 1", "tile1 down 2", "tile1 up 2", "tile1 up 1", "tile1 click"}));
    // With every button up, the next press starts afresh on the control under the pointer.
    press(get("tile", 0), buttons::Middle);
    release(get("tile", 1), buttons::Middle);
    EXPECT_EQ(take(), (Lines{"tile0 down 4", "tile0 up 4"}));
    // A release whose press nobody saw goes nowhere.
    release(get("tile", 0), buttons::Right);
    EXPECT_TRUE(take().empty());
}

TEST_F(MouseRouting, UnloadingTheFormDropsTheCapture) {
    press(get("tile", 0), buttons::Right);
    pad->unload();
    h.app.start("Pad");
    pad->log.clear();
    press(get("tile", 1), buttons::Left);
    release(get("tile", 1), buttons::Left);
    EXPECT_EQ(take(), (Lines{"tile1 down 1", "tile1 up 1", "tile1 click"}));
}

}  // namespace
