#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "filesystem.h"

namespace lx {

// The window styles of a program start (the toolkit's Shell styles).
enum class WindowStyle { Hide = 0, NormalFocus = 1, MinimizedFocus = 2, MaximizedFocus = 3, NormalNoFocus = 4, MinimizedNoFocus = 6 };

struct StartRequest {
    std::string commandLine;    // as the program gave it (a Windows path, no arguments)
    WindowStyle style = WindowStyle::NormalFocus;
};

// Starts programs by command line; the starter neither waits for nor signals the started one.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False when the program cannot be started (not found, not one of ours, exec failed).
    virtual bool start(const StartRequest& request) = 0;
};

// The real starter: resolves the command line through the file system, maps the suite's
// executables (keydrill.exe, mixdrill.exe, ...) to our binaries beside the running one, and starts
// them detached with the same drive map, the current drive and directory, and the window style
// (passed as LXTYP_DRIVES, LXTYP_CWD and LXTYP_WINDOW_STYLE), and the settings of this run that
// the whole suite keeps (passOn).
class HostProgramStarter final : public ProgramStarter {
public:
    HostProgramStarter(const FileSystem& fs, std::filesystem::path binaryDir);
    bool start(const StartRequest& request) override;
    // Every program started from now on gets the environment variable name=value, in place of
    // any it would inherit (the view's scale given on this program's command line, say).
    void passOn(std::string name, std::string value);
    // Host binary for a Windows executable's file name ("keydrill.exe" -> <binaryDir>/keydrill).
    std::optional<std::filesystem::path> binaryFor(std::string_view exeFileName) const;

private:
    const FileSystem& fs_;
    std::filesystem::path binaryDir_;
    std::map<std::string, std::string> passedOn_;
};

// The window style this program was started with (LXTYP_WINDOW_STYLE), NormalFocus if none.
WindowStyle startStyleOfThisRun();

// Records the requests; for tests.
class RecordingProgramStarter final : public ProgramStarter {
public:
    bool start(const StartRequest& request) override {
        requests.push_back(request);
        return succeed;
    }
    std::vector<StartRequest> requests;
    bool succeed = true;
};

}  // namespace lx
