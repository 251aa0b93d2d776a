/*
 * Routes the desktop input method's text into the forms model; a focused control takes it only
 * when it is an editable, enabled and visible EditableControl.
 */
#include "view/input_method_ext.h"

#include "forms/text_controls.h"
#include "view/geometry.h"

namespace lx::view {

namespace {

forms::EditableControl* editableFocus(const forms::Form& f) {
    auto* edit = dynamic_cast<forms::EditableControl*>(f.focused());
    if (!edit || !edit->editable() || !edit->effectivelyEnabled() || !edit->effectivelyVisible()) return nullptr;
    return edit;
}

}  // namespace

bool takesInputMethodText(const forms::Form& f) { return f.isLoaded() && editableFocus(f) != nullptr; }

void commitInputMethodText(forms::Application& app, forms::Form& f, const QString& text) {
    if (text.isEmpty() || !f.isVisible()) return;
    // The form is activated through dispatch first. Each UCS-4 code point is then typed as its own
    // key press, stopping once app.ended() reports that typing finished the program.
    app.dispatch([&] {
        if (app.activeForm() != &f) app.activate(f);
    });
    for (char32_t c : text.toUcs4()) {
        if (app.ended()) return;
        app.typeCharacter(c);
    }
}

QRect inputMethodArea(const forms::Form& f, int scale) {
    const forms::EditableControl* edit = editableFocus(f);
    return edit ? pixelRect(edit->formRect(), scale) : QRect();
}

}  // namespace lx::view
