/*
 * Draws each form control as a passive Qt widget from its model state, at the view's whole-number
 * scale. makeControlWidget picks a ControlWidget subclass by the control's kind. sync moves and
 * shows the widget as the model says and schedules a repaint, and paintEvent hands the painting to
 * the subclass's paintControl. Captions go through fittedCaption and styleOf, so painting and
 * captionBox share one area and one font. Labels cache the rectangle their characters ink, which
 * plateOf turns into a rounded plate, and the local helpers draw the bevels, frames and pictures
 * the widgets share.
 */
#include "view/controls.h"

#include <QPainter>
#include <QPainterPath>
#include <deque>

#include "forms/form.h"
#include "view/fonts.h"
#include "view/geometry.h"
#include "view/lists_ext.h"
#include "view/pictures.h"

namespace lx::view {

using forms::Control;
using forms::ControlKind;

namespace {

// Counts misses of the ink cache in LabelWidget::inkBounds, one per offscreen drawing of a label's
// text; labelInkScans reads it.
unsigned long long inkScans = 0;  // how often labels drew their text to find its ink

// The classic scheme's 3-D colours.
const QColor face(0xC0, 0xC0, 0xC0);
const QColor hilight(0xFF, 0xFF, 0xFF);
const QColor shadow(0x80, 0x80, 0x80);
const QColor darkShadow(0x00, 0x00, 0x00);

// A two-line bevel: outer and inner lines, each with its top-left and bottom-right colour.
void drawBevel(QPainter& p, QRect r, int s, const QColor& outerTL, const QColor& outerBR, const QColor& innerTL,
               const QColor& innerBR) {
    // The top and left strips stop s pixels short, so the bottom and right strips, drawn full
    // length, own the corners. For a 10x10 q at 0,0 with s=1, the top strip is 9 wide, the left
    // strip 9 tall, and the bottom row (y=9) and right column (x=9) are each 10 long.
    auto edge = [&](const QRect& q, const QColor& tl, const QColor& br) {
        p.fillRect(QRect(q.left(), q.top(), q.width() - s, s), tl);
        p.fillRect(QRect(q.left(), q.top(), s, q.height() - s), tl);
        p.fillRect(QRect(q.left(), q.bottom() + 1 - s, q.width(), s), br);
        p.fillRect(QRect(q.right() + 1 - s, q.top(), s, q.height()), br);
    };
    edge(r, outerTL, outerBR);
    // The inner line lies one line-width inside the outer one.
    edge(r.adjusted(s, s, -s, -s), innerTL, innerBR);
}

// One colour on all four sides, s thick; the strips overlap at the corners, which shows nothing
// because the colour is the same.
void drawFrameRect(QPainter& p, const QRect& r, int s, const QColor& c) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), s), c);
    p.fillRect(QRect(r.left(), r.bottom() + 1 - s, r.width(), s), c);
    p.fillRect(QRect(r.left(), r.top(), s, r.height()), c);
    p.fillRect(QRect(r.right() + 1 - s, r.top(), s, r.height()), c);
}

// A picture made smaller by a stretch, smoothed once for the size it is shown at: a large picture
// shown again and again (the course menu's alternating logo) is not scaled down at every paint.
// The few most recent are kept, by the image's identity and the size.
QImage shrunk(const QImage& img, const QSize& size) {
    // key is QImage::cacheKey, which identifies the image's pixel data, so the same picture shown
    // at two sizes gives two entries.
    struct Entry {
        qint64 key;
        QSize size;
        QImage scaled;
    };
    // Most recently used first. The deque is function-local static, so it lives across all calls
    // and all widgets.
    static std::deque<Entry> recent;
    constexpr std::size_t kept = 8;
    // A linear search is enough for at most `kept` entries.
    for (auto it = recent.begin(); it != recent.end(); ++it)
        if (it->key == img.cacheKey() && it->size == size) {
            // A hit is moved to the front, so the least recently used entry stays at the back for
            // eviction. The QImage is returned by value.
            Entry hit = std::move(*it);
            recent.erase(it);
            recent.push_front(std::move(hit));
            return recent.front().scaled;
        }
    // A miss scales to the exact target size, ignoring aspect ratio as a stretch does. The ninth
    // entry evicts the oldest one from the back.
    recent.push_front({img.cacheKey(), size, img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)});
    if (recent.size() > kept) recent.pop_back();
    return recent.front().scaled;
}

