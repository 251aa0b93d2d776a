#pragma once
// One widget per control, drawn in the classic Windows 98 look from the control's model state.
// The widgets take no input: the form's client area hit-tests through the model and sends the
// events, so that disabled and invisible controls behave as the toolkit's did.
#include <QColor>
#include <QWidget>
#include <optional>

#include "forms/control.h"
#include "view/text.h"

namespace lx::view {

// What the control widgets need from the view around them.
class ViewContext {
public:
    virtual ~ViewContext() = default;
    virtual int scale() const = 0;
    // A command button held down by the mouse shows sunken.
    virtual bool isPressed(const forms::Control& c) const = 0;
};

// Where a control shows its text and in which font: what its widget draws, and what the fit of
// the windows' texts is checked against.
struct CaptionBox {
    QString text;        // as shown: access marks taken out
    int underlined = -1; // the access key's position in `text`
    QRect area;          // in the widget's own pixels
    QFont font;          // the control's font, made smaller where its text needed it (fittedFont)
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = true;
};

class ControlWidget : public QWidget {
public:
    ControlWidget(forms::Control& c, ViewContext& ctx, QWidget* parent);
    forms::Control& control() const { return control_; }
    // Brings geometry and visibility in line with the model and repaints.
    virtual void sync();
    // The control's text and where it goes; none for controls that show no text.
    virtual std::optional<CaptionBox> captionBox() const { return std::nullopt; }

protected:
    void paintEvent(QPaintEvent*) override;
    virtual void paintControl(QPainter& p) = 0;
    // The rectangle in the parent widget's pixels.
    virtual QRect targetGeometry() const;

    int scale() const { return ctx_.scale(); }
    bool enabled() const { return control_.effectivelyEnabled(); }
    TextStyle captionStyle() const;
    QString caption(int* underlined) const;
    // A caption box for the caption in `area`, its font shrunk to fit there when it must.
    CaptionBox fittedCaption(const QRect& area, Qt::Alignment align, bool wrap) const;
    // The style that draws a caption box.
    TextStyle styleOf(const CaptionBox& box) const;
    void drawFocusRect(QPainter& p, const QRect& r) const;

    forms::Control& control_;
    ViewContext& ctx_;
};

// A label's plate: a slab of one colour under its characters that keeps them readable where they
// stand on a busy or like-coloured ground. It surrounds their ink by plateMargin pixels a scale on
// every side, so it may reach past the label's rectangle: the form window draws the plates of its
// texts on one layer beneath all of them, where no plate hides another text's characters.
constexpr int plateMargin = 3;
struct Plate {
    QRect rect;  // in the pixels of the label's parent
    QColor colour;
    int radius = 0;
};
// The plate of a control's widget: none but for a shown label with a plate and ink.
std::optional<Plate> plateOf(const ControlWidget& w);
// Whether a label's widget draws its plate itself: a label inside a container, or one that lies
// under the other texts' plates. The others' plates are on the form window's layer.
bool ownsPlate(const ControlWidget& w);
void drawPlate(QPainter& p, const Plate& plate);
// How many times labels have drawn their text to find its ink, for tests of the cache.
unsigned long long labelInkScans();

// The widget for a control, nullptr for kinds with nothing to show (timers).
ControlWidget* makeControlWidget(forms::Control& c, ViewContext& ctx, QWidget* parent);

// Classic 3-D borders, each line `s` pixels thick.
void drawRaisedBorder(QPainter& p, const QRect& r, int s, const QColor& face);
void drawSunkenBorder(QPainter& p, const QRect& r, int s);
void drawEtchedBorder(QPainter& p, const QRect& r, int s);

}  // namespace lx::view
