#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lx {

// One player per program: plays a WAV file asynchronously; a new sound cuts the one playing;
// every failure (no device, missing or broken file) is silent.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const std::string& hostPath) = 0;
    virtual void stop() = 0;
};

// A WAV file of any kind SDL reads (PCM of 8 or 16 bits, MS-ADPCM, IMA-ADPCM, any rate, mono or
// stereo) decoded to signed 16-bit samples of the system's byte order at `rate` with `channels`
// channels, interleaved: what the player queues. Nothing for a file that cannot be read, is no WAV,
// or ends before its data does (a cut file stays silent rather than playing a part).
std::optional<std::vector<std::int16_t>> decodeWav(const std::string& hostPath, int channels, int rate);

// The real player over SDL2 audio (falls back to SDL's dummy driver when no device opens).
std::unique_ptr<SoundPlayer> makeSdlSoundPlayer();

}  // namespace lx
