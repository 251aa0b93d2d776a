/*
 * Turns tunes into 16-bit mono samples and wraps samples in a WAV byte stream. synthesise plays
 * the notes one after another: it mixes each note's frequencies through per-frequency phase
 * accumulators, shapes them with an attack/release envelope and volume, and appends the result.
 * wavFile then writes the 44-byte PCM header followed by the samples in little-endian order.
 */
#include "disc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mkdisc {
namespace {

double waveValue(Wave w, double phase, std::uint32_t& noise) {
    // The phase counts whole cycles, and only its fraction picks the point in the wave.
    const double t = phase - std::floor(phase);  // 0..1 within the period
    switch (w) {
    case Wave::Sine: return std::sin(2 * std::numbers::pi * t);
    case Wave::Square: return t < 0.5 ? 1.0 : -1.0;
    case Wave::Saw: return 2 * t - 1;
    // At t = 0, 0.25, 0.5 and 0.75 this gives -1, 0, 1 and 0.
    case Wave::Triangle: return t < 0.5 ? 4 * t - 1 : 3 - 4 * t;
    case Wave::Noise:
        // A fixed linear congruential generator, so every run writes the same bytes.
        noise = noise * 1664525u + 1013904223u;
        // The top 24 bits, 0 to 2^24-1, are divided by 2^23 to give 0 to just under 2, and then
        // shifted to -1 to just under 1. Noise ignores the phase.
        return static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
    return 0;
}

// RIFF stores numbers low byte first.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
// Only four characters are copied, so the literal's terminating NUL is left out.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::int16_t> synthesise(const std::vector<Note>& tune) {
    std::vector<std::int16_t> out;
    // One generator state runs through the whole tune, so successive noise bursts differ, yet
    // every run repeats them.
    std::uint32_t noise = 12345;
    for (const Note& n : tune) {
        const auto count = static_cast<std::size_t>(std::lround(n.seconds * sampleRate));
        std::vector<double> phase(n.freqs.size(), 0.0);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            // progress runs from 0 to 1 across the note. With glide 2.0, a 440 Hz note ends at
            // 440·2^1 = 880 Hz.
            const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
            // Fades at both ends avoid clicks between notes.
            double env = 1.0;
            if (n.attack > 0) env = std::min(env, t / n.attack);
            // For example, a 0.4 s note with release 0.1 has env 0.5 at t = 0.35. Rounding count
            // can push t past seconds, and the clamp then keeps env at 0 rather than negative.
            if (n.release > 0) env = std::min(env, (n.seconds - t) / n.release);
            env = std::clamp(env, 0.0, 1.0);
            double v = 0;
            for (std::size_t k = 0; k < n.freqs.size(); ++k) {
                const double f = n.freqs[k] * std::pow(n.glide, progress);
                phase[k] += f / sampleRate;
                v += waveValue(n.wave, phase[k], noise);
            }
            // Averaging keeps a chord within -1..1. A rest has no frequencies, so v stays 0 and
            // the rest is silent.
            if (!n.freqs.empty()) v /= static_cast<double>(n.freqs.size());
            out.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v * env * n.volume, -1.0, 1.0) * 32767)));
        }
    }
    return out;
}

std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size excludes the 8 bytes of "RIFF" and this field: it is 4 bytes for "WAVE", 24
    // for the fmt chunk and 8 for the data chunk header, plus the data.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate) * 2);  // bytes per second
    put16(out, 2);                                      // block align
    put16(out, 16);                                     // bits per sample
    putTag(out, "data");
    put32(out, dataBytes);
    // The cast keeps the sample's two's-complement bits unchanged.
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace mkdisc
