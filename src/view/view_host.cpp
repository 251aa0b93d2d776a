#include "view/view_host.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <algorithm>
#include <limits>

#include "view/form_window.h"
#include "view/geometry.h"
#include "view/input_method_ext.h"
#include "view/keys.h"
#include "view/lists_ext.h"

namespace lx::view {

using forms::Control;
using forms::Form;

namespace {

int buttonCode(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return forms::buttons::Left;
        case Qt::RightButton: return forms::buttons::Right;
        case Qt::MiddleButton: return forms::buttons::Middle;
        default: return 0;
    }
}

}  // namespace

ViewHost::ViewHost(forms::Application& app, int scale) : app_(app), scale_(std::max(1, scale)) {
    quit_ = [] { QCoreApplication::exit(0); };
    // The program sleeps until its next timer is due (or input comes); the model says when that
    // changes.
    wakeUp_.setTimerType(Qt::PreciseTimer);
    wakeUp_.setSingleShot(true);
    QObject::connect(&wakeUp_, &QTimer::timeout, [this] { runTimers(); });
    armWakeUp();
}

ViewHost::~ViewHost() {
    app_.setObserver(nullptr);
    wakeUp_.stop();
    for (auto& [f, w] : windows_) delete w;
}

template <class F>
void ViewHost::callModel(F f) {
    ++modelDepth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{modelDepth_};
    f();
}

QRect ViewHost::virtualScreen() const {
    QRect avail(0, 0, 800 * scale_, 600 * scale_);
    if (QScreen* screen = QGuiApplication::primaryScreen()) avail = screen->availableGeometry();
    const QSize size(800 * scale_, 600 * scale_);
    const int x = avail.left() + std::max(0, (avail.width() - size.width()) / 2);
    const int y = avail.top() + std::max(0, (avail.height() - size.height()) / 2);
    return {QPoint(x, y), size};
}

FormWindow* ViewHost::windowOf(const Form& f) const {
    auto it = windows_.find(&f);
    return it == windows_.end() ? nullptr : it->second;
}

ControlWidget* ViewHost::widgetOf(const Control& c) const {
    FormWindow* w = windowOf(c.form());
    return w ? w->widgetOf(&c) : nullptr;
}

QWidget* ViewHost::clientAreaOf(const Form& f) const {
    FormWindow* w = windowOf(f);
    return w ? w->clientArea() : nullptr;
}

FormWindow& ViewHost::ensureWindow(Form& f) {
    if (FormWindow* w = windowOf(f)) return *w;
    auto* w = new FormWindow(*this, f);
    windows_[&f] = w;
    w->rebuildControls();
    return *w;
}

void ViewHost::dropWindow(Form& f) {
    auto it = windows_.find(&f);
    if (it == windows_.end()) return;
    FormWindow* w = it->second;
    windows_.erase(it);
    if (pressed_ && &pressed_->form() == &f) pressed_ = nullptr;
    w->detach();
    w->hide();
    // The window may be in the middle of its own event handler.
    w->deleteLater();
}

// ---- Notifications -------------------------------------------------------------------------------

void ViewHost::formLoaded(Form& f) {
    armWakeUp();  // its timers run from now on
    if (pressed_ && &pressed_->form() == &f) pressed_ = nullptr;
    if (FormWindow* w = windowOf(f)) {
        if (w->detached()) {
            dropWindow(f);
        } else {
            w->rebuildControls();
            return;
        }
    }
    ensureWindow(f);
}

void ViewHost::formShown(Form& f) {
    FormWindow& w = ensureWindow(f);
    w.syncForm();
    showWindow(w);
}

