/*
 * Runs the course menu window and the copy of the course files from the disc to c:\lxtyp that
 * comes before it. On load the menu asks whether to start, finds the disc, shows the progress
 * window Form1 and calls cpyfle. cpyfle checks two marks on the hard disk: the file-by-file copy
 * of tables A and B is needed while the first mark is absent, and the folder copies of table C
 * while the second is. Each stage writes its mark last. A failed write sets copyStopped_ and stops
 * the copy with one message. Unreadable disc files are gathered in skipped_ and named together at
 * the end, worded through the causes table.
 */
#include "launcher/course_menu.h"

#include <cerrno>
#include <filesystem>

#include "common/disc_search.h"
#include "common/start_or_say.h"
#include "forms/text_controls.h"
#include "launcher/course_pages.h"
#include "launcher/design.h"
#include "launcher/guides.h"
#include "platform/folder_copy.h"

namespace lx::launcher {

using namespace lx::forms;

namespace {

// ---- Table A: the data folder, file by file ----
constexpr const char* groupA1[] = {"a.bmp", "a1.bmp", "a1.ico", "a11.ico", "a11.bmp", "a2.bmp", "b.bmp", "b1.bmp", "b2.bmp"};
constexpr const char* groupA2[] = {
    "b3.bmp", "b4.bmp", "b3.ico", "c.bmp", "c1.bmp", "c2.bmp", "c1.ico", "clap.wav", "clap.wmf", "cross.bmp", "d.bmp",
    "d1.bmp", "d1.ico", "d2.bmp", "e.bmp", "e1.bmp", "e2.bmp", "f.bmp", "f1.bmp", "f2.bmp", "e2.ico", "f2.ico",
    "g.bmp", "g1.bmp", "g2.bmp", "h.bmp", "h1.bmp", "h2.bmp", "g2.ico", "h1.ico", "happy2.bmp", "i1.ico", "hammer.wmf",
    "hammer1.wmf", "i.bmp", "i1.bmp", "i2.bmp", "j.bmp", "j1.bmp", "j2.bmp", "k.bmp", "k1.bmp"};
constexpr const char* groupA3[] = {"k2.bmp", "l.bmp", "l1.bmp", "l2.bmp", "l3.bmp", "leftpen.bmp",
                                   "j1.ico", "j2.ico", "k1.ico", "l2.ico", "m.bmp", "m1.bmp",
                                   "m2.bmp", "m1.ico", "m2.ico", "mat.wav", "mer.wav", "match.wav"};
constexpr const char* groupA4[] = {"match.exe", "n2.ico", "n.bmp", "n1.bmp", "n2.bmp", "nothing.bmp", "nsky.bmp",
                                   "o.bmp", "o1.bmp", "o2.bmp", "o1.ico", "o3.ico", "o3.bmp", "p.bmp",
                                   "p1.bmp", "p2.bmp", "p3.bmp", "p1.ico", "q.bmp", "q1.bmp", "q1.ico"};
constexpr const char* groupA5[] = {"q2.bmp", "r.bmp", "r1.bmp", "r1.ico", "r2.bmp", "r3.bmp", "rightpen.bmp",
                                   "s.bmp", "s1.bmp", "s2.bmp", "s3.bmp", "t.bmp", "t1.bmp", "t2.bmp",
                                   "smc.wav", "sup.wav", "tada.wav", "t1.ico", "t2.ico", "u.bmp", "u1.bmp",
                                   "u2.bmp", "u3.bmp", "v.bmp", "v1.bmp", "v2.bmp", "w.bmp"};
constexpr const char* groupA6[] = {"w1.bmp", "w2.bmp", "type.wav", "ucs.wav", "usc.wav", "mixdrill.exe", "firstkey.exe",
                                   "seekdisc.exe", "w3.bmp", "x.bmp", "x1.bmp", "x2.bmp", "x3.bmp", "x4.bmp",
                                   "y.bmp", "y1.bmp", "y2.bmp", "y3.bmp", "z.bmp", "z1.bmp", "z2.bmp",
                                   "z3.bmp", "x1.ico", "x4.ico", "y3.ico", "晶格輸入法 手冊.exe"};
// Each group pairs its files with the value the progress bar takes once they are copied, so the
// bar climbs 10, 20, 30, 40, 60 and 100 over table A.
constexpr CopyGroup tableA[] = {{groupA1, 10}, {groupA2, 20}, {groupA3, 30}, {groupA4, 40}, {groupA5, 60}, {groupA6, 100}};

// ---- Table B: vedio\wave, file by file ----
constexpr const char* groupB1[] = {"a40字1.wav", "apple1.wav", "atv1.wav"};
constexpr const char* groupB2[] = {"atv3.mpg", "beet5.rmi", "beete.rmi", "boy2.wav"};
constexpr const char* groupB3[] = {"class.mpg", "engl1.wav", "hall4.mpg", "jungleex.wav"};
constexpr const char* groupB4[] = {"opening.wav", "prof12.mpg", "prof1b1.wav", "prof2b1.wav"};
constexpr const char* groupB5[] = {"s3.wav", "lxanyth1.wav", "sun.mpg", "type2.mpg"};
constexpr const char* groupB6[] = {"一字多~1.wav", "一樣a1.wav", "二組1.wav", "三組1.wav"};
constexpr const char* groupB7[] = {"加減1.wav", "右1.wav", "四區1.wav", "左1.wav"};
constexpr const char* groupB8[] = {"打形1.wav", "晶格.wav", "家長2.wav", "多法1.wav", "字母1.wav", "伸1.wav"};
constexpr const char* groupB9[] = {"易學1.wav", "表達c1.wav", "記位1.wav", "組一2.wav", "棟土1.wav", "筆劃1.wav"};
constexpr const char* groupB10[] = {"過目不~1.wav"};
// The bar is set back to 10 before this table and climbs to 100; the last two groups both leave it
// at 100.
constexpr CopyGroup tableB[] = {{groupB1, 20}, {groupB2, 30}, {groupB3, 40}, {groupB4, 50},  {groupB5, 60},
                                {groupB6, 70}, {groupB7, 80}, {groupB8, 90}, {groupB9, 100}, {groupB10, 100}};

// ---- Table C: the folder copies ----
constexpr FolderCopy tableC[] = {
    {"lxtyp\\add\\*.*", "c:\\lxtyp\\add\\"},
    {"lxtyp\\P15bmp\\*.*", "c:\\lxtyp\\P15bmp\\"},
    {"lxtyp\\速成聲音\\*.*", "c:\\lxtyp\\速成聲音\\"},
    {"lxtyp\\once.txt", "c:\\"},
    {"lxtyp\\matching.txt", "c:\\lxtyp\\"},
    {"lxtyp\\*.jpg", "c:\\lxtyp\\"},
};

// Command6 starts this file, which groupA6 copies into c:\lxtyp.
constexpr const char* handbook = "c:\\lxtyp\\晶格輸入法 手冊.exe";

// The files on the disc that become the marks, below the disc's root.
constexpr const char* firstMarkSource = "lxtyp\\a.bmp";
// Both are joined to module_.discRoot, so a root of "d:\" gives "d:\lxtyp\a.bmp". writeMark copies
// them last, so their copies on the hard disk show that a stage ran to its end.
constexpr const char* secondMarkSource = "lxtyp\\add\\Gp101.bmp";

}  // namespace

// These give the three copy tables to the rest of the launcher as read-only spans.
std::span<const CopyGroup> dataFolderGroups() { return tableA; }
std::span<const CopyGroup> waveFolderGroups() { return tableB; }
std::span<const FolderCopy> folderCopies() { return tableC; }

// The menu's factory captures module by reference, so module must outlive every form the
// application creates from it.
void registerCourse(Application& app, CourseModule& module) {
    app.registerForm("晶格介紹", [&module](Application& a) { return std::make_unique<CourseMenu>(a, "晶格介紹", module); });
    app.registerForm<ProgressWindow>("Form1");
    registerCoursePages(app, module);
    registerGuides(app, module);
}

// ---- 晶格介紹 ----

CourseMenu::CourseMenu(Application& app, std::string name, CourseModule& module)
    : Form(app, std::move(name)), module_(module) {}

void CourseMenu::design() {
    setCaption("晶格中文輸入法學習及簡介");
    setBackColor(rgb(255, 255, 255));
    setMaxButton(false);
    setClientSize(9210, 6795);
    setStartPosition(StartPosition::CenterScreen);
    setWindowState(WindowState::Maximized);
    setIcon(app().designPicture("course-icon", 32, 32));

    // The background first: everything else lies on it.
    auto& background = place<Image>(*this, "Image2", {0, 0, 9675, 6930});
    background.setStretch(true);
    background.setPicture(app().designPicture("menu-background", 573, 374));
    // A click anywhere on the background only hides the guide window.
    background.Click = [this] { Image2_Click(); };

    // Timer1_Timer later replaces this picture with the jpg frames copied to c:\lxtyp.
    auto& logo = place<Image>(*this, "Image1", {7440, 5280, 1380, 1275});
    logo.setStretch(true);
    logo.setPicture(app().designPicture("menu-logo", 164, 157));
    auto& icon = place<Image>(*this, "Image3", {240, 480, 585, 585});
    icon.setStretch(true);
    icon.setPicture(app().designPicture("menu-icon", 32, 32));

    auto& title = place<Label>(*this, "Label7", {1035, 480, 6975, 615});
    title.setCaption("晶格中文字母中文輸入法");
    title.setFont(font(30, true, "標楷體"));
    title.setForeColor(rgb(0, 0, 192));
    title.setBackOpaque(false);
    auto& english = place<Label>(*this, "Label1", {1080, 1080, 6735, 615});
    english.setCaption("Lat Tix Chinese Input Method");
    english.setFont(font(21.75, true, "Comic Sans MS"));
    english.setBackColor(rgb(255, 255, 255));
    struct Line { const char* text; Rect rect; bool bold; };
    const Line lines[] = {
        {"Type Chinese characters as what you see !", {1080, 1800, 4815, 255}, false},
        {"Only 2.7 keystrokes are needed in average for each chinese character", {1080, 2040, 4695, 735}, true},
    };
    // Both labels share the name Label6 and differ by the index k (0 and 1), as one control array.
    for (int k = 0; k < 2; ++k) {
        auto& l = place<Label>(*this, "Label6", lines[k].rect, k);
        l.setCaption(lines[k].text);
        l.setFont(font(9.75, lines[k].bold, "Comic Sans MS"));
        l.setBackColor(rgb(255, 255, 255));
        l.setWordWrap(true);
    }
    auto& motto = place<Label>(*this, "Label10", {3960, 3120, 4455, 1095});
    motto.setCaption("我手打我字                   晶格稱心意");
    motto.setFont(font(26.25, true));
    motto.setForeColor(rgb(128, 128, 255));
    motto.setBackOpaque(false);

    // A null click marks the button that ends the program (Command2); a face of 0 leaves the
    // button in its plain, non-graphical look.
    struct Button { const char* name; const char* caption; Rect rect; Color face; double size; void (CourseMenu::*click)(); };
    const Button buttons[] = {
        {"Command1", "輸入法介紹", {480, 6000, 1095, 495}, rgb(192, 255, 192), 9, &CourseMenu::Command1_Click},
        {"Command3", "速成課程", {1800, 6000, 975, 495}, rgb(255, 192, 192), 9, &CourseMenu::Command3_Click},
        {"Command4", "輸入法練習", {3000, 6000, 1095, 495}, rgb(192, 255, 255), 9, &CourseMenu::Command4_Click},
        {"Command2", "結       束", {4320, 6000, 1095, 495}, 0, 9, nullptr},
        {"Command5", "新手指引", {5880, 6000, 1215, 495}, rgb(255, 255, 0), 12, &CourseMenu::Command5_Click},
        {"Command6", "晶格輸入法學習手冊", {480, 3120, 1335, 1095}, rgb(192, 255, 255), 12, &CourseMenu::Command6_Click},
    };
    for (auto& b : buttons) {
        auto& button = place<CommandButton>(*this, b.name, b.rect);
        button.setCaption(b.caption);
        button.setFont(font(b.size));
        if (b.face) {
            button.setGraphical(true);
            button.setBackColor(b.face);
        }
        // The member pointer is copied into the lambda because b belongs to a local array that is
        // gone once design returns.
        auto click = b.click;
        if (click)
            button.Click = [this, click] { (this->*click)(); };
        else
            button.Click = [this] { app().end(); };
    }
    // Command6 also gets a picture, set after the loop by looking the button up by name.
    get<CommandButton>("Command6").setPicture(app().designPicture("handbook-icon", 32, 32));

    auto& timer = add<TimerControl>("Timer1");
    // An interval of 0 keeps the logo still until cpysub starts it once the copy ends.
    timer.setInterval(0);
    timer.Timer = [this] { Timer1_Timer(); };
}

void CourseMenu::Form_Load() {
    module_.guideHidden = -1;
    // Form1 is shown before the question and stays up through the copy; cpysub hides it again.
    app().form("Form1").show();
    auto answer = app().msgBox("現在開始執行晶格教學課程光碟？", MsgButtons::YesNo, MsgIcon::Question, std::string("晶格輸入法光碟"), 1);
    if (answer == MsgResult::No) app().end();
    DiscLocation disc = findDiscRoot(app());
    module_.videoDir = disc.videoDir;
    module_.discRoot = module_.videoDir.substr(0, 3);
    module_.discLetter = module_.videoDir.substr(0, 1);
    // The copy runs before show(), so the menu appears only once the copy has finished or stopped.
    cpyfle();
    show();
    setWindowState(WindowState::Maximized);
}

void CourseMenu::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    // Closed through its frame, the menu ends the program as 結束 does: hidden pages would
    // otherwise keep a program without a way out.
    (void)cancel;
    if (mode == UnloadMode::FormControlMenu) app().end();
}

