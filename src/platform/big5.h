#pragma once
#include <string>
#include <string_view>

namespace lx {

// Big5 (code page 950) to UTF-8. The user-defined area FA40.. (the letter font's glyphs) becomes
// the private-use code points U+E000.., as the system's code page maps it.
std::string big5ToUtf8(std::string_view big5);
// UTF-8 to Big5; characters with no Big5 form become '?'.
std::string utf8ToBig5(std::string_view utf8);

// Private-use code point of a Big5 user-defined character (0xFA60 -> U+E020); 0 if outside the area.
char32_t big5UserCodePoint(unsigned big5Code);
// The inverse; 0 if the code point is not in the mapped private-use range.
unsigned big5CodeOfUserCodePoint(char32_t cp);

// Expands {XXXX} (four hex digits of a Big5 user-defined code) in a UTF-8 text to that glyph's
// private-use character, so that sources can spell captions as "加【{FA60}】".
std::string withGlyphs(std::string_view text);

}  // namespace lx