void ViewHost::showWindow(FormWindow& w) {
    Form& f = w.form();
    forms::WindowState state = f.windowState();
    if (!startStyleUsed_ && (startupForm_.empty() || f.name() == startupForm_)) {
        // The style the program was started with is its start-up form's.
        startStyleUsed_ = true;
        if (startStyle_ == WindowStyle::MinimizedFocus || startStyle_ == WindowStyle::MinimizedNoFocus)
            state = forms::WindowState::Minimized;
        if (startStyle_ == WindowStyle::MaximizedFocus && state == forms::WindowState::Normal) {
            f.setWindowState(forms::WindowState::Maximized);
            state = forms::WindowState::Maximized;
            w.syncForm();
        }
    }
    if (!w.placed()) {
        Qt::WindowFlags flags = Qt::Window;
        if (f.borderStyle() == 0) flags |= Qt::FramelessWindowHint;
        else if (!f.controlBox()) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        else if (!f.maxButton() || !f.minButton()) {
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (f.minButton()) flags |= Qt::WindowMinimizeButtonHint;
            if (f.maxButton()) flags |= Qt::WindowMaximizeButtonHint;
        }
        // A window kept off the taskbar is a tool window to the window manager.
        if (!f.showInTaskbar()) flags |= Qt::Tool;
        w.setWindowFlags(flags);
        place(w);
    }
    if (state == forms::WindowState::Minimized)
        w.showMinimized();
    else
        w.showNormal();
    if (app_.activeForm() == &f) bringToFront(w);
}

void ViewHost::bringToFront(FormWindow& w) {
    // The offscreen platform (tests) cannot raise windows and says so; activating is enough there.
    static const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (canRaise) w.raise();
    w.activateWindow();
}

void ViewHost::place(FormWindow& w) {
    w.setPlaced();
    const Form& f = w.form();
    const QRect screen = virtualScreen();
    w.adjustSize();
    const QSize size = w.sizeHint();
    QPoint at;
    if (f.windowState() == forms::WindowState::Maximized) {
        at = screen.topLeft();
    } else if (f.startPosition() == forms::StartPosition::CenterScreen ||
               f.startPosition() == forms::StartPosition::CenterOwner) {
        at = screen.topLeft() + QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
    } else if (f.startPosition() == forms::StartPosition::Manual) {
        at = screen.topLeft() + QPoint(toPixels(f.left(), scale_), toPixels(f.top(), scale_));
    } else {
        // The system's default places windows in a cascade.
        const int step = 22 * scale_ * (placedCount_ % 8);
        at = screen.topLeft() + QPoint(step, step);
    }
    ++placedCount_;
    w.move(at);
}

void ViewHost::formHidden(Form& f) {
    if (FormWindow* w = windowOf(f)) w->hide();
}

void ViewHost::formUnloaded(Form& f) {
    armWakeUp();  // its timers are gone
    dropWindow(f);
}

void ViewHost::formChanged(Form& f) {
    FormWindow* w = windowOf(f);
    if (!w || w->detached()) return;
    w->syncForm();
    if (!w->isVisible() && !w->isMinimized()) return;
    const bool minimized = w->isMinimized();
    if (f.windowState() == forms::WindowState::Minimized && !minimized) w->showMinimized();
    if (f.windowState() != forms::WindowState::Minimized && minimized) w->showNormal();
    if (f.windowState() == forms::WindowState::Maximized) w->move(virtualScreen().topLeft());
}

void ViewHost::formActivated(Form& f) {
    FormWindow* w = windowOf(f);
    if (!w || !w->isVisible()) return;
    bringToFront(*w);
}

void ViewHost::controlAdded(Control& c) {
    if (FormWindow* w = windowOf(c.form())) w->addControl(c);
}

void ViewHost::controlChanged(Control& c, forms::Property p) {
    if (FormWindow* w = windowOf(c.form())) w->syncControl(c, p);
}

void ViewHost::focusChanged(Form& f, Control*) {
    // The old focus may be any control; repainting the client area repaints both.
    if (QWidget* client = clientAreaOf(f)) client->update();
    if (FormWindow* w = windowOf(f)) w->syncInputMethod();
}

void ViewHost::busyEnded() {
    // A composition begun during the pause shows in the box that has the focus now.
    std::vector<QPointer<FormWindow>> shown;
    for (auto& [f, w] : windows_) shown.emplace_back(w);
    for (auto& w : shown)
        if (w) w->syncInputMethod();
}

