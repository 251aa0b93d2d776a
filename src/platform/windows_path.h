#pragma once
// Windows paths as the programs write them ("e:\lxtyp\type.wav", "lxtyp/a.bmp", "c:x"), taken
// apart into a drive letter and the components below its root, so that the file system can walk
// them on the host and the current drive and directories can be kept the Windows way.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lx {

// Drive letters, ASCII only.
char lowerLetter(char c);
bool isLetter(char c);

// A Windows path taken apart: drive letter and the components below the drive's root.
struct WinPath {
    char drive = 'c';
    std::vector<std::string> parts;
    bool climbs = false;  // has a ".." component
};

// The components of a path, split at '\' and '/', without empty ones and ".".
std::vector<std::string> splitComponents(std::string_view s);
// A path without a drive is on `currentDrive`, and a path not starting at the root is below that
// drive's current directory (`currentDirs`, "dir\sub" per drive, none for the root). nullopt for a
// path holding a NUL and for network paths ("\\server\share").
std::optional<WinPath> parseWinPath(std::string_view p, char currentDrive, const std::map<char, std::string>& currentDirs);
// The first `count` components joined with '\'.
std::string joinWin(const std::vector<std::string>& parts, std::size_t count);
// A name in a folder: "e:\lxtyp" and "a.bmp" give "e:\lxtyp\a.bmp"; a drive's root ("c:\") or a
// folder given with its trailing separator takes the name as it is ("c:\once.txt"), and so does a
// bare drive ("c:" gives the drive-relative "c:once.txt"). An empty folder gives the name.
std::string joinWinPath(std::string_view folder, std::string_view name);

}  // namespace lx
