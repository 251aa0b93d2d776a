#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "form.h"
#include "messagebox.h"
#include "picture.h"
#include "platform/clock.h"
#include "platform/filesystem.h"
#include "platform/folder_copy.h"
#include "platform/program_start.h"
#include "platform/sound.h"

namespace lx::forms {

class KeyRouter;
class MouseRouter;
class TimerQueue;

// What the view wants to hear about. Every call comes after the model has changed.
class ViewObserver {
public:
    virtual ~ViewObserver() = default;
    virtual void formLoaded(Form&) {}      // controls were (re)built in design state
    virtual void formShown(Form&) {}
    virtual void formHidden(Form&) {}
    virtual void formUnloaded(Form&) {}
    virtual void formChanged(Form&) {}     // caption, size, colours, picture, state, menus
    virtual void formActivated(Form&) {}
    virtual void controlAdded(Control&) {}
    virtual void controlChanged(Control&, Property) {}
    virtual void focusChanged(Form&, Control*) {}
    virtual void busyEnded() {}            // a pause (busyFor) is over and its held input delivered
    virtual void dragStarted(Control&) {}
    virtual void dragEnded() {}
    virtual void programEnded() {}
    // When the next timer falls due may have changed: a timer of a loaded form was started,
    // stopped or given another interval, a busy pause began or ended, or a round of timers ran.
    // (A form's timers come and go with the form: see formLoaded and formUnloaded.)
    virtual void timersChanged() {}
};

// Draws the pictures that a form holds in its design (backgrounds, logos, icons), by name and size
// in pixels; without it they are blank pictures of that size.
class DesignArt {
public:
    virtual ~DesignArt() = default;
    virtual DecodedPicture draw(std::string_view name, int widthPx, int heightPx) = 0;
};

// The services a program runs on; owned by whoever builds the application.
struct Services {
    MessageBoxService* messages = nullptr;
    Clock* clock = nullptr;
    Random* random = nullptr;
    FileSystem* files = nullptr;
    SoundPlayer* sound = nullptr;
    ProgramStarter* starter = nullptr;
    PictureDecoder* pictures = nullptr;
    CopyProgress* copyProgress = nullptr;  // the progress window of folder copies
    DesignArt* art = nullptr;
};

// Thrown by end() to leave every running handler at once; caught where events come in.
struct EndProgram {};

// One program: its forms, the active form, the event entry points and the services.
class Application {
public:
    Application(std::string title, Services services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The program's title (shown on message boxes without a title of their own).
    const std::string& title() const { return title_; }

    using FormFactory = std::function<std::unique_ptr<Form>(Application&)>;
    void registerForm(std::string name, FormFactory factory);
    template <class T>
    void registerForm(std::string name) {
        registerForm(name, [name](Application& a) { return std::make_unique<T>(a, name); });
    }
    // The form object (made on first use; not yet created or loaded).
    Form& form(std::string_view name);
    template <class T>
    T& form(std::string_view name) {
        auto* t = dynamic_cast<T*>(&form(name));
        if (!t) throw std::logic_error("form " + std::string(name) + " is of another type");
        return *t;
    }
    // The form, created and loaded: any use of a form (a property, a control) does this first.
    Form& loadedForm(std::string_view name);
    template <class T>
    T& loadedForm(std::string_view name) {
        T& f = form<T>(name);
        f.load();
        return f;
    }
    bool hasForm(std::string_view name) const;
    std::vector<std::string> formNames() const;  // every registered form, in name order
    std::vector<Form*> forms() const;  // made so far

    // Shows the start-up form (inside an event, so failures and end() are handled).
    void start(std::string_view startupForm);

    // Ends the program at once: every window closes, no further handler runs. Throws EndProgram
    // when called inside an event.
    void end();
    bool ended() const { return ended_; }

    Form* activeForm() const { return active_; }
    void activate(Form& f);

    // Services.
    const Services& services() const { return services_; }
    Clock& clock() const { return *services_.clock; }
    Random& random() const { return *services_.random; }
    FileSystem& files() const { return *services_.files; }
    SoundPlayer& sound() const { return *services_.sound; }
    ProgramStarter& starter() const { return *services_.starter; }
    CopyProgress& copyProgress() const { return *services_.copyProgress; }
    // A design picture of the program (see DesignArt); a new object on every call.
    Picture designPicture(std::string_view name, int widthPx, int heightPx);
    // Lets the program draw its own design pictures.
    void setDesignArt(DesignArt* art);

    // A message box; a request without title gets the program's title.
    MsgResult msgBox(MessageBoxRequest request);
    MsgResult msgBox(std::string text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                     std::optional<std::string> title = std::nullopt, int defaultButton = 1);

    // Loads a picture from a Windows path ("" gives the empty picture). Throws PictureError that
    // names the file and the reason.
    Picture loadPicture(std::string_view winPath);

    // Queues keystrokes ("{tab}", "{enter}", plain characters) for the active form; they are
    // delivered after the current event has been handled.
    void sendKeys(std::string_view keys);

    // Entry points of input, from the view or from tests. Each is one event: the sent keys are
    // delivered after it, an unhandled error shows a critical box and ends the program.
    void keyDown(int keyCode, int shift = 0);
    void keyPress(int keyAscii);
    void keyUp(int keyCode, int shift = 0);
    // Presses a key as the keyboard does: down, press (when it makes a character), up.
    void typeKey(int keyCode, int keyAscii = 0, int shift = 0);
    void typeText(std::string_view asciiText);
    // A character that reaches the program without a key of its own (the input method's text, a
    // key of a layout beyond ASCII): one key press with the character's key value (see
    // keyAsciiOfCharacter), which goes into the focused text box as the character it is. Control
    // characters are dropped.
    void typeCharacter(char32_t c);
    // Mouse: the control under the pointer (nullptr for the form's own area), coordinates in
    // twips relative to the form's client area.
    void mouseDown(Form& f, Control* under, int button, int shift, int x, int y);
    void mouseMove(Form& f, Control* under, int x, int y);
    void mouseUp(Form& f, Control* under, int button, int shift, int x, int y);
    // The second press of a double click: a command button or check box takes it as a press (two
    // quick clicks are two clicks), a drag source starts a drag, another button than the left is
    // a plain press; elsewhere it raises DblClick, and its release makes no click.
    void secondPress(Form& f, Control* under, int button, int shift, int x, int y);
    // The learner picks entry `index` of a list (file, directory, drive or combo box) with a
    // click, or opens it with a double click (a folder of a directory list; a file list raises
    // DblClick).
    void chooseItem(Control& list, int index);
    void openItem(Control& list, int index);
    // Conveniences for tests: press and release the left button on a control's centre; drag a
    // control onto another (nullptr: the form) and drop it there.
    void click(Control& c);
    void drag(Control& source, Control* target);
    void dragAndDrop(Control& source, Control* target);
    void rightClick(Control& c);
    void menuClick(MenuItem& m);
    void menuClick(Form& f, std::string_view menuName);
    void closeByUser(Form& f);
    // Fires the timers that are due on the application clock, after ending a pause whose time is
    // up (endPauseIfDue).
    void runDueTimers();
    // Ends a busy pause whose time is up: its `then` and the held input run as events of their own.
    // The view calls it before a round of timers, never inside one, so that a box the held input
    // opens lets the timers run in its loop as any box does.
    void endPauseIfDue();
    // When the next timer falls due (while busy: when the pause ends), on the application clock;
    // none while no timer runs. The observer hears of every change to it (timersChanged).
    std::optional<long long> nextTimerDue() const;
    // Advances a manual clock step by step, firing timers in order (tests).
    void advanceTime(ManualClock& clock, long long ms);

    // The program keeps its windows busy for ms milliseconds, as a pause that it waits out without
    // returning to its events: meanwhile no timer fires and the learner's input (keys, characters,
    // clicks, menus, closing a window) is held, not dropped. When the time is up, `then` runs as
    // one event and the held input follows in the order it came (input for a control or menu that
    // has gone meanwhile is dropped).
    void busyFor(long long ms, std::function<void()> then);
    bool busy() const { return busyUntil_.has_value(); }

    // Runs one event handler with the rules above; returns false if the program ended.
    bool dispatch(const std::function<void()>& handler);
    bool inEvent() const { return eventDepth_ > 0; }

    Control* dragSource() const;

    void setObserver(ViewObserver* o) { observer_ = o; }
    ViewObserver& observer() { return observer_ ? *observer_ : nullObserver_; }

    // The last unhandled error text (for tests), empty if none.
    const std::string& fatalError() const { return fatalError_; }

private:
    friend class Form;
    friend class KeyRouter;
    friend class MouseRouter;
    friend class TimerQueue;
    void formBecameVisible(Form& f);
    void formBecameHidden(Form& f);
    void fail(const std::string& message);
    // What a click on a control does (also a key that presses it): focus, value and Click.
    void fireClick(Control& c);
    void formUnloading(Form& f);
    // Delivers an input now, or holds it while the program is busy; input for a control or menu
    // (nullptr for the form itself) is delivered to it only if it is still there.
    void deliverOrHold(const std::function<void()>& input);
    template <class Target>
    void deliverOrHold(Form& f, Target* target, const std::type_identity_t<std::function<void(Target*)>>& input);
    void endBusy();

    std::string title_;
    Services services_;
    std::map<std::string, FormFactory, std::less<>> factories_;
    std::map<std::string, std::unique_ptr<Form>, std::less<>> forms_;
    std::vector<Form*> shownOrder_;  // visible forms, the last shown last
    Form* active_ = nullptr;
    bool ended_ = false;
    int eventDepth_ = 0;
    ViewObserver* observer_ = nullptr;
    ViewObserver nullObserver_;
    std::string fatalError_;
    // Controls and menus of unloaded forms live until the event that unloaded them has returned.
    std::vector<std::unique_ptr<Control>> graveyard_;
    std::vector<std::unique_ptr<MenuItem>> menuGraveyard_;
    // Stand-ins for services a test leaves out.
    struct Fallbacks;
    std::unique_ptr<Fallbacks> fallbacks_;
    std::unique_ptr<KeyRouter> keys_;
    std::unique_ptr<MouseRouter> mouse_;
    std::unique_ptr<TimerQueue> timers_;
    std::optional<long long> busyUntil_;
    std::function<void()> afterBusy_;
    std::deque<std::function<void()>> heldInput_;
};

}  // namespace lx::forms
