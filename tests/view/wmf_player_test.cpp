// The WMF player on hand-made records and on the metafiles of the stand-in disc.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "build_paths.h"
#include "forms/picture.h"
#include "view/pictures.h"
#include "view/wmf_player.h"

namespace lx::view {
namespace {

// Builds a metafile record by record; sizes and the header are filled in by bytes().
class Records {
public:
    // A placeable metafile: bounding box in logical units and the units per inch.
    explicit Records(int right = 0, int bottom = 0, int unitsPerInch = 96) : right_(right), bottom_(bottom), inch_(unitsPerInch) {}
    Records& plain() {
        placeable_ = false;
        return *this;
    }
    Records& add(std::uint16_t fn, std::initializer_list<int> words) { return add(fn, std::vector<int>(words)); }
    Records& add(std::uint16_t fn, const std::vector<int>& words) {
        put(body_, 3 + static_cast<std::uint32_t>(words.size()), 4);
        put(body_, fn, 2);
        for (int w : words) put(body_, static_cast<std::uint32_t>(w) & 0xFFFF, 2);
        return *this;
    }
    // A record whose size field says `words` whatever follows.
    Records& raw(std::uint32_t words, std::uint16_t fn) {
        put(body_, words, 4);
        put(body_, fn, 2);
        return *this;
    }
    Records& objects(int n) {
        objects_ = n;
        return *this;
    }
    QByteArray bytes(bool withEnd = true) const {
        QByteArray out;
        if (placeable_) {
            put(out, 0x9AC6CDD7, 4);
            put(out, 0, 2);
            put(out, 0, 2), put(out, 0, 2), put(out, static_cast<std::uint32_t>(right_), 2), put(out, static_cast<std::uint32_t>(bottom_), 2);
            put(out, static_cast<std::uint32_t>(inch_), 2);
            put(out, 0, 4);
            put(out, 0, 2);  // a wrong checksum: players do not insist on it
        }
        put(out, 1, 2), put(out, 9, 2), put(out, 0x0300, 2);
        put(out, static_cast<std::uint32_t>(9 + body_.size() / 2 + 3), 4);
        put(out, static_cast<std::uint32_t>(objects_), 2);
        put(out, 0, 4);
        put(out, 0, 2);
        out.append(body_);
        if (withEnd) put(out, 3, 4), put(out, 0, 2);
        return out;
    }

private:
    static void put(QByteArray& out, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    int right_, bottom_, inch_;
    bool placeable_ = true;
    int objects_ = 4;
    QByteArray body_;
};

// GDI record functions and their parameter words.
constexpr std::uint16_t SETWINDOWORG = 0x020B, SETWINDOWEXT = 0x020C, CREATEPEN = 0x02FA, CREATEBRUSH = 0x02FC,
                        CREATEFONT = 0x02FB, SELECT = 0x012D, DELETE = 0x01F0, RECTANGLE = 0x041B, ELLIPSE = 0x0418,
                        POLYGON = 0x0324, POLYLINE = 0x0325, TEXTOUT = 0x0521, STRETCHDIB = 0x0F43, SETBKMODE = 0x0102,
                        SAVEDC = 0x001E, RESTOREDC = 0x0127;
std::vector<int> colour(std::uint32_t rgb) {  // 0xRRGGBB as a COLORREF's two words
    const std::uint32_t ref = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    return {static_cast<int>(ref & 0xFFFF), static_cast<int>(ref >> 16)};
}
std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
std::vector<int> solidBrush(std::uint32_t rgb) { return concat({{0}, colour(rgb), {0}}); }
std::vector<int> pen(std::uint32_t rgb, int width = 1, int style = 0) { return concat({{style, width, 0}, colour(rgb)}); }
std::vector<int> nullPen() { return pen(0, 0, 5); }

QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y); }
bool near(QRgb c, std::uint32_t rgb) {
    return qAlpha(c) > 200 && std::abs(qRed(c) - static_cast<int>((rgb >> 16) & 0xFF)) < 40 &&
           std::abs(qGreen(c) - static_cast<int>((rgb >> 8) & 0xFF)) < 40 && std::abs(qBlue(c) - static_cast<int>(rgb & 0xFF)) < 40;
}
bool clear(QRgb c) { return qAlpha(c) == 0; }

TEST(WmfPlayer, FilledShapesAreFilled) {
    // Logical units are pixels here: 96 to the inch.
    const QByteArray wmf = Records(60, 40)
                               .add(CREATEBRUSH, solidBrush(0xFF0000))
                               .add(CREATEPEN, nullPen())
                               .add(SELECT, {0})
                               .add(SELECT, {1})
                               .add(RECTANGLE, {20, 20, 0, 0})  // bottom, right, top, left
                               .add(CREATEBRUSH, solidBrush(0x0000FF))
                               .add(SELECT, {2})
                               .add(ELLIPSE, {40, 60, 20, 30})
                               .add(POLYGON, {3, 30, 0, 59, 0, 59, 15})
                               .bytes();
    const QImage img = playMetafile(wmf);
    ASSERT_EQ(img.size(), QSize(60, 40));
    EXPECT_TRUE(near(at(img, 10, 10), 0xFF0000)) << "the rectangle's inside";
    EXPECT_TRUE(near(at(img, 45, 30), 0x0000FF)) << "the ellipse's inside";
    EXPECT_TRUE(near(at(img, 55, 3), 0x0000FF)) << "the polygon's inside";
    EXPECT_TRUE(clear(at(img, 5, 35))) << "nothing drawn stays transparent";
    EXPECT_TRUE(clear(at(img, 31, 21))) << "outside the ellipse";
}

TEST(WmfPlayer, TheWindowMapsOntoTheBoundingBox) {
    // Twips as logical units: 1500 by 750 twips are 100 by 50 pixels; the window is its own.
    const QByteArray wmf = Records(1500, 750, 1440)
                               .add(SETWINDOWORG, {0, 0})
                               .add(SETWINDOWEXT, {100, 200})  // y, x: a 200 by 100 window
                               .add(CREATEBRUSH, solidBrush(0x00FF00))
                               .add(SELECT, {0})
                               .add(CREATEPEN, nullPen())
                               .add(SELECT, {1})
                               .add(RECTANGLE, {100, 200, 50, 100})  // the lower right quarter
                               .bytes();
    const QImage img = playMetafile(wmf);
    ASSERT_EQ(img.size(), QSize(100, 50));
    EXPECT_TRUE(near(at(img, 75, 37), 0x00FF00));
    EXPECT_TRUE(clear(at(img, 25, 12)));
    EXPECT_TRUE(clear(at(img, 75, 12)));
    EXPECT_TRUE(clear(at(img, 25, 37)));
}

TEST(WmfPlayer, PlainMetafilesTakeTheirSizeFromTheWindow) {
    const QByteArray wmf = Records().plain().add(SETWINDOWEXT, {30, 40}).add(CREATEBRUSH, solidBrush(0x000000)).add(SELECT, {0}).add(RECTANGLE, {30, 40, 0, 0}).bytes();
    EXPECT_EQ(metafileSize(wmf), QSize(40, 30));
    EXPECT_TRUE(near(at(playMetafile(wmf), 20, 15), 0x000000));
}

TEST(WmfPlayer, PensLinesAndTheObjectTable) {
    // A deleted object's place is taken by the next new one.
    const QByteArray wmf = Records(40, 40)
                               .add(CREATEPEN, pen(0xFF0000, 3))  // 0
                               .add(CREATEBRUSH, solidBrush(0x00FF00))  // 1
                               .add(DELETE, {0})
                               .add(CREATEPEN, pen(0x0000FF, 3))  // takes 0
                               .add(SELECT, {0})
                               .add(POLYLINE, {2, 0, 20, 39, 20})
                               .add(SAVEDC, {})
                               .add(SELECT, {1})
                               .add(CREATEPEN, nullPen())  // 2
                               .add(SELECT, {2})
                               .add(RECTANGLE, {10, 10, 0, 0})
                               .add(RESTOREDC, {-1})  // back to the blue pen and the white brush
                               .add(RECTANGLE, {39, 39, 30, 30})
                               .bytes();
    const QImage img = playMetafile(wmf);
    EXPECT_TRUE(near(at(img, 20, 20), 0x0000FF)) << "the line";
    EXPECT_TRUE(clear(at(img, 20, 25)));
    EXPECT_TRUE(near(at(img, 5, 5), 0x00FF00));
    EXPECT_TRUE(near(at(img, 35, 35), 0xFFFFFF)) << "the default brush after the restore";
    EXPECT_TRUE(near(at(img, 30, 35), 0x0000FF)) << "outlined with the restored pen";
}

TEST(WmfPlayer, TextInTheFontsCharacterSet) {
    // 新細明體 in Big5 as the face, then 中 (A4 A4) at the top left, 30 units high.
    const std::vector<int> font = {-30, 0, 0, 0, 700, 0, 136 << 8, 0, 0, 0x73B7, 0xD3B2, 0xFAA9, 0xE9C5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const QByteArray wmf = Records(40, 40)
                               .add(CREATEFONT, font)
                               .add(SELECT, {0})
                               .add(SETBKMODE, {1})
                               .add(TEXTOUT, {2, 0xA4A4, 4, 4})  // length, the bytes, y, x
                               .bytes();
    const QImage img = playMetafile(wmf);
    int ink = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ink += qAlpha(img.pixel(x, y)) > 128;
    EXPECT_GT(ink, 40) << "the character is drawn";
    EXPECT_TRUE(clear(at(img, 39, 39)));
}

TEST(WmfPlayer, StretchedBitmaps) {
    // A 2 by 2 bottom-up 24-bit bitmap: red and green below, blue and white above.
    std::vector<int> dib = {40, 0, 2, 0, 2, 0, 1, 24, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    auto pixels = [&](std::uint32_t a, std::uint32_t b) {  // two pixels of a row, padded to four bytes
        const unsigned char bytes[8] = {static_cast<unsigned char>(a & 0xFF), static_cast<unsigned char>(a >> 8 & 0xFF),
                                        static_cast<unsigned char>(a >> 16), static_cast<unsigned char>(b & 0xFF),
                                        static_cast<unsigned char>(b >> 8 & 0xFF), static_cast<unsigned char>(b >> 16), 0, 0};
        for (int i = 0; i < 8; i += 2) dib.push_back(bytes[i] | (bytes[i + 1] << 8));
    };
    pixels(0xFF0000, 0x00FF00);  // the bottom row comes first
    pixels(0x0000FF, 0xFFFFFF);
    // rop SRCCOPY, colour use, source h w y x, destination h w y x, the bitmap
    const QByteArray wmf = Records(40, 40).add(STRETCHDIB, concat({{0x0020, 0x00CC, 0, 2, 2, 0, 0, 40, 40, 0, 0}, dib})).bytes();
    const QImage img = playMetafile(wmf);
    EXPECT_TRUE(near(at(img, 5, 5), 0x0000FF));
    EXPECT_TRUE(near(at(img, 35, 5), 0xFFFFFF));
    EXPECT_TRUE(near(at(img, 5, 35), 0xFF0000));
    EXPECT_TRUE(near(at(img, 35, 35), 0x00FF00));
}

TEST(WmfPlayer, BrokenFiles) {
    EXPECT_THROW(playMetafile(QByteArray("BM not a metafile at all")), forms::PictureError);
    EXPECT_THROW(playMetafile(Records(40, 40).bytes().left(30)), forms::PictureError);
    EXPECT_THROW(metafileSize(Records().plain().add(RECTANGLE, {1, 1, 0, 0}).bytes()), forms::PictureError)
        << "no size anywhere";
    EXPECT_THROW(metafileSize(Records(0, 40).bytes()), forms::PictureError);

    const auto filled = Records(20, 20).add(CREATEBRUSH, solidBrush(0xFF0000)).add(SELECT, {0}).add(RECTANGLE, {10, 10, 0, 0});
    // A record claiming more than the file holds ends the picture; what came before stays.
    QImage img = playMetafile(Records(filled).raw(1000, RECTANGLE).bytes(false));
    EXPECT_TRUE(near(at(img, 5, 5), 0xFF0000));
    // So does a record of size 0.
    img = playMetafile(Records(filled).raw(0, RECTANGLE).add(RECTANGLE, {20, 20, 10, 10}).bytes());
    EXPECT_TRUE(clear(at(img, 15, 15)));
    // Counts beyond the record, selections of objects that are not there, a bitmap cut short.
    img = playMetafile(Records(filled)
                           .add(POLYGON, {30000, 0, 0, 5, 5})
                           .add(SELECT, {77})
                           .add(SELECT, {-1})
                           .add(STRETCHDIB, {0x0020, 0x00CC, 0, 2, 2, 0, 0, 20, 20, 0, 0, 40, 0, 5})
                           .add(RECTANGLE, {20, 20, 15, 15})
                           .bytes());
    EXPECT_TRUE(near(at(img, 17, 17), 0xFF0000)) << "the records after them still play";
}

// ---- the stand-in disc's metafiles ----

QImage fromDisc(const char* name) {
    QtPictureDecoder decoder;
    const forms::DecodedPicture d = decoder.decode(lx::testing::discDir() / "lxtyp" / name);
    return *static_cast<const QImage*>(d.native.get());
}

int inked(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 128;
    return n;
}

TEST(WmfPlayerOnTheDisc, TheUsageDrillsPicturesFitTheirBoxes) {
    const QImage clap = fromDisc("clap.wmf"), hammer = fromDisc("hammer.wmf"), hammer1 = fromDisc("hammer1.wmf");
    // The applause boxes are 375 by 495 twips with a border; the hammer's corner 1335 square.
    EXPECT_EQ(clap.size(), QSize(21, 29));
    EXPECT_EQ(hammer.size(), QSize(89, 89));
    EXPECT_EQ(hammer1.size(), QSize(89, 89));
    for (const QImage* img : {&clap, &hammer, &hammer1}) {
        const int area = img->width() * img->height();
        EXPECT_GT(inked(*img), area / 8) << "filled shapes";
        EXPECT_LT(inked(*img), area) << "and room around them";
    }
    EXPECT_NE(hammer, hammer1) << "two frames of the animation";
    // The hands are skin-coloured inside.
    EXPECT_TRUE(near(clap.pixel(6, 18), 0xFFCDA0));
}

}  // namespace
}  // namespace lx::view
