#include "view/lists_ext.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>

#include "forms/file_lists.h"
#include "forms/text_controls.h"
#include "view/fonts.h"
#include "view/geometry.h"
#include "view/input_method_ext.h"
#include "view/pictures.h"
#include "view/text.h"

namespace lx::view {

using forms::Control;
using forms::ControlKind;

namespace {

const QColor face(0xC0, 0xC0, 0xC0);
const QColor shadow(0x80, 0x80, 0x80);
const QColor navy(0x00, 0x00, 0x80);

QString q(const std::string& s) { return QString::fromStdString(s); }

// The rows a list shows, as text with an indent (directory lists) and an open/closed folder.
struct Row {
    QString text;
    int depth = -1;  // -1: no folder drawn
    bool open = false;
};

std::vector<Row> rowsOf(const Control& c) {
    std::vector<Row> rows;
    switch (c.kind()) {
        case ControlKind::FileListBox:
            for (auto& f : static_cast<const forms::FileListBox&>(c).files()) rows.push_back({q(f)});
            break;
        case ControlKind::DirListBox:
            for (auto& e : static_cast<const forms::DirListBox&>(c).entries()) rows.push_back({q(e.name), e.depth, e.open});
            break;
        case ControlKind::DriveListBox:
            for (auto& e : static_cast<const forms::DriveListBox&>(c).entries()) rows.push_back({q(e)});
            break;
        case ControlKind::ComboBox:
            for (auto& e : static_cast<const forms::ComboBox&>(c).items()) rows.push_back({q(e)});
            break;
        default:
            break;
    }
    return rows;
}

int selectedRow(const Control& c) {
    switch (c.kind()) {
        case ControlKind::FileListBox: return static_cast<const forms::FileListBox&>(c).listIndex();
        case ControlKind::DirListBox: return static_cast<const forms::DirListBox&>(c).listIndex();
        case ControlKind::DriveListBox: return static_cast<const forms::DriveListBox&>(c).listIndex();
        case ControlKind::ComboBox: return static_cast<const forms::ComboBox&>(c).listIndex();
        default: return -1;
    }
}

void drawFolder(QPainter& p, QRect box, bool open, int s) {
    const QColor yellow(0xFF, 0xFF, 0x80), outline(0x80, 0x80, 0x00);
    p.save();
    p.setPen(QPen(outline, s));
    p.setBrush(open ? QColor(0xFF, 0xFF, 0xC0) : yellow);
    const QRect body = box.adjusted(s, 3 * s, -s, -s);
    p.drawRect(body);
    p.drawRect(QRect(body.left(), body.top() - 2 * s, body.width() / 2, 2 * s));
    p.restore();
}

void paintRows(QPainter& p, const QRect& area, const std::vector<Row>& rows, int first, int selected, const QFont& font,
               int s) {
    const int rowH = static_cast<int>(std::ceil(lineHeight(font, s)));
    TextStyle style;
    style.font = font;
    style.scale = s;
    p.save();
    p.setClipRect(area);
    for (int i = first, y = area.top(); i < static_cast<int>(rows.size()) && y < area.bottom(); ++i, y += rowH) {
        const Row& r = rows[static_cast<std::size_t>(i)];
        int x = area.left() + 2 * s;
        if (r.depth >= 0) {
            x += r.depth * 8 * s;
            drawFolder(p, QRect(x, y + (rowH - 12 * s) / 2, 14 * s, 12 * s), r.open, s);
            x += 17 * s;
        }
        const QRect line(x - s, y, static_cast<int>(std::ceil(textWidth(r.text, font, s))) + 3 * s, rowH);
        style.color = Qt::black;
        if (i == selected) {
            p.fillRect(line, navy);
            style.color = Qt::white;
        }
        drawTextLine(p, x + s, y, r.text, style);
    }
    p.restore();
}

// ---------------------------------------------------------------------------------------------

// A sunken white field with an optional drop-down button: text boxes, combo and drive lists.
class EditWidget final : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

