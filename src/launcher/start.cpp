/*
 * Runs the Start window. On load it looks for either input-method marker in the system directory
 * and, if one is there, starts the course menu from a disc; otherwise it asks whether to go on and
 * shows three version choices. 確定安裝 maps the chosen option to an installer name and starts it from
 * the first drive, d to z, where it starts; 開啟課程 goes straight to call_learn. Once a start has
 * been tried, the application ends whether it worked or not.
 */
#include "launcher/start.h"

#include "launcher/design.h"

namespace lx::launcher {

using namespace lx::forms;

void registerStart(Application& app) { app.registerForm<StartForm>("Form1"); }

std::string systemDirectoryFitting(std::size_t bufferSize) {
    const std::string dir(FileSystem::systemDirectory);
    // The terminating null needs room too: a 143-character path fits a size of 144, and a
    // 144-character one gives an empty string.
    return dir.size() + 1 <= bufferSize ? dir : std::string();
}

void StartForm::design() {
    setCaption("晶格輸入法專業版光碟");
    setStartPosition(StartPosition::CenterScreen);
    setClientSize(4530, 3195);
    setBackColor(syscolors::titleBarText);
    setIcon(app().designPicture("start-icon", 32, 32));

    auto& heading = place<Label>(*this, "Label4", {240, 120, 4065, 375});
    heading.setCaption("晶格中文輸入法    安裝選項");
    heading.setFont(font(15.75, true));
    heading.setBackColor(rgb(255, 255, 128));
    heading.setBorderStyle(1);
    heading.setAutoSize(true);
    struct Choice { const char* label; const char* text; Rect labelRect; const char* option; const char* caption; Rect optionRect; Color back; };
    const Choice choices[] = {
        {"Label1", "安裝系統為Windows 95 / Windows 98", {480, 840, 1935, 495}, "Option1", "Win9x ", {2760, 720, 1215, 495},
         syscolors::highlightText},
        {"Label2", "安裝系統為Windows NT4.0", {480, 1440, 2175, 495}, "Option2", "WinNT4.0", {2760, 1320, 1215, 495},
         syscolors::highlightText},
        {"Label3", "安裝系統為Windows Me", {480, 2040, 2055, 495}, "Option3", "WinMe", {2760, 1920, 1215, 495},
         syscolors::titleBarText},
    };
    for (auto& c : choices) {
        auto& l = place<Label>(*this, c.label, c.labelRect);
        l.setCaption(c.text);
        l.setBackOpaque(false);
        l.setWordWrap(true);
    }
    for (auto& c : choices) {
        auto& o = place<OptionButton>(*this, c.option, c.optionRect);
        o.setCaption(c.caption);
        o.setBackColor(c.back);
    }
    auto& install = place<CommandButton>(*this, "Command1", {240, 2520, 1215, 495});
    install.setCaption("確定安裝");
    install.setFont(font(12));
    install.Click = [this] { Command1_Click(); };
    auto& course = place<CommandButton>(*this, "Command2", {3050, 2520, 1215, 495});
    course.setCaption("開啟課程");
    course.setFont(font(12));
    course.Click = [this] { call_learn(); };
}

bool StartForm::markPresent(const char* mark) {
    FileSystem& files = app().files();
    // Each check first makes drive c and then the system directory current, then asks for the
    // mark's file time; a failure at any step counts as absent.
    return files.setCurrentDrive('c') && files.setCurrentDirectory(systemDir_) && files.fileTime(systemDir_ + "\\" + mark);
}

void StartForm::Form_Load() {
    // An empty result skips the marker check altogether, so the installer choices are shown.
    systemDir_ = systemDirectoryFitting(144);
    if (!systemDir_.empty() && (markPresent("ltix.ime") || markPresent("qz4.dat"))) call_learn();
    const std::string question = "安裝前，請先檢閱晶格專業版上的【安裝程序】及【學習要領】檔案" + std::string(70, ' ') + "。。。 繼續嗎？";
    // Answering No ends the application before the window is shown.
    if (app().msgBox(question, MsgButtons::YesNo, MsgIcon::Critical, std::string("晶格輸入法安裝"), 2) == MsgResult::No) app().end();
    show();
}

void StartForm::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    (void)cancel;
    if (mode == UnloadMode::FormControlMenu) app().end();
}

void StartForm::Command1_Click() {
    static const struct { const char* option; const char* installer; } installers[] = {
        {"Option1", "Win9x.exe"}, {"Option2", "Winnt.exe"}, {"Option3", "Winme.exe"}};
    bool chosen = false;
    for (auto& i : installers)
        if (get<OptionButton>(i.option).value()) {
            installerName_ = i.installer;
            chosen = true;
            break;
        }
    // Without a version there is nothing to install: the learner chooses one first.
    if (!chosen) {
        app().msgBox("請先選擇你的 Windows 版本，再按確定安裝。", MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    FileSystem& files = app().files();
    bool started = false;
    // Drives are tried in order until one can be made current and starts the installer, which runs
    // maximized.
    for (char letter = 'd'; letter <= 'z' && !started; ++letter)
        started = files.setCurrentDrive(letter) &&
                  app().starter().start({std::string(1, letter) + ":\\" + installerName_, WindowStyle::MaximizedFocus});
    // Reached when no drive started the installer; the application ends after the message.
    if (!started) app().msgBox("找不到晶格輸入法專業版光碟，請檢查你的光碟盤！");
    app().end();
}

void StartForm::call_learn() {
    // The course menu is started minimized from the root of each drive in turn, and the first
    // start that succeeds ends the application. If none starts, the learner is told that no course
    // disc was found.
    for (char letter = 'd'; letter <= 'z'; ++letter)
        if (app().starter().start({std::string(1, letter) + ":\\晶格課程.exe", WindowStyle::MinimizedFocus})) app().end();
    app().msgBox("找不到晶格課程光碟，請檢查你的光碟盤！");
    app().end();
}

}  // namespace lx::launcher
