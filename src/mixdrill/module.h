#pragma once
// Module1 of mixdrill: what its windows share for the whole run.
#include <cstdint>
#include <limits>
#include <string>

#include "common/data_notices.h"

namespace lx::mixdrill {

struct Module1 {
    std::int16_t score = 0;  // the learner's one score of the run
    std::string discRoot;    // "e:\", found by the menu's disc search
    std::string discDrive;   // made the current directory before keydrill starts
    std::int16_t idiomIndex = 0;   // the idiom the usage drill asks for, 0 to 7
    std::int16_t lookupIndex = 0;  // the character picked in the code lookup, 1 to 32
    DataNotices notices;           // the files of the disc the learner was told about
};

// The 16-bit counters stop at their limits rather than wrap round to the other end.
inline std::int16_t saturatingAdd(std::int16_t value, int delta) {
    const int sum = static_cast<int>(value) + delta;
    if (sum > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (sum < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(sum);
}

}  // namespace lx::mixdrill
