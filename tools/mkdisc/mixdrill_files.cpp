// What mixdrill's drills read besides the letter pictures and the sounds: the usage drill's
// applause and hammer animation, as real Windows metafiles (placeable header, GDI records).
#include <QColor>
#include <QPointF>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "disc.h"
#include "platform/big5.h"

namespace mkdisc {
namespace {

// Writes a placeable metafile whose logical units are twips, so that its pictures come out at
// the size in pixels the forms give their boxes.
class Metafile {
public:
    // The window is set to the twips extent, with a transparent text background and winding fill,
    // before any drawing record.
    Metafile(int widthTwips, int heightTwips) : width_(widthTwips), height_(heightTwips) {
        record(0x020B, {0, 0});                                  // SETWINDOWORG y, x
        record(0x020C, {static_cast<std::int16_t>(height_), static_cast<std::int16_t>(width_)});  // SETWINDOWEXT
        record(0x0102, {1});                                     // SETBKMODE transparent
        record(0x0106, {2});                                     // SETPOLYFILLMODE winding
    }

    // Pen fields: style, width as a point's x with y 0, then the colour. The default width of 15
    // twips is one pixel. The return value is the table place chosen by object().
    int pen(QColor c, int width = 15, int style = 0) {
        std::vector<std::int16_t> p{static_cast<std::int16_t>(style), static_cast<std::int16_t>(width), 0};
        colour(p, c);
        return object(0x02FA, p);
    }
    // Style 5 is the GDI null pen, so shapes drawn while it is selected get no outline.
    int nullPen() { return pen(Qt::black, 0, 5); }
    // Brush fields: style 0 (solid), the colour, then a zero hatch.
    int brush(QColor c) {
        std::vector<std::int16_t> p{0};
        colour(p, c);
        p.push_back(0);
        return object(0x02FC, p);
    }
    int font(int height, bool bold, const std::string& big5Face) {
        // Height, width, escapement, orientation, weight; italic and underline; strike-out and the
        // Big5 character set; precisions, quality and pitch; then the face name.
        std::vector<std::int16_t> p{static_cast<std::int16_t>(-height), 0, 0, 0, static_cast<std::int16_t>(bold ? 700 : 400),
                                    0, static_cast<std::int16_t>(136 << 8), 0, 0};
        // The face name is padded or cut to 32 bytes and packed two bytes per word, low byte
        // first, making 16 words.
        std::string face = big5Face;
        face.resize(32, '\0');
        for (std::size_t i = 0; i < face.size(); i += 2)
            p.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(face[i]) | (static_cast<unsigned char>(face[i + 1]) << 8)));
        return object(0x02FB, p);
    }
    void select(int index) { record(0x012D, {static_cast<std::int16_t>(index)}); }
    // The freed place is the one the next object() call will reuse.
    void remove(int index) {
        record(0x01F0, {static_cast<std::int16_t>(index)});
        used_[static_cast<std::size_t>(index)] = false;
    }
    void textColour(QColor c) {
        std::vector<std::int16_t> p;
        colour(p, c);
        record(0x0209, p);
    }

    void polygon(const std::vector<QPointF>& points) { poly(0x0324, points); }
    void polyline(const std::vector<QPointF>& points) { poly(0x0325, points); }
    void rectangle(QPointF topLeft, QPointF bottomRight) { box(0x041B, topLeft, bottomRight); }
    void ellipse(QPointF topLeft, QPointF bottomRight) { box(0x0418, topLeft, bottomRight); }
    // TEXTOUT of Big5 text, its top-left corner at (x, y).
    void text(QPointF at, const std::string& big5) {
        // The first parameter is the byte count before padding. An odd length gets a zero byte so
        // the words line up, and y comes before x.
        std::vector<std::int16_t> p{static_cast<std::int16_t>(big5.size())};
        std::string padded = big5;
        if (padded.size() % 2) padded += '\0';
        for (std::size_t i = 0; i < padded.size(); i += 2)
            p.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(padded[i]) | (static_cast<unsigned char>(padded[i + 1]) << 8)));
        p.push_back(round(at.y()));
        p.push_back(round(at.x()));
        record(0x0521, p);
    }

    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out;
        auto put16 = [&out](unsigned v) {
            out.push_back(static_cast<std::uint8_t>(v & 0xFF));
            out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
        };
        auto put32 = [&](std::uint32_t v) {
            put16(v & 0xFFFF);
            put16(v >> 16);
        };
        // The placeable header: key, handle, bounding box, units per inch, reserved, checksum.
        const unsigned words[10] = {0xCDD7, 0x9AC6, 0, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_),
                                    1440, 0, 0};
        unsigned checksum = 0;
        for (unsigned w : words) {
            put16(w);
            checksum ^= w;
        }
        put16(checksum);
        // The metafile header; sizes in 16-bit words.
        const std::uint32_t eofWords = 3;
        put16(1), put16(9), put16(0x0300);
        // The word count covers the nine header words, the records and the three-word closing
        // record written at the end.
        put32(static_cast<std::uint32_t>(9 + records_.size() / 2 + eofWords));
        // This is the largest table size ever reached, not the number of live objects. In
        // hammerPicture(true), seven places are used even though one object is deleted.
        put16(static_cast<unsigned>(used_.size()));
        // maxRecord_ starts at 3 so the closing record counts even when nothing is drawn.
        put32(maxRecord_);
        put16(0);
        out.insert(out.end(), records_.begin(), records_.end());
        put32(eofWords), put16(0);
        return out;
    }

