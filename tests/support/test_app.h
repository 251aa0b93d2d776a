#pragma once
// A headless program for model tests: fake services, a temporary C: and disc drive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "forms/application.h"

namespace lx::testing {

class RecordingSound final : public SoundPlayer {
public:
    void play(const std::string& hostPath) override { played.push_back(hostPath); }
    void stop() override { ++stops; }
    std::vector<std::string> played;
    int stops = 0;
};

// A temporary folder removed at the end of the test.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("lxtest-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& relative, const std::string& content = "x") const {
        auto p = path_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }

private:
    std::filesystem::path path_;
};

// Everything a program needs, with the answers and records a test looks at.
struct Harness {
    TempDir root;
    forms::ScriptedMessageBoxes boxes;
    ManualClock clock;
    ScriptedRandom random{0.5};
    FileSystem files{DriveMap{}};
    RecordingSound sound;
    RecordingProgramStarter starter;
    forms::Application app;

    explicit Harness(std::string title = "test")
        : app(std::move(title), forms::Services{&boxes, &clock, &random, &files, &sound, &starter, nullptr}) {
        std::filesystem::create_directories(root.path() / "c");
        files.drives().mount('c', root.path() / "c");
    }
    // Mounts a folder of the temporary root as a drive.
    std::filesystem::path mount(char letter, const std::string& folder) {
        auto p = root.path() / folder;
        std::filesystem::create_directories(p);
        files.drives().mount(letter, p);
        return p;
    }
};

}  // namespace lx::testing
