// The stand-ins for the installers and the presentation viewer.
#include <gtest/gtest.h>

#include "forms/file_lists.h"
#include "launcher/standins.h"
#include "launcher/start.h"
#include "launcher_world.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::launcher;
using lx::testing::LauncherWorld;

namespace {

namespace fs = std::filesystem;

// Each answer gets its own installer run, then Start runs on the same drive C. The marks are
// checked twice: as files, and by whether Start finds the method installed.
TEST(Installer, YesPutsTheMarksWhereStartLooksAndNoPutsNothing) {
    for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        // A fresh world for each answer keeps marks written in the Yes pass out of the No pass.
        LauncherWorld w(installerTitle);
        registerInstaller(w.app, installerKind("Winnt.exe"));
        w.boxes.answer(answer);
        // The installer asks one Yes/No question and ends without showing a window, whatever the
        // answer.
        w.app.start("Form1");
        EXPECT_TRUE(w.app.ended());
        EXPECT_TRUE(w.seen.shown.empty());
        EXPECT_EQ(w.boxes.asked[0].buttons, MsgButtons::YesNo);
        EXPECT_NE(w.boxes.asked[0].text.find("Windows NT4.0"), std::string::npos);
        // Every name in installedMarks must exist under c:\windows\system after Yes and be absent
        // after No; the name is streamed so a failure says which mark.
        for (const char* mark : installedMarks)
            EXPECT_EQ(w.files.fileTime(std::string("c:\\windows\\system\\") + mark).has_value(), answer == MsgResult::Yes) << mark;

        // Start, run on the same hard disk, now finds the method installed.
        LauncherWorld again(startTitle);
        // Mounting the first world's drive C here carries over the installer's marks, or their
        // absence, to Start.
        again.files.drives().mount('c', w.c());
        again.mount('e', "disc");
        again.root.write("disc/晶格課程.exe");
        registerStart(again.app);
        // No is queued for the case where Start finds no marks and asks its question.
        again.boxes.answer(MsgResult::No);
        again.app.start("Form1");
        EXPECT_EQ(again.starter.starts.size(), answer == MsgResult::Yes ? 1u : 0u);
    }
}

// Records every path it is asked to open and returns works, so a test can see what the viewer
// tried and can force the failure path.
class RecordingOpener final : public DocumentOpener {
public:
    bool open(const fs::path& file) override {
        opened.push_back(file);
        return works;
    }
    std::vector<fs::path> opened;
    bool works = true;
};

// A disc on E holds the viewer program, a pdf, a .PPS and a text file under vedio. The current
// drive and directory point there before the viewer registers with the recording opener and Form1
// starts.
struct Viewer : ::testing::Test, LauncherWorld {
    RecordingOpener opener;
    Viewer() : LauncherWorld(viewerTitle) {
        mount('e', "disc");
        for (const char* f : {"vedio/ppview32.exe", "vedio/晶格輸入法介紹.pdf", "vedio/教學課程.PPS", "vedio/notes.txt"}) root.write(std::string("disc/") + f);
        files.setCurrentDrive('e');
        files.setCurrentDirectory("e:\\vedio\\");
        registerViewer(app, opener);
        app.start("Form1");
    }
    FileListBox& list() { return app.form("Form1").get<FileListBox>("File1"); }
};

TEST_F(Viewer, ListsThePresentationsOfItsFolderAndOpensTheChosenOne) {
    EXPECT_EQ(list().path(), "e:\\vedio");
    // Only the two presentation files are listed, in this order; the path drops the current
    // directory's trailing backslash.
    EXPECT_EQ(list().files(), (std::vector<std::string>{"教學課程.PPS", "晶格輸入法介紹.pdf"}));
    // Command1 with nothing chosen opens nothing and shows one message box instead.
    app.click(app.form("Form1").get("Command1"));
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(boxes.asked.size(), 1u) << "asks for a choice first";
    // Index 1 is the pdf. The opener gets its canonical host path, and the viewer stays open
    // afterwards.
    app.chooseItem(list(), 1);
    app.click(app.form("Form1").get("Command1"));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], fs::canonical(root.path() / "disc/vedio/晶格輸入法介紹.pdf"));
    EXPECT_FALSE(app.ended());
}

TEST_F(Viewer, SaysPlainlyWhenNothingCanShowIt) {
    // With the opener failing, openItem on the .PPS gives exactly one message naming the file.
    // Command2 then ends the program.
    opener.works = false;
    app.chooseItem(list(), 0);
    app.openItem(list(), 0);
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text, "這台電腦沒有可以放映 教學課程.PPS 的程式。");
    app.click(app.form("Form1").get("Command2"));
    EXPECT_TRUE(app.ended());
}

}  // namespace
