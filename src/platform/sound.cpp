#include "platform/sound.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/record_file.h"

namespace lx {

namespace {

// ALSA and some SDL drivers write to stderr while probing devices; the learner must not see it.
class StderrSilenced {
public:
    StderrSilenced() {
        saved_ = ::dup(2);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
        if (null >= 0) ::close(null);
    }
    ~StderrSilenced() {
        if (saved_ >= 0) {
            ::dup2(saved_, 2);
            ::close(saved_);
        }
    }
    StderrSilenced(const StderrSilenced&) = delete;
    StderrSilenced& operator=(const StderrSilenced&) = delete;

private:
    int saved_ = -1;
};

void noLog(void*, int, SDL_LogPriority, const char*) {}

// A WAV file whose chunks up to its sound data claim more bytes than the file holds is cut or
// broken: SDL would allocate what the header claims (up to 2 GiB) before finding that out, which
// stalls the program. Such a file stays silent.
bool chunksFitFile(std::string_view file) {
    if (file.size() < 12) return false;  // too short for a wave file
    const auto le32 = [&](std::size_t at) {
        const auto b = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(file[at + i])}; };
        return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
    };
    // Only a RIFF wave file is a sound (SDL would also take one whose RIFF header is missing, and
    // then trust whatever sizes follow).
    if (file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") return false;
    const std::uint64_t fileSize = file.size();
    for (std::uint64_t at = 12; at + 8 <= fileSize;) {
        const std::uint64_t size = le32(static_cast<std::size_t>(at) + 4);
        if (at + 8 + size > fileSize) return false;
        if (file.substr(static_cast<std::size_t>(at), 4) == "data") return true;
        at += 8 + size + (size & 1);
    }
    return true;
}

// No sound of the course is near this long; a larger file is not read at all.
constexpr std::uintmax_t largestWav = 64u << 20;
// Nor is any near this long once converted for the device.
constexpr std::size_t largestConverted = std::size_t{512} << 20;

// A rate and a channel count that a sound has: one far outside (a rate of 1 Hz, say) would make
// the conversion to the device's format thousands of times the file's size.
bool soundLike(int rate, int channels) { return rate >= 1000 && rate <= 384000 && channels >= 1 && channels <= 8; }

class SdlSoundPlayer final : public SoundPlayer {
public:
    ~SdlSoundPlayer() override {
        if (device_ != 0) {
            StderrSilenced quiet;
            SDL_CloseAudioDevice(device_);
        }
        if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(const std::string& hostPath) override {
        if (!open()) return;
        auto samples = decodeWav(hostPath, deviceSpec_.channels, deviceSpec_.freq);
        if (!samples || deviceSpec_.format != AUDIO_S16SYS) {
            stop();
            return;
        }
        SDL_ClearQueuedAudio(device_);
        SDL_QueueAudio(device_, samples->data(), static_cast<Uint32>(samples->size() * sizeof(std::int16_t)));
        SDL_PauseAudioDevice(device_, 0);
    }

    void stop() override {
        if (device_ != 0) SDL_ClearQueuedAudio(device_);
    }

private:
    // Opens the audio device on first use: a real one if any driver gives one, else SDL's dummy
    // driver, so that playing stays a silent no-op.
    bool open() {
        if (tried_) return device_ != 0;
        tried_ = true;
        StderrSilenced quiet;
        SDL_LogSetOutputFunction(noLog, nullptr);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (initAndOpen()) return true;
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return initAndOpen();
    }

    bool initAndOpen() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &deviceSpec_,
                                      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (device_ == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        initialised_ = true;
        return true;
    }

    bool tried_ = false;
    bool initialised_ = false;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec deviceSpec_{};
};

}  // namespace

std::optional<std::vector<std::int16_t>> decodeWav(const std::string& hostPath, int channels, int rate) {
    if (!soundLike(rate, channels)) return std::nullopt;
    const auto file = readHostFile(hostPath, largestWav);
    if (!file || !chunksFitFile(*file)) return std::nullopt;
    // A data chunk that runs past the end of the file is an error, not a sound cut short.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1, &spec, &data, &length))
        return std::nullopt;
    std::unique_ptr<Uint8, void (*)(Uint8*)> owned(data, SDL_FreeWAV);
    if (!soundLike(spec.freq, spec.channels)) return std::nullopt;
    SDL_AudioCVT cvt;
    const int build = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                        static_cast<Uint8>(channels), rate);
    if (build < 0 || length == 0) return std::nullopt;
    std::vector<Uint8> bytes(data, data + length);
    if (build > 0) {
        if (static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult) > largestConverted)
            return std::nullopt;
        bytes.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
        bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    }
    std::vector<std::int16_t> out(bytes.size() / sizeof(std::int16_t));
    if (out.empty()) return std::nullopt;  // less than one sample after conversion
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(std::int16_t));
    return out;
}

std::unique_ptr<SoundPlayer> makeSdlSoundPlayer() { return std::make_unique<SdlSoundPlayer>(); }

}  // namespace lx
