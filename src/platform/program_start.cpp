/*
 * Turns a Windows command line into one of a fixed set of host binaries and starts it detached.
 * start unquotes the line and resolves the executable through FileSystem, adding ".exe" to a bare
 * name. It then looks the file name up in kPrograms and builds an environment holding the drive
 * map, the current directory, the window style and the passOn values. It hands that environment to
 * spawnDetached. startStyleOfThisRun reads the style back in the started program.
 */
#include "platform/program_start.h"

#include "platform/spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace lx {

namespace {

// The suite's executables and the binaries that play their part here.
struct ProgramName {
    const char* exe;  // lower case, UTF-8
    const char* binary;
};
// Lookup compares the ASCII-lowercased file name with exe, so entries must already be lower case.
// Non-ASCII characters must match byte for byte.
constexpr ProgramName kPrograms[] = {
    {"keydrill.exe", "keydrill"},
    {"mixdrill.exe", "mixdrill"},
    {"match.exe", "match"},
    {"firstkey.exe", "firstkey"},
    {"seekdisc.exe", "seekdisc"},
    {"晶格課程.exe", "course"},
    {"start.exe", "start"},
    {"晶格輸入法 手冊.exe", "book"},
    {"ppview32.exe", "ppview32"},
    {"win9x.exe", "win9x"},
    {"winnt.exe", "winnt"},
    {"winme.exe", "winme"},
};

std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The executable's path in a command line: a quoted path (anything after it is ignored: our
// programs take no arguments) or the whole line, blanks included.
std::string_view executableOf(std::string_view commandLine) {
    std::string_view s = trimmed(commandLine);
    if (!s.empty() && s.front() == '"') {
        s.remove_prefix(1);
        // An unclosed quote takes the rest of the line as the path.
        std::size_t close = s.find('"');
        return close == std::string_view::npos ? s : s.substr(0, close);
    }
    return s;
}

std::string_view lastComponent(std::string_view winPath) {
    // Cutting at a colon too makes "c:keydrill.exe" give "keydrill.exe".
    std::size_t cut = winPath.find_last_of("\\/:");
    return cut == std::string_view::npos ? winPath : winPath.substr(cut + 1);
}

bool isEnvName(const char* entry, std::string_view name) {
    // The '=' must follow the name directly, so "LXTYP_CWD" does not match "LXTYP_CWDX=…". That
    // byte is read only after the first name.size() bytes matched.
    return std::strncmp(entry, name.data(), name.size()) == 0 && entry[name.size()] == '=';
}

}  // namespace

HostProgramStarter::HostProgramStarter(const FileSystem& fs, std::filesystem::path binaryDir)
    : fs_(fs), binaryDir_(std::move(binaryDir)) {}

std::optional<std::filesystem::path> HostProgramStarter::binaryFor(std::string_view exeFileName) const {
    const std::string name = asciiLower(exeFileName);
    for (const ProgramName& program : kPrograms) {
        // The first matching entry decides: if its binary is missing or not executable, the result
        // is nullopt and no other entry is tried.
        if (name != program.exe) continue;
        std::filesystem::path binary = binaryDir_ / program.binary;
        std::error_code ec;
        if (std::filesystem::is_regular_file(binary, ec) && ::access(binary.c_str(), X_OK) == 0) return binary;
        return std::nullopt;
    }
    return std::nullopt;
}

bool HostProgramStarter::start(const StartRequest& request) {
    std::string exePath(executableOf(request.commandLine));
    if (exePath.empty()) return false;
    auto host = fs_.resolve(exePath);
    // As Windows does, a name without extension means the .exe.
    if (!host && lastComponent(exePath).find('.') == std::string_view::npos) {
        exePath += ".exe";
        host = fs_.resolve(exePath);
    }
    std::error_code ec;
    // A folder that carries the executable's name fails here.
    if (!host || !std::filesystem::is_regular_file(*host, ec)) return false;
    // The binary is chosen by the file name as written in the command line, ".exe" included, not
    // by the host name that resolved.
    auto binary = binaryFor(lastComponent(exePath));
    if (!binary) return false;

    // Everything the child needs is built before fork: after it only async-signal-safe calls.
    std::vector<std::string> ownEnv = {
        "LXTYP_DRIVES=" + fs_.drives().toSpec(),
        "LXTYP_CWD=" + fs_.currentDirectory(fs_.currentDrive()),
        "LXTYP_WINDOW_STYLE=" + std::to_string(static_cast<int>(request.style)),
    };
    // Passed-on settings follow the three fixed ones.
    for (const auto& [name, value] : passedOn_) ownEnv.push_back(name + "=" + value);
    std::vector<char*> envp;
    // Inherited variables whose name appears in ownEnv are dropped, so the child sees only the new
    // values for those names.
    for (char** e = environ; e && *e; ++e) {
        const bool replaced = std::any_of(ownEnv.begin(), ownEnv.end(), [&](const std::string& own) {
            return isEnvName(*e, std::string_view(own).substr(0, own.find('=')));
        });
        if (!replaced) envp.push_back(*e);
    }
    // envp points into ownEnv and environ, which both stay alive until spawnDetached returns.
    for (std::string& e : ownEnv) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binaryPath = binary->string();
    // Only the binary path is passed; the command line gives no arguments to the child.
    char* argv[] = {binaryPath.data(), nullptr};

    return spawnDetached(argv, envp.data(), false);
}

// Calling again with the same name replaces the earlier value.
void HostProgramStarter::passOn(std::string name, std::string value) { passedOn_[std::move(name)] = std::move(value); }

WindowStyle startStyleOfThisRun() {
    const char* v = std::getenv("LXTYP_WINDOW_STYLE");
    if (!v || !*v) return WindowStyle::NormalFocus;
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    // Trailing characters make the value invalid: "2x" gives NormalFocus.
    if (*end != '\0') return WindowStyle::NormalFocus;
    switch (n) {
        case 0: return WindowStyle::Hide;
        case 1: return WindowStyle::NormalFocus;
        case 2: return WindowStyle::MinimizedFocus;
        case 3: return WindowStyle::MaximizedFocus;
        case 4: return WindowStyle::NormalNoFocus;
        case 6: return WindowStyle::MinimizedNoFocus;
        // 5, negative numbers and anything above 6 fall back to NormalFocus.
        default: return WindowStyle::NormalFocus;
    }
}

}  // namespace lx
