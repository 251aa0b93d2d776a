// Text boxes, combo boxes, the drive, directory and file lists, progress bars, and the use of a
// form creating it.
#include <gtest/gtest.h>

#include "forms/errors.h"
#include "forms/file_lists.h"
#include "forms/text_controls.h"
#include "test_app.h"

using namespace lx::forms;
using lx::testing::Harness;

namespace {

namespace fs = std::filesystem;

// A form holding one of each list and text control. Each handler logs the control's value at the
// moment of the event.
class Panel : public Form {
public:
    using Form::Form;
    std::vector<std::string> log;
    int loads = 0;

protected:
    void design() override {
        auto& text = add<TextBox>("Text1");
        text.move(0, 0, 2000, 300);
        text.Change = [this] { log.push_back("Text1 change " + get("Text1").text()); };
        auto& memo = add<TextBox>("Memo");
        memo.move(0, 400, 2000, 900);
        memo.setMultiLine(true);
        auto& locked = add<TextBox>("Locked");
        locked.move(0, 1400, 2000, 300);
        locked.setLocked(true);
        locked.setText("fixed");
        auto& combo = add<ComboBox>("Combo1");
        combo.move(0, 1800, 2000, 300);
        combo.Click = [this] { log.push_back("Combo1 click " + get("Combo1").text()); };
        combo.Change = [this] { log.push_back("Combo1 change " + get("Combo1").text()); };
        auto& drive = add<DriveListBox>("Drive1");
        drive.move(2400, 0, 2000, 300);
        drive.Change = [this] { log.push_back("Drive1 change " + get<DriveListBox>("Drive1").drive()); };
        auto& dir = add<DirListBox>("Dir1");
        dir.move(2400, 400, 2000, 1500);
        dir.Change = [this] { log.push_back("Dir1 change " + get<DirListBox>("Dir1").path()); };
        dir.Click = [this] { log.push_back("Dir1 click"); };
        auto& file = add<FileListBox>("File1");
        file.move(4800, 0, 2000, 1500);
        file.Click = [this] { log.push_back("File1 click " + get<FileListBox>("File1").fileName()); };
        file.DblClick = [this] { log.push_back("File1 dblclick"); };
        auto& ok = add<CommandButton>("Command1");
        ok.move(0, 2400, 1000, 400);
        ok.setDefault(true);
        ok.Click = [this] { log.push_back("Command1"); };
        add<ProgressBar>("ProgressBar1").move(0, 3000, 4000, 255);
    }
    void Form_Load() override { ++loads; }
};

// The fake disk has files, subfolders and one dot-named file on c:, a mounted e: labelled "disc",
// and a q: mapped to a folder that is never created. Each of c: and e: gets \lxtyp as its current
// directory.
struct Lists : ::testing::Test {
    Harness h;
    Panel* panel = nullptr;
    void SetUp() override {
        h.root.write("c/lxtyp/KEYDRILL.EXE");
        h.root.write("c/lxtyp/b.exe");
        h.root.write("c/lxtyp/a.txt");
        h.root.write("c/lxtyp/.hidden.exe");
        h.root.write("c/lxtyp/Add/x.bmp");
        h.root.write("c/lxtyp/p15bmp/y.bmp");
        h.root.write("c/setup.exe");
        h.mount('e', "disc");
        h.root.write("disc/lxtyp/keydrill.exe");
        h.files.drives().mount('q', h.root.path() / "no-medium");
        h.files.setCurrentDirectory("c:\\lxtyp");
        h.files.setCurrentDirectory("e:\\lxtyp");
        h.app.registerForm<Panel>("Panel");
        h.app.start("Panel");
        panel = &h.app.form<Panel>("Panel");
    }
    template <class T = Control>
    T& get(const char* name) { return panel->get<T>(name); }
    // Each directory entry is prefixed with one space per depth level, so the nesting can be
    // compared as plain strings.
    std::vector<std::string> entryNames(const DirListBox& d) {
        std::vector<std::string> out;
        for (auto& e : d.entries()) out.push_back(std::string(static_cast<std::size_t>(e.depth), ' ') + e.name);
        return out;
    }
};

// Trace: "ab", then Left puts the caret between a and b, and "X" gives "aXb". Back removes X, and
// Delete (46) removes the b after the caret. Each edit fires Change with the new text.
TEST_F(Lists, TextBoxesTakeTypingAtTheCaret) {
    auto& text = get<TextBox>("Text1");
    text.setFocus();
    h.app.typeText("ab");
    h.app.typeKey(keys::Left);
    h.app.typeText("X");
    EXPECT_EQ(text.text(), "aXb");
    h.app.typeKey(keys::Back, 8);
    EXPECT_EQ(text.text(), "ab");
    h.app.typeKey(46);  // Delete
    EXPECT_EQ(text.text(), "a");
    EXPECT_EQ(panel->log, (std::vector<std::string>{"Text1 change a", "Text1 change ab", "Text1 change aXb", "Text1 change ab",
                                                    "Text1 change a"}));
    // Enter in a one-line box goes to the default button; in a multi-line box it breaks the line.
    h.app.typeKey(keys::Return, 13);
    EXPECT_EQ(panel->log.back(), "Command1");
    auto& memo = get<TextBox>("Memo");
    memo.setFocus();
    h.app.typeText("x");
    h.app.typeKey(keys::Return, 13);
    h.app.typeText("y");
    EXPECT_EQ(memo.text(), "x\r\ny");
    // The caret sits before y, so one Back removes the whole "\r\n" pair, not just the "\n".
    h.app.typeKey(keys::Left);
    h.app.typeKey(keys::Back, 8);
    EXPECT_EQ(memo.text(), "xy") << "a line break goes at once";
    // A locked box shows its text only.
    get("Locked").setFocus();
    h.app.typeText("z");
    h.app.typeKey(keys::Back, 8);
    EXPECT_EQ(get("Locked").text(), "fixed");
}

// setText that matches an item selects it and fires Change. Choosing from the list fires Click.
// Typing fires Change and leaves no item selected (−1). Up from there selects "*.exe" and fires
// Click.
TEST_F(Lists, ComboBoxChoosingClicksAndTypingChanges) {
    auto& combo = get<ComboBox>("Combo1");
    combo.addItem("*.exe");
    combo.addItem("*.txt");
    combo.setText("*.exe");
    EXPECT_EQ(combo.listIndex(), 0);
    h.app.chooseItem(combo, 1);
    EXPECT_EQ(combo.text(), "*.txt");
    EXPECT_EQ(combo.listIndex(), 1);
    h.app.typeText("x");
    EXPECT_EQ(combo.text(), "*.txtx");
    EXPECT_EQ(combo.listIndex(), -1);
    h.app.typeKey(keys::Up);
    EXPECT_EQ(combo.text(), "*.exe");
    EXPECT_EQ(panel->log, (std::vector<std::string>{"Combo1 change *.exe", "Combo1 click *.txt", "Combo1 change *.txtx",
                                                    "Combo1 click *.exe"}));
    // The combo has only items 0 and 1, so index 2 is out of range and throws.
    EXPECT_THROW(combo.setListIndex(2), ToolkitError);
    combo.setStyle(2);
    h.app.typeText("y");
    EXPECT_EQ(combo.text(), "*.exe") << "a drop-down list takes no typing";
}

// The drives are listed with the disc label appended. Setting the current drive again fires no
// Change.
TEST_F(Lists, DriveListOffersTheMappedDrivesAndStartsOnTheCurrentOne) {
    auto& drives = get<DriveListBox>("Drive1");
    EXPECT_EQ(drives.entries(), (std::vector<std::string>{"c:", "e: [disc]", "q:"}));
    EXPECT_EQ(drives.drive(), "c:");
    drives.setDrive("c:");
    EXPECT_TRUE(panel->log.empty()) << "the same drive changes nothing";
    // A drive without its medium can be chosen; the directory list finds out.
    h.app.chooseItem(drives, 2);
    EXPECT_EQ(panel->log, std::vector<std::string>{"Drive1 change q:"});
    try {
        get<DirListBox>("Dir1").setPath(drives.drive());
        FAIL() << "no error";
    } catch (const ToolkitError& e) {
        EXPECT_EQ(e.code(), ErrorCode::DeviceUnavailable);
    }
    try {
        // x: is not mapped, so choosing it throws DeviceUnavailable.
        drives.setDrive("x:");
        FAIL() << "no error";
    } catch (const ToolkitError& e) {
        EXPECT_EQ(e.code(), ErrorCode::DeviceUnavailable);
    }
    // showCurrentDrive re-reads the file system's current drive, here changed to e:.
    h.files.setCurrentDrive('e');
    drives.showCurrentDrive();
    EXPECT_EQ(drives.drive(), "e: [disc]");
}

// The list shows the root, the path, and the subfolders one level deeper, with the path itself at
// entry 1. The same path in another case and with a trailing backslash fires no Change.
TEST_F(Lists, DirectoryListShowsThePathAndItsFoldersAndMovesOnlyWhenTheyChange) {
    auto& dir = get<DirListBox>("Dir1");
    EXPECT_EQ(dir.path(), "c:\\lxtyp") << "the current directory at load";
    EXPECT_EQ(entryNames(dir), (std::vector<std::string>{"c:\\", " lxtyp", "  Add", "  p15bmp"}));
    EXPECT_EQ(dir.currentEntry(), 1);
    dir.setPath("C:\\LXTYP\\");
    EXPECT_TRUE(panel->log.empty());
    // A drive alone, with or without its label, is that drive's current directory.
    dir.setPath("e: [disc]");
    EXPECT_EQ(dir.path(), "e:\\lxtyp");
    dir.setPath("c:");
    EXPECT_EQ(panel->log, (std::vector<std::string>{"Dir1 change e:\\lxtyp", "Dir1 change c:\\lxtyp"}));
    try {
        // A missing folder throws PathNotFound and leaves the path as it was.
        dir.setPath("c:\\nowhere");
        FAIL() << "no error";
    } catch (const ToolkitError& e) {
        EXPECT_EQ(e.code(), ErrorCode::PathNotFound);
    }
    EXPECT_EQ(dir.path(), "c:\\lxtyp");
    // A click highlights, a double click opens.
    h.app.chooseItem(dir, 2);
    EXPECT_EQ(dir.path(), "c:\\lxtyp");
    EXPECT_EQ(dir.listIndex(), 2);
    h.app.openItem(dir, 2);
    EXPECT_EQ(dir.path(), "c:\\lxtyp\\Add");
    h.app.openItem(dir, 0);
    EXPECT_EQ(dir.path(), "c:\\");
    EXPECT_EQ(panel->log.back(), "Dir1 change c:\\");
}

// The list holds files only, without folders or the dot-named file. It is sorted ignoring case,
// and patterns match ignoring case. Several patterns joined by ';' combine.
TEST_F(Lists, FileListFiltersSortsAndChooses) {
    auto& files = get<FileListBox>("File1");
    EXPECT_EQ(files.path(), "c:\\lxtyp");
    EXPECT_EQ(files.files(), (std::vector<std::string>{"a.txt", "b.exe", "KEYDRILL.EXE"}));
    files.setPattern("*.exe");
    EXPECT_EQ(files.files(), (std::vector<std::string>{"b.exe", "KEYDRILL.EXE"}));
    files.setPattern("*.exe;*.TXT");
    EXPECT_EQ(files.files(), (std::vector<std::string>{"a.txt", "b.exe", "KEYDRILL.EXE"}));
    h.app.chooseItem(files, 2);
    EXPECT_EQ(files.fileName(), "KEYDRILL.EXE");
    h.app.openItem(files, 2);
    EXPECT_EQ(panel->log, (std::vector<std::string>{"File1 click KEYDRILL.EXE", "File1 dblclick"}));
    // A new path clears the selection, so the file name becomes empty.
    files.setPath("c:\\");
    EXPECT_EQ(files.listIndex(), -1);
    EXPECT_EQ(files.fileName(), "");
    EXPECT_EQ(files.files(), std::vector<std::string>{"setup.exe"});
    // q: has no medium, so the file list cannot read it and throws.
    EXPECT_THROW(files.setPath("q:"), ToolkitError);
}

// 100 is accepted. 101 and −1 are out of range: they throw and leave the value at 100.
TEST_F(Lists, ProgressBarKeepsItsRange) {
    auto& bar = get<ProgressBar>("ProgressBar1");
    bar.setValue(100);
    EXPECT_EQ(bar.value(), 100);
    EXPECT_THROW(bar.setValue(101), ToolkitError);
    EXPECT_THROW(bar.setValue(-1), ToolkitError);
    EXPECT_EQ(bar.value(), 100);
}

// loadedForm loads the form without showing it, and a second call does not load it again. Each
// designPicture call returns a new object whose size is its pixel size times 15.
TEST(FormUse, UsingAFormCreatesAndLoadsItAndDesignPicturesAreNewObjects) {
    Harness h;
    h.app.registerForm<Panel>("Panel");
    Panel& p = h.app.loadedForm<Panel>("Panel");
    EXPECT_TRUE(p.isLoaded());
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.loads, 1);
    h.app.loadedForm("Panel");
    EXPECT_EQ(p.loads, 1);
    auto a = h.app.designPicture("logo", 164, 157), b = h.app.designPicture("logo", 164, 157);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->widthTwips(), 164 * 15);
    EXPECT_EQ(a->heightTwips(), 157 * 15);
}

}  // namespace
