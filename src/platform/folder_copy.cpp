#include "platform/folder_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>

#include "platform/windows_path.h"

namespace lx {

namespace {

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return foldAscii(x) == foldAscii(y); });
}

bool wildcard(std::string_view name, std::string_view pattern) {
    // Iterative match with one backtrack point for the last '*'.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || foldAscii(pattern[p]) == foldAscii(name[n]))) {
            // '?' stands for one character: skip a whole UTF-8 sequence.
            if (pattern[p] == '?')
                while (n + 1 < name.size() && (static_cast<unsigned char>(name[n + 1]) & 0xC0) == 0x80) ++n;
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// One step of a copy: make a folder or copy a file.
struct Step {
    bool folder = false;
    std::string from, to;
    std::string name;
    std::string into;  // the folder `to` lies in
    std::filesystem::path fromHost;  // where `from` is likely found, when its folder was
};

// The host path that an entry of a listed folder most likely has: its folder's, found once, and
// the name as listed (a name stored otherwise is looked up the careful way).
std::filesystem::path likelyHost(const std::optional<std::filesystem::path>& folderHost, const std::string& name) {
    return folderHost ? *folderHost / name : std::filesystem::path();
}

// Why a source folder could not be listed, as the listing said.
std::error_code listFailure(const std::error_code& why) { return why ? why : std::make_error_code(std::errc::io_error); }

// The real folders (device and inode) from a copy's source folder down to the folder being
// listed: a folder link that leads to one of them would copy the same folders again and again.
using FolderIds = std::vector<std::pair<dev_t, ino_t>>;

std::optional<std::pair<dev_t, ino_t>> folderId(const std::optional<std::filesystem::path>& host) {
    struct stat st{};
    if (!host || host->empty() || ::stat(host->c_str(), &st) != 0) return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

void plan(const FileSystem& files, const std::string& from, const std::string& to, std::vector<Step>& steps,
          std::vector<UnreadSource>& unread, FolderIds& onTheWay);

// Adds the step of one entry of a listed folder and, for a folder, the steps of all it holds. A
// link that cannot be followed, or that leads back into a folder on the way, is left out and named.
void addEntry(const FileSystem& files, const FileSystem::DirEntry& e, const std::string& from, const std::string& to,
              const std::optional<std::filesystem::path>& fromHost, std::vector<Step>& steps,
              std::vector<UnreadSource>& unread, FolderIds& onTheWay) {
    Step s{e.isDirectory, joinWinPath(from, e.name), joinWinPath(to, e.name), e.name, to, likelyHost(fromHost, e.name)};
    if (e.unusable) {
        unread.push_back({s.from, e.unusable, false});
        return;
    }
    if (!e.isDirectory) {
        steps.push_back(s);
        return;
    }
    auto id = folderId(s.fromHost);
    if (!id) id = folderId(files.resolve(s.from));
    if (id && std::find(onTheWay.begin(), onTheWay.end(), *id) != onTheWay.end()) {
        unread.push_back({s.from, std::make_error_code(std::errc::too_many_symbolic_link_levels), true});
        return;
    }
    steps.push_back(s);
    if (id) onTheWay.push_back(*id);
    plan(files, s.from, s.to, steps, unread, onTheWay);
    if (id) onTheWay.pop_back();
}

// Lists what a folder holds, depth first, folders before their contents. A folder that cannot
// be listed is left out, not made, and named in `unread`.
void plan(const FileSystem& files, const std::string& from, const std::string& to, std::vector<Step>& steps,
          std::vector<UnreadSource>& unread, FolderIds& onTheWay) {
    std::error_code why;
    auto entries = files.listDirectory(from, true, why);
    if (!entries) {
        steps.pop_back();
        unread.push_back({from, listFailure(why), true});
        return;
    }
    const auto host = files.resolve(from);
    std::sort(entries->begin(), entries->end(), [](auto& a, auto& b) { return a.name < b.name; });
    for (auto& e : *entries) addEntry(files, e, from, to, host, steps, unread, onTheWay);
}

// A plain file (no link) at the host path: then it is the entry, and it lies on its drive.
bool plainFile(const std::filesystem::path& host) {
    struct stat st{};
    return !host.empty() && ::lstat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Makes a folder unless it exists; its parents must exist.
bool ensureFolder(FileSystem& files, const std::string& winPath, std::error_code& why) {
    if (auto host = files.resolve(winPath)) {
        std::error_code ec;
        if (std::filesystem::is_directory(*host, ec)) return true;
        why = std::make_error_code(std::errc::file_exists);
        return false;
    }
    return files.makeDirectory(winPath, why);
}

// Makes a folder and the missing folders above it, from the drive's root down.
bool ensureFolderChain(FileSystem& files, const std::string& winPath, std::string& failed, std::error_code& why) {
    std::string abs = files.absolute(winPath);
    std::size_t pos = abs.find('\\');  // after "x:"
    while (pos != std::string::npos) {
        std::size_t next = abs.find('\\', pos + 1);
        std::string part = abs.substr(0, next);
        if (part.size() > pos + 1 && !ensureFolder(files, part, why)) {
            failed = part;
            return false;
        }
        pos = next;
    }
    return true;
}

}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*" || pattern == "*") return true;
    return wildcard(name, pattern);
}

CopyOutcome copyMatching(FileSystem& files, std::string_view sourcePattern, std::string_view destinationFolder,
                         CopyProgress& progress, const std::vector<std::string>& holdBack) {
    CopyOutcome out;
    const std::string source = files.absolute(sourcePattern);
    const std::size_t cut = source.find_last_of('\\');
    const std::string folder = source.substr(0, cut + 1);
    const std::string pattern = source.substr(cut + 1);
    const std::string dest = files.absolute(destinationFolder);
    auto fail = [&](std::string path, std::error_code why) {
        out.status = CopyOutcome::Status::Failed;
        out.failedPath = std::move(path);
        out.why = why;
        return out;
    };

    const bool wild = pattern.find_first_of("*?") != std::string::npos;
    const std::string folderName = folder.size() > 3 ? folder.substr(0, folder.size() - 1) : folder;
    auto missing = [&](std::string path, bool isFolder) {
        out.status = CopyOutcome::Status::Missing;
        out.failedPath = std::move(path);
        out.missingFolder = isFolder;
        return out;
    };
    auto unreadable = [&](std::string path, std::error_code why) {
        out.unread.push_back({std::move(path), why, true});
        return out;
    };

    std::error_code listed;
    auto entries = files.listDirectory(folder, true, listed);
    if (!entries) {
        // There but not to be listed (or no folder at all, or its listing broke off); or not
        // found: not there, in a folder that cannot be read, or behind a link that cannot be
        // followed, named where that lies.
        if (files.resolve(folder)) return unreadable(folderName, listFailure(listed));
        const UnreadSource absent = absentSource(files, folderName, true);
        if (absent.why != std::errc::no_such_file_or_directory) return unreadable(absent.winPath, absent.why);
        return missing(absent.winPath, true);
    }
    std::sort(entries->begin(), entries->end(), [](auto& a, auto& b) { return a.name < b.name; });
    std::vector<Step> steps;
    bool matched = false;
    const auto folderHost = files.resolve(folder);
    FolderIds onTheWay;
    if (auto id = folderId(folderHost)) onTheWay.push_back(*id);
    for (auto& e : *entries) {
        if (!matchesPattern(e.name, pattern)) continue;
        matched = true;
        if (std::any_of(holdBack.begin(), holdBack.end(), [&](const std::string& h) { return sameName(h, e.name); })) continue;
        addEntry(files, e, folder, dest, folderHost, steps, out.unread, onTheWay);
    }
    if (!matched) return wild ? out : missing(source, false);

    std::string failed;
    std::error_code why;
    if (!ensureFolderChain(files, dest, failed, why)) {
        out.makingFolder = true;
        return fail(failed, why);
    }

    const std::size_t total = static_cast<std::size_t>(std::count_if(steps.begin(), steps.end(), [](auto& s) { return !s.folder; }));
    progress.begin(total, std::string(sourcePattern), std::string(destinationFolder));
    // Each destination folder is read once; its names are then kept up to date here.
    std::map<std::string, FileSystem::WriteFolder> folders;
    for (const Step& s : steps) {
        if (s.folder) {
            if (!ensureFolder(files, s.to, why)) {
                progress.end();
                out.makingFolder = true;
                return fail(s.to, why);
            }
            continue;
        }
        auto at = folders.find(s.into);
        if (at == folders.end()) {
            auto opened = files.openWriteFolder(s.into);
            if (!opened) {
                progress.end();
                // The folder was made or found above, so it is there but cannot be read.
                const auto host = files.resolve(s.into);
                const std::error_code reading = host ? folderReadFailure(*host) : std::error_code();
                return fail(s.into, reading ? reading : std::make_error_code(std::errc::no_such_file_or_directory));
            }
            at = folders.emplace(s.into, std::move(*opened)).first;
        }
        const bool copied = plainFile(s.fromHost) ? files.copyHostInto(s.fromHost, at->second, s.name, why)
                                                   : files.copyInto(s.from, at->second, s.name, why);
        if (!copied) {
            // A source that cannot be read is left out with its own reason; else the destination
            // cannot be written, and the copy stops.
            auto host = plainFile(s.fromHost) ? std::optional(s.fromHost) : files.resolve(s.from);
            const std::error_code reading =
                host ? fileReadFailure(*host) : std::make_error_code(std::errc::no_such_file_or_directory);
            if (reading) {
                out.unread.push_back({s.from, reading, false});
                continue;
            }
            progress.end();
            return fail(s.to, why);
        }
        ++out.filesCopied;
        if (!progress.advance(out.filesCopied, s.name)) {
            progress.end();
            out.status = CopyOutcome::Status::Cancelled;
            return out;
        }
    }
    progress.end();
    return out;
}

void removeCopyLeftovers(const FileSystem& files, std::string_view winFolder) {
    auto host = files.resolve(winFolder);
    std::error_code ec;
    if (!host || !std::filesystem::is_directory(*host, ec)) return;
    std::vector<std::filesystem::path> leftovers;
    // Links are not followed: what lies elsewhere is not this copy's.
    for (std::filesystem::recursive_directory_iterator it(*host, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(copyTempPrefix, 0) == 0 && it->is_regular_file(ec) && !it->is_symlink(ec)) leftovers.push_back(it->path());
    }
    for (const auto& p : leftovers) std::filesystem::remove(p, ec);
}

std::error_code fileReadFailure(const std::filesystem::path& host) {
    // Not held up by a pipe that nothing writes to.
    const int in = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) return std::error_code(errno, std::generic_category());
    std::error_code why;
    struct stat st{};
    if (::fstat(in, &st) != 0) why = std::error_code(errno, std::generic_category());
    else if (S_ISDIR(st.st_mode)) why = std::make_error_code(std::errc::is_a_directory);
    else if (!S_ISREG(st.st_mode)) why = std::make_error_code(std::errc::invalid_argument);
    if (why) {
        ::close(in);
        return why;
    }
    std::vector<char> buffer(std::size_t{1} << 16);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = std::error_code(errno, std::generic_category());
        if (n <= 0) break;
    }
    ::close(in);
    return why;
}

