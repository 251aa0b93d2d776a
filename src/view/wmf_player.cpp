/*
 * Renders a Windows metafile held in a byte array into a QImage by replaying its records through a
 * QPainter. The header parsing checks an optional placeable header and the standard header and
 * finds where the records start. The pixel size comes from the placeable bounds at 96 per inch, or
 * else from the first SETWINDOWEXT record. A Player then walks the records in order. It keeps a
 * device-context State for the pen, brush, font, colours, window mapping and clip, a stack of such
 * States for SAVEDC and RESTOREDC, and an object table that CREATE records fill and SELECTOBJECT
 * and DELETEOBJECT index. Bad headers throw forms::PictureError, while a bad record just ends
 * playback with whatever has been drawn so far.
 */
#include "view/wmf_player.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "forms/picture.h"
#include "platform/big5.h"
#include "view/fonts.h"

namespace lx::view {

namespace {

// Record functions (the low byte numbers the function, the high byte is the parameter size hint).
enum Function : std::uint16_t {
    // A record with function 0 ends both record walks, the size scan and playback.
    EOF_ = 0x0000,
    SAVEDC = 0x001E,
    SETBKCOLOR = 0x0201,
    SETBKMODE = 0x0102,
    SETMAPMODE = 0x0103,
    SETROP2 = 0x0104,
    SETPOLYFILLMODE = 0x0106,
    SETTEXTCOLOR = 0x0209,
    SETWINDOWORG = 0x020B,
    SETWINDOWEXT = 0x020C,
    RESTOREDC = 0x0127,
    SETTEXTALIGN = 0x012E,
    SELECTOBJECT = 0x012D,
    DELETEOBJECT = 0x01F0,
    LINETO = 0x0213,
    MOVETO = 0x0214,
    INTERSECTCLIPRECT = 0x0416,
    ELLIPSE = 0x0418,
    RECTANGLE = 0x041B,
    POLYGON = 0x0324,
    POLYLINE = 0x0325,
    TEXTOUT = 0x0521,
    POLYPOLYGON = 0x0538,
    ROUNDRECT = 0x061C,
    PATBLT = 0x061D,
    ARC = 0x0817,
    PIE = 0x081A,
    CHORD = 0x0830,
    EXTTEXTOUT = 0x0A32,
    DIBSTRETCHBLT = 0x0B41,
    STRETCHDIB = 0x0F43,
    CREATEPENINDIRECT = 0x02FA,
    CREATEFONTINDIRECT = 0x02FB,
    CREATEBRUSHINDIRECT = 0x02FC,
    DIBCREATEPATTERNBRUSH = 0x0142,
    // Objects this player does not draw with; they still take a place in the object table.
    CREATEPALETTE = 0x00F7,
    CREATEPATTERNBRUSH = 0x01F9,
    CREATEREGION = 0x06FF,
};

// When the first 32 bits equal this key, a 22-byte placeable header comes before the 18-byte
// standard header.
constexpr std::uint32_t placeableKey = 0x9AC6CDD7;
constexpr int placeableSize = 22;
constexpr int headerSize = 18;
// Each side of the image is capped at this many pixels by metafileSize.
constexpr int maxSide = 4096;

// Little-endian read; any read that would run past either end gives 0 instead of failing, so
// truncated data reads as zeros and later checks reject it.
std::uint16_t u16(const QByteArray& d, qsizetype at) {
    if (at < 0 || at + 2 > d.size()) return 0;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(d[at]) | (static_cast<unsigned char>(d[at + 1]) << 8));
}
std::int16_t s16(const QByteArray& d, qsizetype at) { return static_cast<std::int16_t>(u16(d, at)); }
// Low word first; if only one half lies inside the data, that half reads as 0.
std::uint32_t u32(const QByteArray& d, qsizetype at) {
    return static_cast<std::uint32_t>(u16(d, at)) | (static_cast<std::uint32_t>(u16(d, at + 2)) << 16);
}

[[noreturn]] void fail(const std::string& why) { throw forms::PictureError(why); }

// A COLORREF holds red in the low byte, then green, then blue, and the top byte is ignored; for
// example 0x00FF8000 gives red 0, green 0x80, blue 0xFF.
QColor colorRef(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

struct Layout {
    bool placeable = false;
    QRect bounds;  // placeable: the bounding box in logical units
    int unitsPerInch = 1440;
    qsizetype records = 0;  // offset of the first record
};

// The size check for the standard header comes after its reads, which is harmless because
// out-of-range reads return 0 and then fail the type test.
Layout layoutOf(const QByteArray& data) {
    Layout l;
    qsizetype header = 0;
    if (u32(data, 0) == placeableKey) {
        if (data.size() < placeableSize + headerSize) fail("the metafile is cut short");
        l.placeable = true;
        const int left = s16(data, 6), top = s16(data, 8), right = s16(data, 10), bottom = s16(data, 12);
        // The placeable right and bottom are exclusive, so the corner is moved in by one; bounds
        // 0, 0, 1000, 500 give a 1000 by 500 QRect.
        l.bounds = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
        l.unitsPerInch = u16(data, 14) ? u16(data, 14) : 1440;
        header = placeableSize;
    }
    // The standard header must have type 1 or 2 and a header size of 9 words; the records begin
    // right after its 18 bytes.
    const std::uint16_t type = u16(data, header), words = u16(data, header + 2);
    if (data.size() < header + headerSize || (type != 1 && type != 2) || words != headerSize / 2)
        fail("not a Windows metafile");
    l.records = header + headerSize;
    return l;
}

// The window extent a plain metafile sets, if any.
std::optional<QSize> windowExtentOf(const QByteArray& data, qsizetype pos) {
    // Each record starts with its size in 16-bit words (covering the 6-byte head) and a 16-bit
    // function. The walk stops at EOF, at a size under 3 words, or at a record running past the
    // data. SETWINDOWEXT stores height before width, hence the swap, and negative extents are made
    // positive.
    while (pos + 6 <= data.size()) {
        const std::uint32_t words = u32(data, pos);
        const std::uint16_t fn = u16(data, pos + 4);
        if (fn == EOF_ || words < 3 || pos + static_cast<qsizetype>(words) * 2 > data.size()) break;
        if (fn == SETWINDOWEXT) return QSize(std::abs(s16(data, pos + 8)), std::abs(s16(data, pos + 6)));
        pos += static_cast<qsizetype>(words) * 2;
    }
    return std::nullopt;
}

// ---- GDI objects ----

struct Pen {
    int style = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 inside frame
    int width = 0;  // logical units; 0 is one pixel whatever the scale
    QColor color = Qt::black;
};
struct Brush {
    // For style 2, hatch picks one of six Qt patterns in brush(); pattern holds the decoded bitmap
    // for styles 5 and 6.
    int style = 0;  // 0 solid, 1 none, 2 hatched, 5/6 bitmap pattern
    QColor color = Qt::white;
    int hatch = 0;
    QImage pattern;
};
struct Font {
    int height = 0;
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    int charSet = 0;
    int escapement = 0;  // tenths of a degree
    QString face;
};
// Objects that must take an object-table slot but change nothing when selected; select() ignores
// them.
struct Other {};
using Object = std::variant<Pen, Brush, Font, Other>;

// The device context state that SAVEDC keeps.
struct State {
    Pen pen;
    Brush brush;
    Font font;
    QColor textColor = Qt::black;
    QColor bkColor = Qt::white;
    // SETBKMODE 2 makes the background opaque, and any other value makes it transparent.
    bool opaqueBackground = true;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    int textAlign = 0;
    QPointF position;
    QPoint windowOrg;
    QSize windowExt;
    bool windowSet = false;
    // Clip: the intersection of all INTERSECTCLIPRECT rectangles in logical units, saved and
    // restored with the rest of the state.
    QPainterPath clip;
    bool clipped = false;
};

// A device-independent bitmap as a whole BMP file, for Qt's reader.
QImage dibImage(const QByteArray& dib) {
    // Needs at least 40 bytes even for a 12-byte core header. The palette is the explicit colour
    // count, or else 2^bitCount entries at 8 bits or fewer, times 3 bytes per entry for a core
    // header and 4 otherwise. The pixel offset is 14 + header + palette; for example a 4-bit DIB
    // with a 40-byte header and no count puts pixels at 14 + 40 + 64 = 118.
    if (dib.size() < 40) return {};
    const std::uint32_t infoSize = u32(dib, 0);
    if (infoSize < 12 || infoSize > static_cast<std::uint32_t>(dib.size())) return {};
    int bitCount = 0;
    std::uint32_t colours = 0, compression = 0;
    if (infoSize == 12) {
        bitCount = u16(dib, 10);
    } else {
        bitCount = u16(dib, 14);
        compression = u32(dib, 16);
        colours = u32(dib, 32);
    }
    std::uint32_t paletteBytes = colours ? colours * (infoSize == 12 ? 3 : 4)
                                         : (bitCount <= 8 ? (1u << bitCount) * (infoSize == 12 ? 3 : 4) : 0);
    if (compression == 3 && infoSize == 40) paletteBytes += 12;  // the colour masks
    QByteArray file("BM");
    auto put32 = [&file](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) file.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    put32(static_cast<std::uint32_t>(14 + dib.size()));
    put32(0);
    put32(14 + infoSize + paletteBytes);
    file.append(dib);
    return QImage::fromData(file, "BMP");
}

class Player {
public:
    // A placeable file maps its bounding box onto the whole image. A plain one starts with the
    // image size as its extent, which is an identity mapping until SETWINDOWEXT. The object table
    // is sized from the header's object count at standard-header offset 10, with at least one
    // slot.
    Player(const QByteArray& data, const Layout& layout, QImage& image)
        : data_(data), layout_(layout), image_(image), p_(&image) {
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setRenderHint(QPainter::TextAntialiasing, true);
        p_.setRenderHint(QPainter::SmoothPixmapTransform, true);
        if (layout.placeable) {
            state_.windowOrg = layout.bounds.topLeft();
            state_.windowExt = layout.bounds.size();
        } else {
            state_.windowExt = image.size();
        }
        objects_.resize(std::max<std::size_t>(u16(data, layout.records - headerSize + 10), 1));
        applyWindow();
    }

    // at_ and end_ bracket the current record's parameters for w(), dw() and bytesFrom(). The size
    // is compared in 64 bits so a huge word count cannot overflow.
    void run() {
        qsizetype pos = layout_.records;
        while (pos + 6 <= data_.size()) {
            const std::uint32_t words = u32(data_, pos);
            const std::uint16_t fn = u16(data_, pos + 4);
            if (fn == EOF_ || words < 3 || static_cast<std::uint64_t>(words) * 2 > static_cast<std::uint64_t>(data_.size() - pos))
                break;
            at_ = pos + 6;
            end_ = pos + static_cast<qsizetype>(words) * 2;
            record(fn);
            pos = end_;
        }
    }

private:
    // The k-th 16-bit parameter of the record; 0 beyond its end.
    std::int16_t w(int k) const { return at_ + 2 * k + 2 <= end_ ? s16(data_, at_ + 2 * k) : std::int16_t(0); }
    std::uint16_t uw(int k) const { return static_cast<std::uint16_t>(w(k)); }
    // Low word first, matching how 32-bit values sit in the parameter list.
    std::uint32_t dw(int k) const { return static_cast<std::uint32_t>(uw(k)) | (static_cast<std::uint32_t>(uw(k + 1)) << 16); }
    int paramWords() const { return static_cast<int>((end_ - at_) / 2); }
    // Clamped to the record's end; a non-positive count or a start past the end gives an empty
    // array.
    QByteArray bytesFrom(int k, qsizetype count) const {
        const qsizetype from = at_ + 2 * k;
        if (count <= 0 || from >= end_) return {};
        return data_.mid(from, std::min(count, end_ - from));
    }

    // Maps the window onto the whole image. For example, a 200 by 100 image with extent 1000 by
    // 500 and origin 0,0 gives a scale of 0.2, so logical 500,250 lands on 100,50. A zero extent
    // keeps the old transform. The clip is set again after the transform changes because the
    // painter maps a clip path through the transform in force when it is set.
    void applyWindow() {
        const QSize ext = state_.windowExt;
        if (ext.width() == 0 || ext.height() == 0) return;
        const qreal sx = static_cast<qreal>(image_.width()) / ext.width();
        const qreal sy = static_cast<qreal>(image_.height()) / ext.height();
        p_.setTransform(QTransform(sx, 0, 0, sy, -state_.windowOrg.x() * sx, -state_.windowOrg.y() * sy));
        p_.setClipping(false);
        if (state_.clipped) p_.setClipPath(state_.clip);
    }

    // GDI records store their arguments last first, so y comes before x at every point read below.
    void record(std::uint16_t fn) {
        switch (fn) {
            case SETWINDOWORG:
                state_.windowOrg = QPoint(w(1), w(0));
                applyWindow();
                break;
            case SETWINDOWEXT:
                state_.windowExt = QSize(w(1), w(0));
                applyWindow();
                break;
            case SETBKCOLOR: state_.bkColor = colorRef(dw(0)); break;
            case SETTEXTCOLOR: state_.textColor = colorRef(dw(0)); break;
            case SETBKMODE: state_.opaqueBackground = w(0) == 2; break;
            case SETPOLYFILLMODE: state_.fillRule = w(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
            case SETTEXTALIGN: state_.textAlign = uw(0); break;
            case SAVEDC: saved_.push_back(state_); break;
            case RESTOREDC: restore(w(0)); break;
            // Pen parameters are the style (only the low 4 bits are kept), the width, an unused
            // height word, and the colour at word 3.
            case CREATEPENINDIRECT: add(Pen{uw(0) & 0x0F, w(1), colorRef(dw(3))}); break;
            // Brush parameters are the style, the colour at words 1 and 2, and the hatch index at
            // word 3.
            case CREATEBRUSHINDIRECT: add(Brush{uw(0), colorRef(dw(1)), uw(3), {}}); break;
            case CREATEFONTINDIRECT: add(font()); break;
            case DIBCREATEPATTERNBRUSH: {
                // The two leading words are the style and the colour usage, and the DIB follows at
                // word 2; an unreadable DIB leaves a solid black brush.
                Brush b{6, Qt::black, 0, dibImage(bytesFrom(2, end_ - at_))};
                if (b.pattern.isNull()) b.style = 0;
                add(b);
                break;
            }
            case CREATEPALETTE:
            case CREATEPATTERNBRUSH:
            // These take a slot only so that later object indices line up with those the file
            // expects.
            case CREATEREGION: add(Other{}); break;
            case SELECTOBJECT: select(uw(0)); break;
            case DELETEOBJECT:
                // Emptied slots are reused by the next add().
                if (uw(0) < objects_.size()) objects_[uw(0)].reset();
                break;
            // MOVETO only sets the current position; LINETO draws from it and then moves it.
            case MOVETO: state_.position = QPointF(w(1), w(0)); break;
            case LINETO: {
                const QPointF to(w(1), w(0));
                p_.setPen(pen());
                p_.drawLine(state_.position, to);
                state_.position = to;
                break;
            }
            case RECTANGLE: shape([&](QPainterPath& path) { path.addRect(rectAt(0)); }); break;
            case ELLIPSE: shape([&](QPainterPath& path) { path.addEllipse(rectAt(0)); }); break;
            case ROUNDRECT:
                // The corner ellipse's height is word 0 and its width word 1, halved to give
                // radii; the rectangle starts at word 2.
                shape([&](QPainterPath& path) { path.addRoundedRect(rectAt(2), w(1) / 2.0, w(0) / 2.0); });
                break;
            case POLYGON:
            case POLYLINE: {
                // Word 0 is the point count, followed by x,y pairs from word 1.
                const QPolygonF points = pointsAt(1, w(0));
                if (fn == POLYLINE) {
                    p_.setPen(pen());
                    p_.drawPolyline(points);
                } else {
                    shape([&](QPainterPath& path) {
                        path.addPolygon(points);
                        path.closeSubpath();
                    });
                }
                break;
            }
            case POLYPOLYGON: {
                // Word 0 is the polygon count, then one point count per polygon, then all the
                // points. For example, polygons of 3 and 4 points have their counts at words 1 and
                // 2 and their points at words 3 and 9. All of them go into one path, so the fill
                // rule decides the holes.
                const int count = std::max(0, static_cast<int>(w(0)));
                int k = 1 + count;
                QPainterPath path;
                for (int i = 0; i < count && k < paramWords(); ++i) {
                    const int n = w(1 + i);
                    path.addPolygon(pointsAt(k, n));
                    path.closeSubpath();
                    k += 2 * std::max(0, n);
                }
                shape([&](QPainterPath& out) { out = path; });
                break;
            }
            case ARC:
            case PIE:
            case CHORD: arc(fn); break;
            // Each clip rectangle only narrows the clip further; only RESTOREDC brings back a
            // wider one.
            case INTERSECTCLIPRECT: {
                QPainterPath r;
                r.addRect(rectAt(0));
                state_.clip = state_.clipped ? state_.clip.intersected(r) : r;
                state_.clipped = true;
                p_.setClipPath(state_.clip);
                break;
            }
            case TEXTOUT: {
                // TEXTOUT holds the length, the string padded to whole words, then y and x. With
                // length 5 the string takes 3 words, so k = 4, y = w(4) and x = w(5).
                const int length = std::max(0, static_cast<int>(w(0)));
                const int k = 1 + (length + 1) / 2;
                text(QPointF(w(k + 1), w(k)), bytesFrom(1, length), 0, {});
                break;
            }
            case EXTTEXTOUT: {
                // EXTTEXTOUT holds y, x, the length and the options, then a left, top, right,
                // bottom rectangle if the opaque (0x2) or clip (0x4) bit is set, then the string.
                const int length = std::max(0, static_cast<int>(w(2)));
                const int options = uw(3);
                int k = 4;
                QRectF box;
                if (options & 0x0006) {  // opaque or clipped: a rectangle follows
                    box = QRectF(QPointF(w(4), w(5)), QPointF(w(6), w(7)));
                    k = 8;
                }
                text(QPointF(w(1), w(0)), bytesFrom(k, length), options, box);
                break;
            }
            case PATBLT: {
                // The raster op is at words 0 and 1, followed by height, width, y and x; only this
                // one raster op fills with the brush, and the rest draw nothing.
                const QRectF r(w(5), w(4), w(3), w(2));
                if (dw(0) == 0x00F00021) p_.fillRect(r.normalized(), brush());
                break;
            }
            case STRETCHDIB:
                // Parameters: raster op, usage, source height, width, y and x, destination height,
                // width, y and x, and the DIB from word 11.
                bitmap(dw(0), QRectF(w(10), w(9), w(8), w(7)), QRect(w(6), w(5), w(4), w(3)), bytesFrom(11, end_ - at_));
                break;
            case DIBSTRETCHBLT:
                // A record of 10 or fewer parameter words carries no bitmap and is skipped.
                if (paramWords() > 10)
                    bitmap(dw(0), QRectF(w(9), w(8), w(7), w(6)), QRect(w(5), w(4), w(3), w(2)), bytesFrom(10, end_ - at_));
                break;
            default:
                break;  // SETMAPMODE, SETROP2 and the rest change nothing drawn here
        }
    }

    // Normalised, so corners given in reverse order yield the same rectangle.
    QRectF rectAt(int k) const {  // bottom, right, top, left
        return QRectF(QPointF(w(k + 3), w(k + 2)), QPointF(w(k + 1), w(k))).normalized();
    }

    QPolygonF pointsAt(int k, int n) const {
        QPolygonF out;
        // The count is clamped to the pairs actually present, and a negative count yields no
        // points.
        n = std::clamp(n, 0, std::max(0, (paramWords() - k) / 2));
        for (int i = 0; i < n; ++i) out << QPointF(w(k + 2 * i), w(k + 2 * i + 1));
        return out;
    }

    // LOGFONT layout: height, width, escapement, orientation and weight, then italic, underline,
    // strike-out and charset bytes from word 5, four precision and pitch bytes, and a 32-byte face
    // name from word 9 cut at its first NUL. Charset 136 names are decoded with big5ToUtf8.
    Font font() const {
        Font f;
        f.height = w(0);
        f.escapement = w(2);
        f.weight = w(4);
        const QByteArray flags = bytesFrom(5, 4);
        if (flags.size() == 4) {
            f.italic = flags[0] != 0;
            f.underline = flags[1] != 0;
            f.strikeOut = flags[2] != 0;
            f.charSet = static_cast<unsigned char>(flags[3]);
        }
        QByteArray face = bytesFrom(9, 32);
        face = face.left(face.indexOf('\0') < 0 ? face.size() : face.indexOf('\0'));
        f.face = QString::fromStdString(f.charSet == 136 ? big5ToUtf8(face.toStdString()) : face.toStdString());
        return f;
    }

    // An object takes the lowest free slot and the table grows only when all are full, so indices
    // follow the same reuse as DELETEOBJECT frees them.
    void add(Object o) {
        for (auto& slot : objects_)
            if (!slot) {
                slot = std::move(o);
                return;
            }
        objects_.push_back(std::move(o));
    }

    // The object is copied into the state, so deleting it later does not change what is selected;
    // indices out of range or already deleted are ignored.
    void select(std::uint16_t index) {
        if (index >= objects_.size() || !objects_[index]) return;
        if (auto* pen = std::get_if<Pen>(&*objects_[index])) state_.pen = *pen;
        else if (auto* brush = std::get_if<Brush>(&*objects_[index])) state_.brush = *brush;
        else if (auto* font = std::get_if<Font>(&*objects_[index])) state_.font = *font;
    }

    // With 3 saves, -1 keeps 2 and restores saved_[2], and -5 restores saved_[0]. A positive 2
    // restores saved_[1] and leaves one save; 0 counts as 1. The window and clip are then applied
    // again.
    void restore(int which) {
        if (saved_.empty()) return;
        // Negative: that many back from the last save; positive: the n-th save.
        std::size_t keep = which < 0 ? (saved_.size() >= static_cast<std::size_t>(-which) ? saved_.size() + which : 0)
                                     : std::min<std::size_t>(static_cast<std::size_t>(std::max(which, 1)) - 1, saved_.size() - 1);
        state_ = saved_[keep];
        saved_.resize(keep);
        applyWindow();
    }

    QPen pen() const {
        const Pen& g = state_.pen;
        if (g.style == 5) return Qt::NoPen;
        // Thinner than a pixel on the image is one pixel, as the system draws it.
        const bool hairline = g.width * std::abs(p_.transform().m11()) < 1.0;
        QPen pen(g.color, hairline ? 0 : g.width);
        switch (g.style) {
            case 1: pen.setStyle(Qt::DashLine); break;
            case 2: pen.setStyle(Qt::DotLine); break;
            case 3: pen.setStyle(Qt::DashDotLine); break;
            case 4: pen.setStyle(Qt::DashDotDotLine); break;
            default: break;
        }
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }

    QBrush brush() const {
        const Brush& b = state_.brush;
        // Style 1 and unknown styles give no fill; a hatch index outside 0 to 5 falls back to
        // solid.
        switch (b.style) {
            case 0: return QBrush(b.color);
            case 2: {
                static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                         Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
                return QBrush(b.color, b.hatch >= 0 && b.hatch < 6 ? hatches[b.hatch] : Qt::SolidPattern);
            }
            case 5:
            case 6: return b.pattern.isNull() ? QBrush(b.color) : QBrush(b.pattern);
            default: return Qt::NoBrush;
        }
    }

    // Fills and then strokes the same path, so the outline is drawn over the fill.
    template <class F>
    void shape(F build) {
        QPainterPath path;
        build(path);
        path.setFillRule(state_.fillRule);
        const QBrush b = brush();
        if (b.style() != Qt::NoBrush) {
            // Hatches are drawn over the background colour unless the background is transparent.
            if (state_.brush.style == 2 && state_.opaqueBackground) p_.fillPath(path, state_.bkColor);
            p_.fillPath(path, b);
        }
        const QPen pn = pen();
        if (pn.style() != Qt::NoPen) p_.strokePath(path, pn);
    }

    // The bounding rectangle is at words 4 to 7, the start point at words 3 and 2, and the end
    // point at words 1 and 0. Scaling by the rectangle's size turns a point into the ellipse's
    // parametric angle. If both points give the same angle, the span becomes 360 and draws the
    // whole ellipse. On a circle, a start at the right (0) and an end at the top (90) give a span
    // of 90, passed to drawArc in sixteenths.
    void arc(std::uint16_t fn) {
        const QRectF r = rectAt(4);
        if (r.isEmpty()) return;
        const QPointF c = r.center();
        // Angles as the painter counts them (anticlockwise on screen), from the centre to the points.
        auto angle = [&](QPointF p) {
            return std::atan2(-(p.y() - c.y()) * r.width(), (p.x() - c.x()) * r.height()) * 180.0 / std::numbers::pi;
        };
        const double start = angle(QPointF(w(3), w(2)));
        double span = angle(QPointF(w(1), w(0))) - start;
        if (span <= 0) span += 360;
        const int a = static_cast<int>(std::lround(start * 16)), s = static_cast<int>(std::lround(span * 16));
        if (fn == ARC) {
            p_.setPen(pen());
            p_.setBrush(Qt::NoBrush);
            p_.drawArc(r, a, s);
            return;
        }
        QPainterPath path;
        // A pie runs from the centre out to the arc; a chord starts on the arc and closes straight
        // back across.
        if (fn == PIE) path.moveTo(c);
        else path.arcMoveTo(r, start);
        path.arcTo(r, start, span);
        path.closeSubpath();
        shape([&](QPainterPath& out) { out = path; });
    }

    // Strings with bytes of 0x80 or above are decoded as Big5 when the charset is 136 or 1, and as
    // Latin-1 otherwise. Positive heights are scaled by 7/8, so 16 gives 14 pixels, and 0 gives
    // 12. The second family is a fixed fallback for characters the face lacks.
    void text(QPointF at, const QByteArray& bytes, int options, const QRectF& box) {
        const Font& f = state_.font;
        bool high = false;
        for (char ch : bytes) high = high || static_cast<unsigned char>(ch) >= 0x80;
        const QString s = high && (f.charSet == 136 || f.charSet == 1) ? QString::fromStdString(big5ToUtf8(bytes.toStdString()))
                                                                    : QString::fromLatin1(bytes);
        QFont font;
        font.setFamilies({f.face.isEmpty() ? substituteFamily("Arial") : substituteFamily(f.face.toStdString()),
                          substituteFamily("新細明體")});
        // A negative height is the characters' own height, a positive one the whole cell's.
        const int size = f.height < 0 ? -f.height : f.height > 0 ? std::max(1, f.height * 7 / 8) : 12;
        font.setPixelSize(std::max(1, size));
        font.setWeight(f.weight >= 600 ? QFont::Bold : QFont::Normal);
        font.setItalic(f.italic);
        font.setUnderline(f.underline);
        font.setStrikeOut(f.strikeOut);
        const QFontMetricsF fm(font);
        if (state_.textAlign & 1) at = state_.position;  // TA_UPDATECP
        const qreal width = fm.horizontalAdvance(s);
        qreal x = 0;
        // Alignment bits: 6 centres on the point and 2 right-aligns. For the vertical, 24 puts the
        // baseline on the point, 8 the bottom, and neither the top.
        if ((state_.textAlign & 6) == 6) x = -width / 2;
        else if (state_.textAlign & 2) x = -width;
        qreal baseline = fm.ascent();  // TA_TOP
        if ((state_.textAlign & 24) == 24) baseline = 0;
        else if (state_.textAlign & 8) baseline = -fm.descent();

        // The save and restore keep the clip rectangle, translation and rotation from leaking into
        // later records; escapement runs anticlockwise, so the painter rotates by its negative.
        p_.save();
        if (options & 0x0002) p_.fillRect(box, state_.bkColor);
        if (options & 0x0004) p_.setClipRect(box, Qt::IntersectClip);
        p_.translate(at);
        if (f.escapement) p_.rotate(-f.escapement / 10.0);
        if (state_.opaqueBackground && !(options & 0x0002))
            p_.fillRect(QRectF(x, baseline - fm.ascent(), width, fm.height()), state_.bkColor);
        p_.setFont(font);
        p_.setPen(state_.textColor);
        p_.drawText(QPointF(x, baseline), s);
        p_.restore();
        // With TA_UPDATECP the current position moves to the end of the drawn string.
        if (state_.textAlign & 1) state_.position = at + QPointF(width, 0);
    }

    // For a bottom-up bitmap (positive height), the source top is turned around; with 100 rows,
    // top 10 and height 20 become top 70. An empty source means the whole image, a negative
    // destination size mirrors it, and raster ops other than the two mapped ones draw plainly.
    void bitmap(std::uint32_t rop, QRectF dest, QRect source, const QByteArray& dib) {
        QImage img = dibImage(dib);
        if (img.isNull()) return;
        // The source's y counts from the bottom row of a bottom-up bitmap.
        const bool bottomUp = dib.size() >= 12 && (u32(dib, 0) == 12 ? s16(dib, 6) : static_cast<std::int32_t>(u32(dib, 8))) > 0;
        if (bottomUp) source.moveTop(img.height() - source.top() - source.height());
        if (source.isEmpty()) source = img.rect();
        img = img.copy(source).mirrored(dest.width() < 0, dest.height() < 0);
        p_.save();
        if (rop == 0x008800C6) p_.setCompositionMode(QPainter::CompositionMode_Multiply);      // SRCAND
        else if (rop == 0x00EE0086) p_.setCompositionMode(QPainter::CompositionMode_Lighten);  // SRCPAINT
        p_.drawImage(dest.normalized(), img);
        p_.restore();
    }

    const QByteArray& data_;
    const Layout& layout_;
    QImage& image_;
    QPainter p_;
    State state_;
    std::vector<State> saved_;
    std::vector<std::optional<Object>> objects_;
    qsizetype at_ = 0, end_ = 0;
};

}  // namespace

// Placeable bounds are converted at 96 pixels per inch, so 2880 units at 1440 per inch give 192
// pixels. A plain file uses its first window extent, and a file with neither fails.
QSize metafileSize(const QByteArray& data) {
    const Layout l = layoutOf(data);
    QSize size;
    if (l.placeable) {
        size = QSize(static_cast<int>(std::lround(std::abs(l.bounds.width()) * 96.0 / l.unitsPerInch)),
                     static_cast<int>(std::lround(std::abs(l.bounds.height()) * 96.0 / l.unitsPerInch)));
    } else if (auto ext = windowExtentOf(data, l.records)) {
        size = *ext;
    }
    if (size.width() < 1 || size.height() < 1) fail("the metafile gives no size");
    return size.boundedTo(QSize(maxSide, maxSide));
}

// The layout is parsed here and again inside metafileSize; the image starts transparent, so
// anything no record paints stays clear.
QImage playMetafile(const QByteArray& data) {
    const Layout layout = layoutOf(data);
    QImage image(metafileSize(data), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Player player(data, layout, image);
    player.run();
    return image;
}

}  // namespace lx::view
