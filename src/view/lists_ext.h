#pragma once
// The widgets of the editable and list kinds (text box, combo box, drive, directory and file
// lists) and of the progress bar, their mouse handling, and the custom mouse pointers.
#include <QCursor>
#include <QPoint>
#include <functional>

#include "forms/application.h"
#include "view/controls.h"

namespace lx::view {

// nullptr for other kinds.
ControlWidget* makeEditOrListWidget(forms::Control& c, ViewContext& ctx, QWidget* parent);

bool isListKind(forms::ControlKind k);

// A left press on a list kind, at `local` in its widget: chooses the entry there (a double click
// opens it), scrolls by the scroll bar, or drops a combo or drive list down. `run` runs a call
// into the model as one event of the view.
void listPressed(ControlWidget& w, forms::Application& app, QPoint local, bool doubleClick,
                 const std::function<void(const std::function<void()>&)>& run);

// The pointer over a control: its own icon when its MousePointer is custom (99), else the form's.
QCursor pointerFor(const forms::Control* under, const forms::Form& form);

}  // namespace lx::view
