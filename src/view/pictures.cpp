#include "view/pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include "platform/record_file.h"
#include "view/wmf_player.h"

namespace lx::view {

namespace {

// The reasons a picture cannot be loaded, as the learner reads them after the file's name.
constexpr const char* cannotRead = "無法讀取檔案";
constexpr const char* notAPicture = "不是能顯示的圖片格式";
constexpr const char* damaged = "圖片檔不完整或已損壞";

// Larger files are no pictures of the course; reading them whole would only cost memory.
constexpr std::uintmax_t largestPicture = 64u << 20;

[[noreturn]] void fail(const char* reason) { throw forms::PictureError(reason); }

// The whole file, read through the host path's own bytes: names stored as Big5 on a disc are no
// valid UTF-8 and must never be decoded again on the way.
QByteArray readWholeFile(const std::filesystem::path& hostPath) {
    const auto bytes = readHostFile(hostPath, largestPicture);
    if (!bytes) fail(cannotRead);
    return QByteArray::fromStdString(*bytes);
}

std::uint32_t le32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
std::uint16_t le16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// Placeable and plain Windows metafiles, by their first bytes.
bool isMetafile(const QByteArray& head) {
    if (head.size() < 4) return false;
    const auto b = [&](int i) { return static_cast<unsigned char>(head[i]); };
    const bool placeable = b(0) == 0xD7 && b(1) == 0xCD && b(2) == 0xC6 && b(3) == 0x9A;
    const bool plain = (b(0) == 0x01 || b(0) == 0x02) && b(1) == 0x00 && b(2) == 0x09 && b(3) == 0x00;
    return placeable || plain;
}

// Whether a run-length encoded pixel stream starting at `at` ends with its end-of-bitmap mark (or
// has finished every row) inside the data: a cut stream would leave rows the reader never wrote.
bool runLengthComplete(const QByteArray& data, qsizetype at, int bitsPerPixel, std::uint32_t rows) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data[i]); };
    std::uint32_t row = 0;
    while (at + 1 < data.size()) {
        const unsigned count = byte(at), code = byte(at + 1);
        at += 2;
        if (count != 0) continue;  // a run of one value
        if (code == 0) {           // end of line
            if (++row >= rows) return true;
        } else if (code == 1) {  // end of bitmap
            return true;
        } else if (code == 2) {  // move right and up
            if (at + 2 > data.size()) return false;
            row += byte(at + 1);
            at += 2;
        } else {  // literal pixels, padded to a 16-bit boundary
            const qsizetype bytes = bitsPerPixel == 8 ? code : (code + 1) / 2;
            at += bytes + (bytes & 1);
        }
    }
    return false;
}

// A Windows bitmap (file header first, or the bare device-independent bitmap an icon holds) whose
// pixel data ends before its header says it does is damaged: Qt's reader gives such a picture
// with rows of memory that nothing wrote.
bool bitmapComplete(const QByteArray& data, qsizetype dibAt, qsizetype pixelsAt, bool inIcon) {
    if (dibAt + 16 > data.size()) return false;
    const std::uint32_t headerSize = le32(data, dibAt);
    std::int64_t width = 0, height = 0;
    int bits = 0;
    std::uint32_t compression = 0, paletteSize = 0;
    if (headerSize == 12) {  // the OS/2 core header
        width = le16(data, dibAt + 4);
        height = static_cast<std::int16_t>(le16(data, dibAt + 6));
        bits = le16(data, dibAt + 10);
    } else {
        if (headerSize < 40 || dibAt + 40 > data.size()) return false;
        width = static_cast<std::int32_t>(le32(data, dibAt + 4));
        height = static_cast<std::int32_t>(le32(data, dibAt + 8));
        bits = le16(data, dibAt + 14);
        compression = le32(data, dibAt + 16);
        paletteSize = le32(data, dibAt + 32);
    }
    if (inIcon) height /= 2;  // an icon's height counts its mask too
    if (width <= 0 || height == 0) return false;
    const std::int64_t rows = height < 0 ? -height : height;
    if (pixelsAt < 0) {  // in an icon the pixels follow the header and the palette
        std::int64_t colours = bits <= 8 ? (paletteSize ? paletteSize : (std::int64_t{1} << bits)) : 0;
        const std::int64_t entry = headerSize == 12 ? 3 : 4;
        std::int64_t masks = compression == 3 && headerSize == 40 ? 12 : 0;
        pixelsAt = dibAt + headerSize + masks + colours * entry;
    }
    if (pixelsAt > data.size()) return false;
    if (compression == 1 || compression == 2)
        return runLengthComplete(data, pixelsAt, compression == 1 ? 8 : 4, static_cast<std::uint32_t>(rows));
    if (compression != 0 && compression != 3) return true;  // embedded JPEG or PNG: their own reader judges
    if (bits < 1 || bits > 32) return false;
    // Sizes from a damaged header can be large enough to overflow the product, so the rows are
    // checked against what the file holds after the pixels start.
    const std::int64_t stride = ((width * bits + 31) / 32) * 4;
    const std::int64_t mask = inIcon ? ((width + 31) / 32) * 4 : 0;
    return (stride + mask) <= (data.size() - pixelsAt) / rows;
}

