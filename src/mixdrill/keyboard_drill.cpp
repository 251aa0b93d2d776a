/*
 * Runs the keyboard-position drill. design builds an on-screen QWERTY keyboard of buttons, and
 * lays over each key a hidden picture box and a text box named by its letter. nextVariantQuestion
 * shows a random letter variant in Picture1 and records its key number. Each key press goes from
 * Form_KeyPress to judgeKeyPosition, which scores it against that number in the shared Module1
 * score. Timer1 and Timer2 each act on their second tick: they restore the highlighted keys and,
 * after a right answer or an accepted hint, ask the next question.
 */
#include "mixdrill/keyboard_drill.h"

#include <algorithm>

#include "common/play_sound.h"
#include "mixdrill/letter_pictures.h"

namespace lx::mixdrill {

using namespace lx::forms;

namespace {

// The on-screen keyboard, row by row; a key's place here is its index in the Command1 array.
constexpr std::string_view keyboardLetters = "QWERTYUIOPASDFGHJKLZXCVBNM";
// Keys are 855 twips square but placed 840 apart, so neighbouring keys overlap by 15 twips.
constexpr int keySide = 855;

// Indexes 0 to 9 are the top row, 10 to 18 the middle row and 19 to 25 the bottom row, and each
// row starts further right than the one above. Example: index 12 (D) is in the middle row, at left
// 720 + 840 × 2 = 2400 and top 2640.
Rect keyRect(std::size_t index) {
    struct Row {
        std::size_t first;
        int top, left;
    };
    constexpr Row rows[] = {{0, 1800, 240}, {10, 2640, 720}, {19, 3480, 1200}};
    const Row& row = index >= 19 ? rows[2] : index >= 10 ? rows[1] : rows[0];
    return {row.left + 840 * static_cast<int>(index - row.first), row.top, keySide, keySide};
}

// Key number 1 gives "A". Controls are named by letter, so PictureA belongs to key number 1
// wherever that letter sits on the keyboard.
std::string upper(int keyNumber) { return std::string(1, static_cast<char>('A' + keyNumber - 1)); }

constexpr Color darkOlive = 0x004040;
constexpr Color lightYellow = 0xC0FFFF;
constexpr Color cyan = 0xFFFF00;
constexpr Color darkGrey = 0x404040;

}  // namespace

Form1::Form1(Application& app, std::string name, Module1& module) : MixdrillForm(app, std::move(name), module) {}

Control& Form1::keyPicture(int keyNumber) const { return get("Picture" + upper(keyNumber)); }
Control& Form1::keyText(int keyNumber) const { return get("Text" + upper(keyNumber)); }

void Form1::design() {
    setCaption("晶格字母鍵盤位置");
    setClientSize(9510, 6510);
    setStartPosition(StartPosition::CenterScreen);
    setMaxButton(false);
    setWindowState(WindowState::Maximized);
    setBackColor(darkOlive);

    auto& frame = place<Frame>(*this, "Frame1", {0, 0, 9405, 6480});
    frame.setCaption("鍵盤練習");
    frame.setBackColor(colors::black);
    frame.setForeColor(colors::white);
    frame.setFont(font(12));
    auto& heading = place<Label>(*this, "Label1", {6360, 600, 1080, 360}, -1, &frame);
    heading.setCaption("分數：");
    heading.setFont(font(18));
    heading.setBackOpaque(false);
    heading.setForeColor(lightYellow);
    auto& marks = place<TextBox>(*this, "marks", {7560, 600, 1095, 495}, -1, &frame);
    marks.setFont(font(17.25, false, "MS Serif"));
    marks.setForeColor(cyan);
    marks.setBackColor(darkGrey);
    auto& nmarks = place<TextBox>(*this, "nmarks", {7560, 1080, 1215, 615}, -1, &frame);
    nmarks.setFont(font(15.75, true));
    nmarks.setForeColor(colors::white);
    nmarks.setBackColor(colors::black);
    for (const char* name : {"Timer1", "Timer2"}) {
        auto& t = place<TimerControl>(*this, name, {}, -1, &frame);
        t.setEnabled(false);
    }
    get("Timer1").Timer = [this] { Timer1_Timer(); };
    get("Timer2").Timer = [this] { Timer2_Timer(); };

    // The buttons only draw the keyboard; clicking one just tells the learner to use the real
    // keyboard.
    for (std::size_t i = 0; i < keyboardLetters.size(); ++i) {
        auto& key = place<CommandButton>(*this, "Command1", keyRect(i), static_cast<int>(i));
        key.Click = [this] { app().msgBox("請以鍵盤輸入!!", MsgButtons::OK, MsgIcon::Exclamation, "Warning"); };
    }
    // Each key gets a picture box 120 twips inside its button, hidden until that key is typed or
    // hinted, and a text box below it that holds its letter.
    for (std::size_t i = 0; i < keyboardLetters.size(); ++i) {
        const Rect k = keyRect(i);
        const char letter = keyboardLetters[i];
        auto& picture = place<PictureBox>(*this, std::string("Picture") + letter, {k.left + 120, k.top + 120, 615, 615});
        picture.setVisible(false);
        auto& text = place<TextBox>(*this, std::string("Text") + letter,
                                    {k.left + (letter == 'G' ? 360 : 480), k.top + 600, 255, 225});
        text.setFont(font(9, false, "Times New Roman"));
        const bool padded = letter == 'I' || letter == 'U' || letter == 'R';
        text.setText((padded ? " " : "") + std::string(1, letter));
    }
    // The space bar also only warns, and it plays the chord sound first.
    auto& space = place<CommandButton>(*this, "Command27", {2880, 4320, 3615, 735});
    space.setCaption(" Space");
    space.Click = [this] {
        PlaySound(app(), module_.discRoot + "windows\\media\\chord.wav");
        app().msgBox("請以鍵盤作輸入方法!!", MsgButtons::OK, MsgIcon::Exclamation, "注意");
    };
    auto& question = place<PictureBox>(*this, "Picture1", {3240, 480, 615, 615});
    question.setBackColor(colors::black);
    // Hidden from Form_Load on; Timer1 calls its click handler to restore the typed key.
    auto& hiding = place<CommandButton>(*this, "hiding", {2280, 5280, 1215, 495});
    hiding.setCaption("Command3");
    hiding.Click = [this] { hiding_Click(); };
    auto& back = place<CommandButton>(*this, "Command3", {7800, 5760, 1215, 495});
    back.setCaption("選擇練習");
    back.setFont(font(12));
    auto leave = [this] {
        unload();
        app().form("coverpage").show();
    };
    back.Click = leave;
    addMenu("contentpg", "選擇練習[&S]", leave);
    addMenu("exit", "結束[&X]", [this] { app().end(); });
}

// Both timers start off with no question pending, so nothing advances until the first key press is
// judged.
void Form1::Form_Load() {
    get("Command27").setTabIndex(0);  // the space bar leads the tab order

    PlaySound(app(), module_.discRoot + "windows\\media\\chord.wav");
    for (int k = 1; k <= 26; ++k) keyPicture(k).setVisible(false);
    get("hiding").setVisible(false);
    nextVariantQuestion();
    get("marks").setText(std::to_string(module_.score));
    get("Timer1").setEnabled(false);
    get("Timer2").setEnabled(false);
    nextQuestionPending_ = false;
}

void Form1::Form_Activate() { setKeyPreview(true); }

// Picks a variant number n from 1 to 65, and the clamp keeps n in that range at the generator's
// edges. Example: a draw of 0.5 gives 33, which is o2, so targetLetter_ becomes 15.
void Form1::nextVariantQuestion() {
    // The random numbers were seeded once when the program started.
    const int n = std::clamp(static_cast<int>(app().random().next() * variantCount + 1), 1, variantCount);
    playData("ucs.wav");
    get("Picture1").setPicture(pictureOrEmpty(letterVariantPicture(module_.discRoot, letterVariant(n))));
    targetLetter_ = static_cast<std::int16_t>(keyNumberOfVariant(n));
}

void Form1::showKeyPicture(int keyNumber) {
    Control& picture = keyPicture(keyNumber);
    picture.setVisible(true);
    picture.setPicture(pictureOrEmpty(letterKeyPicture(module_.discRoot, keyNumber)));
}

// Every press first clears all 26 key pictures, then shows only the typed letter's picture and
// hides its text box. Before any letter has been typed, typedLetter_ is 0, so a non-letter key
// always counts as a miss.
void Form1::Form_KeyPress(int& keyAscii) {
    for (int k = 1; k <= 26; ++k) keyPicture(k).setPicture(nullptr);
    playData("type.wav");
    if (const int key = keyNumberOfKey(keyAscii)) {
        showKeyPicture(key);
        keyText(key).setVisible(false);
        typedLetter_ = static_cast<std::int16_t>(key);
    }
    // A key that is no letter is judged as the last letter typed.
    judgeKeyPosition();
    // The key is the drill's alone: Enter must not also click the on-screen space bar that has the
    // focus, nor a letter land in a key's text box.
    keyAscii = 0;
}

// A right key adds 2 to the score and starts Timer1 at 10 ms with a question pending. A miss
// starts Timer1 at 50 ms with nothing pending, so the same question stays. wrongCount_ drops by
// one on each miss, so nmarks shows misses as a negative number.
void Form1::judgeKeyPosition() {
    if (typedLetter_ == targetLetter_) {
        module_.score = saturatingAdd(module_.score, 2);
        nextQuestionPending_ = true;
        startTimer("Timer1", 10);
        missStreak_ = 0;
        showCounters();
        return;
    }
    // Misses with a streak of 0, 1 or 2 get the error message; a streak of 3 gets the offer to
    // show the key instead.
    if (missStreak_ < 3) {
        playData("mer.wav");
        app().msgBox("答錯了！請再試試吧！", MsgButtons::OK, MsgIcon::Critical, "注意");
    }
    nextQuestionPending_ = false;
    startTimer("Timer1", 50);
    wrongCount_ = saturatingAdd(wrongCount_, -1);
    // missStreak_ is set to 0 here and then raised to 1 below, so the first offer comes on the
    // fourth miss in a row and each later one on every third miss.
    if (missStreak_ == 3) {
        keyPicture(targetLetter_).setVisible(false);
        playData("mer.wav");
        const MsgResult answer =
            app().msgBox("答錯了，要知道此字母於鍵盤上的位置嗎?", MsgButtons::YesNo, MsgIcon::Information, "注意");
        // Yes shows the target key's picture, and Timer2 moves on to a new question after two
        // ticks.
        if (answer == MsgResult::Yes) {
            showKeyPicture(targetLetter_);
            startTimer("Timer2", 50);
        }
        missStreak_ = 0;
        keyText(targetLetter_).setVisible(false);
    }
    missStreak_ = saturatingAdd(missStreak_, 1);
    showCounters();
}

void Form1::showCounters() {
    get("marks").setText(std::to_string(module_.score));
    get("nmarks").setText(std::to_string(wrongCount_));
}

void Form1::startTimer(const char* name, int intervalMs) {
    auto& timer = get<TimerControl>(name);
    timer.setInterval(intervalMs);
    timer.setEnabled(true);
}

// Only the second tick acts, so the typed key is restored about 20 ms after a right answer and
// about 100 ms after a miss.
void Form1::Timer1_Timer() {
    if (++timer1Ticks_ < 2) return;
    hiding_Click();
    if (nextQuestionPending_) {
        nextVariantQuestion();
        nextQuestionPending_ = false;
    }
    timer1Ticks_ = 0;
    get("Timer1").setEnabled(false);
}

// On its second tick it restores the hinted key and asks the next question; Timer1 does not ask
// one after a miss.
void Form1::Timer2_Timer() {
    if (++timer2Ticks_ < 2) return;
    resetTargetKey();
    nextVariantQuestion();
    timer2Ticks_ = 0;
    get("Timer2").setEnabled(false);
}

// The range check skips the state before any letter is typed, when typedLetter_ is 0.
void Form1::hiding_Click() {
    if (typedLetter_ < 1 || typedLetter_ > 26) return;
    keyPicture(typedLetter_).setVisible(false);
    keyText(typedLetter_).setVisible(true);
}

void Form1::resetTargetKey() {
    if (targetLetter_ < 1 || targetLetter_ > 26) return;
    keyPicture(targetLetter_).setVisible(false);
    keyText(targetLetter_).setVisible(true);
}

}  // namespace lx::mixdrill
