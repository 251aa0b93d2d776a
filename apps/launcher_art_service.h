#pragma once
// The launcher's design pictures as the form model asks for them.
#include "forms/application.h"
#include "launcher_art.h"
#include "view/pictures.h"

namespace lx::launcher {

class LauncherArt final : public forms::DesignArt {
public:
    forms::DecodedPicture draw(std::string_view name, int widthPx, int heightPx) override {
        return view::decodedFromImage(art::draw(name, QSize(widthPx, heightPx)));
    }
};

}  // namespace lx::launcher
