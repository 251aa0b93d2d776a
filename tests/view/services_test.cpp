// The picture decoder, the message boxes and the program options.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDialog>
#include <QtEndian>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <fstream>

#include "platform/big5.h"
#include "view/message_box.h"
#include "view/pictures.h"
#include "view/runtime.h"
#include "view/text.h"

namespace lx::view {
namespace {

using forms::MsgButtons;
using forms::MsgIcon;
using forms::MsgResult;

// Each test writes its inputs into its own temporary folder, which goes away with the fixture, and
// reads them back through one QtPictureDecoder.
class PictureDecoderTest : public testing::Test {
protected:
    // Writes the bytes under the name inside the folder and returns the full path; a failed open
    // is recorded as a test failure, but the path is still returned.
    std::filesystem::path write(const QString& name, const QByteArray& bytes) {
        QFile f(dir_.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName().toStdString();
    }
    QTemporaryDir dir_;
    QtPictureDecoder decoder_;
};

TEST_F(PictureDecoderTest, DecodesCommonFormatsToSharedImages) {
    QImage src(5, 3, QImage::Format_RGB32);
    src.fill(QColor(10, 200, 30));
    src.setPixel(4, 2, qRgb(255, 0, 0));
    // Qt saves the image in each format, and the decoder reads it back; the single red pixel at
    // 4,2 must come back at the same place, so rows and columns keep their order and orientation.
    for (const char* format : {"BMP", "PNG"}) {
        const QString path = dir_.filePath(QStringLiteral("p.") + QString::fromLatin1(format).toLower());
        ASSERT_TRUE(src.save(path, format)) << format;
        const forms::DecodedPicture d = decoder_.decode(path.toStdString());
        EXPECT_EQ(d.widthPx, 5) << format;
        EXPECT_EQ(d.heightPx, 3) << format;
        // The decoded picture goes through makeEmbeddedPicture and imageOf before any pixel is
        // checked, so the test covers the whole way from file to a drawable QImage.
        auto pic = forms::makeEmbeddedPicture(d, "p");
        const QImage img = imageOf(pic);
        ASSERT_FALSE(img.isNull()) << format;
        EXPECT_EQ(img.pixel(4, 2), qRgb(255, 0, 0)) << format;
        EXPECT_EQ(img.pixel(0, 0), qRgb(10, 200, 30)) << format;
    }
}

// One icon file holding the given images, one directory entry each.
QByteArray iconFile(const std::vector<QImage>& images) {
    // entries gathers the 16-byte directory entry of each single-image file; data gathers the
    // image bytes that entry points to.
    std::vector<QByteArray> entries, data;
    for (const QImage& img : images) {
        QByteArray single;
        QBuffer buf(&single);
        buf.open(QIODevice::WriteOnly);
        EXPECT_TRUE(img.save(&buf, "ICO"));
        // Qt writes each image as an icon file of its own: a 6-byte header, then one 16-byte entry
        // whose little-endian field at byte 12 tells where the image data begins.
        entries.push_back(single.mid(6, 16));
        const quint32 offset = qFromLittleEndian<quint32>(single.constData() + 6 + 12);
        data.push_back(single.mid(static_cast<qsizetype>(offset)));
    }
    // The new header keeps the first four bytes of the format and stores the image count in one
    // byte followed by a zero high byte, so at most 255 images fit.
    QByteArray out("\0\0\1\0", 4);
    out.append(static_cast<char>(images.size())).append('\0');
    // The first image's data begins after the header and all entries; with two images that is 6 +
    // 2 × 16 = 38, and each later offset adds the size of the data before it.
    quint32 offset = static_cast<quint32>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        QByteArray e = entries[i];
        // Only the data offset is rewritten; the other fields of each entry stay as Qt wrote them.
        qToLittleEndian<quint32>(offset, e.data() + 12);
        out += e;
        offset += static_cast<quint32>(data[i].size());
    }
    for (const QByteArray& d : data) out += d;
    return out;
}

TEST_F(PictureDecoderTest, IconsShowTheirStandardSizeAndJpegsDecode) {
    QImage small(16, 16, QImage::Format_ARGB32), big(32, 32, QImage::Format_ARGB32);
    small.fill(Qt::red);
    big.fill(Qt::transparent);
    big.setPixel(5, 5, qRgba(0, 0, 255, 255));
    EXPECT_EQ(decoder_.decode(write("one.ico", iconFile({small}))).widthPx, 16);
    const auto both = decoder_.decode(write("two.ico", iconFile({small, big})));
    // Of a 16 and a 32 pixel image, the decoder reports the 32 pixel one; the transparent corner
    // and the blue pixel at 5,5 exist only in that image, so the checks below also show which
    // image was taken.
    EXPECT_EQ(both.widthPx, 32);
    const QImage img = imageOf(forms::makeEmbeddedPicture(both, "two"));
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);  // icons keep their transparency
    EXPECT_EQ(img.pixel(5, 5), qRgba(0, 0, 255, 255));