// Pictures keep their pixels crisp when enlarged by the whole-number scale, and are smoothed only
// when a stretch makes them smaller.
void drawImage(QPainter& p, const QRect& target, const QImage& img) {
    // Either dimension smaller counts as shrinking. A 100x50 picture in an 80x60 target is
    // resampled smoothly to 80x60 as a whole. An empty target skips the cache and falls through to
    // the plain draw.
    const bool shrinking = target.width() < img.width() || target.height() < img.height();
    if (shrinking && target.width() > 0 && target.height() > 0) {
        p.drawImage(target.topLeft(), shrunk(img, target.size()));
        return;
    }
    // Same size or larger uses nearest-neighbour, so a scale of 2 turns each pixel into a 2x2
    // block. The hint stays set on the painter; the callers here wrap the call in save and
    // restore.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(target, img);
}

// Style 0 draws no border, 1 and any unknown number draw solid, and 2 to 5 draw the dashed and
// dotted kinds.
Qt::PenStyle penStyleOf(int borderStyle) {
    switch (borderStyle) {
        case 0: return Qt::NoPen;
        case 2: return Qt::DashLine;
        case 3: return Qt::DotLine;
        case 4: return Qt::DashDotLine;
        case 5: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}

// Fill style 0 is solid, 2 to 7 are hatches, and 1 or any unknown number is NoBrush, which
// ShapeWidget takes as "no fill pass".
Qt::BrushStyle fillPatternOf(int fillStyle) {
    switch (fillStyle) {
        case 0: return Qt::SolidPattern;
        case 2: return Qt::HorPattern;
        case 3: return Qt::VerPattern;
        case 4: return Qt::BDiagPattern;
        case 5: return Qt::FDiagPattern;
        case 6: return Qt::CrossPattern;
        case 7: return Qt::DiagCrossPattern;
        default: return Qt::NoBrush;
    }
}

// ---------------------------------------------------------------------------------------------

class LabelWidget final : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

protected:
    // The static_cast holds because makeControlWidget creates a LabelWidget only for
    // ControlKind::Label.
    const forms::Label& label() const { return static_cast<const forms::Label&>(control_); }
    // Style 1 gives two lines of `scale` pixels each, which is what drawSunkenBorder paints; any
    // other style gives no border.
    int border() const { return control_.borderStyle() == 1 ? 2 * scale() : 0; }

    // An auto-sized label keeps its model position and takes its size from the measured text. With
    // word wrap, the model width stays and the height grows to the text wrapped inside the
    // borders. Without it, both sides come from the unwrapped text. At scale 2 with a border, b is
    // 8, so text measuring 50.3x13.0 gives a 59x21 widget.
    QRect targetGeometry() const override {
        QRect r = ControlWidget::targetGeometry();
        if (!label().autoSize()) return r;
        // The model knows no font metrics: an auto-sized label takes its text's size here.
        const QString text = caption(nullptr);
        const QFont font = qtFont(control_.font(), scale());
        // b covers the border on both sides of each axis.
        const int b = 2 * border();
        if (label().wordWrap()) {
            const QSizeF sz = textBlockSize(text, font, r.width() - b, scale());
            r.setHeight(static_cast<int>(std::ceil(sz.height())) + b);
        } else {
            const QSizeF sz = textBlockSize(text, font, 0, scale());
            r.setSize(QSize(static_cast<int>(std::ceil(sz.width())) + b, static_cast<int>(std::ceil(sz.height())) + b));
        }
        return r;
    }

public:
    // Text is always at the top; the label's alignment picks only the horizontal side. Wrapping is
    // off only for an auto-sized label without word wrap, whose width was already made to fit the
    // unwrapped text.
    std::optional<CaptionBox> captionBox() const override {
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
        if (label().alignment() == forms::Alignment::Center) align = Qt::AlignHCenter | Qt::AlignTop;
        if (label().alignment() == forms::Alignment::Right) align = Qt::AlignRight | Qt::AlignTop;
        const bool wrap = !(label().autoSize() && !label().wordWrap());
        return fittedCaption(rect().adjusted(border(), border(), -border(), -border()), align, wrap);
    }

protected:
    void paintControl(QPainter& p) override {
        // The opaque fill goes first, so the border, the plate and the text all land on top of it.
        if (control_.backOpaque()) p.fillRect(rect(), qColor(control_.backColor()));
        if (border()) drawSunkenBorder(p, rect(), scale());
        // A label inside a container, or one under the layer of plates, draws its own plate.
        if (ownsPlate(*this))
            if (auto plate = plateOf(*this)) {
                // plateOf gives the plate in the parent's pixels; moving it by -pos() puts it in
                // this widget's pixels, and the widget clips any margin that lies outside it.
                plate->rect.translate(-pos());
                drawPlate(p, *plate);
            }
        // Dereferenced without a check because LabelWidget::captionBox always returns a box.
        const CaptionBox box = *captionBox();
        drawTextBlock(p, box.area, box.text, styleOf(box), box.align, box.wrap);
    }

public:
    int viewScale() const { return scale(); }

    // Where the characters put ink, in the widget's pixels (null for none). Found by drawing them
    // once for each change of what is drawn (text, font, colour, place, scale), not at every paint.
    QRect inkBounds() const {
        const CaptionBox box = *captionBox();
        const TextStyle style = styleOf(box);
        // The key holds every input that changes the drawn pixels, and the defaulted operator==
        // compares them all; a change in any one of them forces a new scan.
        InkKey key{box.text, style.font, style.color, style.disabled, style.scale, style.underlined, box.area, box.align, box.wrap};
        // A hit returns the previous result, which may be the null rectangle for text without ink.
        if (inkKey_ && *inkKey_ == key) return inkBounds_;
        ++inkScans;
        // The text is drawn exactly as paintControl draws it, but onto a transparent image of the
        // widget's size. The inner block ends the QPainter before the pixels are read.
        QImage ink(size(), QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::transparent);
        {
            QPainter ip(&ink);
            drawTextBlock(ip, box.area, box.text, style, box.align, box.wrap);
        }
        // The sentinels start inverted, so any pixel with non-zero alpha sets them. Rows are
        // scanned downward, so bottom is simply the last row with ink. Ink at x 3 to 10 on rows 2
        // to 8 gives QRect((3,2),(10,8)), which is 8 wide and 7 tall with inclusive corners.
        int left = ink.width(), right = -1, top = ink.height(), bottom = -1;
        for (int y = 0; y < ink.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
            for (int x = 0; x < ink.width(); ++x)
                if (qAlpha(row[x])) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = y;
                }
        }
        inkKey_ = std::move(key);
        // right still below 0 means no pixel had ink, and the null rectangle makes plateOf return
        // no plate.
        inkBounds_ = right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
        return inkBounds_;
    }

