// The renderer on a small form of its own: placement, painting, and input reaching the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "forms/application.h"
#include "platform/big5.h"
#include "view/fonts.h"
#include "view/form_window.h"
#include "view/geometry.h"
#include "view/pictures.h"
#include "view/text.h"
#include "view/view_host.h"

namespace lx::view {
namespace {

using namespace lx::forms;

// Plays nothing and stops nothing, so the application can be given a sound service without any
// audio during these tests.
class SilentSound final : public SoundPlayer {
public:
    void play(const std::string&) override {}
    void stop() override {}
};

// Fills a w by h picture with one ARGB value; at 8 by 8 that is 64 copies of argb. The pixel
// vector is shared and const, and the picture is handed to makeEmbeddedPicture under the name
// "solid".
Picture solidPicture(int w, int h, std::uint32_t argb) {
    DecodedPicture d;
    d.widthPx = w;
    d.heightPx = h;
    d.pixels = std::make_shared<const std::vector<std::uint32_t>>(static_cast<std::size_t>(w * h), argb);
    return makeEmbeddedPicture(std::move(d), "solid");
}

// A form with one control of each kind the tests touch; what happens is written to `log`.
class SampleForm final : public Form {
public:
    using Form::Form;
    // Each handler below appends one line here, in the order events arrive; the tests compare the
    // whole vector, so one extra or missing entry fails them.
    std::vector<std::string> log;

    void Form_KeyDown(int& keyCode, int shift) override { log.push_back("down " + std::to_string(keyCode) + "/" + std::to_string(shift)); }
    // Logs the ASCII value first, then runs onKeyPress if a test set one, so that test can act,
    // such as running timers in a loop of its own, while the key press is still being handled.
    void Form_KeyPress(int& keyAscii) override {
        log.push_back("press " + std::to_string(keyAscii));
        if (onKeyPress) onKeyPress();
    }
    // Empty unless a test sets it; only the test of input held in a pause does.
    std::function<void()> onKeyPress;
    // Only drops that land on the form itself reach here, such as a tile released over the
    // disabled "Filled" box.
    void Form_DragDrop(Control& source, int, int) override { log.push_back("form drop " + source.name()); }

protected:
    // Sizes are in twips: 6000 by 4500 at 15 twips a pixel give a 400 by 300 pixel client area at
    // scale 1. Key preview is on, and the keys test expects these form handlers to log keys while
    // the button has focus.
    void design() override {
        setCaption("測試視窗");
        setClientSize(6000, 4500);
        setBackColor(colors::nearWhite);
        setKeyPreview(true);

        // The caption holds a single letter glyph; the painting test expects every dark pixel
        // inside the box of one Chinese character at the label's top-left corner.
        auto& glyph = add<Label>("Glyph");
        glyph.setRect({300, 300, 1500, 600});
        glyph.setCaption(withGlyphs("{FA60}"));
        glyph.setBackColor(colors::white);
        glyph.setFontSize(24);

        auto& button = add<CommandButton>("Command1");
        button.setRect({300, 1200, 1200, 450});
        button.setCaption("確   定");
        // Logs "click"; both the mouse click test and the Enter key test expect exactly this
        // entry.
        button.Click = [this] { log.push_back("click"); };

        // Automatic drag mode: a press on the tile starts the drag at once, which the drag test
        // checks through app_.dragSource() straight after the press.
        auto& tile = add<Image>("Tile");
        tile.setStretch(true);
        tile.setRect({300, 2000, 600, 600});
        tile.setPicture(solidPicture(8, 8, 0xFF0000FF));
        tile.setDragMode(DragMode::Automatic);

        // Two 900 twip square boxes at left 2000 and 3200; both log drops and drag entries under
        // their own name, but "Filled" is disabled below, so in the drag test only "Open" logs.
        for (auto [name, left] : {std::pair{"Open", 2000}, std::pair{"Filled", 3200}}) {
            auto& box = add<PictureBox>(name);
            box.setRect({left, 2000, 900, 900});
            // Copied into a std::string so that each lambda holds its own name.
            std::string n = name;
            box.DragDrop = [this, n](Control& src, int, int) { log.push_back(n + " drop " + src.name()); };
            // Only the Enter state is logged, so passing into the box adds one "enter" line
            // however many moves follow.
            box.DragOver = [this, n](Control&, int, int, DragState st) {
                if (st == DragState::Enter) log.push_back(n + " enter");
            };
        }
        get("Filled").setEnabled(false);

        // The auto-size test changes this caption and expects the widget one line high and at
        // least as wide as the new text.
        auto& number = add<Label>("Number");
        number.setRect({4000, 3800, 480, 345});
        number.setCaption("(01)");
        number.setFont(Font{"Comic Sans MS", 12});
        number.setAutoSize(true);

        auto& frame = add<Frame>("Frame1");
        frame.setRect({3000, 300, 2400, 1200});
        frame.setCaption("字母選擇");
        // Given &frame as its container, so its rectangle of 200,300 twips is measured from the
        // frame's corner, not the form's.
        auto& inner = add<Label>("Inner", -1, &frame);
        inner.setRect({200, 300, 900, 400});
        inner.setCaption("內");

        // "exit" is a command on the bar itself with access key E; "file" opens a submenu with one
        // item.
        addMenu("exit", "完[&E]", [this] { log.push_back("exit menu"); });
        auto& file = addMenu("file", "檔案[&F]");
        file.add("open", "開啟[&O]", [this] { log.push_back("open menu"); });
    }
};

// Parameterised by the scale, 1 or 2; pixel expectations in the tests multiply by s().
class ViewHostTest : public testing::TestWithParam<int> {
protected:
    // Members are built in declaration order: dir_ before files_, which maps drive c to its path,
    // and the services before app_, which gets their addresses. view_ becomes app_'s observer
    // before Sample starts, so windowOf can return the form's window.
    ViewHostTest()
        : files_(DriveMap::parse("c=" + dir_.path().toStdString())),
          app_("測試", Services{&boxes_, &clock_, &random_, &files_, &sound_, &starter_, &decoder_}),
          view_(app_, GetParam()) {
        app_.setObserver(&view_);
        view_.setQuitHandler([this] { ++quits_; });
        app_.registerForm<SampleForm>("Sample");
        app_.start("Sample");
        form_ = &app_.form<SampleForm>("Sample");
        window_ = view_.windowOf(*form_);
        // Activating and focusing the window lets key clicks sent to window_ reach the form; if no
        // window was made, the first test fails on its null check.
        if (window_) {
            QApplication::setActiveWindow(window_);
            window_->setFocus();
        }
    }

