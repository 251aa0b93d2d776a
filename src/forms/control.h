#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "picture.h"
#include "types.h"

namespace lx::forms {

class Form;
class Application;

enum class ControlKind {
    Label, Image, PictureBox, CommandButton, OptionButton, CheckBox, TextBox, Frame, Shape, Line, Timer,
    ComboBox, DriveListBox, DirListBox, FileListBox, ProgressBar
};

// What changed, so that the view updates only that.
enum class Property { Geometry, Visible, Enabled, Text, Picture, Colors, Font, Value, Style, ZOrder, Items };

enum class DragMode { Manual = 0, Automatic = 1 };
enum class Alignment { Left = 0, Right = 1, Center = 2 };

// Common state and events of every control. Kinds add their own properties below; the view
// draws each kind, the model handles behaviour. Setters notify the view.
class Control {
public:
    Control(Form& form, ControlKind kind, std::string name, int index);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 when not an element of a control array
    std::string fullName() const;         // "Label3(1)" or "Command1"
    Form& form() const { return form_; }
    Application& app() const;

    Control* container() const { return container_; }
    void setContainer(Control* c) { container_ = c; }
    bool isContainer() const { return kind_ == ControlKind::Frame || kind_ == ControlKind::PictureBox; }

    const Rect& rect() const { return rect_; }
    int left() const { return rect_.left; }
    int top() const { return rect_.top; }
    int width() const { return rect_.width; }
    int height() const { return rect_.height; }
    void setRect(const Rect& r);
    void move(int left, int top);
    void move(int left, int top, int width, int height) { setRect({left, top, width, height}); }
    // Rectangle on the form's client area (containers' offsets added).
    Rect formRect() const;

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Shown and enabled through every container: only then does it get mouse and drag events.
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;

    // Caption of labels, buttons, frames; Text of text boxes.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    const std::string& text() const { return caption_; }
    void setText(std::string text) { setCaption(std::move(text)); }

    const Picture& picture() const { return picture_; }
    void setPicture(Picture p);

    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    bool backOpaque() const { return backOpaque_; }  // BackStyle: 1 opaque, 0 transparent
    void setBackOpaque(bool o);

    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setFontSize(double points);
    void setFontBold(bool b);
    void setFontName(std::string n);

    DragMode dragMode() const { return dragMode_; }
    void setDragMode(DragMode m) { dragMode_ = m; }
    const Picture& dragIcon() const { return dragIcon_; }
    void setDragIcon(Picture p) { dragIcon_ = std::move(p); }

    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);

    // MousePointer: 0 the default arrow, 99 custom (the mouse icon's picture).
    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int p);
    const Picture& mouseIcon() const { return mouseIcon_; }
    void setMouseIcon(Picture p);

    // Tab order: every control that has a tab index takes part; setting one moves the control to
    // that position and renumbers the others, keeping their order.
    virtual bool hasTabIndex() const;
    virtual bool canTakeFocus() const;  // by kind; also needs tabStop, visible and enabled
    int tabIndex() const;
    void setTabIndex(int position);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool t) { tabStop_ = t; }
    void setFocus();
    bool hasFocus() const;

    // Brings the control to the front (0) or sends it to the back (1) of its layer.
    void zOrder(int position = 0);

    // Events. Handlers are wired by the form's design.
    std::function<void()> Click, DblClick, Change, GotFocus, LostFocus, Timer;
    std::function<void(int button, int shift, int x, int y)> MouseDown, MouseUp, MouseMove;
    std::function<void(Control& source, int x, int y, DragState state)> DragOver;
    std::function<void(Control& source, int x, int y)> DragDrop;
    std::function<void(int& keyCode, int shift)> KeyDown, KeyUp;
    std::function<void(int& keyAscii)> KeyPress;

    // A number the view can compare to see whether to repaint.
    unsigned revision() const { return revision_; }

protected:
    void changed(Property p);
    virtual void enabledChanged() {}
    // Sets the text without raising Change (a list choosing an entry, say).
    void setCaptionQuietly(std::string text);

private:
    friend class Form;
    Form& form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    Rect rect_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    Picture picture_;
    Color foreColor_ = colors::windowText;
    Color backColor_ = colors::buttonFace;
    bool backOpaque_ = true;
    Font font_;
    DragMode dragMode_ = DragMode::Manual;
    Picture dragIcon_;
    int borderStyle_ = 0;
    int mousePointer_ = 0;
    Picture mouseIcon_;
    bool tabStop_ = true;
    unsigned revision_ = 0;
};

class Label : public Control {
public:
    Label(Form& f, std::string name, int index) : Control(f, ControlKind::Label, std::move(name), index) {}
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a) { alignment_ = a; changed(Property::Style); }
    // Labels wrap at their width (a one-character-wide label shows one character a row); with
    // autoSize they grow to fit their text (wordWrap chooses whether the width is kept).
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool a) { autoSize_ = a; changed(Property::Style); }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w) { wordWrap_ = w; changed(Property::Style); }
    // A plate of one colour drawn close around the text's characters, under them, that keeps the
    // text readable where it stands on a busy or like-coloured ground. None unless set.
    std::optional<Color> plate() const { return plate_; }
    void setPlate(std::optional<Color> c) {
        if (c == plate_) return;
        plate_ = c;
        changed(Property::Colors);
    }
    // A text that lies under the plates of the other texts, as a picture does (a large character
    // the others stand on); its own plate lies under it alone. Off by default.
    bool underPlates() const { return underPlates_; }
    void setUnderPlates(bool u) {
        if (u == underPlates_) return;
        underPlates_ = u;
        changed(Property::ZOrder);
    }

