/*
 * Runs the rhyme drill. Nine rhymes each cover a run of the 24 groups, and each group shows five
 * letter-variant pictures that the learner types left to right and confirms with Space.
 * Form_KeyPress stores up to five keys in typedKeys_, and showtype shows each one as a key
 * picture. Space passes the stored keys to judgeattempt, which compares them with the group's
 * code. Five attempts with at least three right move on to the rhyme's next group, or back to
 * choosing a rhyme after the rhyme's last group.
 */
#include "mixdrill/rhyme_drill.h"

#include <string>
#include <utility>

#include "mixdrill/letter_pictures.h"

namespace lx::mixdrill {

using namespace lx::forms;

namespace {

// Each rhyme names its button, the first and last group it covers, and its two caption lines for
// Label19 and Label1. The groups run from 1 to 24 with no gaps, and Command4 is left out because
// it is the rechoose button.
constexpr Rhyme rhymes[9] = {
    {"Command1", 1, 4, "", "左手分角中點月"},
    {"Command2", 5, 8, "", "右手開山圍巳口"},
    {"Command3", 9, 10, "", "加減乘除捺橫過"},
    {"Command5", 11, 14, "", "中間伸叉指四周"},
    {"Command6", 15, 16, "", "右食直棟丰三十  花枝土虫左邊留"},
    {"Command7", 17, 18, "", "左分夕四右分女  下分天人上分綢"},
    {"Command8", 19, 20, "上左角成斤反巳  上右角雙企人收", "下左角工人蛙艇  下右角蛇走沙丘"},
    {"Command9", 21, 22, "", "田半目藏於極右  右無尾撇上下走"},
    {"Command10", 23, 24, "", "左伸中日下伸午  一為大乘星如流"},
};

// Each group pairs five variant pictures with a code of five three-digit character codes, one for
// each lower-case letter to type, in the same order. Example: 101 099 115 102 100 is e c s f d,
// for e1 c1 s1 f1 d1.
constexpr RhymeGroup rhymeGroups[24] = {
    {{"e1", "c1", "s1", "f1", "d1"}, "101099115102100"},
    {{"c1", "f1", "e1", "d1", "s1"}, "099102101100115"},
    {{"w1", "r1", "x1", "v1", "w1"}, "119114120118119"},
    {{"w1", "x1", "r1", "v1", "w1"}, "119120114118119"},
    {{"i1", "m1", "j1", "l1", "k1"}, "105109106108107"},
    {{"j1", "m1", "l1", "i1", "k1"}, "106109108105107"},
    {{"k2", "i2", "m2", "j2", "l2"}, "107105109106108"},
    {{"k2", "j2", "i2", "m2", "l2"}, "107106105109108"},
    {{"a1", "g1", "h1", "o1", "p1"}, "097103104111112"},
    {{"g1", "h1", "a1", "o1", "p1"}, "103104097111112"},
    {{"b1", "n1", "t1", "y1", "t1"}, "098110116121116"},
    {{"t1", "y1", "b1", "n1", "y1"}, "116121098110121"},
    {{"t2", "y2", "b2", "n2", "t2"}, "116121098110116"},
    {{"t2", "n2", "y2", "b2", "n2"}, "116110121098110"},
    {{"u1", "q1", "z1", "u2", "a2"}, "117113122117097"},
    {{"q1", "a2", "z2", "u3", "q2"}, "113097122117113"},
    {{"s2", "c2", "f2", "e2", "s3"}, "115099102101115"},
    {{"e2", "s3", "f2", "c2", "s2"}, "101115102099115"},
    {{"x4", "r2", "v2", "x2", "w2"}, "120114118120119"},
    {{"v2", "w2", "x2", "r2", "x4"}, "118119120114120"},
    {{"o3", "p3", "l3", "o2", "p2"}, "111112108111112"},
    {{"o2", "p2", "o3", "p3", "l3"}, "111112111112108"},
    {{"g2", "b3", "h2", "y3", "b4"}, "103098104121098"},
    {{"b4", "y3", "b3", "g2", "h2"}, "098121098103104"},
};

constexpr int rhymeButtonTops[9] = {240, 720, 1200, 1680, 2280, 3000, 3960, 4800, 5520};

struct ListLine {
    int top;
    const char* text;
};
// These rhyme lines become Label2 to Label17, the labels that labelenablefalse and labelenabletrue
// dim and restore.
constexpr ListLine rhymeList[16] = {
    {360, "左手分角中點月"}, {840, "右手開山圍巳口"}, {1320, "加減乘除捺橫過"}, {1800, "中間伸叉指四周"},
    {2280, "右食直棟丰三十"}, {2520, "花枝土虫左邊留"}, {3000, "左分夕四右分女"}, {3240, "下分天人上分綢"},
    {3720, "上左角成斤反巳"}, {3960, "上右角雙企上收"}, {4200, "下左角工人蛙艇"}, {4440, "下右角蛇走沙丘"},
    {4800, "田半目藏於極右"}, {5040, "右無尾撇上下走"}, {5520, "左伸中日下伸午"}, {5760, "一為大乘星如流"},
};

constexpr const char* instructions =
    "每組字母有5個練習字母，其輸入次序均由左手邊的字母開始，(由左至右，一個一個輸入)完成輸入後按空白鍵。"
    "每組打5 次，若其中三次是對的，便能成功過關，繼續下一組，然後可以滑鼠或數字鍵來選擇第2句口訣，如此類推。";

// The target Images, the Label21 prompt characters and the typed-key PictureBoxes share these left
// edges, so each typed key sits under its target.
constexpr int rowLefts[5] = {600, 1560, 2520, 3480, 4440};
constexpr Color red = 0x0000FF;
constexpr Color blue = 0xFF0000;
constexpr Color lightYellow = 0xC0FFFF;

bool isLetter(int key) { return keyNumberOfKey(key) != 0; }

std::string numbered(const char* name, int n) { return name + std::to_string(n); }

}  // namespace

// Rhymes and groups are numbered from 1, and neither index is range-checked: r must be 1 to 9 and
// g 1 to 24.
const Rhyme& rhyme(int r) { return rhymes[r - 1]; }
const RhymeGroup& rhymeGroup(int g) { return rhymeGroups[g - 1]; }

Form6::Form6(Application& app, std::string name, Module1& module) : MixdrillForm(app, std::move(name), module) {}

void Form6::design() {
    setCaption("晶格中文輸入法");
    setClientSize(9465, 6510);
    setWindowState(WindowState::Maximized);

    auto& how = place<Label>(*this, "Label22", {120, 120, 6495, 1080});
    how.setCaption(instructions);
    how.setFont(font(12));
    how.setWordWrap(true);
    const char* headings[3] = {"正確", "錯誤", "總數"};
    const int headingLefts[3] = {840, 2040, 3480};
    const char* counters[3] = {"correct", "incorrect", "total"};
    const int counterLefts[3] = {720, 1920, 3480};
    for (int i = 0; i < 3; ++i) {
        auto& h = place<Label>(*this, "Label20", {headingLefts[i], 1320, 0, 0}, i);
        h.setCaption(headings[i]);
        h.setForeColor(red);
        h.setAutoSize(true);
        auto& c = place<Label>(*this, counters[i], {counterLefts[i], 1800, 855, 375});
        c.setFont(font(14.25, false, "Comic Sans MS"));
    }
    auto& decoration = place<Image>(*this, "Image6", {5160, 1440, 885, 1005});
    decoration.setStretch(true);
    decoration.setPicture(app().designPicture("Form6.Image6", 59, 67));
    for (auto [name, top] : {std::pair{"Label19", 2760}, std::pair{"Label1", 3360}}) {
        auto& l = place<Label>(*this, name, {720, top, 0, 0});
        l.setForeColor(blue);
        l.setFont(font(15.75));
        l.setAutoSize(true);
    }
    for (int i = 0; i < 5; ++i) {
        auto& image = place<Image>(*this, numbered("Image", i + 1), {rowLefts[i], 4320, 630, 615});
        image.setStretch(true);
    }
    const char* prompt[5] = {"請", "選", "擇", "口", "訣"};
    // The five prompt characters take the Images' places and stay hidden until showPrompt shows
    // them in place of the pictures.
    for (int i = 0; i < 5; ++i) {
        auto& l = place<Label>(*this, "Label21", {rowLefts[i], 4350, 0, 0}, i);
        l.setCaption(prompt[i]);
        l.setFont(font(27.75, true));
        l.setAutoSize(true);
        l.setVisible(false);
    }
    auto& spaceHint = place<Label>(*this, "Label24", {5400, 4440, 1350, 435});
    spaceHint.setCaption("空白鍵");
    spaceHint.setForeColor(blue);
    spaceHint.setBackColor(lightYellow);
    spaceHint.setFont(font(21.75));
    spaceHint.setVisible(false);
    const int numberLefts[5] = {810, 1800, 2700, 3680, 4620};
    for (int i = 0; i < 5; ++i) {
        auto& l = place<Label>(*this, "Label23", {numberLefts[i], 5040, 0, 0}, i);
        l.setCaption(std::to_string(i + 1));
        l.setFont(font(14.25, true, "Times New Roman"));
        l.setAutoSize(true);
    }
    // Picture1 to Picture5 show the keys typed so far in the current attempt.
    for (int i = 0; i < 5; ++i) place<PictureBox>(*this, numbered("Picture", i + 1), {rowLefts[i], 5400, 575, 615});
    auto& rechoose = place<CommandButton>(*this, "Command4", {5520, 5520, 1335, 495});
    rechoose.setCaption("重新選擇口訣");
    rechoose.Click = [this] { Command4_Click(); };

    auto& heading = place<Label>(*this, "Label18", {7920, 0, 0, 0});
    heading.setCaption("口訣 ");
    heading.setFont(font(12, false, "標楷體"));
    heading.setAutoSize(true);
    const Picture pointer = app().designPicture("pointer", 32, 32);
    // Buttons 1 to 9 carry the custom MouseIcon (pointer 99). A click chooses its rhyme like the
    // digit keys do, but does not clear typedKeys_ or the typed boxes.
    for (int r = 1; r <= 9; ++r) {
        auto& b = place<CommandButton>(*this, rhyme(r).button, {7080, rhymeButtonTops[r - 1], 375, 375});
        b.setCaption(std::to_string(r));
        b.setMousePointer(99);
        b.setMouseIcon(pointer);
        b.Click = [this, r] { rhymeButtonClicked(r); };
    }
    for (int i = 0; i < 16; ++i) {
        auto& l = place<Label>(*this, numbered("Label", i + 2), {7680, rhymeList[i].top, 0, 0});
        l.setCaption(rhymeList[i].text);
        l.setFont(font(9.75));
        l.setAutoSize(true);
    }

    addMenu("chosechar", "選擇練習[&S]", [this] {
        app().form("coverpage").show();
        unload();
    });
    addMenu("exit", "結束[&E]", [this] { app().end(); });
}

// Starts at group 1 of rhyme 1 with all counts at zero. Command4 stays disabled until the first
// key press enables it.
void Form6::Form_Load() {
    countsResetPending_ = false;
    clearTypedKeys();
    showSlot_ = keyPosition_ = codeIndex_ = matchPosition_ = 1;
    clearMatchedFlags();
    attemptCount_ = rightCount_ = wrongCount_ = 0;

    get("Label1").setCaption(rhyme(1).label1);
    get("Label19").setCaption("");
    currentGroup_ = 1;
    showCounts();

    auto& rechoose = get("Command4");
    rechoose.setEnabled(false);
    rechooseArmed_ = false;
    rechoose.setTabStop(false);

    get("Label24").setVisible(false);
    showPrompt(false);
    loadpic();
}

void Form6::Form_Activate() { setKeyPreview(true); }

void Form6::labelenablefalse() {
    for (int i = 2; i <= 17; ++i) get(numbered("Label", i)).setEnabled(false);
}

void Form6::labelenabletrue() {
    for (int i = 2; i <= 17; ++i) get(numbered("Label", i)).setEnabled(true);
}

// Begins a fresh attempt at currentGroup_: positions go back to 1 and the right and wrong counts
// to 0. attemptCount_ and the counts on screen are left as they are.
void Form6::loadpic() {
    keyPosition_ = matchPosition_ = codeIndex_ = showSlot_ = 1;
    wrongCount_ = rightCount_ = 0;
    showPrompt(false);
    const RhymeGroup& group = rhymeGroup(currentGroup_);
    for (int i = 0; i < 5; ++i)
        get(numbered("Image", i + 1))
            .setPicture(pictureOrEmpty(letterVariantPicture(module_.discRoot, group.pictures[static_cast<std::size_t>(i)])));
}

// Fills the box at showSlot_ with the typed letter's key picture and clears the boxes after it, so
// restarting at slot 1 wipes the previous attempt. At slots 2 to 4 a non-letter still makes the
// box visible with whatever picture it already held. showSlot_ advances on every call, and from
// slot 6 on nothing changes.
void Form6::showtype() {
    const bool letter = isLetter(lastKey_);
    auto box = [this](int slot) -> Control& { return get(numbered("Picture", slot)); };
    // Only a letter has a picture; any other key leaves its box as it is.
    auto fill = [&](int slot) {
        if (letter) box(slot).setPicture(pictureOrEmpty(letterKeyPicture(module_.discRoot, keyNumberOfKey(lastKey_))));
    };
    auto clearFrom = [&](int slot) {
        for (int s = slot; s <= 5; ++s) box(s).setPicture(nullptr);
    };
    switch (showSlot_) {
        case 1:
            if (letter) {
                fill(1);
                box(1).setVisible(true);
            }
            clearFrom(2);
            break;
        case 2:
        case 3:
        case 4:
            box(showSlot_).setVisible(true);
            fill(showSlot_);
            clearFrom(showSlot_ + 1);
            break;
        case 5:
            if (letter) {
                fill(5);
                box(5).setVisible(true);
            }
            break;
        default:
            break;
    }
    ++showSlot_;
}

// Any key locks the rhyme buttons and dims the rhyme list, and only the digit keys unlock them
// again. The first key press after loading enables Command4, once.
void Form6::Form_KeyPress(int& keyAscii) {
    setRhymeButtonsEnabled(false);
    if (!rechooseArmed_) {
        auto& rechoose = get("Command4");
        rechoose.setEnabled(true);
        rechoose.setTabStop(false);
        rechooseArmed_ = true;
    }
    // Set when a group has just been passed, so the passing tally stays on screen until the
    // learner presses a key in the next group.
    if (countsResetPending_) {
        rightCount_ = wrongCount_ = attemptCount_ = 0;
        showCounts();
        countsResetPending_ = false;
    }
    labelenablefalse();

    const int key = keyAscii;
    // Clears the shown boxes and judges whatever typedKeys_ holds, even if fewer than five keys
    // were typed.
    if (key == 32) {
        get("Label24").setVisible(false);
        showSlot_ = keyPosition_ = 1;
        clearTypedBoxes();
        judgeattempt();
    } else if (key >= '1' && key <= '9') {
        setRhymeButtonsEnabled(true);
        labelenabletrue();
        chooseRhyme(key - '0');
        clearTypedBoxes();
        keyPosition_ = matchPosition_ = codeIndex_ = 1;
        clearTypedKeys();
        showSlot_ = 1;
        loadpic();
    } else if (key == 27) {
        codeIndex_ = matchPosition_ = keyPosition_ = showSlot_ = 1;
        clearTypedBoxes();
        get("Label24").setVisible(false);
        clearTypedKeys();
    } else if (key == 8) {
        // Nothing is stored before the first position.
        if (keyPosition_ <= 1 || showSlot_ <= 1) return;
        // After the decrement, showSlot_ points at the last stored key, which is removed from both
        // its box and typedKeys_.
        --showSlot_;
        --keyPosition_;
        if (showSlot_ <= 5) {
            get(numbered("Picture", showSlot_)).setPicture(nullptr);
            typedKeys_[static_cast<std::size_t>(showSlot_)] = 0;
        }
    } else if (keyPosition_ <= 5) {
        codeIndex_ = matchPosition_ = 1;
        lastKey_ = static_cast<std::int16_t>(key);
        showtype();
        typedKeys_[static_cast<std::size_t>(keyPosition_)] = static_cast<std::int16_t>(key);
        if (keyPosition_ >= 5) get("Label24").setVisible(true);
        ++keyPosition_;
    } else {
        keyPosition_ = showSlot_ = 1;
        clearTypedBoxes();
    }
    // Every key is the drill's: Enter must not also click the button that has the focus (重新選擇口訣
    // after a click on it), which would wipe the attempt just typed.
    keyAscii = 0;
}

void Form6::Form_KeyUp(int& keyCode, int shift) {
    (void)shift;
    // Nor may Space, which judges the attempt, click that button as it comes up.
    if (keyCode == 32) keyCode = 0;
}

// Compares code chunk codeIndex_ with typed key matchPosition_ and advances both only on a match,
// so the first mismatch stalls the loop and every later position stays unmatched. Example: typing
// e c x f d against 101099115102100 matches positions 1 and 2; 120 against 115 then fails for the
// last three rounds, and the attempt is wrong.
void Form6::judgeattempt() {
    currentCode_ = rhymeGroup(currentGroup_).code;
    codeIndex_ = matchPosition_ = 1;
    for (int round = 0; round < 5; ++round) {
        // codeIndex_ grows by 3 with each match, and at most four matches come before the fifth
        // round, so the substring starts at offset 12 of the 15 digits at most.
        const int c = std::stoi(currentCode_.substr(static_cast<std::size_t>(codeIndex_ - 1), 3));
        const int k = typedKeys_[static_cast<std::size_t>(matchPosition_)];
        // The code holds lower-case letters, so a typed capital matches too.
        if (c == k || c == k + 32) {
            codeIndex_ += 3;
            letterMatched_[static_cast<std::size_t>(matchPosition_)] = true;
            ++matchPosition_;
        }
    }
    bool right = true;
    for (int p = 1; p <= 5; ++p) right = right && letterMatched_[static_cast<std::size_t>(p)];
    if (right) {
        clearTypedKeys();
        ++rightCount_;
        playData("usc.wav");
    } else {
        ++wrongCount_;
        playData("mer.wav");
    }
    clearMatchedFlags();
    attemptCount_ = static_cast<std::int16_t>(rightCount_ + wrongCount_);
    showCounts();
    // A group is decided only after five attempts, even if three are already right.
    if (attemptCount_ < 5) return;

    // Fewer than three right out of five clears the counts and keeps the same group for another
    // five attempts.
    if (rightCount_ < 3) {
        app().msgBox("你敞未能達至標準，請多練一次", MsgButtons::OK, MsgIcon::Critical, "抱歉");
        rightCount_ = wrongCount_ = attemptCount_ = 0;
        showCounts();
        return;
    }
    app().msgBox("繼續下一組", MsgButtons::OK, MsgIcon::Information, "恭喜");
    setRhymeButtonsEnabled(true);
    labelenabletrue();
    for (int i = 1; i <= 5; ++i) {
        Control& image = get(numbered("Image", i));
        image.setPicture(nullptr);
        image.setBorderStyle(1);
    }
    clearTypedKeys();
    keyPosition_ = codeIndex_ = matchPosition_ = showSlot_ = 1;
    rightCount_ = wrongCount_ = 0;
    clearMatchedFlags();
    // Finds the rhyme that holds currentGroup_: the first whose lastGroup is not below it.
    // Example: group 6 stops at rhyme 2 (groups 5 to 8) and moves on to group 7, while group 8
    // ends that rhyme and brings back the prompt.
    int r = 1;
    while (rhyme(r).lastGroup < currentGroup_) ++r;
    if (currentGroup_ != rhyme(r).lastGroup) {
        ++currentGroup_;
        countsResetPending_ = true;
        loadpic();
    } else {
        get("Label1").setCaption("請譔擇口訣");
        showPrompt(true);
        get("Label19").setCaption("");
    }
}

// Sets only the group and the captions; the callers reload the pictures with loadpic.
void Form6::chooseRhyme(int r) {
    currentGroup_ = static_cast<std::int16_t>(rhyme(r).firstGroup);
    get("Label1").setCaption(rhyme(r).label1);
    get("Label19").setCaption(rhyme(r).label19);
}

void Form6::rhymeButtonClicked(int r) {
    chooseRhyme(r);
    loadpic();
}

// Returns to choosing a rhyme: counts and typed keys are cleared, the pictures removed, the prompt
// shown, and the rhyme buttons and list enabled again.
void Form6::Command4_Click() {
    countsResetPending_ = false;
    clearTypedKeys();
    showSlot_ = keyPosition_ = codeIndex_ = matchPosition_ = 1;
    clearMatchedFlags();
    rightCount_ = wrongCount_ = attemptCount_ = 0;
    showCounts();
    labelenabletrue();
    setRhymeButtonsEnabled(true);
    clearTypedBoxes();
    for (int i = 1; i <= 5; ++i) get(numbered("Image", i)).setPicture(nullptr);
    showPrompt(true);
    get("Label1").setCaption("選擇口訣");
    get("Label19").setCaption("");
}

void Form6::setRhymeButtonsEnabled(bool enabled) {
    for (const Rhyme& r : rhymes) get(r.button).setEnabled(enabled);
}

void Form6::clearTypedBoxes() {
    for (int i = 1; i <= 5; ++i) get(numbered("Picture", i)).setPicture(nullptr);
}

void Form6::clearTypedKeys() { typedKeys_.fill(0); }

void Form6::clearMatchedFlags() { letterMatched_.fill(false); }

void Form6::showCounts() {
    get("correct").setCaption(std::to_string(rightCount_));
    get("incorrect").setCaption(std::to_string(wrongCount_));
    get("total").setCaption(std::to_string(attemptCount_));
}

// Label21 is a control array indexed 0 to 4.
void Form6::showPrompt(bool visible) {
    for (int i = 0; i < 5; ++i) get("Label21", i).setVisible(visible);
}

}  // namespace lx::mixdrill
