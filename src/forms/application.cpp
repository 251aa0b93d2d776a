/*
 * Application owns a program's forms and services and runs each piece of input as an event. The
 * constructor points every service the caller left null, except the design art, at a fallback the
 * application owns. Forms are built from registered factories on first use and kept by name.
 * shownOrder_ and active_ track the visible forms: hiding the active one activates the form shown
 * last. Input goes through deliverOrHold, which holds it during a busyFor pause; endBusy runs the
 * pause's `then` and then replays the held input. dispatch counts nesting, so only the outermost
 * event empties the graveyards and delivers sent keys, and it turns an unhandled exception into
 * fail, which shows a critical box and ends the program.
 */
#include "forms/application.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <type_traits>
#include <utility>

#include "forms/key_router.h"
#include "forms/mouse_router.h"
#include "forms/text_controls.h"
#include "forms/timer_queue.h"

namespace lx::forms {

namespace {

// Fallback sound service: plays and stops nothing.
class SilentSound final : public SoundPlayer {
public:
    void play(const std::string&) override {}
    void stop() override {}
};

// Fallback program starter: reports every start request as failed.
class RefusingStarter final : public ProgramStarter {
public:
    bool start(const StartRequest&) override { return false; }
};

// Knows no picture format: a readable file becomes a 32 by 32 picture without pixels.
class FileOnlyDecoder final : public PictureDecoder {
public:
    // Only checks that the file opens; an unreadable file throws PictureError, which loadPicture
    // rewraps with the file's name.
    DecodedPicture decode(const std::filesystem::path& hostPath) override {
        std::ifstream in(hostPath, std::ios::binary);
        if (!in) throw PictureError("cannot read the file");
        return DecodedPicture{32, 32, nullptr, nullptr};
    }
};

// A control (or menu) that held input names: found again by name when the input is delivered,
// since its form may have been unloaded or loaded anew meanwhile. nullptr stands for the form.
template <class T>
struct HeldTarget {
    Form* form;
    std::string name;
    int index;
    T* was;
    // Name and index are copied now, while the target is still valid; a null target gets an empty
    // name and index -1.
    HeldTarget(Form& f, T* target) : form(&f), name(target ? target->name() : std::string()), index(indexOf(target)), was(target) {}
    // Whether the target is still there; `now` is it.
    bool find(T*& now) const {
        now = nullptr;
        // A null target is the form itself, which always counts as present, with `now` left null.
        if (!was) return true;
        if (!form->isLoaded()) return false;
        if constexpr (std::is_same_v<T, MenuItem>) now = form->findMenu(name);
        else now = form->find(name, index);
        // Only the very object that was held counts; a lookup by name that finds another object
        // means the input is dropped.
        return now == was;
    }
    static int indexOf(T* target) {
        // Menus are looked up by name alone, so they carry no index.
        if constexpr (std::is_same_v<T, MenuItem>) return -1;
        else return target ? target->index() : -1;
    }
};

}  // namespace

// One of each service, used only for the members a caller leaves null in Services.
struct Application::Fallbacks {
    ScriptedMessageBoxes messages;
    ManualClock clock;
    ScriptedRandom random{0.0};
    FileSystem files{DriveMap{}};
    SilentSound sound;
    RefusingStarter starter;
    FileOnlyDecoder pictures;
    SilentCopyProgress copyProgress;
};

Application::Application(std::string title, Services services)
    : title_(std::move(title)),
      services_(services),
      fallbacks_(std::make_unique<Fallbacks>()),
      keys_(std::make_unique<KeyRouter>(*this)),
      mouse_(std::make_unique<MouseRouter>(*this)),
      timers_(std::make_unique<TimerQueue>(*this)) {
    // After these lines every accessor such as clock() or files() can dereference its pointer
    // unchecked; `art` has no fallback, and designPicture tests it.
    if (!services_.messages) services_.messages = &fallbacks_->messages;
    if (!services_.clock) services_.clock = &fallbacks_->clock;
    if (!services_.random) services_.random = &fallbacks_->random;
    if (!services_.files) services_.files = &fallbacks_->files;
    if (!services_.sound) services_.sound = &fallbacks_->sound;
    if (!services_.starter) services_.starter = &fallbacks_->starter;
    if (!services_.pictures) services_.pictures = &fallbacks_->pictures;
    if (!services_.copyProgress) services_.copyProgress = &fallbacks_->copyProgress;
}

Application::~Application() {
    // Forms go first: their controls' handlers may refer to the forms' members.
    graveyard_.clear();
    menuGraveyard_.clear();
    forms_.clear();
}

void Application::registerForm(std::string name, FormFactory factory) {
    factories_[std::move(name)] = std::move(factory);
}

// Unregistered names throw out_of_range; a registered one is built once and then returned from
// forms_ on every later call.
Form& Application::form(std::string_view name) {
    auto it = forms_.find(name);
    if (it != forms_.end()) return *it->second;
    auto f = factories_.find(name);
    if (f == factories_.end()) throw std::out_of_range("no form named " + std::string(name));
    auto made = f->second(*this);
    // The reference is taken before the unique_ptr is moved into the map; the Form object itself
    // does not move.
    Form& ref = *made;
    forms_.emplace(std::string(name), std::move(made));
    return ref;
}

Form& Application::loadedForm(std::string_view name) {
    Form& f = form(name);
    f.load();
    return f;
}

// Tells whether a form is registered, not whether it has been made.
bool Application::hasForm(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::vector<std::string> Application::formNames() const {
    std::vector<std::string> out;
    for (auto& [n, f] : factories_) out.push_back(n);
    return out;
}

std::vector<Form*> Application::forms() const {
    std::vector<Form*> out;
    for (auto& [n, f] : forms_) out.push_back(f.get());
    return out;
}

void Application::start(std::string_view startupForm) {
    std::string name(startupForm);
    // Running inside dispatch lets a failure in show reach fail, and lets end() during start-up
    // throw EndProgram to be caught there.
    dispatch([&] { form(name).show(); });
}

void Application::end() {
    // Closing happens only once, but the EndProgram throw below happens on every call made inside
    // an event.
    if (!ended_) {
        ended_ = true;
        // Every window closes; no handler runs.
        for (auto& [n, f] : forms_)
            if (f->visible_) {
                // The visible flag is cleared directly rather than by hiding, so formBecameHidden
                // and the form's handlers do not run.
                f->setVisibleFlag(false);
                observer().formHidden(*f);
            }
        shownOrder_.clear();
        active_ = nullptr;
        mouse_->reset();
        keys_->dropSentKeys();
        busyUntil_.reset();
        afterBusy_ = nullptr;
        heldInput_.clear();
        observer().programEnded();
    }
    if (inEvent()) throw EndProgram{};
}

void Application::activate(Form& f) {
    if (ended_ || !f.isVisible()) return;
    // The form moves to the end of shownOrder_, so it becomes the fallback choice when another
    // form is hidden.
    if (active_ == &f) return;
    Form* old = active_;
    active_ = &f;
    auto pos = std::find(shownOrder_.begin(), shownOrder_.end(), &f);
    if (pos != shownOrder_.end()) {
        shownOrder_.erase(pos);
        shownOrder_.push_back(&f);
    }
    if (old) old->Form_Deactivate();
    // The old form's Deactivate handler may have activated another form; f's Activate is then
    // skipped.
    if (active_ != &f) return;
    f.Form_Activate();
    observer().formActivated(f);
}

void Application::formBecameVisible(Form& f) {
    shownOrder_.push_back(&f);
    observer().formShown(f);
    activate(f);
}

void Application::formBecameHidden(Form& f) {
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), &f), shownOrder_.end());
    observer().formHidden(f);
    if (active_ == &f) {
        active_ = nullptr;
        // E.g. with A, B and C shown in that order and C active, hiding C activates B.
        if (!shownOrder_.empty()) activate(*shownOrder_.back());
    }
}

