/*
 * The manual viewer's single window: a banner, and a framed cover and one framed image per page,
 * all stacked in the same area. It also has previous and next buttons and one option per chapter.
 * pageNumber_ is the shared state: 0 for the cover, 1..pageCount for a page. Each handler changes
 * it, then hides pages and shows the one it names; a page's picture is loaded when it is shown and
 * dropped when it is hidden.
 */
#include "book/book.h"

namespace lx::book {

using namespace lx::forms;

// Each entry names its option control, its caption and the page that chapterClicked jumps to;
// chapter k is chapters[k - 1].
const Chapter chapters[chapterCount] = {
    {"Option1", "序", 5},
    {"Option2", "簡介", 6},
    {"Option3", "字母圖及口訣", 7},
    {"Option4", "字母鍵盤圖", 9},
    {"Option5", "輸入原理", 12},
    {"Option6", "字母選取", 16},
    {"Option7", "字母詳述", 18},
    {"Option8", "離合伸離表", 19},
    {"Option9", "使用方法", 20},
    {"Option10", "vivo", 31},
    {"Option11", "使用練習", 32},
    {"Option12", "補充練習", 33},
    {"Option13", "百法百中", 34},
    {"Option14", "晶格字母位置口訣", 35},
    {"Option15", "部首及字母對照表", 37},
};

namespace {

constexpr Color activeBorder = 0x8000000A;   // the system's active-border colour
constexpr Color highlightText = 0x8000000E;  // the system's highlighted-text colour
constexpr Rect pageArea = {120, 1560, 8460, 6615};

template <class T>
T& place(Form& form, const std::string& name, Rect r) {
    T& c = form.add<T>(name);
    c.setRect(r);
    return c;
}

// Widths by option: 1455 for the third, 1815 from the fourteenth on, 1215 for the rest.
int optionWidth(int k) {
    if (k == 3) return 1455;
    if (k >= 14) return 1815;
    return 1215;
}

}  // namespace

std::string pagePictureName(int page) { return "page" + std::to_string(page); }

void registerBook(Application& app) { app.registerForm<Form1>("Form1"); }

Form1::Form1(Application& app, std::string name) : Form(app, std::move(name)) {}

void Form1::design() {
    setCaption("晶格中文輸入法手冊");
    setClientSize(7080, 6630);
    setBackColor(activeBorder);
    setWindowState(WindowState::Maximized);
    setIcon(app().designPicture(iconPicture, 32, 32));

    auto& banner = place<Image>(*this, "Imagetop", {120, 0, 8405, 1545});
    banner.setStretch(true);
    banner.setPicture(app().designPicture(bannerPicture, 232, 55));

    // The cover first: the pages lie above it. A page gets its picture when it is shown and gives
    // it up when hidden, so that the window holds one or two pages' pixels, not all of them.
    auto framedPicture = [this](const std::string& name) -> Image& {
        auto& image = add<Image>(name);
        image.setBorderStyle(1);
        image.setRect(pageArea);
        return image;
    };
    setFramedPicture(framedPicture("Ltix"), coverPicture);
    for (int n = 1; n <= pageCount; ++n) framedPicture("Image" + std::to_string(n)).setVisible(false);

    auto& heading = place<Label>(*this, "Label3", {9000, 480, 1515, 435});
    heading.setCaption("課程選擇");
    Font headingFont;
    headingFont.name = "新細明體";
    headingFont.size = 18;
    heading.setFont(headingFont);
    heading.setBorderStyle(1);
    heading.setBackColor(highlightText);
    heading.Click = [this] { Label3_Click(); };

    place<Label>(*this, "Label2", {10125, 3120, 615, 255}).setCaption("上一頁");
    place<Label>(*this, "Label1", {10125, 4920, 735, 255}).setCaption("下一頁");

    // Tab order: Command1, Command2, the chapter options, Command3.
    auto& next = place<CommandButton>(*this, "Command1", {10080, 4440, 615, 375});
    next.setGraphical(true);
    next.setPicture(app().designPicture(nextArrowPicture, 35, 16));
    next.Click = [this] { Command1_Click(); };
    auto& previous = place<CommandButton>(*this, "Command2", {10080, 3480, 615, 375});
    previous.setGraphical(true);
    previous.setPicture(app().designPicture(previousArrowPicture, 34, 16));
    previous.Click = [this] { Command2_Click(); };
    for (int k = 1; k <= chapterCount; ++k) {
        const Chapter& c = chapters[k - 1];
        // Options stack 360 apart from 1080: option 1 has top 1080, option 15 has 1080 + 14 * 360
        // = 6120.
        auto& option = place<OptionButton>(*this, c.option, {8760, 1080 + 360 * (k - 1), optionWidth(k), 495});
        option.setCaption(c.caption);
        option.Click = [this, k] { chapterClicked(k); };
    }
    auto& end = place<CommandButton>(*this, "Command3", {9240, 7680, 975, 495});
    end.setCaption("結    束");
    end.Click = [this] { Command3_Click(); };
    int position = 0;
    // Tab indexes run 0 and 1 for the arrows, then one per option from 2, and Command3 comes after
    // them.
    for (const char* name : {"Command1", "Command2"}) get(name).setTabIndex(position++);
    for (const Chapter& c : chapters) get(c.option).setTabIndex(position++);
    get("Command3").setTabIndex(position);
}

Control& Form1::page(int n) const { return get("Image" + std::to_string(n)); }

void Form1::setFramedPicture(Control& image, const std::string& picture) {
    image.setPicture(app().designPicture(picture, pageWidthPx, pageHeightPx));
    image.setRect(pageArea);  // the picture inside its border: the picture sized the image
}

void Form1::showPage(int n) {
    Control& p = page(n);
    // A page that is already loaded keeps its picture rather than being decoded again.
    if (!p.picture()) setFramedPicture(p, pagePictureName(n));
    p.setVisible(true);
}

void Form1::hidePage(int n) {
    Control& p = page(n);
    p.setVisible(false);
    // Dropping the picture frees its pixels; showPage loads it again the next time.
    p.setPicture(nullptr);
}

void Form1::Form_Load() {
    // Starting at 0 makes the first next click land on page 1.
    pageNumber_ = 0;
    app().msgBox(screenNotice);
}

void Form1::leaveCover() {
    get("Ltix").setVisible(false);
    // Every chapter option is cleared as the reader moves on by the arrows or the heading.
    for (const Chapter& c : chapters) get<OptionButton>(c.option).setValue(false);
}

void Form1::hidePages() {
    for (int n = pageCount; n >= 1; --n) hidePage(n);
}

void Form1::Command1_Click() {
    leaveCover();
    ++pageNumber_;
    // With pageNumber_ at pageCount, one more click goes past it; the cover returns and
    // pageNumber_ is reset to 0.
    if (pageNumber_ >= 1 && pageNumber_ <= pageCount) {
        hidePages();
        showPage(pageNumber_);
    } else if (pageNumber_ > pageCount) {
        pageNumber_ = 0;
        hidePages();
        get("Ltix").setVisible(true);
    }
}

void Form1::Command2_Click() {
    leaveCover();
    --pageNumber_;
    // From page 1 or the cover the count drops below 1 and the cover returns; otherwise only the
    // page just left, pageNumber_ + 1, needs hiding.
    if (pageNumber_ < 1) {
        hidePages();
        get("Ltix").setVisible(true);
        pageNumber_ = 0;
    } else {
        showPage(pageNumber_);
        hidePage(pageNumber_ + 1);
    }
}

void Form1::chapterClicked(int k) {
    // Unlike the arrows, this does not call leaveCover, so the cover stays visible under the page
    // and the options keep their state.
    pageNumber_ = static_cast<std::int16_t>(chapters[k - 1].page);
    hidePages();
    showPage(pageNumber_);
}

void Form1::Label3_Click() {
    leaveCover();
    pageNumber_ = 0;
    hidePages();
    get("Ltix").setVisible(true);
}

void Form1::Command3_Click() { app().end(); }

}  // namespace lx::book
