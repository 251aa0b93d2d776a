#include "forms/application.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "forms/file_lists.h"
#include "forms/text_controls.h"

namespace lx::forms {

namespace {

class SilentSound final : public SoundPlayer {
public:
    void play(const std::string&) override {}
    void stop() override {}
};

class RefusingStarter final : public ProgramStarter {
public:
    bool start(const StartRequest&) override { return false; }
};

// Knows no picture format: a readable file becomes a 32 by 32 picture without pixels.
class FileOnlyDecoder final : public PictureDecoder {
public:
    DecodedPicture decode(const std::filesystem::path& hostPath) override {
        std::ifstream in(hostPath, std::ios::binary);
        if (!in) throw PictureError("cannot read the file");
        return DecodedPicture{32, 32, nullptr, nullptr};
    }
};

}  // namespace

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
    : title_(std::move(title)), services_(services), fallbacks_(std::make_unique<Fallbacks>()) {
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

Form& Application::form(std::string_view name) {
    auto it = forms_.find(name);
    if (it != forms_.end()) return *it->second;
    auto f = factories_.find(name);
    if (f == factories_.end()) throw std::out_of_range("no form named " + std::string(name));
    auto made = f->second(*this);
    Form& ref = *made;
    forms_.emplace(std::string(name), std::move(made));
    return ref;
}

Form& Application::loadedForm(std::string_view name) {
    Form& f = form(name);
    f.load();
    return f;
}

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
    dispatch([&] { form(name).show(); });
}

void Application::end() {
    if (!ended_) {
        ended_ = true;
        // Every window closes; no handler runs.
        for (auto& [n, f] : forms_)
            if (f->visible_) {
                f->setVisibleFlag(false);
                observer().formHidden(*f);
            }
        shownOrder_.clear();
        active_ = nullptr;
        dragSource_ = dragTarget_ = mouseCapture_ = nullptr;
        sentKeys_.clear();
        observer().programEnded();
    }
    if (inEvent()) throw EndProgram{};
}

void Application::activate(Form& f) {
    if (ended_ || !f.isVisible()) return;
    if (active_ == &f) return;
    Form* old = active_;
    active_ = &f;
    auto pos = std::find(shownOrder_.begin(), shownOrder_.end(), &f);
    if (pos != shownOrder_.end()) {
        shownOrder_.erase(pos);
        shownOrder_.push_back(&f);
    }
    if (old) old->Form_Deactivate();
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
        if (!shownOrder_.empty()) activate(*shownOrder_.back());
    }
}

void Application::formUnloading(Form& f) {
    auto owned = [&f](Control* c) { return c && &c->form() == &f; };
    if (owned(mouseCapture_)) mouseCapture_ = nullptr;
    if (captureForm_ == &f) captureForm_ = nullptr, captureIsForm_ = false;
    if (owned(dragSource_) || dragForm_ == &f) {
        dragSource_ = dragTarget_ = nullptr;
        dragForm_ = nullptr;
        observer().dragEnded();
    }
}

MsgResult Application::msgBox(MessageBoxRequest request) {
    if (!request.title) request.title = title_;
    return services_.messages->ask(request);
}

MsgResult Application::msgBox(std::string text, MsgButtons buttons, MsgIcon icon, std::optional<std::string> title,
                              int defaultButton) {
    return msgBox(MessageBoxRequest{std::move(text), std::move(title), buttons, icon, defaultButton});
}

Picture Application::loadPicture(std::string_view winPath) {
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
    if (services_.art) image = services_.art->draw(name, widthPx, heightPx);
    return makeEmbeddedPicture(std::move(image), std::string(name));
}

void Application::setDesignArt(DesignArt* art) { services_.art = art; }

// ---- events ----

bool Application::dispatch(const std::function<void()>& handler) {
    if (ended_) return false;
    ++eventDepth_;
    try {
        handler();
    } catch (const EndProgram&) {
    } catch (const std::exception& e) {
        --eventDepth_;
        fail(e.what());
        ++eventDepth_;
    }
    --eventDepth_;
    if (eventDepth_ == 0) {
        graveyard_.clear();
        menuGraveyard_.clear();
        if (!ended_) deliverSentKeys();
    }
    return !ended_;
}