    int s() const { return GetParam(); }
    QWidget* client() const { return view_.clientAreaOf(*form_); }
    // Converts the control's formRect at the current scale and takes its centre, in the client
    // area's pixel coordinates that mouse() sends.
    QPoint centreOf(const char* name) const { return pixelRect(form_->get(name).formRect(), s()).center(); }
    // A press and a move report the left button as held and a release reports none; a move carries
    // no button of its own. That is how a drag looks to the view.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent e(type, at, client()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : b, held,
                      Qt::NoModifier);
        QApplication::sendEvent(client(), &e);
    }
    // The 3 pixel move after the press comes before the move to the target, then the release lands
    // there.
    void dragFromTo(const char* from, const char* to) {
        mouse(QEvent::MouseButtonPress, centreOf(from));
        mouse(QEvent::MouseMove, centreOf(from) + QPoint(3, 3));
        mouse(QEvent::MouseMove, centreOf(to));
        mouse(QEvent::MouseButtonRelease, centreOf(to));
    }
    std::vector<std::string>& log() { return form_->log; }

    QTemporaryDir dir_;
    ScriptedMessageBoxes boxes_;
    ManualClock clock_;
    ScriptedRandom random_{0.5};
    FileSystem files_;
    SilentSound sound_;
    RecordingProgramStarter starter_;
    QtPictureDecoder decoder_;
    Application app_;
    // Declared after app_, so it is built after it and destroyed before it.
    ViewHost view_;
    SampleForm* form_ = nullptr;
    FormWindow* window_ = nullptr;
    // Counts calls of the quit handler; the closing tests expect exactly one.
    int quits_ = 0;
};

