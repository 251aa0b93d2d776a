/*
 * Builds and registers the navigation windows around the lessons: the group hub Form58, three
 * letter choosers Form59 to Form61 made from one class with a table each, and the help window
 * Form62. Form58 picks a group and opens its chooser. A chooser's selected option then opens a
 * lesson, goes back to Form58 or ends the program. The window that opens the next one hides itself
 * rather than unloading. Each ChooserTable gives sizes, captions and a list of ChooserOption rows,
 * and LetterChooser turns row k into the control Option(k+1). Form58 also fills Module::discRoot
 * each time it loads.
 */
#include "keydrill/shell.h"

#include "common/disc_search.h"
#include "keydrill/lesson_form.h"
#include "platform/big5.h"

namespace lx::keydrill {

using namespace lx::forms;

namespace {

using A = ChooserOption::Action;

// Each row holds a caption, an action, the form it opens (empty for End), a rect, a fore colour, a
// font size and a bold flag. The captions pass through withGlyphs at design. The row order fixes
// both the OptionN name and the starting tab order.
constexpr ChooserOption group1Options[] = {
    {"加【{FA60}】", A::Lesson, "Form1", {1560, 1440, 1695, 615}, 0x00800000, 14.25, false},
    {"減【{FA66}】", A::Lesson, "Form2", {1560, 2520, 1695, 615}, 0x00800000, 14.25, false},
    {"乘【{FA67}】", A::Lesson, "Form3", {1560, 3720, 1695, 615}, 0x00800000, 14.25, false},
    {"星【{FAA3}】", A::Lesson, "Form4", {1560, 4800, 1695, 615}, 0x00800000, 14.25, false},
    {"除【{FA6E}】 、捺【{FA6F}】、 點【{FA63}】", A::Lesson, "Form5", {4560, 1560, 4455, 615}, 0x00800000, 14.25, false},
    {" 棟【{FA74}】", A::Lesson, "Form6", {4560, 2520, 1695, 615}, 0x00800000, 14.25, false},
    {"大【{FAA2}】", A::Lesson, "Form7", {4560, 3720, 1695, 615}, 0x00800000, 14.25, false},
    {"選擇組別", A::Groups, "Form58", {4560, 4560, 1695, 615}, 0x00000000, 14.25, false},
    {"完", A::End, "", {4560, 5520, 1215, 495}, 0x00000000, 14.25, false},
};

// Twenty-one lesson rows, for Form8 to Form28, then the group row and the end row. Only the end
// row uses 14.25 points.
constexpr ChooserOption group2Options[] = {
    {"上伸【{FA73}】下伸【{FA78}】", A::Lesson, "Form8", {360, 1080, 1695, 735}, 0x000000C0, 12.0, false},
    {"左伸【{FA61}】", A::Lesson, "Form9", {360, 2040, 1935, 495}, 0x000000C0, 12.0, false},
    {"右伸【{FA6D}】", A::Lesson, "Form10", {360, 3000, 1935, 495}, 0x000000C0, 12.0, false},
    {"上加伸【{FABE}】下加伸【{FAAD}】", A::Lesson, "Form11", {360, 3960, 1935, 495}, 0x000000C0, 12.0, false},
    {"上叉【{FAAF}】", A::Lesson, "Form12", {360, 4800, 1815, 855}, 0x00FF0000, 12.0, false},
    {"下叉【{FAB4}】左叉【{FA7B}】", A::Lesson, "Form13", {2520, 1200, 1695, 495}, 0x00FF0000, 12.0, false},
    {"右叉【{FAA9}】", A::Lesson, "form14", {2520, 2040, 1575, 495}, 0x00FF0000, 12.0, false},
    {"上分【{FA64}】", A::Lesson, "Form15", {2520, 3000, 1935, 495}, 0x000000FF, 12.0, false},
    {"下分【{FA62}】", A::Lesson, "Form16", {2520, 3960, 1935, 495}, 0x000000FF, 12.0, false},
    {"左分【{FA72}】", A::Lesson, "Form17", {2520, 4920, 1815, 495}, 0x000000FF, 12.0, false},
    {"右分【{FA65}】", A::Lesson, "Form18", {4680, 1080, 1815, 495}, 0x000000FF, 12.0, false},
    {"上開 【{FA68}】", A::Lesson, "Form19", {4680, 2040, 1815, 495}, 0x00008080, 12.0, false},
    {"下開 【{FA6C}】", A::Lesson, "Form20", {4680, 3000, 1815, 495}, 0x00008080, 12.0, false},
    {"左開 【{FA69}】", A::Lesson, "Form21", {4680, 3960, 1815, 495}, 0x00008080, 12.0, false},
    {"右開 【{FA6B}】", A::Lesson, "Form22", {4680, 4920, 1815, 495}, 0x00008080, 12.0, false},
    {"上山【{FAA4}】", A::Lesson, "Form23", {6720, 1080, 1815, 495}, 0x00000080, 12.0, false},
    {"下山【{FAA8}】", A::Lesson, "Form24", {6720, 2040, 1815, 495}, 0x00800080, 12.0, false},
    {"左山【{FAA5}】", A::Lesson, "Form25", {6720, 3000, 1815, 495}, 0x00800080, 12.0, false},
    {"右山【{FAA7}】", A::Lesson, "Form26", {6720, 3960, 1815, 495}, 0x00800080, 12.0, false},
    {"嘺絲【{FA7E}】", A::Lesson, "Form27", {6720, 4920, 1695, 495}, 0x00800080, 12.0, false},
    {"艇仔【{FABC}】", A::Lesson, "Form28", {1320, 5760, 1695, 495}, 0x00800080, 12.0, false},
    {"選擇組別", A::Groups, "Form58", {3840, 5760, 1575, 495}, 0x00000000, 12.0, false},
    {"完", A::End, "", {6240, 5760, 1215, 495}, 0x00000000, 14.25, false},
};

// The rows for Form56 and Form57 open the two lessons whose tables appear above. Command1_Click
// opens a lesson only when the application has a form registered under the row's name. Here the
// end row alone is bold, at 18 points.
constexpr ChooserOption group3Options[] = {
    {"正日【{FA7D}】", A::Lesson, "Form29", {240, 1320, 1575, 495}, 0x000000C0, 11.25, false},
    {"橫日【{FABB}】", A::Lesson, "Form30", {240, 2160, 1575, 495}, 0x000000C0, 11.25, false},
    {"月【{FAC2}】", A::Lesson, "Form31", {240, 3000, 1575, 495}, 0x000000C0, 11.25, false},
    {"口【{FA6A}】", A::Lesson, "Form32", {240, 3840, 1575, 495}, 0x000000C0, 11.25, false},
    {"一口【{FAB2}】", A::Lesson, "Form33", {240, 4680, 1575, 495}, 0x000000C0, 11.25, false},
    {"口一【{FAA6}】", A::Lesson, "Form34", {240, 5520, 1575, 495}, 0x000000C0, 11.25, false},
    {"正工【{FA70}】橫工【{FABA}】橫丰【{FAB9}】", A::Lesson, "Form35", {2040, 1200, 1575, 735}, 0x00800000, 11.25, false},
    {"正丰【{FAB0}】", A::Lesson, "form36", {2040, 2160, 1575, 495}, 0x00800000, 11.25, false},
    {"夕【{FAAE}】", A::Lesson, "form37", {2040, 3000, 1575, 495}, 0x00800000, 11.25, false},
    {"女【{FAA1}】", A::Lesson, "Form38", {2040, 3840, 1575, 495}, 0x00800000, 11.25, false},
    {"上【{FAAA}】", A::Lesson, "Form39", {2040, 4680, 1575, 495}, 0x00800000, 11.25, false},
    {"下【{FAAB}】斤【{FAB8}】", A::Lesson, "Form40", {2040, 5520, 1335, 735}, 0x00800000, 11.25, false},
    {"上天【{FA7C}】", A::Lesson, "Form41", {3840, 1320, 1575, 495}, 0x00FF0000, 11.25, false},
    {"下天【{FAAC}】", A::Lesson, "Form42", {3840, 2160, 1575, 495}, 0x00FF0000, 11.25, false},
    {"上土【 {FABF} 】", A::Lesson, "Form43", {3840, 3000, 1575, 495}, 0x00FF0000, 11.25, false},
    {"下土【{FAC0}】", A::Lesson, "Form44", {3840, 3840, 1575, 495}, 0x00FF0000, 11.25, false},
    {"正半【{FAB3}】", A::Lesson, "Form45", {3840, 4680, 1575, 495}, 0x00FF0000, 11.25, false},
    {"橫半【{FA7A}】", A::Lesson, "Form46", {3840, 5520, 1575, 495}, 0x00FF0000, 11.25, false},
    {"正虫【{FAB5}】", A::Lesson, "Form47", {5640, 1320, 1575, 495}, 0x000040C0, 11.25, false},
    {"下虫【{FAB7}】虫仔【{FA79}】", A::Lesson, "Form48", {5640, 2160, 1575, 495}, 0x000040C0, 11.25, false},
    {"蛇仔【{FAB1}】", A::Lesson, "Form49", {5640, 3000, 1575, 495}, 0x000040C0, 11.25, false},
    {"正目【{FABD}】", A::Lesson, "Form50", {5640, 3840, 1575, 495}, 0x000040C0, 11.25, false},
    {"橫目【{FAB6}】", A::Lesson, "Form51", {5640, 4680, 1575, 495}, 0x000040C0, 11.25, false},
    {"上左角【{FA76}】", A::Lesson, "Form52", {5640, 5520, 1815, 495}, 0x000040C0, 11.25, false},
    {"下左角【{FA77}】", A::Lesson, "Form53", {7440, 1320, 1815, 495}, 0x00004000, 11.25, false},
    {"上右角【{FA71}】", A::Lesson, "Form55", {7440, 2160, 1815, 495}, 0x00004000, 11.25, false},
    {"下右角【{FA75}】", A::Lesson, "Form56", {7440, 3000, 1815, 495}, 0x00004000, 11.25, false},
    {"田【{FAC1}】", A::Lesson, "Form57", {7440, 3840, 1575, 495}, 0x00004000, 11.25, false},
    {"選擇組別", A::Groups, "Form58", {7440, 4680, 1575, 495}, 0x00004000, 12.0, false},
    {"完", A::End, "", {7440, 5520, 735, 495}, 0x00000000, 18.0, true},
};

// Index 0 holds group 1. chooserTable(g) reads entry g - 1, and registerKeydrill passes g = 1 to
// 3.
const ChooserTable chooserTables[3] = {
    {9480, 6495, "第一組字母選擇", {120, 0, 9255, 6735}, {2640, 240, 3420, 555}, 27.75, "第一組", {3360, 960, 1575, 375},
     0x008000, 20.25, {7440, 5880, 1095, 495}, group1Options},
    {9480, 6510, "第二組字母選擇", {120, 0, 9375, 6735}, {2640, 120, 2880, 480}, 24, "第二組", {3720, 720, 990, 315},
     0x008000, 15.75, {8160, 5760, 1095, 495}, group2Options},
    {9480, 6510, "第三組字母選擇", {120, 0, 9255, 6615}, {3240, 120, 2880, 480}, 24, "第三組", {4200, 720, 1080, 360},
     0x0000C0, 18, {8160, 5880, 1095, 495}, group3Options},
};

// Every font in these windows uses the default face, except Form62's heading.
Font font(double size, bool bold = false, const char* name = "新細明體") {
    Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    return f;
}

// Adds a control of type T under name to form, inside container when one is given, then sets its
// rect and returns the control for further setup. index is passed to Form::add: Form62 gives
// indices 0 and 1 to its two Label3 and two Label4 controls, and -1 everywhere else.
template <class T>
T& place(Form& form, const char* name, Rect r, Control* container = nullptr, int index = -1) {
    T& c = form.add<T>(name, index, container);
    c.setRect(r);
    return c;
}

}  // namespace

// The ChooserTable for a group numbered 1 to 3.
const ChooserTable& chooserTable(int group) { return chooserTables[group - 1]; }

// Registers factories, so each window is built only when first asked for. The Form58 factory
// captures module by reference, so module must outlive app's forms. Each chooser factory captures
// its own name and group number by value: g = 1, 2, 3 gives Form59, Form60, Form61 (58 + g). The
// lessons are registered last.
void registerKeydrill(Application& app, Module& module) {
    app.registerForm("Form58", [&module](Application& a) { return std::make_unique<Form58>(a, "Form58", module); });
    for (int g = 1; g <= 3; ++g) {
        std::string name = "Form" + std::to_string(58 + g);
        app.registerForm(name, [name, g](Application& a) { return std::make_unique<LetterChooser>(a, name, chooserTable(g)); });
    }
    app.registerForm<Form62>("Form62");
    registerLessons(app, module);
}

// ---- Form58 ----

Form58::Form58(Application& app, std::string name, Module& module) : Form(app, std::move(name)), module_(module) {}

// Lays out the hub: four labels inside the frame, four options, an OK button, a quit button and a
// menu that reaches each chooser, the help window and the end.
void Form58::design() {
    setCaption(windowCaption);
    setClientSize(9705, 6720);
    setBackColor(0xFFFBFF);
    auto& frame = place<Frame>(*this, "Frame1", {0, 0, 9735, 6735});
    frame.setCaption("字母選擇");
    frame.setBackColor(0xC0E0FF);
    frame.setFont(font(9));
    struct LabelSpec { const char* name; const char* caption; Rect rect; double size; Color fore; };
    const LabelSpec labels[] = {
        {"Label1", "字母使用練習", {240, 240, 3240, 525}, 26.25, 0xC00000},
        {"Label2", "( 基本筆劃 )", {2760, 1395, 1335, 255}, 12, 0x000000},
        {"Label3", "( 基本筆劃組合 )", {4560, 2715, 2175, 375}, 12, 0x000000},
        {"Label4", "( 基本字形 )", {6600, 4095, 1575, 255}, 12, 0x000000},
    };
    for (auto& l : labels) {
        auto& label = place<Label>(*this, l.name, l.rect, &frame);
        label.setCaption(l.caption);
        label.setFont(font(l.size));
        label.setForeColor(l.fore);
        label.setBackColor(0xC0E0FF);
    }
    struct OptionSpec { const char* name; const char* caption; Rect rect; Color back; };
    const OptionSpec options[] = {
        {"Option1", "第一組", {960, 1200, 1335, 615}, 0xC0E0FF},
        {"Option2", "第二組", {2760, 2520, 1335, 615}, 0xC0E0FF},
        {"Option3", "第三組", {4680, 3960, 1335, 615}, 0xC0E0FF},
        {"Option4", "完", {960, 3240, 1695, 615}, 0xFFFBFF},
    };
    // Option k's Click passes k + 1, so the number matches the control's name, Option1 to Option4,
    // which optionClicked and Command1_Click look up by name.
    for (int k = 0; k < 4; ++k) {
        auto& o = place<OptionButton>(*this, options[k].name, options[k].rect);
        o.setCaption(options[k].caption);
        o.setBackColor(options[k].back);
        o.setForeColor(0xC00000);
        o.setFont(font(15.75));
        o.Click = [this, k] { optionClicked(k + 1); };
    }
    auto& ok = place<CommandButton>(*this, "Command1", {1320, 5280, 1095, 495});
    ok.setCaption("確   定");
    ok.setFont(font(12));
    ok.Click = [this] { Command1_Click(); };
    auto& quit = place<CommandButton>(*this, "Command2", {7080, 5280, 1215, 495});
    quit.setCaption("結   束");
    quit.setFont(font(12));
    quit.Click = [this] { app().end(); };

    // The menu opens the group choosers directly, with no option selected first.
    addMenu("chosefirst", "第一組[&F]", [this] { openAndHide("Form59"); });
    addMenu("chosesecond", "第二組[&S]", [this] { openAndHide("Form60"); });
    addMenu("chosethird", "第三組[&T]", [this] { openAndHide("Form61"); });
    addMenu("intro", "說明[&H]", [this] { app().form("Form62").show(); });
    addMenu("exit", "完[&E]", [this] { app().end(); });
}

// discRoot is searched again on every load and stored in the shared module. The tab indices are
// reset to 0 to 3 in option order.
void Form58::Form_Load() {
    get("Command1").setVisible(true);
    module_.discRoot = findDiscRoot(app()).discRoot;
    for (int k = 1; k <= 4; ++k) get("Option" + std::to_string(k)).setTabIndex(k - 1);
}

// Sends a Tab first and then makes the next option the first in tab order. For example, a click on
// Option2 gives Option3 tab index 0. After Option4, the order goes back to 0 to 3.
void Form58::optionClicked(int k) {
    app().sendKeys("{tab}");
    if (k < 4) {
        get("Option" + std::to_string(k + 1)).setTabIndex(0);
    } else {
        for (int i = 1; i <= 4; ++i) get("Option" + std::to_string(i)).setTabIndex(i - 1);
    }
}

// Acts on the first selected option only, and does nothing when none is selected. Options 1 to 3
// open Form59 to Form61 through choosers[k - 1].
void Form58::Command1_Click() {
    static const char* const choosers[] = {"Form59", "Form60", "Form61"};
    for (int k = 1; k <= 4; ++k) {
        if (!get<OptionButton>("Option" + std::to_string(k)).value()) continue;
        if (k == 4) app().end();
        openAndHide(choosers[k - 1]);
        return;
    }
}

// Shows the target window before hiding this one.
void Form58::openAndHide(const char* formName) {
    app().form(formName).show();
    hide();
}

void Form58::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    // Closing the hub through its frame ends the program, as its end commands do: a hidden hub
    // would leave the program running without a window.
    (void)cancel;
    if (mode == UnloadMode::FormControlMenu) app().end();
}

