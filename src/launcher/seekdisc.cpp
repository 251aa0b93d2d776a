/*
 * Searches drives d to z for lxtyp\matching.txt and, on a drive where that file is found, the
 * drive and its root can be made current and keydrill.exe starts, ends the application; otherwise
 * it tells the learner to choose and shows a file picker. The picker's controls are chained:
 * Drive1_Change sets Dir1's path, Dir1_Change sets File1's path and Label4, and Combo1 sets
 * File1's pattern. A file click copies its name into Text1, and 確定 or a double click hands Text1
 * to startChosen, which resolves it against the chosen drive and Dir1 and starts only an existing
 * .exe, after which the application ends.
 */
#include "launcher/seekdisc.h"


#include <cctype>
#include <filesystem>
#include <optional>
#include <vector>

#include "forms/errors.h"
#include "forms/file_lists.h"
#include "forms/text_controls.h"
#include "launcher/design.h"
#include "platform/windows_path.h"

namespace lx::launcher {

using namespace lx::forms;

namespace {

// Shown both when the drive list cannot switch to an unavailable device and when startChosen
// reports a path it could not find.
constexpr const char* notReady = "磁碟尚未預備好！";

// The char is cast to unsigned char first, because std::isalpha on a negative value, as UTF-8
// bytes are, is undefined.
bool isDriveLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

void registerSeekdisc(Application& app) { app.registerForm<SeekdiscForm>("Form1"); }

void SeekdiscForm::design() {
    setCaption("晶格教學課程");
    setBackColor(rgb(255, 255, 255));
    setBorderStyle(1);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(6195, 3435);
    setIcon(app().designPicture("seekdisc-icon", 32, 32));

    struct Text { const char* name; const char* caption; Rect rect; };
    // Each slogan rect is 615 wide and 2895 tall, so with word wrap its characters stack into a
    // narrow column.
    const Text slogans[] = {{"Label6", "我手打我字", {240, 120, 615, 2895}}, {"Label7", "晶格稱心意", {840, 480, 615, 2895}}};
    for (auto& t : slogans) {
        auto& l = place<Label>(*this, t.name, t.rect);
        l.setCaption(t.caption);
        l.setForeColor(rgb(0, 0, 192));
        l.setFont(font(27.75, false, "金梅毛行書"));
        l.setBackOpaque(false);
        l.setWordWrap(true);
    }
    const Text labels[] = {
        {"Label8", "選放有晶格光碟的光碟機，並執行【KEYDRILL.EXE】", {1440, 120, 2295, 375}},
        {"Label1", "檔案名稱 ：", {1680, 600, 1575, 255}},
        {"Label2", "檔案類別：", {1680, 2640, 1695, 255}},
        {"Label3", "目錄：", {3600, 120, 615, 255}},
        {"Label4", "", {3600, 360, 2415, 495}},
        {"Label5", "磁碟機：", {3600, 2640, 1695, 255}},
    };
    for (auto& t : labels) {
        auto& l = place<Label>(*this, t.name, t.rect);
        l.setCaption(t.caption);
        l.setBackOpaque(false);
        l.setWordWrap(true);
    }
    get("Label8").setForeColor(rgb(255, 0, 0));

    // In tab order.
    auto& combo = place<ComboBox>(*this, "Combo1", {1680, 2880, 1815, 300});
    combo.Click = [this] { Combo1_Click(); };
    auto& dir = place<DirListBox>(*this, "Dir1", {3600, 840, 1695, 1560});
    dir.Change = [this] { Dir1_Change(); };
    auto& drive = place<DriveListBox>(*this, "Drive1", {3600, 2880, 1695, 300});
    drive.Change = [this] { Drive1_Change(); };
    auto& file = place<FileListBox>(*this, "File1", {1680, 1080, 1815, 1350});
    file.Click = [this] { File1_Click(); };
    file.DblClick = [this] { File1_DblClick(); };
    place<TextBox>(*this, "Text1", {1680, 840, 1815, 270});
    auto& ok = place<CommandButton>(*this, "Command1", {5400, 840, 615, 375});
    ok.setCaption("確定");
    ok.Click = [this] { Command1_Click(); };
    auto& cancel = place<CommandButton>(*this, "Command2", {5400, 2040, 615, 375});
    cancel.setCaption("取消");
    // Cancel ends the whole application, not just this window.
    cancel.Click = [this] { app().end(); };
}

void SeekdiscForm::Form_Load() {
    FileSystem& files = app().files();
    // Drives are probed from d to z in order; a to c are never searched. Any step that fails moves
    // on to the next letter: the marker file must have a time, the drive must become current, its
    // root must become the current directory, and keydrill.exe must start.
    for (char letter = 'd'; letter <= 'z'; ++letter) {
        const std::string drive(1, letter);
        if (!files.fileTime(drive + ":\\lxtyp\\matching.txt")) continue;
        if (!files.setCurrentDrive(letter)) continue;
        // The root is given with the upper-case letter, e.g. 'e' gives "E:\", while the file paths
        // use the lower-case one.
        if (!files.setCurrentDirectory(std::string(1, static_cast<char>(std::toupper(letter))) + ":\\")) continue;
        if (!app().starter().start({drive + ":\\lxtyp\\keydrill.exe", WindowStyle::NormalFocus})) continue;
        app().end();
    }
    // Reached when no drive passed every step: the learner is asked to pick the drive, and the
    // picker is set up below.
    app().msgBox("請選擇放有晶格光碟盤的光碟机，及執行 lxtyp\\keydrill.exe");
    auto& combo = get<ComboBox>("Combo1");
    combo.addItem("*.exe");
    combo.addItem("*.txt");
    // *.exe is preselected, and the combo's text is then copied into File1's pattern, so the list
    // opens showing programs.
    combo.setText("*.exe");
    // Dir1 starts on c:\, but the Drive1_Change call below moves it to the path of the drive the
    // list shows.
    get<DirListBox>("Dir1").setPath("c:\\");
    get<FileListBox>("File1").setPattern(combo.text());
    // The list opens on the drive that is current now (a drive passed over in the search may be).
    auto& drives = get<DriveListBox>("Drive1");
    drives.showCurrentDrive();
    // Called directly so that Dir1, File1 and Label4 follow the drive just shown, and chosenDrive_
    // is set before 確定 can be pressed.
    Drive1_Change();
}

void SeekdiscForm::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    (void)cancel;
    // Closing through the window's control menu ends the application; other unload modes change
    // nothing here.
    if (mode == UnloadMode::FormControlMenu) app().end();
}

void SeekdiscForm::Drive1_Change() {
    auto& drives = get<DriveListBox>("Drive1");
    // Stored before setPath, so 確定 still uses the picked drive when the device turns out not to be
    // ready.
    chosenDrive_ = drives.drive();
    try {
        get<DirListBox>("Dir1").setPath(drives.drive());
    } catch (const ToolkitError& e) {
        // Only a device-unavailable error gets a message; any other ToolkitError is caught without
        // one.
        if (e.code() == ErrorCode::DeviceUnavailable) app().msgBox(notReady);
    }
}

void SeekdiscForm::Dir1_Change() {
    const std::string path = get<DirListBox>("Dir1").path();
    // A new folder clears Text1, so a name typed for the old folder is not joined to the new one.
    get<FileListBox>("File1").setPath(path);
    get("Text1").setText("");
    get("Label4").setCaption(path);
}

void SeekdiscForm::Combo1_Click() {
    // A new pattern clears the typed name as well.
    get<FileListBox>("File1").setPattern(get("Combo1").text());
    get("Text1").setText("");
}

void SeekdiscForm::File1_Click() { get("Text1").setText(get<FileListBox>("File1").fileName()); }

void SeekdiscForm::File1_DblClick() { Command1_Click(); }

void SeekdiscForm::Command1_Click() {
    // Keeps at most the first two characters, the letter and colon, e.g. "e:" from a longer
    // drive-list text; startChosen uses its first character and prefixes it to rooted names.
    chosenDrive_ = chosenDrive_.substr(0, 2);
    // Only a not-found path gets the not-ready message; any other failure ends without one. The
    // application ends after this single try either way.
    if (startChosen() == StartResult::PathNotFound) app().msgBox(notReady);
    app().end();
}

namespace {

// "x:\a\..\b\.\c.exe" as "x:\b\c.exe"; nullopt when ".." would climb above the root.
std::optional<std::string> withinDrive(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    // Closes the segment gathered so far: ".." pops one, while "." and empty segments (from
    // doubled or leading slashes) are dropped. It returns false only when ".." has nothing to pop.
    auto flush = [&]() -> bool {
        if (part == "..") {
            if (parts.empty()) return false;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
        return true;
    };
    // The first two characters are taken as the drive and never parsed, so parsing starts at index
    // 2.
    for (std::size_t i = 2; i < path.size(); ++i) {
        if (path[i] == '\\' || path[i] == '/') {
            if (!flush()) return std::nullopt;
        } else {
            part += path[i];
        }
    }
    // The last segment has no trailing slash to flush it. E.g. "x:\a\..\..": a is pushed, the
    // first ".." pops it, and the second finds nothing and gives nullopt.
    if (!flush()) return std::nullopt;
    std::string out = path.substr(0, 2);
    // The path is rebuilt with backslashes only; an empty parts list gives just the drive, e.g.
    // "x:".
    for (const std::string& p : parts) out += "\\" + p;
    return out;
}

}  // namespace

SeekdiscForm::StartResult SeekdiscForm::startChosen() {
    FileSystem& files = app().files();
    // Fails when no drive has been chosen yet or the chosen one cannot be made current.
    if (chosenDrive_.empty() || !files.setCurrentDrive(chosenDrive_[0])) return StartResult::Failed;
    std::string name = get("Text1").text();
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    // Spaces are trimmed from both ends, so a name made only of spaces fails here.
    if (name.empty()) return StartResult::Failed;
    // What the learner typed names one file and nothing more: no quoting, no arguments.
    for (char c : name)
        if (c == '"' || static_cast<unsigned char>(c) < 32 || c == '*' || c == '?' || c == '<' || c == '>' || c == '|')
            return StartResult::Failed;
    std::string path;
    // Name forms are tried in this order: "x:\..." is taken whole; a bare name joins Dir1's
    // folder; "\..." is rooted on the chosen drive; "a\b" (slashes but no colon) is relative to
    // the chosen drive's root; any other name with a colon, such as "x:foo", counts as not found.
    if (name.size() >= 3 && isDriveLetter(name[0]) && name[1] == ':' && (name[2] == '\\' || name[2] == '/'))
        path = name;  // a full path
    else if (name.find_first_of("\\/:") == std::string::npos)
        path = joinWinPath(get<DirListBox>("Dir1").path(), name);
    else if (name[0] == '\\' || name[0] == '/')
        path = chosenDrive_ + name;
    else if (name.find(':') == std::string::npos)
        path = chosenDrive_ + "\\" + name;  // relative to the chosen drive's root
    else
        return StartResult::PathNotFound;
    // ".." steps back within the drive as the system does; a path above the drive's root leaves it
    // and is not started.
    auto normal = withinDrive(path);
    if (!normal) return StartResult::Failed;
    // From here the path has backslashes only. A last segment without a dot gets ".exe", e.g.
    // "x:\keydrill" becomes "x:\keydrill.exe", while "x:\a\prog.txt" keeps its extension and is
    // refused below.
    path = *normal;
    // A name without an extension means the program of that name.
    if (path.substr(path.find_last_of('\\') + 1).find('.') == std::string::npos) path += ".exe";

    // The folder keeps its trailing backslash, e.g. "x:\lxtyp\" from "x:\lxtyp\keydrill.exe". A
    // missing folder is the only case reported as not found.
    const std::size_t cut = path.find_last_of("\\/");
    const std::string folder = path.substr(0, cut + 1);
    auto folderHost = files.resolve(folder);
    std::error_code ec;
    // The error_code overload keeps is_directory from throwing; an error counts as not a
    // directory.
    if (!folderHost || !std::filesystem::is_directory(*folderHost, ec)) return StartResult::PathNotFound;
    // Only a program that is there is started.
    std::string ext = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto host = files.resolve(path);
    if (ext != ".exe" || !host || !std::filesystem::is_regular_file(*host, ec)) return StartResult::Failed;
    // A start the starter refuses is Failed, not PathNotFound, so it ends without a message.
    return app().starter().start({path, WindowStyle::NormalFocus}) ? StartResult::Started : StartResult::Failed;
}

}  // namespace lx::launcher
