/*
 * Shared ground of the fuzz entries: a fixed table of named entries for findTarget, a per-process
 * scratch folder made on first use and removed at exit, a file writer, the program harness with
 * the scratch hard disk as c and a disc as e, and the offscreen GUI application that the picture
 * readers need.
 */
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>

#include "entries.h"

namespace lx::fuzz {

namespace {

constexpr Target all[] = {
    {"lesson_records", lessonRecords},
    {"word_list", wordList},
    {"metafile", metafile},
    {"picture", picture},
    {"windows_path", windowsPath},
    {"names", names},
    {"sound", sound},
};

// The name joins two random_device draws, so separate fuzz processes write to separate folders.
struct Scratch {
    std::filesystem::path path;
    Scratch() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("lxfuzz-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    // The error_code form keeps removal from throwing while statics are destroyed.
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

std::span<const Target> targets() { return all; }

// Linear search of the seven entries; an unknown name gives nullptr.
const Target* findTarget(std::string_view name) {
    for (const Target& t : all)
        if (t.name == name) return &t;
    return nullptr;
}

const std::filesystem::path& scratch() {
    static Scratch s;
    return s.path;
}

void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

ProgramRun::ProgramRun(std::string title, const std::filesystem::path& disc)
    : app(std::move(title), forms::Services{&boxes, &clock, &random, &files, &sound, &starter, nullptr}) {
    // The c folder must exist before it is mounted; every ProgramRun of the process shares it.
    std::filesystem::create_directories(scratch() / "c");
    files.drives().mount('c', scratch() / "c");
    files.drives().mount('e', disc);
}

void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because QGuiApplication keeps referring to argc and argv after it is
    // constructed.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Lives as long as the process: the decoders and the player use its fonts and image readers.
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
}

}  // namespace lx::fuzz