// logoFrame_ flips between 0 and 1 on every tick, so LATX1.jpg and LATX0.jpg take turns in Image1.
void CourseMenu::Timer1_Timer() {
    const char* file = logoFrame_ == 0 ? "c:\\lxtyp\\LATX1.jpg" : "c:\\lxtyp\\LATX0.jpg";
    auto& logo = get<Image>("Image1");
    // A logo that cannot be loaded leaves the image empty; the animation goes on.
    try {
        logo.setPicture(app().loadPicture(file));
    } catch (const PictureError&) {
        logo.setPicture(nullptr);
    }
    logoFrame_ = logoFrame_ == 0 ? 1 : 0;
}

// Every button except Command5, and the background, hide the guide first; Command5 toggles it
// instead.
void CourseMenu::hideGuide() { module_.hideGuide(app(), "opinfrm"); }

Form& CourseMenu::page(const char* name) { return app().form(name); }

void CourseMenu::Command1_Click() {
    hideGuide();
    // Stopping the timer freezes the logo while the menu is hidden.
    get<TimerControl>("Timer1").setInterval(0);
    page("輸入法介紹").show();
    hide();
}

void CourseMenu::Command3_Click() {
    hideGuide();
    get<TimerControl>("Timer1").setInterval(0);
    page("學習課程").show();
    hide();
    // The introduction page may be open from Command1, so it is hidden when the course page takes
    // its place.
    page("輸入法介紹").hide();
}

