#include "view/text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <string_view>

#include "common/glyphs.h"
#include "view/glyph_painter.h"

namespace lx::view {

namespace {

constexpr char32_t privateUseFirst = 0xE000;
constexpr char32_t privateUseLast = 0xF8FF;
const QChar cjkSample(0x4E2D);  // 中: the size of a Chinese character in the font

template <class F>
void forEachCodePoint(const QString& s, F f) {
    for (qsizetype i = 0; i < s.size();) {
        char32_t c = s[i].unicode();
        qsizetype len = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
            len = 2;
        }
        f(c, i, len);
        i += len;
    }
}

// Characters of a Latin word, which a wrap keeps together; Chinese characters, the letters and
// blanks are places where a line may break.
bool isWordChar(char32_t c) { return c != ' ' && c != '\t' && c < 0x2E80; }

bool isBlank(char32_t c) { return c == ' ' || c == '\t'; }

// ---------------------------------------------------------------------------------------------
// Design metrics.
//
// The windows were laid out on Chinese Windows with these fonts, each set at a whole pixel size
// (points × 96 / 72, rounded: 12 pt is 16 px, 14.25 pt is 19 px):
//
// - 新細明體 and the other Ming faces (PMingLiU). Every character of the double-byte set (Chinese,
//   full-width punctuation, the symbols, Greek and Cyrillic of Big5) is one em wide; the ASCII
//   letters, digits and blanks are proportional, with the advance widths of the font's Times
//   design (blank 1/4 em, parentheses 1/3 em, digits 1/2 em...), each rounded to whole pixels
//   as the toolkit rounded them. Lines are one em apart (no internal or external leading: a
//   16 px font sets lines 16 px apart). The installed Ming substitute has the same Chinese
//   advance and, at the usual sizes, the same pitch, but half-em Latin: " 1) " is 21 px in the
//   design and 32 px in the substitute, which is what pushed the last character of many
//   captions out of their rectangles. Evidence that the design rectangles were made for these
//   widths: " 1) 以鍵盤作輸入" at 16 px is exactly the 117 px of its label, "( 基本筆劃 )" fits its
//   89 px label only with narrow blanks and parentheses, and the long passage of the article
//   window (126 characters parted by blanks, 19 px) needs its six lines, not seven, only so.
//   The Latin characters of such text are drawn with the installed serif face, whose widths
//   are those of the Times design (it is metric-compatible), so glyph and cell agree.
// - 標楷體 and the other Kai and brush faces: Chinese one em, ASCII half an em (rounded), lines
//   one em apart. The installed Kai face has the same widths but lines 1.1 em apart.
// - Comic Sans MS: lines ascent + descent = 2257 + 597 units of 2048 to the em (1.39 em: 23 px
//   at 16 px); the installed Comic Neue has 1.15 em. Widths are Comic Neue's own, rounded (its
//   average width is within a few per cent of the design's).
// - Times New Roman and Arial: the installed Liberation faces are metric-compatible (same
//   advance widths, same ascent and descent), so their own figures are used, rounded to whole
//   pixels as the toolkit rounded ascent, descent and each advance.
// - Any other face: its own figures, rounded the same way.
//
// Chinese characters in a Latin face come from the Ming face (the toolkit's font linking) and
// are one em wide there too.
//
// Every figure is taken at the design pixel size and multiplied by the view's scale, so a
// window at scale 2 lays out exactly as at scale 1, doubled. Glyphs are drawn one by one, each
// centred in its cell (a glyph wider than its cell is narrowed to it); on a line the Chinese
// faces centre the ink of a Chinese character in the line's height, the Latin faces put the
// baseline at the design ascent.
//
// A single line set from the top of an area lower than the line's ink needs rises into the empty
// room above its ink (`lineLift`): the Latin faces leave the internal leading above a capital,
// and a letter in a box lower than its pitch (the keyboard drill's key letters: 12 px Times in
// 11 px inside the box's border) so keeps its foot and its tail, E apart from F and Q from O.
//
// Where a text does not fit its rectangle even so, `fittedFont` shrinks that control's font a
// design pixel at a time (see text.h).

enum class Face { Ming, Kai, Comic, Latin };

const QString serifFamily = QStringLiteral("Liberation Serif");

Face faceOf(const QFont& font) {
    const QString family = font.families().isEmpty() ? font.family() : font.families().front();
    if (family.startsWith(QStringLiteral("AR PL UMing"))) return Face::Ming;
    if (family.startsWith(QStringLiteral("AR PL UKai"))) return Face::Kai;
    if (family == QStringLiteral("Comic Neue")) return Face::Comic;
    return Face::Latin;
}

bool chineseFace(Face f) { return f == Face::Ming || f == Face::Kai; }

// A character of the double-byte set: one em wide in the Chinese faces.
bool isWide(char32_t c) {
    if (c >= 0x2000) return !(c >= 0xFF61 && c <= 0xFFDC) && !(c >= 0xFFE8 && c <= 0xFFEE);
    if (c >= 0x0370 && c <= 0x04FF) return true;  // Greek and Cyrillic of Big5
    switch (c) {
        case 0x00A7: case 0x00B0: case 0x00B1: case 0x00B7: case 0x00D7: case 0x00F7: return true;
        default: return false;
    }
}

QFont withPixelSize(QFont f, int px) {
    f.setPixelSize(std::max(1, px));
    return f;
}

class DesignMetrics {
public:
    DesignMetrics(const QFont& font, int scale)
        : face_(faceOf(font)), scale_(std::max(1, scale)), em_(std::max(1, font.pixelSize() / scale_)),
          design_(withPixelSize(font, em_)) {
        if (face_ == Face::Ming) {
            QFont serif = design_;
            serif.setFamilies({serifFamily});
            latinDesign_ = serif;
        } else {
            latinDesign_ = design_;
        }
        const QFontMetricsF fm(design_);
        switch (face_) {
            case Face::Ming:
            case Face::Kai:
                pitch_ = em_;
                ascent_ = em_;  // unused: Chinese faces centre their ink
                break;
            case Face::Comic:
                ascent_ = qRound(em_ * 2257.0 / 2048.0);
                pitch_ = ascent_ + qRound(em_ * 597.0 / 2048.0);
                break;
            case Face::Latin:
                ascent_ = qRound(fm.ascent());
                pitch_ = ascent_ + qRound(fm.descent());
                break;
        }
    }

