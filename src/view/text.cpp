#include "view/text.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRawFont>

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

qreal cjkAdvance(const QFontMetricsF& fm) { return fm.horizontalAdvance(cjkSample); }

qreal advanceOf(char32_t c, const QString& ch, const QFont& font, const QFontMetricsF& fm) {
    return tableGlyphFor(c, font) ? cjkAdvance(fm) : fm.horizontalAdvance(ch);
}

// The square a letter is drawn in: as wide as a Chinese character and centred where its ink is.
QRectF glyphBox(qreal x, qreal top, const QFontMetricsF& fm) {
    const qreal side = cjkAdvance(fm);
    const qreal centre = top + fm.ascent() + fm.boundingRect(cjkSample).center().y();
    return QRectF(x, centre - side / 2, side, side);
}

QString trimmedEnd(QString s) {
    while (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.chop(1);
    return s;
}

QString trimmedStart(QString s) {
    qsizetype n = 0;
    while (n < s.size() && s[n] == QLatin1Char(' ')) ++n;
    return s.mid(n);
}

qreal sumOfAdvances(const QString& s, const QFont& font, const QFontMetricsF& fm) {
    qreal w = 0;
    forEachCodePoint(s, [&](char32_t c, qsizetype pos, qsizetype len) { w += advanceOf(c, s.mid(pos, len), font, fm); });
    return w;
}

}  // namespace

const glyphs::Glyph* tableGlyphFor(char32_t cp, const QFont& font) {
    if (cp < privateUseFirst || cp > privateUseLast) return nullptr;
    const glyphs::Glyph* g = glyphs::byCodePoint(cp);
    if (!g) return nullptr;
    // Only the text's own font counts: Qt's fallback fonts map the private-use area to other
    // characters (the Hong Kong faces of the Ming font hold HKSCS characters there).
    static QHash<QString, QRawFont> primaries;
    auto it = primaries.find(font.key());
    if (it == primaries.end()) it = primaries.insert(font.key(), QRawFont::fromFont(font));
    return it->supportsCharacter(cp) ? nullptr : g;
}

qreal lineHeight(const QFont& font) { return QFontMetricsF(font).height(); }

qreal textWidth(const QString& line, const QFont& font) {
    QFontMetricsF fm(font);
    qreal w = 0;
    QString run;
    forEachCodePoint(line, [&](char32_t c, qsizetype pos, qsizetype len) {
        if (tableGlyphFor(c, font)) {
            w += fm.horizontalAdvance(run) + cjkAdvance(fm);
            run.clear();
        } else {
            run += line.mid(pos, len);
        }
    });
    return w + fm.horizontalAdvance(run);
}

QStringList wrapText(const QString& text, const QFont& font, qreal maxWidth) {
    QString norm = text;
    norm.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    norm.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = norm.split(QLatin1Char('\n'));
    if (maxWidth <= 0) return paragraphs;

    QFontMetricsF fm(font);
    QStringList out;
    for (const QString& para : paragraphs) {
        QString line;
        qreal width = 0;
        qsizetype lastBreak = -1;  // where the line may be cut: the start of the part that moves on
        char32_t prev = 0;
        bool justWrapped = false;
        forEachCodePoint(para, [&](char32_t c, qsizetype pos, qsizetype len) {
            const QString ch = para.mid(pos, len);
            if (justWrapped && c == ' ') return;  // blanks at a break are dropped
            justWrapped = false;
            const qreal w = advanceOf(c, ch, font, fm);
            if (!line.isEmpty() && width + w > maxWidth + 0.01) {
                if (c == ' ') {
                    out << trimmedEnd(line);
                    line.clear();
                    width = 0;
                    lastBreak = -1;
                    justWrapped = true;
                    prev = 0;
                    return;
                }
                if (isWordChar(c) && isWordChar(prev) && lastBreak > 0) {
                    out << trimmedEnd(line.left(lastBreak));
                    line = trimmedStart(line.mid(lastBreak));
                    width = sumOfAdvances(line, font, fm);
                } else {
                    out << trimmedEnd(line);
                    line.clear();
                    width = 0;
                    prev = 0;
                }
                lastBreak = -1;
            }
            if (!line.isEmpty() && !(isWordChar(prev) && isWordChar(c))) lastBreak = line.size();
            line += ch;
            width += w;
            prev = c;
        });
        out << line;
    }
    return out;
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

void drawTextLine(QPainter& p, qreal x, qreal top, const QString& line, const TextStyle& style) {
    const QFontMetricsF fm(style.font);
    const qreal baseline = top + fm.ascent();
    p.save();
    p.setFont(style.font);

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
        QString run;
        auto flush = [&] {
            if (run.isEmpty()) return;
            p.drawText(QPointF(cx, baseline + pass.offset), run);
            cx += fm.horizontalAdvance(run);
            run.clear();
        };
        forEachCodePoint(line, [&](char32_t c, qsizetype pos, qsizetype len) {
            const qreal charX = cx + fm.horizontalAdvance(run);
            const glyphs::Glyph* g = tableGlyphFor(c, style.font);
            const qreal adv = g ? cjkAdvance(fm) : fm.horizontalAdvance(line.mid(pos, len));
            if (pos == style.underlined) {
                const qreal y = baseline + pass.offset + fm.underlinePos();
                p.fillRect(QRectF(charX, y, adv, std::max<qreal>(1, fm.lineWidth())), pass.color);
            }
            if (!g) {
                run += line.mid(pos, len);
                return;
            }
            flush();
            paintGlyph(p, glyphBox(cx, top + pass.offset, fm), *g, pass.color);
            cx += adv;
        });
        flush();
    }
    p.restore();
}

void drawTextBlock(QPainter& p, const QRectF& rect, const QString& text, const TextStyle& style,
                   Qt::Alignment align, bool wrap) {
    const QStringList lines = wrapText(text, style.font, wrap ? rect.width() : 0);
    const qreal lh = lineHeight(style.font);
    const qreal blockHeight = lh * static_cast<qreal>(lines.size());
    qreal top = rect.top();
    if (align & Qt::AlignVCenter) top = rect.top() + (rect.height() - blockHeight) / 2;
    else if (align & Qt::AlignBottom) top = rect.bottom() - blockHeight;

    qsizetype cursor = 0;  // where the search for the next line in the text starts
    for (const QString& line : lines) {
        const qreal w = textWidth(line, style.font);
        qreal x = rect.left();
        if (align & Qt::AlignHCenter) x = rect.left() + (rect.width() - w) / 2;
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

QSizeF textBlockSize(const QString& text, const QFont& font, qreal maxWidth) {
    const QStringList lines = wrapText(text, font, maxWidth);
    qreal w = 0;
    for (const QString& line : lines) w = std::max(w, textWidth(line, font));
    return {w, lineHeight(font) * static_cast<qreal>(lines.size())};
}

}  // namespace lx::view
