/*
 * Builds the course menu's three pages from constant design tables and acts on their buttons.
 * pageDesign maps a page name to its table, registerCoursePages gives the application one factory
 * per name, and design() turns the table into a picture, labels and buttons whose clicks all go
 * through clicked(). The pages share the CourseModule: the two slide-show pages fill its disc
 * location when they load, and the viewer and the practice page read it back. Every action except
 * 新手指引 first takes the page's guide pop-up away, so the module's guide flag stays in step.
 */
#include "launcher/course_pages.h"

#include <stdexcept>

#include "common/disc_search.h"
#include "common/start_or_say.h"
#include "launcher/course_menu.h"
#include "launcher/design.h"

namespace lx::launcher {

using namespace lx::forms;
using A = PageButton::Action;

namespace {

// A non-zero face makes a button graphical in that colour; here it marks each page's 新手指引 button.
constexpr Color yellow = rgb(255, 255, 0);

constexpr PageLabel introLabels[] = {
    {"Label7", "請選晶格輸入法介紹作播放", {360, 480, 6015, 495}, 18, true, rgb(0, 0, 0)},
    {"Label6", "由於多媒體檔較大\r\n在執行時\r\n可能會花上數分鐘\r\n謝謝...!", {5880, 3600, 3855, 1455}, 15.75, true,
     rgb(255, 255, 255)},
};
// The order here is the tab order; a face left at 0 keeps the standard face, so only 新手指引 is
// graphical on this page.
constexpr PageButton introButtons[] = {
    {"Command2", "繼續", {720, 6000, 1095, 495}, 14.25, A::Viewer},
    {"Command3", "新手指引", {2280, 6000, 1215, 495}, 12, A::Guide, yellow},
    {"Command1", "完成", {7680, 6000, 1095, 495}, 14.25, A::Finish},
};
// Pages that 完成 hides before it shows 晶格介紹 again; the course page's list adds the intro page, and
// the practice page's list adds both slide-show pages.
constexpr const char* introFinish[] = {"輸入法介紹"};

constexpr PageLabel courseLabels[] = {
    {"Label2", "晶格輸入法學習課程", {120, 0, 3015, 1455}, 27.75, true, rgb(128, 128, 255), "標楷體"},
    {"Label1", "請在下一頁選擇 《教學課程》", {120, 1200, 3495, 255}, 12, true, syscolors::infoText},
};
constexpr PageButton courseButtons[] = {
    {"Command1", "開   始", {960, 6120, 975, 495}, 12, A::Viewer},
    {"Command3", "新手指引", {2280, 6120, 1215, 495}, 12, A::Guide, yellow},
    {"Command2", "完    成", {7680, 6120, 975, 495}, 12, A::Finish},
};
constexpr const char* courseFinish[] = {"輸入法介紹", "學習課程"};

// Each Practice button carries the full path that startPractice hands to startOrSay; 字母使用 has no
// path of its own and goes through startSeekdisc instead.
constexpr PageButton practiceButtons[] = {
    {"Command1", "綜合練習", {240, 840, 1215, 495}, 12, A::Practice, 0, "C:\\lxtyp\\mixdrill.exe"},
    {"Command4", "砌字遊戲", {240, 2280, 1215, 495}, 12, A::Practice, 0, "C:\\lxtyp\\Match.exe"},
    {"Command2", "打字練習", {240, 3000, 1215, 495}, 12, A::Practice, 0, "C:\\lxtyp\\firstkey.exe"},
    {"Command3", "完    成", {7800, 6240, 1215, 495}, 12, A::Finish},
    {"Command5", "字母使用", {240, 1560, 1215, 495}, 12, A::Seekdisc},
    {"Command6", "新手指引", {240, 4800, 1215, 495}, 12, A::Guide, yellow},
    {"Command7", "使用手冊", {240, 120, 1215, 495}, 12, A::Handbook, rgb(255, 192, 192)},
};
constexpr const char* practiceFinish[] = {"晶格練習", "輸入法介紹", "學習課程"};

// Fields in PageDesign order: caption, border style, taskbar, back colour, client size, picture
// rectangle and name, labels, buttons, guide pop-up, disc search, pages to hide. Border style 0
// leaves the intro page without a control box.
const PageDesign introPage{"",
                           0,
                           false,
                           rgb(224, 224, 224),
                           9840,
                           7425,
                           {0, 0, 9810, 7455},
                           "intro-background",
                           introLabels,
                           introButtons,
                           "IntroInfrm",
                           true,
                           introFinish};
const PageDesign coursePage{"晶格教學課程",
                            1,
                            true,
                            syscolors::highlightText,
                            9675,
                            7170,
                            {-240, 0, 9930, 7215},
                            "course-background",
                            courseLabels,
                            courseButtons,
                            "CrsInfrm",
                            true,
                            courseFinish};
// The empty span leaves the practice page without labels, only its picture and its seven buttons.
const PageDesign practicePage{"晶格中文vivo遊戲",
                              1,
                              true,
                              syscolors::buttonFace,
                              9525,
                              7545,
                              {-120, -120, 9690, 7695},
                              "practice-background",
                              {},
                              practiceButtons,
                              "infrm",
                              false,
                              practiceFinish};

constexpr const char* handbook = "c:\\lxtyp\\晶格輸入法 手冊.exe";

}  // namespace

// Returns one of three namespace-scope tables, so a CoursePage may keep a reference to it; any
// other name throws std::out_of_range.
const PageDesign& pageDesign(const std::string& page) {
    if (page == "輸入法介紹") return introPage;
    if (page == "學習課程") return coursePage;
    if (page == "晶格練習") return practicePage;
    throw std::out_of_range("no page " + page);
}

void registerCoursePages(Application& app, CourseModule& module) {
    // Each factory holds the module by reference and the name as a pointer to a literal, so the
    // module must outlive every page the application creates.
    for (const char* name : {"輸入法介紹", "學習課程", "晶格練習"})
        app.registerForm(name, [&module, name](Application& a) {
            return std::make_unique<CoursePage>(a, name, module, pageDesign(name));
        });
}

CoursePage::CoursePage(Application& app, std::string name, CourseModule& module, const PageDesign& design)
    : Form(app, std::move(name)), module_(module), design_(design) {}

void CoursePage::design() {
    const PageDesign& d = design_;
    setCaption(d.caption);
    setBorderStyle(d.borderStyle);
    // Style 0 (the intro page) goes without a control box; the other two, with style 1, keep it
    // but lose both size buttons.
    setControlBox(d.borderStyle != 0);
    setMaxButton(false);
    setMinButton(false);
    setShowInTaskbar(d.showInTaskbar);
    setBackColor(d.backColor);
    setClientSize(d.clientWidth, d.clientHeight);
    setStartPosition(StartPosition::CenterScreen);
    setWindowState(WindowState::Maximized);
    setIcon(app().designPicture("course-icon", 32, 32));

    auto& background = place<Image>(*this, "Image1", d.background);
    background.setStretch(true);
    background.setPicture(app().designPicture(d.backgroundPicture, 374, 329));
    // A click on the background does nothing but take the guide pop-up away.
    background.Click = [this] { hideGuide(); };
    for (const PageLabel& l : d.labels) {
        auto& label = place<Label>(*this, l.name, l.rect);
        label.setCaption(l.caption);
        label.setFont(font(l.size, l.bold, l.fontName));
        label.setForeColor(l.fore);
        label.setBackOpaque(false);
        label.setWordWrap(true);
    }
    for (const PageButton& b : d.buttons) {
        auto& button = place<CommandButton>(*this, b.name, b.rect);
        button.setCaption(b.caption);
        button.setFont(font(b.size));
        if (b.face) {
            button.setGraphical(true);
            button.setBackColor(b.face);
        }
        // b refers into a table of static storage, so capturing it by reference stays valid for
        // the window's whole life.
        button.Click = [this, &b] { clicked(b); };
    }
}

void CoursePage::Form_Load() {
    // Only the two slide-show pages search; startPractice on the practice page later returns to
    // the discRoot they stored.
    if (!design_.searchesDisc) return;
    DiscLocation disc = findDiscRoot(app());
    module_.videoDir = disc.videoDir;
    module_.discRoot = disc.discRoot;
    module_.discLetter = disc.discLetter;
}

void CoursePage::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    // Closed through its frame, a page returns to the menu as 完成 does, and stays loaded.
    if (mode != UnloadMode::FormControlMenu) return;
    cancel = true;
    finish();
}

