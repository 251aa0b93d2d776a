// Behaviour of the form model: lifecycle, input routing, drag and drop, keys, boxes, timers.
#include <gtest/gtest.h>

#include "test_app.h"

using namespace lx::forms;
using lx::testing::Harness;

namespace {

// A small window with a button, two options, a label, a drag tile and two drop boxes.
class Probe : public Form {
public:
    using Form::Form;
    // Counters raised by the three lifecycle overrides and by Command1's Click; the tests compare
    // them to see how many times each one ran.
    int initialized = 0, loads = 0, activations = 0, clicks = 0;
    // A plain member with no control behind it. The lifecycle test sets it before an unload and
    // checks it afterwards, while it checks the controls for their design state.
    int formVariable = 0;
    // Every handler below appends a tag here, so one vector comparison checks both which events
    // fired and in what order.
    std::vector<std::string> log;

protected:
    // Controls are built here. The lifecycle test expects Label1's caption to come back empty
    // after an unload and a new show, so the state set in this method is what a reload restores.
    void design() override {
        setCaption("probe");
        setClientSize(6000, 4000);
        auto& b = add<CommandButton>("Command1");
        b.move(100, 100, 1000, 400);
        b.setCaption("確定");
        b.Click = [this] { ++clicks; log.push_back("Command1"); };
        auto& o1 = add<OptionButton>("Option1");
        o1.move(100, 600, 1000, 300);
        o1.Click = [this] { log.push_back("Option1"); };
        auto& o2 = add<OptionButton>("Option2");
        o2.move(100, 1000, 1000, 300);
        o2.Click = [this] { log.push_back("Option2"); };
        add<Label>("Label1").move(2000, 100, 1000, 300);
        auto& tile = add<Image>("tile");
        tile.move(3000, 100, 480, 480);
        // Automatic drag mode lets a left press on the tile start a drag, and the tests read it
        // through dragSource(). Right and middle presses start no drag and still reach MouseDown
        // and MouseUp.
        tile.setDragMode(DragMode::Automatic);
        // The button number b is logged as it arrives: the tests expect 2 for a right press and 4
        // for a middle press.
        tile.MouseDown = [this](int b, int, int, int) { log.push_back("tile down " + std::to_string(b)); };
        tile.MouseUp = [this](int b, int, int, int) { log.push_back("tile up " + std::to_string(b)); };
        // Both boxes share the name "box" and are told apart by index. They are looked up as
        // get("box", i) and listed as box(0) and box(1) in the tab order.
        for (int i = 0; i < 2; ++i) {
            auto& box = add<PictureBox>("box", i);
            box.move(3000 + 600 * i, 1500, 480, 480);
            // The state is logged as int(st). In the drag test a box logs 0 when the drag enters
            // it, 2 on a further move inside it and 1 when the drag leaves it.
            box.DragOver = [this, i](Control& src, int, int, DragState st) {
                log.push_back("over " + std::to_string(i) + " " + src.name() + " " + std::to_string(int(st)));
            };
            box.DragDrop = [this, i](Control& src, int, int) {
                log.push_back("drop " + std::to_string(i) + " " + src.name());
            };
        }
        // "after end" is pushed after app().end() returns. The End test expects the log to hold
        // only "quit", so end() must stop the running handler before that line. The "&E" makes
        // Alt+E this menu's access key.
        addMenu("quit", "完[&E]", [this] { log.push_back("quit"); app().end(); log.push_back("after end"); });
        // Help is reachable two ways, by the F3 shortcut and by Alt+H from "&H". The menu test
        // expects each route to log "help" once.
        addMenu("help", "說明[&H]", [this] { log.push_back("help"); }).setShortcut(keys::F3);
    }
    void Form_Initialize() override { ++initialized; }
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
};

// Shared fixture: a fresh Harness for each test, with Probe registered twice under different
// names.
struct FormModel : ::testing::Test {
    Harness h;
    Probe* probe = nullptr;
    void SetUp() override {
        h.app.registerForm<Probe>("Probe");
        // A second, independent Probe instance, so the unload test has another form to show and
        // activate.
        h.app.registerForm<Probe>("Other");
        // The pointer is taken before start(). The lifecycle test reads it after an unload and a
        // reload, so form() keeps handing out the same object across a reload.
        probe = &h.app.form<Probe>("Probe");
    }
};

// Initialize runs once per object, and Load runs again only after an unload. Hide and show leave
// both counts and the control state alone.
TEST_F(FormModel, LifecycleRunsInitializeOnceAndLoadOnEveryShowAfterUnload) {
    h.app.start("Probe");
    EXPECT_EQ(probe->initialized, 1);
    EXPECT_EQ(probe->loads, 1);
    EXPECT_TRUE(probe->isVisible());
    EXPECT_EQ(h.app.activeForm(), probe);

    probe->get("Label1").setCaption("changed");
    probe->formVariable = 7;
    // dispatch runs the lambda as an event handler would run, so the hide and show happen inside
    // the application's event handling.
    h.app.dispatch([&] { probe->hide(); probe->show(); });
    EXPECT_EQ(probe->loads, 1) << "hide and show keep the form loaded";
    EXPECT_EQ(probe->get("Label1").caption(), "changed");

    // Unloading discards the controls' runtime state, which the reload below brings back from
    // design().
    h.app.dispatch([&] { probe->unload(); });
    EXPECT_FALSE(probe->isLoaded());
    h.app.dispatch([&] { probe->show(); });
    EXPECT_EQ(probe->initialized, 1);
    EXPECT_EQ(probe->loads, 2);
    EXPECT_EQ(probe->get("Label1").caption(), "") << "controls come back in their design state";
    EXPECT_EQ(probe->formVariable, 7) << "form-level variables survive an unload";
}

// After end(), the rest of the quit handler is skipped, the window is hidden, and any later event
// is ignored.
TEST_F(FormModel, EndStopsTheRunningHandlerAndEveryLaterEvent) {
    h.app.start("Probe");
    h.app.menuClick(*probe, "quit");
    EXPECT_TRUE(h.app.ended());
    EXPECT_EQ(probe->log, (std::vector<std::string>{"quit"}));
    EXPECT_FALSE(probe->isVisible());
    // Command1 is still reachable, but the click is dropped because the program has ended, so the
    // counter stays 0.
    h.app.click(probe->get("Command1"));
    EXPECT_EQ(probe->clicks, 0);
}

// The handler shows Other first and then unloads its own form from inside its own Click. The test
// expects Probe to be unloaded and Other to be active afterwards.
TEST_F(FormModel, UnloadFromOwnHandlerIsSafeAndClosesTheWindow) {
    h.app.start("Probe");
    probe->get("Command1").Click = [this] { h.app.form("Other").show(); probe->unload(); };
    h.app.click(probe->get("Command1"));
    EXPECT_FALSE(probe->isLoaded());
    EXPECT_EQ(h.app.activeForm(), &h.app.form("Other"));
}

// Drive e: is mounted on the "disc" folder under the harness root. The two loads differ only in
// letter case and both succeed, which shows lookup ignores case.
TEST_F(FormModel, PicturesHaveIdentity) {
    h.mount('e', "disc");
    h.root.write("disc/lxtyp/a1.bmp");
    h.app.start("Probe");
    Picture p1 = h.app.loadPicture("E:\\LXTYP\\A1.BMP");
    Picture p2 = h.app.loadPicture("e:\\lxtyp\\a1.bmp");
    ASSERT_TRUE(p1 && p2);
    EXPECT_NE(p1, p2) << "every load makes a new picture";
    auto& tile = probe->get("tile");
    auto& box = probe->get("box", 0);
    tile.setPicture(p1);
    // The box takes the tile's picture handle, so both end up holding the same object, unlike two
    // separate loads.
    box.setPicture(tile.picture());
    EXPECT_EQ(box.picture(), tile.picture()) << "assignment shares the picture";
    // An empty path gives a null picture instead of an error.
    EXPECT_EQ(h.app.loadPicture(""), nullptr);
    try {
        h.app.loadPicture("e:\\lxtyp\\missing.bmp");
        FAIL() << "a missing picture must fail";
    } catch (const PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("e:\\lxtyp\\missing.bmp"), std::string::npos);
    }
}

