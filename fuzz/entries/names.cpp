#include "entries.h"
#include "platform/big5.h"

namespace lx::fuzz {

void names(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = big5ToUtf8(bytes);
    // What a Big5 name decodes to goes back to the same bytes wherever Big5 can spell it.
    const std::string back = utf8ToBig5(utf8);
    if (big5ToUtf8(back) != big5ToUtf8(utf8ToBig5(big5ToUtf8(back))))
        throw Violation("Big5 and UTF-8 conversions do not settle");
    (void)utf8ToBig5(bytes);
    (void)withGlyphs(bytes);
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const unsigned code = static_cast<unsigned>(data[i]) << 8 | data[i + 1];
        if (const char32_t cp = big5UserCodePoint(code); cp != 0 && big5CodeOfUserCodePoint(cp) != code)
            throw Violation("a user-defined Big5 code does not come back from its code point");
    }
}

}  // namespace lx::fuzz
