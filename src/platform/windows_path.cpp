/*
 * Splits Windows paths into a drive letter and components, filling in the current drive and its
 * current directory for relative paths. It also joins components back with backslashes. ".." stays
 * as a component and is only flagged in climbs.
 */
#include "platform/windows_path.h"

#include <algorithm>

namespace lx {

char lowerLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::vector<std::string> splitComponents(std::string_view s) {
    std::vector<std::string> parts;
    std::string cur;
    auto flush = [&] {
        // Empty and "." components are dropped: "a\\.\b" gives {"a","b"}.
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
    // The drive letter is lowered: "E:x" is on drive 'e'.
    if (p.size() >= 2 && isLetter(p[0]) && p[1] == ':') {
        w.drive = lowerLetter(p[0]);
        p.remove_prefix(2);
    }
    auto sep = [](char c) { return c == '\\' || c == '/'; };
    // The check comes after the drive is removed, so "c:\\x" is refused as well.
    if (p.size() >= 2 && sep(p[0]) && sep(p[1])) return std::nullopt;  // network paths
    // A relative path starts from that drive's current directory: "c:x" with c mapped to "lxtyp"
    // gives {"lxtyp","x"}. A drive without an entry starts at its root.
    if (p.empty() || !sep(p[0])) {
        auto it = currentDirs.find(w.drive);
        if (it != currentDirs.end()) w.parts = splitComponents(it->second);
    }
    for (std::string& part : splitComponents(p)) w.parts.push_back(std::move(part));
    // ".." is only detected here, not resolved.
    w.climbs = std::find(w.parts.begin(), w.parts.end(), "..") != w.parts.end();
    return w;
}

// count must not exceed parts.size().
std::string joinWin(const std::vector<std::string>& parts, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i) out += '\\';
        out += parts[i];
    }
    return out;
}

std::string joinWinPath(std::string_view folder, std::string_view name) {
    std::string out(folder);
    // No separator is added after ':', so "c:" and "x" give "c:x".
    if (!out.empty() && out.back() != '\\' && out.back() != '/' && out.back() != ':') out += '\\';
    out += name;
    return out;
}

}  // namespace lx