    Face face() const { return face_; }
    int scale() const { return scale_; }
    qreal lineHeight() const { return pitch_ * scale_; }
    qreal ascent() const { return ascent_ * scale_; }

    // Advance of one character (its text `ch`) in view pixels.
    qreal advance(char32_t c, const QString& ch, const QFont& font) const {
        if (tableGlyphFor(c, font) || missingLetter(c, font)) return em_ * scale_;
        if (c == '\t') return 0;
        auto it = advances_.find(c);
        if (it == advances_.end()) it = advances_.insert(c, designAdvance(c, ch));
        return *it * scale_;
    }

    // The font whose glyph draws `c` at the view's size.
    QFont glyphFont(char32_t c, const QFont& font) const {
        if (face_ != Face::Ming || isWide(c)) return font;
        return withPixelSize(latinDesign_, font.pixelSize());
    }

private:
    int designAdvance(char32_t c, const QString& ch) const {
        if (chineseFace(face_)) {
            if (isWide(c)) return em_;
            if (face_ == Face::Kai) return (em_ + 1) / 2;
        } else if (c >= 0x2E80) {
            return em_;  // from the linked Ming face
        }
        return qRound(QFontMetricsF(latinDesign_).horizontalAdvance(ch));
    }

    Face face_;
    int scale_;
    int em_;
    QFont design_;
    QFont latinDesign_;
    int pitch_ = 0;
    int ascent_ = 0;
    mutable QHash<char32_t, int> advances_;
};

const DesignMetrics& metricsOf(const QFont& font, int scale) {
    // Kept for the life of the process and never destroyed: its fonts must not outlive the
    // application object in a static destructor.
    static auto* const cache = new QHash<QString, DesignMetrics*>;
    const QString key = font.key() + QLatin1Char('@') + QString::number(scale);
    auto it = cache->find(key);
    if (it == cache->end()) it = cache->insert(key, new DesignMetrics(font, scale));
    return **it;
}

// Where the baseline lies below the top of a line: at the design ascent, or, in the Chinese
// faces, where the ink of a Chinese character comes out centred in the line.
qreal baselineOffset(const DesignMetrics& m, const QFont& font) {
    if (!chineseFace(m.face())) return m.ascent();
    const QRectF ink = QFontMetricsF(font).boundingRect(cjkSample);
    return std::round((m.lineHeight() - ink.height()) / 2 - ink.top());
}

QString trimmedEnd(QString s) {
    while (!s.isEmpty() && (s.back() == QLatin1Char(' ') || s.back() == QLatin1Char('\t'))) s.chop(1);
    return s;
}

QString trimmedStart(QString s) {
    qsizetype n = 0;
    while (n < s.size() && (s[n] == QLatin1Char(' ') || s[n] == QLatin1Char('\t'))) ++n;
    return s.mid(n);
}

qreal sumOfAdvances(const QString& s, const QFont& font, const DesignMetrics& m) {
    qreal w = 0;
    forEachCodePoint(s, [&](char32_t c, qsizetype pos, qsizetype len) { w += m.advance(c, s.mid(pos, len), font); });
    return w;
}

}  // namespace