private:
    struct InkKey {
        QString text;
        QFont font;
        QColor color;
        bool disabled;
        int scale, underlined;
        QRect area;
        Qt::Alignment align;
        bool wrap;
        bool operator==(const InkKey&) const = default;
    };
    // Mutable so that the const inkBounds can fill the cache.
    mutable std::optional<InkKey> inkKey_;
    mutable QRect inkBounds_;
};

class ImageWidget final : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

protected:
    // A stretched picture fills the inside of the border. Otherwise it sits at its natural size
    // times the scale from the border's corner, and the clip cuts off whatever passes the inside.
    // The border is drawn last, over the picture's edge.
    void paintControl(QPainter& p) override {
        const auto& image = static_cast<const forms::Image&>(control_);
        // A bordered image shows its picture inside the border.
        const int border = control_.borderStyle() == 1 ? 2 * scale() : 0;
        if (const QImage img = imageOf(control_.picture()); !img.isNull()) {
            const QRect inside = rect().adjusted(border, border, -border, -border);
            const QRect target =
                image.stretch() ? inside : QRect(border, border, img.width() * scale(), img.height() * scale());
            p.save();
            p.setClipRect(inside);
            drawImage(p, target, img);
            p.restore();
        }
        if (border) drawSunkenBorder(p, rect(), scale());
    }
};

class PictureBoxWidget final : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

protected:
    int border() const { return control_.borderStyle() == 1 ? 2 * scale() : 0; }

    // An auto-sized picture box takes the picture's scaled size plus the border on both sides.
    // Without a picture, the model's size stands.
    QRect targetGeometry() const override {
        QRect r = ControlWidget::targetGeometry();
        const auto& box = static_cast<const forms::PictureBox&>(control_);
        const QImage img = imageOf(control_.picture());
        if (box.autoSize() && !img.isNull()) r.setSize(QSize(img.width() * scale() + 2 * border(), img.height() * scale() + 2 * border()));
        return r;
    }

    void paintControl(QPainter& p) override {
        // The back colour is always filled here, unlike a label, which fills only when backOpaque
        // is set. The picture is never stretched and sits at the top left inside the border.
        p.fillRect(rect(), qColor(control_.backColor()));
        if (const QImage img = imageOf(control_.picture()); !img.isNull()) {
            p.save();
            p.setClipRect(rect().adjusted(border(), border(), -border(), -border()));
            drawImage(p, QRect(border(), border(), img.width() * scale(), img.height() * scale()), img);
            p.restore();
        }
        if (border()) drawSunkenBorder(p, rect(), scale());
    }
};