void ViewHost::dragStarted(Control& c) {
    if (FormWindow* w = windowOf(c.form())) w->beginDrag(c, lastPress_);
}

void ViewHost::dragEnded() {
    for (auto& [f, w] : windows_) w->endDrag();
}

void ViewHost::programEnded() {
    wakeUp_.stop();
    std::vector<Form*> forms;
    for (auto& [f, w] : windows_) forms.push_back(const_cast<Form*>(f));
    for (Form* f : forms) dropWindow(*f);
    quit();
}

void ViewHost::quit() {
    if (quit_) quit_();
}

void ViewHost::timersChanged() { armWakeUp(); }

void ViewHost::armWakeUp() {
    const auto due = app_.ended() ? std::nullopt : app_.nextTimerDue();
    if (!due) {
        wakeUp_.stop();
        return;
    }
    const long long wait = std::clamp<long long>(*due - app_.clock().nowMs(), 0, std::numeric_limits<int>::max());
    wakeUp_.start(static_cast<int>(wait));
}

std::optional<int> ViewHost::wakeUpIn() const {
    if (!wakeUp_.isActive()) return std::nullopt;
    return wakeUp_.interval();
}

void ViewHost::runTimers() {
    // No round starts inside another, in the loop of a box that a timer's handler opens, say: the
    // round that runs arms the wake-up again once it is over.
    if (app_.ended() || inTimerRound_) return;
    // The end of a pause comes first, outside the round: a box that its held input opens leaves
    // the timers running, as a box opened at any other time does.
    callModel([&] { app_.endPauseIfDue(); });
    const auto due = app_.ended() ? std::nullopt : app_.nextTimerDue();
    if (due && *due <= app_.clock().nowMs()) {
        const QScopedValueRollback inRound(inTimerRound_, true);
        callModel([&] { app_.runDueTimers(); });
    }
    // Woken early (or by a test), or the round changed nothing: sleep until the next one.
    armWakeUp();
}

// ---- Input ---------------------------------------------------------------------------------------

void ViewHost::pointerPressed(FormWindow& w, QPoint px, Qt::MouseButton b, Qt::KeyboardModifiers m,
                              bool doubleClick) {
    if (w.detached() || app_.ended()) return;
    const int button = buttonCode(b);
    if (!button) return;
    Form& f = w.form();
    const int x = toTwips(px.x(), scale_), y = toTwips(px.y(), scale_);
    Control* under = f.controlAt(x, y);
    lastPress_ = px;
    if (under && isListKind(under->kind()) && button == forms::buttons::Left && under->effectivelyEnabled()) {
        // Lists choose by their entries, which only the view can place.
        if (ControlWidget* cw = w.widgetOf(under)) {
            const QPoint local = cw->mapFrom(w.clientArea(), px);
            listPressed(*cw, app_, local, doubleClick, [this](const std::function<void()>& f) { callModel(f); });
            return;
        }
    }
    if (button == forms::buttons::Left && under && under->kind() == forms::ControlKind::CommandButton &&
        under->effectivelyEnabled()) {
        pressed_ = under;
        pressedInside_ = true;
        if (ControlWidget* cw = w.widgetOf(under)) cw->update();
    }
    const int shift = shiftBitsOf(m);
    callModel([&] {
        // The model decides what the second press of a double click is.
        if (doubleClick) app_.secondPress(f, under, button, shift, x, y);
        else app_.mouseDown(f, under, button, shift, x, y);
    });
}

void ViewHost::pointerMoved(FormWindow& w, QPoint px) {
    if (w.detached() || app_.ended()) return;
    Form& f = w.form();
    const int x = toTwips(px.x(), scale_), y = toTwips(px.y(), scale_);
    Control* under = f.controlAt(x, y);
    if (pressed_ && &pressed_->form() == &f) {
        const bool inside = under == pressed_;
        if (inside != pressedInside_) {
            pressedInside_ = inside;
            if (ControlWidget* cw = w.widgetOf(pressed_)) cw->update();
        }
    }
    if (app_.dragSource()) w.moveDrag(px);
    else w.clientArea()->setCursor(pointerFor(under, f));
    callModel([&] { app_.mouseMove(f, under, x, y); });
}