void Application::fail(const std::string& message) {
    // An unhandled failure ends the program after saying what went wrong.
    fatalError_ = message;
    try {
        services_.messages->ask(MessageBoxRequest{message, title_, MsgButtons::OK, MsgIcon::Critical, 1});
    } catch (...) {
    }
    try {
        end();
    } catch (const EndProgram&) {
    }
}

void Application::sendKeys(std::string_view keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        char ch = keys[i];
        if (ch == '{') {
            auto close = keys.find('}', i + 1);
            if (close == std::string_view::npos) break;
            std::string name(keys.substr(i + 1, close - i - 1));
            for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            i = close;
            if (name == "tab") sentKeys_.emplace_back(keys::Tab, 0);
            else if (name == "enter") sentKeys_.emplace_back(keys::Return, 13);
            else if (name == "esc") sentKeys_.emplace_back(keys::Escape, 27);
            else if (name == "bs" || name == "backspace") sentKeys_.emplace_back(keys::Back, 8);
            else if (name.size() >= 2 && name[0] == 'f') {
                int n = std::atoi(name.c_str() + 1);
                if (n >= 1 && n <= 12) sentKeys_.emplace_back(keys::F1 + n - 1, 0);
            } else if (name.size() == 1)
                sentKeys_.emplace_back(std::toupper(static_cast<unsigned char>(name[0])), name[0]);
        } else if (ch == '~') {
            sentKeys_.emplace_back(keys::Return, 13);
        } else {
            int code = std::isalpha(static_cast<unsigned char>(ch)) ? std::toupper(static_cast<unsigned char>(ch)) : ch;
            sentKeys_.emplace_back(code, static_cast<unsigned char>(ch));
        }
    }
    if (!inEvent()) deliverSentKeys();
}

void Application::deliverSentKeys() {
    if (deliveringKeys_) return;
    deliveringKeys_ = true;
    while (!sentKeys_.empty() && !ended_) {
        auto [code, ascii] = sentKeys_.front();
        sentKeys_.pop_front();
        typeKey(code, ascii, 0);
    }
    deliveringKeys_ = false;
}

void Application::keyDown(int keyCode, int shift) {
    dispatch([&] {
        Form* f = active_;
        if (!f || !f->enabled()) return;
        if (handleMenuKey(*f, keyCode, shift)) return;
        if (keyCode == keys::Tab) {
            f->tabFocus((shift & shiftbits::Shift) == 0);
            return;
        }
        int code = keyCode;
        routeKeyDown(*f, code, shift);
        if (code != 0) defaultKeyAction(*f, code, shift);
    });
}

void Application::keyPress(int keyAscii) {
    dispatch([&] {
        Form* f = active_;
        if (!f || !f->enabled()) return;
        int a = keyAscii;
        routeKeyPress(*f, a);
        if (a == 0 || active_ != f || !f->isLoaded()) return;
        Control* focus = f->focused();
        if (editText(focus, a)) return;
        if (a == 13) {
            if (focus && focus->kind() == ControlKind::CommandButton) {
                fireClick(*focus);
                return;
            }
            for (auto& c : f->controls())
                if (c->kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c.get())->isDefault() &&
                    c->effectivelyVisible() && c->effectivelyEnabled()) {
                    fireClick(*c);
                    return;
                }
        } else if (a == 27) {
            for (auto& c : f->controls())
                if (c->kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c.get())->isCancel() &&
                    c->effectivelyVisible() && c->effectivelyEnabled()) {
                    fireClick(*c);
                    return;
                }
        }
    });
}

void Application::keyUp(int keyCode, int shift) {
    dispatch([&] {
        Form* f = active_;
        if (!f || !f->enabled() || keyCode == keys::Tab) return;
        int code = keyCode;
        if (f->keyPreview()) f->Form_KeyUp(code, shift);
        if (code == 0 || !f->isLoaded()) return;
        Control* focus = f->focused();
        if (focus && focus->KeyUp) focus->KeyUp(code, shift);
        else if (!focus && !f->keyPreview()) f->Form_KeyUp(code, shift);
        if (code == keys::Space && f->isLoaded() && (focus = f->focused())) {
            if (focus->kind() == ControlKind::CommandButton || focus->kind() == ControlKind::OptionButton ||
                focus->kind() == ControlKind::CheckBox)
                fireClick(*focus);
        }
    });
}