    const QString jpg = dir_.filePath(QStringLiteral("p.jpg"));
    // The image is made opaque before it is saved as JPEG, and only the height of the result is
    // checked.
    ASSERT_TRUE(big.convertToFormat(QImage::Format_RGB32).save(jpg, "JPEG"));
    EXPECT_EQ(decoder_.decode(jpg.toStdString()).heightPx, 32);
}

TEST_F(PictureDecoderTest, ReadsRunLengthEncodedBitmaps) {
    // 4 by 2 pixels, 8 bits with run-length encoding; palette: 0 black, 1 red.
    const unsigned char bytes[] = {
        'B', 'M', 72, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,                    // file header
        40, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 1, 0, 8, 0, 1, 0, 0, 0,      // info header, BI_RLE8
        10, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 255, 0,                                          // palette
        4, 1, 0, 0,                                                        // bottom row: 4 x red
        2, 0, 2, 1, 0, 1,                                                  // top row: 2 black, 2 red; end
    };
    const auto path = write("rle.bmp", QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes));
    const auto d = decoder_.decode(path);
    const QImage img = imageOf(forms::makeEmbeddedPicture(d, "rle"));
    ASSERT_EQ(img.size(), QSize(4, 2));
    // Bitmap rows are stored bottom first, so the first run line (all red) is image row 1, and row
    // 0 is the second line, with black at x 0 and 1.
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(3, 0), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(0, 1), qRgb(255, 0, 0));
}

// A 24-bit bitmap of the size, every pixel the colour.
QByteArray bitmapBytes(int w, int h, QColor colour, const char* format = "BMP") {
    // The image is encoded in memory with the named Qt format, so this helper also gives the JPEG
    // bytes used below.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(img.save(&buf, format));
    return bytes;
}

// 8 by 8 pixels, 8 bits with run-length encoding: every row one run of palette colour 1 (red).
QByteArray runLengthBitmap() {
    // The file is built field by field; put32 and put16 append the raw bytes of each value in host
    // byte order.
    QByteArray b("BM", 2);
    auto put32 = [&](quint32 v) { b.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](quint16 v) { b.append(reinterpret_cast<const char*>(&v), 2); };
    const QByteArray pixels = QByteArray("\x08\x01\x00\x00", 4).repeated(7) + QByteArray("\x08\x01\x00\x01", 4);
    // File size and pixel offset: the 14-byte file header, the 40-byte info header and two 4-byte
    // palette entries make 62, and eight rows of four run bytes bring the file to 94.
    put32(14 + 40 + 8 + static_cast<quint32>(pixels.size())), put32(0), put32(14 + 40 + 8);
    // Width 8, height 8, one plane, 8 bits per pixel, compression 1, and the length of the run
    // data.
    put32(40), put32(8), put32(8), put16(1), put16(8), put32(1), put32(static_cast<quint32>(pixels.size()));
    // Two palette colours are in use.
    put32(2835), put32(2835), put32(2), put32(0);
    b.append(QByteArray("\0\0\0\0\0\0\xFF\0", 8));
    return b + pixels;
}

