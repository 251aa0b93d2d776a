#pragma once
// The course menu program 晶格課程: its start-up window 晶格介紹 with the one-time copy of the
// data folder to the hard disk, and the progress window of that copy.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "forms/application.h"
#include "forms/form.h"
#include "launcher/course_module.h"

namespace lx::launcher {

// The program's title: the caption of its message boxes that have none of their own.
inline constexpr const char* courseTitle = "晶格課程";

// Registers the course menu's nine windows.
void registerCourse(forms::Application& app, CourseModule& module);

// The two marks of the hard-disk copy. Each is written last of the copies it stands for, so that
// its presence says those copies were finished. Files and folders that the disc lacks or cannot
// give (a damaged disc) are skipped and do not hold a mark back: another start would meet them
// again. A failure to write the hard disk stops the copy without a mark, so that the next start
// completes it.
inline constexpr std::string_view firstMark = "c:\\lxtyp\\a.bmp";
inline constexpr std::string_view secondMark = "c:\\lxtyp\\add\\Gp101.bmp";
// A disc that lacks a mark's own file, or cannot give it, cannot give the mark. A copy that
// finished all the same writes a hidden note in its place; the note stands for the mark while the
// disc still cannot give the file, so that the next start neither copies again nor names the file
// again. A copy made from a
// disc that holds the file has the mark itself and reads as it always did.
inline constexpr std::string_view firstMarkNote = "c:\\lxtyp\\.copied-a.bmp";
inline constexpr std::string_view secondMarkNote = "c:\\lxtyp\\.copied-add-Gp101.bmp";

// A group of the file-by-file copy and the bar's value after it.
struct CopyGroup {
    std::span<const char* const> files;
    int barAfter;
};
// Table A: files of the disc's lxtyp; Table B: files of vedio\wave.
std::span<const CopyGroup> dataFolderGroups();
std::span<const CopyGroup> waveFolderGroups();

// The folder copies, as source below the disc root and destination folder.
struct FolderCopy {
    const char* source;
    const char* destination;
};
std::span<const FolderCopy> folderCopies();

// 晶格介紹: the menu of the course.
class CourseMenu : public forms::Form {
public:
    CourseMenu(forms::Application& app, std::string name, CourseModule& module);
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override;

    // The copy of the data folder to c:\lxtyp: file by file, then the folder copies.
    void cpyfle();
    void cpysub();

    // The logo picture that the next tick loads: 0 for LATX1, 1 for LATX0.
    std::int16_t logoFrame() const { return logoFrame_; }

protected:
    void design() override;

private:
    void Timer1_Timer();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Image2_Click();
    void hideGuide();
    forms::Form& page(const char* name);
    void copyFileByFile();
    bool makeFolder(const std::string& winPath);
    bool copyOne(const std::string& from, const std::string& to);
    // Whether a mark, or its note with the disc still unable to give the mark's file, is there.
    bool markPresent(std::string_view mark, std::string_view note, const std::string& source);
    // Copies a mark's file as the last step of its copy, or writes its note when the disc cannot
    // give it.
    void writeMark(const std::string& source, std::string_view mark, std::string_view note);
    // Something of the disc that is not copied: not there (no_such_file_or_directory), or
    // unreadable for `why`.
    void skipped(const std::string& path, const std::error_code& why, bool folder);
    void setBar(int value);
    // What failed on the hard disk: writing a file or making a folder.
    enum class Failure { Writing, MakingFolder };
    void copyFailed(const std::string& path, const std::error_code& why, Failure what);
    void tellSkipped();

    struct Skipped {
        std::string path;
        std::string cause;
    };

    CourseModule& module_;
    std::int16_t logoFrame_ = 0;
    // The copy of this start: what the disc lacks or cannot give (skipped, told at the end), and
    // whether a failure has stopped it.
    std::vector<Skipped> skipped_;
    bool copyStopped_ = false;
};

// Form1: the progress window of the copy.
class ProgressWindow : public forms::Form {
public:
    using forms::Form::Form;

protected:
    void design() override;
};

// The causes in the copy's messages, in Chinese, from the system's error codes: why a file or
// folder of the disc could not be read, why the hard disk could not be written, and what the
// learner does about the latter before the next start (a sentence). A code without a wording of
// its own gets a general one.
std::string readCause(const std::error_code& why, bool folder);
std::string writeCause(const std::error_code& why);
std::string writeAdvice(const std::error_code& why);

// A path as the copy's messages show it: whole up to shownPathColumns columns (a Chinese
// character takes two); a longer one (a disc can hold paths of thousands of characters) as its
// start and its end with "…" between, so that every message fits the screen.
inline constexpr std::size_t shownPathColumns = 48;
std::string shownPath(std::string_view path);

// The message that names what could not be copied from the disc, one line each ("path：cause"):
// at most ten lines, then how many more.
std::string missingFilesText(const std::vector<std::string>& lines);

}  // namespace lx::launcher
