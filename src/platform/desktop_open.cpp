#include "platform/desktop_open.h"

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

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // Detached twice, so that the handler outlives us and leaves no zombie.
        ::close(report[0]);
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        int devnull = ::open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            ::dup2(devnull, 0);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
        }
        ::execve(argv[0], argv.data(), environ);
        int err = errno;
        [[maybe_unused]] ssize_t n = ::write(report[1], &err, sizeof err);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    int err = 0;
    ssize_t n;
    while ((n = ::read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {}
    ::close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}

}  // namespace lx
