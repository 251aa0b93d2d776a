/*
 * Keeps the state of a form's controls and tells the view what changed. Each setter stores a new
 * value, usually only when it differs, then calls changed(), which raises the control's revision
 * and notifies the application's observer once the form is loaded and no longer loading.
 * Visibility, enabling and form position walk the chain of containers. Focus, tab order and
 * stacking live in the Form's own fields, which these methods read or rearrange. The subclasses
 * add group selection for option buttons, picture fitting for images, bounding boxes for lines,
 * timer due times and range checks for progress bars.
 */
#include "forms/control.h"

#include <algorithm>

#include "forms/application.h"
#include "forms/errors.h"
#include "forms/form.h"

namespace lx::forms {

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
    if (kind == ControlKind::Label || kind == ControlKind::Frame || kind == ControlKind::OptionButton ||
        kind == ControlKind::CheckBox)
        backColor_ = colors::buttonFace;
    // Text boxes start white. Every other kind keeps the button-face default from the header.
    if (kind == ControlKind::TextBox) backColor_ = colors::white;
    // The kinds drawn with a border unless designed without one.
    switch (kind) {
        case ControlKind::Frame:
        case ControlKind::Shape:
        case ControlKind::Line:
        case ControlKind::PictureBox:
        case ControlKind::TextBox:
            borderStyle_ = 1;
            break;
        default:
            break;
    }
}

std::string Control::fullName() const {
    // For example, name "Label3" with index 1 gives "Label3(1)", and "Command1" with index -1
    // stays "Command1".
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

Application& Control::app() const { return form_.app(); }

// The revision rises on every change, even during design or loading, so the view can still see it.
// The observer is only called once the form is loaded and not loading.
void Control::changed(Property p) {
    ++revision_;
    if (form_.loaded_ && !form_.loading_) form_.app().observer().controlChanged(*this, p);
}

void Control::setRect(const Rect& r) {
    if (r == rect_) return;
    rect_ = r;
    changed(Property::Geometry);
}

void Control::move(int left, int top) { setRect({left, top, rect_.width, rect_.height}); }

Rect Control::formRect() const {
    Rect r = rect_;
    // Each container's rect is relative to its own container, so the offsets add up. A control at
    // (100, 200) in a frame at (300, 400), inside a picture box at (50, 50), lies at (450, 650) on
    // the form.
    for (Control* c = container_; c; c = c->container_) {
        r.left += c->rect_.left;
        r.top += c->rect_.top;
    }
    return r;
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    // A hidden control must not keep the focus. The focus is cleared here and not moved to another
    // control.
    if (!v && form_.focused_ == this) form_.focused_ = nullptr;
    changed(Property::Visible);
}

void Control::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    if (!e && form_.focused_ == this) form_.focused_ = nullptr;
    // The hook runs before the view is told; a timer uses it to set a new due time.
    enabledChanged();
    changed(Property::Enabled);
}

bool Control::effectivelyVisible() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

bool Control::effectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    // Only once no container is disabled does the form's own enabled state decide.
    return form_.enabled();
}

void Control::setCaption(std::string text) {
    if (text == caption_) return;
    caption_ = std::move(text);
    changed(Property::Text);
    // Change is raised only for text and combo boxes, after the view is told, and only when the
    // text really differed.
    if ((kind_ == ControlKind::TextBox || kind_ == ControlKind::ComboBox) && Change) Change();
}

void Control::setCaptionQuietly(std::string text) {
    if (text == caption_) return;
    caption_ = std::move(text);
    changed(Property::Text);
}

void Control::setMousePointer(int p) {
    if (p == mousePointer_) return;
    mousePointer_ = p;
    changed(Property::Style);
}

// No equality check is made here, so assigning a mouse icon always notifies.
void Control::setMouseIcon(Picture p) {
    mouseIcon_ = std::move(p);
    changed(Property::Style);
}

void Control::setPicture(Picture p) {
    // Assigning the same object again is still an assignment for the view (it may have been
    // cleared meanwhile), so always notify.
    picture_ = std::move(p);
    // The cast relies on controls of kind Image being Image objects. Without stretch, the image
    // takes the new picture's size before the view is told.
    if (kind_ == ControlKind::Image && !static_cast<Image*>(this)->stretch()) static_cast<Image*>(this)->fitPicture();
    changed(Property::Picture);
}

void Image::setStretch(bool s) {
    stretch_ = s;
    if (!s) fitPicture();
    changed(Property::Style);
}

void Image::fitPicture() {
    if (!picture()) return;
    // A bordered image holds its picture inside the border the view draws (two pixels a side).
    const int border = borderStyle() == 1 ? 2 * 2 * 15 : 0;
    setRect({left(), top(), picture()->widthTwips() + border, picture()->heightTwips() + border});
}

void Control::setForeColor(Color c) {
    if (c == foreColor_) return;
    foreColor_ = c;
    changed(Property::Colors);
}