class CommandButtonWidget final : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

protected:
    void paintControl(QPainter& p) override {
        const auto& button = static_cast<const forms::CommandButton&>(control_);
        const int s = scale();
        // Only a graphical button uses the model's back colour; the others keep the fixed face
        // grey.
        const QColor faceColor = button.graphical() ? qColor(control_.backColor()) : face;
        const bool pressed = ctx_.isPressed(control_);
        // The focused button, or the default one while no other button has the focus, wears a
        // black frame.
        const Control* focused = control_.form().focused();
        // This test also appears in contentArea, and both must agree or the caption shifts against
        // the frame. A default button is framed while focus is on a text box or nowhere, but not
        // while another command button holds it.
        const bool framed = control_.hasFocus() ||
                            (button.isDefault() && (!focused || focused->kind() != ControlKind::CommandButton));
        QRect r = rect();
        p.fillRect(r, faceColor);
        if (framed) {
            drawFrameRect(p, r, s, darkShadow);
            r.adjust(s, s, -s, -s);
        }
        // A pressed button replaces the bevel with one shadow line, and its picture, caption and
        // focus rectangle all shift s pixels right and down.
        if (pressed) {
            drawFrameRect(p, r, s, shadow);
        } else {
            drawRaisedBorder(p, r, s, faceColor);
        }

        QRect content = contentArea();
        if (pressed) content.translate(s, s);
        const int textH = pictureTextHeight();
        if (textH >= 0) {
            if (const QImage img = imageOf(control_.picture()); !img.isNull()) {
                // Picture centred above the caption.
                const QSize sz(img.width() * s, img.height() * s);
                // The caption strip of textH rows comes off the bottom. When textH is 0, for an
                // empty caption, the picture centres in the whole content area.
                const QRect picArea = content.adjusted(0, 0, 0, -textH);
                // QRect::center() rounds down, and the +1 evens that out. With content x from 0 to
                // 99, center().x() is 49, so a 40-wide picture gets x = 49 - 20 + 1 = 30 and spans
                // 30 to 69.
                const QRect target(picArea.center().x() - sz.width() / 2 + 1, picArea.center().y() - sz.height() / 2 + 1,
                                   sz.width(), sz.height());
                p.save();
                p.setClipRect(content);
                // A disabled button shows its picture at half opacity.
                if (!enabled()) p.setOpacity(0.5);
                drawImage(p, target, img);
                p.restore();
            }
        }
        CaptionBox box = *captionBox();
        if (pressed) box.area.translate(s, s);
        drawTextBlock(p, box.area, box.text, styleOf(box), box.align, box.wrap);
        // The focus rectangle sits three lines inside the frame, or inside the outer edge when
        // there is no frame, and moves with the content when pressed.
        if (control_.hasFocus()) drawFocusRect(p, r.adjusted(3 * s, 3 * s, -3 * s, -3 * s).translated(pressed ? s : 0, pressed ? s : 0));
    }

public:
    std::optional<CaptionBox> captionBox() const override {
        const QRect content = contentArea();
        const int textH = pictureTextHeight();
        // With no picture the caption gets the whole content area; with one it gets only the
        // bottom strip of textH rows.
        const QRect area = textH < 0 ? content : QRect(content.left(), content.bottom() + 1 - textH, content.width(), textH);
        return fittedCaption(area, Qt::AlignHCenter | Qt::AlignVCenter, true);
    }