// ---- letter choosers ----

LetterChooser::LetterChooser(Application& app, std::string name, const ChooserTable& table)
    : Form(app, std::move(name)), table_(table) {}

// Everything variable comes from table_, a reference into the static chooserTables, which lasts
// for the whole run.
void LetterChooser::design() {
    setCaption(windowCaption);
    setClientSize(table_.clientWidth, table_.clientHeight);
    setBackColor(0xFFFBFF);
    auto& frame = place<Frame>(*this, "Frame1", table_.frameRect);
    frame.setCaption(table_.frameCaption);
    frame.setBackColor(0xFFFBFF);
    frame.setFont(font(9));
    auto& heading = place<Label>(*this, "Label1", table_.headingRect, &frame);
    heading.setCaption("字母使用練習");
    heading.setForeColor(0xC000C0);
    heading.setBackColor(0xFFFBFF);
    heading.setFont(font(table_.headingSize));
    auto& group = place<Label>(*this, "Label2", table_.groupRect, &frame);
    group.setCaption(table_.groupCaption);
    group.setForeColor(table_.groupColor);
    group.setBackColor(0xFFFBFF);
    group.setFont(font(table_.groupSize));
    // Row k, counted from 0, becomes the control Option(k+1). Its Click passes k as it stands.
    for (std::size_t k = 0; k < table_.options.size(); ++k) {
        const ChooserOption& spec = table_.options[k];
        auto& o = place<OptionButton>(*this, ("Option" + std::to_string(k + 1)).c_str(), spec.rect);
        o.setCaption(withGlyphs(spec.caption));
        o.setForeColor(spec.foreColor);
        o.setBackColor(0xFFFBFF);
        o.setFont(font(spec.fontSize, spec.bold));
        o.Click = [this, k] { optionClicked(k); };
    }
    auto& ok = place<CommandButton>(*this, "Command1", table_.okRect);
    ok.setCaption("確定");
    ok.setBackColor(0xFFC0C0);
    ok.setFont(font(15.75));
    ok.Click = [this] { Command1_Click(); };

    // Unlike the hub's menu, this one returns to Form58 instead of opening a chooser.
    addMenu("chosegroup", "組別選擇[&G]", [this] { showAndHide("Form58"); });
    addMenu("intro", "說明[&H]", [this] { app().form("Form62").show(); });
    addMenu("exit", "完[&E]", [this] { app().end(); });
}

