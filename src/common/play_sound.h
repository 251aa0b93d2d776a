#pragma once
#include <string_view>

#include "forms/application.h"

namespace lx {

// Plays a WAV file named by a Windows path in the background; a new sound cuts the one playing,
// and a sound that cannot be played (missing file, no device) is silent but still stops the last.
void PlaySound(forms::Application& app, std::string_view winPath);

}  // namespace lx
