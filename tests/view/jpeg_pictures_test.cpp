// JPEG pictures as a disc may hold them: the data ends with its end mark, possibly followed by
// padding a writer added; a file cut before its end mark is a picture that cannot be loaded, and
// the learner reads why in Chinese after the picture's Windows path.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "forms/picture_cache.h"
#include "test_app.h"
#include "view/pictures.h"

namespace lx::view {
namespace {

QByteArray jpegOf(int width, int height, int quality = 90, bool progressive = false) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 5 % 256, y * 7 % 256, (x + y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);  // several scans, with tables between them
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// The picture with a small JPEG of itself as its JFIF extension thumbnail, right after its start
// mark: the thumbnail's own end mark stands early in the file.
QByteArray withThumbnail(const QByteArray& jpeg) {
    const QByteArray thumb = jpegOf(8, 6, 50);
    QByteArray body = QByteArray("JFXX\0\x10", 6) + thumb;
    const int length = static_cast<int>(body.size()) + 2;
    QByteArray segment("\xFF\xE0", 2);
    segment.append(static_cast<char>(length >> 8)).append(static_cast<char>(length & 0xFF));
    return jpeg.left(2) + segment + body + jpeg.mid(2);
}

QByteArray padded(const QByteArray& bytes, qsizetype count, char fill) { return bytes + QByteArray(count, fill); }

class JpegPictures : public ::testing::Test {
protected:
    JpegPictures() {
        disc_ = h_.mount('e', "disc");
        std::filesystem::create_directories(disc_ / "lxtyp" / "p15bmp");
    }
    std::string put(const std::string& name, const QByteArray& bytes) {
        h_.root.write("disc/lxtyp/p15bmp/" + name, bytes.toStdString());
        return "e:\\lxtyp\\p15bmp\\" + name;
    }

    lx::testing::Harness h_;
    std::filesystem::path disc_;
    QtPictureDecoder decoder_;
    forms::CachingPictureDecoder pictures_{decoder_};
    forms::Application app_{"test", forms::Services{&h_.boxes, &h_.clock, &h_.random, &h_.files, &h_.sound,
                                                    &h_.starter, &pictures_}};
};

TEST_F(JpegPictures, PaddingAfterTheEndMarkIsNoDamage) {
    const QByteArray jpg = jpegOf(48, 32), thumbnailed = withThumbnail(jpg);
    ASSERT_TRUE(jpg.endsWith(QByteArray("\xFF\xD9", 2)));
    const qsizetype toKilobyte = 1024 - jpg.size() % 1024 + 1024;  // more than a kilobyte of zeros
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"whole.jpg", jpg},
        {"progressive.jpg", padded(jpegOf(48, 32, 90, true), 100, '\0')},
        {"two-zeros.jpg", padded(jpg, 2, '\0')},
        {"end-of-file-marks.jpg", padded(jpg, 32, '\x1A')},
        {"filled-with-ff.jpg", padded(jpg, 300, '\xFF')},
        {"zeros-to-a-kilobyte.jpg", padded(jpg, toKilobyte, '\0')},
        {"thumbnail.jpg", thumbnailed},
        {"thumbnail-and-zeros.jpg", padded(thumbnailed, 4096, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const forms::Picture p = app_.loadPicture(put(c.name, c.bytes));
            ASSERT_TRUE(p);
            EXPECT_EQ(p->image.widthPx, 48);
            EXPECT_EQ(p->image.heightPx, 32);
        } catch (const forms::PictureError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_TRUE(h_.boxes.asked.empty());
}

TEST_F(JpegPictures, CutBeforeTheEndMarkIsRefusedNamingTheWindowsPath) {
    const QByteArray jpg = jpegOf(48, 32), thumbnailed = withThumbnail(jpg);
    const qsizetype thumbnailEnd = thumbnailed.indexOf(QByteArray("\xFF\xD9", 2)) + 2;
    ASSERT_LT(thumbnailEnd, thumbnailed.size() / 2);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"just-before-the-mark.jpg", jpg.left(jpg.size() - 2)},
        {"inside-the-mark.jpg", jpg.left(jpg.size() - 1)},
        {"in-the-scan.jpg", jpg.left(jpg.size() * 2 / 3)},
        {"in-the-scan-then-zeros.jpg", padded(jpg.left(jpg.size() * 2 / 3), 200, '\0')},
        {"in-the-header.jpg", jpg.left(40)},
        // Only the thumbnail's end mark lies near the end of what is left.
        {"after-the-thumbnail.jpg", thumbnailed.left(thumbnailEnd + 30)},
        {"thumbnailed-in-the-scan.jpg", thumbnailed.left(thumbnailed.size() - 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string winPath = put(c.name, c.bytes);
        try {
            app_.loadPicture(winPath);
            ADD_FAILURE() << "loaded";
        } catch (const forms::PictureError& e) {
            EXPECT_EQ(std::string(e.what()), "無法載入圖片 " + winPath + "：圖片檔不完整或已損壞");
        }
    }
}

}  // namespace
}  // namespace lx::view
