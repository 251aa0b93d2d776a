/*
 * Tests the SDL sound player and the WAV decoder with files written here byte by byte. The first
 * test plays good, missing and broken files on several players and bounds the total time, so play
 * must return without waiting for a sound to end. wavOf builds a small PCM, MS ADPCM or IMA ADPCM
 * file in memory and records its frame count and the offset of its data. The decoding test checks
 * each kind's length after conversion to 44100 Hz in mono and stereo. The last test cuts or
 * patches those files and expects decodeWav to refuse each one.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace lx {
namespace {

// Writes the low byte first, as WAV fields are little-endian.
void put16(std::ofstream& out, std::uint16_t v) { out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8)); }
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A mono 16-bit PCM tone at a rate the device is unlikely to have, so that conversion runs.
void writeTone(const fs::path& p, double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(p, std::ios::binary);
    out.write("RIFF", 4);
    // RIFF size is the 36 header bytes after this field plus 2 bytes per sample: for 0.2 s, 4410
    // samples give 36 + 8820.
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    // Format tag 1 (PCM), then 1 channel.
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    // Byte rate is the rate times the 2-byte block of one 16-bit mono sample.
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
}

TEST(SdlSoundPlayer, SilentOnFailuresAndNeverBlocks) {
    std::string tmpl = (fs::temp_directory_path() / "lxsound-XXXXXX").string();
    const fs::path dir = ::mkdtemp(tmpl.data());
    const fs::path tone = dir / "tone.wav", longTone = dir / "long.wav", broken = dir / "broken.wav";
    writeTone(tone, 0.2);
    // Longer than the bound below, which only a player that waits for a sound to end comes near:
    // reading and converting the tone three times takes a small share of its length.
    writeTone(longTone, 30.0);
    // A RIFF header declaring 16 bytes, then only the WAVE and fmt tags with no format fields
    // after them.
    std::ofstream(broken, std::ios::binary) << "RIFF\x10\0\0\0WAVEfmt ";

    const auto start = std::chrono::steady_clock::now();
    {
        auto player = makeSdlSoundPlayer();
        ASSERT_TRUE(player);
        player->play(longTone.string());
        // Each play replaces the sound before it.
        player->play(tone.string());  // cuts the long one
        player->play((dir / "missing.wav").string());
        player->play(broken.string());
        player->play(longTone.string());
        player->stop();
        player->stop();
        // Destroying the player while this sound still plays must not wait for it to end.
        player->play(longTone.string());  // still playing when the player goes away
    }
    {
        auto unused = makeSdlSoundPlayer();  // never played: nothing to open or close
        unused->stop();
    }
    auto player = makeSdlSoundPlayer();  // a second player after the first closed its device
    player->play(tone.string());
    player.reset();
    // The 30-second tone gives the margin: a player that blocked on any play of it would pass 24
    // seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(24));

    std::error_code ec;
    fs::remove_all(dir, ec);
}

// ---- the kinds of WAV files a disc may hold ----

enum class Kind { Pcm, MsAdpcm, ImaAdpcm };

struct WavKind {
    const char* name;
    Kind kind;
    int bits;  // of a PCM sample
    int channels;
    int rate;
};

void le16(std::vector<char>& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void le32(std::vector<char>& out, std::uint32_t v) {
    le16(out, v & 0xFFFF);
    le16(out, v >> 16);
}
void tag(std::vector<char>& out, const char* t) { out.insert(out.end(), t, t + 4); }

struct Fixture {
    std::vector<char> bytes;
    std::uint32_t frames = 0;  // sample frames the data holds
    std::size_t dataAt = 0;    // offset of the data chunk's bytes
};

// A small WAV of the kind: a tenth of a second or so, ADPCM in whole blocks of 256 bytes per
// channel, with a fact chunk as the encoders write it.
Fixture wavOf(const WavKind& k) {
    Fixture f;
    std::vector<char> fmt, data;
    const std::uint32_t ch = static_cast<std::uint32_t>(k.channels), rate = static_cast<std::uint32_t>(k.rate);
    if (k.kind == Kind::Pcm) {
        // A tenth of a second, e.g. 1102 frames at 11025 Hz.
        f.frames = rate / 10;
        const std::uint32_t align = ch * static_cast<std::uint32_t>(k.bits / 8);
        le16(fmt, 1), le16(fmt, ch), le32(fmt, rate), le32(fmt, rate * align), le16(fmt, align), le16(fmt, k.bits);
        for (std::uint32_t i = 0; i < f.frames * ch; ++i) {
            const double v = std::sin(i * 2 * M_PI * 440 / rate);
            // 8-bit PCM is unsigned and centred on 128, so the sine swings from 28 to 228.
            if (k.bits == 8) data.push_back(static_cast<char>(128 + static_cast<int>(100 * v)));
            else le16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * v)));
        }
    } else {
        const std::uint32_t align = 256 * ch;
        const bool ms = k.kind == Kind::MsAdpcm;
        // Frames per block: MS ADPCM keeps 2 header samples per channel plus two per byte, giving
        // (256 − 7) × 2 + 2 = 500 for mono; IMA keeps 1 plus eight per 4 bytes per channel, (256 −
        // 4) × 2 + 1 = 505. Stereo gives the same counts with twice the block.
        const std::uint32_t perBlock = ms ? (align - 7 * ch) * 2 / ch + 2 : (align - 4 * ch) * 8 / (4 * ch) + 1;
        const std::uint32_t blocks = 3;
        f.frames = blocks * perBlock;
        // Format tag 2 or 0x11 for MS or IMA ADPCM; the byte rate is rate × align / perBlock, e.g.
        // 22050 × 256 / 500 = 11289 after truncation.
        le16(fmt, ms ? 2 : 0x11), le16(fmt, ch), le32(fmt, rate), le32(fmt, rate * align / perBlock), le16(fmt, align);
        le16(fmt, 4);
        if (ms) {
            static const int coefficients[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
            // The extra size 32 covers samples per block (2), the coefficient count (2) and 7
            // pairs of 2-byte values (28).
            le16(fmt, 32), le16(fmt, perBlock), le16(fmt, 7);
            for (const auto& c : coefficients) le16(fmt, static_cast<std::uint16_t>(c[0])), le16(fmt, static_cast<std::uint16_t>(c[1]));
        } else {
            // IMA's extra size 2 holds only samples per block.
            le16(fmt, 2), le16(fmt, perBlock);
        }
        for (std::uint32_t b = 0; b < blocks; ++b) {
            std::vector<char> block;
            if (ms) {
                for (std::uint32_t c = 0; c < ch; ++c) block.push_back(0);   // predictor
                for (std::uint32_t c = 0; c < ch; ++c) le16(block, 16);      // delta
                for (std::uint32_t c = 0; c < ch; ++c) le16(block, 100);     // sample 1
                for (std::uint32_t c = 0; c < ch; ++c) le16(block, 0);       // sample 2
            } else {
                // Each channel's block header: a first sample of 0, step index 20 and a reserved
                // zero byte.
                for (std::uint32_t c = 0; c < ch; ++c) le16(block, 0), block.push_back(20), block.push_back(0);
            }
            // Fills the block to its full size with five repeating bytes, none of which has a zero
            // nibble.
            for (std::size_t i = 0; block.size() < align; ++i) block.push_back(static_cast<char>(0x17 + 0x22 * (i % 5)));
            data.insert(data.end(), block.begin(), block.end());
        }
    }
    std::vector<char>& out = f.bytes;
    tag(out, "RIFF");
    const bool fact = k.kind != Kind::Pcm;
    // RIFF size: the WAVE tag, the fmt chunk header and body, a 12-byte fact chunk for ADPCM, then
    // the data chunk header and body.
    le32(out, static_cast<std::uint32_t>(4 + 8 + fmt.size() + (fact ? 12 : 0) + 8 + data.size()));
    tag(out, "WAVE");
    tag(out, "fmt "), le32(out, static_cast<std::uint32_t>(fmt.size()));
    out.insert(out.end(), fmt.begin(), fmt.end());
    // The fact chunk gives the frame count, 3 × perBlock.
    if (fact) tag(out, "fact"), le32(out, 4), le32(out, f.frames);
    tag(out, "data"), le32(out, static_cast<std::uint32_t>(data.size()));
    // Recorded so the broken-file test can cut inside the data.
    f.dataAt = out.size();
    out.insert(out.end(), data.begin(), data.end());
    return f;
}

class WavKinds : public testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "lxwav-XXXXXX").string();
        dir_ = ::mkdtemp(tmpl.data());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string write(const std::string& name, const std::vector<char>& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return p.string();
    }
    fs::path dir_;
};

const WavKind kinds[] = {
    {"pcm8-mono-11k", Kind::Pcm, 8, 1, 11025},     {"pcm8-stereo-22k", Kind::Pcm, 8, 2, 22050},
    {"pcm8-mono-44k", Kind::Pcm, 8, 1, 44100},     {"pcm16-mono-11k", Kind::Pcm, 16, 1, 11025},
    {"pcm16-stereo-22k", Kind::Pcm, 16, 2, 22050}, {"pcm16-stereo-44k", Kind::Pcm, 16, 2, 44100},
    {"msadpcm-mono-22k", Kind::MsAdpcm, 4, 1, 22050}, {"msadpcm-stereo-11k", Kind::MsAdpcm, 4, 2, 11025},
    {"msadpcm-mono-44k", Kind::MsAdpcm, 4, 1, 44100}, {"ima-mono-11k", Kind::ImaAdpcm, 4, 1, 11025},
    {"ima-stereo-22k", Kind::ImaAdpcm, 4, 2, 22050},  {"ima-stereo-44k", Kind::ImaAdpcm, 4, 2, 44100},
};

TEST_F(WavKinds, EveryKindDecodesToItsLengthAtTheDeviceRate) {
    for (const WavKind& k : kinds) {
        const Fixture f = wavOf(k);
        const std::string path = write(std::string(k.name) + ".wav", f.bytes);
        for (const int channels : {1, 2}) {
            const auto samples = decodeWav(path, channels, 44100);
            ASSERT_TRUE(samples) << k.name;
            // Frames scaled to 44100 Hz times the channels asked for, e.g. 1102 frames at 11025 Hz
            // give 4408 mono or 8816 stereo samples; the tolerance is 1 % plus 64.
            const double expected = static_cast<double>(f.frames) * 44100 / k.rate * channels;
            EXPECT_NEAR(static_cast<double>(samples->size()), expected, expected * 0.01 + 64) << k.name << " " << channels;
            const bool sounds = std::any_of(samples->begin(), samples->end(), [](std::int16_t s) { return s != 0; });
            EXPECT_TRUE(sounds) << k.name;
        }
    }
    auto player = makeSdlSoundPlayer();
    // Every kind must also be accepted by the player without failing the test.
    for (const WavKind& k : kinds) player->play((dir_ / (std::string(k.name) + ".wav")).string());
}

TEST_F(WavKinds, BrokenOrCutFilesStaySilentAtOnce) {
    // kinds 4, 6 and 10 are 16-bit stereo PCM, mono MS ADPCM and stereo IMA ADPCM, all at 22050
    // Hz.
    const Fixture pcm = wavOf(kinds[4]), ms = wavOf(kinds[6]), ima = wavOf(kinds[10]);
    auto cut = [](const Fixture& f, std::size_t keep) { return std::vector<char>(f.bytes.begin(), f.bytes.begin() + static_cast<long>(keep)); };
    auto patched = [](Fixture f, std::size_t at, std::uint16_t v) {
        f.bytes[at] = static_cast<char>(v & 0xFF), f.bytes[at + 1] = static_cast<char>(v >> 8);
        return f.bytes;
    };
    std::vector<char> garbage(3000);
    // Deterministic bytes, the same on each run.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 7919 % 251);
    const struct {
        const char* name;
        std::vector<char> bytes;
    } cases[] = {
        {"empty", {}},
        {"garbage", garbage},
        {"header-only", cut(pcm, 12)},
        {"pcm-cut-in-data", cut(pcm, pcm.dataAt + 1001)},
        {"ms-adpcm-cut-in-block", cut(ms, ms.dataAt + 300)},
        {"ima-cut-in-block", cut(ima, ima.dataAt + 300)},
        {"no-channels", patched(pcm, 22, 0)},
        {"adpcm-no-block-size", patched(ima, 32, 0)},
        {"unknown-format", patched(pcm, 20, 0x55)},
        {"rate-of-one-hertz", patched(pcm, 24, 1)},
        {"no-riff-header", std::vector<char>(pcm.bytes.begin() + 8, pcm.bytes.end())},
    };
    auto player = makeSdlSoundPlayer();
    for (const auto& c : cases) {
        const std::string path = write(std::string(c.name) + ".wav", c.bytes);
        EXPECT_FALSE(decodeWav(path, 2, 44100)) << c.name;
        // The player must also stay silent and not fail on each case.
        player->play(path);
    }
    EXPECT_FALSE(decodeWav(dir_.string(), 2, 44100));  // a folder of that name
}

}  // namespace
}  // namespace lx
