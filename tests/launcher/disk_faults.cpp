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

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <type_traits>

namespace lx::testing {
namespace {

// Interposes the C library's open, read, write, copy, listing, stat, mkdir, rename and mkstemp
// calls. Each wrapper asks a check whether its path lies under a root of the current Active set;
// if so it sets errno and returns the failure value, otherwise it passes the call to the library's
// definition found through RTLD_NEXT. FaultyDisks publishes one Active through an atomic pointer
// and takes it back on destruction, resetting the counters that the checks raise. Descriptor paths
// come from /proc/self/fd. Listings that have passed their breaking entry stay in a locked set
// until closedir.
struct Active {
    std::string readOnly, full, overQuota, damaged, tooLarge, unopenable, unreadable, corrupt, counted, listingBreaks;
    std::string breaksAfter;
    std::size_t bytesBeforeFault = 0;
};
// The faults in force, or null when no FaultyDisks lives; each check loads it once, so one call
// sees one set of roots.
std::atomic<const Active*> active{nullptr};
// Calls refused through fault(), read by FaultyDisks::failures.
std::atomic<int> failed{0};
// Opens that passed every fault below counted, read by FaultyDisks::opens.
std::atomic<int> opened{0};

// Turns a fault root into the form compared against paths: the weakly canonical path, or the path
// as given when that fails; an empty path stays empty, which under() treats as no fault.
std::string hostString(const std::filesystem::path& p) {
    if (p.empty()) return {};
    std::error_code ec;
    auto c = std::filesystem::weakly_canonical(p, ec);
    return (ec ? p : c).string();
}

// A bare prefix match would let root /a/b cover /a/bc, so the character after the prefix must be a
// slash: /a/b and /a/b/x match, /a/bc does not.
bool under(const std::string& path, const std::string& root) {
    return !root.empty() && path.compare(0, root.size(), root) == 0 && (path.size() == root.size() || path[root.size()] == '/');
}

// readlink does not terminate its buffer, so the returned length bounds the string; a failed
// readlink gives an empty string, which no nonempty root covers.
std::string pathOfFd(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char buf[4096];
    const ssize_t n = ::readlink(link, buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

// Only a path relative to a real directory descriptor is joined to that directory's path.
std::string pathAt(int dirfd, const char* path) {
    if (path[0] == '/' || dirfd == AT_FDCWD) return path;
    return pathOfFd(dirfd) + "/" + path;
}

// Counts the refusal before handing back its errno value, so a test can see that its fault was
// met.
int fault(int error) {
    ++failed;
    return error;
}

// The error an open of `path` meets, or 0.
int openFault(int dirfd, const char* file, int flags) {
    const Active* a = active.load();
    if (!a) return 0;
    const std::string path = pathAt(dirfd, file);
    // The order sets precedence: a path below both unopenable and corrupt meets EACCES.
    if (under(path, a->unopenable)) return fault(EACCES);
    if (under(path, a->corrupt)) return fault(EUCLEAN);
    // Only opens that can change the file meet the read-only fault; an O_RDONLY open below
    // readOnly goes through.
    const bool writes = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    if (writes && under(path, a->readOnly)) return fault(EROFS);
    if (under(path, a->counted)) ++opened;
    return 0;
}

int readFault(int fd) {
    const Active* a = active.load();
    return a && !a->unreadable.empty() && under(pathOfFd(fd), a->unreadable) ? fault(EIO) : 0;
}

// The error a write of `size` bytes at the file's offset meets, or 0 with `size` cut to what the
// disk still takes.
int writeFault(int fd, std::size_t& size) {
    const Active* a = active.load();
    // With no write fault set, the /proc lookup is skipped.
    if (!a || (a->full.empty() && a->overQuota.empty() && a->damaged.empty() && a->tooLarge.empty())) return 0;
    const std::string path = pathOfFd(fd);
    // The first matching root decides the error, in the order full, overQuota, damaged, tooLarge.
    const int error = under(path, a->full)        ? ENOSPC
                      : under(path, a->overQuota) ? EDQUOT
                      : under(path, a->damaged)   ? EIO
                      : under(path, a->tooLarge)  ? EFBIG
                                                  : 0;
    if (error == 0 || size == 0) return 0;
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    // Room is what is left of bytesBeforeFault past the current offset, and none when lseek fails.
    // With 100, a 60-byte write at offset 50 is cut to 50 bytes and the next write, at 100, fails.
    // With 0, every nonempty write fails.
    const std::size_t room = at < 0 || static_cast<std::size_t>(at) >= a->bytesBeforeFault ? 0 : a->bytesBeforeFault - static_cast<std::size_t>(at);
    if (room == 0) return fault(error);
    size = std::min(size, room);
    return 0;
}

// The open listings below `listingBreaks` that have given the entry they break after.
std::mutex listingsLock;
// An entry is erased at closedir, so a later listing that gets the same DIR pointer starts whole.
std::set<const DIR*> brokenListings;

// The next entry of a listing through the library's `next`, unless the listing has broken off.
template <class Entry>
Entry* readListing(DIR* dir, Entry* (*next)(DIR*)) {
    const Active* a = active.load();
    if (!a || a->listingBreaks.empty() || !under(pathOfFd(::dirfd(dir)), a->listingBreaks)) return next(dir);
    {
        std::lock_guard lock(listingsLock);
        // Once broken, each further read gives no entry with errno EIO, which a caller can tell
        // from the listing's real end, where errno is left alone.
        if (brokenListings.count(dir)) {
            errno = fault(EIO);
            return nullptr;
        }
    }
    Entry* entry = next(dir);
    if (entry && a->breaksAfter == entry->d_name) {
        std::lock_guard lock(listingsLock);
        brokenListings.insert(dir);
    }
    return entry;
}

void listingClosed(DIR* dir) {
    std::lock_guard lock(listingsLock);
    brokenListings.erase(dir);
}

int statFault(const char* path) {
    const Active* a = active.load();
    return a && !a->corrupt.empty() && under(pathAt(AT_FDCWD, path), a->corrupt) ? fault(EUCLEAN) : 0;
}

// Serves mkdir, both ends of rename and mkstemp's pattern.
int makeFault(const char* path) {
    const Active* a = active.load();
    return a && under(pathAt(AT_FDCWD, path), a->readOnly) ? fault(EROFS) : 0;
}

template <class F>
F real(const char* name) {
    // The next definition of name after this program's own, cast to the caller's function type.
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// The library's call `next`, unless the fault `error` (an errno value, 0 for none) refuses it: then
// errno is set and the call's failure value returned (-1, or no pointer).
template <class Next>
std::invoke_result_t<Next> unlessFault(int error, Next next) {
    // A refused call never reaches the library, so nothing on disk changes.
    if (error == 0) return next();
    errno = error;
    if constexpr (std::is_pointer_v<std::invoke_result_t<Next>>) return nullptr;
    else return -1;
}

// open's mode argument is passed only with O_CREAT or O_TMPFILE. A variadic mode_t arrives
// promoted, so it is fetched as unsigned.
mode_t modeOf(int flags, va_list ap) { return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(ap, unsigned)) : 0; }

}  // namespace

// Roots are canonicalised once here, so each check only compares strings; the counters start from
// zero before the new set is published.
FaultyDisks::FaultyDisks(DiskFaults f) {
    auto* a = new Active{hostString(f.readOnly),   hostString(f.full),       hostString(f.overQuota),
                         hostString(f.damaged),    hostString(f.tooLarge),   hostString(f.unopenable),
                         hostString(f.unreadable), hostString(f.corrupt),    hostString(f.counted),
                         hostString(f.listingBreaks), f.breaksAfter,         f.bytesBeforeFault};
    failed = 0;
    opened = 0;
    active.store(a);
}

// exchange clears the pointer before the delete, so checks that start afterwards find no set.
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
    // The library's definition is looked up once, on the first call.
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

// dirfd is used only to build the path for the check; the library gets the original arguments.
int openat(int dirfd, const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeOf(flags, ap);
    va_end(ap);
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat");
    return unlessFault(openFault(dirfd, path, flags), [&] { return next(dirfd, path, flags, mode); });
}

// Checked as a read-only open: readOnly never blocks a listing, while unopenable, corrupt and
// counted apply.
DIR* opendir(const char* path) {
    static const auto next = real<DIR* (*)(const char*)>("opendir");
    return unlessFault(openFault(AT_FDCWD, path, O_RDONLY), [&] { return next(path); });
}

ssize_t read(int fd, void* buffer, size_t size) {
    static const auto next = real<ssize_t (*)(int, void*, size_t)>("read");
    return unlessFault(readFault(fd), [&] { return next(fd, buffer, size); });
}

// size is passed by reference, so a write that only partly fits is forwarded shortened and returns
// a short count.
ssize_t write(int fd, const void* buffer, size_t size) {
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    return unlessFault(writeFault(fd, size), [&] { return next(fd, buffer, size); });
}

ssize_t copy_file_range(int in, off64_t* inAt, int out, off64_t* outAt, size_t size, unsigned flags) {
    static const auto next = real<ssize_t (*)(int, off64_t*, int, off64_t*, size_t, unsigned)>("copy_file_range");
    // The source's unreadable fault wins; otherwise the destination's write fault may refuse or
    // shorten size.
    return unlessFault(readFault(in) ? EIO : writeFault(out, size), [&] { return next(in, inAt, out, outAt, size, flags); });
}

ssize_t sendfile(int out, int in, off_t* at, size_t size) noexcept {
    static const auto next = real<ssize_t (*)(int, int, off_t*, size_t)>("sendfile");
    return unlessFault(readFault(in) ? EIO : writeFault(out, size), [&] { return next(out, in, at, size); });
}

struct dirent* readdir(DIR* dir) {
    static const auto next = real<struct dirent* (*)(DIR*)>("readdir");
    return readListing(dir, next);
}

struct dirent64* readdir64(DIR* dir) {
    static const auto next = real<struct dirent64* (*)(DIR*)>("readdir64");
    return readListing(dir, next);
}

int closedir(DIR* dir) {
    static const auto next = real<int (*)(DIR*)>("closedir");
    // Forgets the listing before the library frees it.
    listingClosed(dir);
    return next(dir);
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
    // Both ends are checked, destination first; either one below readOnly fails the rename.
    return unlessFault(makeFault(to) ? EROFS : makeFault(from), [&] { return next(from, to); });
}

int mkstemp(char* pattern) {
    static const auto next = real<int (*)(char*)>("mkstemp");
    return unlessFault(makeFault(pattern), [&] { return next(pattern); });
}

}  // extern "C"