void Application::typeKey(int keyCode, int keyAscii, int shift) {
    keyDown(keyCode, shift);
    if (keyAscii) keyPress(keyAscii);
    keyUp(keyCode, shift);
}

void Application::typeText(std::string_view text) {
    for (char ch : text) {
        unsigned char u = static_cast<unsigned char>(ch);
        int code = std::isalpha(u) ? std::toupper(u) : u;
        int shift = std::isupper(u) ? shiftbits::Shift : 0;
        typeKey(code, u, shift);
    }
}

bool Application::handleMenuKey(Form& f, int keyCode, int shift) {
    std::vector<MenuItem*> all;
    std::function<void(const std::vector<std::unique_ptr<MenuItem>>&)> collect = [&](auto& items) {
        for (auto& m : items) {
            all.push_back(m.get());
            collect(m->children());
        }
    };
    collect(f.menus());
    if (keyCode >= keys::F1 && keyCode <= keys::F12 && shift == 0) {
        for (MenuItem* m : all)
            if (m->shortcut() == keyCode && m->enabled() && m->visible()) {
                if (m->Click) m->Click();
                return true;
            }
    }
    if ((shift & shiftbits::Alt) && keyCode >= 'A' && keyCode <= 'Z') {
        char k = static_cast<char>(std::tolower(keyCode));
        for (auto& m : f.menus())
            if (m->accessKey() == k && m->enabled() && m->visible()) {
                if (m->children().empty() && m->Click) m->Click();
                return true;
            }
        // Then the access keys of the controls' captions: a button, option or check box is
        // pressed; a label or frame sends the focus on to the next control in the tab order.
        const auto order = f.tabOrder();
        for (std::size_t i = 0; i < order.size(); ++i) {
            Control* c = order[i];
            if (!c->effectivelyVisible() || !c->effectivelyEnabled() || accessKeyOf(c->caption()) != k) continue;
            switch (c->kind()) {
                case ControlKind::CommandButton:
                case ControlKind::OptionButton:
                case ControlKind::CheckBox:
                    fireClick(*c);
                    return true;
                case ControlKind::Label:
                case ControlKind::Frame:
                    for (std::size_t j = i + 1; j < order.size(); ++j)
                        if (order[j]->canTakeFocus() && order[j]->effectivelyVisible() && order[j]->effectivelyEnabled()) {
                            f.setFocusTo(order[j]);
                            break;
                        }
                    return true;
                default:
                    break;
            }
        }
    }
    return false;
}

void Application::routeKeyDown(Form& f, int& keyCode, int shift) {
    if (f.keyPreview()) {
        f.Form_KeyDown(keyCode, shift);
        if (keyCode == 0 || !f.isLoaded()) return;
    }
    Control* focus = f.focused();
    if (focus) {
        if (focus->KeyDown) focus->KeyDown(keyCode, shift);
    } else if (!f.keyPreview()) {
        f.Form_KeyDown(keyCode, shift);
    }
}

void Application::routeKeyPress(Form& f, int& keyAscii) {
    if (f.keyPreview()) {
        f.Form_KeyPress(keyAscii);
        if (keyAscii == 0 || !f.isLoaded()) return;
    }
    Control* focus = f.focused();
    if (focus) {
        if (focus->KeyPress) focus->KeyPress(keyAscii);
    } else if (!f.keyPreview()) {
        f.Form_KeyPress(keyAscii);
    }
}

bool Application::editText(Control* focus, int keyAscii) {
    auto* edit = dynamic_cast<EditableControl*>(focus);
    if (!edit || !edit->editable()) return false;
    if (keyAscii == 8) {
        edit->backspace();
        return true;
    }
    if (keyAscii == 13) {
        // Enter breaks the line of a multi-line box; elsewhere it goes to the default button.
        auto* box = dynamic_cast<TextBox*>(focus);
        if (!box || !box->multiLine()) return false;
        box->typeCharacter('\r');
        return true;
    }
    if (keyAscii < 32 || keyAscii == 127) return false;
    edit->typeCharacter(static_cast<char32_t>(keyAscii));
    return true;
}

