// Start: the installed-method test, the question, the installer and the course starts.
#include <gtest/gtest.h>

#include "launcher/start.h"
#include "launcher_world.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::launcher;
using lx::testing::LauncherWorld;

namespace {

// Start is registered here. disc(letter) mounts a folder named disc-<letter> at that drive and
// writes the course program and the three installers to its root.
struct StartWorld : LauncherWorld {
    StartWorld() : LauncherWorld(startTitle) { registerStart(app); }
    void disc(char letter) {
        const std::string folder = std::string("disc-") + letter;
        mount(letter, folder);
        for (const char* f : {"晶格課程.exe", "Win9x.exe", "Winnt.exe", "Winme.exe"}) root.write(folder + "/" + f);
    }
    void start() { app.start("Form1"); }
    StartForm& form() { return app.form<StartForm>("Form1"); }
};

struct Start : ::testing::Test, StartWorld {};

TEST_F(Start, AnInstalledMethodStartsTheCourseMinimisedWithoutAQuestion) {
    struct Case { std::vector<const char*> marks; bool installed; };
    // Either ltix.ime or qz4.dat alone, or both, counts as installed; no mark, or an unrelated
    // file, does not.
    const Case cases[] = {{{"ltix.ime"}, true}, {{"qz4.dat"}, true}, {{"ltix.ime", "qz4.dat"}, true}, {{}, false},
                          {{"other.dll"}, false}};
    for (auto& k : cases) {
        // Each case builds its own world, so marks from one case cannot reach the next.
        StartWorld w;
        // D is a hard disk without the course program, so the start must come from F; this checks
        // that the search passes over drives lacking the file.
        w.mount('d', "hard-disk-d");
        w.disc('f');
        for (const char* m : k.marks) w.root.write(std::string("c/windows/system/") + m);
        w.start();
        // Not installed: Start asks its one question and launches nothing.
        if (!k.installed) {
            EXPECT_EQ(w.boxes.asked.size(), 1u);
            EXPECT_TRUE(w.starter.starts.empty());
            continue;
        }
        EXPECT_TRUE(w.app.ended());
        EXPECT_TRUE(w.boxes.asked.empty());
        EXPECT_TRUE(w.seen.shown.empty());
        ASSERT_EQ(w.starter.starts.size(), 1u);
        EXPECT_EQ(w.starter.starts[0].commandLine, "f:\\晶格課程.exe");
        EXPECT_EQ(w.starter.starts[0].style, WindowStyle::MinimizedFocus);
        // The course menu inherits drive C with the system directory.
        EXPECT_EQ(w.starter.starts[0].currentDirectory, "c:\\WINDOWS\\SYSTEM");
    }
}

TEST_F(Start, WithoutTheMethodItAsksAndNoEndsWithoutAWindow) {
    disc('e');
    boxes.answer(MsgResult::No);
    start();
    ASSERT_EQ(boxes.asked.size(), 1u);
    const auto& q = boxes.asked[0];
    // The text has exactly 70 spaces before its closing part. Default button 2 makes the second
    // button, No, the default.
    EXPECT_EQ(q.text, "安裝前，請先檢閱晶格專業版上的【安裝程序】及【學習要領】檔案" + std::string(70, ' ') + "。。。 繼續嗎？");
    EXPECT_EQ(q.title, "晶格輸入法安裝");
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.icon, MsgIcon::Critical);
    EXPECT_EQ(q.defaultButton, 2);
    // No ends the program without showing Form1 and without starting anything.
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(seen.shown.empty());
    EXPECT_TRUE(starter.starts.empty());
}

TEST_F(Start, YesShowsTheCentredWindowWithTheFocusOnTheFirstOption) {
    disc('e');
    boxes.answer(MsgResult::Yes);
    start();
    // After Yes, Form1 shows centred with the focus on Option1. The captions keep their trailing
    // and inner spaces exactly.
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().startPosition(), StartPosition::CenterScreen);
    EXPECT_EQ(form().focused(), &form().get("Option1"));
    EXPECT_EQ(form().caption(), "晶格輸入法專業版光碟");
    EXPECT_EQ(form().get("Option1").caption(), "Win9x ");
    EXPECT_EQ(form().get("Label4").caption(), "晶格中文輸入法    安裝選項");
}

