#pragma once
// The shell's folder copy: what a source pattern names goes into a destination folder, with a
// progress window the learner can cancel.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "filesystem.h"

namespace lx {

// Shows how far a copy has come; the programs' view shows a window, tests record.
class CopyProgress {
public:
    virtual ~CopyProgress() = default;
    // A copy of `total` files from `from` to `to` (as the program named them) begins.
    virtual void begin(std::size_t total, const std::string& from, const std::string& to) = 0;
    // After each file; false when the learner has cancelled the copy.
    virtual bool advance(std::size_t done, const std::string& name) = 0;
    virtual void end() = 0;
    // Between the steps of a long copy that shows no window of its own: lets the program's
    // windows paint, taking no input.
    virtual void keepDrawing() {}
};

// Shows nothing and never cancels.
class SilentCopyProgress final : public CopyProgress {
public:
    void begin(std::size_t, const std::string&, const std::string&) override {}
    bool advance(std::size_t, const std::string&) override { return true; }
    void end() override {}
};

// A source file or folder that could not be read (a damaged disc) and was left out.
struct UnreadSource {
    std::string winPath;
    std::error_code why;
    bool folder = false;
};

struct CopyOutcome {
    // Missing: the source folder or the named file is not there; nothing was copied.
    enum class Status { Done, Cancelled, Failed, Missing };
    Status status = Status::Done;
    std::size_t filesCopied = 0;
    std::string failedPath;  // the Windows path that could not be written, or is missing
    bool makingFolder = false;   // the failure was making the folder failedPath
    bool missingFolder = false;  // what is missing is the source folder failedPath
    std::error_code why;
    // Source files and folders that could not be read, in the order met; the copy went past them.
    std::vector<UnreadSource> unread;
};

// Copies as the shell does with its copy operation: the last component of `sourcePattern` may
// hold the wildcards * and ? ("e:\lxtyp\add\*.*", "e:\lxtyp\*.jpg") or name one file or folder;
// each match goes into `destinationFolder` under its own name, folders with all they hold. Files of
// the same name are replaced, missing folders made (the destination's too), and a folder that
// exists already is used as it is. Entries of the source folder named in `holdBack` (file names,
// any case) are left out. A pattern that matches nothing in its folder copies nothing and is no
// failure; a missing source folder or named file is Missing. A source folder that cannot be listed
// or a source file that cannot be read is left out and named in `unread`: a damaged disc gives
// what it can. So is a link that cannot be followed (out of the drive, to nothing, in a loop), and
// a folder link that leads back into a folder being copied: such a link is never followed. A copy stops at its first failure to write or when the learner cancels; what was
// copied until then stays.
CopyOutcome copyMatching(FileSystem& files, std::string_view sourcePattern, std::string_view destinationFolder,
                         CopyProgress& progress, const std::vector<std::string>& holdBack = {});

// Whether a name matches a pattern of * and ? (ASCII letters in any case; "*.*" matches every
// name, with or without a dot, as it does on the system the programs were made for).
bool matchesPattern(std::string_view name, std::string_view pattern);

// Removes the temporary files that copies killed halfway left in a folder and the folders below it.
void removeCopyLeftovers(const FileSystem& files, std::string_view winFolder);

// Why a host file cannot be read to its end; empty when it can. A folder or anything else that is
// no plain file cannot be read as one.
std::error_code fileReadFailure(const std::filesystem::path& host);
// Why a host folder cannot be listed (not_a_directory for anything else); empty when it can.
std::error_code folderReadFailure(const std::filesystem::path& host);

// For a source that FileSystem::resolve does not find: the folder above it that exists but cannot
// be listed (or is no folder), with the reason, so that the source may be there unseen. Nothing
// when the deepest folder above it that exists can be listed: then the source is not there.
struct UnreadableFolder {
    std::string winPath;
    std::error_code why;
};
std::optional<UnreadableFolder> unreadableFolderAbove(const FileSystem& files, std::string_view winPath);

// For a source that FileSystem::resolve does not find, what is absent and why, named where the
// cause lies: the folder above it that cannot be listed (as unreadableFolderAbove), else the
// highest folder on its way that is not there or is a link that cannot be followed, else the
// source itself (a folder when `folder`). Its reason is no_such_file_or_directory for what is
// simply not there.
UnreadSource absentSource(const FileSystem& files, std::string_view winPath, bool folder);

}  // namespace lx