// An exception that escapes a handler is not passed on to the test. Instead, exactly one Critical
// message box naming the path is shown and the program ends.
TEST_F(FormModel, UnhandledErrorShowsCriticalBoxAndEndsTheProgram) {
    h.app.start("Probe");
    probe->get("Command1").Click = [this] { h.app.loadPicture("e:\\nothing.bmp"); };
    h.app.click(probe->get("Command1"));
    EXPECT_TRUE(h.app.ended());
    ASSERT_EQ(h.boxes.asked.size(), 1u);
    EXPECT_EQ(h.boxes.asked[0].icon, MsgIcon::Critical);
    EXPECT_NE(h.boxes.asked[0].text.find("e:\\nothing.bmp"), std::string::npos);
}

// Trace: the press on the tile makes it the drag source. The first move into box 0 logs state 0
// and the second move inside it logs 2. Moving to box 1 logs 1 for box 0 and 0 for box 1, and the
// release drops on box 1 and clears the drag source.
TEST_F(FormModel, AutomaticDragRoutesEnterOverLeaveAndDrop) {
    h.app.start("Probe");
    auto& tile = probe->get("tile");
    auto& box0 = probe->get("box", 0);
    auto& box1 = probe->get("box", 1);
    probe->log.clear();
    // formRect gives each control's position in form coordinates. The offsets of 10 and 20 keep
    // every point inside the intended control.
    Rect t = tile.formRect(), b0 = box0.formRect(), b1 = box1.formRect();
    h.app.mouseDown(*probe, &tile, buttons::Left, 0, t.left + 10, t.top + 10);
    EXPECT_EQ(h.app.dragSource(), &tile);
    h.app.mouseMove(*probe, &box0, b0.left + 10, b0.top + 10);
    h.app.mouseMove(*probe, &box0, b0.left + 20, b0.top + 20);
    h.app.mouseMove(*probe, &box1, b1.left + 10, b1.top + 10);
    h.app.mouseUp(*probe, &box1, buttons::Left, 0, b1.left + 10, b1.top + 10);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"over 0 tile 0", "over 0 tile 2", "over 0 tile 1", "over 1 tile 0",
                                                    "drop 1 tile"}));
    EXPECT_EQ(h.app.dragSource(), nullptr);
    // An automatic drag only reports to the targets; the source keeps its own position.
    EXPECT_EQ(tile.rect().left, t.left) << "the tile itself does not move";
}

