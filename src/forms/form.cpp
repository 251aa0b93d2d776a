/*
 * Runs a form's life from creation through load, show, hide and unload, holds its window
 * properties and owns its controls and menus, and works out tab order, focus, painting order and
 * hit testing. load() resets every property to its default, rebuilds the controls through the
 * subclass's design(), tells the application's observer, then calls Form_Load. show() and hide()
 * load first and report visibility changes to the Application. Property setters go through
 * changed(), which always bumps revision_ but notifies the observer only for a loaded form outside
 * design(). unload() and closeByUser() differ only in the UnloadMode they give Form_QueryUnload,
 * and both end in discard(), which hands the controls and menus to the Application.
 */
#include "forms/form.h"

#include <algorithm>

#include "forms/application.h"

namespace lx::forms {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {}

Form::~Form() = default;

void Form::load() {
    // Once the application has ended, no form is created or loaded again; show() and hide() stop
    // the same way.
    if (app_.ended()) return;
    // created_ survives unloads, so Form_Initialize runs only on the first load, while each reload
    // repeats design() and Form_Load.
    if (!created_) {
        created_ = true;
        Form_Initialize();
    }
    // An already loaded form keeps its state, so any use can call load() first without resetting
    // anything.
    if (loaded_) return;
    // Design state: window properties at their defaults, then the form's own design.
    loading_ = true;
    caption_ = name_;
    clientWidth_ = 4800;
    clientHeight_ = 3600;
    backColor_ = colors::buttonFace;
    picture_.reset();
    icon_.reset();
    keyPreview_ = false;
    windowState_ = WindowState::Normal;
    borderStyle_ = 2;
    controlBox_ = true;
    maxButton_ = true;
    minButton_ = true;
    mousePointer_ = 0;
    mouseIcon_.reset();
    showInTaskbar_ = true;
    startPosition_ = StartPosition::WindowsDefault;
    enabled_ = true;
    // Controls or menus added while the form was unloaded are destroyed here, so after a load only
    // what design() adds exists.
    controls_.clear();
    tabs_.clear();
    menus_.clear();
    focused_ = nullptr;
    design();
    // The initial tab order is design order: every control with a tab index, in the order design()
    // added it.
    renumberTabs();
    loading_ = false;
    loaded_ = true;
    ++loadCount_;
    ++revision_;
    app_.observer().formLoaded(*this);
    // Form_Load runs last, after the observer has seen the finished form, so it may change
    // properties or even unload the form; show() checks for that.
    Form_Load();
}

void Form::show() {
    if (app_.ended()) return;
    load();
    if (!loaded_ || app_.ended()) return;  // Form_Load may have unloaded it or ended the program
    // A form shown with nothing focused gives the focus to the first control Tab would reach.
    if (!focused_) tabFocus(true);
    // A hidden form becomes visible through the application; one already visible is only made the
    // active form.
    if (!visible_) {
        setVisibleFlag(true);
        app_.formBecameVisible(*this);
    } else {
        app_.activate(*this);
    }
}

void Form::hide() {
    if (app_.ended()) return;
    // hide() on an unloaded form loads it and leaves it loaded but hidden.
    load();
    if (!visible_) return;
    setVisibleFlag(false);
    app_.formBecameHidden(*this);
}

// Visibility changes bump revision_ without calling changed(), so no formChanged notification is
// sent for them.
void Form::setVisibleFlag(bool v) {
    visible_ = v;
    ++revision_;
}

void Form::unload() {
    // Unloading a form that is not loaded fires no events.
    if (!loaded_) return;
    bool cancel = false;
    Form_QueryUnload(cancel, UnloadMode::FormCode);
    // Cancel from either handler keeps the form loaded with all its controls.
    if (cancel) return;
    Form_Unload(cancel);
    // A handler may already have unloaded the form itself; discard() then must not run a second
    // time.
    if (cancel || !loaded_) return;
    discard();
}

void Form::closeByUser() {
    if (!loaded_) return;
    bool cancel = false;
    Form_QueryUnload(cancel, UnloadMode::FormControlMenu);
    // Unlike unload(), the loaded state is checked here right after QueryUnload as well.
    if (cancel || !loaded_) return;
    Form_Unload(cancel);
    if (cancel || !loaded_) return;
    discard();
}

void Form::discard() {
    // The form is hidden first, so the application sees it leave the screen before it is told of
    // the unload.
    if (visible_) {
        setVisibleFlag(false);
        app_.formBecameHidden(*this);
    }
    app_.formUnloading(*this);
    // Controls and menus are moved into the application's lists rather than destroyed here, so the
    // objects outlive the unload while the application keeps them.
    for (auto& c : controls_) app_.graveyard_.push_back(std::move(c));
    for (auto& m : menus_) app_.menuGraveyard_.push_back(std::move(m));
    controls_.clear();
    menus_.clear();
    tabs_.clear();
    focused_ = nullptr;
    loaded_ = false;
    app_.observer().formUnloaded(*this);
}

void Form::changed() {
    ++revision_;
    // design() runs with loading_ set, so its property changes reach the observer only through
    // formLoaded.
    if (loaded_ && !loading_) app_.observer().formChanged(*this);
}

void Form::setCaption(std::string c) {
    caption_ = std::move(c);
    changed();
}

void Form::setClientSize(int w, int h) {
    clientWidth_ = w;
    clientHeight_ = h;
    changed();
}

void Form::setBackColor(Color c) {
    backColor_ = c;
    changed();
}

void Form::setPicture(Picture p) {
    picture_ = std::move(p);
    changed();
}

void Form::setIcon(Picture p) {
    icon_ = std::move(p);
    changed();
}

void Form::setWindowState(WindowState s) {
    windowState_ = s;
    changed();
}

void Form::setBorderStyle(int s) {
    borderStyle_ = s;
    changed();
}

void Form::setControlBox(bool c) {
    controlBox_ = c;
    changed();
}

void Form::setMaxButton(bool b) {
    maxButton_ = b;
    changed();
}

void Form::setMinButton(bool b) {
    minButton_ = b;
    changed();
}

void Form::setMousePointer(int p) {
    mousePointer_ = p;
    changed();
}

void Form::setMouseIcon(Picture p) {
    mouseIcon_ = std::move(p);
    changed();
}

void Form::setPosition(int l, int t) {
    left_ = l;
    top_ = t;
    changed();
}

void Form::setEnabled(bool e) {
    enabled_ = e;
    changed();
}

// Name and index must both match, so the default -1 finds only a control whose index() is -1; the
// first match in design order wins.
Control* Form::find(std::string_view name, int index) const {
    for (auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

Control& Form::get(std::string_view name, int index) const {
    if (Control* c = find(name, index)) return *c;
    std::string n(name);
    // The message shows an array element as name(index), for instance cmd(2).
    if (index >= 0) n += "(" + std::to_string(index) + ")";
    throw std::out_of_range(name_ + " has no control " + n);
}

// Only controls with a non-negative index count as elements; gaps in the indices are skipped, not
// filled.
std::vector<Control*> Form::array(std::string_view name) const {
    std::vector<Control*> out;
    for (auto& c : controls_)
        if (c->name() == name && c->index() >= 0) out.push_back(c.get());
    std::sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->index() < b->index(); });
    return out;
}

void Form::adopt(std::unique_ptr<Control> c, Control* container) {
    c->container_ = container;
    Control* raw = c.get();
    controls_.push_back(std::move(c));
    // A control added after load joins the end of the tab order and is announced at once.
    if (!loading_ && loaded_) {
        if (raw->hasTabIndex()) tabs_.push_back(raw);
        app_.observer().controlAdded(*raw);
    }
}

MenuItem& Form::addMenu(std::string name, std::string caption, std::function<void()> click) {
    menus_.push_back(std::make_unique<MenuItem>(*this, std::move(name), std::move(caption)));
    menus_.back()->Click = std::move(click);
    // Menus added after load reach the observer as a form change.
    if (!loading_ && loaded_) app_.observer().formChanged(*this);
    return *menus_.back();
}

// Depth-first search of the whole menu tree with an explicit stack; top-level items are pushed in
// order, so the last top-level menu is searched first.
MenuItem* Form::findMenu(std::string_view name) const {
    std::vector<MenuItem*> stack;
    for (auto& m : menus_) stack.push_back(m.get());
    while (!stack.empty()) {
        MenuItem* m = stack.back();
        stack.pop_back();
        if (m->name() == name) return m;
        for (auto& c : m->children()) stack.push_back(c.get());
    }
    return nullptr;
}

void Form::renumberTabs() {
    tabs_.clear();
    for (auto& c : controls_)
        if (c->hasTabIndex()) tabs_.push_back(c.get());
}

std::vector<Control*> Form::tabOrder() const { return tabs_; }

int Form::tabIndexOf(const Control* c) const {
    auto it = std::find(tabs_.begin(), tabs_.end(), c);
    // nullptr and controls outside the tab order give -1.
    return it == tabs_.end() ? -1 : static_cast<int>(it - tabs_.begin());
}

// The control is removed and reinserted at position clamped to 0..size, so position 99 among five
// others puts it last; a control not in the list is ignored.
void Form::moveInTabOrder(Control* c, int position) {
    auto it = std::find(tabs_.begin(), tabs_.end(), c);
    if (it == tabs_.end()) return;
    tabs_.erase(it);
    position = std::clamp(position, 0, static_cast<int>(tabs_.size()));
    tabs_.insert(tabs_.begin() + position, c);
}

void Form::setFocusTo(Control* c) {
    if (c == focused_) return;
    // nullptr clears the focus; a control that cannot take focus, is hidden or disabled is refused
    // without any event.
    if (c && (!c->canTakeFocus() || !c->effectivelyVisible() || !c->effectivelyEnabled())) return;
    Control* old = focused_;
    focused_ = c;
    // LostFocus runs before GotFocus; GotFocus is skipped if LostFocus moved the focus elsewhere,
    // and the observer is given the focus as it stands after both.
    if (old && old->LostFocus) old->LostFocus();
    if (c && focused_ == c && c->GotFocus) c->GotFocus();
    app_.observer().focusChanged(*this, focused_);
}

namespace {
bool sameOptionGroup(const Control* a, const Control* b) {
    return a && b && a->kind() == ControlKind::OptionButton && b->kind() == ControlKind::OptionButton &&
           a->container() == b->container();
}

// Returns the first option in design order of the group whose value is set, or nullptr if none is.
const OptionButton* selectedInGroup(const Form& f, const Control* option) {
    for (auto& c : f.controls())
        if (sameOptionGroup(c.get(), option) && static_cast<const OptionButton*>(c.get())->value())
            return static_cast<const OptionButton*>(c.get());
    return nullptr;
}
}  // namespace

// With nothing focused, forward tries positions 0, 1, ... and backward n-1, n-2, ...; otherwise it
// steps from the focus with wraparound, so with n = 4, start 0, backward gives ((0 - 1) % 4 + 4) %
// 4 = 3.
void Form::tabFocus(bool forward) {
    const int n = static_cast<int>(tabs_.size());
    if (n == 0) return;
    int start = tabIndexOf(focused_);
    for (int step = 1; step <= n; ++step) {
        int i = start < 0 ? (forward ? step - 1 : n - step) : ((start + (forward ? step : -step)) % n + n) % n;
        Control* c = tabs_[static_cast<std::size_t>(i)];
        if (!c->canTakeFocus() || !c->tabStop() || !c->effectivelyVisible() || !c->effectivelyEnabled()) continue;
        // A group of option buttons is one stop: its selected option, or the first one reached.
        if (c->kind() == ControlKind::OptionButton) {
            // The other members of the focused control's own group are skipped, so Tab leaves a
            // group instead of walking through it.
            if (c != focused_ && sameOptionGroup(c, focused_)) continue;
            const OptionButton* sel = selectedInGroup(*this, c);
            if (sel && sel != c) continue;
        }
        // When the search comes back to the focused control, the focus stays and no focus events
        // fire.
        if (c == focused_) return;
        setFocusTo(c);
        return;
    }
}

// Within each container, its graphical controls come first, then its windowed ones in design
// order, each followed at once by its own contents; timers are never listed.
std::vector<Control*> Form::paintOrder() const {
    std::vector<Control*> out;
    auto graphical = [](const Control* c) {
        switch (c->kind()) {
            case ControlKind::Label:
            case ControlKind::Image:
            case ControlKind::Shape:
            case ControlKind::Line:
                return true;
            default:
                return false;
        }
    };
    std::function<void(const Control*)> addLayer = [&](const Control* container) {
        for (auto& c : controls_)
            if (c->container() == container && graphical(c.get())) out.push_back(c.get());
        for (auto& c : controls_)
            if (c->container() == container && !graphical(c.get()) && c->kind() != ControlKind::Timer) {
                out.push_back(c.get());
                if (c->isContainer()) addLayer(c.get());
            }
    };
    addLayer(nullptr);
    return out;
}

// Walks the paint order from front to back; shapes and lines never catch the point, and a control
// must also lie inside every enclosing container, so a child is not hit where its frame clips it.
Control* Form::controlAt(int x, int y) const {
    auto order = paintOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control* c = *it;
        if (c->kind() == ControlKind::Shape || c->kind() == ControlKind::Line) continue;
        if (!c->effectivelyVisible()) continue;
        bool inside = c->formRect().contains(x, y);
        for (Control* p = c->container(); inside && p; p = p->container()) inside = p->formRect().contains(x, y);
        if (inside) return c;
    }
    return nullptr;
}

}  // namespace lx::forms
