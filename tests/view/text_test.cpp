// Text layout with letter glyphs, the font table and the key translation.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <cmath>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include "common/glyphs.h"
#include "forms/types.h"
#include "view/fonts.h"
#include "view/geometry.h"
#include "view/keys.h"
#include "view/text.h"

namespace lx::view {
namespace {

QFont ming(double points = 9, int scale = 1) { return qtFont(forms::Font{"新細明體", points}, scale); }

TEST(FontTable, WindowsNamesMapToInstalledFamilies) {
    const struct {
        const char* name;
        const char* family;
    } cases[] = {
        {"新細明體", "AR PL UMing TW"}, {"細明體", "AR PL UMing TW"},        {"PMingLiU", "AR PL UMing TW"},
        {"標楷體", "AR PL UKai TW"},    {"DFKai-SB", "AR PL UKai TW"},       {"金梅毛行書", "AR PL UKai TW"},
        {"華康楷書體W5", "AR PL UKai TW"}, {"Comic Sans MS", "Comic Neue"},  {"comic sans ms", "Comic Neue"},
        {"Times New Roman", "Liberation Serif"}, {"MS Serif", "Liberation Serif"}, {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"}, {"Zurich BlkEx BT", "Liberation Sans"},
        {"Courier New", "Liberation Mono"}, {"華康中黑體", "AR PL UMing TW"}, {"DejaVu Sans", "DejaVu Sans"},
    };
    for (const auto& c : cases) EXPECT_EQ(substituteFamily(c.name), QString::fromUtf8(c.family)) << c.name;
}

TEST(FontTable, SizesArePixelsAtNinetySixDpiTimesScale) {
    EXPECT_EQ(ming(9, 1).pixelSize(), 12);
    EXPECT_EQ(ming(9, 2).pixelSize(), 24);
    EXPECT_EQ(ming(26.25, 1).pixelSize(), 35);
    EXPECT_EQ(ming(15.75, 1).pixelSize(), 21);
    const QFont bold = qtFont(forms::Font{"Arial", 12, true}, 1);
    EXPECT_TRUE(bold.bold());
    EXPECT_EQ(bold.families().front(), QStringLiteral("Liberation Sans"));
    // The installed family really is what Qt resolves to.
    EXPECT_EQ(QFontInfo(ming()).family(), QStringLiteral("AR PL UMing TW"));
}

TEST(Wrap, ChineseBreaksAnywhereLatinWordsMoveWhole) {
    const QFont f = ming();
    const qreal cjk = QFontMetricsF(f).horizontalAdvance(QChar(0x4E2D));
    // A label one character wide shows one character a row, punctuation too.
    EXPECT_EQ(wrapText(QStringLiteral("第一組"), f, cjk, 1), (QStringList{"第", "一", "組"}));
    EXPECT_EQ(wrapText(QStringLiteral("輸入錯誤，請再試！"), f, cjk, 1).size(), 9);
    // Narrower than one character: still one a row, never an empty row.
    EXPECT_EQ(wrapText(QStringLiteral("加減"), f, 2, 1), (QStringList{"加", "減"}));
    EXPECT_EQ(wrapText(QStringLiteral("第一組第二組"), f, cjk * 4, 1), (QStringList{"第一組第", "二組"}));
    const qreal hello = textWidth(QStringLiteral("hello wo"), f, 1);
    EXPECT_EQ(wrapText(QStringLiteral("hello world"), f, hello, 1), (QStringList{"hello", "world"}));
    // Line breaks of the text are kept, in any of their spellings; no width means no wrapping.
    EXPECT_EQ(wrapText(QStringLiteral("a\r\nb\nc"), f, 0, 1), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(wrapText(QStringLiteral("第一組第二組"), f, 0, 1), (QStringList{"第一組第二組"}));
}

// A line never starts with closing punctuation nor ends with opening punctuation: the character
// before moves on with it. Breaking anywhere is what a text falls back to where that fits and
// keeping its punctuation does not.
TEST(Wrap, PunctuationStaysWithItsNeighbour) {
    const QFont f = ming();
    const qreal cjk = QFontMetricsF(f).horizontalAdvance(QChar(0x4E2D));
    const struct {
        const char* text;
        int width;  // in Chinese characters
        QStringList kept, anywhere;
    } cases[] = {
        {"輸入錯誤，請再試", 4, {"輸入錯", "誤，請再", "試"}, {"輸入錯誤", "，請再試"}},
        {"請稍候。。。", 4, {"請稍", "候。。。"}, {"請稍候。", "。。"}},
        {"請按「確定」鍵", 3, {"請按", "「確", "定」鍵"}, {"請按「", "確定」", "鍵"}},
        {"在（小）字", 3, {"在", "（小）", "字"}, {"在（小", "）字"}},
        {"說明「一」", 3, {"說明", "「一」"}, {"說明「", "一」"}},
        // Blanks at the margin hang; the closing punctuation after them takes the last character.
        {"檔案                    。。。 繼續嗎？", 5, {"檔", "案。。。", "繼續嗎？"}, {"檔案", "。。。 繼", "續嗎？"}},
        // Nothing to keep it with: punctuation starts a line all the same.
        {"，。", 1, {"，", "。"}, {"，", "。"}},
        {"好，。！", 1, {"好", "，", "。", "！"}, {"好", "，", "。", "！"}},
        // Latin words move whole either way.
        {"ab cd", 1, {"ab", "cd"}, {"ab", "cd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(wrapText(text, f, cjk * c.width, 1), c.kept);
        EXPECT_EQ(wrapText(text, f, cjk * c.width, 1, LineBreaks::Anywhere), c.anywhere);
        // In an area with room for every line kept, they are what is shown; where only breaking
        // anywhere fits the area, that is.
        const qreal lh = lineHeight(f, 1);
        const QSizeF roomy(cjk * c.width, lh * static_cast<qreal>(c.kept.size()));
        EXPECT_EQ(linesInArea(text, f, 1, roomy, true), c.kept);
        EXPECT_TRUE(textFits(text, f, 1, roomy, true));
        if (c.anywhere.size() < c.kept.size()) {
            const QSizeF tight(cjk * c.width, lh * static_cast<qreal>(c.anywhere.size()));
            EXPECT_EQ(linesInArea(text, f, 1, tight, true), c.anywhere);
            EXPECT_TRUE(textFits(text, f, 1, tight, true));
        }
    }
}

TEST(Wrap, LettersTakeTheWidthOfAChineseCharacter) {
    const QFont f = ming(12);
    const qreal cjk = QFontMetricsF(f).horizontalAdvance(QChar(0x4E2D));
    const QString letter(QChar(0xE020));  // the letter 加 of the letter font
    ASSERT_NE(tableGlyphFor(0xE020, f), nullptr);
    EXPECT_DOUBLE_EQ(textWidth(letter, f, 1), cjk);
    EXPECT_DOUBLE_EQ(textWidth(QStringLiteral("加【") + letter + QStringLiteral("】"), f, 1),
                     textWidth(QStringLiteral("加【中】"), f, 1));
    EXPECT_EQ(wrapText(letter + letter + letter, f, cjk * 2, 1).size(), 2);
    EXPECT_EQ(tableGlyphFor(0x4E2D, f), nullptr);
}

// A single line rises into the room above its ink where its ink would reach below its area: by
// what it needs, no further than its ink allows, in whole design pixels; several lines never rise.
TEST(Lift, ASingleLineRisesIntoTheRoomAboveItsInk) {
    const struct {
        const char* font;
        double points;
        const char* text;
        qreal height;  // at scale 1
        bool rises;
        bool fits;     // its ink wholly inside once risen
    } cases[] = {
        {"Times New Roman", 9, "Q", 11, true, true},   // the keyboard drill's key letters
        {"Times New Roman", 9, "E", 11, false, true},  // a capital without a tail needs no rise
        {"Times New Roman", 9, "Q", 14, false, true},  // a box as high as the line
        {"Times New Roman", 9, "Q\nQ", 11, false, false},
        {"Times New Roman", 9, "Q", 6, true, false},   // far too low: risen as far as the ink allows
        {"新細明體", 12, "中", 16, false, true},
    };
    for (int s : {1, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.font) + " \"" + c.text + "\" in " + std::to_string(c.height) + " px at scale " +
                         std::to_string(s));
            const QFont f = qtFont(forms::Font{c.font, c.points}, s);
            const QString text = QString::fromUtf8(c.text);
            const QStringList lines = wrapText(text, f, 0, s);
            const qreal h = c.height * s;
            const qreal lift = lineLift(lines, f, s, h);
            EXPECT_EQ(lift > 0, c.rises);
            EXPECT_EQ(std::fmod(lift, s), 0);
            EXPECT_LE(lift, inkTop(lines.front(), f, s));
            EXPECT_EQ(textFits(text, f, s, QSizeF(20 * s, h), false), c.fits);
            if (c.rises && c.fits) {
                EXPECT_LE(inkBottom(lines.front(), f, s) - lift, h);
            }
        }
    }
    // Scale 2 is scale 1 doubled.
    const QFont times1 = qtFont(forms::Font{"Times New Roman", 9}, 1), times2 = qtFont(forms::Font{"Times New Roman", 9}, 2);
    EXPECT_EQ(lineLift({QStringLiteral("Q")}, times2, 2, 22), 2 * lineLift({QStringLiteral("Q")}, times1, 1, 11));
}

TEST(AccessMark, CaptionsShowTheirAccessKeyUnderlined) {
    int u = -2;
    EXPECT_EQ(stripAccessMark(QStringLiteral("完[&E]"), &u), QStringLiteral("完[E]"));
    EXPECT_EQ(u, 2);
    EXPECT_EQ(stripAccessMark(QStringLiteral("A&&B"), &u), QStringLiteral("A&B"));
    EXPECT_EQ(u, -1);
    EXPECT_EQ(stripAccessMark(QStringLiteral("確   定"), &u), QStringLiteral("確   定"));
    EXPECT_EQ(u, -1);
}

// Ink of a text drawn black on white: the number of dark pixels.
int inkOf(const QString& text, const QFont& font, QRect* bounds = nullptr) {
    QImage img(200, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        TextStyle st;
        st.font = font;
        drawTextLine(p, 10, 10, text, st);
    }
    int n = 0;
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                ++n;
                box |= QRect(x, y, 1, 1);
            }
    if (bounds) *bounds = box;
    return n;
}

// Total darkness of a text drawn black on white, in pixels of full ink.
double weightOf(const QString& text, const QFont& font, int scale) {
    QImage img(static_cast<int>(textWidth(text, font, scale)) + 40, static_cast<int>(lineHeight(font, scale)) + 40,
               QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        TextStyle st;
        st.font = font;
        st.scale = scale;
        drawTextLine(p, 20, 20, text, st);
    }
    double n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (255 - qGray(img.pixel(x, y))) / 255.0;
    return n;
}

// The Chinese faces have no bold of their own; bold text in them is emboldened at every size, the
// large titles too, and about as much as the small ones.
TEST(Glyphs, BoldTextIsHeavierAtEverySize) {
    const struct {
        const char* font;
        const char* text;
    } faces[] = {{"新細明體", "學習課程"}, {"標楷體", "學習課程"}, {"Times New Roman", "Typing"}};
    for (const auto& face : faces) {
        for (int scale : {1, 2}) {
            for (double points : {12.0, 36.0, 48.0, 72.0}) {
                SCOPED_TRACE(std::string(face.font) + " " + std::to_string(points) + " pt at scale " + std::to_string(scale));
                forms::Font regular{face.font, points};
                forms::Font bold = regular;
                bold.bold = true;
                const QString text = QString::fromUtf8(face.text);
                const double ratio = weightOf(text, qtFont(bold, scale), scale) / weightOf(text, qtFont(regular, scale), scale);
                EXPECT_GT(ratio, 1.25);
                EXPECT_LT(ratio, 2.6);
            }
        }
    }
    // Just below the size where the view draws the emboldening itself and just above it, the
    // same weight for the size.
    const auto weightPerArea = [](int px) {
        QFont f = qtFont(forms::Font{"新細明體", 12, true}, 1);
        f.setPixelSize(px);
        return weightOf(QStringLiteral("學習課程"), f, 1) / (px * px);
    };
    const double below = weightPerArea(47), above = weightPerArea(48);
    EXPECT_NEAR(above / below, 1.0, 0.15);
}

TEST(Glyphs, LettersAreDrawnFromTheGlyphTableInTheirBox) {
    const QFont f = ming(18);
    const QFontMetricsF fm(f);
    QRect a, b;
    const int inkA = inkOf(QString(QChar(0xE020)), f, &a);
    const int inkB = inkOf(QString(QChar(0xE021)), f, &b);
    EXPECT_GT(inkA, 20);
    EXPECT_GT(inkB, 20);
    // Two letters are two different shapes (no font's empty box for both).
    QImage ia(200, 60, QImage::Format_RGB32), ib(200, 60, QImage::Format_RGB32);
    for (auto [img, cp] : {std::pair{&ia, 0xE020}, std::pair{&ib, 0xE021}}) {
        img->fill(Qt::white);
        QPainter p(img);
        TextStyle st;
        st.font = f;
        drawTextLine(p, 10, 10, QString(QChar(cp)), st);
    }
    EXPECT_NE(ia, ib);
    // And neither is what a fallback font would draw for the code point (the Hong Kong faces of
    // the Ming font hold other characters there).
    QImage byFont(200, 60, QImage::Format_RGB32);
    byFont.fill(Qt::white);
    {
        QPainter p(&byFont);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(10, 10 + fm.ascent()), QString(QChar(0xE020)));
    }
    EXPECT_NE(ia, byFont);
    // The ink stays inside the box of one Chinese character at the pen position.
    const QRectF box(10, 10, fm.horizontalAdvance(QChar(0x4E2D)), fm.height());
    EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(QRectF(a))) << a.x() << "," << a.y() << " " << a.width() << "x" << a.height();
    // Engraved (disabled) text is grey, not black.
    QImage grey(200, 60, QImage::Format_RGB32);
    grey.fill(Qt::white);
    {
        QPainter p(&grey);
        TextStyle st;
        st.font = f;
        st.disabled = true;
        drawTextLine(p, 10, 10, QStringLiteral("字") + QChar(0xE020), st);
    }
    bool anyGrey = false, anyBlack = false;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const int g = qGray(grey.pixel(x, y));
            anyBlack |= g < 40;
            anyGrey |= g > 100 && g < 160;
        }
    EXPECT_TRUE(anyGrey);
    EXPECT_FALSE(anyBlack);
}