void CourseMenu::Command4_Click() {
    hideGuide();
    get<TimerControl>("Timer1").setInterval(0);
    // Both other pages are hidden before the practice page is shown, whichever of them was open.
    page("輸入法介紹").hide();
    page("學習課程").hide();
    hide();
    page("晶格練習").show();
}

void CourseMenu::Command5_Click() { module_.toggleGuide(app(), "opinfrm"); }

void CourseMenu::Command6_Click() {
    hideGuide();
    startOrSay(app(), handbook);
}

void CourseMenu::Image2_Click() { hideGuide(); }

// ---- the copy to the hard disk ----

std::string shownPath(std::string_view path) {
    // Shortens a path for messages to at most shownPathColumns columns by keeping its start and
    // end around "…". Were shownPathColumns 10, half would be (10 - 2) / 2 = 4, and
    // "c:\lxtyp\abcdefgh" (17 columns) would become "c:\l…efgh".
    const std::u32string characters = forms::utf32Of(path);
    // Two columns for a wide (Chinese) character, from U+2E80 on; one for any other. No character
    // is cut.
    const auto width = [](char32_t c) -> std::size_t { return c >= 0x2E80 ? 2 : 1; };
    std::size_t columns = 0;
    for (char32_t c : characters) columns += width(c);
    if (columns <= shownPathColumns) return std::string(path);
    // The start and the end, each half of what is left beside the "…".
    const std::size_t half = (shownPathColumns - 2) / 2;
    std::size_t head = 0, tail = characters.size(), used = 0;
    while (used + width(characters[head]) <= half) used += width(characters[head++]);
    for (used = 0; used + width(characters[tail - 1]) <= half;) used += width(characters[--tail]);
    std::string shown;
    for (std::size_t k = 0; k < head; ++k) shown += forms::utf8Of(characters[k]);
    shown += "…";
    for (std::size_t k = tail; k < characters.size(); ++k) shown += forms::utf8Of(characters[k]);
    return shown;
}

