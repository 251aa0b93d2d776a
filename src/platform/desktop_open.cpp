#include "platform/desktop_open.h"

#include "platform/spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace lx {

std::filesystem::path DesktopOpener::opener() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    for (const char* name : {"xdg-open", "gio"}) {
        std::size_t from = 0;
        while (from <= dirs.size()) {
            std::size_t to = dirs.find(':', from);
            std::string dir = dirs.substr(from, to == std::string::npos ? std::string::npos : to - from);
            if (!dir.empty()) {
                std::filesystem::path candidate = std::filesystem::path(dir) / name;
                if (::access(candidate.c_str(), X_OK) == 0) return candidate;
            }
            if (to == std::string::npos) break;
            from = to + 1;
        }
    }
    return {};
}

bool DesktopOpener::open(const std::filesystem::path& hostFile) {
    const std::filesystem::path program = opener();
    if (program.empty()) return false;
    std::string prog = program.string(), file = hostFile.string(), verb = "open";
    std::vector<char*> argv{prog.data()};
    if (program.filename() == "gio") argv.push_back(verb.data());
    argv.push_back(file.data());
    argv.push_back(nullptr);

    return spawnDetached(argv.data(), environ, true);
}

}  // namespace lx
