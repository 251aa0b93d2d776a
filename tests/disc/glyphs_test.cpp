// The letter glyph table and its drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <set>
#include <string>

#include "common/glyphs.h"
#include "keydrill/lesson_data.h"
#include "keydrill/shell.h"
#include "platform/big5.h"
#include "view/glyph_painter.h"

namespace {

using lx::glyphs::Glyph;
using lx::glyphs::StrokeKind;

// Checks the glyph table of lx::glyphs against a fixed list of letter variants, then draws glyphs
// with lx::renderGlyph and lx::paintGlyph. The letters list gives each variant's key, name, Big5
// code and group. The lookup tests find each entry by variant, Big5 code and code point and expect
// the very same table entry back. Every {XXXX} code in the keydrill lesson and chooser texts must
// name an entry. everyGlyph joins the letters with the shapes table, so the stroke and drawing
// checks cover both, and inkPixels counts the dark pixels the drawing tests measure.
struct Letter {
    const char* variant;
    char key;
    const char* name;
    unsigned big5;
    int group;
};

// The 65 letter variants of the input method, as the course teaches them.
constexpr Letter letters[] = {
    {"a1", 'a', "加", 0xFA60, 1},     {"a2", 'a', "橫半", 0xFA7A, 3},   {"b1", 'b', "左伸", 0xFA61, 2},
    {"b2", 'b', "左叉", 0xFA7B, 2},   {"b3", 'b', "正日", 0xFA7D, 3},   {"b4", 'b', "橫日", 0xFABB, 3},
    {"c1", 'c', "下分", 0xFA62, 2},   {"c2", 'c', "上天", 0xFA7C, 3},   {"d1", 'd', "點", 0xFA63, 1},
    {"d2", 'd', "月", 0xFAC2, 3},     {"e1", 'e', "上分", 0xFA64, 2},   {"e2", 'e', "嘺絲", 0xFA7E, 2},
    {"f1", 'f', "右分", 0xFA65, 2},   {"f2", 'f', "女", 0xFAA1, 3},     {"g1", 'g', "減", 0xFA66, 1},
    {"g2", 'g', "大", 0xFAA2, 1},     {"h1", 'h', "乘", 0xFA67, 1},     {"h2", 'h', "星", 0xFAA3, 1},
    {"i1", 'i', "上開", 0xFA68, 2},   {"i2", 'i', "上山", 0xFAA4, 2},   {"j1", 'j', "左開", 0xFA69, 2},
    {"j2", 'j', "左山", 0xFAA5, 2},   {"k1", 'k', "口", 0xFA6A, 3},     {"k2", 'k', "口一", 0xFAA6, 3},
    {"l1", 'l', "右開", 0xFA6B, 2},   {"l2", 'l', "右山", 0xFAA7, 2},   {"l3", 'l', "正目", 0xFABD, 3},
    {"m1", 'm', "下開", 0xFA6C, 2},   {"m2", 'm', "下山", 0xFAA8, 2},   {"n1", 'n', "右伸", 0xFA6D, 2},
    {"n2", 'n', "右叉", 0xFAA9, 2},   {"o1", 'o', "除", 0xFA6E, 1},     {"o2", 'o', "上", 0xFAAA, 3},
    {"o3", 'o', "田", 0xFAC1, 3},     {"p1", 'p', "捺", 0xFA6F, 1},     {"p2", 'p', "下", 0xFAAB, 3},
    {"p3", 'p', "正半", 0xFAB3, 3},   {"q1", 'q', "上土", 0xFABF, 3},   {"q2", 'q', "下天", 0xFAAC, 3},
    {"r1", 'r', "上右角", 0xFA71, 3}, {"r2", 'r', "下加伸", 0xFAAD, 2}, {"r3", 'r', "上加伸", 0xFABE, 2},
    {"s1", 's', "左分", 0xFA72, 2},   {"s2", 's', "夕", 0xFAAE, 3},     {"s3", 's', "橫目", 0xFAB6, 3},
    {"t1", 't', "上伸", 0xFA73, 2},   {"t2", 't', "上叉", 0xFAAF, 2},   {"u1", 'u', "棟", 0xFA74, 1},
    {"u2", 'u', "正丰", 0xFAB0, 3},   {"u3", 'u', "橫丰", 0xFAB9, 3},   {"v1", 'v', "下右角", 0xFA75, 3},
    {"v2", 'v', "蛇仔", 0xFAB1, 3},   {"w1", 'w', "上左角", 0xFA76, 3}, {"w2", 'w', "一口", 0xFAB2, 3},
    {"w3", 'w', "斤", 0xFAB8, 3},     {"x1", 'x', "下左角", 0xFA77, 3}, {"x2", 'x', "橫工", 0xFABA, 3},
    {"x3", 'x', "正工", 0xFA70, 3},   {"x4", 'x', "艇仔", 0xFABC, 2},   {"y1", 'y', "下伸", 0xFA78, 2},
    {"y2", 'y', "下叉", 0xFAB4, 2},   {"y3", 'y', "下土", 0xFAC0, 3},   {"z1", 'z', "虫仔", 0xFA79, 3},
    {"z2", 'z', "正虫", 0xFAB5, 3},   {"z3", 'z', "下虫", 0xFAB7, 3},
};

// Checks the table against the list in both directions: the sizes must match, each listed variant
// must be found with equal fields, and no variant may occur twice in the table.
TEST(GlyphTable, HoldsEveryLetterVariantOnceWithItsKeyNameCodeAndGroup) {
    // ASSERT rather than EXPECT, so a wrong count stops the test before the per-variant lookups
    // report on a mismatched table.
    ASSERT_EQ(lx::glyphs::all().size(), std::size(letters));
    for (const Letter& l : letters) {
        SCOPED_TRACE(l.variant);
        const Glyph* g = lx::glyphs::byVariant(l.variant);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->key, l.key);
        EXPECT_EQ(g->name, l.name);
        EXPECT_EQ(g->big5, l.big5);
        EXPECT_EQ(g->group, l.group);
        EXPECT_EQ(g->variant[0], g->key);  // the variant is named after its key
    }
    std::set<std::string_view> variants;
    // set::insert returns false in .second for a name already seen, which flags a duplicate
    // variant.
    for (const Glyph& g : lx::glyphs::all()) EXPECT_TRUE(variants.insert(g.variant).second) << g.variant;
}

