#include "platform/desktop_open.h"

#include <fcntl.h>
#include <spawn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>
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

    // The opener says within a moment whether the desktop has a handler for the file: it ends
    // with a failure when it has none. One still running after that has started the handler in
    // its own stead.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd = 0; fd <= 2; ++fd) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return false;
    constexpr int waitMs = 2000, stepMs = 20;
    for (int waited = 0; waited < waitMs; waited += stepMs) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0 && errno != EINTR) return false;
        ::usleep(stepMs * 1000);
    }
    // Still running: its end is reaped whenever it comes, so that it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

}  // namespace lx