TEST_F(PictureDecoderTest, PicturesCutShortOrBrokenAreNotLoaded) {
    const QByteArray bmp = bitmapBytes(40, 30, Qt::green), rle = runLengthBitmap();
    const QByteArray jpg = bitmapBytes(40, 30, Qt::blue, "JPEG");
    QImage iconImage(32, 32, QImage::Format_ARGB32);
    iconImage.fill(Qt::red);
    const QByteArray ico = iconFile({iconImage});
    // The whole files load; every cut of them is refused.
    for (const auto& [name, bytes] : {std::pair{"whole.bmp", bmp}, {"whole.rle", rle}, {"whole.jpg", jpg}, {"whole.ico", ico}})
        EXPECT_NO_THROW(decoder_.decode(write(name, bytes))) << name;
    // rle.left(58) ends four bytes into the palette, because the headers take 54; dropping 9 of
    // the 94 bytes keeps 23 of the 32 run bytes, which begin at 62.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut-in-pixels.bmp", bmp.left(bmp.size() - 100)},
        {"cut-by-a-byte.bmp", bmp.left(bmp.size() - 1)},
        {"cut-in-palette.bmp", rle.left(58)},
        {"cut-in-runs.bmp", rle.left(rle.size() - 9)},
        {"runs-without-end.bmp", rle.left(rle.size() - 2)},
        {"cut-header.bmp", bmp.left(20)},
        {"cut.jpg", jpg.left(jpg.size() * 2 / 3)},
        {"cut.ico", ico.left(ico.size() - 200)},
        {"empty.jpg", QByteArray()},
        {"text.bmp", QByteArray("BM this is no bitmap")},
        {"no-picture.bmp", QByteArray("hello, world\n")},
        {"drawing.wmf", QByteArray("\xD7\xCD\xC6\x9A\0\0\0\0", 8)},
    };
    // Each case must throw PictureError: a normal return is reported as a failure, and any other
    // exception fails the test as well.
    for (const auto& c : cases) {
        try {
            decoder_.decode(write(c.name, c.bytes));
            ADD_FAILURE() << c.name << " decoded";
        } catch (const forms::PictureError& e) {
            // The reason alone, for the learner: the program names the file as the disc names it.
            const std::string why = e.what();
            // The reason must not contain the temporary folder's path.
            EXPECT_EQ(why.find(dir_.path().toStdString()), std::string::npos) << why;
            // No byte of the reason may count as a letter for isalpha, so a reason worded in Latin
            // letters fails here.
            EXPECT_TRUE(std::none_of(why.begin(), why.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }))
                << c.name << ": " << why;
        }
    }
    // A path that does not exist and a path that names a folder must throw the same error type as
    // a broken file.
    EXPECT_THROW(decoder_.decode(dir_.filePath(QStringLiteral("missing.bmp")).toStdString()), forms::PictureError);
    EXPECT_THROW(decoder_.decode(dir_.path().toStdString()), forms::PictureError);  // a folder
}

TEST_F(PictureDecoderTest, NamesStoredAsBig5AreOpenedByTheirBytes) {
    const std::string name = utf8ToBig5("p5x1氏.bmp");
    // The Big5 bytes must differ from the UTF-8 ones; otherwise the test could not tell the two
    // encodings apart.
    ASSERT_NE(name, "p5x1氏.bmp");
    const std::filesystem::path p = std::filesystem::path(dir_.path().toStdString()) / name;
    const QByteArray bytes = bitmapBytes(7, 5, Qt::red);
    // The file is created under the raw Big5 bytes, and the decoder is given the same
    // std::filesystem::path.
    std::ofstream(p, std::ios::binary).write(bytes.constData(), bytes.size());
    EXPECT_EQ(decoder_.decode(p).widthPx, 7);
}

// Runs one box and answers it from inside its modal loop.
template <class Inspect>
MsgResult runBox(const forms::MessageBoxRequest& req, Inspect inspect, int scale = 1) {
    QtMessageBoxes boxes(scale);
    // The inspection is queued on the dialog with a zero-delay timer, so it runs from the event
    // loop once the box is shown and ask is waiting; every inspect in this file ends by answering
    // or closing the box, which lets ask return.
    boxes.setOnShow([&](QDialog& d) { QTimer::singleShot(0, &d, [&] { inspect(d); }); });
    return boxes.ask(req);
}

// Collects the texts of all push buttons under the dialog in findChildren order; the tests compare
// them as the buttons' order.
QStringList buttonTexts(QDialog& d) {
    QStringList out;
    for (QPushButton* b : d.findChildren<QPushButton*>()) out << b->text();
    return out;
}