// Gives Option(k+1) tab index k, which restores the table order.
void LetterChooser::resetTabOrder() {
    for (std::size_t k = 0; k < table_.options.size(); ++k)
        get("Option" + std::to_string(k + 1)).setTabIndex(static_cast<int>(k));
}

void LetterChooser::Form_Load() { resetTabOrder(); }

// k counts from 0, so the next option is Option(k+2). With group 1's nine rows, a click on Option9
// (k = 8) fails 9 < 9 and resets the whole order instead.
void LetterChooser::optionClicked(std::size_t k) {
    app().sendKeys("{tab}");
    if (k + 1 < table_.options.size())
        get("Option" + std::to_string(k + 2)).setTabIndex(0);
    else
        resetTabOrder();
}

// The first selected option decides what happens. Each case returns, so at most one action runs,
// and nothing happens when no option is selected.
void LetterChooser::Command1_Click() {
    for (std::size_t k = 0; k < table_.options.size(); ++k) {
        if (!get<OptionButton>("Option" + std::to_string(k + 1)).value()) continue;
        const ChooserOption& spec = table_.options[k];
        switch (spec.action) {
            case A::End:
                app().end();
                return;
            case A::Groups:
                showAndHide("Form58");
                return;
            case A::Lesson:
                // A lesson that this build does not have yet is not offered.
                if (app().hasForm(spec.opens)) showAndHide(spec.opens);
                return;
        }
    }
}

