// The folders of the build a test program belongs to, compiled in by CMake: its stand-in disc,
// its programs and the sources it was built from. Another build's folders, or none, can never be
// picked up from the environment.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#if !defined(LX_TEST_DISC_DIR) || !defined(LX_TEST_BIN_DIR) || !defined(LX_TEST_SOURCE_DIR)
#error "build_paths.h needs LX_TEST_DISC_DIR, LX_TEST_BIN_DIR and LX_TEST_SOURCE_DIR (tests/CMakeLists.txt sets them)"
#endif

namespace lx::testing {

// A folder the test program cannot do without: when it is missing the program ends at once with
// a message, rather than running on into searches and waits that lead nowhere.
inline std::filesystem::path requiredFolder(const char* path, const char* holds, const char* what, const char* remedy) {
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::path(path) / holds, ec)) {
        std::fflush(stdout);
        std::fprintf(stderr, "\nno %s at %s (it has no folder %s)%s\n", what, path, holds, remedy);
        std::_Exit(2);
    }
    return path;
}

// The stand-in course disc the build writes (the disc target).
inline std::filesystem::path discDir() {
    static const std::filesystem::path dir =
        requiredFolder(LX_TEST_DISC_DIR, "lxtyp", "stand-in disc", ": build the disc target first");
    return dir;
}

// The folder of the built programs.
inline std::filesystem::path binDir() { return LX_TEST_BIN_DIR; }

// The sources the build was made from.
inline std::filesystem::path sourceDir() {
    static const std::filesystem::path dir = requiredFolder(LX_TEST_SOURCE_DIR, "src", "source tree", "");
    return dir;
}

}  // namespace lx::testing
