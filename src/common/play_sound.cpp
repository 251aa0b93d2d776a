/*
 * Resolves a Windows path to a host file and plays it, or stops the current sound when the path
 * does not resolve.
 */
#include "common/play_sound.h"

namespace lx {

void PlaySound(forms::Application& app, std::string_view winPath) {
    auto host = app.files().resolve(winPath);
    if (!host) {
        app.sound().stop();
        return;
    }
    app.sound().play(host->string());
}

}  // namespace lx