// Each code must fall in the Big5 range 0xFA40..0xFEFE, and its low byte must be a valid Big5
// trail byte (0x40..0x7E or 0xA1..0xFE).
TEST(GlyphTable, CodesAreUniqueBig5UserDefinedCodes) {
    std::set<unsigned> codes;
    for (const Glyph& g : lx::glyphs::all()) {
        SCOPED_TRACE(g.variant);
        EXPECT_TRUE(codes.insert(g.big5).second);
        EXPECT_GE(g.big5, 0xFA40u);
        EXPECT_LE(g.big5, 0xFEFEu);
        const unsigned trail = g.big5 & 0xFF;
        EXPECT_TRUE((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE)) << std::hex << g.big5;
    }
}

// Each lead byte holds 157 trail bytes, numbered in order: 0xFA40 is 0xE000, 0xFA7E (63rd) is
// 0xE03E, and 0xFAA1 follows directly as 0xE03F. Five rows 0xFA..0xFE make 785 = 0x311 codes,
// ending at 0xE310. 0x8E40 continues at 0xE311, and 0x8140 continues after 0xA0FE.
TEST(GlyphTable, CodePointOfBig5FollowsTheCodePage) {
    struct Case {
        unsigned big5;
        char32_t cp;
    };
    const Case cases[] = {
        {0xFA40, 0xE000}, {0xFA60, 0xE020}, {0xFA7E, 0xE03E}, {0xFAA1, 0xE03F}, {0xFAFE, 0xE09C},
        {0xFB40, 0xE09D}, {0xFEFE, 0xE310},
        // the other user-defined areas of the code page
        {0x8E40, 0xE311}, {0x8E59, 0xE32A}, {0xA0FE, 0xEEB7}, {0x8140, 0xEEB8}, {0x8DFE, 0xF6B0},
        // outside the user-defined area, or not a trail byte
        {0xF9FE, 0}, {0xFF40, 0}, {0xFA3F, 0}, {0xFA7F, 0}, {0xFAA0, 0}, {0xFAFF, 0}, {0x41, 0},
    };
    // Codes outside the areas or with a trail byte in 0x7F..0xA0 or 0xFF map to 0.
    for (const Case& c : cases)
        EXPECT_EQ(lx::glyphs::codePointOfBig5(c.big5), c.cp) << std::hex << c.big5;
}