namespace {

bool privateUse(char32_t cp) { return cp >= privateUseFirst && cp <= privateUseLast; }

// Only the text's own font counts: Qt's fallback fonts map the private-use area to other
// characters (the Hong Kong faces of the Ming font hold HKSCS characters there).
bool ownFontHas(const QFont& font, char32_t cp) {
    static QHash<QString, QRawFont> primaries;
    auto it = primaries.find(font.key());
    if (it == primaries.end()) it = primaries.insert(font.key(), QRawFont::fromFont(font));
    return it->supportsCharacter(cp);
}

}  // namespace

const glyphs::Glyph* tableGlyphFor(char32_t cp, const QFont& font) {
    if (!privateUse(cp)) return nullptr;
    const glyphs::Glyph* g = glyphs::byCodePoint(cp);
    return g && !ownFontHas(font, cp) ? g : nullptr;
}

bool missingLetter(char32_t cp, const QFont& font) {
    return privateUse(cp) && !glyphs::byCodePoint(cp) && !ownFontHas(font, cp);
}

qreal lineHeight(const QFont& font, int scale) { return metricsOf(font, scale).lineHeight(); }

qreal textWidth(const QString& line, const QFont& font, int scale) {
    return sumOfAdvances(line, font, metricsOf(font, scale));
}

namespace {

// Punctuation that closes (a line never starts with it) and that opens (a line never ends with it).
bool closesText(char32_t c) {
    static const std::u32string_view closing =
        U"。，、；：？！…‥‧・．﹐﹑﹒﹔﹕﹖﹗）」』】〕〗〙〛｝〉》﹚﹜﹞”’〞％),.;:?!]}%";
    return closing.find(c) != std::u32string_view::npos;
}

bool opensText(char32_t c) {
    static const std::u32string_view opening = U"（「『【〔〖〘〚｛〈《﹙﹛﹝“‘〝([{";
    return opening.find(c) != std::u32string_view::npos;
}

}  // namespace

QStringList wrapText(const QString& text, const QFont& font, qreal maxWidth, int scale, LineBreaks breaks) {
    QString norm = text;
    norm.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    norm.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = norm.split(QLatin1Char('\n'));
    if (maxWidth <= 0) return paragraphs;

    const bool keepPunctuation = breaks == LineBreaks::KeepingPunctuation;
    // Whether a line may end after `prev` and the next begin with `c`.
    const auto mayBreak = [&](char32_t prev, char32_t c) {
        if (isWordChar(prev) && isWordChar(c)) return false;
        return !keepPunctuation || !(closesText(c) || opensText(prev));
    };
    const DesignMetrics& m = metricsOf(font, scale);
    QStringList out;
    for (const QString& para : paragraphs) {
        QString line;
        qreal width = 0;
        qsizetype lastBreak = -1;  // where the line may be cut: the start of the part that moves on
        char32_t prev = 0;
        bool hanging = false;  // blanks past the margin: the next visible character starts a line
        // Ends the line at `at`; what follows moves on to the next line.
        const auto cutAt = [&](qsizetype at) {
            out << trimmedEnd(line.left(at));
            line = trimmedEnd(trimmedStart(line.mid(at)));
            width = sumOfAdvances(line, font, m);
            lastBreak = -1;
            if (line.isEmpty()) prev = 0;
        };
        forEachCodePoint(para, [&](char32_t c, qsizetype pos, qsizetype len) {
            const QString ch = para.mid(pos, len);
            if (isBlank(c) && hanging) return;
            const qreal w = m.advance(c, ch, font);
            if (hanging) {
                // Closing punctuation after blanks at the margin takes the last word or character
                // with it.
                cutAt(keepPunctuation && closesText(c) && lastBreak > 0 ? lastBreak : line.size());
                hanging = false;
            } else if (!line.isEmpty() && width + w > maxWidth + 0.01) {
                if (isBlank(c)) {
                    hanging = true;
                    return;
                }
                // Where the line may not end before c, the part since its last break moves on
                // with c; with no such break it is cut before c all the same.
                cutAt(!mayBreak(prev, c) && lastBreak > 0 ? lastBreak : line.size());
            }
            if (!line.isEmpty() && !isBlank(c) && mayBreak(prev, c)) lastBreak = line.size();
            line += ch;
            width += w;
            prev = c;
        });
        out << line;
    }
    return out;
}