void ViewHost::pointerReleased(FormWindow& w, QPoint px, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    if (w.detached() || app_.ended()) return;
    const int button = buttonCode(b);
    if (!button) return;
    Form& f = w.form();
    const int x = toTwips(px.x(), scale_), y = toTwips(px.y(), scale_);
    Control* under = f.controlAt(x, y);
    // The button comes up before its click runs (which may open a message box).
    if (const Control* was = b == Qt::LeftButton ? pressed_ : nullptr) {
        pressed_ = nullptr;
        if (ControlWidget* cw = w.widgetOf(was)) cw->update();
    }
    callModel([&] { app_.mouseUp(f, under, button, shiftBitsOf(m), x, y); });
}

void ViewHost::keyPressed(FormWindow& w, const QKeyEvent& e) {
    if (w.detached() || app_.ended()) return;
    const int code = keyCodeOf(e);
    const int shift = shiftBitsOf(e.modifiers());
    // Tab moves the focus and makes no character, as on the original system.
    const int ascii = code == forms::keys::Tab ? 0 : keyAsciiOf(e);
    Form& f = w.form();
    callModel([&] {
        // Keys go to the model's active form; make sure that is the window that has them.
        if (app_.activeForm() != &f && f.isVisible()) app_.activate(f);
        if (code) app_.keyDown(code, shift);
        // A key with Alt makes no character (it is a menu key), as on the original system.
        if (ascii && !(shift & forms::shiftbits::Alt) && !app_.ended()) app_.keyPress(ascii);
    });
    // A key that types a character beyond ASCII (a Chinese keyboard layout) presses it as the
    // input method's text does.
    if (!ascii && !e.text().isEmpty() && e.text().front().unicode() >= 0x80 && !(shift & forms::shiftbits::Alt) &&
        !app_.ended())
        callModel([&] { commitInputMethodText(app_, f, e.text()); });
}

void ViewHost::keyReleased(FormWindow& w, const QKeyEvent& e) {
    if (w.detached() || app_.ended()) return;
    const int code = keyCodeOf(e);
    if (!code) return;
    callModel([&] { app_.keyUp(code, shiftBitsOf(e.modifiers())); });
}

void ViewHost::textCommitted(FormWindow& w, const QString& text) {
    if (w.detached() || app_.ended()) return;
    callModel([&] { commitInputMethodText(app_, w.form(), text); });
}

void ViewHost::menuChosen(FormWindow& w, forms::MenuItem& item) {
    if (w.detached() || app_.ended()) return;
    callModel([&] { app_.menuClick(item); });
}

void ViewHost::userClosed(FormWindow& w) {
    if (w.detached() || app_.ended()) return;
    Form& f = w.form();
    callModel([&] { app_.closeByUser(f); });
    if (app_.ended()) return;
    quitIfNothingShows();
}

void ViewHost::quitIfNothingShows() {
    if (app_.ended()) return;
    for (Form* other : app_.forms())
        if (other->isVisible()) return;
    if (app_.inEvent()) {
        // A handler is still running (the load that copies the data folder, say) and may show a
        // window yet: look again once it may have ended.
        if (!quitCheckPending_) {
            quitCheckPending_ = true;
            QTimer::singleShot(50, &wakeUp_, [this] {
                quitCheckPending_ = false;
                quitIfNothingShows();
            });
        }
        return;
    }
    // Nothing of the program is left on screen: it would run on unseen.
    quit();
}

void ViewHost::userActivated(FormWindow& w) {
    if (modelDepth_ > 0 || w.detached() || app_.ended()) return;
    Form& f = w.form();
    if (!f.isVisible() || app_.activeForm() == &f) return;
    callModel([&] { app_.activate(f); });
}

}  // namespace lx::view