TEST_P(ViewHostTest, WindowAndControlsSitWhereTheFormSays) {
    ASSERT_NE(window_, nullptr);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(window_->objectName(), QStringLiteral("Sample"));
    EXPECT_EQ(window_->windowRole(), QStringLiteral("Sample"));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("測試視窗"));
    // 6000 by 4500 twips at 15 twips a pixel are 400 by 300 pixels, times the scale.
    EXPECT_EQ(client()->size(), QSize(400 * s(), 300 * s()));
    // The menu bar lies outside the client area.
    EXPECT_EQ(window_->height(), client()->height() + window_->menuBarHeight());
    EXPECT_GT(window_->menuBarHeight(), 0);

    // Each top-level control's widget sits directly on the client area, at its rect() in pixels at
    // scale s().
    for (const char* name : {"Glyph", "Command1", "Tile", "Open", "Filled", "Frame1"}) {
        QWidget* w = view_.widgetOf(form_->get(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->parentWidget(), client()) << name;
        EXPECT_EQ(w->geometry(), pixelRect(form_->get(name).rect(), s())) << name;
    }
    // A control in a frame is the frame's child, placed relative to it.
    QWidget* inner = view_.widgetOf(form_->get("Inner"));
    EXPECT_EQ(inner->parentWidget(), view_.widgetOf(form_->get("Frame1")));
    EXPECT_EQ(inner->geometry(), pixelRect({200, 300, 900, 400}, s()));
}

TEST_P(ViewHostTest, ModelChangesReachTheWidgets) {
    Control& button = form_->get("Command1");
    QWidget* w = view_.widgetOf(button);
    // The changes run inside dispatch; the expectations after it read the widgets once the view
    // has heard them. 600,900 twips become 40,60 pixels; 4500 by 3000 become 300 by 200.
    app_.dispatch([&] {
        button.move(600, 900);
        form_->get("Tile").setVisible(false);
        form_->setCaption("新標題");
        form_->setClientSize(4500, 3000);
    });
    EXPECT_EQ(w->pos(), QPoint(40 * s(), 60 * s()));
    EXPECT_FALSE(view_.widgetOf(form_->get("Tile"))->isVisible());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("新標題"));
    EXPECT_EQ(client()->size(), QSize(300 * s(), 200 * s()));
    // Bringing a control to the front restacks the widgets.
    auto indexIn = [&](const char* name) { return client()->children().indexOf(view_.widgetOf(form_->get(name))); };
    // "Open" was added before "Filled", so its widget comes first among the client's children;
    // after zOrder(0) it comes after, and Qt stacks later siblings above earlier ones.
    ASSERT_LT(indexIn("Open"), indexIn("Filled"));
    app_.dispatch([&] { form_->get("Open").zOrder(0); });
    EXPECT_GT(indexIn("Open"), indexIn("Filled"));
    // A control added at run time (a new element of an array) gets its widget.
    app_.dispatch([&] {
        auto& more = form_->add<Label>("More", 1);
        more.setRect({0, 0, 300, 300});
    });
    ASSERT_NE(view_.widgetOf(form_->get("More", 1)), nullptr);
    EXPECT_TRUE(view_.widgetOf(form_->get("More", 1))->isVisible());
}

// The caption changes inside dispatch; the widget must be at least the text's width, exactly the
// ceiling of one line's height, and keep the design position.
TEST_P(ViewHostTest, AnAutoSizedLabelFitsItsTextOnOneLine) {
    Label& number = form_->get<Label>("Number");
    app_.dispatch([&] { number.setCaption("* (01)"); });
    QWidget* w = view_.widgetOf(number);
    const QFont font = qtFont(number.font(), s());
    EXPECT_GE(w->width(), static_cast<int>(textWidth(QStringLiteral("* (01)"), font, s())));
    EXPECT_EQ(w->height(), static_cast<int>(std::ceil(lineHeight(font, s()))));
    EXPECT_EQ(w->pos(), pixelRect(number.rect(), s()).topLeft());
}

