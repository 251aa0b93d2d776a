/*
 * Starts a program through a double fork, so it runs in its own session with no parent waiting on
 * it. It reports whether execve succeeded through a close-on-exec pipe. The parent waits only for
 * the intermediate child, then reads the pipe. End of file means the exec closed the pipe; an
 * errno value means the exec failed.
 */
#include "platform/spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace lx {

namespace {

void closeInheritedFiles(int keep) {
    // Descriptors the starter opened without close-on-exec (a sound device, say) stay ours.
    auto closeRange = [](unsigned from, unsigned to) {
        // When close_range fails, descriptors are closed one by one, stopping below 1024.
        if (from > to || ::close_range(from, to, 0) == 0) return;
        for (unsigned fd = from; fd <= to && fd < 1024; ++fd) ::close(static_cast<int>(fd));
    };
    // Keeping report[1] lets a failed exec write its errno. With keep=5, this closes 3–4 and then
    // 6 upward; with keep=3, the first range is empty.
    closeRange(3, static_cast<unsigned>(keep) - 1);
    closeRange(static_cast<unsigned>(keep) + 1, ~0U);
}

}  // namespace

bool spawnDetached(char* const argv[], char* const envp[], bool quiet) {
    // The grandchild reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // After fork only async-signal-safe calls.
        ::close(report[0]);
        ::setsid();
        pid_t grandchild = ::fork();
        // The intermediate child exits at once, with 0 only if the second fork worked. The
        // grandchild is reparented and the parent's waitpid returns quickly.
        if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        if (quiet) {
            int devnull = ::open("/dev/null", O_RDWR);
            if (devnull >= 0) {
                ::dup2(devnull, 0);
                ::dup2(devnull, 1);
                ::dup2(devnull, 2);
                // devnull is closed only when it did not land on 0–2 itself.
                if (devnull > 2) ::close(devnull);
            }
        }
        closeInheritedFiles(report[1]);
        ::execve(argv[0], argv, envp);
        int err = errno;
        [[maybe_unused]] ssize_t n = ::write(report[1], &err, sizeof err);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    // waitpid is retried when a signal interrupts it.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    const bool forked = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    int err = 0;
    ssize_t n;
    // read returns 0 only once every write end is closed: the exec closes the grandchild's copy,
    // the intermediate child's exit closes its copy, and the parent closed its own.
    while ((n = ::read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {}
    ::close(report[0]);
    return forked && n == 0;
}

}  // namespace lx
