/*
 * Helpers shared by the tests: a temporary folder removed on destruction, an environment variable
 * restored on destruction, and whole-file write and read.
 */
#pragma once
// Scratch folders and files, and environment variables set for one test, for the tests of the
// drives, the file system and the host file readers.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace lx::scratch {

namespace fs = std::filesystem;

struct TempDir {
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "lxfs-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so the folder name is unique for each instance.
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        // Owner permissions are added back first so a folder a test made unreadable or read-only
        // can still be removed; the error_code overloads keep the destructor from throwing.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    fs::path path;
};

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv can change the memory getenv pointed to.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value unsets the variable for the scope.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        // Restores the earlier value, or unsets the variable if it had none.
        if (old_)
            ::setenv(name_.c_str(), old_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

inline void writeFile(const fs::path& p, const std::string& content) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Reads the whole file in binary form; a missing file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace lx::scratch
