/*
 * Turns key events into toolkit events for the active form: keyDown, keyPress and keyUp each run
 * inside app_.dispatch and pass the key value by reference through the form's preview handler and
 * the focused control's handler, so any handler can swallow it by setting 0. What is left gets a
 * default action: menu shortcuts and access keys, Tab focus moves, text editing, arrows in lists
 * and option groups, and the default and cancel buttons. sendKeys parses a small key syntax into
 * sentKeys_, which deliverSentKeys feeds through Application::typeKey once no event is running.
 * Two free functions convert between characters and KeyPress values.
 */
#include "forms/key_router.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <string>

#include "forms/application.h"
#include "forms/file_lists.h"
#include "forms/text_controls.h"
#include "platform/big5.h"

namespace lx::forms {

// ASCII passes through; otherwise the user code point mapping is tried first, then an ordinary
// Big5 conversion, which counts only when it gives exactly two bytes.
int keyAsciiOfCharacter(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    unsigned code = big5CodeOfUserCodePoint(c);
    if (!code) {
        const std::string big5 = utf8ToBig5(utf8Of(c));
        if (big5.size() == 2) code = static_cast<unsigned char>(big5[0]) << 8 | static_cast<unsigned char>(big5[1]);
    }
    // int16_t sign-extends the 16-bit code, so every code with its high bit set comes out
    // negative.
    return code ? static_cast<std::int16_t>(code) : '?';
}

// Values 0 to 31 and 127 to 255 give 0; any other value is read from its low 16 bits, so a
// negative value made by keyAsciiOfCharacter comes back as the same code.
char32_t characterOfKeyAscii(int keyAscii) {
    if (keyAscii >= 32 && keyAscii < 127) return static_cast<char32_t>(keyAscii);
    if (keyAscii >= 0 && keyAscii <= 0xFF) return 0;
    const unsigned code = static_cast<unsigned>(keyAscii) & 0xFFFF;
    // Codes below 0x8140 give 0 without any conversion.
    if (code < 0x8140) return 0;
    if (char32_t user = big5UserCodePoint(code)) return user;
    const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    const std::u32string decoded = utf32Of(big5ToUtf8(std::string_view(bytes, 2)));
    // A failed decode (the replacement character) or more than one character counts as none.
    return decoded.size() == 1 && decoded[0] != 0xFFFD ? decoded[0] : 0;
}

// Syntax: {tab}, {enter}, {esc}, {bs} or {backspace}, {f1} to {f12}, or a single character in
// braces; ~ for Enter; anything else as itself. Unknown names and {f13} are dropped, and a brace
// without its closing one ends parsing there.
void KeyRouter::sendKeys(std::string_view keys) {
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
                // "{f3}" gives atoi("3") = 3 and key F1 + 2; "{f}" has size 1 and is never reached
                // here, so it is sent as the letter f.
                int n = std::atoi(name.c_str() + 1);
                if (n >= 1 && n <= 12) sentKeys_.emplace_back(keys::F1 + n - 1, 0);
            } else if (name.size() == 1)
                sentKeys_.emplace_back(std::toupper(static_cast<unsigned char>(name[0])), name[0]);
        } else if (ch == '~') {
            sentKeys_.emplace_back(keys::Return, 13);
        } else {
            // A letter is sent with its upper-case key code and its own character, so 'a' gives
            // code 65 with value 97; other characters use their own code for both.
            int code = std::isalpha(static_cast<unsigned char>(ch)) ? std::toupper(static_cast<unsigned char>(ch)) : ch;
            sentKeys_.emplace_back(code, static_cast<unsigned char>(ch));
        }
    }
    // Called from an event handler, the keys stay queued instead of being typed into the middle of
    // that handler.
    if (!app_.inEvent()) deliverSentKeys();
}

void KeyRouter::deliverSentKeys() {
    // delivering_ stops reentry: keys queued while one is typed join this loop instead of a nested
    // one; if the application ends, the rest stay queued.
    if (delivering_) return;
    delivering_ = true;
    while (!sentKeys_.empty() && !app_.ended()) {
        auto [code, ascii] = sentKeys_.front();
        sentKeys_.pop_front();
        app_.typeKey(code, ascii, 0);
    }
    delivering_ = false;
}