void Application::formUnloading(Form& f) { mouse_->formUnloading(f); }

MsgResult Application::msgBox(MessageBoxRequest request) {
    if (!request.title) request.title = title_;
    return services_.messages->ask(request);
}

MsgResult Application::msgBox(std::string text, MsgButtons buttons, MsgIcon icon, std::optional<std::string> title,
                              int defaultButton) {
    return msgBox(MessageBoxRequest{std::move(text), std::move(title), buttons, icon, defaultButton});
}

Picture Application::loadPicture(std::string_view winPath) {
    // An empty path gives the null picture without touching the file system.
    if (winPath.empty()) return nullptr;
    std::string name(winPath);
    auto host = services_.files->resolve(winPath);
    if (!host) throw PictureError("無法載入圖片 " + name + "：找不到檔案");
    auto p = std::make_shared<PictureObject>();
    p->sourcePath = name;
    p->hostPath = *host;
    try {
        p->image = services_.pictures->decode(*host);
    } catch (const std::exception& e) {
        throw PictureError("無法載入圖片 " + name + "：" + e.what());
    }
    return p;
}

Picture Application::designPicture(std::string_view name, int widthPx, int heightPx) {
    DecodedPicture image;
    image.widthPx = widthPx;
    image.heightPx = heightPx;
    // With art, its result replaces the blank picture entirely, size included.
    if (services_.art) image = services_.art->draw(name, widthPx, heightPx);
    return makeEmbeddedPicture(std::move(image), std::string(name));
}