private:
    // Inside the frame and the raised border (the focus frame takes one more line).
    QRect contentArea() const {
        // The frame takes one line when present and the raised bevel two more. At s=2, a framed
        // 80x30 button becomes 76x26 and then 68x18.
        const int s = scale();
        const auto& button = static_cast<const forms::CommandButton&>(control_);
        const Control* focused = control_.form().focused();
        const bool framed = control_.hasFocus() ||
                            (button.isDefault() && (!focused || focused->kind() != ControlKind::CommandButton));
        const QRect r = framed ? rect().adjusted(s, s, -s, -s) : rect();
        return r.adjusted(2 * s, 2 * s, -2 * s, -2 * s);
    }
    // For a graphical button with a picture, the height its caption takes under the picture;
    // -1 for a button whose caption has the whole face.
    int pictureTextHeight() const {
        const auto& button = static_cast<const forms::CommandButton&>(control_);
        // The height is measured in the control's unshrunk font at the content width.
        // fittedCaption then shrinks the font if the caption still does not fit that strip.
        if (!button.graphical() || imageOf(control_.picture()).isNull()) return -1;
        const QString text = caption(nullptr);
        if (text.isEmpty()) return 0;
        return static_cast<int>(std::ceil(
            textBlockSize(text, qtFont(control_.font(), scale()), contentArea().width(), scale()).height()));
    }
};

// Option buttons and check boxes: a mark at the left, the caption beside it.
class MarkedWidget : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

protected:
    virtual void paintMark(QPainter& p, const QRect& box) = 0;

    void paintControl(QPainter& p) override {
        const int s = scale();
        if (control_.backOpaque()) p.fillRect(rect(), qColor(control_.backColor()));
        // The mark is a 13-line square at the left, centred vertically. At height 17 and s=1, its
        // top is at y=2.
        const int side = 13 * s;
        const QRect box(0, (height() - side) / 2, side, side);
        paintMark(p, box);

        const CaptionBox cap = *captionBox();
        drawTextBlock(p, cap.area, cap.text, styleOf(cap), cap.align, cap.wrap);
        // The focus rectangle surrounds the measured text rather than the whole caption area. Its
        // width is capped at the area, it is centred vertically as the text is, and it is padded
        // by one line on each side. Without a caption, no focus rectangle is drawn.
        if (control_.hasFocus() && !cap.text.isEmpty()) {
            const QSizeF sz = textBlockSize(cap.text, cap.font, cap.area.width(), s);
            const int w = std::min(cap.area.width(), static_cast<int>(std::ceil(sz.width())));
            const int h = static_cast<int>(std::ceil(sz.height()));
            drawFocusRect(p, QRect(cap.area.left() - s, cap.area.top() + (cap.area.height() - h) / 2 - s, w + 2 * s, h + 2 * s));
        }
    }

public:
    std::optional<CaptionBox> captionBox() const override {
        const int s = scale();
        const int side = 13 * s;
        // The caption starts four lines right of the mark. Its width is clamped at 0 for a widget
        // narrower than the mark.
        const QRect area(side + 4 * s, 0, std::max(0, width() - side - 4 * s), height());
        return fittedCaption(area, Qt::AlignLeft | Qt::AlignVCenter, true);
    }
};

class OptionButtonWidget final : public MarkedWidget {
public:
    using MarkedWidget::MarkedWidget;

protected:
    void paintMark(QPainter& p, const QRect& box) override {
        const int s = scale();
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        // Pens of width s are centred on the path, so the outer ring is inset half a line to keep
        // its stroke inside box; the inner ring sits one more line in.
        const QRectF outer = QRectF(box).adjusted(s / 2.0, s / 2.0, -s / 2.0, -s / 2.0);
        const QRectF inner = outer.adjusted(s, s, -s, -s);
        p.setPen(Qt::NoPen);
        // The inner well is white only when the control is enabled, and face grey otherwise.
        p.setBrush(enabled() ? hilight : face);
        p.drawEllipse(inner);
        // Sunken ring: dark arcs top-left, light arcs bottom-right (angles in 1/16 degree).
        auto arc = [&](const QRectF& r, const QColor& c, int start) {
            p.setPen(QPen(c, s, Qt::SolidLine, Qt::FlatCap));
            p.drawArc(r, start * 16, 180 * 16);
        };
        p.setBrush(Qt::NoBrush);
        arc(outer, shadow, 45);
        arc(outer, hilight, 225);
        arc(inner, darkShadow, 45);
        arc(inner, face, 225);
        // A set button gets a dot two lines in radius at the ring's centre, black when enabled and
        // grey when disabled.
        if (static_cast<const forms::OptionButton&>(control_).value()) {
            p.setPen(Qt::NoPen);
            p.setBrush(enabled() ? darkShadow : shadow);
            const QPointF c = outer.center();
            p.drawEllipse(c, 2.0 * s, 2.0 * s);
        }
        p.restore();
    }
};