    // A text box's text: from the top of the client area, one pixel in, as the edit control
    // placed it (its margins come from the font, a pixel at most at these sizes). Its font is
    // never shrunk (what the learner types must stay as it is).
    std::optional<CaptionBox> captionBox() const override {
        if (control_.kind() != ControlKind::TextBox) return std::nullopt;
        const int s = scale();
        const int b = control_.borderStyle() != 0 ? 2 * s : 0;
        CaptionBox box;
        box.text = q(control_.caption());
        box.area = rect().adjusted(b + s, b, -b, -b);
        box.font = qtFont(control_.font(), s);
        box.wrap = static_cast<const forms::TextBox&>(control_).multiLine();
        return box;
    }

protected:
    void paintControl(QPainter& p) override {
        const int s = scale();
        const ControlKind kind = control_.kind();
        const bool bordered = kind != ControlKind::TextBox || control_.borderStyle() != 0;
        // A disabled text box keeps its own back colour; lists and combo boxes grey out.
        p.fillRect(rect(), enabled() || kind == ControlKind::TextBox ? qColor(control_.backColor()) : face);
        if (bordered) drawSunkenBorder(p, rect(), s);
        const int b = bordered ? 2 * s : 0;
        QRect inner = rect().adjusted(b, b, -b, -b);
        if (kind != ControlKind::TextBox) {
            const int bw = 16 * s;
            const QRect button(inner.right() + 1 - bw, inner.top(), bw, inner.height());
            p.fillRect(button, face);
            drawRaisedBorder(p, button, s, face);
            const QPointF c = QRectF(button).center();
            QPolygonF arrow;
            arrow << c + QPointF(-3.5 * s, -1.5 * s) << c + QPointF(3.5 * s, -1.5 * s) << c + QPointF(0, 2 * s);
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(enabled() ? Qt::black : shadow);
            p.drawPolygon(arrow);
            p.restore();
            inner.setRight(button.left() - 1);
        }
        TextStyle style = captionStyle();
        if (kind == ControlKind::TextBox && style.disabled) {
            // An edit control shows disabled text plainly in the grey-text colour, not engraved.
            style.disabled = false;
            style.color = qColor(0x80000011u);
        }
        const QString text = kind == ControlKind::DriveListBox
                                 ? q(static_cast<const forms::DriveListBox&>(control_).drive())
                                 : q(control_.caption());
        const auto* box = kind == ControlKind::TextBox ? static_cast<const forms::TextBox*>(&control_) : nullptr;
        const bool multi = box && box->multiLine();
        const QRect textArea = kind == ControlKind::TextBox ? captionBox()->area : inner.adjusted(2 * s, s, -s, 0);
        p.save();
        p.setClipRect(inner);
        if (kind == ControlKind::DriveListBox && control_.hasFocus()) {
            const QRect sel(textArea.left() - s, textArea.top(), static_cast<int>(textWidth(text, style.font, s)) + 3 * s,
                            static_cast<int>(lineHeight(style.font, s)));
            p.fillRect(sel, navy);
            style.color = Qt::white;
        }
        // The caret, and the input method's composition at it, in the box that has the focus and
        // takes typing (a locked text box shows none).
        const QList<uint> ucs = text.toUcs4();
        qsizetype caret = -1;
        if (control_.hasFocus() && kind != ControlKind::DriveListBox) {
            const auto& edit = static_cast<const forms::EditableControl&>(control_);
            if (edit.editable()) caret = std::min<qsizetype>(edit.selStart(), ucs.size());
        }
        const QString preedit = caret >= 0 ? property(preeditProperty).toString() : QString();
        auto part = [](const QList<uint>& chars, qsizetype from, qsizetype n) {
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()) + from, n);
        };
        const QString shown = preedit.isEmpty() ? text : part(ucs, 0, caret) + preedit + part(ucs, caret, ucs.size() - caret);
        const QList<uint> shownUcs = shown.toUcs4();
        // Width of the first n characters of what is shown.
        auto widthOf = [&](qsizetype n) { return textWidth(part(shownUcs, 0, n), style.font, s); };
        qreal scrolled = 0;
        if (box && !multi) {
            const qreal em = textWidth(QStringLiteral("中"), style.font, s);
            if (caret >= 0) {
                fromStart_ = false;
                scrollToCaret(shownUcs.size(), caret, caret + preedit.toUcs4().size(), widthOf, textArea.width(), em);
            } else if (text != scrolledText_ || fromStart_) {
                // A text put in by the program shows from its start until the box has the focus.
                fromStart_ = true;
                scroll_ = 0;
            } else {
                // The box lost the focus: its caret stays where it was, in view.
                const qsizetype at = std::min<qsizetype>(box->selStart(), ucs.size());
                scrollToCaret(ucs.size(), at, at, widthOf, textArea.width(), em);
            }
            scroll_ = std::clamp<qsizetype>(scroll_, 0, shownUcs.size());
            scrolledText_ = text;
            scrolled = widthOf(scroll_);
            if (scroll_ > 0)
                p.setClipRect(QRect(textArea.left(), inner.top(), inner.right() + 1 - textArea.left(), inner.height()),
                              Qt::IntersectClip);
        }
        // A single line rises in a low box by what its ink needs. A one-line box's own text keeps
        // its place while a composition comes and goes (the keyboard drill's Q keeps its tail
        // beside a composition's 中); a composition in an empty box rises by its own ink.
        const qreal shownLift = lineLift(linesInArea(shown, style.font, s, textArea.size(), multi), style.font, s,
                                         textArea.height());
        const qreal lift =
            multi || text.isEmpty()
                ? shownLift
                : lineLift(linesInArea(text, style.font, s, textArea.size(), false), style.font, s, textArea.height());
        drawTextBlock(p, QRectF(textArea).translated(-scrolled, shownLift - lift), shown, style,
                      Qt::AlignLeft | Qt::AlignTop, multi);
        if (caret >= 0) {
            const qreal lh = lineHeight(style.font, s);
            // The caret rises with the line.
            const qreal top = textArea.top() - lift;
            // Where the text after the first n characters begins.
            auto after = [&](qsizetype n) {
                const QStringList lines = wrapText(part(shownUcs, 0, n), style.font, multi ? textArea.width() : 0, s);
                const QString last = lines.isEmpty() ? QString() : lines.back();
                return QPointF(textArea.left() - scrolled + textWidth(last, style.font, s),
                               top + lh * static_cast<qreal>(std::max<qsizetype>(0, lines.size() - 1)));
            };
            const QPointF start = after(caret);
            const QPointF end = preedit.isEmpty() ? start : after(caret + preedit.toUcs4().size());
            if (end != start && end.y() == start.y())
                p.fillRect(QRectF(start.x(), start.y() + lh - s, end.x() - start.x(), s), style.color);
            // After a one-line text that just fits, the caret stands against the right edge
            // rather than beyond it.
            const qreal edge = inner.right() + 1 - s;
            const bool against = box && !multi && scroll_ == 0 && end.x() > edge && end.x() <= edge + s;
            p.fillRect(QRectF(against ? edge : end.x(), end.y(), s, lh), style.color);
        }
        p.restore();
    }

