#include <cstdlib>
#include <memory>

#include "entries.h"
#include "platform/sound.h"

namespace lx::fuzz {

void sound(const std::uint8_t* data, std::size_t size) {
    // One player per process, as a program has one.
    static const std::unique_ptr<SoundPlayer> player = [] {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        return makeSdlSoundPlayer();
    }();
    const auto file = scratch() / "sound.wav";
    writeFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    player->play(file.string());
    player->stop();
}

}  // namespace lx::fuzz
