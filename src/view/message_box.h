#pragma once
// Message boxes of the programs as real modal dialogs, drawn with the same text drawing as the
// forms so that the letters of the input method show in their texts.
#include <functional>

#include "forms/messagebox.h"

class QDialog;
class QFont;
class QString;

namespace lx::view {

class QtMessageBoxes final : public forms::MessageBoxService {
public:
    explicit QtMessageBoxes(int scale) : scale_(scale) {}
    forms::MsgResult ask(const forms::MessageBoxRequest& request) override;

    // Called with each box just before it runs modally (tests answer it from here).
    void setOnShow(std::function<void(QDialog&)> f) { onShow_ = std::move(f); }

private:
    int scale_;
    std::function<void(QDialog&)> onShow_;
};

// The font a title bar writes a box's title in (the system's caption font: the dialog font in
// bold), and the narrowest a box may be so that its title shows whole beside the title bar's icon
// and buttons.
QFont titleBarFont(int scale);
int titleBarWidth(const QString& title, int scale);

// The caption of an answer's button ("確定", "是(&Y)" ...).
const char* buttonCaption(forms::MsgResult r);

}  // namespace lx::view
