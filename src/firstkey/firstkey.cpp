/*
 * A typing drill window: a large label shows one Big5 character, and every change of the input box
 * compares the last character typed with it. A right answer plays a sound, shows the red frame and
 * the right picture, and moves on; a wrong one plays another sound, shows the grey frame and the
 * wrong picture, and tints the label, and two misses also move on. nextCharacterCode takes the
 * lead byte from how many characters this cycle has shown and the trail byte from the
 * application's random numbers.
 */
#include "firstkey/firstkey.h"

#include <algorithm>
#include <limits>

#include "common/play_sound.h"
#include "forms/text_controls.h"
#include "platform/big5.h"

namespace lx::firstkey {

using namespace lx::forms;

namespace {

constexpr Color highlightText = 0x8000000E;  // the system's highlighted-text colour
constexpr Color white = rgb(255, 255, 255);
constexpr Color magenta = rgb(128, 0, 128);

Font font(double size, bool bold = false) {
    Font f;
    f.name = "新細明體";
    f.size = size;
    f.bold = bold;
    return f;
}

template <class T>
T& place(Form& form, const char* name, Rect r) {
    T& c = form.add<T>(name);
    c.setRect(r);
    return c;
}

// One background shape: its place, fill colour and whether it shows at start.
struct SquareDesign {
    const char* name;
    Rect rect;
    Color fill;
    bool visible;
};
// The black grounds of the three captions and the frames of the answer pictures; all lie behind
// what stands on them.
constexpr SquareDesign squares[] = {
    {"Shape4", {2760, 360, 735, 255}, rgb(0, 0, 0), true},
    {"Shape1", {2760, 1200, 735, 255}, rgb(0, 0, 0), true},
    {"Shape5", {360, 1920, 615, 255}, rgb(0, 0, 0), true},
    {"Shape6", {240, 840, 735, 735}, rgb(255, 0, 0), false},
    {"Shape2", {240, 840, 735, 735}, rgb(192, 192, 192), false},
};

struct CaptionDesign {
    const char* name;
    const char* caption;
    Rect rect;
    double size;
    Color fore;
};
// The captions, which fit their text.
constexpr CaptionDesign pageCaption = {"lblPage1", "練習一", {120, 240, 915, 285}, 14.25, highlightText};
constexpr CaptionDesign inputCaption = {"lblInput", "輸入", {360, 1920, 615, 285}, 14.25, highlightText};
constexpr CaptionDesign countCaptions[] = {
    {"lblCorrect", "(正確)", {2760, 360, 705, 240}, 12, rgb(255, 255, 0)},
    {"lblError", "(錯誤)", {2760, 1200, 705, 240}, 12, rgb(255, 128, 128)},
};

// Captions are transparent and auto-sized, so the black shapes behind show around the text.
void placeCaption(Form& form, const CaptionDesign& d) {
    auto& l = place<Label>(form, d.name, d.rect);
    l.setCaption(d.caption);
    l.setFont(font(d.size, true));
    l.setForeColor(d.fore);
    l.setBackOpaque(false);
    l.setAutoSize(true);
}

// The last character of a UTF-8 text ("" for none).
std::string lastCharacter(const std::string& text) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the start of the last character: "你好"
    // gives "好", and "" stays "".
    std::size_t start = text.size();
    while (start > 0) {
        --start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) break;
    }
    return text.substr(start);
}

// The counters stop at their limit rather than wrap round to a negative count.
std::int16_t countedOne(std::int16_t value) {
    // At 32767 the count stays 32767.
    return value == std::numeric_limits<std::int16_t>::max() ? value : static_cast<std::int16_t>(value + 1);
}

}  // namespace

int leadByteFor(int characterCount) {
    // Counts 1 to 4 use 0xA4, each ten after that the next lead byte: 5..14 give 0xA5, 27 gives
    // 0xA5 + 22 / 10 = 0xA7, and 305 or more give 0xC3.
    if (characterCount <= 4) return 0xA4;
    if (characterCount >= 305) return 0xC3;
    return 0xA5 + (characterCount - 5) / 10;
}

int trailByteFor(double r) {
    // Kept inside 0..140 even for a source that gave 1.0 or a negative number.
    const int step = std::clamp(static_cast<int>(r * 141), 0, 140);
    const int t = step + 64;
    // Values past 126 are moved up by 50: r = 0.3 gives step 42 and 106, kept; r = 0.5 gives step
    // 70 and 134, which becomes 184.
    return t > 126 ? t + 50 : t;
}

std::string characterOf(std::uint16_t code) {
    // High byte first, as the lead byte, then the trail byte, decoded from Big5.
    const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    return big5ToUtf8(std::string_view(bytes, 2));
}

void registerFirstkey(Application& app) { app.registerForm<form1>("form1"); }

form1::form1(Application& app, std::string name) : Form(app, std::move(name)) {}