void Application::setDesignArt(DesignArt* art) { services_.art = art; }

// ---- events ----

bool Application::dispatch(const std::function<void()>& handler) {
    // After the program has ended, no handler runs.
    if (ended_) return false;
    ++eventDepth_;
    try {
        handler();
    } catch (const EndProgram&) {
    } catch (const std::exception& e) {
        // Depth is lowered so that, for the outermost event, end() inside fail does not throw; it
        // is raised again to balance the decrement below.
        --eventDepth_;
        fail(e.what());
        ++eventDepth_;
    }
    --eventDepth_;
    // Only the outermost event frees unloaded controls, because handlers further up the stack may
    // still refer to them.
    if (eventDepth_ == 0) {
        graveyard_.clear();
        menuGraveyard_.clear();
        if (!ended_) keys_->deliverSentKeys();
    }
    return !ended_;
}

void Application::fail(const std::string& message) {
    // An unhandled failure ends the program after saying what went wrong.
    fatalError_ = message;
    // A failing message box is ignored so that the program still ends.
    try {
        services_.messages->ask(MessageBoxRequest{message, title_, MsgButtons::OK, MsgIcon::Critical, 1});
    } catch (...) {
    }
    try {
        end();
    } catch (const EndProgram&) {
    }
}

void Application::busyFor(long long ms, std::function<void()> then) {
    // A negative ms counts as 0; a new call replaces the deadline and any `then` still pending.
    busyUntil_ = clock().nowMs() + std::max(0LL, ms);
    afterBusy_ = std::move(then);
    observer().timersChanged();
}

void Application::deliverOrHold(const std::function<void()>& input) {
    if (busy()) heldInput_.push_back(input);
    else input();
}

template <class Target>
void Application::deliverOrHold(Form& f, Target* target, const std::type_identity_t<std::function<void(Target*)>>& input) {
    if (!busy()) return input(target);
    // While busy, the target is wrapped in a HeldTarget and found again at delivery, so input for
    // a control or menu that has gone is dropped.
    heldInput_.push_back([t = HeldTarget<Target>(f, target), input] {
        Target* now;
        if (t.find(now)) input(now);
    });
}

