#include "disc.h"

namespace mkdisc {
namespace {

// Pitches of the tunes.
constexpr double C4 = 261.63, E4 = 329.63, G4 = 392.00, C5 = 523.25, E5 = 659.26, G5 = 783.99,
                 A5 = 880.00, C6 = 1046.50, E6 = 1318.51, B6 = 1975.53;

Note rest(double seconds) { return {.freqs = {}, .seconds = seconds}; }

struct SoundFile {
    std::string_view path;
    std::vector<Note> tune;
};

// Each sound has its own character, so that a learner (and a tester listening) can tell them apart.
std::vector<SoundFile> soundFiles() {
    return {
        // a key press: a short click
        {"lxtyp/type.wav", {{.freqs = {1400}, .seconds = 0.05, .wave = Wave::Square, .volume = 0.3, .release = 0.02},
                            rest(0.05)}},
        // a soft rising tone
        {"lxtyp/rmp.wav", {{.freqs = {440}, .seconds = 0.4, .volume = 0.4, .glide = 2.0, .attack = 0.05, .release = 0.1}}},
        // tile taken: two notes up
        {"lxtyp/smc.wav", {{.freqs = {C5}, .seconds = 0.12, .wave = Wave::Triangle, .volume = 0.5},
                           {.freqs = {G5}, .seconds = 0.2, .wave = Wave::Triangle, .volume = 0.5, .release = 0.08}}},
        // refused: a low buzz
        {"lxtyp/mer.wav", {{.freqs = {110, 116.5}, .seconds = 0.45, .wave = Wave::Saw, .volume = 0.5, .release = 0.06}}},
        // done: a three-note fanfare
        {"lxtyp/tada.wav", {{.freqs = {C5}, .seconds = 0.1, .wave = Wave::Triangle, .volume = 0.5},
                            {.freqs = {E5}, .seconds = 0.1, .wave = Wave::Triangle, .volume = 0.5},
                            {.freqs = {G5, C6}, .seconds = 0.45, .wave = Wave::Triangle, .volume = 0.6, .release = 0.2}}},
        // a bright ding
        {"lxtyp/ucs.wav", {{.freqs = {E6, B6}, .seconds = 0.35, .volume = 0.45, .release = 0.3}}},
        // two notes down
        {"lxtyp/usc.wav", {{.freqs = {G4}, .seconds = 0.15, .wave = Wave::Square, .volume = 0.3},
                           {.freqs = {C4}, .seconds = 0.3, .wave = Wave::Square, .volume = 0.3, .release = 0.1}}},
        // two quick equal blips
        {"lxtyp/mat.wav", {{.freqs = {A5}, .seconds = 0.07, .volume = 0.5}, rest(0.04),
                           {.freqs = {A5}, .seconds = 0.07, .volume = 0.5}}},
        // a fast sweep up
        {"lxtyp/sup.wav", {{.freqs = {300}, .seconds = 0.3, .wave = Wave::Triangle, .volume = 0.5, .glide = 4.0}}},
        // three claps: bursts of noise
        {"lxtyp/clap.wav", {{.freqs = {1}, .seconds = 0.04, .wave = Wave::Noise, .volume = 0.5, .attack = 0.001, .release = 0.03},
                            rest(0.08),
                            {.freqs = {1}, .seconds = 0.04, .wave = Wave::Noise, .volume = 0.5, .attack = 0.001, .release = 0.03},
                            rest(0.08),
                            {.freqs = {1}, .seconds = 0.06, .wave = Wave::Noise, .volume = 0.6, .attack = 0.001, .release = 0.05}}},
        // the system chord the keyboard map plays
        {"windows/media/chord.wav", {{.freqs = {C4, E4, G4, C5}, .seconds = 0.7, .volume = 0.6, .release = 0.4}}},
    };
}

}  // namespace

void writeSounds(const Disc& disc) {
    for (const SoundFile& s : soundFiles()) disc.sound(s.path, synthesise(s.tune));
}

}  // namespace mkdisc
