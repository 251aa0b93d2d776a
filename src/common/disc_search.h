#pragma once
#include <string>

#include "forms/application.h"

namespace lx {

// Where the course disc was found: "e:\vedio\", "e:\", "e".
struct DiscLocation {
    std::string videoDir;
    std::string discRoot;
    std::string discLetter;
};

// Probes the drives d to z for the course menu program at the root; the first hit wins. After a
// pass without a hit it asks the learner to get the disc ready and searches again; Cancel there
// ends the program (the only way out when no disc comes).
DiscLocation findDiscRoot(forms::Application& app);

// One pass over d to z; false when no drive holds the disc.
bool probeDiscDrives(const FileSystem& files, DiscLocation& found);

}  // namespace lx
