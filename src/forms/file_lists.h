#pragma once
// The drive, directory and file lists: views of the program's file system that follow one another
// through their Change events, as the toolkit's lists do.
#include <string>
#include <string_view>
#include <vector>

#include "control.h"

namespace lx {
class FileSystem;
}

namespace lx::forms {

// The drives of the drive map, one entry each ("c:", "e: [disc]"). It starts on the current
// drive. Choosing a drive raises Change, whether or not its medium is ready: the directory list
// finds that out when it is moved there.
class DriveListBox : public Control {
public:
    DriveListBox(Form& f, std::string name, int index);
    const std::vector<std::string>& entries() const { return entries_; }
    int listIndex() const { return listIndex_; }
    // The entry of the chosen drive.
    std::string drive() const;
    // Only the first letter counts; a letter that is not a drive of the map is the toolkit's
    // device-unavailable error.
    void setDrive(std::string_view drive);
    // Reads the drives again, keeping the chosen one.
    void refresh();
    // Moves to the program's current drive without raising Change.
    void showCurrentDrive();

private:
    std::vector<std::string> entries_;
    int listIndex_ = -1;
};

// The folders of a path: the path's folders from the drive's root down, open, then the current
// folder's sub-folders. Setting the path raises Change when it moves the list.
class DirListBox : public Control {
public:
    DirListBox(Form& f, std::string name, int index);
    struct Entry {
        std::string name;  // "c:\" for the root
        std::string path;  // the folder's full path
        int depth = 0;
        bool open = false;  // the current folder or one above it
    };
    // "c:\" for a root, "c:\lxtyp" below it; the names as stored.
    const std::string& path() const { return path_; }
    // A drive alone ("e:") means that drive's current directory. Errors: device unavailable (the
    // drive is not mapped or not ready), path not found.
    void setPath(std::string_view winPath);
    const std::vector<Entry>& entries() const { return entries_; }
    // The entry of the current folder.
    int currentEntry() const { return current_; }
    // The highlighted entry (the current folder until the learner picks another).
    int listIndex() const { return listIndex_; }
    // A single click highlights an entry and raises Click; a double click opens it.
    void select(int entry);
    void open(int entry);
    void refresh();

private:
    void read();
    std::string path_;
    std::vector<Entry> entries_;
    int current_ = -1;
    int listIndex_ = -1;
};

// The files of a folder that match the pattern ("*.exe", or several as "*.exe;*.txt"), in name
// order. Choosing a file raises Click.
class FileListBox : public Control {
public:
    FileListBox(Form& f, std::string name, int index);
    const std::string& path() const { return path_; }
    // Errors as for the directory list.
    void setPath(std::string_view winPath);
    const std::string& pattern() const { return pattern_; }
    void setPattern(std::string pattern);
    const std::vector<std::string>& files() const { return files_; }
    int listCount() const { return static_cast<int>(files_.size()); }
    // -1 for none.
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);
    // The chosen file's name, empty for none.
    std::string fileName() const;
    void refresh();

private:
    std::string path_;
    std::string pattern_ = "*.*";
    std::vector<std::string> files_;
    int listIndex_ = -1;
};

// The folder a list path means: the absolute path with names as stored, or the toolkit's error.
std::string resolveListPath(const FileSystem& files, std::string_view winPath);

}  // namespace lx::forms