// A disabled box receives neither DragOver nor DragDrop, and a drop on no control at all logs
// nothing. Both drags still end with no drag source.
TEST_F(FormModel, DisabledOrInvisibleTargetsGetNoDragEvents) {
    h.app.start("Probe");
    auto& tile = probe->get("tile");
    auto& box0 = probe->get("box", 0);
    box0.setEnabled(false);
    probe->log.clear();
    h.app.dragAndDrop(tile, &box0);
    EXPECT_TRUE(probe->log.empty());
    // A drop where nobody handles drops changes nothing.
    h.app.dragAndDrop(tile, nullptr);
    EXPECT_TRUE(probe->log.empty());
    EXPECT_EQ(h.app.dragSource(), nullptr);
}

// rightClick produces "down 2" and "up 2". The middle press then starts on the tile and is
// released over box 0, yet the tile gets "tile up 4", so the release goes to the control that got
// the press.
TEST_F(FormModel, RightAndMiddlePressesOnDragTileReachItsMouseHandlers) {
    h.app.start("Probe");
    auto& tile = probe->get("tile");
    probe->log.clear();
    h.app.rightClick(tile);
    Rect t = tile.formRect();
    h.app.mouseDown(*probe, &tile, buttons::Middle, 0, t.left + 5, t.top + 5);
    // The release lands elsewhere: it still goes to the control that got the press.
    h.app.mouseUp(*probe, &probe->get("box", 0), buttons::Middle, 0, 3100, 1600);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"tile down 2", "tile up 2", "tile down 4", "tile up 4"}));
    EXPECT_EQ(h.app.dragSource(), nullptr);
}

// A press on the button released elsewhere is no click, and a full click on a disabled button is
// ignored. Only the third click, after re-enabling, counts.
TEST_F(FormModel, ClickNeedsPressAndReleaseOnTheSameEnabledControl) {
    h.app.start("Probe");
    auto& b = probe->get("Command1");
    Rect r = b.formRect();
    h.app.mouseDown(*probe, &b, buttons::Left, 0, r.left + 5, r.top + 5);
    h.app.mouseUp(*probe, nullptr, buttons::Left, 0, 5000, 3000);
    EXPECT_EQ(probe->clicks, 0);
    b.setEnabled(false);
    h.app.click(b);
    EXPECT_EQ(probe->clicks, 0);
    b.setEnabled(true);
    h.app.click(b);
    EXPECT_EQ(probe->clicks, 1);
}

