#include "forms/mouse_router.h"

#include "forms/application.h"
#include "forms/file_lists.h"
#include "forms/text_controls.h"

namespace lx::forms {

namespace {

void pointInControl(const Control& c, int formX, int formY, int& x, int& y) {
    Rect r = c.formRect();
    x = formX - r.left;
    y = formY - r.top;
}

}  // namespace

void MouseRouter::reset() {
    dragSource_ = dragTarget_ = mouseCapture_ = nullptr;
    dragForm_ = captureForm_ = nullptr;
    captureIsForm_ = false;
}

void MouseRouter::formUnloading(Form& f) {
    auto owned = [&f](Control* c) { return c && &c->form() == &f; };
    if (owned(mouseCapture_)) mouseCapture_ = nullptr;
    if (captureForm_ == &f) captureForm_ = nullptr, captureIsForm_ = false;
    if (owned(dragSource_) || dragForm_ == &f) {
        dragSource_ = dragTarget_ = nullptr;
        dragForm_ = nullptr;
        app_.observer().dragEnded();
    }
}

void MouseRouter::chooseItem(Control& list, int index) {
    app_.dispatch([&] {
        if (!list.effectivelyEnabled() || !list.effectivelyVisible()) return;
        if (list.canTakeFocus()) list.form().setFocusTo(&list);
        switch (list.kind()) {
            case ControlKind::ComboBox: {
                auto& combo = static_cast<ComboBox&>(list);
                combo.setDroppedDown(false);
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
            if (index == files.listIndex() && index >= 0 && list.DblClick) list.DblClick();
        }
    });
}


Control* MouseRouter::dropTargetFor(Control* under) const {
    Control* c = under;
    while (c && !(c->effectivelyEnabled() && c->effectivelyVisible())) c = c->container();
    return c;
}

void MouseRouter::setDragTarget(Control* target, int x, int y) {
    Control* src = dragSource_;
    Form* f = dragForm_;
    if (!src || !f) return;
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
        if (dragSource_ != src) return;
        over(target, DragState::Enter);
    } else {
        over(target, DragState::Over);
    }
}

void MouseRouter::mouseDown(Form& f, Control* under, int button, int shift, int x, int y) {
    app_.dispatch([&] {
        if (!f.isLoaded() || !f.enabled()) return;
        Control* c = under ? dropTargetFor(under) : nullptr;
        if (c && button == buttons::Left && c->dragMode() == DragMode::Automatic) {
            dragSource_ = c;
            dragForm_ = &f;
            dragTarget_ = nullptr;
            app_.observer().dragStarted(*c);
            setDragTarget(c, x, y);
            return;
        }
        mouseCapture_ = c;
        captureButton_ = button;
        captureIsForm_ = (c == nullptr);
        captureForm_ = &f;
        if (c) {
            if (c->canTakeFocus()) f.setFocusTo(c);
            int cx, cy;
            pointInControl(*c, x, y, cx, cy);
            if (c->MouseDown) c->MouseDown(button, shift, cx, cy);
        } else {
            f.Form_MouseDown(button, shift, x, y);
        }
    });
}

void MouseRouter::mouseMove(Form& f, Control* under, int x, int y) {
    app_.dispatch([&] {
        if (dragSource_ && dragForm_ == &f) {
            setDragTarget(dropTargetFor(under), x, y);
            return;
        }
        Control* c = mouseCapture_ ? mouseCapture_ : (under ? dropTargetFor(under) : nullptr);
        if (c && c->MouseMove) {
            int cx, cy;
            pointInControl(*c, x, y, cx, cy);
            c->MouseMove(mouseCapture_ ? captureButton_ : 0, 0, cx, cy);
        }
    });
}

void MouseRouter::mouseUp(Form& f, Control* under, int button, int shift, int x, int y) {
    app_.dispatch([&] {
        if (dragSource_) {
            if (button != buttons::Left) return;
            Control* src = dragSource_;
            Form* df = dragForm_;
            Control* t = (df == &f) ? dropTargetFor(under) : nullptr;
            Control* old = dragTarget_;
            dragSource_ = dragTarget_ = nullptr;
            dragForm_ = nullptr;
            app_.observer().dragEnded();
            if (old != t && old && old->DragOver) {
                int cx, cy;
                pointInControl(*old, x, y, cx, cy);
                old->DragOver(*src, cx, cy, DragState::Leave);
            }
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
        if (captureIsForm_ && captureForm_ == &f) {
            captureIsForm_ = false;
            captureForm_ = nullptr;
            f.Form_MouseUp(button, shift, x, y);
            if (button == buttons::Left && !under && f.isLoaded()) f.Form_Click();
            return;
        }
        Control* c = mouseCapture_;
        mouseCapture_ = nullptr;
        captureForm_ = nullptr;
        if (!c) return;
        int cx, cy;
        pointInControl(*c, x, y, cx, cy);
        if (c->MouseUp) c->MouseUp(button, shift, cx, cy);
        // A click is a left press and release on the same control.
        if (button == buttons::Left && c->form().isLoaded() && dropTargetFor(under) == c) app_.fireClick(*c);
    });
}

void MouseRouter::doubleClick(Form& f, Control* under) {
    app_.dispatch([&] {
        if (!f.isLoaded()) return;
        Control* c = under ? dropTargetFor(under) : nullptr;
        if (c && c->DblClick) c->DblClick();
    });
}

}  // namespace lx::forms