void Application::endBusy() {
    busyUntil_.reset();
    observer().timersChanged();  // the timers run again, in the loop of a box the held input opens too
    // exchange clears afterBusy_ before `then` runs, so a busyFor inside it sets a fresh one that
    // this call will not run.
    if (auto then = std::exchange(afterBusy_, nullptr)) dispatch(then);
    // What came meanwhile, until it has all been delivered or the program is busy again.
    while (!busy() && !heldInput_.empty() && !ended_) {
        auto input = std::move(heldInput_.front());
        heldInput_.pop_front();
        // If this input starts a new pause, the loop stops and the rest waits for the next
        // endBusy.
        input();
    }
    // busyEnded is heard only once nothing is held any more or the program is busy again.
    if (!busy() && !ended_) observer().busyEnded();
}

void Application::sendKeys(std::string_view k) { keys_->sendKeys(k); }
void Application::keyDown(int keyCode, int shift) {
    deliverOrHold([=, this] { keys_->keyDown(keyCode, shift); });
}
void Application::keyPress(int keyAscii) {
    deliverOrHold([=, this] { keys_->keyPress(keyAscii, characterOfKeyAscii(keyAscii)); });
}
void Application::keyUp(int keyCode, int shift) {
    deliverOrHold([=, this] { keys_->keyUp(keyCode, shift); });
}
void Application::typeCharacter(char32_t c) {
    // Characters below 0x20 and 0x7F make no key press.
    if (c >= 0x20 && c != 0x7F) deliverOrHold([=, this] { keys_->keyPress(keyAsciiOfCharacter(c), c); });
}

void Application::typeKey(int keyCode, int keyAscii, int shift) {
    keyDown(keyCode, shift);
    // A key that makes no character (keyAscii 0) gets down and up only.
    if (keyAscii) keyPress(keyAscii);
    keyUp(keyCode, shift);
}

void Application::typeText(std::string_view text) {
    for (char ch : text) {
        unsigned char u = static_cast<unsigned char>(ch);
        // E.g. 'a' gives keyCode 65, keyAscii 97, shift 0, and 'A' gives 65, 65 and Shift; every
        // other byte is its own key code.
        int code = std::isalpha(u) ? std::toupper(u) : u;
        int shift = std::isupper(u) ? shiftbits::Shift : 0;
        typeKey(code, u, shift);
    }
}

void Application::fireClick(Control& c) {
    // A disabled or hidden control ignores the click entirely.
    if (!c.effectivelyEnabled() || !c.effectivelyVisible()) return;
    if (c.canTakeFocus()) c.form().setFocusTo(&c);
    if (c.kind() == ControlKind::OptionButton) {
        auto& o = static_cast<OptionButton&>(c);
        // An option button that is already on raises Click directly at the end.
        if (!o.value()) {
            o.setValue(true);  // raises Click
            return;
        }
    } else if (c.kind() == ControlKind::CheckBox) {
        auto& b = static_cast<CheckBox&>(c);
        // Any value other than 1 becomes 1.
        b.setValue(b.value() == 1 ? 0 : 1);  // raises Click
        return;
    } else if (c.kind() == ControlKind::ComboBox || c.kind() == ControlKind::DriveListBox ||
               c.kind() == ControlKind::DirListBox || c.kind() == ControlKind::FileListBox) {
        return;  // a list's Click comes with choosing one of its entries
    }
    if (c.Click) c.Click();
}

