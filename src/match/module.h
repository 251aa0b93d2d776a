#pragma once
// The module of match: what its six level windows share for the whole run, and the reading of the
// word list once.txt into it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/data_notices.h"
#include "forms/application.h"

namespace lx::match {

// OnceRecord: 13 bytes, level digit, word "01"/"02", key1..key5 as two-digit character codes.
inline constexpr std::size_t onceRecordLength = 13;

struct Module {
    std::string discRoot;  // "e:\", set by level two's load

    std::string readBuffer;     // the record just read
    std::string currentRecord;  // the record being kept
    std::int16_t recordNumber = 0;
    std::int16_t wordCount = 0;
    std::array<std::string, 5> wordList{};  // rows 1..4 of 20 characters; row 0 stays blank
    std::array<std::int16_t, 14> lettersPerWord{};
    std::int16_t letterCount = 0;
    std::string currentWord = "00";  // "01", "02", or "00" once typing is closed
    std::int16_t codePosition = 1;
    DataNotices notices;  // the files of the disc the learner was told about
};

// The number at the start of a field, as the toolkit's Val reads it: leading blanks skipped, a
// field without digits reads 0.
int numberOf(std::string_view field);

// Reads the records of level `digit` from discRoot & "lxtyp\once.txt" into the module (see
// Module). A missing word list is an error that names the file. A word list without a usable
// record of a word of the level in that word's row (empty, cut, garbage, a folder of that name, a
// record left out) is told to the learner once per level and run, naming the word that cannot be
// typed (the whole level when it is the first); the reading then goes on as for any list.
void loadwords(forms::Application& app, Module& m, char digit);

// What every level window's Form_Initialize does to the word-list state.
void initializeWordState(Module& m);

}  // namespace lx::match