private:
    // A one-line field scrolls its text sideways as the classic edit control did. While the caret
    // (at the end of a composition, when there is one) stays in view the text stands still; when
    // it would leave the field on the right, the text moves left until the caret stands a third
    // of the width in from the right edge, or the text's end is in view; when it would leave on
    // the left, the text moves back until the caret stands a third of the width in, or the text's
    // start is in view. Text hidden on the left never leaves room empty on the right (a shorter
    // text after a deletion or a cancelled composition shows its end at the right edge). A field
    // narrower than a character (`em`) with the caret cannot show the caret and the text before it:
    // it keeps the character before the insertion point (the keyboard drill's letter) and what
    // follows in view, a composition's start included. `length` characters are shown, the
    // composition, if any, from `insertion` to `caret`; `widthOf(n)` is the width of the first n.
    template <class WidthOf>
    void scrollToCaret(qsizetype length, qsizetype insertion, qsizetype caret, const WidthOf& widthOf, int width,
                       qreal em) {
        const int caretWidth = scale();
        // A text that fits never moves, even with the caret at the very edge after it.
        if (widthOf(length) <= width) {
            scroll_ = 0;
            return;
        }
        scroll_ = std::clamp<qsizetype>(scroll_, 0, length);
        auto x = [&](qsizetype n) { return widthOf(n) - widthOf(scroll_); };
        if (x(caret) < 0) {
            const qreal goal = width / 3;
            do --scroll_;
            while (scroll_ > 0 && x(caret) < goal);
        } else if (x(caret) + caretWidth > width) {
            const qreal goal = width - width / 3;
            do ++scroll_;
            while (scroll_ < length && x(caret) > goal && x(length) + caretWidth > width);
        }
        while (scroll_ > 0 && widthOf(length) - widthOf(scroll_ - 1) + caretWidth <= width) --scroll_;
        if (em + caretWidth > width) scroll_ = std::min(scroll_, std::max<qsizetype>(0, insertion - 1));
    }

    qsizetype scroll_ = 0;    // characters of a one-line field scrolled out on the left
    QString scrolledText_;    // the text they were counted in
    bool fromStart_ = false;  // the program's text, shown from its start until the box has the focus
};

