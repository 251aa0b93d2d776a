#pragma once
#include <span>
#include <string>

#include "forms/application.h"
#include "forms/form.h"
#include "keydrill/module.h"

namespace lx::keydrill {

// The caption of every keydrill window.
inline constexpr const char* windowCaption = "晶格中文輸入法";

// Registers keydrill's windows: the group chooser Form58, the letter choosers Form59 to Form61,
// the help window Form62 and every lesson window that exists.
void registerKeydrill(forms::Application& app, Module& module);

// The group chooser: finds the disc when it loads, then opens a letter chooser or the help window.
class Form58 : public forms::Form {
public:
    Form58(forms::Application& app, std::string name, Module& module);
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override;

protected:
    void design() override;

private:
    void optionClicked(int k);
    void Command1_Click();
    void openAndHide(const char* formName);
    Module& module_;
};

// One option of a letter chooser.
struct ChooserOption {
    enum class Action { Lesson, Groups, End };
    const char* caption;  // with glyphs as {XXXX}
    Action action;
    const char* opens;  // the lesson window, or Form58
    forms::Rect rect;
    forms::Color foreColor;
    double fontSize;
    bool bold;
};

// The look of one letter chooser.
struct ChooserTable {
    int clientWidth, clientHeight;
    const char* frameCaption;
    forms::Rect frameRect;
    forms::Rect headingRect;
    double headingSize;
    const char* groupCaption;
    forms::Rect groupRect;
    forms::Color groupColor;
    double groupSize;
    forms::Rect okRect;
    std::span<const ChooserOption> options;
};

const ChooserTable& chooserTable(int group);  // 1 to 3

// The letter choosers Form59, Form60 and Form61: one window kind over their tables.
class LetterChooser : public forms::Form {
public:
    LetterChooser(forms::Application& app, std::string name, const ChooserTable& table);
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override;
    const ChooserTable& table() const { return table_; }

protected:
    void design() override;

private:
    void optionClicked(std::size_t k);
    void resetTabOrder();
    void Command1_Click();
    void showAndHide(const std::string& formName);
    const ChooserTable& table_;
};

// How to work a lesson; fixed texts and a button that closes it.
class Form62 : public forms::Form {
public:
    using forms::Form::Form;

protected:
    void design() override;
};

}  // namespace lx::keydrill
