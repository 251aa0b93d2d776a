/*
 * Routes one program's mouse presses, moves and releases to controls or to a form's own area. A
 * press starts a capture (mouseCapture_, captureForm_, held_) that keeps every later press and
 * release with the first target until all buttons are up. A left press on an automatic drag source
 * starts a drag instead, tracked by dragSource_, dragTarget_ and dragForm_ until the left release
 * drops it. Handlers run inside app_.dispatch. formUnloading and reset clear state that points at
 * controls that are going away.
 */
#include "forms/mouse_router.h"

#include "forms/application.h"
#include "forms/file_lists.h"
#include "forms/text_controls.h"

namespace lx::forms {

namespace {

// Subtracts the control's top-left corner in form coordinates. A form point (120, 50) over a
// control at left 100 and top 40 gives (20, 10).
void pointInControl(const Control& c, int formX, int formY, int& x, int& y) {
    Rect r = c.formRect();
    x = formX - r.left;
    y = formY - r.top;
}

}  // namespace

void MouseRouter::reset() {
    dragSource_ = dragTarget_ = mouseCapture_ = nullptr;
    dragForm_ = captureForm_ = nullptr;
    held_ = noClick_ = 0;
}

// Clears the capture when its control belongs to f or the capture is on f's own area. It ends the
// drag in the same way and tells the observer, but sends no DragOver Leave.
void MouseRouter::formUnloading(Form& f) {
    auto owned = [&f](Control* c) { return c && &c->form() == &f; };
    if (owned(mouseCapture_) || captureForm_ == &f) {
        mouseCapture_ = nullptr;
        captureForm_ = nullptr;
        held_ = noClick_ = 0;
    }
    if (owned(dragSource_) || dragForm_ == &f) {
        dragSource_ = dragTarget_ = nullptr;
        dragForm_ = nullptr;
        app_.observer().dragEnded();
    }
}

void MouseRouter::chooseItem(Control& list, int index) {
    app_.dispatch([&] {
        // The list is checked again inside dispatch, because its state may have changed since the
        // view reported the choice.
        if (!list.effectivelyEnabled() || !list.effectivelyVisible()) return;
        if (list.canTakeFocus()) list.form().setFocusTo(&list);
        switch (list.kind()) {
            case ControlKind::ComboBox: {
                auto& combo = static_cast<ComboBox&>(list);
                combo.setDroppedDown(false);
                // An out-of-range index still closes the list but keeps the current entry.
                if (index >= 0 && index < combo.listCount()) combo.setListIndex(index);
                break;
            }
            case ControlKind::FileListBox: {
                auto& files = static_cast<FileListBox&>(list);
                if (index >= 0 && index < files.listCount()) files.setListIndex(index);
                break;
            }
            case ControlKind::DirListBox:
                static_cast<DirListBox&>(list).select(index);
                break;
            case ControlKind::DriveListBox: {
                auto& drives = static_cast<DriveListBox&>(list);
                if (index >= 0 && index < static_cast<int>(drives.entries().size()))
                    drives.setDrive(drives.entries()[static_cast<std::size_t>(index)]);
                break;
            }
            default:
                break;
        }
    });
}

void MouseRouter::openItem(Control& list, int index) {
    app_.dispatch([&] {
        if (!list.effectivelyEnabled() || !list.effectivelyVisible() || !list.form().isLoaded()) return;
        if (list.kind() == ControlKind::DirListBox) {
            static_cast<DirListBox&>(list).open(index);
        } else if (list.kind() == ControlKind::FileListBox) {
            auto& files = static_cast<FileListBox&>(list);
            // DblClick fires only when the opened entry is the chosen one and some entry is
            // chosen.
            if (index == files.listIndex() && index >= 0 && list.DblClick) list.DblClick();
        }
    });
}


// Walks up the containers to the first control that is both enabled and visible. nullptr means the
// point goes to the form's own area.
Control* MouseRouter::dropTargetFor(Control* under) const {
    Control* c = under;
    while (c && !(c->effectivelyEnabled() && c->effectivelyVisible())) c = c->container();
    return c;
}

void MouseRouter::setDragTarget(Control* target, int x, int y) {
    Control* src = dragSource_;
    Form* f = dragForm_;
    if (!src || !f) return;
    // A nullptr target stands for the form, which gets form coordinates instead of control
    // coordinates.
    auto over = [&](Control* t, DragState st) {
        if (t) {
            int cx, cy;
            pointInControl(*t, x, y, cx, cy);
            if (t->DragOver) t->DragOver(*src, cx, cy, st);
        } else {
            f->Form_DragOver(*src, x, y, st);
        }
    };
    if (target != dragTarget_) {
        Control* old = dragTarget_;
        dragTarget_ = target;
        over(old, DragState::Leave);
        // When the Leave handler ended or restarted the drag, Enter is not sent to the new target.
        if (dragSource_ != src) return;
        over(target, DragState::Enter);
    } else {
        over(target, DragState::Over);
    }
}

void MouseRouter::mouseDown(Form& f, Control* under, int button, int shift, int x, int y) {
    app_.dispatch([&] {
        if (!f.isLoaded() || !f.enabled()) return;
        if (held_ && captureForm_) {
            // Another button is down: the capture takes this press too, wherever the pointer is.
            if (held_ & button) return;
            held_ |= button;
            pressCaptured(button, shift, x, y);
            return;
        }
        Control* c = under ? dropTargetFor(under) : nullptr;
        // A left press on an automatic drag source raises no MouseDown and starts no capture. The
        // source itself gets the first Enter.
        if (c && button == buttons::Left && c->dragMode() == DragMode::Automatic) {
            dragSource_ = c;
            dragForm_ = &f;
            dragTarget_ = nullptr;
            app_.observer().dragStarted(*c);
            setDragTarget(c, x, y);
            return;
        }
        held_ = button;
        noClick_ = 0;
        mouseCapture_ = c;
        captureForm_ = &f;
        // Focus moves before MouseDown fires, so the handler already sees the control focused.
        if (c && c->canTakeFocus()) f.setFocusTo(c);
        pressCaptured(button, shift, x, y);
    });
}

void MouseRouter::pressCaptured(int button, int shift, int x, int y) {
    if (Control* c = mouseCapture_) {
        int cx, cy;
        pointInControl(*c, x, y, cx, cy);
        if (c->MouseDown) c->MouseDown(button, shift, cx, cy);
    } else if (captureForm_) {
        captureForm_->Form_MouseDown(button, shift, x, y);
    }
}

void MouseRouter::mouseMove(Form& f, Control* under, int x, int y) {
    app_.dispatch([&] {
        // A move over another form during a drag falls through to the capture or to the control
        // under the pointer.
        if (dragSource_ && dragForm_ == &f) {
            setDragTarget(dropTargetFor(under), x, y);
            return;
        }
        Control* c = mouseCapture_ ? mouseCapture_ : (under ? dropTargetFor(under) : nullptr);
        if (c && c->MouseMove) {
            int cx, cy;
            pointInControl(*c, x, y, cx, cy);
            // The button mask is passed only while the capture holds, and shift is always 0.
            c->MouseMove(mouseCapture_ ? held_ : 0, 0, cx, cy);
        }
    });
}

void MouseRouter::mouseUp(Form& f, Control* under, int button, int shift, int x, int y) {
    app_.dispatch([&] {
        // Any left release ends the drag, on whichever form it happens.
        if (dragSource_ && button == buttons::Left) {
            Control* src = dragSource_;
            Form* df = dragForm_;
            Control* t = (df == &f) ? dropTargetFor(under) : nullptr;
            Control* old = dragTarget_;
            // The drag state is cleared and the observer told before any handler runs, so DragOver
            // and DragDrop handlers see no drag in progress.
            dragSource_ = dragTarget_ = nullptr;
            dragForm_ = nullptr;
            app_.observer().dragEnded();
            // The old target gets Leave only when the drop lands elsewhere; a drop on the same
            // target gets only DragDrop.
            if (old != t && old && old->DragOver) {
                int cx, cy;
                pointInControl(*old, x, y, cx, cy);
                old->DragOver(*src, cx, cy, DragState::Leave);
            }
            // A release on another form ends the drag without a drop.
            if (!df || df != &f) return;
            if (t) {
                int cx, cy;
                pointInControl(*t, x, y, cx, cy);
                if (t->DragDrop) t->DragDrop(*src, cx, cy);
            } else {
                f.Form_DragDrop(*src, x, y);
            }
            return;
        }
        // Each button's release goes to where that button's press went; the capture ends with
        // the last button held.
        if (!(held_ & button) || !captureForm_) return;
        Form* cf = captureForm_;
        Control* c = mouseCapture_;
        // This must be read before noClick_ is cleared. With left and right held, releasing right
        // keeps the capture, and the left release then clicks and ends it.
        const bool clicks = button == buttons::Left && !(noClick_ & button);
        held_ &= ~button;
        noClick_ &= ~button;
        if (!held_) {
            mouseCapture_ = nullptr;
            captureForm_ = nullptr;
        }
        if (!c) {
            cf->Form_MouseUp(button, shift, x, y);
            // The form gets Click only when the release is over its own area, on the same form,
            // and MouseUp left it loaded.
            if (clicks && cf == &f && !under && f.isLoaded()) f.Form_Click();
            return;
        }
        int cx, cy;
        pointInControl(*c, x, y, cx, cy);
        if (c->MouseUp) c->MouseUp(button, shift, cx, cy);
        // A click is a left press and release on the same control.
        if (clicks && c->form().isLoaded() && dropTargetFor(under) == c) app_.fireClick(*c);
    });
}

// Chooses between treating the second press as an ordinary press and as a double click.
void MouseRouter::secondPress(Form& f, Control* under, int button, int shift, int x, int y) {
    Control* c = under ? dropTargetFor(under) : nullptr;
    // A push button and a check box take every press as a press of their own, so two quick
    // clicks are two clicks; a drag source starts a drag; only the left button double-clicks.
    const bool plainPress = held_ || button != buttons::Left ||
                            (c && (c->kind() == ControlKind::CommandButton || c->kind() == ControlKind::CheckBox ||
                                   c->dragMode() == DragMode::Automatic));
    // Held buttons, non-left buttons and these control kinds take the ordinary press path, with
    // MouseDown and a capture.
    if (plainPress) {
        mouseDown(f, under, button, shift, x, y);
        return;
    }
    app_.dispatch([&] {
        if (!f.isLoaded() || !f.enabled()) return;
        // The release that ends the double click still goes where the press went, without a click.
        held_ = button;
        noClick_ = button;
        mouseCapture_ = c;
        captureForm_ = &f;
        if (c && c->DblClick) c->DblClick();
    });
}

}  // namespace lx::forms
