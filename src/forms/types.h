#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

namespace lx::forms {

// Colours as the toolkit writes them: &HBBGGRR.
using Color = std::uint32_t;
constexpr int redOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
// The plain colour of red, green and blue, each 0..255.
constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}
// A colour with the top bit set is a system colour (&H8000000F is the button face): the plain
// colour (&H00BBGGRR) it has in the classic scheme; any other colour is plain already.
constexpr Color plainColor(Color c) {
    if (!(c & 0x80000000u)) return c & 0xFFFFFFu;
    constexpr Color scheme[] = {
        0xC0C0C0, 0x808000, 0x800000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
        0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x800000, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x808080,
        0x000000, 0xC0C0C0, 0xFFFFFF, 0x000000, 0xDFDFDF, 0x000000, 0xE1FFFF};
    const unsigned index = c & 0xFFu;
    return index < sizeof scheme / sizeof scheme[0] ? scheme[index] : 0xC0C0C0;
}

namespace colors {
constexpr Color black = 0x000000;
constexpr Color white = 0xFFFFFF;
constexpr Color buttonFace = 0xC0C0C0;  // classic 3-D face
constexpr Color windowText = 0x000000;
constexpr Color teal = 0x808000;
constexpr Color magenta = 0xFF00FF;
constexpr Color paleYellow = 0xC0FFFF;
constexpr Color nearWhite = 0xFFFBFF;
}  // namespace colors

// Rectangles in twips (15 to a pixel at 96 dpi): left, top, width, height.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool overlaps(const Rect& o) const {
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height && o.top < top + height;
    }
    // The rectangle with `by` more on every side.
    Rect grown(int by) const { return {left - by, top - by, width + 2 * by, height + 2 * by}; }
    // What the two share; an empty rectangle where they do not meet.
    Rect intersected(const Rect& o) const {
        const int l = std::max(left, o.left), t = std::max(top, o.top);
        const int r = std::min(left + width, o.left + o.width), b = std::min(top + height, o.top + o.height);
        return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    Rect united(const Rect& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        const int l = std::min(left, o.left), t = std::min(top, o.top);
        const int r = std::max(left + width, o.left + o.width), b = std::max(top + height, o.top + o.height);
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rect&) const = default;
};

struct Font {
    std::string name = "新細明體";
    double size = 9.0;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

constexpr int twipsPerPixel = 15;

// Key codes of the key-down events (the toolkit's vbKey values).
namespace keys {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120,
              F10 = 121, F11 = 122, F12 = 123;
}  // namespace keys

// Shift state bits of key and mouse events.
namespace shiftbits {
constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}

// Mouse button codes.
namespace buttons {
constexpr int Left = 1, Right = 2, Middle = 4;
}

// Drag-over states.
enum class DragState { Enter = 0, Leave = 1, Over = 2 };

}  // namespace lx::forms
