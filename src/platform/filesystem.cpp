#include "platform/filesystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/big5.h"
#include "platform/names.h"
#include "platform/windows_path.h"

namespace fs = std::filesystem;

namespace lx {

namespace {

bool isInside(const fs::path& canonicalPath, const fs::path& canonicalRoot) {
    auto [r, p] = std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), canonicalPath.begin(), canonicalPath.end());
    return r == canonicalRoot.end();
}

}  // namespace

// ---- links that cannot be followed ----

namespace {

class LinkCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "link"; }
    std::string message(int e) const override {
        switch (static_cast<LinkError>(e)) {
            case LinkError::LeavesDrive: return "the link leads out of the drive";
            case LinkError::LeadsNowhere: return "the link leads nowhere";
        }
        return "link error";
    }
};

}  // namespace

const std::error_category& linkCategory() {
    static const LinkCategory category;
    return category;
}

std::error_code make_error_code(LinkError e) { return {static_cast<int>(e), linkCategory()}; }

// ---- FileSystem ----

FileSystem::FileSystem(DriveMap drives) : drives_(std::move(drives)) {}

FileSystem FileSystem::fromRun(int& argc, char** argv) {
    FileSystem files(DriveMap::fromRun(argc, argv));
    const char* env = std::getenv("LXTYP_CWD");
    std::string cwd = env ? env : "";
    if (cwd.size() >= 2 && isLetter(cwd[0]) && cwd[1] == ':' && files.setCurrentDirectory(cwd))
        files.setCurrentDrive(cwd[0]);
    return files;
}

std::string FileSystem::absolute(std::string_view winPath) const {
    auto w = parseWinPath(winPath, currentDrive_, currentDirs_);
    if (!w) return std::string(winPath);
    return std::string(1, w->drive) + ":\\" + joinWin(w->parts, w->parts.size());
}

namespace {

// Walks the first `count` components from the drive's root; the host path of an existing entry,
// and whether a symbolic link was passed on the way (only then can the path lead elsewhere, as
// the components hold no "..").
struct Walked {
    fs::path path;
    bool linked = false;
};
std::optional<Walked> walk(const fs::path& root, const std::vector<std::string>& parts, std::size_t count) {
    Walked out{root};
    for (std::size_t i = 0; i < count; ++i) {
        bool link = false;
        auto name = matchEntry(out.path, parts[i], &link);
        if (!name) return std::nullopt;
        out.path /= *name;
        out.linked = out.linked || link;
    }
    return out;
}

}  // namespace

std::optional<fs::path> FileSystem::rootOf(char letter) const {
    auto folder = drives_.folder(letter);
    if (!folder) return std::nullopt;
    // The canonical form of a drive's folder is asked for on every path; keep it per folder.
    if (auto it = roots_.find(*folder); it != roots_.end()) return it->second;
    std::error_code ec;
    fs::path root = fs::canonical(*folder, ec);
    if (ec) return std::nullopt;
    roots_[*folder] = root;
    return root;
}

std::optional<fs::path> FileSystem::resolve(std::string_view winPath) const {
    auto w = parseWinPath(winPath, currentDrive_, currentDirs_);
    if (!w || w->climbs) return std::nullopt;
    auto root = rootOf(w->drive);
    if (!root) return std::nullopt;
    auto found = walk(*root, w->parts, w->parts.size());
    if (!found) return std::nullopt;
    if (!found->linked) return found->path;
    std::error_code ec;
    fs::path target = fs::canonical(found->path, ec);
    if (ec || !isInside(target, *root)) return std::nullopt;
    return target;
}

std::optional<fs::path> FileSystem::resolveForWrite(std::string_view winPath) const {
    std::error_code why;
    return resolveForWrite(winPath, why);
}

namespace {

// Why a link could not be followed: its target missing, or what the system said (a loop...).
std::error_code followFailure(const std::error_code& ec) {
    return ec == std::errc::no_such_file_or_directory ? make_error_code(LinkError::LeadsNowhere) : ec;
}

// Where a path through links ends, when that lies on the drive (`mayDangle`: its last part need
// not exist); none otherwise, with why.
std::optional<fs::path> followedOnDrive(const fs::path& p, const fs::path& root, bool mayDangle, std::error_code& why) {
    std::error_code ec;
    fs::path end = mayDangle ? fs::weakly_canonical(p, ec) : fs::canonical(p, ec);
    if (ec) {
        why = followFailure(ec);
        return std::nullopt;
    }
    if (!isInside(end, root)) {
        why = LinkError::LeavesDrive;
        return std::nullopt;
    }
    return end;
}

}  // namespace