// At most ten lines are listed; with 13, ten are shown and then "……及其他 3 項".
std::string missingFilesText(const std::vector<std::string>& lines) {
    constexpr std::size_t shown = 10;
    std::string text = "光碟上下列檔案或資料夾未能複製，其餘的已經複製：";
    for (std::size_t k = 0; k < lines.size() && k < shown; ++k) text += "\n" + lines[k];
    if (lines.size() > shown) text += "\n……及其他 " + std::to_string(lines.size() - shown) + " 項";
    return text;
}

namespace {

// What the learner does before the next start, when a cause stays until then.
constexpr const char* again = "下次開啟課程時會再複製。";
// Each advice tells the learner what to clear before the next start, for a cause that stays until
// then.
constexpr const char* freeSpace = "請先清出磁碟空間，再開啟課程。";
constexpr const char* unprotect = "請先解除磁碟的防寫保護，再開啟課程。";
constexpr const char* getPermission = "請先取得寫入磁碟的權限，再開啟課程。";
constexpr const char* moveAway = "請先將它移走或改名，再開啟課程。";
constexpr const char* removeLink = "請先移走這個連結，再開啟課程。";
constexpr const char* repair = "請先檢查並修復磁碟，再開啟課程。";
constexpr const char* otherDisk = "請先改用能存放這些檔案的磁碟，再開啟課程。";

// Every cause the copy can meet, as its messages name it: what hinders reading the disc (for a
// missing one, a file's wording), what hinders writing the hard disk, and what to do about that.
struct Cause {
    std::error_condition code;
    const char* reading;  // nullptr: the general wording
    const char* writing;  // nullptr: the general wording, with `again`
    // Shown after the writing wording; writeAdvice gives `again` instead whenever writing is null.
    const char* advice;
};

// Wrapping errno values in the generic category lets system error codes compare equal to them by
// condition.
std::error_condition errnoCode(int e) { return {e, std::generic_category()}; }

// Built once on the first call. causeOf returns the first entry whose condition matches, so an
// entry higher up takes precedence.
const std::vector<Cause>& causes() {
    static const std::vector<Cause> table = {
        {errnoCode(ENOENT), "找不到檔案", "找不到它所在的資料夾", again},
        {errnoCode(ENOTDIR), "這是檔案，不是資料夾", "路徑中有檔案佔了資料夾的名稱", moveAway},
        {errnoCode(EISDIR), "這是資料夾，不是檔案", "已有同名的檔案或資料夾", moveAway},
        {errnoCode(EEXIST), "已有同名的檔案或資料夾", "已有同名的檔案或資料夾", moveAway},
        {errnoCode(EINVAL), "這不是一般的檔案", nullptr, again},
        {errnoCode(EACCES), "沒有讀取的權限", "沒有寫入的權限", getPermission},
        {errnoCode(EPERM), "沒有讀取的權限", "沒有寫入的權限", getPermission},
        {errnoCode(EROFS), "磁碟有防寫保護", "磁碟有防寫保護", unprotect},
        {errnoCode(ENOSPC), "磁碟已滿", "磁碟已滿", freeSpace},
        {errnoCode(EDQUOT), "磁碟配額已用完", "磁碟配額已用完", freeSpace},
        {errnoCode(EFBIG), "檔案太大，無法讀取", "檔案超過磁碟允許的大小", otherDisk},
        {errnoCode(EOVERFLOW), "檔案太大，無法讀取", "檔案超過磁碟允許的大小", otherDisk},
        {errnoCode(EIO), "資料讀取錯誤", "磁碟讀寫錯誤", again},
        {errnoCode(EUCLEAN), "光碟的檔案系統已損壞", "磁碟的檔案系統已損壞", repair},
        {errnoCode(ELOOP), "這是繞成迴圈的連結", "這是繞成迴圈的連結", removeLink},
        {make_error_code(LinkError::LeavesDrive).default_error_condition(), "這是指向光碟以外的連結", "這是指向這個磁碟以外的連結",
         removeLink},
        {make_error_code(LinkError::LeadsNowhere).default_error_condition(), "這個連結指向不存在的檔案或資料夾",
         "這個連結指向不存在的資料夾", removeLink},
        {errnoCode(ENAMETOOLONG), "名稱或路徑太長", "名稱或路徑太長，磁碟無法存放", otherDisk},
        {errnoCode(EILSEQ), "名稱中有無法辨識的字元", "名稱中有磁碟不接受的字元", otherDisk},
        {errnoCode(EMLINK), "資料夾中的項目太多", "資料夾中的項目太多", otherDisk},
        {errnoCode(EXDEV), "無法跨磁碟搬移檔案", "無法跨磁碟搬移檔案", moveAway},
        {errnoCode(EMFILE), "同時開啟的檔案太多", "同時開啟的檔案太多", again},
        {errnoCode(ENFILE), "同時開啟的檔案太多", "同時開啟的檔案太多", again},
        {errnoCode(ENOMEM), "記憶體不足", "記憶體不足", again},
        {errnoCode(EBUSY), "檔案正在使用中", "檔案正在使用中", again},
        {errnoCode(ETXTBSY), "檔案正在使用中", "檔案正在使用中", again},
        {errnoCode(EAGAIN), "光碟機暫時沒有回應", "磁碟暫時沒有回應", again},
        {errnoCode(EINTR), "光碟機暫時沒有回應", "磁碟暫時沒有回應", again},
        {errnoCode(ETIMEDOUT), "光碟機暫時沒有回應", "磁碟暫時沒有回應", again},
        {errnoCode(ENOMEDIUM), "光碟機中沒有光碟", "磁碟機中沒有磁碟", again},
        // Opening a socket, or a device without its driver, on the disc.
        {errnoCode(ENXIO), "這不是一般的檔案", "找不到磁碟", again},
        {errnoCode(ENODEV), "這不是一般的檔案", "找不到磁碟", again},
        {errnoCode(ESTALE), "網路磁碟的連線已中斷", "網路磁碟的連線已中斷", again},
        {errnoCode(ENOTCONN), "網路磁碟的連線已中斷", "網路磁碟的連線已中斷", again},
    };
    return table;
}

// A linear scan; null when no entry matches, and the callers then fall back to their general
// wording.
const Cause* causeOf(const std::error_code& why) {
    for (const Cause& c : causes())
        if (why == c.code) return &c;
    return nullptr;
}

}  // namespace

