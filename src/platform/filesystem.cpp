#include "platform/filesystem.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <set>

#include "platform/big5.h"

namespace fs = std::filesystem;

namespace lx {

namespace {

char lowerLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string envString(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string userName() {
    std::string user = envString("USER");
    if (user.empty()) {
        if (const passwd* pw = getpwuid(getuid())) user = pw->pw_name;
    }
    return user;
}

// ---- case-insensitive comparison of names ----

std::optional<std::u32string> decodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t cp;
        if (c < 0x80) { extra = 0; cp = c; }
        else if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
        else return std::nullopt;
        if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            auto t = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((t & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (t & 0x3F);
        }
        static constexpr char32_t kMinOf[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinOf[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out += cp;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Case matters only for Latin letters in the names the programs use: ASCII, Latin-1, Latin
// Extended-A and the full-width forms.
char32_t foldCase(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c < 0x80) return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130) return 'i';
        if (c == 0x178) return 0xFF;
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
        if (c == 0x138 || c == 0x149 || c == 0x17F) return c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
    return c;
}

std::u32string folded(std::u32string s) {
    for (char32_t& c : s) c = foldCase(c);
    return s;
}

// The name of the entry of `dir` that `name` means: itself if present, else a case-insensitive
// match on the UTF-8 name or, for names stored as Big5 bytes, on their cp950 decoding. `link`
// tells whether that entry is a symbolic link.
std::optional<std::string> matchEntry(const fs::path& dir, const std::string& name, bool* link = nullptr) {
    std::error_code ec;
    if (const auto st = fs::symlink_status(dir / name, ec); fs::exists(st)) {
        if (link) *link = fs::is_symlink(st);
        return name;
    }
    auto wanted = decodeUtf8(name);
    if (!wanted) return std::nullopt;
    const std::u32string key = folded(*wanted);
    std::vector<std::string> matches;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        auto asUtf8 = decodeUtf8(entry);
        bool hit = asUtf8 && folded(*asUtf8) == key;
        if (!hit && std::any_of(entry.begin(), entry.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            auto asBig5 = decodeUtf8(big5ToUtf8(entry));
            hit = asBig5 && folded(*asBig5) == key;
        }
        if (hit) matches.push_back(std::move(entry));
    }
    if (matches.empty()) return std::nullopt;
    std::string found = *std::min_element(matches.begin(), matches.end());
    if (link) *link = fs::is_symlink(fs::symlink_status(dir / found, ec));
    return found;
}

bool isInside(const fs::path& canonicalPath, const fs::path& canonicalRoot) {
    auto [r, p] = std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), canonicalPath.begin(), canonicalPath.end());
    return r == canonicalRoot.end();
}

// A Windows path taken apart: drive letter and the components below the drive's root.
struct WinPath {
    char drive = 'c';
    std::vector<std::string> parts;
    bool climbs = false;  // has a ".." component
};

std::vector<std::string> splitComponents(std::string_view s) {
    std::vector<std::string> parts;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty() && cur != ".") parts.push_back(cur);
        cur.clear();
    };
    for (char c : s) {
        if (c == '\\' || c == '/')
            flush();
        else
            cur += c;
    }
    flush();
    return parts;
}

std::optional<WinPath> parseWinPath(std::string_view p, char currentDrive, const std::map<char, std::string>& currentDirs) {
    if (p.find('\0') != std::string_view::npos) return std::nullopt;
    WinPath w;
    w.drive = currentDrive;
    if (p.size() >= 2 && isLetter(p[0]) && p[1] == ':') {
        w.drive = lowerLetter(p[0]);
        p.remove_prefix(2);
    }
    auto sep = [](char c) { return c == '\\' || c == '/'; };
    if (p.size() >= 2 && sep(p[0]) && sep(p[1])) return std::nullopt;  // network paths
    if (p.empty() || !sep(p[0])) {
        auto it = currentDirs.find(w.drive);
        if (it != currentDirs.end()) w.parts = splitComponents(it->second);
    }
    for (std::string& part : splitComponents(p)) w.parts.push_back(std::move(part));
    w.climbs = std::find(w.parts.begin(), w.parts.end(), "..") != w.parts.end();
    return w;
}

std::string joinWin(const std::vector<std::string>& parts, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i) out += '\\';
        out += parts[i];
    }
    return out;
}

