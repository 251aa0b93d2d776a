#pragma once
// The letter glyphs of the input method: one entry per letter variant, with the Big5 user-defined
// code its glyph has in the letter font and a simple stroke drawing of its shape. The view draws
// letters in texts from these strokes, and the disc generator draws the letter pictures from them.
#include <string_view>
#include <vector>

namespace lx::glyphs {

// Coordinates in the unit square: x to the right, y downwards, 0..1.
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

enum class StrokeKind {
    Line,           // polyline through the points
    Polygon,        // filled, closed through the points
    Rect,           // outline; points = two opposite corners
    FilledRect,     // points = two opposite corners
    Ellipse,        // outline inside the rectangle of two opposite corners
    FilledEllipse,  // dots
    Arc,            // part of the ellipse of two corners, from startDeg over spanDeg
};

struct Stroke {
    StrokeKind kind = StrokeKind::Line;
    std::vector<Point> points;
    // Arcs only. Degrees as on a clock face seen by the reader: 0 = three o'clock, positive =
    // anticlockwise (QPainter's convention divided by 16).
    double startDeg = 0;
    double spanDeg = 0;
    bool operator==(const Stroke&) const = default;
};

struct Glyph {
    std::string_view variant;  // "a1"
    char key = 0;              // 'a'
    std::string_view name;     // "加", UTF-8
    unsigned big5 = 0;         // 0xFA60
    int group = 0;             // 1..3
    std::vector<Stroke> strokes;
};

// All 65 letter variants, in key order then variant order.
const std::vector<Glyph>& all();
// The other glyphs of the letter font that the lessons' texts write: shapes a letter takes in a
// character, with no key and no variant of their own.
const std::vector<Glyph>& shapes();

// nullptr when no glyph (letter or shape) has that code or code point, or no letter that variant name.
const Glyph* byBig5(unsigned code);
const Glyph* byCodePoint(char32_t cp);
const Glyph* byVariant(std::string_view variant);

// The private-use code point the cp950 code page gives a Big5 user-defined code
// (0xFA60 -> U+E020, 0x8E59 -> U+E32A); 0 outside the user-defined areas.
char32_t codePointOfBig5(unsigned code);
// The private-use code point of a glyph.
inline char32_t codePoint(const Glyph& g) { return codePointOfBig5(g.big5); }

}  // namespace lx::glyphs