// File and directory lists: rows, the chosen one highlighted, a scroll bar when they overflow.
class ListWidget final : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

    int rowHeight() const { return static_cast<int>(std::ceil(lineHeight(qtFont(control_.font(), scale()), scale()))); }
    QRect rowsArea() const {
        const int b = 2 * scale();
        QRect r = rect().adjusted(b, b, -b, -b);
        if (overflows()) r.setRight(r.right() - 16 * scale());
        return r;
    }
    int visibleRows() const { return std::max(1, (rect().height() - 4 * scale()) / std::max(1, rowHeight())); }
    bool overflows() const { return static_cast<int>(rowsOf(control_).size()) > visibleRows(); }
    int first() const { return first_; }
    void scrollBy(int rows) {
        const int count = static_cast<int>(rowsOf(control_).size());
        first_ = std::clamp(first_ + rows, 0, std::max(0, count - visibleRows()));
        update();
    }
    // The row under a point, -1 for none; -2 and -3 for the scroll bar's upper and lower half.
    int rowAt(QPoint local) const {
        const QRect area = rowsArea();
        if (overflows() && local.x() > area.right()) return local.y() < rect().height() / 2 ? -2 : -3;
        if (!area.contains(local)) return -1;
        const int i = first_ + (local.y() - area.top()) / std::max(1, rowHeight());
        return i < static_cast<int>(rowsOf(control_).size()) ? i : -1;
    }

protected:
    void paintControl(QPainter& p) override {
        const int s = scale();
        p.fillRect(rect(), enabled() ? qColor(control_.backColor()) : face);
        drawSunkenBorder(p, rect(), s);
        const auto rows = rowsOf(control_);
        int selected = selectedRow(control_);
        // Keep the chosen row in sight.
        const int count = static_cast<int>(rows.size());
        first_ = std::clamp(first_, 0, std::max(0, count - visibleRows()));
        if (selected >= 0 && selected != lastSelected_) {
            if (selected < first_) first_ = selected;
            if (selected >= first_ + visibleRows()) first_ = selected - visibleRows() + 1;
        }
        lastSelected_ = selected;
        paintRows(p, rowsArea(), rows, first_, selected, qtFont(control_.font(), s), s);
        if (overflows()) {
            const QRect bar(rowsArea().right() + 1, 2 * s, 16 * s, rect().height() - 4 * s);
            p.fillRect(bar, QColor(0xE0, 0xE0, 0xE0));
            for (int k = 0; k < 2; ++k) {
                const QRect button(bar.left(), k == 0 ? bar.top() : bar.bottom() + 1 - 16 * s, 16 * s, 16 * s);
                p.fillRect(button, face);
                drawRaisedBorder(p, button, s, face);
                const QPointF c = QRectF(button).center();
                const qreal d = k == 0 ? -1 : 1;
                QPolygonF arrow;
                arrow << c + QPointF(-3.5 * s, -1.5 * s * d) << c + QPointF(3.5 * s, -1.5 * s * d) << c + QPointF(0, 2 * s * d);
                p.save();
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::black);
                p.drawPolygon(arrow);
                p.restore();
            }
            // The thumb, where the first row stands among all.
            const int track = bar.height() - 32 * s, thumbH = std::max(8 * s, track * visibleRows() / std::max(1, count));
            const int top = bar.top() + 16 * s + (track - thumbH) * first_ / std::max(1, count - visibleRows());
            const QRect thumb(bar.left(), top, 16 * s, thumbH);
            p.fillRect(thumb, face);
            drawRaisedBorder(p, thumb, s, face);
        }
    }

private:
    int first_ = 0;
    int lastSelected_ = -2;
};

class ProgressWidget final : public ControlWidget {
public:
    using ControlWidget::ControlWidget;
    void sync() override {
        ControlWidget::sync();
        // A copy runs without returning to the event loop: show each step at once.
        if (isVisible()) repaint();
    }

protected:
    void paintControl(QPainter& p) override {
        const int s = scale();
        const auto& bar = static_cast<const forms::ProgressBar&>(control_);
        p.fillRect(rect(), face);
        drawSunkenBorder(p, rect(), s);
        const QRect inner = rect().adjusted(2 * s, 2 * s, -2 * s, -2 * s);
        const double part = static_cast<double>(bar.value() - bar.min()) / std::max(1, bar.max() - bar.min());
        const int filled = static_cast<int>(std::lround(inner.width() * part));
        const int block = std::max(2 * s, inner.height() * 2 / 3), gap = 2 * s;
        for (int x = 0; x < filled; x += block + gap)
            p.fillRect(QRect(inner.left() + x, inner.top() + s, std::min(block, filled - x), inner.height() - 2 * s), navy);
    }
};

