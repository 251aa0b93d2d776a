/*
 * Turns the paths a program gives into existing folders of the application's file system and keeps
 * the drive, directory and file lists in step with them. resolveListPath is the single check for
 * paths: it trims the path, maps a bare drive to that drive's current directory, and throws the
 * toolkit's device-unavailable or path-not-found error. Each list rebuilds its entries from the
 * file system, sorts names with letters of either case together, notifies Items, and raises Change
 * or Click when a choice is made. The directory and file lists start from the current drive's
 * current directory, or start empty when that drive is not ready.
 */
#include "forms/file_lists.h"

#include <algorithm>

#include "forms/application.h"
#include "forms/errors.h"
#include "platform/folder_copy.h"
#include "platform/windows_path.h"

namespace lx::forms {

namespace {

// Only ASCII letters count, both here and for drive letters.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Name order as the system lists it: letters in any case together.
bool nameLess(const std::string& a, const std::string& b) {
    std::string la(a), lb(b);
    for (char& c : la) c = lower(c);
    for (char& c : lb) c = lower(c);
    // Ties between spellings that differ only in case fall back to byte order, so the order is
    // total. Plain comparison would put "B.txt" before "a.txt"; this puts "a.txt" first.
    return la != lb ? la < lb : a < b;
}

// These return the error object so that callers write throw deviceUnavailable().
ToolkitError deviceUnavailable() { return ToolkitError(ErrorCode::DeviceUnavailable, "裝置無法使用"); }
ToolkitError pathNotFound() { return ToolkitError(ErrorCode::PathNotFound, "找不到路徑"); }

}  // namespace

std::string resolveListPath(const FileSystem& files, std::string_view winPath) {
    std::string p(winPath);
    while (!p.empty() && p.back() == ' ') p.pop_back();
    // A path that is empty or all spaces is a path-not-found error.
    if (p.empty()) throw pathNotFound();
    std::string abs;
    // A drive alone, as a drive list gives it ("e:" or "e: [label]"), means its current directory.
    if (p.size() >= 2 && isLetter(p[0]) && p[1] == ':' && (p.size() == 2 || p[2] == ' ')) {
        abs = files.currentDirectory(p[0]);
        // On a ready drive whose current directory no longer exists, the list falls back to the
        // root. For example, "E:" gives "e:\".
        if (files.driveReady(p[0]) && !files.displayPath(abs)) abs = std::string(1, lower(p[0])) + ":\\";
    } else {
        abs = files.absolute(p);
    }
    // Readiness is checked before existence, so an unready drive reports device unavailable rather
    // than path not found.
    if (!files.driveReady(abs[0])) throw deviceUnavailable();
    auto shown = files.displayPath(abs);
    // The path must name an existing, readable folder; a path to a file fails here.
    if (!shown || !files.listDirectory(*shown)) throw pathNotFound();
    return *shown;
}

// ---- DriveListBox ----

DriveListBox::DriveListBox(Form& f, std::string name, int index)
    : Control(f, ControlKind::DriveListBox, std::move(name), index) {
    setBackColor(colors::white);
    refresh();
}

void DriveListBox::refresh() {
    const FileSystem& files = app().files();
    // The chosen drive is remembered by letter. With no choice yet, the program's current drive is
    // used.
    const char current = listIndex_ >= 0 ? entries_[static_cast<std::size_t>(listIndex_)][0] : files.currentDrive();
    entries_.clear();
    listIndex_ = -1;
    for (char letter : files.drives().letters()) {
        std::string entry = std::string(1, letter) + ":";
        std::string label = files.volumeLabel(letter);
        if (!label.empty()) entry += " [" + label + "]";
        if (letter == current) listIndex_ = static_cast<int>(entries_.size());
        entries_.push_back(std::move(entry));
    }
    // If that drive is gone, the first entry is chosen. With no drives at all, the index stays -1.
    if (listIndex_ < 0 && !entries_.empty()) listIndex_ = 0;
    changed(Property::Items);
}

void DriveListBox::showCurrentDrive() {
    // Clearing the choice makes refresh fall back to the current drive, and no Change is raised.
    listIndex_ = -1;
    refresh();
}

std::string DriveListBox::drive() const {
    return listIndex_ < 0 ? std::string() : entries_[static_cast<std::size_t>(listIndex_)];
}

void DriveListBox::setDrive(std::string_view d) {
    if (d.empty() || !isLetter(d[0])) throw deviceUnavailable();
    // Only the requested letter is lowered; each entry's first character is compared with it as it
    // stands.
    const char letter = lower(d[0]);
    refresh();  // a label may have come or gone with the medium
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i][0] != letter) continue;
        // Choosing the drive already chosen raises neither Value nor Change, though refresh has
        // already notified Items.
        if (static_cast<int>(i) == listIndex_) return;
        listIndex_ = static_cast<int>(i);
        changed(Property::Value);
        if (Change) Change();
        return;
    }
    throw deviceUnavailable();
}

// The current directory of the current drive, where a new list starts; empty if not ready.
static std::string currentDrivePath(const FileSystem& files) {
    try {
        return resolveListPath(files, std::string(1, files.currentDrive()) + ":");
    } catch (const ToolkitError&) {
        return {};
    }
}

