/*
 * Turns up to five lower-case letters into the suite's fifteen-digit code and reads such codes
 * back. characterCode writes each letter's character value as three decimal digits and pads with
 * "000"; codeField reads one field leniently, and codeLetterCount and codeLetters are both built
 * on it.
 */
#include "common/character_code.h"

#include <stdexcept>

namespace lx {

std::string characterCode(std::string_view letters) {
    std::string code;
    int count = 0;
    for (char c : letters) {
        if (c == ' ') continue;
        if (c < 'a' || c > 'z') throw std::invalid_argument("not a code letter: " + std::string(letters));
        // The count is checked before any digits are added, so a sixth letter throws and no
        // partial code is returned.
        if (++count > characterCodeFields) throw std::invalid_argument("more than five letters: " + std::string(letters));
        const int k = c;
        // Each letter value lies in 97..122, so three digits always suffice: 's' is 115, giving
        // '1', '1', '5'.
        code += static_cast<char>('0' + k / 100);
        code += static_cast<char>('0' + k / 10 % 10);
        code += static_cast<char>('0' + k % 10);
    }
    for (; count < characterCodeFields; ++count) code += "000";
    return code;
}

int codeField(std::string_view code, int j) {
    if (j < 1 || j > characterCodeFields) return 0;
    // Field 2 starts at offset 3 and field 5 at offset 12; a code of 7 characters gives field 3
    // only its seventh character.
    const std::size_t start = static_cast<std::size_t>(3 * (j - 1));
    if (start >= code.size()) return 0;
    int value = 0;
    for (char c : code.substr(start, 3)) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

int codeLetterCount(std::string_view code) {
    int n = 0;
    while (n < characterCodeFields && codeField(code, n + 1) != 0) ++n;
    return n;
}

std::string codeLetters(std::string_view code) {
    std::string out;
    for (int j = 1; j <= characterCodeFields; ++j) {
        const int k = codeField(code, j);
        if (k < 'a' || k > 'z') break;
        out += static_cast<char>(k);
    }
    return out;
}

}  // namespace lx