namespace {

// How far below the top of its line the ink of `line` begins and ends: a letter's square (also
// the empty box of a missing one) as drawTextLine centres it, any other glyph its own ink. A line
// without ink begins at its pitch and ends at 0.
struct InkRows {
    qreal top, bottom;
};

InkRows inkRows(const QString& line, const QFont& font, int scale) {
    const DesignMetrics& m = metricsOf(font, scale);
    const qreal baseline = baselineOffset(m, font);
    InkRows rows{m.lineHeight(), 0};
    forEachCodePoint(line, [&](char32_t c, qsizetype pos, qsizetype len) {
        if (isBlank(c)) return;
        if (tableGlyphFor(c, font) || missingLetter(c, font)) {
            const qreal side = std::min<qreal>(m.lineHeight(), font.pixelSize());
            rows.top = std::min(rows.top, (m.lineHeight() - side) / 2);
            rows.bottom = std::max(rows.bottom, (m.lineHeight() + side) / 2);
            return;
        }
        const QRectF ink = QFontMetricsF(m.glyphFont(c, font)).tightBoundingRect(line.mid(pos, len));
        if (ink.isEmpty()) return;
        rows.top = std::min(rows.top, baseline + ink.top());
        rows.bottom = std::max(rows.bottom, baseline + ink.bottom());
    });
    return rows;
}

}  // namespace

qreal inkBottom(const QString& line, const QFont& font, int scale) { return inkRows(line, font, scale).bottom; }

qreal inkTop(const QString& line, const QFont& font, int scale) {
    return std::max<qreal>(0, inkRows(line, font, scale).top);
}

namespace {

// How many of the lines show something: blank lines at the end do not.
qsizetype shownLineCount(const QStringList& lines) {
    qsizetype n = lines.size();
    while (n > 1 && trimmedEnd(lines[n - 1]).isEmpty()) --n;
    return n;
}

}  // namespace

qreal lineLift(const QStringList& lines, const QFont& font, int scale, qreal height) {
    if (shownLineCount(lines) != 1) return 0;
    const qreal bottom = std::min(lineHeight(font, scale), inkBottom(lines.front(), font, scale));
    if (bottom <= height + 0.01) return 0;
    // Whole pixels of the view, so that scale 2 stays scale 1 doubled.
    const qreal s = std::max(1, scale);
    return std::min(std::ceil((bottom - height - 0.01) / s), std::floor(inkTop(lines.front(), font, scale) / s)) * s;
}

namespace {

// Whether `lines` fit `area`: every line within the width, and all lines within the height (see
// textFits).
bool linesFit(QStringList lines, const QFont& font, int scale, const QSizeF& area) {
    lines.resize(shownLineCount(lines));
    // A line needs its pitch, or less where its ink ends higher; a single line may rise into the
    // room above its ink.
    const qreal pitch = lineHeight(font, scale);
    const qreal last = std::min(pitch, inkBottom(lines.back(), font, scale)) - lineLift(lines, font, scale, area.height());
    if (pitch * static_cast<qreal>(lines.size() - 1) + last > area.height() + 0.01) return false;
    for (const QString& line : lines)
        if (textWidth(trimmedEnd(line), font, scale) > area.width() + 0.01) return false;
    return true;
}

}  // namespace