bool Application::listKey(Control* focus, int keyCode) {
    const int dir = keyCode == keys::Down ? 1 : keyCode == keys::Up ? -1 : 0;
    if (!focus) return false;
    if (auto* edit = dynamic_cast<EditableControl*>(focus)) {
        if (keyCode == 46) {  // Delete
            edit->deleteForward();
            return true;
        }
        if (edit->moveCaret(keyCode)) return true;
    }
    if (!dir) return false;
    auto step = [dir](int index, int count) { return std::clamp(index + dir, 0, count - 1); };
    switch (focus->kind()) {
        case ControlKind::ComboBox: {
            auto& combo = static_cast<ComboBox&>(*focus);
            if (combo.listCount() > 0) combo.setListIndex(step(combo.listIndex(), combo.listCount()));
            return true;
        }
        case ControlKind::FileListBox: {
            auto& list = static_cast<FileListBox&>(*focus);
            if (list.listCount() > 0) list.setListIndex(step(list.listIndex(), list.listCount()));
            return true;
        }
        case ControlKind::DirListBox: {
            auto& list = static_cast<DirListBox&>(*focus);
            list.select(step(list.listIndex(), static_cast<int>(list.entries().size())));
            return true;
        }
        case ControlKind::DriveListBox: {
            auto& list = static_cast<DriveListBox&>(*focus);
            const int count = static_cast<int>(list.entries().size());
            if (count > 0) list.setDrive(list.entries()[static_cast<std::size_t>(step(list.listIndex(), count))]);
            return true;
        }
        default:
            return false;
    }
}

void Application::chooseItem(Control& list, int index) {
    dispatch([&] {
        if (!list.effectivelyEnabled() || !list.effectivelyVisible()) return;
        if (list.canTakeFocus()) list.form().setFocusTo(&list);
        switch (list.kind()) {
            case ControlKind::ComboBox: {
                auto& combo = static_cast<ComboBox&>(list);
                combo.setDroppedDown(false);
                if (index >= 0 && index < combo.listCount()) combo.setListIndex(index);
                break;
            }
            case ControlKind::FileListBox: {
                auto& files = static_cast<FileListBox&>(list);
                if (index >= 0 && index < files.listCount()) files.setListIndex(index);
                break;
            }
            case ControlKind::DirListBox:
                static_cast<DirListBox&>(list).select(index);
                break;
            case ControlKind::DriveListBox: {
                auto& drives = static_cast<DriveListBox&>(list);
                if (index >= 0 && index < static_cast<int>(drives.entries().size()))
                    drives.setDrive(drives.entries()[static_cast<std::size_t>(index)]);
                break;
            }
            default:
                break;
        }
    });
}

void Application::openItem(Control& list, int index) {
    dispatch([&] {
        if (!list.effectivelyEnabled() || !list.effectivelyVisible() || !list.form().isLoaded()) return;
        if (list.kind() == ControlKind::DirListBox) {
            static_cast<DirListBox&>(list).open(index);
        } else if (list.kind() == ControlKind::FileListBox) {
            auto& files = static_cast<FileListBox&>(list);
            if (index == files.listIndex() && index >= 0 && list.DblClick) list.DblClick();
        }
    });
}

void Application::defaultKeyAction(Form& f, int keyCode, int shift) {
    (void)shift;
    if (!f.isLoaded()) return;
    Control* focus = f.focused();
    if (listKey(focus, keyCode)) return;
    if (!focus || focus->kind() != ControlKind::OptionButton) return;
    // Arrow keys move the selection within a group of option buttons.
    int dir = (keyCode == keys::Down || keyCode == keys::Right) ? 1 : (keyCode == keys::Up || keyCode == keys::Left) ? -1 : 0;
    if (!dir) return;
    auto order = f.tabOrder();
    std::vector<Control*> group;
    for (Control* c : order)
        if (c->kind() == ControlKind::OptionButton && c->container() == focus->container() && c->effectivelyVisible() &&
            c->effectivelyEnabled())
            group.push_back(c);
    auto it = std::find(group.begin(), group.end(), focus);
    if (it == group.end() || group.size() < 2) return;
    long i = (it - group.begin() + dir + static_cast<long>(group.size())) % static_cast<long>(group.size());
    Control* next = group[static_cast<std::size_t>(i)];
    f.setFocusTo(next);
    fireClick(*next);
}

