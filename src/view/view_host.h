#pragma once
// The Qt view of one program: a top-level window per shown form, one widget per control, kept in
// step with the model's notifications; real input is turned into the model's events.
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "forms/application.h"
#include "platform/program_start.h"
#include "view/controls.h"

class QKeyEvent;

namespace lx::view {

class FormWindow;

class ViewHost final : public forms::ViewObserver, public ViewContext {
public:
    // scale: pixels per pixel of the 800 by 600 screen the programs were made for.
    ViewHost(forms::Application& app, int scale);
    ~ViewHost() override;
    ViewHost(const ViewHost&) = delete;
    ViewHost& operator=(const ViewHost&) = delete;

    forms::Application& app() const { return app_; }
    int scale() const override { return scale_; }
    bool isPressed(const forms::Control& c) const override { return &c == pressed_ && pressedInside_; }

    // The style the program was started with applies to the first showing of its start-up form
    // (any form when none is named); windows that its load shows before it show as designed.
    void setStartStyle(WindowStyle s, std::string startupForm = {}) {
        startStyle_ = s;
        startupForm_ = std::move(startupForm);
    }
    // Called when the program has ended, or when the learner has closed its last visible window
    // and no handler (a load, say) is running that may show another.
    void setQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }

    // The 800 by 600 screen at the view's scale, centred in the real screen's free area: where
    // maximised forms go and what centred and placed forms are positioned in.
    QRect virtualScreen() const;

    FormWindow* windowOf(const forms::Form& f) const;
    ControlWidget* widgetOf(const forms::Control& c) const;
    QWidget* clientAreaOf(const forms::Form& f) const;

    // ViewObserver.
    void formLoaded(forms::Form& f) override;
    void formShown(forms::Form& f) override;
    void formHidden(forms::Form& f) override;
    void formUnloaded(forms::Form& f) override;
    void formChanged(forms::Form& f) override;
    void formActivated(forms::Form& f) override;
    void controlAdded(forms::Control& c) override;
    void controlChanged(forms::Control& c, forms::Property p) override;
    void focusChanged(forms::Form& f, forms::Control* c) override;
    void busyEnded() override;
    void dragStarted(forms::Control& c) override;
    void dragEnded() override;
    void programEnded() override;
    void timersChanged() override;

    // Runs the timers (or the end of a busy pause) that are due on the application clock and
    // arms the wake-up for the next; the wake-up's own work, which tests call after moving a
    // manual clock.
    void runTimers();
    // How many milliseconds after it was last armed the view wakes for the model's next timer;
    // none while no timer runs. Nothing else wakes an idle program but input.
    std::optional<int> wakeUpIn() const;

    // Input from the windows, in pixels of the form's client area.
    void pointerPressed(FormWindow& w, QPoint px, Qt::MouseButton b, Qt::KeyboardModifiers m, bool doubleClick);
    void pointerMoved(FormWindow& w, QPoint px);
    void pointerReleased(FormWindow& w, QPoint px, Qt::MouseButton b, Qt::KeyboardModifiers m);
    void keyPressed(FormWindow& w, const QKeyEvent& e);
    void keyReleased(FormWindow& w, const QKeyEvent& e);
    void textCommitted(FormWindow& w, const QString& text);
    void menuChosen(FormWindow& w, forms::MenuItem& item);
    void userClosed(FormWindow& w);
    void userActivated(FormWindow& w);

private:
    FormWindow& ensureWindow(forms::Form& f);
    void dropWindow(forms::Form& f);
    void place(FormWindow& w);
    void showWindow(FormWindow& w);
    void bringToFront(FormWindow& w);
    void armWakeUp();
    void quit();
    void quitIfNothingShows();
    // Counts calls into the model, so that what the view does on its notifications (activating a
    // window, say) is not fed back as the learner's input.
    template <class F>
    void callModel(F f);

    forms::Application& app_;
    int scale_;
    WindowStyle startStyle_ = WindowStyle::NormalFocus;
    bool startStyleUsed_ = false;
    std::string startupForm_;
    bool quitCheckPending_ = false;
    std::function<void()> quit_;
    std::map<const forms::Form*, FormWindow*> windows_;
    int modelDepth_ = 0;
    int placedCount_ = 0;
    // A single shot for the next due time of the model's timers, and whether a round of them runs.
    QTimer wakeUp_;
    bool inTimerRound_ = false;

    // The command button held down by the left button, and whether the pointer is still on it.
    const forms::Control* pressed_ = nullptr;
    bool pressedInside_ = false;
    // Where the last press was, to keep the drag image's offset from the pointer.
    QPoint lastPress_;
};

}  // namespace lx::view