QStringList linesInArea(const QString& text, const QFont& font, int scale, const QSizeF& area, bool wrap) {
    const qreal width = wrap ? area.width() : 0;
    QStringList lines = wrapText(text, font, width, scale);
    if (width > 0 && !linesFit(lines, font, scale, area)) {
        QStringList plain = wrapText(text, font, width, scale, LineBreaks::Anywhere);
        if (linesFit(plain, font, scale, area)) return plain;
    }
    return lines;
}

bool textFits(const QString& text, const QFont& font, int scale, const QSizeF& area, bool wrap) {
    return linesFit(linesInArea(text, font, scale, area, wrap), font, scale, area);
}

QFont fittedFont(const QString& text, const QFont& font, int scale, const QSizeF& area, bool wrap) {
    if (text.isEmpty() || textFits(text, font, scale, area, wrap)) return font;
    scale = std::max(1, scale);
    const int em = font.pixelSize() / scale;
    for (int px = em - 1; px * 2 >= em && px > 0; --px) {
        const QFont smaller = withPixelSize(font, px * scale);
        if (textFits(text, smaller, scale, area, wrap)) return smaller;
    }
    return font;
}

QString stripAccessMark(const QString& caption, int* underlined) {
    QString out;
    int mark = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != QLatin1Char('&') && mark < 0) mark = static_cast<int>(out.size());
        }
        out += caption[i];
    }
    if (underlined) *underlined = mark;
    return out;
}

namespace {

// A bold text in a face without a bold of its own (the Chinese faces) is emboldened by the font
// engine, in the glyphs it caches only: Qt draws glyphs from 64 px up as outlines, which come
// without it. From this size up the view draws such glyphs itself, below it Qt's cached ones stay.
constexpr qreal drawnBoldSize = 48;

// Whether the face that draws `ch` in the bold `font` has no bold of its own (its weight class, in
// its OS/2 table, is below bold).
bool emboldenedByEngine(const QFont& font, const QString& ch) {
    static QHash<QString, bool> known;
    const QString key = font.key() + QLatin1Char('|') + ch;
    if (auto it = known.constFind(key); it != known.constEnd()) return *it;
    QTextLayout layout(ch, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool emboldened = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QByteArray os2 = run.rawFont().fontTable("OS/2");
        if (os2.size() < 6) continue;
        const int weightClass = static_cast<unsigned char>(os2[4]) << 8 | static_cast<unsigned char>(os2[5]);
        emboldened |= weightClass < QFont::DemiBold;
    }
    return *known.insert(key, emboldened);
}

// Draws `ch` with its baseline's left end at the painter's origin.
void drawGlyphText(QPainter& p, const QString& ch, const QFont& font, const QColor& color) {
    const qreal size = font.pixelSize() * std::abs(p.deviceTransform().m22());
    if (!font.bold() || size < drawnBoldSize || !emboldenedByEngine(font, ch)) {
        p.drawText(QPointF(0, 0), ch);
        return;
    }
    // The regular outline widened by 1/24 em, as FreeType emboldens a glyph.
    QFont regular = font;
    regular.setBold(false);
    QPainterPath outline;
    outline.addText(QPointF(0, 0), regular, ch);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, font.pixelSize() / 24.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(color);
    p.drawPath(outline);
    p.restore();
}

}  // namespace