void Application::fireClick(Control& c) {
    if (!c.effectivelyEnabled() || !c.effectivelyVisible()) return;
    if (c.canTakeFocus()) c.form().setFocusTo(&c);
    if (c.kind() == ControlKind::OptionButton) {
        auto& o = static_cast<OptionButton&>(c);
        if (!o.value()) {
            o.setValue(true);  // raises Click
            return;
        }
    } else if (c.kind() == ControlKind::CheckBox) {
        auto& b = static_cast<CheckBox&>(c);
        b.setValue(b.value() == 1 ? 0 : 1);  // raises Click
        return;
    } else if (c.kind() == ControlKind::ComboBox || c.kind() == ControlKind::DriveListBox ||
               c.kind() == ControlKind::DirListBox || c.kind() == ControlKind::FileListBox) {
        return;  // a list's Click comes with choosing one of its entries
    }
    if (c.Click) c.Click();
}

void Application::pointInControl(Control& c, int formX, int formY, int& x, int& y) const {
    Rect r = c.formRect();
    x = formX - r.left;
    y = formY - r.top;
}

Control* Application::dropTargetFor(Form& f, Control* under) const {
    (void)f;
    Control* c = under;
    while (c && !(c->effectivelyEnabled() && c->effectivelyVisible())) c = c->container();
    return c;
}

void Application::setDragTarget(Control* target, int x, int y) {
    Control* src = dragSource_;
    Form* f = dragForm_;
    if (!src || !f) return;
    auto over = [&](Control* t, DragState st) {
        if (t) {
            int cx, cy;
            pointInControl(*t, x, y, cx, cy);
            if (t->DragOver) t->DragOver(*src, cx, cy, st);
        } else {
            f->Form_DragOver(*src, x, y, st);
        }
    };
    if (target != dragTarget_) {
        Control* old = dragTarget_;
        dragTarget_ = target;
        over(old, DragState::Leave);
        if (dragSource_ != src) return;
        over(target, DragState::Enter);
    } else {
        over(target, DragState::Over);
    }
}

void Application::mouseDown(Form& f, Control* under, int button, int shift, int x, int y) {
    dispatch([&] {
        if (!f.isLoaded() || !f.enabled()) return;
        Control* c = under ? dropTargetFor(f, under) : nullptr;
        if (c && button == buttons::Left && c->dragMode() == DragMode::Automatic) {
            dragSource_ = c;
            dragForm_ = &f;
            dragTarget_ = nullptr;
            observer().dragStarted(*c);
            setDragTarget(c, x, y);
            return;
        }
        mouseCapture_ = c;
        captureButton_ = button;
        captureIsForm_ = (c == nullptr);
        captureForm_ = &f;
        if (c) {
            if (c->canTakeFocus()) f.setFocusTo(c);
            int cx, cy;
            pointInControl(*c, x, y, cx, cy);
            if (c->MouseDown) c->MouseDown(button, shift, cx, cy);
        } else {
            f.Form_MouseDown(button, shift, x, y);
        }
    });
}

void Application::mouseMove(Form& f, Control* under, int x, int y) {
    dispatch([&] {
        if (dragSource_ && dragForm_ == &f) {
            setDragTarget(dropTargetFor(f, under), x, y);
            return;
        }
        Control* c = mouseCapture_ ? mouseCapture_ : (under ? dropTargetFor(f, under) : nullptr);
        if (c && c->MouseMove) {
            int cx, cy;
            pointInControl(*c, x, y, cx, cy);
            c->MouseMove(mouseCapture_ ? captureButton_ : 0, 0, cx, cy);
        }
    });
}

