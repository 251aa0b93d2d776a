#pragma once
// The seven passages of the article typing window: their texts, the codes of their characters in
// both code variants (正確 and 直出) and the hints shown while each character is typed.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lx::mixdrill {

inline constexpr int passageCount = 7;
inline constexpr int codeTableSize = 126;  // the characters of the longest passage

// Code variants, as the window's codeMode holds them.
enum CodeVariant : std::int16_t { rightCodes = 1, directCodes = 2 };

// One character of a passage with its code letters in both variants, in typing order, blank
// separated ("s y b c").
struct PassageCode {
    const char* character;
    const char* right;
    const char* direct;
};

// The hint of one character position: letterVariant names for Image1, Image2 ... (blank
// separated, "" for none), and the caption that makes Label4 visible, or nullptr to hide it.
struct HintEntry {
    std::int16_t position;
    const char* pictures;
    const char* caption;
};

struct HintTable {
    const char* name;  // the routine that holds these hints
    std::span<const HintEntry> rows;
};

struct Passage {
    int number;
    const char* menu;         // its menu of Parap
    const char* menuCaption;
    const char* text;         // as Label1 shows it: the characters, one blank between each two
    double fontSize;          // of Label1, points
    std::span<const PassageCode> codes;
    const char* rightFill;    // the fill routines of codeTable
    const char* directFill;
    HintTable rightHints;
    HintTable directHints;

    const HintTable& hints(int codeMode) const { return codeMode == directCodes ? directHints : rightHints; }
    const char* letters(std::size_t entry, int codeMode) const {
        return codeMode == directCodes ? codes[entry].direct : codes[entry].right;
    }
};

// Passages 1 to 7; nullptr for any other number.
const Passage* passage(int number);

// The letterVariant names of a hint row, in Image order.
std::vector<std::string> hintPictures(const HintEntry& row);

}  // namespace lx::mixdrill