std::string readCause(const std::error_code& why, bool folder) {
    // A missing path is worded apart from the table, so that a missing disc folder reads 找不到資料夾
    // rather than the file wording.
    if (why == std::errc::no_such_file_or_directory) return folder ? "找不到資料夾" : "找不到檔案";
    const Cause* c = causeOf(why);
    return c && c->reading ? c->reading : "無法讀取";
}

std::string writeCause(const std::error_code& why) {
    const Cause* c = causeOf(why);
    return c && c->writing ? c->writing : "無法寫入磁碟";
}

// Advice goes only with a specific writing wording; EINVAL, whose writing is null, gets the
// general wording and `again`.
std::string writeAdvice(const std::error_code& why) {
    const Cause* c = causeOf(why);
    return c && c->writing ? c->advice : again;
}

// The bar is reached through Form1, which Form_Load has already shown.
void CourseMenu::setBar(int value) { app().loadedForm("Form1").get<ProgressBar>("ProgressBar1").setValue(value); }

void CourseMenu::copyFailed(const std::string& path, const std::error_code& why, Failure what) {
    // Setting copyStopped_ ends cpysub's loop, keeps the second mark from being written and keeps
    // the skipped list unsaid.
    copyStopped_ = true;
    std::string text;
    switch (what) {
        case Failure::Writing: text = "無法複製 " + shownPath(path) + "：" + writeCause(why); break;
        case Failure::MakingFolder: text = "無法建立資料夾 " + shownPath(path) + "：" + writeCause(why); break;
    }
    // A later start copies again, but succeeds only once a cause that stays is taken away.
    app().msgBox(text + "。" + writeAdvice(why), MsgButtons::OK, MsgIcon::Exclamation);
}

