#pragma once
// Controls whose text the learner edits with the keyboard: text boxes and combo boxes.
#include <string>
#include <string_view>
#include <vector>

#include "control.h"

namespace lx::forms {

// One character in UTF-8, and the characters of a UTF-8 text (a broken sequence gives U+FFFD).
std::string utf8Of(char32_t c);
std::u32string utf32Of(std::string_view utf8);

// A text with a caret. The application routes the focused control's typed characters and editing
// keys here; every change of the text raises Change.
class EditableControl : public Control {
public:
    using Control::Control;
    virtual bool editable() const = 0;
    // The caret, in characters from the start of the text; after the program sets the text it
    // stands at the end, so that typing goes on from there.
    int selStart() const;
    void setSelStart(int position);

    // The learner's keys.
    void typeCharacter(char32_t c);
    void backspace();
    void deleteForward();
    // Left, Right, Home and End move the caret; false for other keys.
    bool moveCaret(int keyCode);

protected:
    void replaceText(std::string text, int caret);

private:
    int caret_ = 0;
    std::string caretText_;  // the text the caret was placed in
};

class TextBox : public EditableControl {
public:
    TextBox(Form& f, std::string name, int index) : EditableControl(f, ControlKind::TextBox, std::move(name), index) {}
    bool editable() const override { return !locked_; }
    // Multi-line boxes wrap their text and take Enter as a line break.
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool m) { multiLine_ = m; changed(Property::Style); }
    // A locked box shows its text but takes no typing.
    bool locked() const { return locked_; }
    void setLocked(bool l) { locked_ = l; changed(Property::Style); }
    // ScrollBars: 0 none, 1 horizontal, 2 vertical, 3 both.
    int scrollBars() const { return scrollBars_; }
    void setScrollBars(int s) { scrollBars_ = s; changed(Property::Style); }

private:
    bool multiLine_ = false;
    bool locked_ = false;
    int scrollBars_ = 0;
};

// A list with an edit field (style 0, the default) or a list alone (style 2). Choosing an entry
// raises Click; typing into the edit field raises Change and chooses no entry.
class ComboBox : public EditableControl {
public:
    ComboBox(Form& f, std::string name, int index) : EditableControl(f, ControlKind::ComboBox, std::move(name), index) {
        setBackColor(colors::white);
    }
    bool editable() const override { return style_ != 2; }
    int style() const { return style_; }
    void setStyle(int s) { style_ = s; changed(Property::Style); }

    void addItem(std::string item, int index = -1);
    void removeItem(int index);
    void clear();
    int listCount() const { return static_cast<int>(items_.size()); }
    const std::vector<std::string>& items() const { return items_; }
    const std::string& list(int index) const;

    // -1 for none; choosing an entry shows it in the edit field and raises Click.
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);
    // Text of the edit field; raises Change.
    void setText(std::string text);

    // Whether the list is dropped down (the view's state, kept here so that tests see it too).
    bool droppedDown() const { return droppedDown_; }
    void setDroppedDown(bool d) { droppedDown_ = d; changed(Property::Items); }

private:
    friend class EditableControl;
    int style_ = 0;
    std::vector<std::string> items_;
    int listIndex_ = -1;
    bool droppedDown_ = false;
};

}  // namespace lx::forms
