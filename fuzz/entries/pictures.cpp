/*
 * Fuzz entries for the picture readers. Each makes sure a GUI application exists and hands the
 * bytes to the metafile player or to the picture decoder. A PictureError counts as an accepted
 * rejection; a Violation is thrown only when an image that was read has a size other than the one
 * reported for it.
 */
#include "entries.h"
#include "forms/picture.h"
#include "view/pictures.h"
#include "view/wmf_player.h"

namespace lx::fuzz {

void metafile(const std::uint8_t* data, std::size_t size) {
    ensureGuiApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QImage image = view::playMetafile(bytes);
        if (image.size() != view::metafileSize(bytes)) throw Violation("the played metafile is not the size it asks for");
    } catch (const forms::PictureError&) {
    }
}

void picture(const std::uint8_t* data, std::size_t size) {
    ensureGuiApplication();
    // The name says bitmap; the decoder goes by the content, as a disc may name anything .bmp.
    const auto file = scratch() / "picture.bmp";
    writeFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    view::QtPictureDecoder decoder;
    try {
        forms::DecodedPicture d = decoder.decode(file);
        // The decoder's native handle holds a QImage, and its pixel size must equal widthPx and
        // heightPx.
        const QImage image = *static_cast<const QImage*>(d.native.get());
        if (image.width() != d.widthPx || image.height() != d.heightPx)
            throw Violation("a decoded picture's size differs from its image");
    } catch (const forms::PictureError&) {
    }
}

}  // namespace lx::fuzz