bool isMountPoint(const fs::path& p) {
    struct stat self{}, parent{};
    if (::stat(p.c_str(), &self) != 0 || ::stat((p / "..").c_str(), &parent) != 0) return false;
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

}  // namespace

// ---- DriveMap ----

void DriveMap::mount(char letter, fs::path folder) {
    if (!isLetter(letter)) return;
    drives_[lowerLetter(letter)] = std::move(folder);
}

void DriveMap::unmount(char letter) { drives_.erase(lowerLetter(letter)); }

std::optional<fs::path> DriveMap::folder(char letter) const {
    auto it = drives_.find(lowerLetter(letter));
    if (it == drives_.end()) return std::nullopt;
    return it->second;
}

std::vector<char> DriveMap::letters() const {
    std::vector<char> out;
    for (const auto& [letter, folder] : drives_) out.push_back(letter);
    return out;
}

DriveMap DriveMap::parse(std::string_view spec) {
    DriveMap map;
    while (!spec.empty()) {
        std::size_t end = spec.find(';');
        std::string_view entry = spec.substr(0, end);
        spec = end == std::string_view::npos ? std::string_view() : spec.substr(end + 1);
        if (entry.size() >= 3 && isLetter(entry[0]) && entry[1] == '=')
            map.mount(entry[0], fs::path(std::string(entry.substr(2))));
    }
    return map;
}

std::string DriveMap::toSpec() const {
    std::string out;
    for (const auto& [letter, folder] : drives_) {
        if (!out.empty()) out += ';';
        out += letter;
        out += '=';
        out += folder.string();
    }
    return out;
}

fs::path DriveMap::defaultDriveC() {
    fs::path base;
    std::string xdg = envString("XDG_DATA_HOME");
    if (!xdg.empty() && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        std::string home = envString("HOME");
        if (home.empty()) {
            if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
        }
        base = fs::path(home) / ".local" / "share";
    }
    fs::path c = base / "lxtyp-suite" / "c";
    std::error_code ec;
    fs::create_directories(c, ec);
    return c;
}

DriveMap DriveMap::fromRun(int& argc, char** argv) {
    DriveMap map;
    map.mount('c', defaultDriveC());
    for (const auto& [letter, folder] : parse(envString("LXTYP_DRIVES")).drives_) map.mount(letter, folder);

    auto mountOption = [&map](std::string_view value) {
        DriveMap one = parse(value);
        for (const auto& [letter, folder] : one.drives_) {
            std::error_code ec;
            fs::path abs = fs::absolute(folder, ec);
            map.mount(letter, ec ? folder : abs);
        }
    };
    int out = argc > 0 ? 1 : 0;
    for (int i = out; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--drive") {
            if (i + 1 < argc) mountOption(argv[++i]);
            continue;
        }
        if (arg.starts_with("--drive=")) {
            mountOption(arg.substr(8));
            continue;
        }
        argv[out++] = argv[i];
    }
    if (argc > 0) {
        argc = out;
        argv[argc] = nullptr;
    }

    const auto letters = map.letters();
    if (std::none_of(letters.begin(), letters.end(), [](char l) { return l >= 'd'; })) {
        std::string user = userName();
        std::vector<fs::path> bases;
        if (!user.empty()) {
            bases.push_back(fs::path("/media") / user);
            bases.push_back(fs::path("/run/media") / user);
        }
        bases.push_back("/media");
        bases.push_back("/mnt");
        map.offerMedia(bases);
    }
    return map;
}

void DriveMap::offerMedia(const std::vector<fs::path>& bases) {
    std::error_code ec;
    std::set<fs::path> seen;  // canonical folders, so that a link (cdrom -> cdrom0) counts once
    for (const auto& [letter, folder] : drives_) {
        fs::path c = fs::canonical(folder, ec);
        if (!ec) seen.insert(c);
    }
    std::set<fs::path> baseFolders;
    for (const fs::path& base : bases) {
        fs::path c = fs::canonical(base, ec);
        if (!ec) baseFolders.insert(c);
    }
    std::vector<fs::path> media;
    for (const fs::path& base : bases) {
        std::vector<fs::path> entries;
        for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
        std::sort(entries.begin(), entries.end());
        for (const fs::path& entry : entries) {
            fs::path c = fs::canonical(entry, ec);
            if (ec || !fs::is_directory(c, ec) || seen.count(c) || baseFolders.count(c)) continue;
            bool hasFiles = fs::directory_iterator(c, ec) != fs::directory_iterator();
            if (ec) continue;
            if (isMountPoint(c) || hasFiles) {
                seen.insert(c);
                media.push_back(c);
            }
        }
    }
    char letter = 'd';
    for (const fs::path& medium : media) {
        while (letter <= 'z' && drives_.count(letter)) ++letter;
        if (letter > 'z') break;
        drives_[letter] = medium;
    }
}

