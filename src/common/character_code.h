#pragma once
// The code of a character as the suite keeps it: 15 characters, five 3-digit decimal key codes of
// lower-case letters ("097" to "122") from the left, "000" for no letter.
#include <string>
#include <string_view>

namespace lx {

inline constexpr int characterCodeFields = 5;

// The code of up to five letters a to z, given in typing order; blanks between them are skipped
// ("s y b f" and "sybf" both give "115121098102000"). Throws std::invalid_argument for any other
// character or for more than five letters.
std::string characterCode(std::string_view letters);

// Field j (1 to 5) read as a number, the way the suite reads it: blanks count for nothing and the
// reading stops at the first character that is not a digit; a field past the end of a short text
// reads 0, as does any j outside 1 to 5.
int codeField(std::string_view code, int j);

// The number of leading fields that do not read 0.
int codeLetterCount(std::string_view code);

// The letters of a code, as "sybf"; stops at the first field that is not a letter a to z.
std::string codeLetters(std::string_view code);

}  // namespace lx