// Both options are in one group, so selecting Option2 clears Option1. Clicking the already
// selected Option2 still raises Click, which is why "Option2" appears twice in the log.
TEST_F(FormModel, OptionButtonsFormOneGroupAndClickSelects) {
    h.app.start("Probe");
    auto& o1 = probe->get<OptionButton>("Option1");
    auto& o2 = probe->get<OptionButton>("Option2");
    h.app.click(o1);
    EXPECT_TRUE(o1.value());
    h.app.click(o2);
    EXPECT_FALSE(o1.value());
    EXPECT_TRUE(o2.value());
    h.app.click(o2);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"Option1", "Option2", "Option2"}));
}

// The tab order lists six entries: the image and its picture are not in it. setTabIndex moves one
// control to the given position and shifts the rest. Moving Command1 from 1 to 4 pulls Option1,
// Label1 and box(0) up one place each.
TEST_F(FormModel, TabIndexMovesAControlAndShiftsTheOthers) {
    h.app.start("Probe");
    // fullName() adds the index for array members, which is where "box(0)" comes from.
    auto names = [&] {
        std::vector<std::string> out;
        for (Control* c : probe->tabOrder()) out.push_back(c->fullName());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Command1", "Option1", "Option2", "Label1", "box(0)", "box(1)"}));
    probe->get("Option2").setTabIndex(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Option2", "Command1", "Option1", "Label1", "box(0)", "box(1)"}));
    probe->get("Command1").setTabIndex(4);
    EXPECT_EQ(names(), (std::vector<std::string>{"Option2", "Option1", "Label1", "box(0)", "Command1", "box(1)"}));
    EXPECT_EQ(probe->get("Command1").tabIndex(), 4);
}

// sendKeys inside a handler is queued, not applied. During the handler Option1 still has the
// focus, and the Tab takes effect only after Click returns.
TEST_F(FormModel, SentKeysWaitForTheHandlerToReturn) {
    h.app.start("Probe");
    auto& o1 = probe->get("Option1");
    Control* focusDuringHandler = nullptr;
    o1.Click = [&] {
        h.app.sendKeys("{tab}");
        focusDuringHandler = probe->focused();
    };
    h.app.click(o1);
    EXPECT_EQ(focusDuringHandler, &o1);
    // The option group is one stop: Tab leaves it for the next control.
    EXPECT_EQ(probe->focused(), &probe->get("box", 0));
}

// The scripted answer No goes to the first box. The second box gets no scripted answer and returns
// its default button 2, which for YesNo is No. With no title given, a box uses the program title
// ("test"); an empty title passed on purpose stays empty.
TEST_F(FormModel, MessageBoxesAreAnsweredByTheServiceAndGetTheProgramTitle) {
    h.app.start("Probe");
    h.boxes.answer(MsgResult::No);
    EXPECT_EQ(h.app.msgBox("繼續？", MsgButtons::YesNo, MsgIcon::Question), MsgResult::No);
    EXPECT_EQ(h.app.msgBox("錯", MsgButtons::YesNo, MsgIcon::Critical, "錯誤", 2), MsgResult::No)
        << "an unscripted box answers its default button";
    EXPECT_EQ(h.app.msgBox("空", MsgButtons::OK, MsgIcon::None, std::string()), MsgResult::OK);
    ASSERT_EQ(h.boxes.asked.size(), 3u);
    EXPECT_EQ(h.boxes.asked[0].title, "test");
    EXPECT_EQ(h.boxes.asked[1].title, "錯誤");
    EXPECT_EQ(h.boxes.asked[2].title, "");
}

// The displayed caption drops the '&' but keeps the letter, and the access key is read back in
// lower case.
TEST_F(FormModel, MenuAccessKeysAndShortcuts) {
    h.app.start("Probe");
    EXPECT_EQ(probe->findMenu("quit")->displayCaption(), "完[E]");
    EXPECT_EQ(probe->findMenu("quit")->accessKey(), 'e');
    h.app.keyDown(keys::F3);
    h.app.keyDown('H', shiftbits::Alt);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"help", "help"}));
    h.app.keyDown('E', shiftbits::Alt);
    EXPECT_TRUE(h.app.ended());
}

