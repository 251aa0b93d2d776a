#pragma once
#include <cstdint>
#include <string>

namespace lx::launcher {

// Module1 of the course menu: what all its windows share.
struct CourseModule {
    // Where the disc search found the disc: "e:\vedio\", "e:\", "e"; written together.
    std::string videoDir;
    std::string discRoot;
    std::string discLetter;
    // -1 while no guide pop-up shows (the next 新手指引 shows one), 0 while one does.
    std::int16_t guideHidden = -1;
};

}  // namespace lx::launcher
