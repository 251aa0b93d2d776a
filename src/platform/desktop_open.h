#pragma once
// Opening a document with the desktop's own handler (xdg-open), for the presentation viewer that
// stands in for the disc's.
#include <filesystem>
#include <string>

namespace lx {

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // True when a handler was started for the file; it runs on its own. False when the desktop
    // has none for it.
    virtual bool open(const std::filesystem::path& hostFile) = 0;
};

// Runs the first of the desktop's openers found on PATH, in a session of its own, with the file as
// its only argument (no shell); an opener that fails at once has found no handler.
class DesktopOpener final : public DocumentOpener {
public:
    bool open(const std::filesystem::path& hostFile) override;
    // The opener program found on PATH, empty when there is none.
    static std::filesystem::path opener();
};

}  // namespace lx
