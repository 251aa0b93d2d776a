#include "platform/sound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace lx {
namespace {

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
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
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
    writeTone(longTone, 5.0);
    std::ofstream(broken, std::ios::binary) << "RIFF\x10\0\0\0WAVEfmt ";

    const auto start = std::chrono::steady_clock::now();
    {
        auto player = makeSdlSoundPlayer();
        ASSERT_TRUE(player);
        player->play(longTone.string());
        player->play(tone.string());  // cuts the long one
        player->play((dir / "missing.wav").string());
        player->play(broken.string());
        player->play(longTone.string());
        player->stop();
        player->stop();
        player->play(longTone.string());  // still playing when the player goes away
    }
    {
        auto unused = makeSdlSoundPlayer();  // never played: nothing to open or close
        unused->stop();
    }
    auto player = makeSdlSoundPlayer();  // a second player after the first closed its device
    player->play(tone.string());
    player.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));

    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace lx