std::optional<fs::path> FileSystem::resolveForWrite(std::string_view winPath, std::error_code& why) const {
    why = std::make_error_code(std::errc::no_such_file_or_directory);
    auto w = parseWinPath(winPath, currentDrive_, currentDirs_);
    if (!w || w->climbs || w->parts.empty()) return std::nullopt;
    auto root = rootOf(w->drive);
    if (!root) return std::nullopt;
    auto parentFound = walk(*root, w->parts, w->parts.size() - 1);
    if (!parentFound) return std::nullopt;
    std::error_code ec;
    fs::path parent = parentFound->path;
    if (parentFound->linked) {
        auto followed = followedOnDrive(parent, *root, false, why);
        if (!followed) return std::nullopt;
        parent = *followed;
    }
    const auto parentStatus = fs::status(parent, ec);
    if (ec || !fs::is_directory(parentStatus)) {
        why = ec ? ec : std::make_error_code(std::errc::not_a_directory);
        return std::nullopt;
    }
    const std::string& last = w->parts.back();
    fs::path target = parent / matchEntry(parent, last).value_or(last);
    // An existing link, even a dangling one, must not lead out of the drive (weakly_canonical
    // stops at a dangling link, so follow links by hand).
    fs::path through = target;
    int hops = 0;
    for (; fs::is_symlink(fs::symlink_status(through, ec)); ++hops) {
        if (hops == 40) {
            why = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return std::nullopt;
        }
        fs::path next = fs::read_symlink(through, ec);
        if (ec) {
            why = ec;
            return std::nullopt;
        }
        through = next.is_absolute() ? next : through.parent_path() / next;
        through = fs::weakly_canonical(through.parent_path(), ec) / through.filename();
        if (ec) {
            why = followFailure(ec);
            return std::nullopt;
        }
    }
    if (hops > 0 && !followedOnDrive(through, *root, true, why)) return std::nullopt;
    why.clear();
    return target;
}

std::error_code FileSystem::whyUnresolved(std::string_view winPath) const {
    const std::error_code missing = std::make_error_code(std::errc::no_such_file_or_directory);
    auto w = parseWinPath(winPath, currentDrive_, currentDirs_);
    if (!w || w->climbs) return missing;
    auto root = rootOf(w->drive);
    if (!root) return missing;
    auto found = walk(*root, w->parts, w->parts.size());
    if (!found) return missing;
    std::error_code why;
    if (found->linked) followedOnDrive(found->path, *root, false, why);
    return why;
}

std::optional<std::int64_t> FileSystem::fileTime(std::string_view winPath) const {
    auto host = resolve(winPath);
    if (!host) return std::nullopt;
    struct stat st{};
    if (::stat(host->c_str(), &st) != 0) return std::nullopt;
    return static_cast<std::int64_t>(st.st_mtime);
}

bool FileSystem::makeDirectory(std::string_view winPath) {
    std::error_code why;
    return makeDirectory(winPath, why);
}

bool FileSystem::makeDirectory(std::string_view winPath, std::error_code& why) {
    auto host = resolveForWrite(winPath, why);
    if (!host) return false;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(*host, ec))) {
        why = std::make_error_code(std::errc::file_exists);
        return false;
    }
    if (::mkdir(host->c_str(), 0777) == 0) return true;
    why = std::error_code(errno, std::generic_category());
    return false;
}

bool FileSystem::copyFile(std::string_view fromWin, std::string_view toWin) {
    std::error_code why;
    return copyFile(fromWin, toWin, why);
}

bool FileSystem::copyFile(std::string_view fromWin, std::string_view toWin, std::error_code& why) {
    why.clear();
    auto from = resolve(fromWin);
    std::error_code ec;
    if (!from || !fs::is_regular_file(*from, ec)) {
        why = std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    auto to = resolveForWrite(toWin, why);
    if (!to) return false;
    if (fs::is_directory(*to, ec)) {
        why = std::make_error_code(std::errc::is_a_directory);
        return false;
    }
    return replaceFile(*from, *to, why);
}

namespace {

std::error_code lastError() { return std::error_code(errno, std::generic_category()); }

// Writes all of `size` bytes; a write that stops short is asked again, so that a disk that fills
// midway tells its own reason (no room, over quota, file too large...).
bool writeAll(int out, const char* data, std::size_t size, std::error_code& why) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t w = ::write(out, data + done, size - done);
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) {
            why = lastError();
            return false;
        }
        if (w == 0) {
            // Takes nothing and says nothing: no room.
            why = std::make_error_code(std::errc::no_space_on_device);
            return false;
        }
        done += static_cast<std::size_t>(w);
    }
    return true;
}

