#pragma once
// A headless launcher program: fake services, a temporary hard disk c and a course disc, a
// starter that starts only what exists and records where it started it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "forms/application.h"
#include "platform/folder_copy.h"
#include "test_app.h"

namespace lx::testing {

struct StartRecord {
    std::string commandLine;
    WindowStyle style;
    std::string currentDirectory;  // of the current drive, at the start: what the program inherits
};

// Starts a command line when it names an existing file (relative paths against the current
// drive and directory, as the real starter resolves them).
class ResolvingStarter final : public ProgramStarter {
public:
    explicit ResolvingStarter(const FileSystem& files) : files_(files) {}
    bool start(const StartRequest& r) override {
        auto host = files_.resolve(r.commandLine);
        std::error_code ec;
        if (!host || !std::filesystem::is_regular_file(*host, ec) || refuseAll) return false;
        starts.push_back({r.commandLine, r.style, files_.currentDirectory(files_.currentDrive())});
        return true;
    }
    std::vector<StartRecord> starts;
    bool refuseAll = false;

private:
    const FileSystem& files_;
};

// Records the folder copies and cancels the one asked for after its first file.
class RecordingCopyProgress final : public CopyProgress {
public:
    void begin(std::size_t total, const std::string& from, const std::string& to) override {
        copies.push_back({from, to, total, 0});
        if (onBegin) onBegin();
    }
    bool advance(std::size_t done, const std::string&) override {
        copies.back().done = done;
        if (onDraw) onDraw();
        return !(cancelCopy && copies.size() == *cancelCopy);
    }
    void end() override {}
    void keepDrawing() override {
        if (onDraw) onDraw();
    }
    struct Copy {
        std::string from, to;
        std::size_t total, done;
    };
    std::vector<Copy> copies;
    std::optional<std::size_t> cancelCopy;  // 1-based
    std::function<void()> onBegin;
    // Each chance the copy gives its windows to paint: between files, and after each file of a
    // folder copy.
    std::function<void()> onDraw;
};

// Keeps what the view would see: forms shown and the values a progress bar took.
class RecordingObserver final : public forms::ViewObserver {
public:
    void formShown(forms::Form& f) override { shown.push_back(f.name()); }
    void controlChanged(forms::Control& c, forms::Property p) override {
        if (p == forms::Property::Value && c.kind() == forms::ControlKind::ProgressBar)
            barValues.push_back(static_cast<forms::ProgressBar&>(c).value());
    }
    std::vector<std::string> shown;
    std::vector<int> barValues;
};

struct LauncherWorld {
    TempDir root;
    forms::ScriptedMessageBoxes boxes;
    ManualClock clock;
    ScriptedRandom random{0.5};
    FileSystem files{DriveMap{}};
    RecordingSound sound;
    ResolvingStarter starter{files};
    RecordingCopyProgress copies;
    RecordingObserver seen;
    forms::Application app;

    explicit LauncherWorld(std::string title)
        : app(std::move(title), forms::Services{&boxes, &clock, &random, &files, &sound, &starter, nullptr, &copies, nullptr}) {
        mount('c', "c");
        app.setObserver(&seen);
    }
    std::filesystem::path mount(char letter, const std::string& folder) {
        auto p = root.path() / folder;
        std::filesystem::create_directories(p);
        files.drives().mount(letter, p);
        return p;
    }
    std::filesystem::path c() const { return root.path() / "c"; }
    bool onC(const std::string& relative) const { return std::filesystem::exists(c() / relative); }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (auto& b : boxes.asked) out.push_back(b.text);
        return out;
    }
};

}  // namespace lx::testing
