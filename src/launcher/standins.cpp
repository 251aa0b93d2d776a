#include "launcher/standins.h"

#include <fstream>
#include <stdexcept>

#include "forms/file_lists.h"
#include "launcher/design.h"
#include "platform/windows_path.h"

namespace lx::launcher {

using namespace lx::forms;

namespace {

constexpr InstallerKind kinds[] = {
    {"Win9x.exe", "Windows 95 / Windows 98"},
    {"Winnt.exe", "Windows NT4.0"},
    {"Winme.exe", "Windows Me"},
};

}  // namespace

const InstallerKind& installerKind(const std::string& exe) {
    for (auto& k : kinds)
        if (exe == k.exe) return k;
    // An unknown name throws instead of falling back to a default kind.
    throw std::out_of_range("no installer " + exe);
}

// ---- installer ----

void registerInstaller(Application& app, const InstallerKind& kind) {
    app.registerForm("Form1", [&kind](Application& a) { return std::make_unique<InstallerForm>(a, "Form1", kind); });
}

InstallerForm::InstallerForm(Application& app, std::string name, const InstallerKind& kind)
    : Form(app, std::move(name)), kind_(kind) {}

void InstallerForm::Form_Load() {
    const std::string where(FileSystem::systemDirectory);
    auto answer = app().msgBox("要把晶格中文輸入法安裝到 " + std::string(kind_.system) + " 的系統資料夾 " + where + " 嗎？",
                               MsgButtons::YesNo, MsgIcon::Question);
    // Answering No skips both the install and the report; the application ends either way.
    if (answer == MsgResult::Yes) {
        if (install())
            app().msgBox("晶格中文輸入法已經安裝好了。請再執行光碟上的 Start，開始晶格課程。", MsgButtons::OK, MsgIcon::Information);
        else
            app().msgBox("無法把晶格中文輸入法的檔案寫入 " + where + "。", MsgButtons::OK, MsgIcon::Critical);
    }
    app().end();
}

bool InstallerForm::install() {
    FileSystem& files = app().files();
    const std::string dir(FileSystem::systemDirectory);
    // C:\WINDOWS, then C:\WINDOWS\SYSTEM.
    for (std::size_t cut = dir.find('\\', 3);; cut = dir.find('\\', cut + 1)) {
        const std::string folder = dir.substr(0, cut);
        // A folder that already resolves is left alone; failing to make one stops the install.
        if (!files.resolve(folder) && !files.makeDirectory(folder)) return false;
        if (cut == std::string::npos) break;
    }
    for (const char* mark : installedMarks) {
        auto host = files.resolveForWrite(dir + "\\" + mark);
        if (!host) return false;
        // Each marker is rewritten from scratch with a short line naming the system; Start's check
        // only asks for the file's time.
        std::ofstream out(*host, std::ios::binary | std::ios::trunc);
        out << "晶格中文輸入法 (" << kind_.system << ")\n";
        // The stream is checked after writing, so a failed open and a failed write both return
        // false.
        if (!out) return false;
    }
    return true;
}

// ---- viewer ----

void registerViewer(Application& app, DocumentOpener& opener) {
    app.registerForm("Form1", [&opener](Application& a) { return std::make_unique<ViewerForm>(a, "Form1", opener); });
}

ViewerForm::ViewerForm(Application& app, std::string name, DocumentOpener& opener)
    : Form(app, std::move(name)), opener_(opener) {}

void ViewerForm::design() {
    setCaption(viewerTitle);
    setBorderStyle(1);
    setMaxButton(false);
    setClientSize(4800, 3360);
    setStartPosition(StartPosition::CenterScreen);
    auto& heading = place<Label>(*this, "Label1", {240, 120, 4320, 255});
    heading.setCaption("請選擇要放映的簡報：");
    heading.setFont(font(10.5));
    auto& list = place<FileListBox>(*this, "File1", {240, 480, 4320, 2040});
    list.setPattern(presentationPatterns);
    list.setFont(font(10.5));
    list.DblClick = [this] { show_Click(); };
    auto& play = place<CommandButton>(*this, "Command1", {2160, 2760, 1095, 375});
    play.setCaption("放映");
    play.setDefault(true);
    play.Click = [this] { show_Click(); };
    auto& quit = place<CommandButton>(*this, "Command2", {3465, 2760, 1095, 375});
    quit.setCaption("結束");
    quit.setCancel(true);
    quit.Click = [this] { app().end(); };
}

void ViewerForm::show_Click() {
    auto& list = get<FileListBox>("File1");
    // With no selection (an index below zero) the learner is prompted, and nothing is opened.
    if (list.listIndex() < 0) {
        app().msgBox("請先在清單中選擇一個簡報。", MsgButtons::OK, MsgIcon::Information);
        return;
    }
    const std::string path = joinWinPath(list.path(), list.fileName());
    auto host = app().files().resolve(path);
    // A path that does not resolve and a file the opener refuses both get the same no-program
    // message.
    if (!host || !opener_.open(*host))
        app().msgBox("這台電腦沒有可以放映 " + list.fileName() + " 的程式。", MsgButtons::OK, MsgIcon::Exclamation);
}

void ViewerForm::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    (void)cancel;
    if (mode == UnloadMode::FormControlMenu) app().end();
}

}  // namespace lx::launcher