// Copies what is left of one open file into another. Every failure, at the first byte or midway,
// keeps the system's own reason.
bool copyBytes(int in, int out, std::error_code& why) {
    bool inKernel = true;
    std::vector<char> buffer;
    for (;;) {
        ssize_t n;
        if (inKernel) {
            n = ::copy_file_range(in, nullptr, out, nullptr, std::size_t{1} << 30, 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF)) {
                inKernel = false;
                continue;
            }
        } else {
            buffer.resize(1 << 16);
            n = ::read(in, buffer.data(), buffer.size());
            if (n > 0 && !writeAll(out, buffer.data(), static_cast<std::size_t>(n), why)) return false;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = lastError();
            return false;
        }
        if (n == 0) return true;
    }
}

// Opens a plain host file to be copied; the mode its copy takes (the file's own, readable and
// writable by its owner, as files taken from a disc are kept). -1 with why otherwise.
int openSource(const fs::path& from, mode_t& mode, std::error_code& why) {
    // Not held up by a pipe that has taken a plain file's place meanwhile.
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) {
        why = lastError();
        return -1;
    }
    struct stat st{};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = std::make_error_code(std::errc::no_such_file_or_directory);
        ::close(in);
        return -1;
    }
    mode = (st.st_mode & 07777) | S_IRUSR | S_IWUSR;
    return in;
}

// Copies the bytes of `in` into `out`, gives `out` the mode (if any), and closes both; false with
// the first failure's reason.
bool copyAndClose(int in, int out, std::optional<mode_t> mode, std::error_code& why) {
    bool ok = copyBytes(in, out, why);
    if (ok && mode && ::fchmod(out, *mode) != 0) {
        why = lastError();
        ok = false;
    }
    ::close(in);
    if (::close(out) != 0 && ok) {
        why = lastError();
        ok = false;
    }
    return ok;
}

}  // namespace

bool writeTextFile(const fs::path& to, std::string_view text, std::error_code& why) {
    why.clear();
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        why = lastError();
        return false;
    }
    bool ok = writeAll(out, text.data(), text.size(), why);
    if (::close(out) != 0 && ok) {
        why = lastError();
        ok = false;
    }
    if (!ok) ::unlink(to.c_str());
    return ok;
}

bool writeNewFile(const fs::path& from, const fs::path& to, std::error_code& why) {
    why.clear();
    mode_t mode = 0;
    const int in = openSource(from, mode, why);
    if (in < 0) return false;
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0) {
        ::close(in);
        // The name came meanwhile: the copy that replaces.
        if (errno == EEXIST) return replaceFile(from, to, why);
        why = lastError();
        return false;
    }
    static const mode_t mask = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    // Nothing half-written stays under the name.
    const bool ok = copyAndClose(in, out, (mode & mask) != 0 ? std::optional<mode_t>(mode) : std::nullopt, why);
    if (!ok) ::unlink(to.c_str());
    return ok;
}

