/*
 * Menu items that hold a caption with an '&' access key marker, enabled, visible and checked
 * states, a shortcut and owned child items. Each setter stores its value and then reports the form
 * as changed to the application's observer, so the view redraws the menu.
 */
#include "forms/menu.h"

#include <cctype>

#include "forms/application.h"
#include "forms/form.h"

namespace lx::forms {

MenuItem::MenuItem(Form& form, std::string name, std::string caption)
    : form_(form), name_(std::move(name)), caption_(std::move(caption)) {}

// Before the form is loaded, setters only store their value and nothing is reported.
void MenuItem::changed() {
    if (form_.isLoaded()) form_.app().observer().formChanged(form_);
}

void MenuItem::setCaption(std::string c) {
    caption_ = std::move(c);
    changed();
}

// Each single '&' is dropped and "&&" gives one '&'. For example "Save && &Quit" shows "Save &
// Quit", and a trailing lone '&' is dropped.
std::string MenuItem::displayCaption() const {
    std::string out;
    for (std::size_t i = 0; i < caption_.size(); ++i) {
        if (caption_[i] == '&') {
            if (i + 1 < caption_.size() && caption_[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption_[i];
    }
    return out;
}

// The key is the character after the first '&' that is not part of "&&". A '&' at the very end is
// never examined, so it gives 0. For example "&&A&b" skips the pair and returns 'b'.
char accessKeyOf(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        unsigned char k = static_cast<unsigned char>(caption[i + 1]);
        // Only ASCII bytes are lowered; a byte of 0x80 or above, such as a UTF-8 lead byte, gives
        // 0.
        return k < 0x80 ? static_cast<char>(std::tolower(k)) : 0;
    }
    return 0;
}

char MenuItem::accessKey() const { return accessKeyOf(caption_); }

void MenuItem::setEnabled(bool e) {
    enabled_ = e;
    changed();
}

void MenuItem::setVisible(bool v) {
    visible_ = v;
    changed();
}

void MenuItem::setChecked(bool c) {
    checked_ = c;
    changed();
}

// The child belongs to the same form and is owned through unique_ptr, so the returned reference
// stays valid while the parent lives. Adding a child reports no change.
MenuItem& MenuItem::add(std::string name, std::string caption, std::function<void()> click) {
    children_.push_back(std::make_unique<MenuItem>(form_, std::move(name), std::move(caption)));
    children_.back()->Click = std::move(click);
    return *children_.back();
}

}  // namespace lx::forms
