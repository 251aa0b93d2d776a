#pragma once
// Texts of the programs hold, besides ordinary characters, the letters of the input method as
// private-use characters (the letter font's Big5 user-defined codes). Wherever no installed font
// has such a character it is drawn from the glyph table, in a box the size of a Chinese character,
// so captions, labels and message boxes never show empty boxes.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace lx::glyphs {
struct Glyph;
}

namespace lx::view {

// The glyph-table letter that stands for code point cp in this font, nullptr when the font itself
// has the character (an installed letter font) or it is no letter.
const glyphs::Glyph* tableGlyphFor(char32_t cp, const QFont& font);
// A private-use character that neither the letter table nor the text's own font holds.
bool missingLetter(char32_t cp, const QFont& font);

// Text is laid out with the metrics of the fonts the windows were designed with, not with those
// of the installed substitutes, so that every text takes the room its design gave it; the
// substitutes' glyphs are drawn inside those cells. How the design metrics are made up is told
// in text.cpp, at `DesignMetrics`. All widths and heights below are in the view's pixels at
// `scale`: the design's pixel figures times the scale, so a window at scale 2 is its scale-1 self
// doubled.

// Width of one line of text, letters included.
qreal textWidth(const QString& line, const QFont& font, int scale);
// Height of one line: the designed font's line pitch.
qreal lineHeight(const QFont& font, int scale);

// How a line may break: anywhere between Chinese characters, or, as the system's text does,
// never before closing punctuation (。，、；：？！」』）…) nor after opening punctuation (「『（...).
enum class LineBreaks { KeepingPunctuation, Anywhere };

// Breaks a text into lines: at its line breaks, and, with maxWidth > 0, wherever the next
// character would cross maxWidth. Chinese text breaks between any two characters (a label one
// character wide shows one character a row); a Latin word moves whole to the next line when the
// line has an earlier break, and so, keeping punctuation, does a character with the closing
// punctuation after it, or opening punctuation with the character it opens. Blanks at a break
// hang in the margin and are dropped: they never make a line of their own. Every line holds at
// least one character, however narrow the width.
QStringList wrapText(const QString& text, const QFont& font, qreal maxWidth, int scale,
                     LineBreaks breaks = LineBreaks::KeepingPunctuation);

// The lines of `text` as shown in `area` (wrapped at its width when `wrap`): kept with their
// punctuation, unless only breaking anywhere lets them fit the area.
QStringList linesInArea(const QString& text, const QFont& font, int scale, const QSizeF& area, bool wrap);

// Whether `text` laid out in `area` (its linesInArea) fits it whole: every line
// within the width, and all lines within the height: each line its pitch, the last one only down
// to its ink where that ends higher (the empty part below may be cut, as the toolkit cut it), a
// single line risen by `lineLift`.
bool textFits(const QString& text, const QFont& font, int scale, const QSizeF& area, bool wrap);

// How far below the top of its line the ink of `line` reaches, and where its ink begins.
qreal inkBottom(const QString& line, const QFont& font, int scale);
qreal inkTop(const QString& line, const QFont& font, int scale);

// How far a top-aligned text of a single line rises in an area `height` high so that its ink ends
// inside: by what its ink (down to its pitch) reaches below, but no further than the empty room
// above its ink allows (in whole pixels of the design); 0 for several lines (blank lines at the
// end, which show nothing, do not count). A letter of a Latin face in a box lower than its pitch
// (a capital's room above, a Q's tail below) so shows whole.
qreal lineLift(const QStringList& lines, const QFont& font, int scale, qreal height);

// The font a control shows `text` in: its own, or, where the text does not fit `area` even in the
// design metrics, the same font made smaller one design pixel at a time until it does. A text
// that fits at no size down to half its own keeps its own font (and is cut, as it was before).
QFont fittedFont(const QString& text, const QFont& font, int scale, const QSizeF& area, bool wrap);

// A caption as the toolkit shows it: "&&" is one '&', and the character after a single '&' is the
// access key, underlined. Returns the text without the marks; *underlined gets the position of the
// access key in it (-1 for none).
QString stripAccessMark(const QString& caption, int* underlined);

struct TextStyle {
    QFont font;
    QColor color = Qt::black;
    bool disabled = false;    // drawn engraved in grey, as disabled labels and buttons are
    int scale = 1;            // the view's scale: metrics and thickness of the engraving
    int underlined = -1;      // position of the access key in the unwrapped text
};

// Draws one line with its top-left corner at (x, top).
void drawTextLine(QPainter& p, qreal x, qreal top, const QString& line, const TextStyle& style);

// Lays out `text` in `rect` (wrapped at its width when `wrap`), each line aligned by the horizontal
// part of `align`, the block by its vertical part (top when none).
void drawTextBlock(QPainter& p, const QRectF& rect, const QString& text, const TextStyle& style,
                   Qt::Alignment align, bool wrap);
// Size of that block.
QSizeF textBlockSize(const QString& text, const QFont& font, qreal maxWidth, int scale);

}  // namespace lx::view
