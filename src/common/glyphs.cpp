/*
 * Builds the table of letter glyphs once, on first use, from small stroke drawings in the unit
 * square, and answers lookups by Big5 code, code point or variant name. Each directional family is
 * drawn pointing up; the other directions come from turned, which rotates points a quarter turn
 * clockwise and moves arc angles with them, or from flipped, which mirrors top to bottom.
 * transformed applies either map and reorders box corners afterwards. Lookups by code search the
 * letters first, then the extra shapes, and return pointers into static tables that last for the
 * whole run.
 */
#include "common/glyphs.h"

#include "platform/big5.h"

#include <algorithm>
#include <tuple>
#include <initializer_list>
#include <utility>

namespace lx::glyphs {
namespace {

using Strokes = std::vector<Stroke>;

// Builders that keep the table short: each fills in the kind and points, and arc also its angles.
Stroke line(std::initializer_list<Point> pts) { return {StrokeKind::Line, pts}; }
Stroke polygon(std::initializer_list<Point> pts) { return {StrokeKind::Polygon, pts}; }
Stroke rect(Point a, Point b) { return {StrokeKind::Rect, {a, b}}; }
// A dot is a FilledEllipse given by its corner box: dot({0.5, 0.24}, 0.08) spans (0.42, 0.16) to
// (0.58, 0.32).
Stroke dot(Point c, double r) { return {StrokeKind::FilledEllipse, {{c.x - r, c.y - r}, {c.x + r, c.y + r}}}; }
Stroke arc(Point a, Point b, double startDeg, double spanDeg) {
    return {StrokeKind::Arc, {a, b}, startDeg, spanDeg};
}

// Appends the right list to a copy of the left, so the table can write 田 as the square of 口 plus a
// cross.
Strokes operator+(Strokes a, const Strokes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Kinds whose two points are opposite corners of a box rather than points on the drawn path.
bool isBoxKind(StrokeKind k) {
    return k == StrokeKind::Rect || k == StrokeKind::FilledRect || k == StrokeKind::Ellipse ||
           k == StrokeKind::FilledEllipse || k == StrokeKind::Arc;
}

// Maps every point; `angle` maps an arc's (start, span). Box kinds keep their corners ordered
// top-left, bottom-right so that equal shapes compare equal however they were made.
template <class PointMap, class AngleMap>
Strokes transformed(Strokes s, PointMap point, AngleMap angle) {
    for (Stroke& st : s) {
        for (Point& p : st.points) p = point(p);
        // Turning the 日 frame moves its corners (0.26, 0.14) and (0.74, 0.86) to (0.86, 0.26) and
        // (0.14, 0.74), which are stored again as (0.14, 0.26) and (0.86, 0.74); boxes without
        // exactly two points are left as they are.
        if (isBoxKind(st.kind) && st.points.size() == 2) {
            const Point a = st.points[0], b = st.points[1];
            st.points = {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
        }
        // Only arcs have their angles mapped; other kinds keep zero angles.
        if (st.kind == StrokeKind::Arc) std::tie(st.startDeg, st.spanDeg) = angle(st.startDeg, st.spanDeg);
    }
    return s;
}

// A quarter turn clockwise as the reader sees it: the top goes to the right.
Strokes turned(Strokes s, int quarters = 1) {
    // Each pass maps (x, y) to (1 - y, x): the top middle (0.5, 0.12) goes to (0.88, 0.5) on the
    // right, and an arc's start drops by 90 degrees because the drawing turns clockwise while
    // angles count anticlockwise.
    for (int i = 0; i < quarters; ++i)
        s = transformed(
            std::move(s), [](Point p) { return Point{1 - p.y, p.x}; },
            [](double a, double d) { return std::pair{a - 90, d}; });
    return s;
}

// Upside down (mirrored top to bottom).
Strokes flipped(Strokes s) {
    // A mirror reverses the sense of turning, so start and span both change sign: an arc from 20
    // over 250 becomes one from -20 over -250.
    return transformed(
        std::move(s), [](Point p) { return Point{p.x, 1 - p.y}; },
        [](double a, double d) { return std::pair{-a, -d}; });
}

// --- Shapes. Each family is drawn once pointing up; the other directions are turns of it. ---

// A base stroke with an extension that leaves its middle and bends at the tip.
Strokes extensionUp() {
    return {line({{0.15, 0.8}, {0.85, 0.8}}), line({{0.5, 0.8}, {0.5, 0.22}, {0.74, 0.12}})};
}
// A plus whose upright stroke runs on past the bar and bends.
Strokes plusExtensionUp() {
    return {line({{0.2, 0.62}, {0.8, 0.62}}), line({{0.5, 0.88}, {0.5, 0.22}, {0.74, 0.12}})};
}
// An upright crossed near its upper end.
Strokes crossUp() { return {line({{0.5, 0.12}, {0.5, 0.88}}), line({{0.2, 0.32}, {0.8, 0.32}})}; }
// Two strokes that start close together below and part upwards.
Strokes splitUp() { return {line({{0.44, 0.85}, {0.16, 0.18}}), line({{0.56, 0.85}, {0.84, 0.18}})}; }
// A box open at the top (凵).
Strokes openUp() { return {line({{0.2, 0.18}, {0.2, 0.8}, {0.8, 0.8}, {0.8, 0.18}})}; }
// Three prongs on a base (山).
Strokes mountainUp() {
    return {line({{0.2, 0.38}, {0.2, 0.8}, {0.8, 0.8}, {0.8, 0.38}}), line({{0.5, 0.14}, {0.5, 0.8}})};
}

// Drawn in one orientation only; the table turns 半, 日, 目, 丰 and 工 a quarter for their 橫 forms and
// flips 天, 土 and 虫 for their 下 forms.
Strokes ban() {  // 半
    return {line({{0.3, 0.14}, {0.38, 0.28}}), line({{0.7, 0.14}, {0.62, 0.28}}),
            line({{0.22, 0.4}, {0.78, 0.4}}), line({{0.12, 0.64}, {0.88, 0.64}}),
            line({{0.5, 0.3}, {0.5, 0.9}})};
}
Strokes ri() { return {rect({0.26, 0.14}, {0.74, 0.86}), line({{0.26, 0.5}, {0.74, 0.5}})}; }  // 日
Strokes mu() {  // 目
    return {rect({0.3, 0.12}, {0.7, 0.88}), line({{0.3, 0.37}, {0.7, 0.37}}), line({{0.3, 0.63}, {0.7, 0.63}})};
}
Strokes feng() {  // 丰
    return {line({{0.24, 0.26}, {0.76, 0.26}}), line({{0.2, 0.5}, {0.8, 0.5}}), line({{0.12, 0.76}, {0.88, 0.76}}),
            line({{0.5, 0.1}, {0.5, 0.9}})};
}
Strokes gong() {  // 工
    return {line({{0.22, 0.2}, {0.78, 0.2}}), line({{0.5, 0.2}, {0.5, 0.8}}), line({{0.12, 0.8}, {0.88, 0.8}})};
}
Strokes tu() {  // 土
    return {line({{0.24, 0.42}, {0.76, 0.42}}), line({{0.5, 0.12}, {0.5, 0.8}}), line({{0.12, 0.8}, {0.88, 0.8}})};
}
Strokes tian() {  // 天
    return {line({{0.26, 0.2}, {0.74, 0.2}}), line({{0.14, 0.44}, {0.86, 0.44}}),
            line({{0.5, 0.2}, {0.5, 0.5}, {0.38, 0.72}, {0.16, 0.88}}), line({{0.53, 0.55}, {0.68, 0.74}, {0.86, 0.88}})};
}
Strokes chong() {  // 虫
    return {rect({0.24, 0.2}, {0.76, 0.52}), line({{0.5, 0.08}, {0.5, 0.8}}), line({{0.14, 0.84}, {0.86, 0.72}}),
            line({{0.68, 0.6}, {0.8, 0.7}})};
}

Strokes star() {  // six arms through the middle
    return {line({{0.5, 0.12}, {0.5, 0.88}}), line({{0.17, 0.31}, {0.83, 0.69}}), line({{0.83, 0.31}, {0.17, 0.69}})};
}
Strokes da() {  // 大
    return {line({{0.14, 0.38}, {0.86, 0.38}}), line({{0.5, 0.1}, {0.5, 0.42}, {0.38, 0.66}, {0.14, 0.88}}),
            line({{0.53, 0.48}, {0.68, 0.7}, {0.88, 0.88}})};
}
Strokes dian() {  // a calligraphic dot: a drop leaning right
    return {polygon({{0.34, 0.2}, {0.46, 0.22}, {0.64, 0.4}, {0.72, 0.58}, {0.68, 0.74}, {0.54, 0.8},
                     {0.44, 0.7}, {0.38, 0.46}})};
}
Strokes na() {  // ㇏
    return {line({{0.18, 0.14}, {0.3, 0.38}, {0.48, 0.6}, {0.68, 0.75}, {0.9, 0.8}})};
}
Strokes silk() {  // 幺, the twisted thread
    return {line({{0.56, 0.1}, {0.3, 0.4}, {0.62, 0.46}, {0.26, 0.84}, {0.8, 0.76}}),
            line({{0.66, 0.6}, {0.82, 0.84}})};
}
Strokes boat() {  // a hull with a mast and a sail
    return {line({{0.1, 0.6}, {0.9, 0.6}, {0.74, 0.86}, {0.26, 0.86}, {0.1, 0.6}}),
            line({{0.46, 0.6}, {0.46, 0.1}}), line({{0.46, 0.14}, {0.78, 0.5}, {0.46, 0.5}})};
}
Strokes snake() {  // an S with its head at the top end
    // The upper arc ends at six o'clock and the lower one starts at twelve, so the halves meet at
    // (0.5, 0.5) and bend opposite ways; the upper arc starts near (0.69, 0.26), where the dot
    // marks the head.
    return {arc({0.3, 0.14}, {0.7, 0.5}, 20, 250), arc({0.3, 0.5}, {0.7, 0.86}, 90, -250), dot({0.69, 0.25}, 0.07)};
}
Strokes yue() {  // 月
    return {line({{0.3, 0.14}, {0.3, 0.66}, {0.16, 0.88}}), line({{0.3, 0.14}, {0.74, 0.14}, {0.74, 0.88}, {0.62, 0.8}}),
            line({{0.3, 0.38}, {0.74, 0.38}}), line({{0.3, 0.6}, {0.74, 0.6}})};
}
Strokes nu() {  // 女
    return {line({{0.46, 0.1}, {0.28, 0.52}, {0.82, 0.88}}), line({{0.7, 0.3}, {0.58, 0.64}, {0.18, 0.9}}),
            line({{0.1, 0.48}, {0.9, 0.48}})};
}
Strokes xi() {  // 夕
    return {line({{0.46, 0.1}, {0.2, 0.42}}), line({{0.38, 0.24}, {0.76, 0.24}, {0.6, 0.58}, {0.2, 0.9}}),
            line({{0.38, 0.44}, {0.56, 0.56}})};
}
Strokes jin() {  // 斤
    return {line({{0.72, 0.12}, {0.32, 0.26}}), line({{0.32, 0.26}, {0.32, 0.62}, {0.18, 0.9}}),
            line({{0.32, 0.5}, {0.88, 0.5}}), line({{0.64, 0.5}, {0.64, 0.9}})};
}
Strokes shang() {  // 上
    return {line({{0.44, 0.12}, {0.44, 0.82}}), line({{0.44, 0.46}, {0.78, 0.46}}), line({{0.12, 0.82}, {0.88, 0.82}})};
}
Strokes xia() {  // 下
    return {line({{0.12, 0.18}, {0.88, 0.18}}), line({{0.44, 0.18}, {0.44, 0.9}}), line({{0.52, 0.44}, {0.7, 0.6}})};
}
Strokes littleWorm() {  // 虫仔: the head of 虫 on a curling tail
    return {rect({0.32, 0.22}, {0.68, 0.48}), line({{0.5, 0.12}, {0.5, 0.76}, {0.62, 0.86}, {0.78, 0.78}})};
}
// The corner of a frame (┌┐└┘); `top` and `right` say which corner.
Strokes corner(bool top, bool right) {
    // With top and right both true the line runs from (0.16, 0.22) across to (0.78, 0.22) and down
    // to (0.78, 0.84), the ┐ corner; right false mirrors the x values and top false the y values.
    const double y0 = top ? 0.22 : 0.78, y1 = top ? 0.84 : 0.16;
    const double x0 = right ? 0.16 : 0.84, x1 = right ? 0.78 : 0.22;
    return {line({{x0, y0}, {x1, y0}, {x1, y1}})};
}

// Rows give variant, key, name, Big5 code, group and strokes, in key order; for the families,
// none, one, two or three quarter turns give the 上, 右, 下 and 左 forms.
std::vector<Glyph> makeTable() {
    // Shared by 口 (k1) and 田 (o3), where operator+ adds a cross to it.
    const Strokes kou = {rect({0.2, 0.2}, {0.8, 0.8})};
    return {
        {"a1", 'a', "加", 0xFA60, 1, {line({{0.5, 0.14}, {0.5, 0.86}}), line({{0.14, 0.5}, {0.86, 0.5}})}},
        {"a2", 'a', "橫半", 0xFA7A, 3, turned(ban())},
        {"b1", 'b', "左伸", 0xFA61, 2, turned(extensionUp(), 3)},
        {"b2", 'b', "左叉", 0xFA7B, 2, turned(crossUp(), 3)},
        {"b3", 'b', "正日", 0xFA7D, 3, ri()},
        {"b4", 'b', "橫日", 0xFABB, 3, turned(ri())},
        {"c1", 'c', "下分", 0xFA62, 2, turned(splitUp(), 2)},
        {"c2", 'c', "上天", 0xFA7C, 3, tian()},
        {"d1", 'd', "點", 0xFA63, 1, dian()},
        {"d2", 'd', "月", 0xFAC2, 3, yue()},
        {"e1", 'e', "上分", 0xFA64, 2, splitUp()},
        {"e2", 'e', "嘺絲", 0xFA7E, 2, silk()},
        {"f1", 'f', "右分", 0xFA65, 2, turned(splitUp())},
        {"f2", 'f', "女", 0xFAA1, 3, nu()},
        {"g1", 'g', "減", 0xFA66, 1, {line({{0.14, 0.5}, {0.86, 0.5}})}},
        {"g2", 'g', "大", 0xFAA2, 1, da()},
        {"h1", 'h', "乘", 0xFA67, 1, {line({{0.2, 0.2}, {0.8, 0.8}}), line({{0.8, 0.2}, {0.2, 0.8}})}},
        {"h2", 'h', "星", 0xFAA3, 1, star()},
        {"i1", 'i', "上開", 0xFA68, 2, openUp()},
        {"i2", 'i', "上山", 0xFAA4, 2, mountainUp()},
        {"j1", 'j', "左開", 0xFA69, 2, turned(openUp(), 3)},
        {"j2", 'j', "左山", 0xFAA5, 2, turned(mountainUp(), 3)},
        {"k1", 'k', "口", 0xFA6A, 3, kou},
        {"k2", 'k', "口一", 0xFAA6, 3, {rect({0.24, 0.14}, {0.76, 0.58}), line({{0.12, 0.8}, {0.88, 0.8}})}},
        {"l1", 'l', "右開", 0xFA6B, 2, turned(openUp())},
        {"l2", 'l', "右山", 0xFAA7, 2, turned(mountainUp())},
        {"l3", 'l', "正目", 0xFABD, 3, mu()},
        {"m1", 'm', "下開", 0xFA6C, 2, turned(openUp(), 2)},
        {"m2", 'm', "下山", 0xFAA8, 2, turned(mountainUp(), 2)},
        {"n1", 'n', "右伸", 0xFA6D, 2, turned(extensionUp())},
        {"n2", 'n', "右叉", 0xFAA9, 2, turned(crossUp())},
        {"o1", 'o', "除", 0xFA6E, 1,
         {line({{0.14, 0.5}, {0.86, 0.5}}), dot({0.5, 0.24}, 0.08), dot({0.5, 0.76}, 0.08)}},
        {"o2", 'o', "上", 0xFAAA, 3, shang()},
        {"o3", 'o', "田", 0xFAC1, 3, kou + Strokes{line({{0.5, 0.2}, {0.5, 0.8}}), line({{0.2, 0.5}, {0.8, 0.5}})}},
        {"p1", 'p', "捺", 0xFA6F, 1, na()},
        {"p2", 'p', "下", 0xFAAB, 3, xia()},
        {"p3", 'p', "正半", 0xFAB3, 3, ban()},
        {"q1", 'q', "上土", 0xFABF, 3, tu()},
        {"q2", 'q', "下天", 0xFAAC, 3, flipped(tian())},
        {"r1", 'r', "上右角", 0xFA71, 3, corner(true, true)},
        {"r2", 'r', "下加伸", 0xFAAD, 2, turned(plusExtensionUp(), 2)},
        {"r3", 'r', "上加伸", 0xFABE, 2, plusExtensionUp()},
        {"s1", 's', "左分", 0xFA72, 2, turned(splitUp(), 3)},
        {"s2", 's', "夕", 0xFAAE, 3, xi()},
        {"s3", 's', "橫目", 0xFAB6, 3, turned(mu())},
        {"t1", 't', "上伸", 0xFA73, 2, extensionUp()},
        {"t2", 't', "上叉", 0xFAAF, 2, crossUp()},
        {"u1", 'u', "棟", 0xFA74, 1, {line({{0.5, 0.12}, {0.5, 0.88}})}},
        {"u2", 'u', "正丰", 0xFAB0, 3, feng()},
        {"u3", 'u', "橫丰", 0xFAB9, 3, turned(feng())},
        {"v1", 'v', "下右角", 0xFA75, 3, corner(false, true)},
        {"v2", 'v', "蛇仔", 0xFAB1, 3, snake()},
        {"w1", 'w', "上左角", 0xFA76, 3, corner(true, false)},
        {"w2", 'w', "一口", 0xFAB2, 3, {line({{0.12, 0.2}, {0.88, 0.2}}), rect({0.24, 0.42}, {0.76, 0.86})}},
        {"w3", 'w', "斤", 0xFAB8, 3, jin()},
        {"x1", 'x', "下左角", 0xFA77, 3, corner(false, false)},
        {"x2", 'x', "橫工", 0xFABA, 3, turned(gong())},
        {"x3", 'x', "正工", 0xFA70, 3, gong()},
        {"x4", 'x', "艇仔", 0xFABC, 2, boat()},
        {"y1", 'y', "下伸", 0xFA78, 2, turned(extensionUp(), 2)},
        {"y2", 'y', "下叉", 0xFAB4, 2, turned(crossUp(), 2)},
        {"y3", 'y', "下土", 0xFAC0, 3, flipped(tu())},
        {"z1", 'z', "虫仔", 0xFA79, 3, littleWorm()},
        {"z2", 'z', "正虫", 0xFAB5, 3, chong()},
        {"z3", 'z', "下虫", 0xFAB7, 3, flipped(chong())},
    };
}

}  // namespace

// A function-local static: built on the first call, once even when several threads call first, and
// valid until the program ends, so pointers into it never dangle.
const std::vector<Glyph>& all() {
    static const std::vector<Glyph> table = makeTable();
    return table;
}

// Shapes have no variant, key, name or group, so byVariant cannot return them and lookups by code
// reach them only after every letter.
const std::vector<Glyph>& shapes() {
    // 8E59: the form of 下開 whose left side runs on as a falling stroke and whose right side
    // ends in a hook, as in the lower part of 光 (儿).
    static const std::vector<Glyph> table = {
        {"", 0, "", 0x8E59, 0,
         {line({{0.36, 0.2}, {0.68, 0.2}}), line({{0.36, 0.2}, {0.36, 0.54}, {0.26, 0.74}, {0.12, 0.86}}),
          line({{0.68, 0.2}, {0.68, 0.82}, {0.88, 0.82}, {0.88, 0.68}})}},
    };
    return table;
}

namespace {
template <class Match>
const Glyph* find(Match match) {
    // The first match wins, so a code held by both a letter and a shape yields the letter.
    for (const auto* table : {&all(), &shapes()})
        for (const Glyph& g : *table)
            if (match(g)) return &g;
    return nullptr;
}
}  // namespace

const Glyph* byBig5(unsigned code) {
    return find([&](const Glyph& g) { return g.big5 == code; });
}

const Glyph* byCodePoint(char32_t cp) {
    // A code point of 0, which codePointOfBig5 gives outside the user-defined areas, would
    // otherwise match any glyph whose code lies outside them.
    return cp ? find([&](const Glyph& g) { return codePoint(g) == cp; }) : nullptr;
}

const Glyph* byVariant(std::string_view variant) {
    // Only letters are searched; an empty name gives nullptr at once.
    if (variant.empty()) return nullptr;
    for (const Glyph& g : all())
        if (g.variant == variant) return &g;
    return nullptr;
}

char32_t codePointOfBig5(unsigned code) { return lx::big5UserCodePoint(code); }

}  // namespace lx::glyphs