class CheckBoxWidget final : public MarkedWidget {
public:
    using MarkedWidget::MarkedWidget;

protected:
    void paintMark(QPainter& p, const QRect& box) override {
        const int s = scale();
        // Value 0 draws only the box. Value 1 draws a black tick on white when enabled. Value 2
        // draws a grey tick on a face-grey box. When disabled, the box is face grey and the tick
        // grey for any value.
        const int value = static_cast<const forms::CheckBox&>(control_).value();
        p.fillRect(box, enabled() && value != 2 ? hilight : face);
        drawSunkenBorder(p, box, s);
        if (value == 0) return;
        // The tick: a thick stroke down then up, in the box's middle.
        p.save();
        // The stroke starts 3 lines right and 5 down, runs 2 lines down-right, then 4 up-right. At
        // s=1 with the box at (0,2), the points are (3,7), (5,9) and (9,5).
        const QPointF o = box.topLeft() + QPointF(3 * s, 5 * s);
        QPainterPath tick;
        tick.moveTo(o);
        tick.lineTo(o + QPointF(2 * s, 2 * s));
        tick.lineTo(o + QPointF(6 * s, -2 * s));
        p.setPen(QPen(enabled() && value == 1 ? darkShadow : shadow, 2 * s, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPath(tick);
        p.restore();
    }
};

class FrameWidget final : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

protected:
    void paintControl(QPainter& p) override {
        const int s = scale();
        const QColor back = qColor(control_.backColor());
        p.fillRect(rect(), back);
        const CaptionBox cap = *captionBox();
        // The etched border starts halfway down the caption line, so the caption appears to sit on
        // the line. Without a caption it starts at the top, and border style 0 draws none.
        const int lh = cap.area.height();
        // The frame's own border: etched, from the middle of the caption line down.
        if (control_.borderStyle() != 0) drawEtchedBorder(p, rect().adjusted(0, cap.text.isEmpty() ? 0 : lh / 2, 0, 0), s);
        if (cap.text.isEmpty()) return;
        const int w = static_cast<int>(std::ceil(textWidth(cap.text, cap.font, s)));
        // The back colour is repainted from two lines before the text to two lines past its width,
        // which breaks the etched line behind the caption.
        p.fillRect(QRect(cap.area.left() - 2 * s, 0, w + 4 * s, lh), back);
        drawTextLine(p, cap.area.left(), 0, cap.text, styleOf(cap));
    }

public:
    // One line from the left edge's caption gap to the right border.
    std::optional<CaptionBox> captionBox() const override {
        // The caption gap starts 8 lines from the left and ends 2 lines short of the right edge.
        // It is one line of the control's font high and never wraps.
        const int s = scale();
        const int lh = static_cast<int>(std::ceil(lineHeight(qtFont(control_.font(), s), s)));
        return fittedCaption(QRect(8 * s, 0, std::max(0, width() - 10 * s), lh), Qt::AlignLeft | Qt::AlignTop, false);
    }
};

class ShapeWidget final : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

protected:
    void paintControl(QPainter& p) override {
        const auto& shape = static_cast<const forms::Shape&>(control_);
        using forms::ShapeKind;
        QRectF r = rect();
        const ShapeKind kind = shape.shape();
        // Square kinds use the largest centred square. A 100x60 rectangle gives a 60x60 square
        // starting at x=20.
        if (kind == ShapeKind::Square || kind == ShapeKind::Circle || kind == ShapeKind::RoundedSquare) {
            const qreal side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        const int style = control_.borderStyle();
        // The pen is borderWidth lines wide, at least one, times the scale; border style 0 gives
        // no pen at all.
        const qreal pw = style == 0 ? 0 : std::max(1, shape.borderWidth()) * scale();
        // The border lies inside the shape's rectangle.
        const QRectF inner = r.adjusted(pw / 2, pw / 2, -pw / 2, -pw / 2);
        // Rounded kinds use a corner radius of a sixth of the shorter side.
        const qreal radius = std::min(r.width(), r.height()) / 6;
        auto outline = [&](QPainter& q) {
            switch (kind) {
                case ShapeKind::Oval:
                case ShapeKind::Circle: q.drawEllipse(inner); break;
                case ShapeKind::RoundedRectangle:
                case ShapeKind::RoundedSquare: q.drawRoundedRect(inner, radius, radius); break;
                default: q.drawRect(inner); break;
            }
        };
        // Only the kinds with curves are antialiased, so rectangles keep sharp pixel edges.
        p.setRenderHint(QPainter::Antialiasing, kind != ShapeKind::Rectangle && kind != ShapeKind::Square);
        p.setPen(Qt::NoPen);
        // The back colour goes down first, the hatch pattern over it, and the border last.
        if (control_.backOpaque()) {
            p.setBrush(qColor(control_.backColor()));
            outline(p);
        }
        if (const Qt::BrushStyle pattern = fillPatternOf(shape.fillStyle()); pattern != Qt::NoBrush) {
            p.setBrush(QBrush(qColor(shape.fillColor()), pattern));
            outline(p);
        }
        if (style != 0) {
            QPen pen(qColor(shape.borderColor()), pw, penStyleOf(style));
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            outline(p);
        }
    }
};

class LineWidget final : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

protected:
    const forms::Line& line() const { return static_cast<const forms::Line&>(control_); }
    // The margin is the pen width plus one pixel, so the stroke and its square caps stay inside
    // the widget.
    int margin() const { return std::max(1, line().borderWidth()) * scale() + 1; }

