/*
 * Builds the course menu window, registers the mixdrill window factories, and opens the chosen
 * exercise. design lays out the headings, the decoration and the nine options from menuSequence,
 * and Form_Load fixes their tab order and records in module_ where the disc lies. Each option
 * click moves the focus on with a Tab and reorders the tab indices. 確  定 walks the options in
 * confirmOrder and either opens the first selected exercise window and unloads the menu, or starts
 * keydrill from the disc.
 */
#include "mixdrill/coverpage.h"

#include "common/disc_search.h"
#include "common/start_or_say.h"
#include "mixdrill/article.h"
#include "mixdrill/code_lookup.h"
#include "mixdrill/fingering.h"
#include "mixdrill/keyboard_drill.h"
#include "mixdrill/rhyme_drill.h"
#include "mixdrill/usage_drill.h"

namespace lx::mixdrill {

using namespace lx::forms;

namespace {

// One menu option: its control name, its caption and its placement; opens names the registered
// window that 確  定 shows for it.
struct MenuEntry {
    const char* option;
    const char* caption;
    Rect rect;
    const char* opens;  // the exercise window; nullptr for the start of keydrill
};

// The menu sequence: the options in their tab order.
constexpr MenuEntry menuSequence[] = {
    {"Option8", "基本練習", {600, 1560, 1575, 375}, "Form6"},
    {"Option2", "第一組字母的指法練習", {3720, 1320, 3615, 495}, "Form3"},
    {"Option3", "第二組字母的指法練習", {3720, 1920, 3495, 495}, "Form3a"},
    {"Option4", "第三組字母的指法練習", {3720, 2520, 3495, 495}, "Form3b"},
    {"Option5", "綜合三組字母的練習", {3720, 3360, 3615, 495}, "Form3c"},
    {"Option1", "晶格字母與變形之鍵盤位置", {3720, 4920, 3975, 495}, "Form1"},
    {"Option10", "字母使用練習", {600, 3480, 2415, 495}, nullptr},
    {"Option6", "文章練習", {600, 4080, 1695, 495}, "Parap"},
    {"Option7", "使用練習", {600, 4680, 2295, 495}, "Form4"},
};

// The order in which "確  定" tests the options (indices into menuSequence).
constexpr std::size_t confirmOrder[] = {5, 1, 2, 3, 4, 6, 7, 8, 0};

// Colour values put blue in the high byte and red in the low byte, so 0x0000FF is red.
constexpr Color red = 0x0000FF;
constexpr Color lightPeach = 0xC0E0FF;

}  // namespace

// Each factory holds module by reference, so module must outlive app. The four fingering drills
// share one class and differ only in the table handed to it.
void registerMixdrill(Application& app, Module1& module) {
    app.registerForm("coverpage", [&module](Application& a) { return std::make_unique<coverpage>(a, "coverpage", module); });
    app.registerForm("Form1", [&module](Application& a) { return std::make_unique<Form1>(a, "Form1", module); });
    app.registerForm("Form6", [&module](Application& a) { return std::make_unique<Form6>(a, "Form6", module); });
    app.registerForm("Form4", [&module](Application& a) { return std::make_unique<Form4>(a, "Form4", module); });
    app.registerForm("Form5", [&module](Application& a) { return std::make_unique<Form5>(a, "Form5", module); });
    const std::pair<const char*, const FingeringDrillTable*> fingeringDrills[] = {
        {"Form3", &form3Table}, {"Form3a", &form3aTable}, {"Form3b", &form3bTable}, {"Form3c", &form3cTable}};
    for (const auto& drill : fingeringDrills)
        app.registerForm(drill.first, [&module, drill](Application& a) {
            return std::make_unique<FingeringDrill>(a, drill.first, module, *drill.second);
        });
    app.registerForm("Parap", [&module](Application& a) { return std::make_unique<Parap>(a, "Parap", module); });
}

coverpage::coverpage(Application& app, std::string name, Module1& module) : MixdrillForm(app, std::move(name), module) {}

void coverpage::design() {
    setCaption("晶格輸入法練習遊戲");
    setClientSize(9660, 6990);
    setBackColor(colors::white);
    setMaxButton(false);
    setWindowState(WindowState::Maximized);

    auto& frame = place<Frame>(*this, "Frame1", {0, 0, 9705, 7035});
    frame.setCaption("晶格課程練習目錄");
    frame.setFont(font(14.25, true));
    frame.setBackColor(colors::white);
    struct Heading {
        const char* name;
        const char* caption;
        int left, top;
        Font font;
        Color color;
    };
    const Heading headings[] = {
        {"Label1", "晶格字母位置練習", 600, 1200, font(12), colors::black},
        {"Label2", "晶格字母位置考驗 1", 3720, 960, font(12), colors::black},
        {"Label3", "晶格字母位置考驗 2", 3720, 4560, font(12), colors::black},
        {"Label4", "輸入實習部份", 600, 3120, font(12), colors::black},
        {"Label5", "1", 360, 240, font(48, true, "Times New Roman"), red},
        {"Label6", "2", 3360, 0, font(48, true, "Times New Roman"), red},
        {"Label7", "3", 360, 2160, font(48, true, "Times New Roman"), red},
    };
    for (const Heading& h : headings) {
        // Headings go inside the frame with zero width and height, and setAutoSize then sizes each
        // label to its caption.
        auto& label = place<Label>(*this, h.name, {h.left, h.top, 0, 0}, -1, &frame);
        label.setCaption(h.caption);
        label.setFont(h.font);
        label.setForeColor(h.color);
        label.setBackOpaque(false);
        label.setAutoSize(true);
    }
    place<Shape>(*this, "Shape1", {7920, 480, 1335, 5895}, -1, &frame);
    auto& decoration = place<Image>(*this, "Image1", {7920, 480, 1350, 5865}, -1, &frame);
    decoration.setStretch(true);
    decoration.setPicture(app().designPicture("coverpage.Image1", 90, 455));

    for (std::size_t k = 0; k < std::size(menuSequence); ++k) {
        const MenuEntry& e = menuSequence[k];
        auto& option = place<OptionButton>(*this, e.option, e.rect);
        option.setCaption(e.caption);
        option.setFont(font(14.25, false, "標楷體"));
        option.setBackColor(lightPeach);
        // Each option passes its index into menuSequence rather than its name, so optionClicked
        // can find the entry that follows it.
        option.Click = [this, k] { optionClicked(k); };
    }
    auto& ok = place<CommandButton>(*this, "Command1", {1200, 5760, 1215, 495});
    ok.setCaption("確  定");
    ok.setMousePointer(99);
    ok.setMouseIcon(app().designPicture("pointer", 32, 32));
    ok.Click = [this] { Command1_Click(); };
    auto& quit = place<CommandButton>(*this, "Command2", {6240, 5760, 1215, 495});
    quit.setCaption("結 束");
    // 結 束 ends the whole application, not just this window.
    quit.Click = [this] { app().end(); };
}

void coverpage::Form_Load() {
    // The menu sequence, which option clicks change: the options in order, then 確  定; 結 束 last.
    int position = 0;
    for (const MenuEntry& e : menuSequence) get(e.option).setTabIndex(position++);
    get("Command1").setTabIndex(position);
    get("Command2").setTabIndex(static_cast<int>(tabOrder().size()) - 1);

    const DiscLocation disc = findDiscRoot(app());
    // Only the first three characters of the video directory are kept. startKeydrill appends
    // lxtyp\\keydrill.exe directly after them.
    module_.discRoot = disc.videoDir.substr(0, 3);
    module_.discDrive = disc.discLetter;
    module_.discDrive = module_.discRoot.substr(0, 3);
}

// Sends a Tab so the focus leaves the clicked option, then gives the next entry's option tab index
// 0. For example, clicking Option3 (entry 2) gives Option4 index 0. For Option7, the last entry,
// only the Tab is sent.
void coverpage::optionClicked(std::size_t entry) {
    app().sendKeys("{tab}");
    if (entry + 1 < std::size(menuSequence)) get(menuSequence[entry + 1].option).setTabIndex(0);
}

void coverpage::Command1_Click() {
    // Option1 is tested first and Option8 last. Only the first selected option acts, and with none
    // selected the click does nothing.
    for (std::size_t k : confirmOrder) {
        const MenuEntry& e = menuSequence[k];
        if (!get<OptionButton>(e.option).value()) continue;
        if (!e.opens) {
            startKeydrill();
            return;
        }
        // The exercises of later parts of the course are offered once they are built.
        if (!app().hasForm(e.opens)) return;
        // The exercise is shown before this menu unloads. A fingering drill comes back by showing
        // coverpage again in leave.
        app().form(e.opens).show();
        unload();
        return;
    }
}

void coverpage::startKeydrill() {
    // The current directory is switched to discDrive before keydrill is started from discRoot.
    app().files().setCurrentDirectory(module_.discDrive);
    // A disc without the program would otherwise leave the learner's 確  定 unanswered.
    startOrSay(app(), module_.discRoot + "lxtyp\\keydrill.exe");
}

}  // namespace lx::mixdrill
