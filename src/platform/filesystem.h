#pragma once
// The file operations of the programs on Windows paths, kept inside the drives of the drive map,
// and the host-side copies and writes they are made of (a copy never leaves a half-written file).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/drive_map.h"

namespace lx {

// Why a name that a folder holds cannot be used as a file or folder of its drive: it is a link
// that leads out of the drive's folder, or to nothing.
enum class LinkError { LeavesDrive = 1, LeadsNowhere };
const std::error_category& linkCategory();
std::error_code make_error_code(LinkError e);

// What the programs ask of the file system, with Windows paths ("e:\lxtyp\type.wav", any case),
// resolved through the drive map. A path never leaves its drive's folder.
class FileSystem {
public:
    explicit FileSystem(DriveMap drives);
    // The file system of a program run: DriveMap::fromRun, then the current drive and directory
    // that the starting program passed on (LXTYP_CWD, as "e:\lxtyp"); else the root of c.
    static FileSystem fromRun(int& argc, char** argv);

    const DriveMap& drives() const { return drives_; }
    DriveMap& drives() { return drives_; }

    // Host path of an existing file or folder; nullopt when any component is missing, the drive is
    // not mapped, or the path would leave the drive.
    std::optional<std::filesystem::path> resolve(std::string_view winPath) const;
    // Host path for a file that may not exist yet (its folder must exist).
    std::optional<std::filesystem::path> resolveForWrite(std::string_view winPath) const;
    // The same, telling why there is none: no such folder, a link that leads out of the drive or to
    // nothing, a link loop, a folder that cannot be looked into...
    std::optional<std::filesystem::path> resolveForWrite(std::string_view winPath, std::error_code& why) const;
    // Why resolve finds no file or folder at a path: no_such_file_or_directory when it is not
    // there, else what stands in the way (a link that leads out of the drive or to nothing, a link
    // loop); empty when it does find one.
    std::error_code whyUnresolved(std::string_view winPath) const;

    // The file-time query, used as the existence test; nullopt on any failure.
    std::optional<std::int64_t> fileTime(std::string_view winPath) const;

    bool makeDirectory(std::string_view winPath);
    bool makeDirectory(std::string_view winPath, std::error_code& why);
    bool copyFile(std::string_view fromWin, std::string_view toWin);
    // The same, telling why a copy failed (no such file, disk full, no permission...).
    bool copyFile(std::string_view fromWin, std::string_view toWin, std::error_code& why);

    // Many files copied into one folder: the folder is looked up once and its names kept, so
    // that a new file need not search the folder for a name that differs only in case.
    struct WriteFolder {
        std::string winPath;
        std::filesystem::path host;
        std::map<std::u32string, std::string> names;  // folded name -> name as stored
    };
    std::optional<WriteFolder> openWriteFolder(std::string_view winFolder) const;
    // Copies a file into the folder under `name` (replacing a file of that name in any case).
    bool copyInto(std::string_view fromWin, WriteFolder& folder, const std::string& name, std::error_code& why);
    // The same from a host file that the caller has found on a drive (a plain file, no link).
    bool copyHostInto(const std::filesystem::path& fromHost, WriteFolder& folder, const std::string& name, std::error_code& why);

    // A drive is ready when it is mapped and its folder can be read (a drive without its medium
    // is not).
    bool driveReady(char letter) const;
    // What a drive list shows after the letter: the name of the medium's folder for the drives
    // from d on, nothing for the hard disk.
    std::string volumeLabel(char letter) const;
    // The absolute Windows path of an existing file or folder with its names as stored ("c:\",
    // "c:\lxtyp\P15bmp"); nullopt when it does not exist. Names stored as Big5 come out decoded.
    std::optional<std::string> displayPath(std::string_view winPath) const;
    struct DirEntry {
        std::string name;  // UTF-8, as displayPath gives names
        bool isDirectory = false;
        // A link that cannot be followed (out of the drive, to nothing, in a loop): why.
        std::error_code unusable;
    };
    // The entries of a folder (without "." and "..", hidden dot-files left out), unsorted;
    // nullopt when the folder cannot be read, also when its listing breaks off after some entries.
    // Links that cannot be followed are left out, or, `withUnusable`, listed with the reason.
    std::optional<std::vector<DirEntry>> listDirectory(std::string_view winPath, bool withUnusable = false) const;
    // The same, telling why the folder could not be read.
    std::optional<std::vector<DirEntry>> listDirectory(std::string_view winPath, bool withUnusable, std::error_code& why) const;

    // The Windows system directory as the system reports it; a folder of drive c, where the
    // input method's installers put their files.
    static constexpr std::string_view systemDirectory = "C:\\WINDOWS\\SYSTEM";

    // Current drive and per-drive current directory ("\" + folder, Windows style, no trailing \).
    char currentDrive() const { return currentDrive_; }
    bool setCurrentDrive(char letter);
    std::string currentDirectory(char letter) const;  // "x:\dir" form
    bool setCurrentDirectory(std::string_view winPath);  // does not change the current drive

    // Makes a relative or drive-relative path absolute ("lxtyp\a.bmp" -> "e:\lxtyp\a.bmp").
    std::string absolute(std::string_view winPath) const;

private:
    // The canonical folder of a drive, nullopt when it is not mapped or cannot be reached.
    std::optional<std::filesystem::path> rootOf(char letter) const;

    DriveMap drives_;
    mutable std::map<std::filesystem::path, std::filesystem::path> roots_;
    char currentDrive_ = 'c';
    std::map<char, std::string> currentDirs_;  // per drive, path below the root, "" for the root
};

// How the name of a copy's temporary file begins (a hidden file beside its target).
inline constexpr std::string_view copyTempPrefix = ".lxcopy-";
// Copies a host file over another through a temporary file beside it and a rename: a read-only
// target is replaced too, and no half-written target is ever left.
bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& why);

// Copies a host file to a name that does not exist yet, written in place as a plain copy does;
// a failed copy removes what it wrote. Falls back to replaceFile when the name exists meanwhile.
bool writeNewFile(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& why);

// Writes `text` as the whole of a host file, made or emptied first; a failed write removes what it
// wrote.
bool writeTextFile(const std::filesystem::path& to, std::string_view text, std::error_code& why);

}  // namespace lx

template <>
struct std::is_error_code_enum<lx::LinkError> : std::true_type {};