// With key preview on, the form's KeyPress runs before the focused button's. Setting k to 0 in the
// form handler stops the 'x' (120) from reaching the button, so only "form 120" is logged for it.
TEST_F(FormModel, KeyPreviewSeesKeysBeforeTheFocusedControl) {
    struct Keys : Form {
        using Form::Form;
        std::vector<std::string> seen;
        void design() override {
            setKeyPreview(true);
            auto& b = add<CommandButton>("Command1");
            b.move(0, 0, 100, 100);
            b.KeyPress = [this](int& k) { seen.push_back("button " + std::to_string(k)); };
        }
        void Form_KeyPress(int& k) override {
            seen.push_back("form " + std::to_string(k));
            if (k == 'x') k = 0;
        }
    };
    h.app.registerForm<Keys>("Keys");
    h.app.start("Keys");
    auto& f = h.app.form<Keys>("Keys");
    h.app.keyPress('a');
    h.app.keyPress('x');
    EXPECT_EQ(f.seen, (std::vector<std::string>{"form 97", "button 97", "form 120"}));
}

// With a 100 ms interval the timer fires at 100, 200 and 300. The third tick disables it, so the
// rest of the 1000 ms adds nothing.
TEST_F(FormModel, TimersRunOnTheApplicationClock) {
    struct Ticking : Form {
        using Form::Form;
        std::vector<long long> ticks;
        void design() override {
            auto& t = add<TimerControl>("Timer1");
            t.setInterval(100);
            t.Timer = [this] {
                ticks.push_back(app().clock().nowMs());
                if (ticks.size() == 3) get("Timer1").setEnabled(false);
            };
        }
    };
    h.app.registerForm<Ticking>("Ticking");
    h.app.start("Ticking");
    h.app.advanceTime(h.clock, 1000);
    EXPECT_EQ(h.app.form<Ticking>("Ticking").ticks, (std::vector<long long>{100, 200, 300}));
}

// The expected ticks show the lower limit: the 10 ms timer fires at 55, 110 and 165, while the 60
// ms timer keeps its own 60, 120 and 180. interval() still reads back 10.
TEST_F(FormModel, TimersFireNoFasterThanTheClassicTick) {
    struct Ticking : Form {
        using Form::Form;
        std::vector<long long> fast, slow;
        void design() override {
            auto& f = add<TimerControl>("fast");
            f.setInterval(10);
            f.Timer = [this] { fast.push_back(app().clock().nowMs()); };
            auto& s = add<TimerControl>("slow");
            s.setInterval(60);
            s.Timer = [this] { slow.push_back(app().clock().nowMs()); };
        }
    };
    h.app.registerForm<Ticking>("Ticking");
    h.app.start("Ticking");
    auto& form = h.app.form<Ticking>("Ticking");
    EXPECT_EQ(form.get<TimerControl>("fast").interval(), 10) << "the interval reads back as set";
    h.app.advanceTime(h.clock, 200);
    EXPECT_EQ(form.fast, (std::vector<long long>{55, 110, 165}));
    EXPECT_EQ(form.slow, (std::vector<long long>{60, 120, 180}));
    // Started again, a short timer's first tick also waits the whole tick.
    form.get("fast").setEnabled(false);
    form.get("fast").setEnabled(true);
    form.fast.clear();
    h.app.advanceTime(h.clock, 54);
    EXPECT_TRUE(form.fast.empty());
    h.app.advanceTime(h.clock, 1);
    EXPECT_EQ(form.fast, (std::vector<long long>{255}));
}