void form1::design() {
    setCaption("晶晶打字練習");
    setBorderStyle(3);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setClientSize(4815, 2475);
    setStartPosition(StartPosition::CenterScreen);
    setPicture(app().designPicture("firstkey-background", 334, 264));
    setIcon(app().designPicture("firstkey-icon", 32, 32));

    // Shape6 and Shape2 share one place and start hidden; the judging shows one of them.
    for (const SquareDesign& d : squares) {
        auto& s = place<Shape>(*this, d.name, d.rect);
        s.setFillStyle(0);
        s.setFillColor(d.fill);
        s.setVisible(d.visible);
    }

    // Design order gives the tab order: lblPage1, lblInput, lblShow, lblCorrect, lblError,
    // txtInput, txtCorrect, txtError, cmdClose, win1, win2.
    placeCaption(*this, pageCaption);
    placeCaption(*this, inputCaption);
    auto& show = place<Label>(*this, "lblShow", {1080, 240, 1575, 1335});
    show.setFont(font(60));
    show.setBorderStyle(1);
    show.setAlignment(Alignment::Center);
    show.setBackColor(white);
    show.setEnabled(false);
    for (const CaptionDesign& d : countCaptions) placeCaption(*this, d);

    auto& input = place<TextBox>(*this, "txtInput", {1080, 1800, 1575, 495});
    input.setFont(font(18));
    input.Change = [this] { txtInput_Change(); };
    // Both counters are display-only boxes that start at "0".
    for (const auto& [name, top] : {std::pair{"txtCorrect", 240}, std::pair{"txtError", 1080}}) {
        auto& count = place<TextBox>(*this, name, {3480, top, 1095, 495});
        count.setFont(font(14.25));
        count.setText("0");
        count.setEnabled(false);
    }
    auto& close = place<CommandButton>(*this, "cmdClose", {3240, 1800, 1335, 495});
    close.setCaption("關閉(&C)");
    close.setFont(font(12));
    close.Click = [this] { cmdClose_Click(); };

    auto& right = place<PictureBox>(*this, "win1", {360, 960, 495, 495});
    right.setPicture(app().designPicture("firstkey-right", 32, 32));
    right.setVisible(false);
    auto& wrong = place<PictureBox>(*this, "win2", {360, 960, 495, 495});
    wrong.setPicture(app().designPicture("firstkey-wrong", 32, 32));
    wrong.setVisible(false);
    wrong.setEnabled(false);
}

void form1::Form_Load() {
    // The random numbers were seeded from the clock once when the program started.
    get("lblShow").setBackColor(white);
    get("lblShow").setCaption(characterOf(nextCharacterCode()));
    get("txtCorrect").setText("0");
    get("txtError").setText("0");
}

std::uint16_t form1::nextCharacterCode() {
    // Counted before the lead byte is chosen, so the first character of a cycle uses count 1; the
    // reset comes after, so the count equal to cycleLength is still used once.
    ++characterCount_;
    const int trail = trailByteFor(app().random().next());
    const int lead = leadByteFor(characterCount_);
    if (characterCount_ >= cycleLength) characterCount_ = 0;
    return static_cast<std::uint16_t>(lead * 256 + trail);
}

void form1::showNewCharacter() {
    get("lblShow").setBackColor(white);
    get("lblShow").setCaption(characterOf(nextCharacterCode()));
    // Emptying the box is a change too: that nested judging sees an empty text.
    get("txtInput").setText("");
}

void form1::txtInput_Change() {
    const std::string text = get("txtInput").text();
    const std::string typed = lastCharacter(text);
    // An empty box gives no character and so never matches the caption.
    if (!typed.empty() && typed == get("lblShow").caption()) {
        PlaySound(app(), rightSound);
        get("Shape2").setVisible(false);
        get("Shape6").setVisible(true);
        showNewCharacter();
        // Raised after showNewCharacter, whose nested change call shows the old totals; the lines
        // at the end of this outer call write the new ones.
        answerCounts_[1] = countedOne(answerCounts_[1]);
        get("win2").setVisible(false);
        get("win1").setVisible(true);
    }
    // Judged on what the right answer left: an emptied box is not wrong as well.
    const std::string left = lastCharacter(get("txtInput").text());
    if (!left.empty() && left != get("lblShow").caption()) {
        PlaySound(app(), wrongSound);
        get("Shape6").setVisible(false);
        get("Shape2").setVisible(true);
        get("lblShow").setBackColor(magenta);
        answerCounts_[0] = countedOne(answerCounts_[0]);
        // A right answer does not clear this, so misses add up across characters until two have
        // been made.
        ++missCount_;
        get("win1").setVisible(false);
        get("win2").setVisible(true);
    }
    if (missCount_ >= 2) {
        // Cleared before the new character is shown, because emptying the box runs this method
        // again, and a count still at 2 there would skip a further character.
        missCount_ = 0;
        showNewCharacter();
    }
    get("txtCorrect").setText(std::to_string(answerCounts_[1]));
    get("txtError").setText(std::to_string(answerCounts_[0]));
}

void form1::cmdClose_Click() { app().end(); }

}  // namespace lx::firstkey