// The drop-down part of a combo or drive list: a popup of its entries under the field.
class DropDown final : public QWidget {
public:
    DropDown(ControlWidget& field, std::vector<Row> rows, int selected, std::function<void(int)> choose)
        : QWidget(nullptr, Qt::Popup), rows_(std::move(rows)), selected_(selected), choose_(std::move(choose)) {
        setAttribute(Qt::WA_DeleteOnClose);
        font_ = qtFont(field.control().font(), scale_ = field.property("lxScale").toInt());
        if (scale_ < 1) scale_ = 1;
        rowH_ = static_cast<int>(std::ceil(lineHeight(font_, scale_)));
        const int shown = std::clamp(static_cast<int>(rows_.size()), 1, 8);
        const QPoint at = field.mapToGlobal(QPoint(0, field.height()));
        setGeometry(at.x(), at.y(), field.width(), shown * rowH_ + 2 * scale_);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, scale_));
        p.drawRect(QRectF(rect()).adjusted(scale_ / 2.0, scale_ / 2.0, -scale_ / 2.0, -scale_ / 2.0));
        paintRows(p, rect().adjusted(scale_, scale_, -scale_, -scale_), rows_, 0, selected_, font_, scale_);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const int i = (e->position().toPoint().y() - scale_) / rowH_;
        if (i >= 0 && i < static_cast<int>(rows_.size()) && i != selected_) {
            selected_ = i;
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const int i = (e->position().toPoint().y() - scale_) / rowH_;
        if (!rect().contains(e->position().toPoint()) || i < 0 || i >= static_cast<int>(rows_.size())) return;
        auto choose = choose_;
        close();
        choose(i);
    }

private:
    std::vector<Row> rows_;
    int selected_;
    std::function<void(int)> choose_;
    QFont font_;
    int scale_ = 1;
    int rowH_ = 16;
};

}  // namespace

bool isListKind(ControlKind k) {
    return k == ControlKind::ComboBox || k == ControlKind::DriveListBox || k == ControlKind::DirListBox ||
           k == ControlKind::FileListBox;
}

ControlWidget* makeEditOrListWidget(Control& c, ViewContext& ctx, QWidget* parent) {
    ControlWidget* w = nullptr;
    switch (c.kind()) {
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
        case ControlKind::DriveListBox: w = new EditWidget(c, ctx, parent); break;
        case ControlKind::DirListBox:
        case ControlKind::FileListBox: w = new ListWidget(c, ctx, parent); break;
        case ControlKind::ProgressBar: w = new ProgressWidget(c, ctx, parent); break;
        default: return nullptr;
    }
    w->setProperty("lxScale", ctx.scale());
    return w;
}

void listPressed(ControlWidget& w, forms::Application& app, QPoint local, bool doubleClick,
                 const std::function<void(const std::function<void()>&)>& run) {
    Control& c = w.control();
    if (auto* list = dynamic_cast<ListWidget*>(&w)) {
        const int row = list->rowAt(local);
        if (row == -2 || row == -3) {
            list->scrollBy((row == -2 ? -1 : 1) * std::max(1, list->visibleRows() - 1));
            return;
        }
        run([&] {
            if (doubleClick) app.openItem(c, row);
            else app.chooseItem(c, row);
        });
        return;
    }
    // A combo or drive list: the field takes the focus, the list drops down.
    run([&] { c.form().setFocusTo(&c); });
    if (app.ended() || !c.effectivelyVisible()) return;
    QPointer<ControlWidget> field(&w);
    auto* drop = new DropDown(w, rowsOf(c), selectedRow(c), [field, &app, run](int i) {
        if (!field) return;
        Control& list = field->control();
        run([&] { app.chooseItem(list, i); });
    });
    drop->show();
}

QCursor pointerFor(const Control* under, const forms::Form& form) {
    auto custom = [](int pointer, const forms::Picture& icon) -> std::optional<QCursor> {
        if (pointer != 99) return std::nullopt;
        const QImage img = imageOf(icon);
        if (img.isNull()) return std::nullopt;
        return QCursor(QPixmap::fromImage(img), img.width() / 2, img.height() / 2);
    };
    for (const Control* c = under; c; c = c->container())
        if (auto cur = custom(c->mousePointer(), c->mouseIcon())) return *cur;
    if (auto cur = custom(form.mousePointer(), form.mouseIcon())) return *cur;
    return QCursor(Qt::ArrowCursor);
}

}  // namespace lx::view