// A folder recorded as "d:\lxtyp\add" drops a later "d:\lxtyp\add\x.bmp" but not "d:\lxtyp\added",
// since the next character must be '\'. A folder recorded after its own files does not remove
// them.
void CourseMenu::skipped(const std::string& path, const std::error_code& why, bool folder) {
    // A file of a folder named already is not named again.
    for (const Skipped& m : skipped_)
        if (path == m.path || (path.size() > m.path.size() && path.compare(0, m.path.size(), m.path) == 0 && path[m.path.size()] == '\\'))
            return;
    skipped_.push_back({path, readCause(why, folder)});
}

// All skipped paths go into one message, after which the list is emptied for the next copy.
void CourseMenu::tellSkipped() {
    if (skipped_.empty()) return;
    std::vector<std::string> lines;
    for (const Skipped& m : skipped_) lines.push_back(shownPath(m.path) + "：" + m.cause);
    app().msgBox(missingFilesText(lines), MsgButtons::OK, MsgIcon::Exclamation);
    skipped_.clear();
}

bool CourseMenu::makeFolder(const std::string& winPath) {
    // A folder left by an interrupted copy is used as it is; a file of that name is no folder.
    std::error_code why;
    // Returns true when the folder was made or already stands as a folder; otherwise it reports
    // the failure and returns false, which stops the caller's stage.
    if (app().files().makeDirectory(winPath, why)) return true;
    if (why == std::errc::file_exists) {
        std::error_code ec;
        auto host = app().files().resolve(winPath);
        if (host && std::filesystem::is_directory(*host, ec)) return true;
    }
    copyFailed(winPath, why, Failure::MakingFolder);
    return false;
}

