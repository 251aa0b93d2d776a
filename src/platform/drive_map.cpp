/*
 * Keeps the run's drive letters as a sorted map from letter to host folder and builds it for a
 * run. fromRun mounts the per-user c folder, then LXTYP_DRIVES, then --drive options made
 * absolute; a later mount on the same letter replaces an earlier one, and the options are stripped
 * from argv. Only when no letter from d on is mapped does it scan the usual media folders and give
 * what it finds the free letters from d on.
 */
#include "platform/drive_map.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <system_error>

#include "platform/windows_path.h"

namespace fs = std::filesystem;

namespace lx {

namespace {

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

bool isMountPoint(const fs::path& p) {
    struct stat self{}, parent{};
    if (::stat(p.c_str(), &self) != 0 || ::stat((p / "..").c_str(), &parent) != 0) return false;
    // A folder on another device than its parent is a mount point; the same inode as its parent
    // means the folder is the root itself.
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

}  // namespace

void DriveMap::mount(char letter, fs::path folder) {
    if (!isLetter(letter)) return;
    // Stored under the lower-case letter, so 'E' and 'e' name the same drive.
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
        // An entry needs a letter, '=' and at least one path character; others are skipped without
        // ending the parse, so "c=/a;;e=/b" mounts c and e.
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
    // A failure here is ignored: the path is returned whether or not it could be created.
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
            // A relative path is made absolute against the working directory at start; if that
            // fails it is kept as given.
            map.mount(letter, ec ? folder : abs);
        }
    };
    // argv[0] stays; kept arguments are compacted in place, so "prog --drive e=/x a" becomes "prog
    // a" with argc 2 and argv[2] null.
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
        // Sorted so that media get their letters in name order.
        std::sort(entries.begin(), entries.end());
        for (const fs::path& entry : entries) {
            fs::path c = fs::canonical(entry, ec);
            // Skips what is already mounted or was found under another name, and the base folders
            // themselves.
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

}  // namespace lx
