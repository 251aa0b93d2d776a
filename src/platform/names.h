#pragma once
// Names on a drive as the programs ask for them: Windows finds a file whatever the case of its
// name, and a disc may store names as Big5 bytes, so a name is matched case-insensitively on its
// UTF-8 form or on the cp950 decoding of its stored bytes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lx {

// The code points of a UTF-8 text; nullopt when it is no valid UTF-8 (overlong forms, surrogates
// and truncated sequences included).
std::optional<std::u32string> decodeUtf8(std::string_view s);
// One code point in the case a name is compared in.
char32_t foldCase(char32_t c);
std::u32string folded(std::u32string s);

// The name of the entry of `dir` that `name` means: itself if present, else a case-insensitive
// match on the UTF-8 name or, for names stored as Big5 bytes, on their cp950 decoding (of several,
// the first in byte order). `link` tells whether that entry is a symbolic link.
std::optional<std::string> matchEntry(const std::filesystem::path& dir, const std::string& name, bool* link = nullptr);

// The key a stored name (UTF-8 or Big5 bytes) is compared by; empty when it decodes as neither.
std::u32string foldedName(const std::string& stored);
// A stored name as it is shown: UTF-8 as it is, Big5 bytes decoded.
std::string displayName(const std::string& stored);

}  // namespace lx
