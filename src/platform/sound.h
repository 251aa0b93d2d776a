#pragma once
#include <memory>
#include <string>

namespace lx {

// One player per program: plays a WAV file asynchronously; a new sound cuts the one playing;
// every failure (no device, missing or broken file) is silent.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const std::string& hostPath) = 0;
    virtual void stop() = 0;
};

// The real player over SDL2 audio (falls back to SDL's dummy driver when no device opens).
std::unique_ptr<SoundPlayer> makeSdlSoundPlayer();

}  // namespace lx
