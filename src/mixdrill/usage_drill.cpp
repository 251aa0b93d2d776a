/*
 * Runs the usage drill, where eight idioms sit in two rows of four, each with a label showing the
 * idiom, a text box and an applause picture. The label drawn in pink marks the current idiom.
 * Command2_Click shows that idiom's sentence, and Command3_Click judges the box when Enter is
 * pressed. A right answer passes through a busy pause to applauseOver, which scores 4 points,
 * greys the row, turns the next label pink and moves the focus there. Command1_Click shows the
 * letter pictures for the character that module_.lookupIndex selects. The score lives in the
 * shared module and is shown in Label3.
 */
#include "mixdrill/usage_drill.h"

#include "mixdrill/code_lookup.h"
#include "mixdrill/letter_pictures.h"

namespace lx::mixdrill {

using namespace lx::forms;

namespace {

constexpr Color yellow = 0x00FFFF;
constexpr Color lightCyan = 0xFFFFC0;
constexpr Color pink = 0xFFC0FF;
constexpr Color darkBlue = 0x400000;
constexpr Color green = 0x00FF00;

constexpr Idiom idioms[8] = {
    {"欲語還休", "當你第一次喜歡一個人時，是否欲語還休？即想說卻又不說出來？", yellow},
    {"藏身之所", "不開心的時候找一個可以把自己收藏起來的藏身之處！", lightCyan},
    {"桃花深處", "桃花盛放的地方，使人賞心悅目，是否富有詩情畫意?", yellow},
    {"體魄強健", "擁有強健體魄是做任何事的基礎", yellow},
    {"擊掌為盟", "讓我們擊掌結成聯盟，共同學好晶格吧!!!!!!!!", lightCyan},
    {"馬到渠成", "有了晶格教學光碟，學晶格當然是馬到渠成，不需費勁了！", yellow},
    {"齒頰留香", "來一片益達香口膠，使你齒頰留香！", lightCyan},
    {"減肥食譜", "需要減肥嗎？健康的減肥食譜可助你一臂之力！", yellow},
};

constexpr CharacterCode codes[32] = {
    {"欲", {"e1", "e1", "k1", "r1", "c1"}}, {"語", {"r3", "w2", "g1", "k1", "k1"}},
    {"還", {"x4", "s3", "w2", "y1", "f1"}}, {"休", {"c1", "t2"}},
    {"藏", {"a2", "p3", "b1", "j2"}},       {"身", {"o1", "k1", "s1", "o1"}},
    {"之", {"d1", "z1"}},                   {"所", {"w1", "l1", "w3"}},
    {"桃", {"t2", "l1", "j1"}},             {"花", {"a2", "c1", "h1"}},
    {"深", {"h2", "r1", "m2", "t2"}},       {"處", {"o2", "h1", "f2", "i1"}},
    {"體", {"i1", "o2", "d2", "e1", "m1"}}, {"魄", {"w2", "w2", "m2", "x1"}},
    {"強", {"x4", "x1", "z2"}},             {"健", {"c1", "x4", "n2", "p3"}},
    {"擊", {"a1", "b3", "g1", "x1", "p3"}}, {"掌", {"m2", "k1", "p3"}},
    {"為", {"i2", "o1", "x4", "l1", "g1"}}, {"盟", {"b3", "d2", "s3"}},
    {"馬", {"u3", "v2", "g1"}},             {"到", {"x1", "q1", "e1"}},
    {"渠", {"h2", "j2", "t2"}},             {"成", {"p3", "r1"}},
    {"齒", {"o2", "k1", "c1", "c1", "c1"}}, {"頰", {"g2", "c1", "c1", "y1", "c1"}},
    {"留", {"x1", "e1", "o3"}},             {"香", {"o1", "t2", "b3"}},
    {"減", {"h2", "p3", "o1", "w2"}},       {"肥", {"d2", "b4", "m1"}},
    {"食", {"c1", "d1", "k2"}},             {"譜", {"r3", "w2", "e1", "i1", "b3"}},
};

// Left edges of the four columns. Idiom r sits in column r % 4, in the upper row when r < 4 and in
// the lower row otherwise.
const int rowLefts[4] = {840, 3000, 5280, 7320};
const int applauseLefts[4] = {2280, 4440, 6720, 8760};

}  // namespace

const Idiom& idiom(int row) { return idioms[row]; }

// Walks the UTF-8 bytes: from each start byte it skips continuation bytes (10xxxxxx) to find where
// the character ends. For an idiom of four three-byte characters, k = 2 returns bytes 3 to 5. A k
// past the last character, or below 1, runs to the end and returns an empty string.
std::string idiomCharacter(int row, int k) {
    const std::string text = idioms[row].text;
    std::size_t at = 0;
    for (int n = 1;; ++n) {
        std::size_t end = at + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        if (n == k) return text.substr(at, end - at);
        if (end >= text.size()) return {};
        at = end;
    }
}

// Counts the leading non-null pictures, never more than five. For 休 only two are given and the
// rest are value-initialised to null, so it returns 2.
int CharacterCode::letters() const {
    int n = 0;
    while (n < 5 && pictures[static_cast<std::size_t>(n)]) ++n;
    return n;
}

// The index is one-based, so lookupIndex 1 reads codes[0], which is the first character of idiom
// 0.
const CharacterCode& idiomCodeTable(int lookupIndex) { return codes[lookupIndex - 1]; }

Form4::Form4(Application& app, std::string name, Module1& module) : MixdrillForm(app, std::move(name), module) {}

void Form4::design() {
    setCaption("使用練習");
    setClientSize(9480, 6510);
    setBackColor(darkBlue);
    setMaxButton(false);
    setWindowState(WindowState::Maximized);

    // Label1 indices 0 to 7 hold the idioms; index 8 is taken by the score caption below.
    for (int r = 0; r < 8; ++r)
        place<Label>(*this, "Label1", {rowLefts[r % 4], r < 4 ? 960 : 2280, 1335, 375}, r);
    for (int r = 0; r < 8; ++r) {
        auto& box = place<TextBox>(*this, "Text1", {rowLefts[r % 4], r < 4 ? 1440 : 2760, 1335, 375}, r);
        // Every key pressed in a box is stored and then handed to Command3_Click, which acts only
        // on Enter.
        box.KeyPress = [this](int& keyAscii) {
            typedKey_ = static_cast<std::int16_t>(keyAscii);
            Command3_Click();
        };
    }
    for (int r = 0; r < 8; ++r)
        place<PictureBox>(*this, "Picture1", {applauseLefts[r % 4], r < 4 ? 1560 : 2760, 375, 495}, r);
    auto& sentence = place<Label>(*this, "Label2", {1920, 3720, 3495, 1095});
    sentence.setFont(font(15.75));
    sentence.setWordWrap(true);
    auto& scoreCaption = place<Label>(*this, "Label1", {6360, 240, 1095, 495}, 8);
    scoreCaption.setCaption("分數：");
    scoreCaption.setForeColor(green);
    scoreCaption.setBackColor(colors::black);
    scoreCaption.setFont(font(18));
    auto& score = place<Label>(*this, "Label3", {7560, 240, 1215, 495});
    score.setForeColor(yellow);
    score.setBackColor(colors::black);
    score.setFont(font(15.75, false, "Times New Roman"));
    place<PictureBox>(*this, "Picture2", {120, 4560, 1335, 1335});
    for (int k = 0; k < 5; ++k) place<PictureBox>(*this, "Picture3", {5880 + 600 * k, 4560, 615, 615}, k);

    const Picture pointer = app().designPicture("pointer", 32, 32);
    struct ButtonSpec {
        const char* name;
        const char* caption;
        int left;
        std::function<void()> click;
    };
    auto leave = [this] {
        unload();
        app().form("coverpage").show();
    };
    const ButtonSpec buttons[] = {
        {"Command4", "清除", 5160,
         [this] {
             hideCode();
             focusCurrentBox();
         }},
        {"Helpcommand", "秘訣", 6600, [this] { app().form("Form5").show(); }},
        {"Command5", "選擇練習", 8040, leave},
    };
    for (const ButtonSpec& b : buttons) {
        auto& button = place<CommandButton>(*this, b.name, {b.left, 5760, 1215, 495});
        button.setCaption(b.caption);
        button.setMousePointer(99);
        button.setMouseIcon(pointer);
        button.Click = b.click;
    }
    // Hidden procedure buttons Command1 to Command3 sit stacked at the left edge. Form_Load makes
    // them invisible, so they are reached only through calls.
    const int procedureTops[3] = {3000, 2400, 1800};
    const std::function<void()> procedures[3] = {[this] { Command1_Click(); }, [this] { Command2_Click(); },
                                                 [this] { Command3_Click(); }};
    for (int k = 0; k < 3; ++k) {
        const std::string name = "Command" + std::to_string(k + 1);
        auto& hidden = place<CommandButton>(*this, name, {120, procedureTops[k], 495, 495});
        hidden.setCaption(name);
        hidden.Click = procedures[k];
    }
    // The two timers each put their own hammer picture into Picture2. With the 500 ms and 200 ms
    // intervals set in Form_Load, the picture keeps switching between the two.
    auto& hammer = place<TimerControl>(*this, "Timer1", {});
    hammer.Timer = [this] { get("Picture2").setPicture(pictureOrEmpty(dataPath("hammer.wmf"))); };
    auto& hammer1 = place<TimerControl>(*this, "Timer2", {});
    hammer1.Timer = [this] { get("Picture2").setPicture(pictureOrEmpty(dataPath("hammer1.wmf"))); };

    addMenu("contentpg", "選擇練習[&S]", leave);
    // Any applause still running is finished first, so its points are counted before the program
    // ends.
    addMenu("exit", "結束[&X]", [this] {
        finishApplause();
        app().end();
    });
}

// Greys every label to buttonFaceSystemColor, then turns label 0 pink. That makes row 0 the only
// enabled box at the check below.
void Form4::Form_Load() {
    get("Label3").setCaption(std::to_string(module_.score));
    for (int r = 0; r < 8; ++r) {
        Control& label = get("Label1", r);
        label.setFontSize(16);
        label.setBorderStyle(0);
        label.setForeColor(buttonFaceSystemColor);
        label.setBackColor(darkBlue);
        get("Text1", r).setText("");
        get("Picture1", r).setVisible(false);
    }
    hideCode();
    for (int r = 0; r < 8; ++r) get("Label1", r).setCaption(idioms[r].text);
    get("Label1", 0).setForeColor(pink);
    Control& sentence = get("Label2");
    sentence.setCaption("");
    sentence.setForeColor(lightCyan);
    sentence.setBackColor(darkBlue);
    currentRow_ = 0;
    // A box is enabled exactly when its label is not grey; right after load that holds only for
    // row 0.
    for (int r = 0; r < 8; ++r) get("Text1", r).setEnabled(get("Label1", r).foreColor() != buttonFaceSystemColor);
    get("Command2").setVisible(false);
    get("Command3").setVisible(false);
    Control& hammer = get("Picture2");
    hammer.setBorderStyle(0);
    hammer.setBackColor(darkBlue);
    // Called directly while the button is hidden, so that the sentence of row 0 shows at start.
    Command2_Click();
    get("Helpcommand").setEnabled(true);
    get<TimerControl>("Timer1").setInterval(500);
    get<TimerControl>("Timer2").setInterval(200);
    get("Command1").setVisible(false);
    applauding_ = false;
}

void Form4::Form_Activate() { setKeyPreview(true); }

// A lookupIndex outside 1 to 32 leaves the pictures as they are but still refocuses the box. For a
// three-letter code, Picture3 0 to 2 are shown and filled, and 3 to 4 are hidden.
void Form4::Command1_Click() {
    const int k = module_.lookupIndex;
    if (k >= 1 && k <= 32) {
        const CharacterCode& code = idiomCodeTable(k);
        const int n = code.letters();
        for (int i = 0; i < 5; ++i) get("Picture3", i).setVisible(i < n);
        for (int i = 0; i < n; ++i)
            get("Picture3", i)
                .setPicture(pictureOrEmpty(letterVariantPicture(module_.discRoot, code.pictures[static_cast<std::size_t>(i)])));
    }
    focusCurrentBox();
}

// Acts on every pink label, since the loop has no break: it plays the sound, records the row as
// module_.idiomIndex and shows that row's sentence and colour. If no label is pink, the sentence
// simply stays empty.
void Form4::Command2_Click() {
    get("Label2").setCaption("");
    for (int r = 0; r < 8; ++r) {
        if (get("Label1", r).foreColor() != pink) continue;
        playData("sup.wav");
        module_.idiomIndex = static_cast<std::int16_t>(r);
        get("Helpcommand").setEnabled(true);
        Control& sentence = get("Label2");
        sentence.setForeColor(idioms[r].color);
        sentence.setCaption(idioms[r].sentence);
    }
}

void Form4::Command3_Click() {
    // Only Enter counts, and nothing is judged once all eight rows are done.
    if (typedKey_ != 13 || currentRow_ > 7) return;
    Control& box = get("Text1", currentRow_);
    // The box must match the label caption exactly. A miss costs one point and clears the box for
    // another try.
    if (box.text() != get("Label1", currentRow_).caption()) {
        module_.score = saturatingAdd(module_.score, -1);
        get("Label3").setCaption(std::to_string(module_.score));
        box.setText("");
        playData("mer.wav");
        app().msgBox("對不起! 答錯了!! 再來一次吧!!!", MsgButtons::OK, MsgIcon::Critical, "注意");
        return;
    }
    playData("clap.wav");
    // A fixed pause for the applause that blocks the window, its timers included; what the learner
    // types meanwhile reaches the next row's box.
    applauding_ = true;
    app().busyFor(applauseMs, [this] { finishApplause(); });
}

// Works on row and increments currentRow_ only at the end, so every step here targets the idiom
// just answered. On row 7 no label changes colour, so label 7 stays pink and Command2_Click shows
// its sentence again.
void Form4::applauseOver() {
    applauding_ = false;
    const int row = currentRow_;
    module_.score = saturatingAdd(module_.score, 4);
    get("Label3").setCaption(std::to_string(module_.score));
    Control& applause = get("Picture1", row);
    applause.setVisible(true);
    applause.setPicture(pictureOrEmpty(dataPath("clap.wmf")));
    if (row < 7) {
        get("Label1", row).setForeColor(buttonFaceSystemColor);
        get("Label1", row + 1).setForeColor(pink);
    }
    Control& box = get("Text1", row);
    box.setFontSize(16);
    box.setEnabled(false);
    Command2_Click();
    // Focus moves to the next box before currentRow_ advances, so typing that was held during the
    // applause lands there.
    if (row < 7) {
        Control& next = get("Text1", row + 1);
        next.setEnabled(true);
        next.setFocus();
    } else {
        hideCode();
        get("Helpcommand").setEnabled(false);
        get("Command4").setEnabled(false);
        // Nothing is left to look up.
        closeLookup();
    }
    // After row 7 this becomes 8, which makes Command3_Click and focusCurrentBox do nothing.
    ++currentRow_;
}

// The flag makes this run only once. Whichever comes first (the busy callback, the exit menu or
// unloading) applies the points, and later calls find it false.
void Form4::finishApplause() {
    // A right idiom keeps its points whichever way the learner leaves during the applause.
    if (applauding_) applauseOver();
}

void Form4::hideCode() {
    for (int k = 0; k < 5; ++k) get("Picture3", k).setVisible(false);
}

void Form4::focusCurrentBox() {
    // After the last idiom no box is left to type in.
    if (currentRow_ <= 7) get("Text1", currentRow_).setFocus();
}

// Unloads the lookup window only when it is loaded.
void Form4::closeLookup() {
    Form& lookup = app().form("Form5");
    if (lookup.isLoaded()) lookup.unload();
}

void Form4::unloading() {
    finishApplause();
    // The lookup serves this drill only: it goes with it.
    closeLookup();
}

}  // namespace lx::mixdrill
