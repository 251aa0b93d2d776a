#pragma once
#include <array>
#include <string>

namespace lx::keydrill {

// The variables that all of keydrill's windows share. The lesson windows use the rest of the
// block as their working state; it is filled anew whenever a lesson loads.
struct Module {
    std::string discRoot;  // "e:\", from the disc search at start-up
};

}  // namespace lx::keydrill
