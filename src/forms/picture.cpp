/*
 * Wraps pixels the program made itself in a new picture object that has no host path.
 */
#include "forms/picture.h"

namespace lx::forms {

Picture makeEmbeddedPicture(DecodedPicture image, std::string name) {
    auto p = std::make_shared<PictureObject>();
    p->sourcePath = std::move(name);
    p->image = std::move(image);
    return p;
}

}  // namespace lx::forms