private:
    Alignment alignment_ = Alignment::Left;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    std::optional<Color> plate_;
    bool underPlates_ = false;
};

class Image : public Control {
public:
    Image(Form& f, std::string name, int index) : Control(f, ControlKind::Image, std::move(name), index) {}
    // Without stretch (the default) the image takes its picture's size, whenever a picture is
    // assigned and when stretch is turned off; with stretch the picture is scaled to the image.
    bool stretch() const { return stretch_; }
    void setStretch(bool s);

private:
    friend class Control;
    void fitPicture();
    bool stretch_ = false;
};

class PictureBox : public Control {
public:
    PictureBox(Form& f, std::string name, int index) : Control(f, ControlKind::PictureBox, std::move(name), index) {}
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool a) { autoSize_ = a; changed(Property::Style); }

private:
    bool autoSize_ = false;
};

class CommandButton : public Control {
public:
    CommandButton(Form& f, std::string name, int index) : Control(f, ControlKind::CommandButton, std::move(name), index) {}
    // Graphical style: the face takes the back colour and may show a picture.
    bool graphical() const { return graphical_; }
    void setGraphical(bool g) { graphical_ = g; changed(Property::Style); }
    bool isDefault() const { return default_; }  // Enter clicks it
    void setDefault(bool d) { default_ = d; }
    bool isCancel() const { return cancel_; }  // Esc clicks it
    void setCancel(bool c) { cancel_ = c; }

private:
    bool graphical_ = false;
    bool default_ = false;
    bool cancel_ = false;
};

// Option buttons form one group per container: selecting one clears the others.
class OptionButton : public Control {
public:
    OptionButton(Form& f, std::string name, int index) : Control(f, ControlKind::OptionButton, std::move(name), index) {}
    bool value() const { return value_; }
    // Setting true clears the group's others and raises Click, as the toolkit does.
    void setValue(bool v);

private:
    bool value_ = false;
};

class CheckBox : public Control {
public:
    CheckBox(Form& f, std::string name, int index) : Control(f, ControlKind::CheckBox, std::move(name), index) {}
    int value() const { return value_; }
    void setValue(int v);

private:
    int value_ = 0;
};

class Frame : public Control {
public:
    Frame(Form& f, std::string name, int index) : Control(f, ControlKind::Frame, std::move(name), index) {}
};

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

class Shape : public Control {
public:
    Shape(Form& f, std::string name, int index) : Control(f, ControlKind::Shape, std::move(name), index) {
        setBackOpaque(false);
    }
    ShapeKind shape() const { return shape_; }
    void setShape(ShapeKind s) { shape_ = s; changed(Property::Style); }
    // FillStyle: 0 solid, 1 transparent (the default), others hatches.
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int s) { fillStyle_ = s; changed(Property::Style); }
    Color fillColor() const { return fillColor_; }
    void setFillColor(Color c) { fillColor_ = c; changed(Property::Colors); }
    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color c) { borderColor_ = c; changed(Property::Colors); }
    // BorderStyle: 0 none, 1 solid (default), 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int w) { borderWidth_ = w; changed(Property::Style); }

private:
    ShapeKind shape_ = ShapeKind::Rectangle;
    int fillStyle_ = 1;
    Color fillColor_ = colors::black;
    Color borderColor_ = colors::black;
    int borderWidth_ = 1;
};

// A line from (x1, y1) to (x2, y2) in twips; its rect is the bounding box.
class Line : public Control {
public:
    Line(Form& f, std::string name, int index) : Control(f, ControlKind::Line, std::move(name), index) {}
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setPoints(int x1, int y1, int x2, int y2);
    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color c) { borderColor_ = c; changed(Property::Colors); }
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int w) { borderWidth_ = w; changed(Property::Style); }

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color borderColor_ = colors::black;
    int borderWidth_ = 1;
};

// Ticks on the application clock while enabled and its interval is above 0. The system the
// programs were made for ticked about 18.2 times a second: a timer fires no faster than every
// 55 ms, whatever shorter interval it was given, so the animations keep the pace they were made for.
class TimerControl : public Control {
public:
    static constexpr int shortestPeriodMs = 55;
    TimerControl(Form& f, std::string name, int index) : Control(f, ControlKind::Timer, std::move(name), index) {
        setVisible(false);
    }
    int interval() const { return interval_; }
    // The time between two ticks.
    int period() const { return interval_ < shortestPeriodMs ? shortestPeriodMs : interval_; }
    void setInterval(int ms);
    bool timerEnabled() const { return enabled(); }
    long long due() const { return due_; }

private:
    friend class TimerQueue;
    int interval_ = 0;
    long long due_ = 0;
    void reschedule();
    void enabledChanged() override { reschedule(); }
};

// A bar that fills from min to max (0 to 100 unless set otherwise).
class ProgressBar : public Control {
public:
    ProgressBar(Form& f, std::string name, int index) : Control(f, ControlKind::ProgressBar, std::move(name), index) {}
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    // A value outside min..max is the toolkit's invalid-property-value error.
    void setValue(int v);
    void setRange(int min, int max);

private:
    int min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace lx::forms
