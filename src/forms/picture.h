#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <cstdint>

namespace lx::forms {

// A decoded picture as the view needs it; the native part is the decoder's own (a QImage in the
// programs), opaque to the model.
struct DecodedPicture {
    int widthPx = 0;
    int heightPx = 0;
    std::shared_ptr<const void> native;
    // Pixels made by the program itself (0xAARRGGBB, row by row) when there is no native image.
    std::shared_ptr<const std::vector<std::uint32_t>> pixels;
};

// Turns a host file into a picture; throws PictureError on failure.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    virtual DecodedPicture decode(const std::filesystem::path& hostPath) = 0;
};

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A loaded picture object. Identity matters: every load makes a new object, assigning a picture
// shares it, and pictures compare as objects (shared_ptr equality).
struct PictureObject {
    std::string sourcePath;  // as the program named it
    std::filesystem::path hostPath;
    DecodedPicture image;
    int widthTwips() const { return image.widthPx * 15; }
    int heightTwips() const { return image.heightPx * 15; }
};
using Picture = std::shared_ptr<const PictureObject>;

// Makes a picture from pixels held by the program itself (a design-time picture: no file).
Picture makeEmbeddedPicture(DecodedPicture image, std::string name);

}  // namespace lx::forms