TEST_P(ViewHostTest, ALetterInALabelIsPaintedInItsGlyphBox) {
    QWidget* label = view_.widgetOf(form_->get("Glyph"));
    // Renders only the label's widget, so coordinates start at the label's top-left corner.
    const QImage img = label->grab().toImage();
    const QFontMetricsF fm(qtFont(form_->get("Glyph").font(), s()));
    const int cjk = static_cast<int>(fm.horizontalAdvance(QChar(0x4E2D)));
    int inBox = 0, outside = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (qGray(img.pixel(x, y)) > 128) continue;
            (x <= cjk + 1 && y <= fm.height() + 1 ? inBox : outside)++;
        }
    // At least 30 dark pixels at scale 1 and 120 at scale 2, all within the one-character box plus
    // a pixel of slack; the int truncation of cjk is what that slack covers.
    EXPECT_GT(inBox, 30 * s() * s());
    EXPECT_EQ(outside, 0);
}

TEST_P(ViewHostTest, AClickOnAButtonRunsItsClickHandler) {
    QTest::mouseClick(client(), Qt::LeftButton, Qt::NoModifier, centreOf("Command1"));
    EXPECT_EQ(log(), std::vector<std::string>{"click"});
    // Pressing and releasing elsewhere is no click of the button.
    mouse(QEvent::MouseButtonPress, centreOf("Command1"));
    EXPECT_TRUE(view_.isPressed(form_->get("Command1")));
    // The point 1,1 lies outside the button, whose top-left is 20,80 pixels at scale 1, so moving
    // there releases the button's pressed look and the release is no click.
    mouse(QEvent::MouseMove, QPoint(1, 1));
    EXPECT_FALSE(view_.isPressed(form_->get("Command1")));
    mouse(QEvent::MouseButtonRelease, QPoint(1, 1));
    EXPECT_EQ(log().size(), 1u);
}

TEST_P(ViewHostTest, DraggedTileDropsOnAnEnabledBoxOnly) {
    // The drag image exists before any drag; it shows while a drag runs and hides when it ends.
    QWidget* ghost = client()->findChild<QWidget*>(QStringLiteral("dragImage"));
    ASSERT_NE(ghost, nullptr);
    mouse(QEvent::MouseButtonPress, centreOf("Tile"));
    ASSERT_EQ(app_.dragSource(), &form_->get("Tile"));
    EXPECT_TRUE(ghost->isVisible());
    mouse(QEvent::MouseMove, centreOf("Open"));
    mouse(QEvent::MouseButtonRelease, centreOf("Open"));
    EXPECT_FALSE(ghost->isVisible());
    EXPECT_EQ(app_.dragSource(), nullptr);
    EXPECT_EQ(log(), (std::vector<std::string>{"Open enter", "Open drop Tile"}));

    log().clear();
    dragFromTo("Tile", "Filled");
    // The disabled box hears nothing; the drop lands on the form beneath it.
    EXPECT_EQ(log(), std::vector<std::string>{"form drop Tile"});
}