private:
    static std::int16_t round(double v) { return static_cast<std::int16_t>(std::lround(v)); }
    static void colour(std::vector<std::int16_t>& p, QColor c) {
        // Red and green share the first word and blue fills the second. QColor(255, 150, 0) gives
        // the words 0x96FF and 0x0000.
        p.push_back(static_cast<std::int16_t>(c.red() | (c.green() << 8)));
        p.push_back(static_cast<std::int16_t>(c.blue()));
    }
    void record(std::uint16_t fn, const std::vector<std::int16_t>& params) {
        const std::uint32_t size = static_cast<std::uint32_t>(3 + params.size());
        maxRecord_ = std::max(maxRecord_, size);
        auto put16 = [this](unsigned v) {
            records_.push_back(static_cast<std::uint8_t>(v & 0xFF));
            records_.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
        };
        // The 32-bit size is written low word first, then the function code.
        put16(size & 0xFFFF), put16(size >> 16), put16(fn);
        for (std::int16_t v : params) put16(static_cast<std::uint16_t>(v));
    }
    // A new object takes the lowest free place of the object table.
    int object(std::uint16_t fn, const std::vector<std::int16_t>& params) {
        record(fn, params);
        // Worked example from hammerPicture(true): outline takes 0, steel 1, wood 2, block 3, nail
        // 4, flash 5 and the null pen 6. Removing the flash frees place 5, and the font then takes
        // it.
        for (std::size_t i = 0; i < used_.size(); ++i)
            if (!used_[i]) {
                used_[i] = true;
                return static_cast<int>(i);
            }
        used_.push_back(true);
        return static_cast<int>(used_.size() - 1);
    }
    void poly(std::uint16_t fn, const std::vector<QPointF>& points) {
        std::vector<std::int16_t> p{static_cast<std::int16_t>(points.size())};
        for (const QPointF& pt : points) {
            p.push_back(round(pt.x()));
            p.push_back(round(pt.y()));
        }
        record(fn, p);
    }
    void box(std::uint16_t fn, QPointF topLeft, QPointF bottomRight) {
        // The record stores bottom, right, top, left, in that order.
        record(fn, {round(bottomRight.y()), round(bottomRight.x()), round(topLeft.y()), round(topLeft.x())});
    }

    int width_, height_;
    std::vector<std::uint8_t> records_;
    std::vector<bool> used_;
    std::uint32_t maxRecord_ = 3;
};

constexpr double px = 15;  // twips to a pixel

std::vector<QPointF> inPixels(std::initializer_list<QPointF> points, bool mirrored = false, double width = 0) {
    std::vector<QPointF> out;
    // Mirroring maps x to width - x before scaling. With width 21, (2.5, 12) becomes (18.5, 12)
    // and then (277.5, 180) in twips.
    for (QPointF p : points) out.emplace_back((mirrored ? width - p.x() : p.x()) * px, p.y() * px);
    return out;
}

// Two clapping hands with sparks above them; fits the drill's 21 by 29 pixel applause boxes.
std::vector<std::uint8_t> clapPicture() {
    // The box is 315 by 435 twips.
    Metafile m(21 * 15, 29 * 15);
    const int outline = m.pen(QColor(140, 80, 30));
    const int skin = m.brush(QColor(255, 205, 160));
    const int sleeve = m.brush(QColor(40, 90, 200));
    const int spark = m.pen(QColor(255, 150, 0), 30);
    // The sparks use the two-pixel orange pen. Only polylines are drawn with it, so no brush is
    // involved.
    m.select(spark);
    m.polyline(inPixels({{10.5, 0.5}, {10.5, 4.5}}));
    m.polyline(inPixels({{3.5, 2}, {6, 5.5}}));
    m.polyline(inPixels({{17.5, 2}, {15, 5.5}}));
    // The outline pen stays selected for both hands, while the brush switches between skin and
    // sleeve on each pass.
    m.select(outline);
    for (bool right : {false, true}) {
        m.select(skin);
        m.polygon(inPixels({{2.5, 12}, {9, 7.5}, {10.5, 9}, {10.5, 21}, {8.5, 25.5}, {4, 25.5}, {2, 19}}, right, 21));
        m.polyline(inPixels({{4.5, 13}, {8.5, 10}}, right, 21));
        m.polyline(inPixels({{4.5, 16}, {8.5, 13}}, right, 21));
        m.select(sleeve);
        // The sleeve spans 2.5 to 9 on the left and 12 to 18.5 on the right, which are reflections
        // of each other about 21.
        m.rectangle(QPointF((right ? 12.0 : 2.5) * px, 25 * px), QPointF((right ? 18.5 : 9.0) * px, 29 * px));
    }
    return m.bytes();
}