// Returns false only when the hard disk failed; a copied or skipped file gives true, so the loops
// go on past disc problems.
bool CourseMenu::copyOne(const std::string& from, const std::string& to) {
    FileSystem& files = app().files();
    app().copyProgress().keepDrawing();
    auto source = files.resolve(from);
    if (!source) {
        // Not found: in a disc folder that cannot be read, in a folder the disc lacks (named once
        // for all its files), or not on the disc. Another try would meet the same disc: skipped
        // and named at the end.
        const UnreadSource absent = absentSource(files, from, false);
        skipped(absent.winPath, absent.why, absent.folder);
        return true;
    }
    std::error_code why;
    if (files.copyFile(from, to, why)) return true;
    // A disc file that cannot be read (damaged, or a folder where the file should be) is skipped
    // as a missing one is, named with its own reason; else the hard disk failed, which stops.
    if (const std::error_code reading = fileReadFailure(*source)) {
        skipped(files.absolute(from), reading, false);
        return true;
    }
    copyFailed(to, why, Failure::Writing);
    return false;
}

// True when the mark exists, or when its note exists and the disc still cannot give the source, so
// an earlier finish without that file stands. False when neither exists, or when the disc now
// gives the source, which makes the stage run again.
bool CourseMenu::markPresent(std::string_view mark, std::string_view note, const std::string& source) {
    FileSystem& files = app().files();
    if (files.fileTime(mark)) return true;
    if (!files.fileTime(note)) return false;
    const auto host = files.resolve(source);
    return !host || fileReadFailure(*host);
}

void CourseMenu::writeMark(const std::string& source, std::string_view mark, std::string_view note) {
    FileSystem& files = app().files();
    // The mark's folder comes with the copy it ends, unless the disc could not list what that
    // copy takes: then the mark's file, if the disc gives it, makes it.
    const std::string markFolder(mark.substr(0, mark.rfind('\\')));
    // The folder is made only when the disc has the source and the folder is missing; a failure
    // here leaves the stage without a mark.
    if (files.resolve(source) && !files.resolve(markFolder) && !makeFolder(markFolder)) return;
    if (!copyOne(source, std::string(mark))) return;
    std::error_code ec;
    if (files.fileTime(mark)) {
        // The mark itself now says it; a note from a disc that lacked it would only linger.
        if (auto old = files.resolve(note)) std::filesystem::remove(*old, ec);
        return;
    }
    // The disc cannot give the mark's file: the note says the copy finished without it.
    const std::string text = "光碟上的 " + files.absolute(source) + " 未能複製，其餘的檔案已經複製。\r\n";
    // The default cause covers resolveForWrite finding no place for the note, which is then worded
    // as a missing folder.
    std::error_code why = std::make_error_code(std::errc::no_such_file_or_directory);
    if (auto host = files.resolveForWrite(note); host && writeTextFile(*host, text, why)) return;
    copyFailed(std::string(note), why, Failure::Writing);
}

void CourseMenu::cpyfle() {
    FileSystem& files = app().files();
    files.setCurrentDirectory("c:\\");
    skipped_.clear();
    copyStopped_ = false;
    // The first stage is needed only while its mark is absent. The leftovers under c:\lxtyp are
    // removed when either stage is needed.
    const bool filesNeeded = !markPresent(firstMark, firstMarkNote, module_.discRoot + firstMarkSource);
    if (filesNeeded || !markPresent(secondMark, secondMarkNote, module_.discRoot + secondMarkSource))
        removeCopyLeftovers(files, "c:\\lxtyp");
    // The bar is set to 100 after this whether the stage ran, was skipped or stopped.
    if (filesNeeded) copyFileByFile();
    setBar(100);
    // cpysub always runs and checks the second mark itself.
    cpysub();
}