void drawTextLine(QPainter& p, qreal x, qreal top, const QString& line, const TextStyle& style) {
    const DesignMetrics& m = metricsOf(style.font, style.scale);
    const QFontMetricsF fm(style.font);
    const qreal pitch = m.lineHeight();
    const qreal baseline = top + baselineOffset(m, style.font);
    const qreal side = std::min<qreal>(pitch, style.font.pixelSize());
    p.save();

    // One pass per colour: engraved text is a white copy below right of the grey text.
    struct Pass {
        QColor color;
        qreal offset;
    };
    Pass passes[2] = {{style.color, 0}, {}};
    int count = 1;
    if (style.disabled) {
        passes[0] = {Qt::white, static_cast<qreal>(style.scale)};
        passes[1] = {QColor(0x80, 0x80, 0x80), 0};
        count = 2;
    }
    for (int k = 0; k < count; ++k) {
        const Pass& pass = passes[k];
        p.setPen(pass.color);
        qreal cx = x + pass.offset;
        forEachCodePoint(line, [&](char32_t c, qsizetype pos, qsizetype len) {
            const QString ch = line.mid(pos, len);
            const qreal cell = m.advance(c, ch, style.font);
            if (pos == style.underlined) {
                const qreal y = baseline + pass.offset + fm.underlinePos();
                p.fillRect(QRectF(cx, y, cell, std::max<qreal>(1, fm.lineWidth())), pass.color);
            }
            if (const glyphs::Glyph* g = tableGlyphFor(c, style.font)) {
                // A letter: a square as wide as a Chinese character, centred in the line.
                const qreal centre = top + pass.offset + pitch / 2;
                paintGlyph(p, QRectF(cx, centre - side / 2, cell, side), *g, pass.color);
            } else if (missingLetter(c, style.font)) {
                // A user-defined character with no shape of its own: an empty box, as a font
                // shows a character it lacks, never another font's character at that code.
                const qreal centre = top + pass.offset + pitch / 2;
                const qreal inset = std::max<qreal>(1, side / 8);
                const QRectF box(cx + (cell - side) / 2 + inset, centre - side / 2 + inset, side - 2 * inset,
                                 side - 2 * inset);
                p.save();
                p.setPen(QPen(pass.color, std::max<qreal>(1, side / 16)));
                p.setBrush(Qt::NoBrush);
                p.drawRect(box);
                p.restore();
            } else if (!isBlank(c)) {
                const QFont gf = m.glyphFont(c, style.font);
                const qreal glyphAdvance = QFontMetricsF(gf).horizontalAdvance(ch);
                p.setFont(gf);
                const QPointF at(cx, baseline + pass.offset);
                p.save();
                if (glyphAdvance > cell + 0.5 && glyphAdvance > 0) {
                    // Wider than its cell: narrowed to it.
                    p.translate(at);
                    p.scale(cell / glyphAdvance, 1);
                } else {
                    p.translate(at + QPointF(std::round((cell - glyphAdvance) / 2), 0));
                }
                drawGlyphText(p, ch, gf, pass.color);
                p.restore();
            }
            cx += cell;
        });
    }
    p.restore();
}

void drawTextBlock(QPainter& p, const QRectF& rect, const QString& text, const TextStyle& style,
                   Qt::Alignment align, bool wrap) {
    const QStringList lines = linesInArea(text, style.font, style.scale, rect.size(), wrap);
    const qreal lh = lineHeight(style.font, style.scale);
    const qreal blockHeight = lh * static_cast<qreal>(lines.size());
    qreal top = rect.top();
    if (align & Qt::AlignVCenter) top = std::floor(rect.top() + (rect.height() - blockHeight) / 2);
    else if (align & Qt::AlignBottom) top = rect.bottom() - blockHeight;
    else top -= lineLift(lines, style.font, style.scale, rect.height());

    qsizetype cursor = 0;  // where the search for the next line in the text starts
    for (const QString& line : lines) {
        const qreal w = textWidth(trimmedEnd(line), style.font, style.scale);
        qreal x = rect.left();
        if (align & Qt::AlignHCenter) x = std::floor(rect.left() + (rect.width() - w) / 2);
        else if (align & Qt::AlignRight) x = rect.right() - w;
        TextStyle lineStyle = style;
        lineStyle.underlined = -1;
        if (style.underlined >= 0 && !line.isEmpty()) {
            const qsizetype at = text.indexOf(line, cursor);
            if (at >= 0) {
                if (style.underlined >= at && style.underlined < at + line.size())
                    lineStyle.underlined = static_cast<int>(style.underlined - at);
                cursor = at + line.size();
            }
        }
        drawTextLine(p, x, top, line, lineStyle);
        top += lh;
    }
}

QSizeF textBlockSize(const QString& text, const QFont& font, qreal maxWidth, int scale) {
    const QStringList lines = wrapText(text, font, maxWidth, scale);
    qreal w = 0;
    for (const QString& line : lines) w = std::max(w, textWidth(trimmedEnd(line), font, scale));
    return {w, lineHeight(font, scale) * static_cast<qreal>(lines.size())};
}

}  // namespace lx::view
