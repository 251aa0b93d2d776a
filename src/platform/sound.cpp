#include "platform/sound.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <cstring>
#include <filesystem>
#include <vector>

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
bool chunksFitFile(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    std::array<unsigned char, 12> head{};
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head.data()), 12)) return false;  // too short for a wave file
    const auto le32 = [](const unsigned char* b) {
        return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
    };
    // Only a RIFF wave file is a sound (SDL would also take one whose RIFF header is missing, and
    // then trust whatever sizes follow).
    if (std::string_view(reinterpret_cast<const char*>(head.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<const char*>(head.data()) + 8, 4) != "WAVE")
        return false;
    for (std::uint64_t at = 12; at + 8 <= fileSize;) {
        std::array<unsigned char, 8> chunk{};
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(chunk.data()), 8)) return false;
        const std::uint64_t size = le32(chunk.data() + 4);
        if (at + 8 + size > fileSize) return false;
        if (std::string_view(reinterpret_cast<const char*>(chunk.data()), 4) == "data") return true;
        at += 8 + size + (size & 1);
    }
    return true;
}

// No sound of the course is near this long; a larger file is not read at all.
constexpr std::uintmax_t largestWav = 64u << 20;
// Nor is any near this long once converted for the device.
constexpr std::size_t largestConverted = std::size_t{512} << 20;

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
    std::error_code ec;
    if (!std::filesystem::is_regular_file(hostPath, ec)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(hostPath, ec);
    if (ec || size > largestWav || channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return std::nullopt;
    if (!chunksFitFile(hostPath)) return std::nullopt;
    // A data chunk that runs past the end of the file is an error, not a sound cut short.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(hostPath.c_str(), &spec, &data, &length)) return std::nullopt;
    std::unique_ptr<Uint8, void (*)(Uint8*)> owned(data, SDL_FreeWAV);
    // A header's rate or channel count far outside what a sound has (a rate of 1 Hz, say) would
    // make the conversion to the device's format thousands of times the file's size.
    if (spec.freq < 1000 || spec.freq > 384000 || spec.channels < 1 || spec.channels > 8) return std::nullopt;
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
