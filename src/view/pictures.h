#pragma once
// Picture files through Qt's image readers: the decoder the programs' picture loads go through.
#include <QImage>

#include "forms/picture.h"

namespace lx::view {

// BMP (RLE too), ICO, JPEG, GIF and PNG. The decoded picture's native part is a
// std::shared_ptr<const QImage>. Failures throw forms::PictureError naming the file and the reason.
class QtPictureDecoder final : public forms::PictureDecoder {
public:
    forms::DecodedPicture decode(const std::filesystem::path& hostPath) override;
};

// Wraps an image as a decoded picture (also for pictures a program draws itself).
forms::DecodedPicture decodedFromImage(QImage image);

// The image of a picture (a decoded file, or pixels the program made); a null image for the empty
// picture. Cheap: the pixels are shared, not copied.
QImage imageOf(const forms::Picture& picture);

}  // namespace lx::view