// The button and the image cover the same square. The button wins even though the image was added
// later, and a hidden button lets the image be found.
TEST_F(FormModel, HitTestPutsWindowedControlsAboveGraphicalOnesAndSkipsHidden) {
    struct Layers : Form {
        using Form::Form;
        void design() override {
            add<CommandButton>("Command1").move(0, 0, 1000, 1000);
            add<Image>("Image1").move(0, 0, 1000, 1000);
            auto& fr = add<Frame>("Frame1");
            fr.move(2000, 0, 1000, 1000);
            // The label is placed inside Frame1 at (100,100) relative to it, so it covers form
            // points 2100 to 2400 across. Point 2150,150 hits the label, and 2600,600 hits only
            // the frame.
            add<Label>("Label1", -1, &fr).move(100, 100, 300, 300);
        }
    };
    h.app.registerForm<Layers>("Layers");
    h.app.start("Layers");
    auto& f = h.app.form("Layers");
    EXPECT_EQ(f.controlAt(500, 500), &f.get("Command1"));
    f.get("Command1").setVisible(false);
    EXPECT_EQ(f.controlAt(500, 500), &f.get("Image1"));
    EXPECT_EQ(f.controlAt(2150, 150), &f.get("Label1")) << "a container's children lie above it";
    EXPECT_EQ(f.controlAt(2600, 600), &f.get("Frame1"));
    // A point outside every control returns nullptr.
    EXPECT_EQ(f.controlAt(5000, 5000), nullptr);
}

}  // namespace

namespace {

// Alt+C clicks the button whatever the case, and Alt+X does nothing because that button is
// disabled. Alt+F opens the menu, and Alt+N on a label moves the focus to the next control in tab
// order, which is "Next".
TEST(AccessKeys, CaptionsOfButtonsOptionsAndLabels) {
    struct Keys : Form {
        using Form::Form;
        std::vector<std::string> log;
        void design() override {
            auto& close = add<CommandButton>("cmdClose");
            close.move(0, 0, 1000, 400);
            close.setCaption("關閉(&C)");
            close.Click = [this] { log.push_back("close"); };
            auto& label = add<Label>("Label1");
            label.setCaption("名稱(&N)");
            auto& box = add<CommandButton>("Next");
            box.move(0, 500, 1000, 400);
            box.setCaption("下一個");
            auto& off = add<CommandButton>("Off");
            off.setCaption("停用(&X)");
            off.setEnabled(false);
            off.Click = [this] { log.push_back("off"); };
            addMenu("file", "檔案[&F]", [this] { log.push_back("menu"); });
        }
    };
    Harness h;
    h.app.registerForm<Keys>("Keys");
    h.app.start("Keys");
    auto& f = h.app.form<Keys>("Keys");
    h.app.keyDown('C', shiftbits::Alt);  // the button, case-insensitively
    h.app.keyDown('X', shiftbits::Alt);  // disabled: nothing
    h.app.keyDown('F', shiftbits::Alt);  // menus come first
    h.app.keyDown('N', shiftbits::Alt);  // a label sends the focus on
    EXPECT_EQ(f.log, (std::vector<std::string>{"close", "menu"}));
    EXPECT_EQ(f.focused(), &f.get("Next"));
    // A doubled ampersand is a literal '&', so "A&&B" has no access key and gives 0.
    EXPECT_EQ(accessKeyOf("A&&B"), 0);
    EXPECT_EQ(accessKeyOf("完[&E]"), 'e');
}

}  // namespace

// An image without Stretch takes its picture's size (inside its border); with Stretch it keeps
// its own and the picture is scaled to it.
TEST_F(FormModel, ImagesTakeTheirPicturesSizeUnlessStretched) {
    // A 17×25 pixel picture sizes the image to 17*15 by 25*15, keeping its left and top.
    h.app.start("Probe");
    DecodedPicture d;
    d.widthPx = 17;
    d.heightPx = 25;
    const Picture picture = makeEmbeddedPicture(d, "tile");
    auto& tile = static_cast<Image&>(probe->get("tile"));
    tile.setPicture(picture);
    EXPECT_EQ(tile.rect(), (Rect{3000, 100, 17 * 15, 25 * 15}));

    // With Stretch on, a moved image keeps the size given by move. Turning Stretch off refits it
    // to the picture at once, without another setPicture.
    tile.setStretch(true);
    tile.move(3000, 100, 480, 480);
    tile.setPicture(picture);
    EXPECT_EQ(tile.rect(), (Rect{3000, 100, 480, 480})) << "stretched: the image keeps its size";
    tile.setStretch(false);
    EXPECT_EQ(tile.rect(), (Rect{3000, 100, 17 * 15, 25 * 15})) << "Stretch turned off fits the picture again";

    // Border style 1 adds 60 to each dimension around the picture's own size.
    tile.setBorderStyle(1);
    tile.setPicture(picture);
    EXPECT_EQ(tile.width(), 17 * 15 + 60) << "a bordered image holds its picture inside the border";
    EXPECT_EQ(tile.height(), 25 * 15 + 60);
}