void CoursePage::clicked(const PageButton& b) {
    switch (b.action) {
        case A::Viewer: startViewer(); break;
        case A::Guide: toggleGuide(); break;
        case A::Finish: finish(); break;
        case A::Practice: startPractice(b.program); break;
        case A::Seekdisc: startSeekdisc(); break;
        case A::Handbook:
            hideGuide();
            startOrSay(app(), handbook);
            break;
    }
}

void CoursePage::hideGuide() { module_.hideGuide(app(), design_.guide); }

void CoursePage::toggleGuide() { module_.toggleGuide(app(), design_.guide); }

void CoursePage::finish() {
    hideGuide();
    // Timer1 of 晶格介紹 is set to tick every 2000 ms before that window shows; the copy's progress
    // window Form1 and the listed pages are hidden first.
    app().loadedForm("晶格介紹").get<TimerControl>("Timer1").setInterval(2000);
    app().form("Form1").hide();
    for (const char* page : design_.hideOnFinish) app().form(page).hide();
    app().form("晶格介紹").show();
}

void CoursePage::startViewer() {
    hideGuide();
    FileSystem& files = app().files();
    // A viewer that cannot be started is passed over in silence; the page stays as it is.
    if (module_.discLetter.empty()) return;
    files.setCurrentDrive(module_.discLetter[0]);
    files.setCurrentDirectory(module_.videoDir);
    app().starter().start({module_.videoDir + "ppview32.exe", WindowStyle::NormalFocus});
}

void CoursePage::startPractice(const char* program) {
    hideGuide();
    FileSystem& files = app().files();
    files.setCurrentDrive('c');
    files.setCurrentDirectory("c:\\lxtyp\\");
    startOrSay(app(), program);
    files.setCurrentDirectory(module_.discRoot);
}

void CoursePage::startSeekdisc() {
    hideGuide();
    app().files().setCurrentDrive('c');
    // The relative path resolves against drive c's current folder; only when that start fails does
    // startOrSay try the full path C:\lxtyp\seekdisc.exe.
    if (app().starter().start({"lxtyp\\seekdisc.exe", WindowStyle::NormalFocus})) return;
    startOrSay(app(), "C:\\lxtyp\\seekdisc.exe");
}

}  // namespace lx::launcher