TEST(GlyphTable, LookupsFindEachGlyphByCodeCodePointAndVariant) {
    for (const Glyph& g : lx::glyphs::all()) {
        SCOPED_TRACE(g.variant);
        // Pointer equality: each lookup must return the table's own entry, not an equal copy.
        EXPECT_EQ(lx::glyphs::byBig5(g.big5), &g);
        EXPECT_EQ(lx::glyphs::byCodePoint(lx::glyphs::codePoint(g)), &g);
        EXPECT_EQ(lx::glyphs::byVariant(g.variant), &g);
    }
    // 0xE020 and 0xE03F are the code points of 0xFA60 and 0xFAA1, the codes of a1 and f2 in the
    // list.
    EXPECT_EQ(lx::glyphs::byCodePoint(0xE020)->variant, "a1");
    EXPECT_EQ(lx::glyphs::byCodePoint(0xE03F)->variant, "f2");
    // A valid code in the area that no letter uses finds nothing.
    EXPECT_EQ(lx::glyphs::byBig5(0xFA40), nullptr);   // in the area, but no letter
    EXPECT_EQ(lx::glyphs::byCodePoint(0xE000), nullptr);
    EXPECT_EQ(lx::glyphs::byCodePoint(U'加'), nullptr);
    // Only full variant names match, and the match is case-sensitive.
    EXPECT_EQ(lx::glyphs::byVariant("a"), nullptr);
    EXPECT_EQ(lx::glyphs::byVariant("a9"), nullptr);
    EXPECT_EQ(lx::glyphs::byVariant("A1"), nullptr);  // picture names are lower case
}

// Every glyph a text of keydrill writes as {XXXX} (lesson titles and letter names, tile hints,
// chooser options) is drawn from the table: a code it lacks would show some other font's character.
TEST(GlyphTable, HoldsEveryGlyphTheLessonTextsWrite) {
    // Gathers every text that may hold {XXXX}: lesson titles, name labels, both hints of each
    // tile, and the chooser options of groups 1 to 3.
    std::vector<std::string_view> texts;
    for (const lx::keydrill::LessonData* l : lx::keydrill::allLessons()) {
        texts.push_back(l->title.caption);
        for (auto& n : l->nameLabels) texts.push_back(n.caption);
        for (auto& t : l->tiles) {
            texts.push_back(t.hint1);
            texts.push_back(t.hint2);
        }
    }
    for (int group = 1; group <= 3; ++group)
        for (auto& o : lx::keydrill::chooserTable(group).options) texts.push_back(o.caption);
    std::set<unsigned> codes;
    for (std::string_view text : texts)
        for (std::size_t i = text.find('{'); i != std::string_view::npos; i = text.find('{', i + 1)) {
            ASSERT_LT(i + 5, text.size()) << text;
            ASSERT_EQ(text[i + 5], '}') << text;
            // Four hex digits parsed base 16, e.g. "{FA60}" gives 0xFA60.
            codes.insert(static_cast<unsigned>(std::stoul(std::string(text.substr(i + 1, 4)), nullptr, 16)));
        }
    // Checks that the scan reaches a code outside the 0xFA..0xFE area, not just the letter codes.
    EXPECT_TRUE(codes.contains(0x8E59u));  // the hint of 光 in the lesson of 下開
    for (unsigned code : codes) {
        SCOPED_TRACE(code);
        const Glyph* g = lx::glyphs::byBig5(code);
        ASSERT_NE(g, nullptr) << std::hex << code << " is written but has no glyph";
        // The text as shown carries the code point the view looks the glyph up by.
        char hex[8];
        std::snprintf(hex, sizeof hex, "{%04X}", code);
        // withGlyphs must rewrite the marker; text returned unchanged would show the braces.
        const std::string shown = lx::withGlyphs(hex);
        EXPECT_NE(shown, hex);
        EXPECT_EQ(lx::glyphs::byCodePoint(lx::glyphs::codePoint(*g)), g);
        // The table's code point and the platform's Big5 mapping must agree, or the view would
        // look up a glyph the text does not carry.
        EXPECT_EQ(lx::glyphs::codePoint(*g), lx::big5UserCodePoint(code));
    }
}

