#include "view/pictures.h"

#include <QFile>
#include <QImageReader>

#include "view/wmf_player.h"

namespace lx::view {

namespace {

std::string describe(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Placeable and plain Windows metafiles, by their first bytes.
bool isMetafile(const QByteArray& head) {
    if (head.size() < 4) return false;
    const auto b = [&](int i) { return static_cast<unsigned char>(head[i]); };
    const bool placeable = b(0) == 0xD7 && b(1) == 0xCD && b(2) == 0xC6 && b(3) == 0x9A;
    const bool plain = (b(0) == 0x01 || b(0) == 0x02) && b(1) == 0x00 && b(2) == 0x09 && b(3) == 0x00;
    return placeable || plain;
}

// Metafiles are played by the suite's own WMF player into an image the size the header gives.
forms::DecodedPicture decodeMetafile(QFile& file, const std::filesystem::path& hostPath) {
    try {
        return decodedFromImage(playMetafile(file.readAll()));
    } catch (const forms::PictureError& e) {
        throw forms::PictureError("cannot load picture " + describe(hostPath) + ": " + e.what());
    }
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
    QFile file(QString::fromStdString(hostPath.string()));
    if (!file.open(QIODevice::ReadOnly))
        throw forms::PictureError("cannot load picture " + describe(hostPath) + ": " + file.errorString().toStdString());
    if (isMetafile(file.peek(4))) return decodeMetafile(file, hostPath);

    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    QImage image = readBestImage(reader);
    if (image.isNull())
        throw forms::PictureError("cannot load picture " + describe(hostPath) + ": " + reader.errorString().toStdString());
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