// A user-defined character that the letter table does not hold shows as an empty box in its
// cell, never as whatever a fallback font keeps at that code.
TEST(Glyphs, AUserDefinedCharacterWithoutAShapeIsAnEmptyBox) {
    constexpr char32_t unknown = 0xF8F0;
    ASSERT_EQ(glyphs::byCodePoint(unknown), nullptr);
    const QFont f = ming(18);
    const QFontMetricsF fm(f);
    ASSERT_TRUE(missingLetter(unknown, f));
    const QString text = QStringLiteral("字") + QChar(static_cast<char16_t>(unknown)) + QStringLiteral("字");
    EXPECT_EQ(textWidth(text, f, 1), 3 * textWidth(QStringLiteral("字"), f, 1));
    QImage img(200, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        TextStyle st;
        st.font = f;
        drawTextLine(p, 10, 10, text, st);
    }
    const qreal cell = textWidth(QStringLiteral("字"), f, 1);
    const QRect middle(static_cast<int>(10 + cell), 10, static_cast<int>(cell), static_cast<int>(lineHeight(f, 1)));
    int ink = 0, left = middle.right(), right = middle.left();
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                ++ink;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(ink, 20) << "the box is drawn";
    EXPECT_GT(right - left, cell / 2) << "a box nearly as wide as the cell";
    const QPoint centre((left + right) / 2, middle.top() + middle.height() / 2);
    EXPECT_GT(qGray(img.pixel(centre)), 200) << "and empty inside";
}

