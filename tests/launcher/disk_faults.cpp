// The C library's file calls of this test program, passed on unless a fault of DiskFaults covers
// their path. The program's own definitions take the place of the library's for every caller in
// the process (the copy's code, the C++ library); the library's are reached through RTLD_NEXT.
#undef _FORTIFY_SOURCE
#include "disk_faults.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace lx::testing {
namespace {

struct Active {
    std::string readOnly, full, overQuota, damaged, unopenable, unreadable, corrupt, counted;
};
std::atomic<const Active*> active{nullptr};
std::atomic<int> failed{0};
std::atomic<int> opened{0};

std::string hostString(const std::filesystem::path& p) {
    if (p.empty()) return {};
    std::error_code ec;
    auto c = std::filesystem::weakly_canonical(p, ec);
    return (ec ? p : c).string();
}

bool under(const std::string& path, const std::string& root) {
    return !root.empty() && path.compare(0, root.size(), root) == 0 && (path.size() == root.size() || path[root.size()] == '/');
}

std::string pathOfFd(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char buf[4096];
    const ssize_t n = ::readlink(link, buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

std::string pathAt(int dirfd, const char* path) {
    if (path[0] == '/' || dirfd == AT_FDCWD) return path;
    return pathOfFd(dirfd) + "/" + path;
}

int fault(int error) {
    ++failed;
    return error;
}

// The error an open of `path` meets, or 0.
int openFault(int dirfd, const char* file, int flags) {
    const Active* a = active.load();
    if (!a) return 0;
    const std::string path = pathAt(dirfd, file);
    if (under(path, a->unopenable)) return fault(EACCES);
    if (under(path, a->corrupt)) return fault(EUCLEAN);
    const bool writes = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    if (writes && under(path, a->readOnly)) return fault(EROFS);
    if (under(path, a->counted)) ++opened;
    return 0;
}

int readFault(int fd) {
    const Active* a = active.load();
    return a && !a->unreadable.empty() && under(pathOfFd(fd), a->unreadable) ? fault(EIO) : 0;
}

int writeFault(int fd) {
    const Active* a = active.load();
    if (!a || (a->full.empty() && a->overQuota.empty() && a->damaged.empty())) return 0;
    const std::string path = pathOfFd(fd);
    if (under(path, a->full)) return fault(ENOSPC);
    if (under(path, a->overQuota)) return fault(EDQUOT);
    return under(path, a->damaged) ? fault(EIO) : 0;
}

int statFault(const char* path) {
    const Active* a = active.load();
    return a && !a->corrupt.empty() && under(pathAt(AT_FDCWD, path), a->corrupt) ? fault(EUCLEAN) : 0;
}

int makeFault(const char* path) {
    const Active* a = active.load();
    return a && under(pathAt(AT_FDCWD, path), a->readOnly) ? fault(EROFS) : 0;
}

template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// The library's call `next`, unless the fault `error` (an errno value, 0 for none) refuses it: then
// errno is set and the call's failure value returned (-1, or no pointer).
template <class Next>
std::invoke_result_t<Next> unlessFault(int error, Next next) {
    if (error == 0) return next();
    errno = error;
    if constexpr (std::is_pointer_v<std::invoke_result_t<Next>>) return nullptr;
    else return -1;
}

mode_t modeOf(int flags, va_list ap) { return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(ap, unsigned)) : 0; }

}  // namespace

FaultyDisks::FaultyDisks(DiskFaults f) {
    auto* a = new Active{hostString(f.readOnly),   hostString(f.full),       hostString(f.overQuota),
                         hostString(f.damaged),    hostString(f.unopenable), hostString(f.unreadable),
                         hostString(f.corrupt),    hostString(f.counted)};
    failed = 0;
    opened = 0;
    active.store(a);
}

FaultyDisks::~FaultyDisks() { delete active.exchange(nullptr); }

int FaultyDisks::failures() { return failed.load(); }

int FaultyDisks::opens() { return opened.load(); }

}  // namespace lx::testing

using namespace lx::testing;

extern "C" {

int open(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeOf(flags, ap);
    va_end(ap);
    static const auto next = real<int (*)(const char*, int, ...)>("open");
    return unlessFault(openFault(AT_FDCWD, path, flags), [&] { return next(path, flags, mode); });
}

int open64(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeOf(flags, ap);
    va_end(ap);
    static const auto next = real<int (*)(const char*, int, ...)>("open64");
    return unlessFault(openFault(AT_FDCWD, path, flags), [&] { return next(path, flags, mode); });
}

int openat(int dirfd, const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeOf(flags, ap);
    va_end(ap);
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat");
    return unlessFault(openFault(dirfd, path, flags), [&] { return next(dirfd, path, flags, mode); });
}

DIR* opendir(const char* path) {
    static const auto next = real<DIR* (*)(const char*)>("opendir");
    return unlessFault(openFault(AT_FDCWD, path, O_RDONLY), [&] { return next(path); });
}

ssize_t read(int fd, void* buffer, size_t size) {
    static const auto next = real<ssize_t (*)(int, void*, size_t)>("read");
    return unlessFault(readFault(fd), [&] { return next(fd, buffer, size); });
}

ssize_t write(int fd, const void* buffer, size_t size) {
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    return unlessFault(writeFault(fd), [&] { return next(fd, buffer, size); });
}

ssize_t copy_file_range(int in, off64_t* inAt, int out, off64_t* outAt, size_t size, unsigned flags) {
    static const auto next = real<ssize_t (*)(int, off64_t*, int, off64_t*, size_t, unsigned)>("copy_file_range");
    return unlessFault(readFault(in) ? EIO : writeFault(out), [&] { return next(in, inAt, out, outAt, size, flags); });
}

ssize_t sendfile(int out, int in, off_t* at, size_t size) noexcept {
    static const auto next = real<ssize_t (*)(int, int, off_t*, size_t)>("sendfile");
    return unlessFault(readFault(in) ? EIO : writeFault(out), [&] { return next(out, in, at, size); });
}

int stat(const char* path, struct stat* st) noexcept {
    static const auto next = real<int (*)(const char*, struct stat*)>("stat");
    return unlessFault(statFault(path), [&] { return next(path, st); });
}

int lstat(const char* path, struct stat* st) noexcept {
    static const auto next = real<int (*)(const char*, struct stat*)>("lstat");
    return unlessFault(statFault(path), [&] { return next(path, st); });
}

int mkdir(const char* path, mode_t mode) noexcept {
    static const auto next = real<int (*)(const char*, mode_t)>("mkdir");
    return unlessFault(makeFault(path), [&] { return next(path, mode); });
}

int rename(const char* from, const char* to) noexcept {
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    return unlessFault(makeFault(to) ? EROFS : makeFault(from), [&] { return next(from, to); });
}

int mkstemp(char* pattern) {
    static const auto next = real<int (*)(char*)>("mkstemp");
    return unlessFault(makeFault(pattern), [&] { return next(pattern); });
}

}  // extern "C"