TEST_P(ViewHostTest, MenuAccessKeysWorkInEitherCase) {
    QMenuBar* bar = window_->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_GE(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("完[&E]"));
    EXPECT_EQ(bar->actions()[0]->menu(), nullptr);  // a command on the bar itself
    EXPECT_NE(bar->actions()[1]->menu(), nullptr);

    // Alt with E and Alt with Shift and E must each run the command once, hence the count of 2.
    QTest::keyClick(window_, Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(window_, Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(std::count(log().begin(), log().end(), "exit menu"), 2);
    // Clicking the command on the bar runs it too.
    log().clear();
    bar->actions()[0]->trigger();
    EXPECT_EQ(log(), std::vector<std::string>{"exit menu"});
    // The bar follows the menus' state.
    app_.dispatch([&] { form_->findMenu("exit")->setEnabled(false); });
    // After the menus change, the visible bar is looked up again among all the window's menu bars
    // rather than reusing the earlier pointer.
    bar = nullptr;
    for (QMenuBar* b : window_->findChildren<QMenuBar*>())
        if (!b->isHidden()) bar = b;
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->actions()[0]->isEnabled());
}

TEST_P(ViewHostTest, KeysReachTheFormWithTheirCodes) {
    QTest::keyClick(window_, Qt::Key_A);
    QTest::keyClick(window_, Qt::Key_Return);
    QTest::keyClick(window_, Qt::Key_F3);
    // Enter also clicks the focused button, as the toolkit does.
    EXPECT_EQ(log(), (std::vector<std::string>{"down 65/0", "press 97", "down 13/0", "press 13", "click", "down 114/0"}));
    // Tab belongs to the model's focus order and makes no character.
    log().clear();
    Control* before = form_->focused();
    QTest::keyClick(window_, Qt::Key_Tab);
    EXPECT_TRUE(log().empty());
    // Focus must have moved to another control.
    EXPECT_NE(form_->focused(), before);
}

TEST_P(ViewHostTest, ClosingTheLastWindowUnloadsTheFormAndQuits) {
    // Closing the only window unloads the form, removes its window and quits once.
    window_->close();
    EXPECT_FALSE(form_->isLoaded());
    EXPECT_EQ(view_.windowOf(*form_), nullptr);
    EXPECT_EQ(quits_, 1);
}

TEST_P(ViewHostTest, EndingTheProgramClosesEveryWindow) {
    // The handler ends the program from inside a click; the window must be gone and quit called
    // once.
    form_->get<CommandButton>("Command1").Click = [this] { app_.end(); };
    QTest::mouseClick(client(), Qt::LeftButton, Qt::NoModifier, centreOf("Command1"));
    EXPECT_TRUE(app_.ended());
    EXPECT_EQ(view_.windowOf(*form_), nullptr);
    EXPECT_EQ(quits_, 1);
}

// Forms that place themselves: maximised, centred, or where their left and top say.
class PlacedForm final : public Form {
public:
    // State and position are kept until design applies them.
    PlacedForm(Application& app, std::string name, WindowState state, StartPosition pos)
        : Form(app, std::move(name)), state_(state), pos_(pos) {}

protected:
    void design() override {
        setClientSize(3000, 1500);
        setWindowState(state_);
        setStartPosition(pos_);
        // 1500,750 twips are 100,50 pixels; the Manual form is expected there on the virtual
        // screen.
        setPosition(1500, 750);
    }

private:
    WindowState state_;
    StartPosition pos_;
};

TEST_P(ViewHostTest, FormsArePlacedOnTheOldScreen) {
    auto reg = [&](const char* name, WindowState st, StartPosition pos) {
        // Each form gets a factory capturing its name, state and position by value.
        app_.registerForm(name, [=](Application& a) { return std::make_unique<PlacedForm>(a, name, st, pos); });
    };
    reg("Max", WindowState::Maximized, StartPosition::WindowsDefault);
    reg("Centre", WindowState::Normal, StartPosition::CenterScreen);
    reg("Manual", WindowState::Normal, StartPosition::Manual);
    app_.dispatch([&] {
        for (const char* n : {"Max", "Centre", "Manual"}) app_.form(n).show();
    });
    const QRect screen = view_.virtualScreen();
    // The virtual screen is 800 by 600 times the scale, whatever the real screen.
    EXPECT_EQ(screen.size(), QSize(800 * s(), 600 * s()));
    FormWindow* max = view_.windowOf(app_.form("Max"));
    // A maximised form fills the 800 by 600 screen, not the real one, whatever its design size.
    EXPECT_EQ(max->pos(), screen.topLeft());
    EXPECT_EQ(max->clientArea()->width(), 800 * s());
    EXPECT_LE(max->height(), 600 * s());
    EXPECT_GT(max->height(), 500 * s());
    FormWindow* centre = view_.windowOf(app_.form("Centre"));
    // Centred up to the frame the window system adds around it.
    const QPoint off = centre->frameGeometry().center() - screen.center();
    // Within 6 pixels, counting both axes.
    EXPECT_LE(off.manhattanLength(), 6) << off.x() << "," << off.y();
    EXPECT_EQ(view_.windowOf(app_.form("Manual"))->pos(), screen.topLeft() + QPoint(100 * s(), 50 * s()));
}

TEST_P(ViewHostTest, TheStartStyleAppliesToTheFirstWindowOnly) {
    // A second view with its own start style takes over as observer; the last line gives app_ back
    // to view_, so app_ points at no view once this one is destroyed at the end of the test.
    ViewHost view(app_, s());
    view.setQuitHandler([] {});
    view.setStartStyle(WindowStyle::MinimizedFocus);
    app_.setObserver(&view);
    app_.registerForm("One", [](Application& a) {
        return std::make_unique<PlacedForm>(a, "One", WindowState::Normal, StartPosition::Manual);
    });
    app_.registerForm("Two", [](Application& a) {
        return std::make_unique<PlacedForm>(a, "Two", WindowState::Normal, StartPosition::Manual);
    });
    app_.dispatch([&] { app_.form("One").show(); });
    app_.dispatch([&] { app_.form("Two").show(); });
    EXPECT_TRUE(view.windowOf(app_.form("One"))->isMinimized());
    EXPECT_FALSE(view.windowOf(app_.form("Two"))->isMinimized());
    app_.setObserver(&view_);
}

TEST_P(ViewHostTest, AMinimisedStartIsTheStartUpFormsNotThatOfAWindowItsLoadShows) {
    ViewHost view(app_, s());
    view.setQuitHandler([] {});
    // The minimised start is tied to "Menu", so "Progress", shown first in the same handler, stays
    // normal.
    view.setStartStyle(WindowStyle::MinimizedFocus, "Menu");
    app_.setObserver(&view);
    app_.registerForm("Progress", [](Application& a) {
        return std::make_unique<PlacedForm>(a, "Progress", WindowState::Normal, StartPosition::Manual);
    });
    app_.registerForm("Menu", [](Application& a) {
        return std::make_unique<PlacedForm>(a, "Menu", WindowState::Normal, StartPosition::Manual);
    });
    app_.dispatch([&] {
        app_.form("Progress").show();
        app_.form("Menu").show();
    });
    EXPECT_FALSE(view.windowOf(app_.form("Progress"))->isMinimized());
    EXPECT_TRUE(view.windowOf(app_.form("Menu"))->isMinimized());
    app_.setObserver(&view_);
}

// Runs the event loop until every timer due within `ms` from now has fired: a timer set now for
// `ms` fires after them, however slowly the machine runs.
void runTimersDueWithin(int ms) {
    bool fired = false;
    QTimer::singleShot(ms, [&] { fired = true; });
    // Fails the test if the single shot has not fired within 60 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired; }, 60000));
}

TEST_P(ViewHostTest, AProgramEndsWhenNoWindowShowsAndNoHandlerRuns) {
    app_.registerForm("Progress", [](Application& a) {
        return std::make_unique<PlacedForm>(a, "Progress", WindowState::Normal, StartPosition::Manual);
    });
    // A handler (a long load) shows a window; the learner closes every window while it runs.
    app_.dispatch([&] {
        app_.form("Progress").show();
        window_->close();
        view_.windowOf(app_.form("Progress"))->close();
        QCoreApplication::processEvents();
        // Checked inside the handler, after events ran, while the program still counts as busy.
        EXPECT_EQ(quits_, 0) << "the handler is still running";
        form_->show();
    });
    runTimersDueWithin(200);  // the view looks again 50 ms after a handler
    EXPECT_EQ(quits_, 0) << "the handler showed a window again";
    // Fetched again, since the earlier window was closed and the form shown anew.
    window_ = view_.windowOf(*form_);
    window_->close();
    // Closed outside any handler, the last window quits at once.
    EXPECT_EQ(quits_, 1);
    // Closed for good inside a handler: the program ends once the handler is over.
    quits_ = 0;
    app_.dispatch([&] {
        app_.form("Progress").show();
        view_.windowOf(app_.form("Progress"))->close();
    });
    EXPECT_EQ(quits_, 0);
    runTimersDueWithin(200);  // the view looks again 50 ms after a handler
    EXPECT_EQ(quits_, 1);
}

// Two timers, stopped until a test starts them (or the slow one running from the start); each
// tick is logged with the time it came.
class TimerForm final : public Form {
public:
    // With running true only "Slow" starts enabled.
    TimerForm(Application& app, std::string name, bool running = false) : Form(app, std::move(name)), running_(running) {}
    std::vector<std::string> log;
    std::function<void()> duringSlowTick;

protected:
    void design() override {
        for (auto [name, interval] : {std::pair{"Slow", 300}, std::pair{"Fast", 10}}) {
            auto& t = add<TimerControl>(name);
            t.setInterval(interval);
            t.setEnabled(running_ && interval == 300);
            std::string n = name;
            // Logs the name and the clock time; "Slow" then runs duringSlowTick if set.
            t.Timer = [this, n] {
                log.push_back(n + " " + std::to_string(app().clock().nowMs()));
                if (n == "Slow" && duringSlowTick) duringSlowTick();
            };
        }
    }

private:
    bool running_;
};

TEST_P(ViewHostTest, TheViewSleepsUntilTheNextTimerIsDue) {
    EXPECT_EQ(view_.wakeUpIn(), std::nullopt) << "no timer runs: nothing wakes the program but input";
    app_.registerForm<TimerForm>("Timers");
    app_.registerForm("Running", [](Application& a) { return std::make_unique<TimerForm>(a, "Running", true); });
    clock_.set(1000);
    // Loaded, not shown: its timers run all the same.
    auto& f = app_.loadedForm<TimerForm>("Timers");
    auto& slow = f.get<TimerControl>("Slow");
    auto& fast = f.get<TimerControl>("Fast");
    EXPECT_EQ(view_.wakeUpIn(), std::nullopt);

    // What happened in a step: the ticks and the end of a pause, then the keys the start-up form
    // had meanwhile.
    const auto step = [&](const char* what, const std::function<void()>& act, std::optional<int> wake,
                          std::vector<std::string> happened = {}) {
        // Clears both logs, acts, checks the wake-up, then appends the start-up form's log after
        // the ticks before comparing.
        f.log.clear();
        log().clear();
        act();
        EXPECT_EQ(view_.wakeUpIn(), wake) << what;
        f.log.insert(f.log.end(), log().begin(), log().end());
        EXPECT_EQ(f.log, happened) << what;
    };
    step("a timer is started", [&] { slow.setEnabled(true); }, 300);
    // With the clock at 1100, a 10 ms timer wakes the view in 55, its shortest tick. A new 100 ms
    // interval at 1120 makes it due at 1220; stopping it leaves Slow due at 1300, 180 from then.
    step("a faster one, at the shortest tick", [&] { clock_.advance(100); fast.setEnabled(true); }, 55);
    step("its interval set anew", [&] { clock_.advance(20); fast.setInterval(100); }, 100);
    step("it is stopped", [&] { fast.setEnabled(false); }, 180);
    step("woken before anything is due", [&] { clock_.advance(30); view_.runTimers(); }, 150);
    step("a round of timers", [&] { clock_.set(1300); view_.runTimers(); }, 300, {"Slow 1300"});
    // Slow was due at 1600 but runs at 1640, so the next tick is at 1940, 300 later.
    step("a round that comes late counts the next tick from then", [&] { clock_.set(1640); view_.runTimers(); }, 300,
         {"Slow 1640"});
    step("a busy pause holds the timers",
         [&] { app_.dispatch([&] { app_.busyFor(1000, [&] { f.log.push_back("pause over"); }); }); }, 1000);
    step("input is held meanwhile", [&] { clock_.advance(500); app_.keyPress('a'); view_.runTimers(); }, 500);
    // The pause set at 1640 for 1000 ms ends at 2640: the pause end, the held Slow tick and the
    // held key come in that order, and Slow is next due at 2940.
    step("the pause ends", [&] { clock_.set(2640); view_.runTimers(); }, 300,
         {"pause over", "Slow 2640", "press 97"});
    step("the last timer is stopped", [&] { slow.setEnabled(false); }, std::nullopt);
    // A pause wakes the view even with no timer running.
    step("a pause with no timer running", [&] { app_.dispatch([&] { app_.busyFor(700, [] {}); }); }, 700);
    step("ends all the same", [&] { app_.keyPress('b'); clock_.advance(700); view_.runTimers(); }, std::nullopt,
         {"press 98"});
    step("a timer runs again", [&] { slow.setEnabled(true); }, 300);
    step("its form is unloaded", [&] { f.unload(); }, std::nullopt);
    step("a form loads with a timer running", [&] { app_.dispatch([&] { app_.form("Running").show(); }); }, 300);
    step("the program ends", [&] { app_.end(); }, std::nullopt);
}

TEST_P(ViewHostTest, NoRoundOfTimersStartsInsideAnother) {
    app_.registerForm("Running", [](Application& a) { return std::make_unique<TimerForm>(a, "Running", true); });
    // Fast's enable at 250 makes it due at 305, the 55 ms shortest tick.
    auto& f = app_.loadedForm<TimerForm>("Running");  // Slow due at 300
    clock_.set(250);
    f.get("Fast").setEnabled(true);  // due at 305
    // Slow's handler waits in a loop of its own (a message box's), where the wake-up comes again
    // once Fast is due.
    f.duringSlowTick = [&] {
        clock_.advance(60);
        view_.runTimers();
        f.log.push_back("Slow's box closed");
    };
    clock_.set(300);
    view_.runTimers();
    EXPECT_EQ(f.log, (std::vector<std::string>{"Slow 300", "Slow's box closed"}));
    // Fast was due at 305, the clock reads 360, and its tick did not run inside Slow's round.
    EXPECT_EQ(view_.wakeUpIn(), 0) << "Fast is due: the next round comes at once";
    view_.runTimers();
    EXPECT_EQ(f.log, (std::vector<std::string>{"Slow 300", "Slow's box closed", "Fast 360"}));
    // Fast ran at 360, so it is next due at 415.
    EXPECT_EQ(view_.wakeUpIn(), 55);
}

// A key held during a pause that opens a box when it is handed over (a wrong answer's retry box):
// the timers go on in the box's loop, as behind a box opened at any other time.
TEST_P(ViewHostTest, TimersRunBehindABoxThatInputHeldInAPauseOpens) {
    app_.registerForm("Running", [](Application& a) { return std::make_unique<TimerForm>(a, "Running", true); });
    auto& f = app_.loadedForm<TimerForm>("Running");  // Slow due at 300
    // The pause runs from 0 to 100 and the key 'a' is held behind it.
    app_.dispatch([&] { app_.busyFor(100, [&] { f.log.push_back("pause over"); }); });
    app_.keyPress('a');
    std::optional<int> wakeInBox;
    form_->onKeyPress = [&] {
        f.log.push_back("box opened");
        wakeInBox = view_.wakeUpIn();
        clock_.set(300);  // the box's loop, woken when Slow is due
        view_.runTimers();
        f.log.push_back("box closed");
    };
    clock_.set(100);
    view_.runTimers();
    // At 100 the held key runs this handler, with Slow due at 300.
    EXPECT_EQ(wakeInBox, 200) << "the box's loop is woken for the next tick";
    EXPECT_EQ(f.log, (std::vector<std::string>{"pause over", "box opened", "Slow 300", "box closed"}));
    EXPECT_EQ(log(), (std::vector<std::string>{"press 97"}));
    // Slow ran at 300, so it is next due at 600.
    EXPECT_EQ(view_.wakeUpIn(), 300);
}

// Every test of this fixture runs at scale 1 and at scale 2.
INSTANTIATE_TEST_SUITE_P(Scales, ViewHostTest, testing::Values(1, 2));

}  // namespace
}  // namespace lx::view