TEST(MessageBoxes, ButtonsIconAndDefaultAsAsked) {
    // The last field, 2, names the default button, here the second of Yes and No.
    forms::MessageBoxRequest req{"輸入錯誤，請再試！", std::string("錯誤"), MsgButtons::YesNo, MsgIcon::Question, 2};
    QStringList texts;
    QString title, defaultText;
    bool hasIcon = false;
    const MsgResult r = runBox(req, [&](QDialog& d) {
        texts = buttonTexts(d);
        title = d.windowTitle();
        hasIcon = d.findChild<QLabel*>(QStringLiteral("icon")) != nullptr;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->isDefault()) defaultText = b->text();
        // Return goes to the focused widget when there is one, and to the dialog itself otherwise.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_Return);
    });
    EXPECT_EQ(texts, (QStringList{"是(&Y)", "否(&N)"}));
    EXPECT_EQ(title, QStringLiteral("錯誤"));
    EXPECT_TRUE(hasIcon);
    EXPECT_EQ(defaultText, QStringLiteral("否(&N)"));
    EXPECT_EQ(r, MsgResult::No);  // Enter takes the default button
}

// Text and buttons grow with the view's scale; so does the icon's drawing, not only its room.
TEST(MessageBoxes, TheIconIsDrawnAtTheScale) {
    // Finds the bounding box of every pixel of the icon label's pixmap whose alpha is above 128.
    const auto iconInk = [](MsgIcon icon, int scale) {
        QRect ink;
        runBox(forms::MessageBoxRequest{"?", std::string("t"), MsgButtons::OK, icon, 1}, [&](QDialog& d) {
            const QImage img = d.findChild<QLabel*>(QStringLiteral("icon"))->pixmap().toImage();
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qAlpha(img.pixel(x, y)) > 128) ink |= QRect(x, y, 1, 1);
            d.accept();
        }, scale);
        return ink;
    };
    for (MsgIcon icon : {MsgIcon::Critical, MsgIcon::Question, MsgIcon::Exclamation, MsgIcon::Information}) {
        SCOPED_TRACE(static_cast<int>(icon));
        const QRect one = iconInk(icon, 1), two = iconInk(icon, 2);
        // A box wider than 20 pixels at scale 1 shows that an icon was drawn at all; two empty
        // boxes would pass the doubling check below, since 2 × 0 − 2 is below 0.
        ASSERT_GT(one.width(), 20);
        // At scale 2 each side must be at least twice its size at scale 1, less 2 pixels: 32 wide
        // at scale 1 requires 62 or more.
        EXPECT_GE(two.width(), 2 * one.width() - 2);
        EXPECT_GE(two.height(), 2 * one.height() - 2);
    }
}

TEST(MessageBoxes, AnEmptyTitleShowsTheProgramsTitle) {
    const QString before = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("晶格課程"));
    QString title;
    runBox(forms::MessageBoxRequest{"光碟尚未預備好！", std::string(), MsgButtons::OK, MsgIcon::None, 1}, [&](QDialog& d) {
        title = d.windowTitle();
        d.done(0);
    });
    // The name is restored before the check, so even a failing check leaves later tests with the
    // old name.
    QCoreApplication::setApplicationName(before);
    EXPECT_EQ(title, QStringLiteral("晶格課程"));
}

