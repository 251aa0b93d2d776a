#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lx::forms {

class Form;

// The access key of a caption ("完[&E]", "關閉(&C)"), in lower case; 0 if none ("&&" is a plain &).
char accessKeyOf(std::string_view caption);

// A menu item; top-level items without children are commands on the menu bar.
class MenuItem {
public:
    MenuItem(Form& form, std::string name, std::string caption);
    const std::string& name() const { return name_; }
    // Caption as designed, with '&' before the access key ("完[&E]" shows 完[E], E underlined).
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    // The caption as shown (without the '&'; "&&" shows one '&').
    std::string displayCaption() const;
    // The access key in lower case, 0 if none.
    char accessKey() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool checked() const { return checked_; }
    void setChecked(bool c);
    // Function-key shortcut (a key code such as keys::F3), 0 for none.
    int shortcut() const { return shortcut_; }
    void setShortcut(int keyCode) { shortcut_ = keyCode; }

    MenuItem& add(std::string name, std::string caption, std::function<void()> click = {});
    const std::vector<std::unique_ptr<MenuItem>>& children() const { return children_; }
    Form& form() const { return form_; }

    std::function<void()> Click;

private:
    void changed();
    Form& form_;
    std::string name_;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    int shortcut_ = 0;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

}  // namespace lx::forms
