/*
 * Finds a directory entry by a name whatever its case, reading each stored name as UTF-8 or,
 * failing that, as Big5 bytes through big5ToUtf8. Both names are folded to a lower-case key and
 * the keys are compared. matchEntry tries the exact name first and scans the directory only when
 * that fails. foldedName and displayName use the same order, UTF-8 first and then Big5, for a
 * single stored name.
 */
#include "platform/names.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/big5.h"

namespace fs = std::filesystem;

namespace lx {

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
        // A sequence needs the bytes from i to i+extra, so it is cut short when i+extra reaches
        // the end: "\xC3" alone has i=0 and extra=1, and 1 >= 1 gives nullopt.
        if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            auto t = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((t & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (t & 0x3F);
        }
        // This is the smallest code point for each sequence length, which rejects overlong forms:
        // C0 80 decodes to 0 with extra=1, and 0 is below 0x80.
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
    // The Latin-1 capitals 0xC0 to 0xDE map to their lower case 0x20 above, all but the
    // multiplication sign 0xD7.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130) return 'i';
        // 0xFF is the lower case of 0x178 and lies outside this block.
        if (c == 0x178) return 0xFF;
        // In these two runs the capitals sit at odd code points: 0x139 gives 0x13A, and 0x13A
        // stays.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
        // These three have no case partner and stay as they are.
        if (c == 0x138 || c == 0x149 || c == 0x17F) return c;
        // Everywhere else in the block the capitals are even: 0x100 gives 0x101.
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
    return c;
}

std::u32string folded(std::u32string s) {
    for (char32_t& c : s) c = foldCase(c);
    return s;
}

std::optional<std::string> matchEntry(const fs::path& dir, const std::string& name, bool* link) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as present and skips
    // the scan.
    if (const auto st = fs::symlink_status(dir / name, ec); fs::exists(st)) {
        if (link) *link = fs::is_symlink(st);
        return name;
    }
    auto wanted = decodeUtf8(name);
    // A name that is not UTF-8 cannot be folded, so only an exact match finds it.
    if (!wanted) return std::nullopt;
    const std::u32string key = folded(*wanted);
    std::vector<std::string> matches;
    // An error opening or advancing the iterator ends the scan with whatever has matched so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        auto asUtf8 = decodeUtf8(entry);
        bool hit = asUtf8 && folded(*asUtf8) == key;
        // Big5 is tried only on entries with a byte of 0x80 or more that did not already match. A
        // pure ASCII name reads the same either way.
        if (!hit && std::any_of(entry.begin(), entry.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            auto asBig5 = decodeUtf8(big5ToUtf8(entry));
            hit = asBig5 && folded(*asBig5) == key;
        }
        if (hit) matches.push_back(std::move(entry));
    }
    if (matches.empty()) return std::nullopt;
    // Several entries can fold to one key. The smallest in byte order wins, so "A.WAV" (0x41)
    // beats "a.wav" (0x61), whatever order the directory lists them in.
    std::string found = *std::min_element(matches.begin(), matches.end());
    if (link) *link = fs::is_symlink(fs::symlink_status(dir / found, ec));
    return found;
}

std::u32string foldedName(const std::string& stored) {
    auto utf8 = decodeUtf8(stored);
    // A name that is neither UTF-8 nor Big5 gets the empty key.
    if (!utf8) utf8 = decodeUtf8(big5ToUtf8(stored));
    return utf8 ? folded(*utf8) : std::u32string();
}

std::string displayName(const std::string& stored) { return decodeUtf8(stored) ? stored : big5ToUtf8(stored); }

}  // namespace lx