// Every glyph the font holds: the letters and the other shapes.
std::vector<const Glyph*> everyGlyph() {
    // Letters come first, then shapes; the tests below treat both the same.
    std::vector<const Glyph*> out;
    for (const auto* table : {&lx::glyphs::all(), &lx::glyphs::shapes()})
        for (const Glyph& g : *table) out.push_back(&g);
    return out;
}

TEST(GlyphTable, ShapesAreFoundByCodeAndCodePointButNotAsLetters) {
    // With an empty shapes table the loops below would pass without checking anything.
    ASSERT_FALSE(lx::glyphs::shapes().empty());
    std::set<unsigned> codes;
    // Codes must be unique across both tables, since byBig5 serves both.
    for (const Glyph* g : everyGlyph()) EXPECT_TRUE(codes.insert(g->big5).second) << std::hex << g->big5;
    for (const Glyph& g : lx::glyphs::shapes()) {
        SCOPED_TRACE(g.big5);
        EXPECT_EQ(lx::glyphs::byBig5(g.big5), &g);
        EXPECT_NE(lx::glyphs::codePoint(g), 0u);
        EXPECT_EQ(lx::glyphs::byCodePoint(lx::glyphs::codePoint(g)), &g);
        EXPECT_TRUE(g.variant.empty());
        EXPECT_EQ(g.key, 0);
    }
    EXPECT_EQ(lx::glyphs::byVariant(""), nullptr);
    EXPECT_EQ(lx::glyphs::byCodePoint(0), nullptr);
}

// Every glyph needs at least one stroke, and every point must lie in the unit square the painter
// scales to its box.
TEST(GlyphTable, StrokesAreWellFormedAndInsideTheUnitSquare) {
    for (const Glyph* glyph : everyGlyph()) {
        const Glyph& g = *glyph;
        SCOPED_TRACE(g.big5);
        ASSERT_FALSE(g.strokes.empty());
        for (const auto& s : g.strokes) {
            switch (s.kind) {
            // Lines need two or more points and polygons three or more.
            case StrokeKind::Line: EXPECT_GE(s.points.size(), 2u); break;
            case StrokeKind::Polygon: EXPECT_GE(s.points.size(), 3u); break;
            // Any other kind takes exactly two points, a top-left and a bottom-right corner,
            // strictly ordered in both axes.
            default:
                ASSERT_EQ(s.points.size(), 2u);
                EXPECT_LT(s.points[0].x, s.points[1].x);
                EXPECT_LT(s.points[0].y, s.points[1].y);
            }
            // An arc with a zero span would draw nothing.
            if (s.kind == StrokeKind::Arc) {
                EXPECT_NE(s.spanDeg, 0);
            }
            for (const auto& p : s.points) {
                EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) << p.x << "," << p.y;
            }
        }
    }
}

// Compares every pair of glyphs, letters and shapes, by their whole stroke lists.
TEST(GlyphTable, NoTwoGlyphsShareTheirStrokes) {
    const auto all = everyGlyph();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_NE(all[i]->strokes, all[j]->strokes) << std::hex << all[i]->big5 << " and " << all[j]->big5;
}

// --- Drawing ---

int inkPixels(const QImage& img, QRect area) {
    // Counts pixels whose grey value is below 128 within area, both edges inclusive as in QRect.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += qGray(img.pixel(x, y)) < 128;
    return n;
}

// A 40 by 40 render on white must hold more than 20 dark pixels.
TEST(GlyphPainter, EveryGlyphIsInkedAndNotClippedAtTheEdge) {
    for (const Glyph* glyph : everyGlyph()) {
        const Glyph& g = *glyph;
        SCOPED_TRACE(g.big5);
        const QImage img = lx::renderGlyph(g, QSize(40, 40), Qt::black, Qt::white);
        ASSERT_EQ(img.size(), QSize(40, 40));
        // The ring check below sums the top and bottom rows and the left and right columns; any
        // ink there means the stroke or its pen reached the edge.
        EXPECT_GT(inkPixels(img, img.rect()), 20);
        // The pen's width stays inside the picture: the outermost ring is background.
        EXPECT_EQ(inkPixels(img, QRect(0, 0, 40, 1)) + inkPixels(img, QRect(0, 39, 40, 1)) +
                      inkPixels(img, QRect(0, 0, 1, 40)) + inkPixels(img, QRect(39, 0, 1, 40)),
                  0);
    }
}

