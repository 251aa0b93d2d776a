#pragma once
// Entry functions of the fuzz targets: each feeds one input to one reader of disc data exactly as
// the programs call it. The libFuzzer programs and the regression replay test share them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/application.h"
#include "platform/program_start.h"

namespace lx::fuzz {

using Entry = void (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;
    Entry run;
};

// Every target, by the name of its folder of seeds and of regression inputs.
std::span<const Target> targets();
const Target* findTarget(std::string_view name);

// A lesson window of keydrill opened on a lesson record file (matching.dat): the first byte picks
// the lesson, the rest is the file.
void lessonRecords(const std::uint8_t* data, std::size_t size);
// match's six levels played in turn on a word list (once.txt).
void wordList(const std::uint8_t* data, std::size_t size);
// The metafile player on the bytes of a metafile.
void metafile(const std::uint8_t* data, std::size_t size);
// The picture decoder of the programs on a file (BMP, ICO, JPEG, metafile... by its content).
void picture(const std::uint8_t* data, std::size_t size);
// Windows paths through the drive map: the first line is a drive map ("c=/x;e=/y") that is only
// parsed; every further line is a path resolved, listed and shown on a small disc with Big5 names.
void windowsPath(const std::uint8_t* data, std::size_t size);
// Names as stored on a disc: Big5 and UTF-8 conversions and glyph escapes.
void names(const std::uint8_t* data, std::size_t size);
// The sound player on a WAV file (SDL's dummy driver when no device opens).
void sound(const std::uint8_t* data, std::size_t size);

// A folder of this process for the files the entries write; removed when the process ends.
const std::filesystem::path& scratch();
void writeFile(const std::filesystem::path& path, std::string_view content);
// A program of the form model with its disc in drive e and a scratch hard disk in c; message
// boxes take their default answer, sounds are not played.
struct ProgramRun {
    class NoSound final : public SoundPlayer {
    public:
        void play(const std::string&) override {}
        void stop() override {}
    };
    forms::ScriptedMessageBoxes boxes;
    ManualClock clock;
    ScriptedRandom random{0.5};
    FileSystem files{DriveMap{}};
    NoSound sound;
    RecordingProgramStarter starter;
    forms::Application app;
    ProgramRun(std::string title, const std::filesystem::path& disc);
};

// A QGuiApplication on the offscreen platform if the process has no application yet.
void ensureGuiApplication();

// Thrown when a reader breaks a rule of its own (a path that leaves its drive...); the fuzz
// programs stop on it as on a crash.
struct Violation : std::logic_error {
    using std::logic_error::logic_error;
};

}  // namespace lx::fuzz
