// big5disc <disc> <copy>: copies a disc tree with its names stored as Big5 bytes.
#include <cstdio>
#include <exception>

#include "big5_disc.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: big5disc <disc> <copy>\n");
        return 2;
    }
    try {
        lx::testing::copyWithBig5Names(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "big5disc: %s\n", e.what());
        return 1;
    }
    return 0;
}