// ---- FileSystem ----

FileSystem::FileSystem(DriveMap drives) : drives_(std::move(drives)) {}

FileSystem FileSystem::fromRun(int& argc, char** argv) {
    FileSystem files(DriveMap::fromRun(argc, argv));
    std::string cwd = envString("LXTYP_CWD");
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
    auto w = parseWinPath(winPath, currentDrive_, currentDirs_);
    if (!w || w->climbs || w->parts.empty()) return std::nullopt;
    auto root = rootOf(w->drive);
    if (!root) return std::nullopt;
    auto parentFound = walk(*root, w->parts, w->parts.size() - 1);
    if (!parentFound) return std::nullopt;
    std::error_code ec;
    fs::path parent = parentFound->path;
    if (parentFound->linked) {
        parent = fs::canonical(parent, ec);
        if (ec || !isInside(parent, *root)) return std::nullopt;
    }
    if (!fs::is_directory(parent, ec)) return std::nullopt;
    const std::string& last = w->parts.back();
    fs::path target = parent / matchEntry(parent, last).value_or(last);
    // An existing link, even a dangling one, must not lead out of the drive (weakly_canonical
    // stops at a dangling link, so follow links by hand).
    fs::path through = target;
    int hops = 0;
    for (; fs::is_symlink(fs::symlink_status(through, ec)); ++hops) {
        fs::path next = fs::read_symlink(through, ec);
        if (ec || hops == 40) return std::nullopt;
        through = next.is_absolute() ? next : through.parent_path() / next;
        through = fs::weakly_canonical(through.parent_path(), ec) / through.filename();
        if (ec) return std::nullopt;
    }
    if (hops > 0 && (!isInside(fs::weakly_canonical(through, ec), *root) || ec)) return std::nullopt;
    return target;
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
    why.clear();
    auto host = resolveForWrite(winPath);
    if (!host) {
        why = std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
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
    auto to = resolveForWrite(toWin);
    if (!to) {
        // Its folder is there, so the name itself may not be written (a link out of the drive).
        const std::string target = absolute(toWin);
        auto folder = resolve(target.substr(0, target.find_last_of('\\') + 1));
        why = std::make_error_code(folder && fs::is_directory(*folder, ec) ? std::errc::operation_not_permitted
                                                                           : std::errc::no_such_file_or_directory);
        return false;
    }
    if (fs::is_directory(*to, ec)) {
        why = std::make_error_code(std::errc::is_a_directory);
        return false;
    }
    return replaceFile(*from, *to, why);
}

namespace {

std::error_code lastError() { return std::error_code(errno, std::generic_category()); }

// Copies what is left of one open file into another.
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
            for (ssize_t done = 0; n > 0 && done < n;) {
                const ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
                if (w < 0 && errno == EINTR) continue;
                if (w < 0) {
                    why = lastError();
                    return false;
                }
                done += w;
            }
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = lastError();
            return false;
        }
        if (n == 0) return true;
    }
}

}  // namespace