std::error_code folderReadFailure(const std::filesystem::path& host) {
    std::error_code why;
    const auto st = std::filesystem::status(host, why);
    if (why) return why;
    if (!std::filesystem::is_directory(st)) return std::make_error_code(std::errc::not_a_directory);
    std::filesystem::directory_iterator it(host, why), end;
    while (!why && it != end) it.increment(why);
    return why;
}

namespace {

// A path as the file system makes it absolute, without separators after it (but a drive's root).
std::string absoluteWithoutTrail(const FileSystem& files, std::string_view winPath) {
    std::string path = files.absolute(winPath);
    while (path.size() > 3 && path.back() == '\\') path.pop_back();
    return path;
}

}  // namespace

std::optional<UnreadableFolder> unreadableFolderAbove(const FileSystem& files, std::string_view winPath) {
    std::string path = absoluteWithoutTrail(files, winPath);
    // From the folder that holds it upwards, to the first that exists.
    while (path.size() > 3) {
        const std::size_t cut = path.find_last_of('\\');
        if (cut == std::string::npos) return std::nullopt;
        path.resize(cut < 3 ? 3 : cut);
        auto host = files.resolve(path);
        if (!host) continue;
        if (std::error_code why = folderReadFailure(*host)) return UnreadableFolder{path, why};
        return std::nullopt;
    }
    return std::nullopt;
}

UnreadSource absentSource(const FileSystem& files, std::string_view winPath, bool folder) {
    if (auto above = unreadableFolderAbove(files, winPath)) return {above->winPath, above->why, true};
    const std::string path = absoluteWithoutTrail(files, winPath);
    // From the drive's root down: the first part that is not found is what is absent.
    for (std::size_t cut = path.find('\\', 3); cut != std::string::npos; cut = path.find('\\', cut + 1)) {
        const std::string part = path.substr(0, cut);
        if (!files.resolve(part)) return {part, files.whyUnresolved(part), true};
    }
    return {path, files.whyUnresolved(path), folder};
}

}  // namespace lx
