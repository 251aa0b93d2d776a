#pragma once
// Text from the desktop's input method (the Chinese input methods the course teaches): each
// character it commits is one key press of the program, as a character typed there is (the
// form's and the control's KeyPress first, then the focused text box); keys it does not take,
// Enter among them, still come as key events. While the learner composes a character, the
// composition shows in the focused box at its caret, underlined; it is the view's alone until
// committed. It follows the focus wherever the program moves it, and shows nowhere while the
// program is busy (its keys would wait, as the committed text does); a click of the learner's
// that moves the focus ends it.
#include <QRect>
#include <QString>

#include "forms/application.h"

namespace lx::view {

// The widget property that holds the composition shown in a text box's widget.
inline constexpr char preeditProperty[] = "lxPreedit";

// Whether the form's focused control takes text: an enabled, editable text box or combo field.
bool takesInputMethodText(const forms::Form& f);

// Presses the characters of committed text on the form (made the active one first), one key
// press each. Control characters in it are dropped.
void commitInputMethodText(forms::Application& app, forms::Form& f, const QString& text);

// Where the input method's candidate window should stand: the focused control's rectangle in
// the client area's pixels; empty when nothing takes text.
QRect inputMethodArea(const forms::Form& f, int scale);

}  // namespace lx::view