bool replaceFile(const fs::path& from, const fs::path& to, std::error_code& why) {
    why.clear();
    mode_t mode = 0;
    const int in = openSource(from, mode, why);
    if (in < 0) return false;
    // Written beside the target and renamed over it: a read-only copy from a disc is replaced too,
    // and a copy that fails midway leaves the old file as it was.
    std::string tmp = (to.parent_path() / (std::string(copyTempPrefix) + "XXXXXX")).string();
    const int out = ::mkstemp(tmp.data());
    if (out < 0) {
        why = lastError();
        ::close(in);
        return false;
    }
    // The temporary file is its owner's alone: the copy takes its source's mode.
    bool ok = copyAndClose(in, out, mode, why);
    if (ok && ::rename(tmp.c_str(), to.c_str()) != 0) {
        why = lastError();
        ok = false;
    }
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

std::optional<FileSystem::WriteFolder> FileSystem::openWriteFolder(std::string_view winFolder) const {
    auto host = resolve(winFolder);
    std::error_code ec;
    if (!host || !fs::is_directory(*host, ec)) return std::nullopt;
    WriteFolder out{absolute(winFolder), *host, {}};
    for (fs::directory_iterator it(*host, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        auto key = foldedName(name);
        // Of several names that differ in case only, the first in byte order, as matchEntry takes.
        auto [at, inserted] = out.names.emplace(key, name);
        if (!inserted && name < at->second) at->second = name;
    }
    if (ec) return std::nullopt;
    return out;
}

bool FileSystem::copyInto(std::string_view fromWin, WriteFolder& folder, const std::string& name, std::error_code& why) {
    why.clear();
    auto key = foldedName(name);
    auto known = folder.names.find(key);
    const std::string stored = known != folder.names.end() ? known->second : name;
    std::error_code ec;
    // A link in the folder may lead anywhere: such a name takes the careful way.
    if (known != folder.names.end() && fs::is_symlink(fs::symlink_status(folder.host / stored, ec)))
        return copyFile(fromWin, joinWinPath(folder.winPath, name), why);
    auto from = resolve(fromWin);
    if (!from || !fs::is_regular_file(*from, ec)) {
        why = std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    return copyHostInto(*from, folder, name, why);
}

bool FileSystem::copyHostInto(const fs::path& fromHost, WriteFolder& folder, const std::string& name, std::error_code& why) {
    why.clear();
    auto key = foldedName(name);
    auto known = folder.names.find(key);
    if (known == folder.names.end()) {
        // A name the folder does not hold yet.
        if (!writeNewFile(fromHost, folder.host / name, why)) return false;
        folder.names.emplace(key, name);
        return true;
    }
    std::error_code ec;
    const fs::path target = folder.host / known->second;
    const auto st = fs::symlink_status(target, ec);
    // A link in the folder is replaced itself, and only when it stays on the drive.
    if (fs::is_symlink(st) && !resolveForWrite(joinWinPath(folder.winPath, name), why)) return false;
    if (fs::is_directory(st)) {
        why = std::make_error_code(std::errc::is_a_directory);
        return false;
    }
    return replaceFile(fromHost, target, why);
}

bool FileSystem::driveReady(char letter) const {
    auto folder = drives_.folder(letter);
    if (!folder) return false;
    std::error_code ec;
    fs::directory_iterator it(*folder, ec);
    return !ec;
}

std::string FileSystem::volumeLabel(char letter) const {
    letter = lowerLetter(letter);
    if (letter < 'd' || !driveReady(letter)) return {};
    auto root = rootOf(letter);
    if (!root) return {};
    std::string name = root->filename().string();
    auto utf8 = decodeUtf8(name);
    return utf8 ? name : big5ToUtf8(name);
}

std::optional<std::string> FileSystem::displayPath(std::string_view winPath) const {
    auto w = parseWinPath(winPath, currentDrive_, currentDirs_);
    if (!w || w->climbs || !resolve(winPath)) return std::nullopt;
    fs::path cur = *rootOf(w->drive);
    std::string out(1, w->drive);
    out += ":\\";
    for (std::size_t i = 0; i < w->parts.size(); ++i) {
        auto name = matchEntry(cur, w->parts[i]);
        if (!name) return std::nullopt;
        cur /= *name;
        if (i) out += '\\';
        out += displayName(*name);
    }
    return out;
}

std::optional<std::vector<FileSystem::DirEntry>> FileSystem::listDirectory(std::string_view winPath, bool withUnusable) const {
    std::error_code why;
    return listDirectory(winPath, withUnusable, why);
}

std::optional<std::vector<FileSystem::DirEntry>> FileSystem::listDirectory(std::string_view winPath, bool withUnusable,
                                                                           std::error_code& why) const {
    why.clear();
    auto host = resolve(winPath);
    if (!host) {
        why = std::make_error_code(std::errc::no_such_file_or_directory);
        return std::nullopt;
    }
    if (!fs::is_directory(*host, why)) {
        if (!why) why = std::make_error_code(std::errc::not_a_directory);
        return std::nullopt;
    }
    std::vector<DirEntry> out;
    fs::directory_iterator it(*host, why);
    // A listing that breaks off (a damaged disc can fail after some entries) ends the iterator
    // with the error: what was read so far is not the folder.
    for (fs::directory_iterator end; !why && it != end; it.increment(why)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        // Through resolve, so that a link leading out of the drive is not offered.
        std::error_code e2;
        bool dir = it->is_directory(e2);
        std::error_code unusable;
        if (it->is_symlink(e2)) {
            const std::string child = joinWinPath(winPath, name);
            auto target = resolve(child);
            if (!target && !withUnusable) continue;
            if (target) dir = fs::is_directory(*target, e2);
            else {
                unusable = whyUnresolved(child);
                dir = false;
            }
        }
        out.push_back({displayName(name), dir, unusable});
    }
    if (why) return std::nullopt;
    return out;
}

bool FileSystem::setCurrentDrive(char letter) {
    if (!isLetter(letter) || !drives_.folder(letter)) return false;
    currentDrive_ = lowerLetter(letter);
    return true;
}

std::string FileSystem::currentDirectory(char letter) const {
    letter = lowerLetter(letter);
    auto it = currentDirs_.find(letter);
    return std::string(1, letter) + ":\\" + (it == currentDirs_.end() ? std::string() : it->second);
}

bool FileSystem::setCurrentDirectory(std::string_view winPath) {
    auto w = parseWinPath(winPath, currentDrive_, currentDirs_);
    if (!w || w->climbs) return false;
    auto host = resolve(absolute(winPath));
    std::error_code ec;
    if (!host || !fs::is_directory(*host, ec)) return false;
    currentDirs_[w->drive] = joinWin(w->parts, w->parts.size());
    return true;
}

}  // namespace lx