// A hammer striking a nail on a block: raised in one frame, on the nail in the other, where a
// flash and a 叮 mark the blow. Fills the drill's 89 by 89 pixel corner.
std::vector<std::uint8_t> hammerPicture(bool down) {
    Metafile m(89 * 15, 89 * 15);
    const int outline = m.pen(QColor(30, 30, 30));
    const int steel = m.brush(QColor(150, 160, 175));
    const int wood = m.brush(QColor(170, 110, 50));
    const int block = m.brush(QColor(110, 110, 120));
    const int nail = m.brush(QColor(220, 220, 220));
    m.select(outline);
    m.select(block);
    m.rectangle(QPointF(18 * px, 70 * px), QPointF(72 * px, 86 * px));
    m.select(nail);
    // When down, the nail's top sits at 64 (driven in); when raised, at 58. In both cases the
    // shaft ends at 70, the top of the block.
    const double nailTop = down ? 64 : 58;
    m.polygon(inPixels({{36, nailTop}, {46, nailTop}, {46, nailTop + 2}, {42, nailTop + 2}, {41, 70}, {40, 70},
                        {40, nailTop + 2}, {36, nailTop + 2}}));

    // The hammer turns about the end of its handle.
    const QPointF pivot(82, 60);
    // Raised, the hammer turns 42° about the pivot. Because y points down, a positive angle turns
    // clockwise on screen, which lifts the head, lying left of the pivot, upward.
    const double angle = (down ? 0.0 : 42.0) * std::numbers::pi / 180.0;
    auto turned = [&](std::initializer_list<QPointF> points) {
        std::vector<QPointF> out;
        for (QPointF p : points) {
            const QPointF d = p - pivot;
            out.emplace_back((pivot.x() + d.x() * std::cos(angle) - d.y() * std::sin(angle)) * px,
                             (pivot.y() + d.x() * std::sin(angle) + d.y() * std::cos(angle)) * px);
        }
        return out;
    };
    // The head's bottom edge is the nail's top, so in the down frame the head rests on the nail.
    const double headBottom = nailTop;
    m.select(wood);
    m.polygon(turned({{44, headBottom - 12}, {84, headBottom - 3}, {84, headBottom + 1}, {44, headBottom - 7}}));
    m.select(steel);
    m.polygon(turned({{32, headBottom - 22}, {50, headBottom - 22}, {50, headBottom}, {32, headBottom},
                      {30, headBottom - 4}, {30, headBottom - 18}}));
    if (down) {
        const int flash = m.brush(QColor(255, 230, 0));
        const int none = m.nullPen();
        m.select(none);
        m.select(flash);
        std::vector<QPointF> star;
        // Sixteen vertices alternate between radius 12 and radius 5, every 22.5° about (16, 60),
        // making an eight-pointed star.
        for (int k = 0; k < 16; ++k) {
            const double r = k % 2 ? 5.0 : 12.0, a = k * std::numbers::pi / 8;
            star.emplace_back((16 + r * std::cos(a)) * px, (60 + r * std::sin(a)) * px);
        }
        m.polygon(star);
        // Deleting the flash brush frees its place for the font made next.
        m.remove(flash);
        const int mark = m.font(16 * 15, true, lx::utf8ToBig5("新細明體"));
        m.select(mark);
        m.textColour(QColor(255, 60, 40));
        m.text(QPointF(4 * px, 4 * px), lx::utf8ToBig5("叮"));
    }
    return m.bytes();
}

}  // namespace

void writeMixdrillFiles(const Disc& disc) {
    // writeLauncherFiles skips paths the disc already holds, so these three files keep this
    // content.
    disc.bytes("lxtyp/clap.wmf", clapPicture());
    disc.bytes("lxtyp/hammer.wmf", hammerPicture(false));
    disc.bytes("lxtyp/hammer1.wmf", hammerPicture(true));
}

}  // namespace mkdisc