void CourseMenu::copyFileByFile() {
    FileSystem& files = app().files();
    const std::string& root = module_.discRoot;
    app().copyProgress().keepDrawing();
    files.setCurrentDrive('c');
    files.setCurrentDirectory("c:\\");
    // Any false return below leaves the first mark unwritten, so the next start repeats this
    // stage.
    if (!makeFolder("c:\\lxtyp")) return;
    files.setCurrentDirectory("c:\\lxtyp");
    if (!makeFolder("c:\\lxtyp\\速成聲音")) return;
    files.setCurrentDrive(root[0]);
    files.setCurrentDirectory(root + "lxtyp");

    const std::string markName(firstMark.substr(firstMark.rfind('\\') + 1));
    for (const CopyGroup& g : tableA) {
        for (const char* name : g.files) {
            if (name == markName) continue;  // the mark comes last
            if (!copyOne(root + "lxtyp\\" + name, std::string("c:\\lxtyp\\") + name)) return;
        }
        setBar(g.barAfter);
    }

    files.setCurrentDrive('c');
    files.setCurrentDirectory("c:\\");
    if (!makeFolder("c:\\lxtyp\\vedio") || !makeFolder("c:\\lxtyp\\vedio\\wave")) return;
    files.setCurrentDrive(root[0]);
    // The bar starts again at 10 for the wave files.
    setBar(10);
    for (const CopyGroup& g : tableB) {
        for (const char* name : g.files)
            if (!copyOne(root + "vedio\\wave\\" + name, std::string("c:\\lxtyp\\vedio\\wave\\") + name)) return;
        setBar(g.barAfter);
    }
    // The mark is written only once every file of both tables was copied or skipped.
    writeMark(root + firstMarkSource, firstMark, firstMarkNote);
}

void CourseMenu::cpysub() {
    FileSystem& files = app().files();
    files.setCurrentDirectory("c:\\");
    const std::string markName(secondMark.substr(secondMark.rfind('\\') + 1));
    const std::string markSource = module_.discRoot + secondMarkSource;
    // A stop in the first stage, or a second mark already present, skips every folder copy.
    if (!copyStopped_ && !markPresent(secondMark, secondMarkNote, markSource)) {
        bool complete = true;
        for (std::size_t k = 0; k < std::size(tableC) && !copyStopped_; ++k) {
            const FolderCopy& c = tableC[k];
            std::vector<std::string> holdBack;
            // Only the first folder copy holds back the mark's file, which writeMark copies after
            // all folders are done.
            if (k == 0) holdBack.push_back(markName);  // the mark comes last
            app().copyProgress().keepDrawing();  // the folder copy's own dialog paints after its first file
            CopyOutcome outcome = copyMatching(files, module_.discRoot + c.source, c.destination, app().copyProgress(), holdBack);
            // Form1 is hidden once the first folder copy ends, from then on the folder copy's own
            // dialog shows the progress.
            if (k == 0) app().form("Form1").hide();
            for (const UnreadSource& u : outcome.unread) skipped(u.winPath, u.why, u.folder);
            switch (outcome.status) {
                case CopyOutcome::Status::Done: break;
                case CopyOutcome::Status::Missing:
                    skipped(outcome.failedPath, std::make_error_code(std::errc::no_such_file_or_directory), outcome.missingFolder);
                    break;
                // A cancelled folder copy lets the remaining ones run but keeps the mark
                // unwritten, so the next start repeats this stage.
                case CopyOutcome::Status::Cancelled: complete = false; break;
                case CopyOutcome::Status::Failed:
                    copyFailed(outcome.failedPath, outcome.why, outcome.makingFolder ? Failure::MakingFolder : Failure::Writing);
                    break;
            }
        }
        if (complete && !copyStopped_) writeMark(markSource, secondMark, secondMarkNote);
    }
    if (!copyStopped_) tellSkipped();
    // The logo animation starts only here, after the copy.
    get<TimerControl>("Timer1").setInterval(850);
    app().form("Form1").hide();
}

// ---- Form1 ----

void ProgressWindow::design() {
    setCaption("晶格輸入法光碟課程");
    setBackColor(syscolors::titleBarText);
    setBorderStyle(1);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(4680, 2010);
    setStartPosition(StartPosition::CenterScreen);
    setIcon(app().designPicture("course-icon", 32, 32));
    auto& icon = place<Image>(*this, "Image1", {240, 240, 720, 720});
    icon.setStretch(true);
    icon.setPicture(app().designPicture("progress-icon", 32, 32));
    auto& text = place<Label>(*this, "Label1", {1150, 480, 3375, 255});
    text.setCaption("系統檢查進行中，請稍待片刻");
    text.setFont(font(12, true));
    text.setForeColor(rgb(0, 0, 0));
    text.setBackOpaque(false);
    place<Shape>(*this, "Shape1", {1080, 360, 3495, 495});
    // setBar drives this bar through the menu's copy.
    place<ProgressBar>(*this, "ProgressBar1", {120, 1200, 4455, 255});
}

}  // namespace lx::launcher