// Order: menu shortcuts and access keys, then Tab (no handler sees it), then the preview and
// control KeyDown handlers, and the default action only if they left the code nonzero.
void KeyRouter::keyDown(int keyCode, int shift) {
    app_.dispatch([&] {
        Form* f = app_.activeForm();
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

void KeyRouter::keyPress(int keyAscii, char32_t character) {
    app_.dispatch([&] {
        Form* f = app_.activeForm();
        if (!f || !f->enabled()) return;
        // A handler may change the value; the character then typed is worked out anew, so turning
        // 97 into 65 types 'A' instead of 'a'.
        int a = keyAscii;
        routeKeyPress(*f, a);
        // Stops if a handler activated another form or unloaded this one.
        if (a == 0 || app_.activeForm() != f || !f->isLoaded()) return;
        Control* focus = f->focused();
        if (editText(focus, a, a == keyAscii ? character : characterOfKeyAscii(a))) return;
        // Enter not taken by a multi-line box clicks the focused command button, otherwise the
        // first visible, enabled default button in design order; Escape does the same for the
        // cancel button.
        if (a == 13) {
            if (focus && focus->kind() == ControlKind::CommandButton) {
                app_.fireClick(*focus);
                return;
            }
            for (auto& c : f->controls())
                if (c->kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c.get())->isDefault() &&
                    c->effectivelyVisible() && c->effectivelyEnabled()) {
                    app_.fireClick(*c);
                    return;
                }
        } else if (a == 27) {
            for (auto& c : f->controls())
                if (c->kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c.get())->isCancel() &&
                    c->effectivelyVisible() && c->effectivelyEnabled()) {
                    app_.fireClick(*c);
                    return;
                }
        }
    });
}

void KeyRouter::keyUp(int keyCode, int shift) {
    app_.dispatch([&] {
        Form* f = app_.activeForm();
        // Tab's key-up is swallowed like its key-down.
        if (!f || !f->enabled() || keyCode == keys::Tab) return;
        int code = keyCode;
        if (f->keyPreview()) f->Form_KeyUp(code, shift);
        if (code == 0 || !f->isLoaded()) return;
        Control* focus = f->focused();
        if (focus && focus->KeyUp) focus->KeyUp(code, shift);
        else if (!focus && !f->keyPreview()) f->Form_KeyUp(code, shift);
        // Releasing Space clicks a focused command button, option or check box, only if the KeyUp
        // handlers left the code as Space.
        if (code == keys::Space && f->isLoaded() && (focus = f->focused())) {
            if (focus->kind() == ControlKind::CommandButton || focus->kind() == ControlKind::OptionButton ||
                focus->kind() == ControlKind::CheckBox)
                app_.fireClick(*focus);
        }
    });
}

// Collects the whole menu tree so F1 to F12 without modifiers match shortcuts at any depth; the
// first enabled, visible match consumes the key even without a Click handler.
bool KeyRouter::handleMenuKey(Form& f, int keyCode, int shift) {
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
        // Alt access keys match only top-level menus; one with children is reported as handled but
        // opens nothing here.
        for (auto& m : f.menus())
            if (m->accessKey() == k && m->enabled() && m->visible()) {
                if (m->children().empty() && m->Click) m->Click();
                return true;
            }
        // Then the access keys of the controls' captions: a button, option or check box is
        // pressed; a label or frame sends the focus on to the next control in the tab order.
        const auto order = f.tabOrder();
        // Controls are searched in tab order, so with duplicate access keys the earliest wins.
        for (std::size_t i = 0; i < order.size(); ++i) {
            Control* c = order[i];
            if (!c->effectivelyVisible() || !c->effectivelyEnabled() || accessKeyOf(c->caption()) != k) continue;
            switch (c->kind()) {
                case ControlKind::CommandButton:
                case ControlKind::OptionButton:
                case ControlKind::CheckBox:
                    app_.fireClick(*c);
                    return true;
                case ControlKind::Label:
                case ControlKind::Frame:
                    for (std::size_t j = i + 1; j < order.size(); ++j)
                        if (order[j]->canTakeFocus() && order[j]->effectivelyVisible() && order[j]->effectivelyEnabled()) {
                            f.setFocusTo(order[j]);
                            break;
                        }
                    // The key counts as handled even when no later control can take the focus.
                    return true;
                default:
                    break;
            }
        }
    }
    return false;
}

void KeyRouter::routeKeyDown(Form& f, int& keyCode, int shift) {
    // With KeyPreview the form's handler runs first and may cancel or unload; without it the
    // form's handler runs only when nothing has the focus, so it never runs twice.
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

void KeyRouter::routeKeyPress(Form& f, int& keyAscii) {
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

bool KeyRouter::editText(Control* focus, int keyAscii, char32_t character) {
    auto* edit = dynamic_cast<EditableControl*>(focus);
    if (!edit || !edit->editable()) return false;
    // A true result tells keyPress the key was consumed, so it is not taken as a button key.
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
    // Other control codes, Escape among them, go back to keyPress for the button keys.
    if (keyAscii >= 0 && keyAscii < 32) return false;
    // A value that stands for no character (a handler's own, say) is taken and inserts nothing.
    if (character >= 0x20 && character != 0x7F) edit->typeCharacter(character);
    return true;
}

// Editable controls take Delete and caret keys first; Up and Down then step combo, file, directory
// and drive lists, consumed even when a list is empty.
bool KeyRouter::listKey(Control* focus, int keyCode) {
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
    // The step is clamped at both ends: listIndex -1 with Down selects 0, and Down on the last
    // item keeps it.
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

void KeyRouter::defaultKeyAction(Form& f, int keyCode, int shift) {
    (void)shift;
    if (!f.isLoaded()) return;
    Control* focus = f.focused();
    if (listKey(focus, keyCode)) return;
    if (!focus || focus->kind() != ControlKind::OptionButton) return;
    // Arrow keys move the selection within a group of option buttons.
    int dir = (keyCode == keys::Down || keyCode == keys::Right) ? 1 : (keyCode == keys::Up || keyCode == keys::Left) ? -1 : 0;
    if (!dir) return;
    // The group is the visible, enabled option buttons sharing the focus's container, in tab
    // order; the step wraps, so Up from the first of three gives (0 - 1 + 3) % 3 = 2, and the
    // option reached takes the focus and is clicked.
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
    app_.fireClick(*next);
}

}  // namespace lx::forms