bool iconEntriesComplete(const QByteArray& data) {
    if (data.size() < 6) return false;
    const int count = le16(data, 4);
    if (6 + 16 * qsizetype{count} > data.size()) return false;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * qsizetype{i};
        const std::int64_t size = le32(data, entry + 8), at = le32(data, entry + 12);
        if (at + size > data.size() || at + 8 > data.size()) return false;
        const bool png = data.mid(at, 4) == QByteArray("\x89PNG", 4);
        if (!png && !bitmapComplete(data, at, -1, true)) return false;
    }
    return true;
}

// Whether the JPEG data, walked from marker to marker as its reader walks it, reaches its end mark
// (FF D9) inside the file. Whatever follows the mark is padding some writers add, of any length;
// an end mark inside a segment (a thumbnail's) does not count, as segments are stepped over whole.
bool jpegReachesItsEnd(const QByteArray& data) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data[i]); };
    const qsizetype size = data.size();
    if (size < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return false;
    qsizetype at = 2;
    while (at < size) {
        // Bytes before a marker are passed over, as the reader passes them with a warning.
        while (at < size && byte(at) != 0xFF) ++at;
        while (at < size && byte(at) == 0xFF) ++at;  // fill bytes
        if (at >= size) return false;
        const unsigned marker = byte(at++);
        if (marker == 0xD9) return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x00) continue;  // no length
        if (at + 2 > size) return false;
        const qsizetype length = (qsizetype{byte(at)} << 8) | byte(at + 1);
        if (length < 2 || at + length > size) return false;
        at += length;
        if (marker != 0xDA) continue;
        // The coded data of a scan runs to the next marker that is neither a stuffed FF 00 nor a
        // restart mark; the walk goes on from there.
        while (at < size) {
            if (byte(at) != 0xFF) {
                ++at;
                continue;
            }
            if (at + 1 >= size) return false;
            const unsigned next = byte(at + 1);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) at += 2;
            else if (next == 0xFF) ++at;
            else break;
        }
    }
    return false;
}

// Checks what Qt's readers would hand back half-filled: cut bitmaps and icons, and JPEG data
// without its end mark (the JPEG reader fills the missing rows in grey and calls it a picture).
void checkComplete(const QByteArray& data, const QByteArray& format) {
    bool complete = true;
    if (format == "bmp" || format == "dib")
        complete = data.size() >= 14 && bitmapComplete(data, 14, le32(data, 10), false);
    else if (format == "ico" || format == "cur")
        complete = iconEntriesComplete(data);
    else if (format == "jpeg" || format == "jpg")
        complete = jpegReachesItsEnd(data);
    if (!complete) fail(damaged);
}

// An icon file holds several sizes; a picture shows the standard 32 by 32 one, as the toolkit did.
QImage readBestImage(QImageReader& reader) {
    if (reader.format() != "ico" || reader.imageCount() <= 1) return reader.read();
    QImage best;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) break;
        QImage img = reader.read();
        if (img.isNull()) continue;
        if (best.isNull() || (img.size() == QSize(32, 32) && best.size() != QSize(32, 32))) best = img;
    }
    return best;
}

}  // namespace

forms::DecodedPicture decodedFromImage(QImage image) {
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    forms::DecodedPicture d;
    d.widthPx = image.width();
    d.heightPx = image.height();
    d.native = std::make_shared<const QImage>(std::move(image));
    return d;
}

forms::DecodedPicture QtPictureDecoder::decode(const std::filesystem::path& hostPath) {
    QByteArray data = readWholeFile(hostPath);
    // Metafiles are played by the suite's own WMF player into an image the size the header gives.
    if (isMetafile(data)) {
        try {
            return decodedFromImage(playMetafile(data));
        } catch (const forms::PictureError&) {
            fail(damaged);
        }
    }
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format.isEmpty()) fail(data.isEmpty() ? damaged : notAPicture);
    checkComplete(data, format);
    QImage image = readBestImage(reader);
    if (image.isNull()) fail(damaged);
    return decodedFromImage(std::move(image));
}

QImage imageOf(const forms::Picture& picture) {
    if (!picture) return {};
    const forms::DecodedPicture& d = picture->image;
    if (d.native) return *static_cast<const QImage*>(d.native.get());
    if (d.pixels && d.widthPx > 0 && d.heightPx > 0 &&
        d.pixels->size() >= static_cast<std::size_t>(d.widthPx) * static_cast<std::size_t>(d.heightPx)) {
        // Wraps the program's pixels, which live as long as the picture object.
        return QImage(reinterpret_cast<const uchar*>(d.pixels->data()), d.widthPx, d.heightPx, d.widthPx * 4,
                      QImage::Format_ARGB32);
    }
    return {};
}

}  // namespace lx::view
