#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "common/data_notices.h"

namespace lx::keydrill {

// The variables that all of keydrill's windows share. The lesson windows use them as their
// working state; every lesson fills them anew when it loads, so they belong to the lesson on
// screen. Rows a lesson does not fill keep what an earlier lesson left.
struct Module {
    std::string discRoot;  // "e:\", from the disc search at start-up

    std::string readBuffer;     // the record just read
    std::string currentRecord;  // the record being kept
    std::int16_t recordNumber = 0;
    std::int16_t exerciseCount = 0;
    std::int16_t letterCount = 0;
    std::array<std::string, 14> exerciseList{};  // rows 0..13 of 20 characters; row 0 unused
    std::array<std::int16_t, 14> lettersPerExercise{};
    std::string currentExercise = "00";  // "00": number entry
    std::int16_t codePosition = 1;
    std::int16_t numberEntryState = 0;  // 0: first digit expected, -1: second
    std::string firstDigit = " ";
    std::string secondDigit = " ";
    DataNotices notices;  // what the learner was told about the disc's files in this run
};

}  // namespace lx::keydrill
