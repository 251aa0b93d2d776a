// seekdisc: the disc search that starts keydrill, and the window for choosing a program.
#include <gtest/gtest.h>

#include "forms/file_lists.h"
#include "forms/text_controls.h"
#include "launcher/seekdisc.h"
#include "launcher_world.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::launcher;
using lx::testing::LauncherWorld;

namespace {

namespace fs = std::filesystem;

// Tests seekdisc's start. It searches the drives from d for one holding lxtyp\matching.txt and
// keydrill.exe, starts that program there and ends without showing its window. Otherwise it says
// so and shows Form1, whose drive, folder and file lists and pattern box let the user pick and
// start a program. SeekWorld is a LauncherWorld with seekdisc registered that mounts discs as
// disc-<letter> folders. Choosing fills c and adds an empty drive and a drive without its medium
// before starting. Table tests build one world per case because each start ends the application.
struct SeekWorld : LauncherWorld {
    SeekWorld() : LauncherWorld(seekdiscTitle) { registerSeekdisc(app); }
    // matching.txt is always written; keydrill.exe only when asked, which makes a marked drive
    // without the program.
    void disc(char letter, bool withKeydrill = true) {
        const std::string folder = std::string("disc-") + letter;
        mount(letter, folder);
        root.write(folder + "/lxtyp/matching.txt");
        if (withKeydrill) root.write(folder + "/lxtyp/keydrill.exe");
    }
    void start() { app.start("Form1"); }
    SeekdiscForm& form() { return app.form<SeekdiscForm>("Form1"); }
    template <class T = Control>
    T& get(const char* name) { return form().get<T>(name); }
};

// The fixture is itself a world; the looping tests build further worlds of their own.
struct Seekdisc : ::testing::Test, SeekWorld {};

// Without a disc: c holds a few programs and texts.
struct Choosing : Seekdisc {
    // c has programs at its root, in lxtyp and in tools, plus texts in two spellings; setup.exe is
    // the only .exe at the root.
    void SetUp() override {
        root.write("c/lxtyp/keydrill.exe");
        root.write("c/lxtyp/notes.txt");
        root.write("c/setup.exe");
        root.write("c/Readme.TXT");
        root.write("c/tools/run.exe");
        fs::create_directories(c() / "lxtyp/p15bmp");
        mount('k', "empty-drive");
        // q maps to a folder that is never created: the drive list shows it, but it cannot be
        // opened.
        files.drives().mount('q', root.path() / "no-medium");  // a drive without its medium
        // The start comes last, so the no-disc message has already been asked when each test
        // begins.
        start();
    }
};

TEST_F(Seekdisc, FindsTheDiscOnTheFirstDriveFromDAndStartsKeydrillThere) {
    struct Case { std::vector<std::pair<char, bool>> discs; std::string started; char current; };
    // A lone disc on d or z. With discs on f and e, e wins. A marked e without keydrill yields to
    // g. The started drive's root is the current directory.
    const Case cases[] = {
        {{{'d', true}}, "d:\\lxtyp\\keydrill.exe", 'd'},
        {{{'z', true}}, "z:\\lxtyp\\keydrill.exe", 'z'},
        {{{'f', true}, {'e', true}}, "e:\\lxtyp\\keydrill.exe", 'e'},
        // A drive with the mark but without keydrill is passed over.
        {{{'e', false}, {'g', true}}, "g:\\lxtyp\\keydrill.exe", 'g'},
    };
    for (auto& k : cases) {
        SeekWorld w;
        for (auto [letter, keydrill] : k.discs) w.disc(letter, keydrill);
        w.start();
        EXPECT_TRUE(w.app.ended()) << k.started;
        ASSERT_EQ(w.starter.starts.size(), 1u) << k.started;
        EXPECT_EQ(w.starter.starts[0].commandLine, k.started);
        EXPECT_EQ(w.starter.starts[0].style, WindowStyle::NormalFocus);
        EXPECT_EQ(w.starter.starts[0].currentDirectory, std::string(1, k.current) + ":\\");
        EXPECT_TRUE(w.boxes.asked.empty());
        EXPECT_TRUE(w.seen.shown.empty()) << "the window is never shown";
    }
}

// With only a marked e lacking keydrill, nothing starts, but e becomes current and the lists open
// at its root rather than c's.
TEST_F(Seekdisc, AMarkedDriveWithoutKeydrillStaysCurrentAndTheListsOpenOnIt) {
    disc('e', false);
    start();
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(files.currentDrive(), 'e');
    EXPECT_EQ(get<DriveListBox>("Drive1").drive().substr(0, 2), "e:");
    EXPECT_EQ(get<DirListBox>("Dir1").path(), "e:\\");
    EXPECT_EQ(form().chosenDrive().substr(0, 2), "e:");
}

TEST_F(Choosing, WithoutADiscItSaysSoAndOffersTheChoice) {
    EXPECT_EQ(texts(), std::vector<std::string>{"請選擇放有晶格光碟盤的光碟机，及執行 lxtyp\\keydrill.exe"});
    EXPECT_EQ(boxes.asked[0].title, seekdiscTitle);
    EXPECT_EQ(boxes.asked[0].icon, MsgIcon::None);
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(get<ComboBox>("Combo1").items(), (std::vector<std::string>{"*.exe", "*.txt"}));
    EXPECT_EQ(get("Combo1").text(), "*.exe");
    EXPECT_EQ(get<DriveListBox>("Drive1").drive(), "c:");
    EXPECT_EQ(form().chosenDrive(), "c:");
    EXPECT_EQ(get<DirListBox>("Dir1").path(), "c:\\");
    // Readme.TXT, lxtyp and tools are left out: the list holds only root files matching *.exe.
    EXPECT_EQ(get<FileListBox>("File1").files(), std::vector<std::string>{"setup.exe"});
    EXPECT_EQ(get("Text1").text(), "");
    EXPECT_EQ(get("Label4").caption(), "") << "the path never changed";
    std::vector<std::string> tabs;
    for (Control* c : form().tabOrder())
        if (c->canTakeFocus()) tabs.push_back(c->name());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Combo1", "Dir1", "Drive1", "File1", "Text1", "Command1", "Command2"}));
}

TEST_F(Choosing, ListsFollowOneAnotherAndEmptyTheName) {
    auto& dir = get<DirListBox>("Dir1");
    auto& list = get<FileListBox>("File1");
    app.chooseItem(list, 0);
    EXPECT_EQ(get("Text1").text(), "setup.exe");
    // Open lxtyp in the directory list.
    int lxtyp = -1;
    for (std::size_t i = 0; i < dir.entries().size(); ++i)
        if (dir.entries()[i].name == "lxtyp") lxtyp = static_cast<int>(i);
    ASSERT_GE(lxtyp, 0);
    // Opening a folder moves the file list and the path label with it and empties the chosen name.
    app.openItem(dir, lxtyp);
    EXPECT_EQ(dir.path(), "c:\\lxtyp");
    EXPECT_EQ(get("Label4").caption(), "c:\\lxtyp");
    EXPECT_EQ(list.files(), std::vector<std::string>{"keydrill.exe"});
    EXPECT_EQ(get("Text1").text(), "");
    app.chooseItem(list, 0);
    EXPECT_EQ(get("Text1").text(), "keydrill.exe");
    // A pattern typed into the combo box does nothing until one of its entries is chosen.
    auto& combo = get<ComboBox>("Combo1");
    combo.setFocus();
    // Backspace then t turns *.exe into *.ext.
    app.typeKey(keys::Back, 8);
    app.typeText("t");
    EXPECT_EQ(combo.text(), "*.ext");
    EXPECT_EQ(list.files(), std::vector<std::string>{"keydrill.exe"});
    EXPECT_EQ(get("Text1").text(), "keydrill.exe");
    // Entry 1 is *.txt; notes.txt is lxtyp's only text, and choosing a pattern empties the name.
    app.chooseItem(combo, 1);
    EXPECT_EQ(list.pattern(), "*.txt");
    EXPECT_EQ(list.files(), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(get("Text1").text(), "");
}

TEST_F(Choosing, ADriveWithoutItsMediumSaysSoAndTheListsStay) {
    auto& drives = get<DriveListBox>("Drive1");
    int q = -1;
    for (std::size_t i = 0; i < drives.entries().size(); ++i)
        if (drives.entries()[i][0] == 'q') q = static_cast<int>(i);
    ASSERT_GE(q, 0);
    // q's folder is missing: the not-ready message comes with OK only; the drive box keeps q while
    // both lists stay on c.
    app.chooseItem(drives, q);
    EXPECT_EQ(texts().back(), "磁碟尚未預備好！");
    EXPECT_EQ(boxes.asked.back().buttons, MsgButtons::OK);
    EXPECT_EQ(form().chosenDrive(), "q:");
    EXPECT_EQ(get<DirListBox>("Dir1").path(), "c:\\");
    EXPECT_EQ(get<FileListBox>("File1").files(), std::vector<std::string>{"setup.exe"});
    EXPECT_FALSE(app.ended());
    // A drive that is there moves both lists; its label follows the letter.
    int k = -1;
    for (std::size_t i = 0; i < drives.entries().size(); ++i)
        if (drives.entries()[i][0] == 'k') k = static_cast<int>(i);
    // k's entry carries its mounted folder's name in brackets.
    app.chooseItem(drives, k);
    EXPECT_EQ(form().chosenDrive(), "k: [empty-drive]");
    EXPECT_EQ(get<DirListBox>("Dir1").path(), "k:\\");
    EXPECT_EQ(get("Label4").caption(), "k:\\");
}

TEST_F(Choosing, ConfirmStartsTheNamedProgram) {
    struct Case {
        std::string text;
        std::string started;  // empty: nothing
        bool notReady;        // "磁碟尚未預備好！" before the end
    };
    // A name resolves against the listed folder, c's root, may omit .exe, and may use . or .. that
    // stays on the drive. Quotes, extra words or text after the name start nothing.
    const Case cases[] = {
        {"setup.exe", "c:\\setup.exe", false},                       // a bare name, in the listed folder
        {"c:\\lxtyp\\keydrill.exe", "c:\\lxtyp\\keydrill.exe", false},  // a full path as it is
        {"tools\\run.exe", "c:\\tools\\run.exe", false},              // below the chosen drive's root
        {"", "", false},
        {"nothere.exe", "", false},
        {"Readme.TXT", "", false},                                    // not a program
        {"c:\\nowhere\\x.exe", "", true},
        {"\"c:\\setup.exe\" --evil", "", false},                     // one file name, nothing more
        {"setup.exe & rm", "", false},
        {"lxtyp\\..\\lxtyp\\keydrill.exe", "c:\\lxtyp\\keydrill.exe", false},  // ".." that stays on the drive
        {"c:\\lxtyp\\.\\keydrill", "c:\\lxtyp\\keydrill.exe", false},         // the program without ".exe"
        {"setup", "c:\\setup.exe", false},
        {"..\\setup.exe", "", false},                                          // above the drive's root
        {"c:\\lxtyp\\..\\..\\outside\\x.exe", "", false},
        {"lxtyp\\readme", "", false},                                          // no such program
    };
    // Confirming ends the application in every case, whether or not something started.
    for (auto& k : cases) {
        SeekWorld w;
        w.root.write("c/setup.exe");
        w.root.write("c/Readme.TXT");
        w.root.write("c/tools/run.exe");
        w.root.write("c/lxtyp/keydrill.exe");
        w.start();
        w.get("Text1").setText(k.text);
        w.app.click(w.get("Command1"));
        EXPECT_TRUE(w.app.ended()) << k.text;
        if (k.started.empty()) {
            EXPECT_TRUE(w.starter.starts.empty()) << k.text;
        } else {
            ASSERT_EQ(w.starter.starts.size(), 1u) << k.text;
            EXPECT_EQ(w.starter.starts[0].commandLine, k.started);
            EXPECT_EQ(w.starter.starts[0].style, WindowStyle::NormalFocus);
        }
        // Each world's first message is the no-disc one, so the last message is the not-ready one
        // only where the case asked for it.
        EXPECT_EQ(w.texts().back() == "磁碟尚未預備好！", k.notReady) << k.text;
    }
}

TEST_F(Choosing, DoubleClickStartsTheFileAndCancelEndsWithoutStart) {
    auto& list = get<FileListBox>("File1");
    app.chooseItem(list, 0);
    // openItem on the file list is the double click; it starts the chosen file at once.
    app.openItem(list, 0);
    EXPECT_TRUE(app.ended());
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].commandLine, "c:\\setup.exe");

    // Way 0 is Cancel (Command2), way 1 is closing the window.
    for (int way = 0; way < 2; ++way) {
        SeekWorld w;
        w.start();
        if (way == 0)
            w.app.click(w.get("Command2"));
        else
            w.app.closeByUser(w.form());
        EXPECT_TRUE(w.app.ended());
        EXPECT_TRUE(w.starter.starts.empty());
    }
}

TEST_F(Choosing, TheChosenDriveIsMadeCurrentBeforeTheStart) {
    // go.exe is written after the start, yet it is listed once k is chosen, because choosing a
    // drive reads its folder then.
    root.write("empty-drive/go.exe");
    auto& drives = get<DriveListBox>("Drive1");
    for (std::size_t i = 0; i < drives.entries().size(); ++i)
        if (drives.entries()[i][0] == 'k') app.chooseItem(drives, static_cast<int>(i));
    app.chooseItem(get<FileListBox>("File1"), 0);
    app.click(get("Command1"));
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].commandLine, "k:\\go.exe");
    // The recorded directory shows that k was made current before the starter ran.
    EXPECT_EQ(starter.starts[0].currentDirectory, "k:\\");
}

}  // namespace
