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
    if (text.isEmpty()) return;
    app.dispatch([&] {
        if (!f.isVisible()) return;
        if (app.activeForm() != &f) app.activate(f);
        for (char32_t c : text.toUcs4()) {
            // The box may lose the focus, or the form its controls, while its Change runs.
            forms::EditableControl* edit = f.isLoaded() ? editableFocus(f) : nullptr;
            if (!edit) return;
            if (c >= 0x20 && c != 0x7F) edit->typeCharacter(c);
        }
    });
}

QRect inputMethodArea(const forms::Form& f, int scale) {
    const forms::EditableControl* edit = editableFocus(f);
    return edit ? pixelRect(edit->formRect(), scale) : QRect();
}

}  // namespace lx::view