    // The widget spans the two endpoints in the parent's pixels. normalized() makes a line drawn
    // in any direction give a positive rectangle, which is then grown by the margin on every side.
    QRect targetGeometry() const override {
        const auto& l = line();
        const int s = scale();
        QRect r = QRect(QPoint(toPixels(l.x1(), s), toPixels(l.y1(), s)), QPoint(toPixels(l.x2(), s), toPixels(l.y2(), s)))
                      .normalized();
        return r.adjusted(-margin(), -margin(), margin(), margin());
    }

    void paintControl(QPainter& p) override {
        const auto& l = line();
        if (control_.borderStyle() == 0) return;
        const int s = scale();
        const QPoint origin = targetGeometry().topLeft();
        // The endpoints are moved into the widget's pixels and onto pixel centres. A 1-wide line
        // from (10,10) to (50,10) at s=1 has a margin of 2 and a widget from (8,8) to (52,12), so
        // it runs from (2.5,2.5) to (42.5,2.5).
        const QPointF a = QPointF(toPixels(l.x1(), s), toPixels(l.y1(), s)) - origin + QPointF(0.5, 0.5);
        const QPointF b = QPointF(toPixels(l.x2(), s), toPixels(l.y2(), s)) - origin + QPointF(0.5, 0.5);
        // Only diagonal lines are antialiased; horizontal and vertical ones stay crisp.
        p.setRenderHint(QPainter::Antialiasing, a.x() != b.x() && a.y() != b.y());
        p.setPen(QPen(qColor(l.borderColor()), std::max(1, l.borderWidth()) * s, penStyleOf(control_.borderStyle()),
                      Qt::SquareCap));
        p.drawLine(a, b);
    }
};

}  // namespace

void drawRaisedBorder(QPainter& p, const QRect& r, int s, const QColor& faceColor) {
    // The outer line is white at the top left and black at the bottom right; the inner line is the
    // face colour and grey.
    drawBevel(p, r, s, hilight, darkShadow, faceColor, shadow);
}

// The sunken border reverses the raised one: outer grey and white, inner black and face.
void drawSunkenBorder(QPainter& p, const QRect& r, int s) { drawBevel(p, r, s, shadow, hilight, darkShadow, face); }

void drawEtchedBorder(QPainter& p, const QRect& r, int s) {
    // A white frame shifted one line down and right, with a grey frame one line smaller over it,
    // forms a groove.
    drawFrameRect(p, r.adjusted(s, s, 0, 0), s, hilight);
    drawFrameRect(p, r.adjusted(0, 0, -s, -s), s, shadow);
}

bool ownsPlate(const ControlWidget& w) {
    // The check reads the model control, so any widget whose control is a Label counts. Being
    // inside a container means the parent widget is itself a ControlWidget.
    const auto* label = dynamic_cast<const forms::Label*>(&w.control());
    return label && (label->underPlates() || dynamic_cast<const ControlWidget*>(w.parentWidget()));
}