void Application::mouseDown(Form& f, Control* under, int button, int shift, int x, int y) {
    // The form is captured by reference; only the control is found again if the input was held.
    deliverOrHold(f, under, [=, this, &f](Control* c) { mouse_->mouseDown(f, c, button, shift, x, y); });
}
void Application::mouseMove(Form& f, Control* under, int x, int y) {
    deliverOrHold(f, under, [=, this, &f](Control* c) { mouse_->mouseMove(f, c, x, y); });
}
void Application::mouseUp(Form& f, Control* under, int button, int shift, int x, int y) {
    deliverOrHold(f, under, [=, this, &f](Control* c) { mouse_->mouseUp(f, c, button, shift, x, y); });
}
void Application::secondPress(Form& f, Control* under, int button, int shift, int x, int y) {
    deliverOrHold(f, under, [=, this, &f](Control* c) { mouse_->secondPress(f, c, button, shift, x, y); });
}
void Application::chooseItem(Control& list, int index) {
    deliverOrHold(list.form(), &list, [=, this](Control* c) { mouse_->chooseItem(*c, index); });
}
void Application::openItem(Control& list, int index) {
    deliverOrHold(list.form(), &list, [=, this](Control* c) { mouse_->openItem(*c, index); });
}
Control* Application::dragSource() const { return mouse_->dragSource(); }

namespace {
void centreOf(const Control& c, int& x, int& y) {
    Rect r = c.formRect();
    // Integer halves: a rectangle with left 100 and width 301 gives x 250.
    x = r.left + r.width / 2;
    y = r.top + r.height / 2;
}
}  // namespace

void Application::click(Control& c) {
    int x, y;
    centreOf(c, x, y);
    Form& f = c.form();
    // Down and up are separate inputs, each held on its own during a pause.
    mouseDown(f, &c, buttons::Left, 0, x, y);
    mouseUp(f, &c, buttons::Left, 0, x, y);
}

void Application::rightClick(Control& c) {
    int x, y;
    centreOf(c, x, y);
    Form& f = c.form();
    mouseDown(f, &c, buttons::Right, 0, x, y);
    mouseUp(f, &c, buttons::Right, 0, x, y);
}

void Application::drag(Control& source, Control* target) {
    int x, y;
    centreOf(source, x, y);
    Form& f = source.form();
    mouseDown(f, &source, buttons::Left, 0, x, y);
    if (target) centreOf(*target, x, y);
    else x = y = 0;
    // No button is released, so the drag stays in progress.
    mouseMove(f, target, x, y);
}

void Application::dragAndDrop(Control& source, Control* target) {
    Form& f = source.form();
    drag(source, target);
    int x = 0, y = 0;
    if (target) centreOf(*target, x, y);
    // The release goes to the target, or to the form at (0, 0).
    mouseUp(f, target, buttons::Left, 0, x, y);
}

void Application::menuClick(MenuItem& m) {
    deliverOrHold<MenuItem>(m.form(), &m, [this](MenuItem* item) {
        dispatch([&] {
            // A disabled or hidden item ignores the click, as does one without a handler.
            if (item->enabled() && item->visible() && item->Click) item->Click();
        });
    });
}

void Application::menuClick(Form& f, std::string_view menuName) {
    MenuItem* m = f.findMenu(menuName);
    if (!m) throw std::out_of_range(f.name() + " has no menu " + std::string(menuName));
    menuClick(*m);
}

void Application::closeByUser(Form& f) {
    // The form is captured by reference and is not found again on delivery.
    deliverOrHold([this, &f] { dispatch([&] { f.closeByUser(); }); });
}

void Application::endPauseIfDue() {
    // Ends the pause only once the clock has reached its deadline.
    if (busy() && clock().nowMs() >= *busyUntil_) endBusy();
}

void Application::runDueTimers() {
    if (busy()) {
        endPauseIfDue();
        if (busy() || ended_) return;  // not over yet, or a new pause began as it ended
    }
    // Runs only when no pause is running, so no timer fires while the program is busy.
    timers_->runDue();
    // The pause may have ended, and every timer that ran is due again later.
    observer().timersChanged();
}

// While busy, the view wakes at the pause's end instead of at a timer.
std::optional<long long> Application::nextTimerDue() const { return busy() ? busyUntil_ : timers_->nextDue(); }
void Application::advanceTime(ManualClock& clock, long long ms) { timers_->advance(clock, ms); }

}  // namespace lx::forms
