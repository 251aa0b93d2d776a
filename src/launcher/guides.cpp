/*
 * Builds the four guide pop-ups that explain the menu and its pages, each from one constant
 * design: a stretched picture, coloured labels, optional frames and red lines, and on the practice
 * guide a locked box of study steps. guideNames and guides are parallel arrays, so a name's index
 * picks its design, and registerGuides gives the application a factory per name. A click on the
 * picture or on a label marked to hide, or a close through the title bar, hides the pop-up and
 * flips the module's guideHidden, keeping it in step with the pages' 新手指引 toggle.
 */
#include "launcher/guides.h"

#include <stdexcept>

#include "forms/text_controls.h"
#include "launcher/design.h"

namespace lx::launcher {

using namespace lx::forms;

namespace {

constexpr Color red = rgb(255, 0, 0);
constexpr Color black = rgb(0, 0, 0);

// These labels lie inside the two frames of opinFrames: Label1 to Label3 within the first (x 240
// to 3495, y 2280 to 3495), Label4 within the second (x 240 to 1335, y 1800 to 2655).
constexpr GuideLabel opinLabels[] = {
    {"Label1", "介紹晶格中文輸入法", {360, 3120, 2190, 270}, rgb(192, 255, 192), black, true, true, true, false, false, true},
    {"Label2", "開啟晶格5分鐘課程", {1080, 2760, 2070, 270}, rgb(255, 192, 192), black, true, true, true, false, false, true},
    {"Label3", "晶格練習遊戲", {1920, 2400, 1470, 270}, rgb(192, 255, 255), black, true, true, true, false, false, true},
    {"Label4", "使用手冊完整課程", {360, 1835, 840, 780}, syscolors::window, syscolors::windowText, true, false, false, false,
     false, true},
};
constexpr Rect opinFrames[] = {{240, 2280, 3255, 1215}, {240, 1800, 1095, 855}};

constexpr GuideLabel introLabels[] = {
    {"Label1", "先按繼續，再選擇晶格輸入法介紹，再按放映。", {2760, 1440, 2415, 735}, 0, red, false, false, false, false, true,
     true},
};
// Line1 ends at x 2760, the left edge of Label1; Line2 starts at x 4200, inside that label's
// width.
constexpr GuideLine introLines[] = {{"Line1", 1560, 1200, 2760, 1560, 3}, {"Line2", 4200, 1920, 4920, 2640, 3}};

constexpr GuideLabel courseLabels[] = {
    {"Label1", "先按開始按鈕，再選擇教學課程，再按放映。", {1800, 1320, 2775, 615}, 0, red, false, false, false, false, true,
     true},
};
constexpr GuideLine courseLines[] = {{"Line1", 840, 1320, 1800, 1560, 2}, {"Line2", 3960, 1800, 4560, 2520, 2}};

// Five rows: a name on the left, what it is on the right.
constexpr Color nameFace = syscolors::buttonFace;
// The name labels share nameFace and stand at the same left and width (240, 1215) as the practice
// page's buttons.
constexpr GuideLabel practiceLabels[] = {
    {"Label9", "使用手冊", {240, 120, 1215, 375}, rgb(255, 192, 192), black, true, true, false, true, false, false},
    {"Label10", "完整的晶格輸入法使用方法詳述。", {1560, 120, 4455, 375}, syscolors::window, syscolors::windowText, true, true,
     false, false, false, false},
    {"Label1", "綜合練習", {240, 840, 1215, 375}, nameFace, black, true, true, false, true, false, true},
    {"Label5",
     "內分三組，1)是字母的位置練習，2)是字母位置考驗，可用F4;F5;F6;F7;F8來對字母代表字形的認識，3)打字練習，模擬真實輸入文字的最後關鍵。",
     {1560, 525, 4455, 1020}, rgb(255, 255, 192), black, true, true, false, false, false, true},
    {"Label4", "字母使用", {240, 1725, 1215, 375}, nameFace, black, true, true, false, true, false, true},
    {"Label8", "此乃晶格字母的核心練習，認識字母代表字形的練習。", {1560, 1680, 4455, 525}, rgb(255, 192, 192), black, true, true,
     false, false, false, true},
    {"Label2", "砌字遊戲", {240, 2280, 1215, 375}, nameFace, black, true, true, false, true, false, true},
    {"Label6", "給初學者體驗晶格字母砌字的方便易用。", {1560, 2355, 4455, 285}, syscolors::window, syscolors::windowText, true,
     true, false, false, false, true},
    {"Label3", "打字練習", {240, 2835, 1215, 375}, nameFace, black, true, true, false, true, false, true},
    {"Label7", "要先完成所有練習才能應付此練習。此乃真實打字練習。", {1560, 2760, 4455, 540}, rgb(255, 255, 255), black, true,
     true, false, false, false, true},
};

// Entry k belongs to guideNames[k], so both arrays must keep the same order and length; only the
// practice guide sets studySteps.
const GuideDesign guides[] = {
    {"晶格輸入法課程及介紹", 6045, 4020, {0, 0, 6045, 4035}, "opinfrm-picture", 643, 453, opinLabels, opinFrames, {}, false, 2400, 0},
    {"介紹晶格輸入法", 5490, 5625, {0, -240, 5535, 5895}, "introinfrm-picture", 425, 400, introLabels, {}, introLines, false, 3600, 0},
    {"晶格速成課程", 5100, 5370, {-120, -240, 5295, 5655}, "crsinfrm-picture", 425, 401, courseLabels, {}, courseLines, false, 3600, 0},
    // The practice page leaves 6345 twips between its column of buttons and 完成, too little for
    // the 6390 of its design and a window frame: 270 narrower, its picture with it, it stands clear.
    {"晶格練習介紹", 6120, 6615, {0, 0, 6105, 6615}, "practice-background", 374, 329, practiceLabels, {}, {}, true, 1530, 0},
};
constexpr const char* guideNames[] = {"opinfrm", "IntroInfrm", "CrsInfrm", "infrm"};

constexpr const char* studySteps =
    "學習步驟：\r\n1) 先看使用手冊\r\n2) 開啟綜合練習第一組作位置的認識\r\n3) 練習字母使用\r\n4) 回到綜合練習第二部份，並使用\r\n"
    "F4,F5,F6,F7,F8鍵加強難度\r\n5) 綜合練習第三部份\r\n6) 開啟打字練習加強訓練\r\n";

}  // namespace

// A linear search over guideNames: "CrsInfrm" sits at index 2 and gets the 晶格速成課程 design; any
// other name throws std::out_of_range.
const GuideDesign& guideDesign(const std::string& guide) {
    for (std::size_t k = 0; k < std::size(guideNames); ++k)
        if (guide == guideNames[k]) return guides[k];
    throw std::out_of_range("no guide " + guide);
}

void registerGuides(Application& app, CourseModule& module) {
    for (const char* name : guideNames)
        app.registerForm(name, [&module, name](Application& a) {
            return std::make_unique<GuideForm>(a, name, module, guideDesign(name));
        });
}

GuideForm::GuideForm(Application& app, std::string name, CourseModule& module, const GuideDesign& design)
    : Form(app, std::move(name)), module_(module), design_(design) {}

void GuideForm::design() {
    const GuideDesign& d = design_;
    setCaption(d.caption);
    setClientSize(d.clientWidth, d.clientHeight);
    // The design's left and top place each pop-up at a fixed spot, not at the screen centre.
    setStartPosition(StartPosition::Manual);
    setPosition(d.left, d.top);
    setIcon(app().designPicture("course-icon", 32, 32));

    auto& picture = place<Image>(*this, "Image1", d.image);
    picture.setStretch(true);
    picture.setPicture(app().designPicture(d.picture, d.pictureWidth, d.pictureHeight));
    picture.Click = [this] { clicked(); };
    for (const GuideLabel& l : d.labels) {
        auto& label = place<Label>(*this, l.name, l.rect);
        label.setCaption(l.caption);
        label.setFont(font(12, l.bold));
        label.setForeColor(l.fore);
        label.setBackColor(l.back);
        label.setBackOpaque(l.opaque);
        label.setBorderStyle(l.bordered ? 1 : 0);
        label.setAutoSize(l.autoSize);
        // An auto-sized label grows on one line; the others wrap within their rectangle.
        label.setWordWrap(!l.autoSize);
        if (l.centred) label.setAlignment(Alignment::Center);
        // Only labels marked to hide answer a click; a click on any other label does nothing.
        if (l.hides) label.Click = [this] { clicked(); };
    }
    int k = 0;
    // Frames are named Shape1, Shape2 and so on, counted from 1 in table order.
    for (const Rect& r : d.frames) place<Shape>(*this, "Shape" + std::to_string(++k), r);
    for (const GuideLine& l : d.lines) {
        auto& line = add<Line>(l.name);
        line.setPoints(l.x1, l.y1, l.x2, l.y2);
        line.setBorderColor(red);
        line.setBorderWidth(l.width);
    }
    if (d.studySteps) {
        // The steps box has a fixed place, at y 4200, below the practice rows, which end at y
        // 3300.
        auto& steps = place<TextBox>(*this, "Text1", {600, 4200, 5055, 2415});
        steps.setMultiLine(true);
        steps.setLocked(true);
        steps.setBackColor(red);
        steps.setFont(font(14.25, true));
        steps.setText(studySteps);
    }
}

void GuideForm::clicked() {
    hide();
    // The ~ turns 0 into -1 and -1 into 0: a pop-up shown by 新手指引 left the flag at 0, and hiding
    // it here sets -1, so the next 新手指引 shows it again.
    module_.guideHidden = static_cast<std::int16_t>(~module_.guideHidden);
}

void GuideForm::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    // Closed through its title bar, a pop-up acts as a click on it: the flag stays in step.
    if (mode != UnloadMode::FormControlMenu) return;
    cancel = true;
    clicked();
}

}  // namespace lx::launcher