void Application::mouseUp(Form& f, Control* under, int button, int shift, int x, int y) {
    dispatch([&] {
        if (dragSource_) {
            if (button != buttons::Left) return;
            Control* src = dragSource_;
            Form* df = dragForm_;
            Control* t = (df == &f) ? dropTargetFor(f, under) : nullptr;
            Control* old = dragTarget_;
            dragSource_ = dragTarget_ = nullptr;
            dragForm_ = nullptr;
            observer().dragEnded();
            if (old != t && old && old->DragOver) {
                int cx, cy;
                pointInControl(*old, x, y, cx, cy);
                old->DragOver(*src, cx, cy, DragState::Leave);
            }
            if (!df || df != &f) return;
            if (t) {
                int cx, cy;
                pointInControl(*t, x, y, cx, cy);
                if (t->DragDrop) t->DragDrop(*src, cx, cy);
            } else {
                f.Form_DragDrop(*src, x, y);
            }
            return;
        }
        if (captureIsForm_ && captureForm_ == &f) {
            captureIsForm_ = false;
            captureForm_ = nullptr;
            f.Form_MouseUp(button, shift, x, y);
            if (button == buttons::Left && !under && f.isLoaded()) f.Form_Click();
            return;
        }
        Control* c = mouseCapture_;
        mouseCapture_ = nullptr;
        captureForm_ = nullptr;
        if (!c) return;
        int cx, cy;
        pointInControl(*c, x, y, cx, cy);
        if (c->MouseUp) c->MouseUp(button, shift, cx, cy);
        // A click is a left press and release on the same control.
        if (button == buttons::Left && c->form().isLoaded() && dropTargetFor(f, under) == c) fireClick(*c);
    });
}

void Application::doubleClick(Form& f, Control* under) {
    dispatch([&] {
        if (!f.isLoaded()) return;
        Control* c = under ? dropTargetFor(f, under) : nullptr;
        if (c && c->DblClick) c->DblClick();
    });
}

namespace {
void centreOf(const Control& c, int& x, int& y) {
    Rect r = c.formRect();
    x = r.left + r.width / 2;
    y = r.top + r.height / 2;
}
}  // namespace

void Application::click(Control& c) {
    int x, y;
    centreOf(c, x, y);
    Form& f = c.form();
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
    mouseMove(f, target, x, y);
}

void Application::dragAndDrop(Control& source, Control* target) {
    Form& f = source.form();
    drag(source, target);
    int x = 0, y = 0;
    if (target) centreOf(*target, x, y);
    mouseUp(f, target, buttons::Left, 0, x, y);
}

void Application::menuClick(MenuItem& m) {
    dispatch([&] {
        if (m.enabled() && m.visible() && m.Click) m.Click();
    });
}

void Application::menuClick(Form& f, std::string_view menuName) {
    MenuItem* m = f.findMenu(menuName);
    if (!m) throw std::out_of_range(f.name() + " has no menu " + std::string(menuName));
    menuClick(*m);
}

void Application::closeByUser(Form& f) {
    dispatch([&] { f.closeByUser(); });
}

// ---- timers ----

void Application::runDueTimers() {
    if (ended_) return;
    const long long now = clock().nowMs();
    std::vector<TimerControl*> due;
    for (auto& [n, f] : forms_) {
        if (!f->isLoaded()) continue;
        for (auto& c : f->controls())
            if (c->kind() == ControlKind::Timer) {
                auto* t = static_cast<TimerControl*>(c.get());
                if (t->timerEnabled() && t->interval() > 0 && t->due() <= now) due.push_back(t);
            }
    }
    std::sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->due() < b->due(); });
    for (TimerControl* t : due) {
        // A handler may have stopped, rescheduled or unloaded later timers of this round.
        bool alive = false;
        for (auto& [n, f] : forms_)
            if (f->isLoaded())
                for (auto& c : f->controls())
                    if (c.get() == t) alive = true;
        if (!alive || !t->timerEnabled() || t->interval() <= 0 || t->due() > now) continue;
        t->due_ = now + t->interval();
        dispatch([t] {
            if (t->Timer) t->Timer();
        });
        if (ended_) return;
    }
}

std::optional<long long> Application::nextTimerDue() const {
    std::optional<long long> best;
    for (auto& [n, f] : forms_) {
        if (!f->isLoaded()) continue;
        for (auto& c : f->controls())
            if (c->kind() == ControlKind::Timer) {
                auto* t = static_cast<TimerControl*>(c.get());
                if (t->timerEnabled() && t->interval() > 0 && (!best || t->due() < *best)) best = t->due();
            }
    }
    return best;
}

void Application::advanceTime(ManualClock& clk, long long ms) {
    const long long target = clk.nowMs() + ms;
    while (!ended_) {
        auto due = nextTimerDue();
        if (!due || *due > target) break;
        if (*due > clk.nowMs()) clk.set(*due);
        runDueTimers();
    }
    if (clk.nowMs() < target) clk.set(target);
}

}  // namespace lx::forms
