#pragma once
// A copy of a disc tree whose names are stored as Big5 bytes, as copies of the course disc made by
// old tools store them.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/big5.h"

namespace lx::testing {

// Copies the tree `from` into the new folder `to`, each name written in Big5; names of ASCII alone
// stay as they are. Throws when a name has no Big5 form.
inline void copyWithBig5Names(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const fs::directory_entry& e : fs::directory_iterator(from)) {
        const std::string name = e.path().filename().string();
        const std::string big5 = utf8ToBig5(name);
        if (big5ToUtf8(big5) != name) throw std::runtime_error("no Big5 form for " + name);
        const fs::path target = to / big5;
        if (e.is_symlink()) continue;
        if (e.is_directory()) copyWithBig5Names(e.path(), target);
        else fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing);
    }
}

}  // namespace lx::testing