TEST(MessageBoxes, AnswersByKey) {
    const struct {
        MsgButtons buttons;
        int key;
        MsgResult expected;
    } cases[] = {
        {MsgButtons::YesNo, Qt::Key_Y, MsgResult::Yes},
        {MsgButtons::YesNoCancel, Qt::Key_Escape, MsgResult::Cancel},
        {MsgButtons::AbortRetryIgnore, Qt::Key_I, MsgResult::Ignore},
        {MsgButtons::RetryCancel, Qt::Key_R, MsgResult::Retry},
        {MsgButtons::OK, Qt::Key_Escape, MsgResult::OK},
        {MsgButtons::OKCancel, Qt::Key_Return, MsgResult::OK},
    };
    // Each case sends one key to the box and compares the answer: Escape gives Cancel where there
    // is one and OK in a box with only OK, and a letter picks the button whose access letter it
    // is.
    for (const auto& c : cases) {
        forms::MessageBoxRequest req{"?", std::string(""), c.buttons, MsgIcon::None, 1};
        const MsgResult r = runBox(req, [&](QDialog& d) { QTest::keyClick(&d, static_cast<Qt::Key>(c.key)); });
        EXPECT_EQ(r, c.expected) << static_cast<int>(c.buttons);
    }
    // Yes/No has no escape: Esc leaves the box open until a button is chosen.
    forms::MessageBoxRequest req{"?", std::string(""), MsgButtons::YesNo, MsgIcon::None, 1};
    bool stillOpen = false;
    // Escape must leave the dialog visible; N then answers No, which also ends the box.
    const MsgResult r = runBox(req, [&](QDialog& d) {
        QTest::keyClick(&d, Qt::Key_Escape);
        stillOpen = d.isVisible();
        QTest::keyClick(&d, Qt::Key_N);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(r, MsgResult::No);
}

TEST(MessageBoxes, LettersInTheTextAreDrawn) {
    forms::MessageBoxRequest req{withGlyphs("加【{FA60}】"), std::string("t"), MsgButtons::OK, MsgIcon::Critical, 1};
    QImage withLetter, withOther;
    runBox(req, [&](QDialog& d) {
        withLetter = d.findChild<QWidget*>(QStringLiteral("messageText"))->grab().toImage();
        d.accept();
    });
    req.text = withGlyphs("加【{FA61}】");
    runBox(req, [&](QDialog& d) {
        withOther = d.findChild<QWidget*>(QStringLiteral("messageText"))->grab().toImage();
        d.reject();
    });
    ASSERT_FALSE(withLetter.isNull());
    EXPECT_EQ(withLetter.size(), withOther.size());
    EXPECT_NE(withLetter, withOther);  // two letters, two shapes: not the same empty box
}

TEST(MessageBoxes, UnderscoresAndAmpersandsOfAPathAreDrawn) {
    // The last line of the box holds the path: what lies below the base line must show too.
    const auto grab = [](const std::string& text) {
        forms::MessageBoxRequest req{text, std::string("t"), MsgButtons::OK, MsgIcon::Exclamation, 1};
        QImage shot;
        runBox(req, [&](QDialog& d) {
            shot = d.findChild<QWidget*>(QStringLiteral("messageText"))->grab().toImage();
            d.accept();
        });
        return shot;
    };
    // A blank and an underscore differ in width; what counts is that the underscore leaves ink.
    const auto ink = [](const QImage& img) {
        // Counts dark pixels, those whose gray level is below 128.
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    const QImage blank = grab("無法載入圖片 e:\\lxtyp\\my pic.bmp"), underscore = grab("無法載入圖片 e:\\lxtyp\\my_pic.bmp");
    ASSERT_EQ(blank.height(), underscore.height());
    // The underscore must leave at least three more dark pixels than the blank, in a text of the
    // same height.
    EXPECT_GE(ink(underscore), ink(blank) + 3);
    const QImage amp = grab("e:\\lxtyp\\a&b.bmp"), plain = grab("e:\\lxtyp\\ab.bmp");
    EXPECT_GT(amp.width(), plain.width());  // the & is a character, no access mark
}

// A title bar shows the box's title beside its icon and buttons: a short text under a long title
// gets a box wide enough for the title in the title bar's font; a short title changes nothing.
TEST(MessageBoxes, TheBoxIsWideEnoughForItsTitle) {
    struct Shown {
        int width = 0;
        int textLeft = 0;
    };
    // Shows the box at the scale and keeps its width and the left edge of its text widget.
    const auto show = [](const std::string& text, const std::string& title, int scale) {
        Shown shown;
        runBox(forms::MessageBoxRequest{text, title, MsgButtons::OK, MsgIcon::Information, 1}, [&](QDialog& d) {
            shown.width = d.width();
            shown.textLeft = d.findChild<QWidget*>(QStringLiteral("messageText"))->x();
            d.accept();
        }, scale);
        return shown;
    };
    const std::string title = "找不到晶格課程光碟，請檢查你的光碟盤！", more = "！！";
    const std::string text = "你敞未能達至標準，請多練一次";
    int widthAtOne = 0;
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const QFont font = titleBarFont(scale);
        EXPECT_TRUE(font.bold());
        // plain puts a short title over a long text; titled puts a long title over a short text.
        const Shown plain = show(text, "抱歉", scale), titled = show("錯誤", title, scale);
        // The title, the window's icon and three buttons of 16 pixels.
        EXPECT_GE(titled.width, textWidth(QString::fromStdString(title), font, scale) + 4 * 16 * scale);
        // A longer title widens the box by just its own added width...
        EXPECT_EQ(show("錯誤", title + more, scale).width - titled.width,
                  static_cast<int>(std::lround(textWidth(QString::fromStdString(more), font, scale))));
        // ...and the text keeps its place beside the icon.
        EXPECT_EQ(titled.textLeft, plain.textLeft);
        // The titled width at scale 1 is kept, so at scale 2 the box must be twice as wide, within
        // 2 pixels.
        if (scale == 1) widthAtOne = titled.width;
        else EXPECT_NEAR(titled.width, 2 * widthAtOne, 2);
        // Under a text wider than its title, the title does not count.
        EXPECT_EQ(plain.width, show(text, "t", scale).width);
    }
}

// takeScaleOption takes --scale N or --scale=N out of argv, lowers argc and returns the scale; it
// returns 0 when the value is 0 or not a number, or when the option is absent, and it still
// removes a refused option.
TEST(ProgramOptions, ScaleOptionIsTakenOutOfTheArguments) {
    const struct {
        std::vector<std::string> args;
        int scale;
        std::vector<std::string> rest;
    } cases[] = {
        {{"prog", "--scale", "2"}, 2, {"prog"}},
        {{"prog", "--drive", "e=/x", "--scale=3", "y"}, 3, {"prog", "--drive", "e=/x", "y"}},
        {{"prog", "--scale", "0"}, 0, {"prog"}},
        {{"prog", "--scale", "x"}, 0, {"prog"}},
        {{"prog", "a"}, 0, {"prog", "a"}},
    };
    for (const auto& c : cases) {
        // argv points into storage, a copy owned by the loop body, so the function can shift
        // writable pointers without touching the cases.
        std::vector<std::string> storage = c.args;
        std::vector<char*> argv;
        for (auto& a : storage) argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(c.args.size());
        EXPECT_EQ(takeScaleOption(argc, argv.data()), c.scale);
        EXPECT_EQ(std::vector<std::string>(argv.begin(), argv.begin() + argc), c.rest);
        // argv stays ended by a null pointer at the new argc.
        EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
    }
}

// A program started by another keeps the scale that one was asked for, unless given its own.
TEST(ProgramOptions, ScaleComesFromTheCommandLineElseFromTheStartingProgram) {
    // LXTYP_SCALE holds the inherited scale, used only where the command line gives no valid
    // scale: with --scale x and 2 inherited the result is 2, while an empty, non-numeric or 17
    // value gives 0.
    const struct {
        std::vector<std::string> args;
        const char* inherited;
        int scale;
    } cases[] = {
        {{"prog"}, "2", 2},
        {{"prog", "--scale", "3"}, "2", 3},
        {{"prog"}, nullptr, 0},
        {{"prog"}, "", 0},
        {{"prog"}, "2x", 0},
        {{"prog"}, "17", 0},
        {{"prog", "--scale", "x"}, "2", 2},
    };
    for (const auto& c : cases) {
        // setenv overwrites whatever the previous case left; unsetenv covers the case with no
        // inherited scale.
        if (c.inherited) ::setenv("LXTYP_SCALE", c.inherited, 1);
        else ::unsetenv("LXTYP_SCALE");
        std::vector<std::string> storage = c.args;
        std::vector<char*> argv;
        for (auto& a : storage) argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(c.args.size());
        EXPECT_EQ(requestedScale(argc, argv.data()), c.scale) << (c.inherited ? c.inherited : "unset");
        // In every case the option, valid or not, is taken out, leaving only the program name.
        EXPECT_EQ(argc, 1);
    }
    ::unsetenv("LXTYP_SCALE");
}

}  // namespace
}  // namespace lx::view
