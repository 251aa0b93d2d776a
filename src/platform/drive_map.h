#pragma once
// The drives of a run: the programs name files by drive letter, and each letter stands for a host
// folder, given on the command line, in the environment or found among the mounted media.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lx {

// Drive letters (a..z, lower case) mapped to host folders.
class DriveMap {
public:
    void mount(char letter, std::filesystem::path folder);
    void unmount(char letter);
    std::optional<std::filesystem::path> folder(char letter) const;
    std::vector<char> letters() const;

    // "c=/path;e=/path" (the LXTYP_DRIVES form); later entries win.
    static DriveMap parse(std::string_view spec);
    std::string toSpec() const;

    // Builds the map of a program run: the default c folder (per user, XDG data home), then the
    // LXTYP_DRIVES environment variable, then "--drive x=PATH" options, which are removed from
    // argv. Other arguments stay.
    static DriveMap fromRun(int& argc, char** argv);
    static std::filesystem::path defaultDriveC();
    // Mounts the media found directly under these folders (mount points or non-empty folders) on
    // the free letters from d on; fromRun does this with /media/$USER, /run/media/$USER, /media
    // and /mnt when no letter from d on is mapped otherwise.
    void offerMedia(const std::vector<std::filesystem::path>& bases);

private:
    std::map<char, std::filesystem::path> drives_;
};

}  // namespace lx