void Control::setBackColor(Color c) {
    if (c == backColor_) return;
    backColor_ = c;
    changed(Property::Colors);
}

void Control::setBackOpaque(bool o) {
    if (o == backOpaque_) return;
    backOpaque_ = o;
    changed(Property::Colors);
}

void Control::setFont(const Font& f) {
    if (f == font_) return;
    font_ = f;
    changed(Property::Font);
}

void Control::setFontSize(double points) {
    // Each font setter changes one field of a copy and goes through setFont, so an unchanged font
    // does not notify.
    Font f = font_;
    f.size = points;
    setFont(f);
}

void Control::setFontBold(bool b) {
    Font f = font_;
    f.bold = b;
    setFont(f);
}

void Control::setFontName(std::string n) {
    Font f = font_;
    f.name = std::move(n);
    setFont(f);
}

void Control::setBorderStyle(int s) {
    if (s == borderStyle_) return;
    borderStyle_ = s;
    changed(Property::Style);
}

bool Control::hasTabIndex() const {
    switch (kind_) {
        case ControlKind::Image:
        case ControlKind::Shape:
        case ControlKind::Line:
        case ControlKind::Timer:
            return false;
        default:
            return true;
    }
}

bool Control::canTakeFocus() const {
    switch (kind_) {
        case ControlKind::CommandButton:
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
        case ControlKind::TextBox:
        case ControlKind::PictureBox:
        case ControlKind::ComboBox:
        case ControlKind::DriveListBox:
        case ControlKind::DirListBox:
        case ControlKind::FileListBox:
            return true;
        default:
            return false;
    }
}

int Control::tabIndex() const { return form_.tabIndexOf(this); }

void Control::setTabIndex(int position) { form_.moveInTabOrder(this, position); }

void Control::setFocus() { form_.setFocusTo(this); }

bool Control::hasFocus() const { return form_.focused_ == this; }

// A control's place in the form's list is its stacking order: the end is the front. Position 0
// moves it there, and any other value moves it to the start. The owner is moved out before the
// erase invalidates the iterator. A control not found in the list changes nothing and does not
// notify.
void Control::zOrder(int position) {
    auto& v = form_.controls_;
    auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
    if (it == v.end()) return;
    auto self = std::move(*it);
    v.erase(it);
    if (position == 0)
        v.push_back(std::move(self));
    else
        v.insert(v.begin(), std::move(self));
    changed(Property::ZOrder);
}

void OptionButton::setValue(bool v) {
    if (v == value_) return;
    value_ = v;
    if (v) {
        for (auto& c : form().controls()) {
            // The group is every option button with the same container. The others are cleared
            // directly rather than through setValue, so they raise no Click. For example, with A
            // on and B set, A goes off and only B clicks.
            if (c.get() == this || c->kind() != ControlKind::OptionButton || c->container() != container()) continue;
            auto* o = static_cast<OptionButton*>(c.get());
            if (o->value_) {
                o->value_ = false;
                o->changed(Property::Value);
            }
        }
    }
    changed(Property::Value);
    // Setting false raises no Click and can leave the group with none selected.
    if (v && Click) Click();
}

void CheckBox::setValue(int v) {
    if (v == value_) return;
    value_ = v;
    changed(Property::Value);
    // Click fires on every change, including unchecking.
    if (Click) Click();
}

void Line::setPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Rect r{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    // Flipping the line from (0,0)-(100,50) to (100,0)-(0,50) keeps the box (0, 0, 100, 50).
    // setRect would then stay silent, so Geometry is still raised for the new diagonal.
    if (r == rect()) {
        changed(Property::Geometry);
        return;
    }
    setRect(r);
}

void TimerControl::setInterval(int ms) {
    interval_ = ms;
    // The countdown restarts from now even when the interval is unchanged.
    reschedule();
}

void TimerControl::reschedule() {
    // For example, an interval of 10 gives period 55, so the timer is due 55 ms from now.
    due_ = app().clock().nowMs() + period();
    // A form's design sets its timers before the form is loaded; its loading is told on its own.
    if (form().isLoaded()) app().observer().timersChanged();
}

void ProgressBar::setValue(int v) {
    // The bounds are inclusive, and the check comes before the equality test.
    if (v < min_ || v > max_) throw ToolkitError(ErrorCode::InvalidPropertyValue, "屬性值無效");
    if (v == value_) return;
    value_ = v;
    changed(Property::Value);
}

void ProgressBar::setRange(int min, int max) {
    // min must be strictly below max. The value is clamped, so a value of 80 becomes 50 after
    // setRange(0, 50), and Value is raised even when nothing moved.
    if (min >= max) throw ToolkitError(ErrorCode::InvalidPropertyValue, "屬性值無效");
    min_ = min;
    max_ = max;
    value_ = std::clamp(value_, min_, max_);
    changed(Property::Value);
}

}  // namespace lx::forms