std::optional<std::string> readHostFile(const fs::path& host, std::uintmax_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(host, ec)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(host, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(host, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (in.gcount() != static_cast<std::streamsize>(size)) return std::nullopt;
    return bytes;
}

bool writeTextFile(const fs::path& to, std::string_view text, std::error_code& why) {
    why.clear();
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        why = lastError();
        return false;
    }
    bool ok = ::write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (!ok) why = errno ? lastError() : std::make_error_code(std::errc::no_space_on_device);
    if (::close(out) != 0 && ok) {
        why = lastError();
        ok = false;
    }
    if (!ok) ::unlink(to.c_str());
    return ok;
}

bool writeNewFile(const fs::path& from, const fs::path& to, std::error_code& why) {
    why.clear();
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        why = lastError();
        return false;
    }
    struct stat st{};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = std::make_error_code(std::errc::no_such_file_or_directory);
        ::close(in);
        return false;
    }
    // Files taken from a disc keep their modes, readable and writable by their owner.
    const mode_t mode = (st.st_mode & 07777) | S_IRUSR | S_IWUSR;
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
    bool ok = copyBytes(in, out, why);
    if (ok && (mode & mask) != 0 && ::fchmod(out, mode) != 0) {
        why = lastError();
        ok = false;
    }
    ::close(in);
    if (::close(out) != 0 && ok) {
        why = lastError();
        ok = false;
    }
    // Nothing half-written stays under the name.
    if (!ok) ::unlink(to.c_str());
    return ok;
}

bool replaceFile(const fs::path& from, const fs::path& to, std::error_code& why) {
    // Files taken from a disc keep their read-only modes: the rename replaces such a copy too.
    std::string tmpl = (to.parent_path() / (std::string(copyTempPrefix) + "XXXXXX")).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        why = std::error_code(errno, std::generic_category());
        return false;
    }
    ::close(fd);
    const fs::path tmp = tmpl;
    std::error_code ec;
    bool ok = fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, why);
    if (ok) {
        fs::permissions(tmp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
        ok = ::rename(tmp.c_str(), to.c_str()) == 0;
        if (!ok) why = std::error_code(errno, std::generic_category());
    }
    if (!ok) fs::remove(tmp, ec);
    return ok;
}

namespace {

std::u32string foldedName(const std::string& stored) {
    auto utf8 = decodeUtf8(stored);
    if (!utf8) utf8 = decodeUtf8(big5ToUtf8(stored));
    return utf8 ? folded(*utf8) : std::u32string();
}

}  // namespace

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
        return copyFile(fromWin, folder.winPath + "\\" + name, why);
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
    if (fs::is_symlink(st) && !resolveForWrite(folder.winPath + "\\" + name)) {
        why = std::make_error_code(std::errc::operation_not_permitted);
        return false;
    }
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

namespace {

std::string displayName(const std::string& stored) { return decodeUtf8(stored) ? stored : big5ToUtf8(stored); }

}  // namespace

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

std::optional<std::vector<FileSystem::DirEntry>> FileSystem::listDirectory(std::string_view winPath) const {
    auto host = resolve(winPath);
    std::error_code ec;
    if (!host || !fs::is_directory(*host, ec)) return std::nullopt;
    std::vector<DirEntry> out;
    fs::directory_iterator it(*host, ec);
    if (ec) return std::nullopt;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) return std::nullopt;
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        // Through resolve, so that a link leading out of the drive is not offered.
        std::error_code e2;
        bool dir = it->is_directory(e2);
        if (it->is_symlink(e2)) {
            std::string child = std::string(winPath);
            if (!child.empty() && child.back() != '\\' && child.back() != '/' && child.back() != ':') child += '\\';
            auto target = resolve(child + name);
            if (!target) continue;
            dir = fs::is_directory(*target, e2);
        }
        out.push_back({displayName(name), dir});
    }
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

// ---- RecordFile ----

bool RecordFile::open(const fs::path& hostPath, std::size_t recordLength) {
    close();
    if (recordLength == 0) return false;
    file_ = std::fopen(hostPath.c_str(), "rb");
    recordLength_ = recordLength;
    return file_ != nullptr;
}

std::optional<std::string> RecordFile::get(long k) {
    if (!file_ || k < 1) return std::nullopt;
    const auto offset = static_cast<off_t>(k - 1) * static_cast<off_t>(recordLength_);
    if (::fseeko(file_, offset, SEEK_SET) != 0) return std::nullopt;
    std::string record(recordLength_, '\0');
    if (std::fread(record.data(), 1, recordLength_, file_) != recordLength_) {
        std::clearerr(file_);
        return std::nullopt;
    }
    return record;
}

std::size_t RecordFile::recordCount() const {
    if (!file_) return 0;
    struct stat st{};
    // A folder of the file's name opens, but holds no records.
    if (::fstat(::fileno(file_), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return 0;
    return static_cast<std::size_t>(st.st_size) / recordLength_;
}

void RecordFile::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

RecordFile::~RecordFile() { close(); }

}  // namespace lx