QKeyEvent key(int k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {}) {
    return QKeyEvent(QEvent::KeyPress, k, m, text);
}

TEST(Keys, QtKeysBecomeTheToolkitsCodes) {
    const struct {
        int qtKey;
        Qt::KeyboardModifiers mods;
        const char* text;
        int code;
        int ascii;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", 65, 97},
        {Qt::Key_A, Qt::ShiftModifier, "A", 65, 65},
        {Qt::Key_Z, Qt::NoModifier, "z", 90, 122},
        {Qt::Key_5, Qt::NoModifier, "5", 53, 53},
        {Qt::Key_5, Qt::KeypadModifier, "5", 101, 53},
        {Qt::Key_Return, Qt::NoModifier, "\r", 13, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "", 13, 13},
        {Qt::Key_Backspace, Qt::NoModifier, "", 8, 8},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, 27},
        {Qt::Key_Tab, Qt::NoModifier, "\t", 9, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", 9, 9},
        {Qt::Key_Space, Qt::NoModifier, " ", 32, 32},
        {Qt::Key_F1, Qt::NoModifier, "", 112, 0},
        {Qt::Key_F3, Qt::NoModifier, "", 114, 0},
        {Qt::Key_F12, Qt::NoModifier, "", 123, 0},
        {Qt::Key_Left, Qt::NoModifier, "", 37, 0},
        {Qt::Key_Down, Qt::NoModifier, "", 40, 0},
        {Qt::Key_Semicolon, Qt::NoModifier, ";", 186, 59},
        {Qt::Key_Comma, Qt::NoModifier, ",", 188, 44},
        {Qt::Key_Shift, Qt::ShiftModifier, "", 16, 0},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", 46, 0},
        {Qt::Key_unknown, Qt::NoModifier, "中", 0, 0},
    };
    for (const auto& c : cases) {
        const QKeyEvent e = key(c.qtKey, c.mods, QString::fromUtf8(c.text));
        EXPECT_EQ(keyCodeOf(e), c.code) << c.qtKey;
        EXPECT_EQ(keyAsciiOf(e), c.ascii) << c.qtKey;
    }
    EXPECT_EQ(shiftBitsOf(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(shiftBitsOf(Qt::ControlModifier), 2);
}

TEST(Scale, LargestWholeScaleAtWhichTheOldScreenFits) {
    EXPECT_EQ(fittingScale({1024, 768}), 1);
    EXPECT_EQ(fittingScale({1600, 1200}), 2);
    EXPECT_EQ(fittingScale({1920, 1080}), 1);
    EXPECT_EQ(fittingScale({2560, 1400}), 2);
    EXPECT_EQ(fittingScale({3840, 2160}), 3);
    EXPECT_EQ(fittingScale({640, 480}), 1);
}

TEST(Geometry, TouchingRectanglesStayTouching) {
    // 15 twips a pixel; at scale 2 the edges are rounded, not the sizes.
    EXPECT_EQ(pixelRect({240, 240, 3240, 525}, 1), QRect(16, 16, 216, 35));
    EXPECT_EQ(pixelRect({240, 240, 3240, 525}, 2), QRect(32, 32, 432, 70));
    const QRect a = pixelRect({0, 0, 1007, 100}, 1), b = pixelRect({1007, 0, 1000, 100}, 1);
    EXPECT_EQ(a.right() + 1, b.left());
    EXPECT_EQ(toTwips(33, 1), 495);
    EXPECT_EQ(toTwips(33, 3), 165);
    EXPECT_EQ(qColor(0xFFFBFF), QColor(0xFF, 0xFB, 0xFF));
    EXPECT_EQ(qColor(0xC00000), QColor(0x00, 0x00, 0xC0));
}

}  // namespace
}  // namespace lx::view