// ---- DirListBox ----

DirListBox::DirListBox(Form& f, std::string name, int index) : Control(f, ControlKind::DirListBox, std::move(name), index) {
    setBackColor(colors::white);
    path_ = currentDrivePath(app().files());
    read();
}

void DirListBox::setPath(std::string_view winPath) {
    std::string p = resolveListPath(app().files(), winPath);
    // A resolve error throws before any state changes. The same folder leaves the list as it is
    // and raises no Change.
    if (p == path_) return;
    path_ = std::move(p);
    read();
    if (Change) Change();
}

void DirListBox::read() {
    entries_.clear();
    current_ = listIndex_ = -1;
    if (path_.empty()) {
        changed(Property::Items);
        return;
    }
    // The root, then each folder down to the current one.
    std::string walked = path_.substr(0, 3);
    entries_.push_back({walked, walked, 0, true});
    std::size_t pos = 3;
    int depth = 1;
    while (pos < path_.size()) {
        std::size_t next = path_.find('\\', pos);
        std::string name = path_.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        walked = joinWinPath(walked, name);
        entries_.push_back({name, walked, depth++, true});
        pos = next == std::string::npos ? path_.size() : next + 1;
    }
    current_ = listIndex_ = static_cast<int>(entries_.size()) - 1;
    std::vector<std::string> subs;
    // A folder that cannot be read simply shows no sub-folders.
    if (auto list = app().files().listDirectory(path_))
        for (auto& e : *list)
            if (e.isDirectory) subs.push_back(e.name);
    std::sort(subs.begin(), subs.end(), nameLess);
    for (auto& s : subs) entries_.push_back({s, joinWinPath(path_, s), depth, false});
    changed(Property::Items);
}

void DirListBox::refresh() {
    if (path_.empty()) return read();
    try {
        // If the folder no longer resolves, the old path is kept and read again as it is.
        path_ = resolveListPath(app().files(), path_);
    } catch (const ToolkitError&) {
    }
    read();
}

void DirListBox::select(int entry) {
    // Indices out of range are ignored. Selecting only highlights an entry and never changes the
    // path.
    if (entry < 0 || entry >= static_cast<int>(entries_.size())) return;
    listIndex_ = entry;
    changed(Property::Value);
    if (Click) Click();
}

void DirListBox::open(int entry) {
    if (entry < 0 || entry >= static_cast<int>(entries_.size())) return;
    // The entry is copied because setPath's read() clears entries_, which would leave a reference
    // dangling. Opening the current folder leaves the list unchanged.
    const std::string target = entries_[static_cast<std::size_t>(entry)].path;
    try {
        setPath(target);
    } catch (const ToolkitError&) {
        // The folder went away meanwhile: show what is there now.
        refresh();
    }
}

// ---- FileListBox ----

FileListBox::FileListBox(Form& f, std::string name, int index)
    : Control(f, ControlKind::FileListBox, std::move(name), index) {
    setBackColor(colors::white);
    path_ = currentDrivePath(app().files());
    refresh();
}

void FileListBox::setPath(std::string_view winPath) {
    // Unlike the directory list, this raises no Change and re-reads even when the path is the
    // same. On error the old path stays.
    path_ = resolveListPath(app().files(), winPath);
    refresh();
}

void FileListBox::setPattern(std::string pattern) {
    pattern_ = std::move(pattern);
    refresh();
}

void FileListBox::refresh() {
    files_.clear();
    listIndex_ = -1;
    if (!path_.empty()) {
        std::vector<std::string> patterns;
        std::size_t from = 0;
        // For example, " *.exe ; *.txt;;" yields "*.exe" and "*.txt". An empty pattern yields
        // none, so no file is listed.
        while (from <= pattern_.size()) {
            std::size_t to = pattern_.find(';', from);
            std::string one = pattern_.substr(from, to == std::string::npos ? std::string::npos : to - from);
            one.erase(0, one.find_first_not_of(' '));
            while (!one.empty() && one.back() == ' ') one.pop_back();
            if (!one.empty()) patterns.push_back(one);
            if (to == std::string::npos) break;
            from = to + 1;
        }
        if (auto list = app().files().listDirectory(path_))
            for (auto& e : *list)
                if (!e.isDirectory &&
                    std::any_of(patterns.begin(), patterns.end(), [&](auto& p) { return matchesPattern(e.name, p); }))
                    files_.push_back(e.name);
        std::sort(files_.begin(), files_.end(), nameLess);
    }
    changed(Property::Items);
}

void FileListBox::setListIndex(int index) {
    // Valid values run from -1 to count-1; with 3 files, 3 throws. Setting -1 clears the choice
    // without raising Click.
    if (index < -1 || index >= listCount()) throw ToolkitError(ErrorCode::InvalidPropertyValue, "屬性值無效");
    listIndex_ = index;
    changed(Property::Value);
    if (index >= 0 && Click) Click();
}

std::string FileListBox::fileName() const {
    return listIndex_ < 0 ? std::string() : files_[static_cast<std::size_t>(listIndex_)];
}

}  // namespace lx::forms