// Renders every letter once at 24 by 24 pixels, then compares each pair pixel by pixel.
TEST(GlyphPainter, SmallGlyphsStayDistinguishable) {
    // At the size of a letter inside a line of text, each pair still differs in a visible number
    // of pixels (the closest pair, 減 and 除, differs by the two dots).
    constexpr int side = 24;
    const auto& all = lx::glyphs::all();
    std::vector<QImage> images;
    for (const Glyph& g : all) images.push_back(lx::renderGlyph(g, QSize(side, side), Qt::black, Qt::white));
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            int differing = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    differing += std::abs(qGray(images[i].pixel(x, y)) - qGray(images[j].pixel(x, y))) > 128;
            EXPECT_GE(differing, 12) << all[i].variant << " and " << all[j].variant;
        }
}

// Checks the colours: the pen colour at the centre, the background at a corner, and whether the
// image has alpha.
TEST(GlyphPainter, DrawsInTheGivenColoursOnTheGivenBackground) {
    const Glyph& plus = *lx::glyphs::byVariant("a1");
    const QImage img = lx::renderGlyph(plus, QSize(30, 30), QColor(200, 0, 0), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(15, 15), QColor(200, 0, 0));  // the crossing of 加
    EXPECT_EQ(img.pixelColor(3, 3), QColor(0, 0, 255));
    // An opaque background gives an image with no alpha channel.
    EXPECT_FALSE(img.hasAlphaChannel());

    // A transparent background gives an image with alpha: the corner is fully clear and the centre
    // fully opaque.
    const QImage clear = lx::renderGlyph(plus, QSize(30, 30), Qt::black, Qt::transparent);
    EXPECT_TRUE(clear.hasAlphaChannel());
    EXPECT_EQ(qAlpha(clear.pixel(3, 3)), 0);
    EXPECT_EQ(qAlpha(clear.pixel(15, 15)), 255);
}

// The glyph is drawn into the largest square that fits the box, centred in it. A 120 by 40 box
// gives a 40 square at x 40, a 40 by 120 box one at y 40, and a square box is used as it is.
TEST(GlyphPainter, KeepsTheShapeSquareAndCentredInAWideOrTallBox) {
    const Glyph& dash = *lx::glyphs::byVariant("g1");  // 減, from 0.14 to 0.86 of the width
    struct Case {
        QSize image;
        QRect box;
        QRect expectedInk;  // where the ink may be: the centred square of the box
    };
    const Case cases[] = {
        {{120, 40}, {0, 0, 120, 40}, {40, 0, 40, 40}},
        {{40, 120}, {0, 0, 40, 120}, {0, 40, 40, 40}},
        {{100, 100}, {10, 20, 40, 40}, {10, 20, 40, 40}},
    };
    for (const Case& c : cases) {
        QImage img(c.image, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(QPen(Qt::green, 7));
        lx::paintGlyph(p, c.box, dash, Qt::black);
        // paintGlyph must restore the pen the caller set, both colour and width.
        EXPECT_EQ(p.pen().color(), QColor(Qt::green));  // the caller's painter state is kept
        EXPECT_EQ(p.pen().widthF(), 7.0);
        p.end();
        const int all = inkPixels(img, img.rect());
        EXPECT_GT(all, 60);
        // All the ink must fall inside the centred square.
        EXPECT_EQ(inkPixels(img, c.expectedInk), all);
        // 減 spans most of the square's width, with a pen a tenth of its side.
        const int row = c.expectedInk.center().y();
        // 減 spans 0.86 - 0.14 = 0.72 of the side, so 28.8 of 40 pixels across; at least 28 must be
        // inked on the middle row.
        EXPECT_GE(inkPixels(img, QRect(c.expectedInk.left(), row, c.expectedInk.width(), 1)), 28);
        // A vertical line through the centre crosses only the stroke's thickness, at most 6
        // pixels.
        EXPECT_LE(inkPixels(img, QRect(c.expectedInk.center().x(), 0, 1, c.image.height())), 6);
    }
}

}  // namespace