// Command1 with no option chosen shows a second message box, leaves installerName empty and keeps
// the form open.
TEST_F(Start, InstallWithoutAVersionAsksForOneAndStays) {
    disc('e');
    boxes.answer(MsgResult::Yes);
    start();
    app.click(form().get("Command1"));
    EXPECT_FALSE(app.ended());
    EXPECT_TRUE(form().isVisible());
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_EQ(boxes.asked.size(), 2u);
    EXPECT_EQ(form().installerName(), "");
}

// Each option selects one installer. With discs on both E and G, the installer is launched
// maximised from E, the first drive that has it, and the current drive is left at E. Only the
// opening question is asked.
TEST_F(Start, InstallStartsTheChosenInstallerMaximisedFromTheFirstDriveWithIt) {
    struct Case { const char* option; const char* started; };
    const Case cases[] = {{"Option1", "e:\\Win9x.exe"}, {"Option2", "e:\\Winnt.exe"}, {"Option3", "e:\\Winme.exe"}};
    for (auto& k : cases) {
        StartWorld w;
        w.mount('d', "hard-disk-d");
        w.disc('e');
        w.disc('g');
        w.boxes.answer(MsgResult::Yes);
        w.start();
        w.app.click(w.form().get(k.option));
        w.app.click(w.form().get("Command1"));
        EXPECT_TRUE(w.app.ended());
        ASSERT_EQ(w.starter.starts.size(), 1u);
        EXPECT_EQ(w.starter.starts[0].commandLine, k.started);
        EXPECT_EQ(w.starter.starts[0].style, WindowStyle::MaximizedFocus);
        EXPECT_EQ(w.files.currentDrive(), 'e');
        EXPECT_EQ(w.boxes.asked.size(), 1u);
    }
}

// D is searched before F, so the hard-disk copy on D wins over the disc's. The qz4.dat mark makes
// Start skip its question and launch at once.
TEST_F(Start, AFileOfTheSameNameOnAnEarlierDriveWins) {
    disc('f');
    mount('d', "hard-disk-d");
    root.write("hard-disk-d/晶格課程.exe");
    root.write("c/windows/system/qz4.dat");
    start();
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].commandLine, "d:\\晶格課程.exe");
}

// Only drive C exists. After Yes and Option2, either command shows an OK-only message with no icon
// and ends the program; the text depends on which command was clicked.
TEST_F(Start, WithoutADiscBothStartsSaySoAndEnd) {
    for (const char* button : {"Command1", "Command2"}) {
        StartWorld w;
        w.boxes.answer(MsgResult::Yes);
        w.start();
        w.app.click(w.form().get("Option2"));
        w.app.click(w.form().get(button));
        EXPECT_TRUE(w.app.ended());
        EXPECT_TRUE(w.starter.starts.empty());
        ASSERT_EQ(w.boxes.asked.size(), 2u);
        EXPECT_EQ(w.boxes.asked[1].text, std::string(button) == "Command1" ? "找不到晶格輸入法專業版光碟，請檢查你的光碟盤！"
                                                                           : "找不到晶格課程光碟，請檢查你的光碟盤！");
        EXPECT_EQ(w.boxes.asked[1].buttons, MsgButtons::OK);
        EXPECT_EQ(w.boxes.asked[1].icon, MsgIcon::None);
    }
}

TEST_F(Start, ClosingTheWindowEnds) {
    boxes.answer(MsgResult::Yes);
    start();
    app.closeByUser(form());
    EXPECT_TRUE(app.ended());
}

// The result is the system directory only if its 17 characters plus the terminating null fit the
// given size. So 18 returns the path, and 17 returns an empty string.
TEST(SystemDirectory, ReadOnlyWhenItFitsTheBuffer) {
    EXPECT_EQ(systemDirectoryFitting(144), "C:\\WINDOWS\\SYSTEM");
    EXPECT_EQ(systemDirectoryFitting(18), "C:\\WINDOWS\\SYSTEM");
    EXPECT_EQ(systemDirectoryFitting(17), "") << "no room for the terminating null";
}

}  // namespace