// Shows the target window before hiding this chooser.
void LetterChooser::showAndHide(const std::string& formName) {
    app().form(formName).show();
    hide();
}

void LetterChooser::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    // Closed through its frame, a chooser goes back to the group chooser and stays loaded, so
    // the navigation stays whole and its last choice is kept.
    if (mode != UnloadMode::FormControlMenu) return;
    // Cancelling the unload keeps the chooser loaded, and the group chooser is then shown in its
    // place.
    cancel = true;
    showAndHide("Form58");
}

// ---- Form62 ----

void Form62::design() {
    // A fixed help text on a grey ground. It is reached from the help menu item of both the hub
    // and every chooser.
    setCaption(windowCaption);
    setClientSize(5190, 4530);
    setBackColor(0xE0E0E0);
    auto& frame = place<Frame>(*this, "Frame1", {20, 0, 5175, 4515});
    frame.setBackColor(0xE0E0E0);
    auto& heading = place<Label>(*this, "Label1", {720, 240, 3585, 360}, &frame);
    heading.setCaption(" 晶格中文輸入法練習");
    heading.setFont(font(18, true, "標楷體"));
    heading.setForeColor(0xC00000);
    heading.setBackColor(0xFFFBFF);
    auto& how = place<Label>(*this, "Label2", {240, 720, 1215, 285}, &frame);
    how.setCaption("使用方法");
    how.setFont(font(14.25, true));
    how.setBackColor(0xFFFBFF);
    // item picks between the numbered-heading style (12 points, coloured) and the body style (9.75
    // points, word-wrapped).
    struct Text { const char* name; int index; const char* caption; Rect rect; bool item; };
    const Text texts[] = {
        {"Label3", 0, " 1) 以鍵盤作輸入", {150, 1200, 1755, 240}, true},
        {"Label4", 0, "-粉紅色數字：代表目前輸入位置，將數字下面的字母或字形部份，按照粉紅色數字左方中文字的形狀砌合，再以鍵盤按鈕作輸入(但必須以英文小寫作輸入)", {480, 1560, 4305, 795}, false},
        {"Label4", 1, "-如想選擇其中某字作練習，需先按功能鍵\"F3\"，然後再輸入所選擇位置的數字，則可輸入字母或字的某部份。", {480, 2400, 4455, 660}, false},
        {"Label3", 1, " 2) 以滑鼠作輸入", {150, 3120, 1755, 240}, true},
        {"Label5", -1, "只需以滑鼠把正確的字母或字的某部份拖至正確的空格內。", {480, 3480, 4455, 495}, false},
    };
    for (auto& t : texts) {
        auto& l = place<Label>(*this, t.name, t.rect, &frame, t.index);
        l.setCaption(t.caption);
        l.setBackColor(0xFFFBFF);
        if (t.item) {
            l.setFont(font(12));
            l.setForeColor(0xC000C0);
        } else {
            l.setFont(font(9.75));
            l.setWordWrap(true);
        }
    }
    auto& ok = place<CommandButton>(*this, "Command1", {3960, 3960, 975, 375});
    ok.setCaption("確定");
    ok.setBackColor(0xC0C0C0);
    ok.setFont(font(12));
    // OK unloads the help window itself, whereas the other windows here hide when they move on.
    ok.Click = [this] { unload(); };
}

}  // namespace lx::keydrill