std::optional<Plate> plateOf(const ControlWidget& w) {
    const auto* label = dynamic_cast<const LabelWidget*>(&w);
    // Needs a LabelWidget shown within its parent, a plate colour set on the model, and at least
    // one pixel of ink; each missing one gives no plate.
    if (!label || !w.isVisibleTo(w.parentWidget())) return std::nullopt;
    const auto colour = static_cast<const forms::Label&>(w.control()).plate();
    if (!colour) return std::nullopt;
    const QRect ink = label->inkBounds();
    if (ink.isNull()) return std::nullopt;
    const int margin = plateMargin * label->viewScale();
    // The ink is moved into the parent's pixels and grown by the margin; the margin also serves as
    // the corner radius. At scale 2 the margin is 6, so ink (3,2)-(10,8) in a label at (100,50)
    // gives a plate from (97,46) to (116,64).
    return Plate{ink.translated(w.pos()).adjusted(-margin, -margin, margin, margin), qColor(*colour), margin};
}

void drawPlate(QPainter& p, const Plate& plate) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(plate.colour);
    p.drawRoundedRect(plate.rect, plate.radius, plate.radius);
    p.restore();
}

unsigned long long labelInkScans() { return inkScans; }

ControlWidget::ControlWidget(Control& c, ViewContext& ctx, QWidget* parent) : QWidget(parent), control_(c), ctx_(ctx) {
    // The widget takes neither mouse nor focus, so events pass through to the form's client area,
    // which routes them through the model.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QString::fromStdString(c.fullName()));
}

QRect ControlWidget::targetGeometry() const { return pixelRect(control_.rect(), scale()); }

void ControlWidget::sync() {
    const QRect g = targetGeometry();
    // The geometry is set only when it differs, which avoids needless move and resize events; a
    // repaint is always scheduled.
    if (geometry() != g) setGeometry(g);
    setVisible(control_.visible());
    update();
}

void ControlWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintControl(p);
}

// Callers that need no access key position pass nullptr.
QString ControlWidget::caption(int* underlined) const {
    const QString text = QString::fromStdString(control_.caption());
    return stripAccessMark(text, underlined);
}

TextStyle ControlWidget::captionStyle() const {
    TextStyle st;
    st.font = qtFont(control_.font(), scale());
    st.color = qColor(control_.foreColor());
    st.disabled = !enabled();
    st.scale = scale();
    return st;
}

CaptionBox ControlWidget::fittedCaption(const QRect& area, Qt::Alignment align, bool wrap) const {
    CaptionBox box;
    box.text = caption(&box.underlined);
    box.area = area;
    box.align = align;
    box.wrap = wrap;
    // The font is fitted to the area's size with the same wrap setting the text is drawn with.
    box.font = fittedFont(box.text, qtFont(control_.font(), scale()), scale(), area.size(), wrap);
    return box;
}

TextStyle ControlWidget::styleOf(const CaptionBox& box) const {
    // The caption's base style with the box's fitted font and underline position.
    TextStyle st = captionStyle();
    st.font = box.font;
    st.underlined = box.underlined;
    return st;
}

void ControlWidget::drawFocusRect(QPainter& p, const QRect& r) const {
    const int s = scale();
    // Dotted like the toolkit's focus rectangle: every other pixel.
    QPen pen(Qt::black, s, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({1.0, 1.0});
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The rectangle is inset half a pen so the stroke stays within r.
    p.drawRect(QRectF(r).adjusted(s / 2.0, s / 2.0, -s / 2.0, -s / 2.0));
    p.restore();
}

ControlWidget* makeControlWidget(Control& c, ViewContext& ctx, QWidget* parent) {
    switch (c.kind()) {
        case ControlKind::Label: return new LabelWidget(c, ctx, parent);
        case ControlKind::Image: return new ImageWidget(c, ctx, parent);
        case ControlKind::PictureBox: return new PictureBoxWidget(c, ctx, parent);
        case ControlKind::CommandButton: return new CommandButtonWidget(c, ctx, parent);
        case ControlKind::OptionButton: return new OptionButtonWidget(c, ctx, parent);
        case ControlKind::CheckBox: return new CheckBoxWidget(c, ctx, parent);
        case ControlKind::Frame: return new FrameWidget(c, ctx, parent);
        case ControlKind::Shape: return new ShapeWidget(c, ctx, parent);
        case ControlKind::Line: return new LineWidget(c, ctx, parent);
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
        case ControlKind::DriveListBox:
        case ControlKind::DirListBox:
        case ControlKind::FileListBox:
        case ControlKind::ProgressBar: return makeEditOrListWidget(c, ctx, parent);
        // Timers have nothing to draw. Editors, lists and progress bars come from
        // makeEditOrListWidget.
        case ControlKind::Timer: return nullptr;
    }
    // Reached only for a kind value outside the enumerators the switch lists.
    return nullptr;
}

}  // namespace lx::view
