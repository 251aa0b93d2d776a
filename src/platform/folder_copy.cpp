#include "platform/folder_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>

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

std::string joined(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && out.back() != '\\' && out.back() != '/' && out.back() != ':') out += '\\';
    out += name;
    return out;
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

// Why a source folder that listDirectory could not list is unreadable.
std::error_code listFailure(const FileSystem& files, const std::string& winFolder) {
    auto host = files.resolve(winFolder);
    if (!host) return std::make_error_code(std::errc::no_such_file_or_directory);
    const std::error_code why = folderReadFailure(*host);
    return why ? why : std::make_error_code(std::errc::io_error);
}

// Lists what a folder holds, depth first, folders before their contents. A folder that cannot
// be listed is left out, not made, and named in `unread`.
void plan(const FileSystem& files, const std::string& from, const std::string& to, std::vector<Step>& steps,
          std::vector<UnreadSource>& unread) {
    auto entries = files.listDirectory(from);
    if (!entries) {
        steps.pop_back();
        unread.push_back({from, listFailure(files, from), true});
        return;
    }
    const auto host = files.resolve(from);
    std::sort(entries->begin(), entries->end(), [](auto& a, auto& b) { return a.name < b.name; });
    for (auto& e : *entries) {
        Step s{e.isDirectory, joined(from, e.name), joined(to, e.name), e.name, to, likelyHost(host, e.name)};
        steps.push_back(s);
        if (e.isDirectory) plan(files, s.from, s.to, steps, unread);
    }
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

    auto entries = files.listDirectory(folder);
    if (!entries) {
        std::error_code ec;
        auto host = files.resolve(folder);
        if (host && std::filesystem::is_directory(*host, ec)) return unreadable(folderName, listFailure(files, folder));
        // Not found: either not there, or in a folder that cannot be read.
        if (auto above = unreadableFolderAbove(files, folderName)) return unreadable(above->winPath, above->why);
        return wild ? missing(folderName, true) : missing(source, false);
    }
    std::sort(entries->begin(), entries->end(), [](auto& a, auto& b) { return a.name < b.name; });
    std::vector<Step> steps;
    bool matched = false;
    const auto folderHost = files.resolve(folder);
    for (auto& e : *entries) {
        if (!matchesPattern(e.name, pattern)) continue;
        matched = true;
        if (std::any_of(holdBack.begin(), holdBack.end(), [&](const std::string& h) { return sameName(h, e.name); })) continue;
        Step s{e.isDirectory, joined(folder, e.name), joined(dest, e.name), e.name, dest, likelyHost(folderHost, e.name)};
        steps.push_back(s);
        if (e.isDirectory) plan(files, s.from, s.to, steps, out.unread);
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

std::string copyErrorText(const std::error_code& why) {
    if (why == std::errc::no_space_on_device) return "磁碟已滿";
    if (why == std::errc::read_only_file_system) return "磁碟有防寫保護";
    if (why == std::errc::permission_denied || why == std::errc::operation_not_permitted) return "沒有寫入的權限";
    if (why == std::errc::no_such_file_or_directory) return "找不到檔案";
    if (why == std::errc::file_exists || why == std::errc::is_a_directory) return "已有同名的檔案或資料夾";
    if (why == std::errc::io_error) return "磁碟讀寫錯誤";
    return why.message();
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
    std::filesystem::directory_iterator it(host, why), end;
    while (!why && it != end) it.increment(why);
    return why;
}

std::optional<UnreadableFolder> unreadableFolderAbove(const FileSystem& files, std::string_view winPath) {
    std::string path = files.absolute(winPath);
    while (path.size() > 3 && path.back() == '\\') path.pop_back();
    // From the folder that holds it upwards, to the first that exists.
    while (path.size() > 3) {
        const std::size_t cut = path.find_last_of('\\');
        if (cut == std::string::npos) return std::nullopt;
        path.resize(cut < 3 ? 3 : cut);
        auto host = files.resolve(path);
        if (!host) continue;
        std::error_code ec;
        if (!std::filesystem::is_directory(*host, ec)) return std::nullopt;
        if (std::error_code why = folderReadFailure(*host)) return UnreadableFolder{path, why};
        return std::nullopt;
    }
    return std::nullopt;
}

std::string readErrorText(const std::error_code& why) {
    if (why == std::errc::permission_denied || why == std::errc::operation_not_permitted) return "沒有讀取的權限";
    if (why == std::errc::io_error) return "資料讀取錯誤";
    if (why == std::errc::is_a_directory) return "這是資料夾，不是檔案";
    if (why == std::errc::invalid_argument) return "這不是一般的檔案";
    if (why == std::errc::no_such_file_or_directory) return "找不到檔案";
    return why.message();
}

}  // namespace lx
