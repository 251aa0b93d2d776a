/*
 * Runs a passage typing drill: design lays out the passage text, the accepted text, the current
 * character, five typed-letter boxes and five hint pictures, and loadgroup fills them from the
 * chosen passage. Key presses store up to five keys in typedKeys_ and draw their letters through
 * showtype, and Space hands them to checking, which compares them with the character's code from
 * codeTable_. A right code goes on to checksub, which appends the character, steps on with loadpic
 * and moves to the next passage after the last character; a wrong one shows an error and keeps the
 * same character. charPosition_ indexes the passage's places in steps of two: loadpic leaves it
 * two past the shown character, and checking and selectVariant step back before using it.
 */
#include "mixdrill/article.h"

#include "common/character_code.h"

namespace lx::mixdrill {

using namespace lx::forms;

namespace {

constexpr Color nearWhite = 0xFFFBFF;
constexpr Color purple = 0xC000C0;
constexpr Color blue = 0xFF0000;
constexpr Color paleCyan = 0xFFFFEC;
constexpr Color grey = 0x808080;

// ASCII codes of Space, Esc and Backspace as Form_KeyPress receives them.
constexpr int keySpace = 32, keyEsc = 27, keyBackspace = 8;

// Index 0 is blank so that slot n names control n, matching the 1-based slot counters.
const std::string pictureBox[] = {"", "Picture1", "Picture2", "Picture3", "Picture4", "Picture5"};
const std::string hintImage[] = {"", "Image1", "Image2", "Image3", "Image4", "Image5"};

// A passage text split into its places: one UTF-8 character each, blanks included.
std::vector<std::string> places(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length comes from the lead byte: below 0x80 one byte, below 0xE0 two, below 0xF0
        // three, else four; for example 文 starts with 0xE6 and takes three bytes, so "文 字" gives
        // three places.
        const std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

bool isLetterKey(int k) { return (k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z'); }

}  // namespace

Parap::Parap(Application& app, std::string name, Module1& module) : MixdrillForm(app, std::move(name), module) {}

void Parap::design() {
    setCaption("文章練習");
    setClientSize(9480, 6510);
    setBackColor(nearWhite);
    setMaxButton(false);

    // Behind the hint pictures; added first so that it lies below them.
    place<Shape>(*this, "Shape1", {6840, 3360, 2535, 3135});

    // In the tab order of the design.
    auto& accepted = place<Label>(*this, "Label2", {360, 2040, 6135, 2655});
    accepted.setCaption("Label2");
    accepted.setFont(font(18));
    accepted.setForeColor(grey);
    accepted.setBackColor(nearWhite);
    accepted.setBorderStyle(1);
    accepted.setWordWrap(true);
    auto& current = place<Label>(*this, "Label3", {7680, 1800, 735, 700});
    current.setCaption("Label3");
    current.setFont(font(27.75));
    current.setForeColor(blue);
    current.setBackColor(paleCyan);
    current.setBorderStyle(1);
    current.setAlignment(Alignment::Center);
    // Entry 0 is unused so that index n gives the left of Picture n; hintRect below follows the
    // same rule.
    const int typedLeft[] = {0, 720, 1800, 2880, 3840, 4800};
    for (int n = 1; n <= 5; ++n) place<PictureBox>(*this, pictureBox[n], {typedLeft[n], 5160, 575, 615}).setBackColor(nearWhite);
    auto& hintText = place<Label>(*this, "Label4", {7440, 3480, 1095, 600});
    hintText.setCaption("v     v");
    hintText.setFont(font(21.75, false, "Comic Sans MS"));
    hintText.setForeColor(blue);
    hintText.setBackOpaque(false);
    hintText.setAutoSize(true);
    auto& text = place<Label>(*this, "Label1", {720, 120, 8775, 1815});
    text.setCaption("Label1");
    text.setFont(font(20));
    text.setBackOpaque(false);
    text.setWordWrap(true);
    auto& right = place<OptionButton>(*this, "Option1", {6840, 2760, 1095, 420});
    right.setCaption("正確");
    right.setFont(font(12));
    right.setBackColor(nearWhite);
    right.Click = [this] { Option1_Click(); };
    auto& direct = place<OptionButton>(*this, "Option2", {8160, 2760, 1095, 420});
    direct.setCaption("直出");
    direct.setFont(font(12));
    direct.setBackColor(nearWhite);
    direct.Click = [this] { Option2_Click(); };
    auto& number = place<Label>(*this, "Label5", {240, 90, 300, 480});
    number.setCaption("1");
    number.setFont(font(18, true, "Comic Sans MS"));
    number.setForeColor(purple);
    number.setBackOpaque(false);
    number.setAutoSize(true);

    const Rect hintRect[] = {{}, {7200, 4200, 615, 615}, {8520, 4200, 615, 615}, {7200, 5160, 615, 615},
                             {8520, 5160, 495, 615}, {7920, 5760, 495, 495}};
    for (int n = 1; n <= 5; ++n) place<Image>(*this, hintImage[n], hintRect[n]);

    addMenu("chose", "選擇練習(&S)", [this] {
        unload();
        app().form("coverpage").show();
    });
    // One menu item per passage, each choosing its passage by number through choosePassage.
    for (int n = 1; n <= passageCount; ++n) {
        const Passage& p = *passage(n);
        addMenu(p.menu, p.menuCaption, [this, n] { choosePassage(n); });
    }
    addMenu("exit", "結束(&E)", [this] { app().end(); });
}

// Resets the counters to the start of passage 1 before loadgroup fills the form.
void Parap::Form_Load() {
    passageChoice_ = 1;
    charPosition_ = 1;
    keyPosition_ = 1;
    codeMode_ = rightCodes;
    codeIndex_ = 1;
    codeLength_ = 0;
    showSlot_ = 1;
    letterMatched_ = {};
    retryPending_ = false;
    get("Label4").setVisible(false);
    clearTypedKeys();
    loadgroup();
}

void Parap::Form_Activate() { setKeyPreview(true); }

// Space judges the character; its release must not also click a variant button that has the
// focus (after a click with the mouse), which would switch the variant unasked.
void Parap::Form_KeyUp(int& keyCode, int shift) {
    (void)shift;
    // Setting keyCode to 0 swallows the release.
    if (keyCode == keySpace) keyCode = 0;
}

void Parap::choosePassage(int number) {
    passageChoice_ = static_cast<std::int16_t>(number);
    loadgroup();
}

void Parap::loadgroup() {
    // When passage(passageChoice_) yields nothing, Label1 and loadedPassage_ keep the previous
    // passage, and the places below are split from that text.
    if (const Passage* p = passage(passageChoice_)) {
        get("Label1").setFontSize(p->fontSize);
        get("Label1").setCaption(p->text);
        get("Label5").setCaption(std::to_string(p->number));
        loadedPassage_ = static_cast<std::int16_t>(p->number);
    }
    get("Label2").setCaption("");
    passageCharacters_ = places(get("Label1").caption());
    get("Label3").setCaption("");
    charPosition_ = 1;
    keyPosition_ = 1;
    codeLength_ = 0;
    codeMode_ = rightCodes;
    codeIndex_ = 1;
    showSlot_ = 1;
    letterMatched_ = {};
    retryPending_ = false;
    get("Label4").setVisible(false);
    clearTypedKeys();
    // The table is filled for 正確 before loadpic shows the first character and its hints.
    fillCodeTable(rightCodes);
    loadpic();
    // Selecting 正確 counts as its click where the selection changes; the click leaves this state.
    get<OptionButton>("Option1").setValue(true);
}

void Parap::fillCodeTable(int mode) {
    const Passage* p = passage(loadedPassage_);
    if (!p) return;
    // Entries past the passage keep what a longer passage left there; nothing reads them.
    for (std::size_t k = 0; k < p->codes.size() && k < codeTableSize; ++k)
        codeTable_[k + 1] = characterCode(p->letters(k, mode));
}

void Parap::Option1_Click() { selectVariant(rightCodes); }
void Parap::Option2_Click() { selectVariant(directCodes); }

void Parap::selectVariant(std::int16_t mode) {
    codeMode_ = mode;
    // loadpic left charPosition two ahead; stepping back two makes loadpic show the same character
    // again with the hints of the new variant.
    charPosition_ = saturatingAdd(charPosition_, -2);
    fillCodeTable(mode);
    loadpic();
}

void Parap::loadpic() {
    showSlot_ = 1;
    // charPosition is 1-based into the places; outside them the character is empty.
    const bool inText = charPosition_ >= 1 && static_cast<std::size_t>(charPosition_) <= passageCharacters_.size();
    currentCharacter_ = inText ? passageCharacters_[static_cast<std::size_t>(charPosition_ - 1)] : "";
    // An empty character becomes two blanks, any other gets one; checksub appends this whole
    // caption to Label2.
    currentCharacter_ += currentCharacter_.empty() ? "  " : " ";
    get("Label3").setCaption(currentCharacter_);
    clearTypedLetters();
    const Passage* p = passage(loadedPassage_);
    // With no passage or another mode the hint pictures keep what they showed.
    if (p && (codeMode_ == rightCodes || codeMode_ == directCodes)) showHint(p->hints(codeMode_));
    // Leaves charPosition two past the shown character, skipping the blank place between
    // characters.
    charPosition_ = saturatingAdd(charPosition_, 2);
}

// One hint routine over the tables of every passage and variant: the row of charPosition, if
// any, sets the five hint pictures in order and then Label4.
void Parap::showHint(const HintTable& table) {
    const HintEntry* row = nullptr;
    // Only the first row whose position equals charPosition is used; charPosition still points at
    // the shown character here because loadpic advances it afterwards.
    for (const HintEntry& r : table.rows)
        if (r.position == charPosition_) {
            row = &r;
            break;
        }
    if (!row) return;
    const std::vector<std::string> names = hintPictures(*row);
    // Boxes past the names the row gives are emptied, so no older hint stays beside the new one.
    for (std::size_t k = 1; k <= 5; ++k) {
        // A picture missing from the disc leaves its box empty; the typing goes on.
        Picture pic = k <= names.size() ? pictureOrEmpty(dataPath(names[k - 1] + ".bmp")) : nullptr;
        get(hintImage[k]).setPicture(std::move(pic));
    }
    Control& label = get("Label4");
    if (row->caption) {
        label.setVisible(true);
        label.setCaption(row->caption);
    } else {
        label.setVisible(false);
    }
}

void Parap::clearTypedLetters() {
    for (int n = 1; n <= 5; ++n) get(pictureBox[n]).setPicture(nullptr);
}

void Parap::clearTypedKeys() {
    for (int n = 1; n <= 5; ++n) typedKeys_[static_cast<std::size_t>(n)] = 0;
}

void Parap::Form_KeyPress(int& keyAscii) {
    const int key = keyAscii;
    if (key == keySpace) {
        keyPosition_ = 1;
        checking();
    } else if (key == keyEsc) {
        keyPosition_ = 1;
        codeIndex_ = 1;
        showSlot_ = 1;
        clearTypedKeys();
        clearTypedLetters();
        letterMatched_ = {};
    } else if (key == keyBackspace) {
        // With no key stored there is nothing to take back: the slots never go below the first.
        if (showSlot_ > 1) {
            // showSlot_ points one past the last drawn slot, so stepping back one names the slot
            // to clear; keyPosition_ steps back on its own.
            showSlot_ = static_cast<std::int16_t>(showSlot_ - 1);
            if (showSlot_ <= 5) {
                get(pictureBox[static_cast<std::size_t>(showSlot_)]).setPicture(nullptr);
                typedKeys_[static_cast<std::size_t>(showSlot_)] = 0;
            }
        }
        if (keyPosition_ > 1) keyPosition_ = static_cast<std::int16_t>(keyPosition_ - 1);
    } else if (keyPosition_ <= 5) {
        // lastKey_ is what showtype draws; the key also goes to slot keyPosition_, which then
        // moves on.
        lastKey_ = static_cast<std::int16_t>(key);
        typedKeys_[static_cast<std::size_t>(keyPosition_)] = static_cast<std::int16_t>(key);
        keyPosition_ = static_cast<std::int16_t>(keyPosition_ + 1);
        showtype();
    } else {
        keyPosition_ = 1;  // a sixth key: the next ones replace the stored keys from slot 1
    }
}

void Parap::checking() {
    // After a wrong answer charPosition already sits on the character, so it is only stepped back
    // when no retry is pending. Example: loadpic showed place 3 and left 5; stepping back gives 3,
    // and code entry (3+1)/2 = 2.
    if (!retryPending_) charPosition_ = saturatingAdd(charPosition_, -2);
    // Only odd positions within the table hold a character's code; otherwise currentCode_ keeps
    // the code last read.
    if (charPosition_ >= 1 && charPosition_ <= 2 * codeTableSize - 1 && charPosition_ % 2 == 1)
        currentCode_ = codeTable_[static_cast<std::size_t>((charPosition_ + 1) / 2)];
    codeLength_ = static_cast<std::int16_t>(codeLetterCount(currentCode_));
    for (int i = 1; i <= codeLength_; ++i) {
        // codeIndex_ grows by three per matched key, so (codeIndex_-1)/3+1 names the next code
        // field: 1 first, 2 after one match. A key matches the field exactly or as its capital, 32
        // below the lower-case code.
        const int c = codeField(currentCode_, (codeIndex_ - 1) / 3 + 1);
        const int typed = typedKeys_[static_cast<std::size_t>(i)];
        if (c == typed || c == typed + 32) {
            codeIndex_ = static_cast<std::int16_t>(codeIndex_ + 3);
            letterMatched_[static_cast<std::size_t>(i)] = true;
        }
    }
    if (codeLength_ == 0) return;  // a code without letters: nothing to judge
    bool right = true;
    // Right only if every slot from 1 to codeLength_ matched; letterMatched_ keeps its marks
    // across presses until it is reset.
    for (int i = 1; i <= codeLength_; ++i) right = right && letterMatched_[static_cast<std::size_t>(i)];
    if (right) {
        letterMatched_ = {};
        checksub();
        return;
    }
    get("Option1").setEnabled(false);
    get("Option2").setEnabled(false);
    // The variant buttons stay disabled until checksub, so selectVariant cannot step charPosition
    // back while it sits on the character.
    app().msgBox("錯誤", MsgButtons::OK, MsgIcon::Critical, "注意");
    keyPosition_ = 1;
    codeIndex_ = 1;
    // Tells the next checking to keep charPosition where it is.
    retryPending_ = true;
    codeLength_ = 0;
    showSlot_ = 1;
    letterMatched_ = {};
    clearTypedLetters();
    clearTypedKeys();
}

void Parap::checksub() {
    get("Option1").setEnabled(true);
    get("Option2").setEnabled(true);
    playData("type.wav");
    Control& accepted = get("Label2");
    accepted.setFontSize(12);
    // The current character with its trailing blank or blanks is added to the accepted text.
    accepted.setCaption(accepted.caption() + get("Label3").caption());
    showSlot_ = 1;
    keyPosition_ = 1;
    codeLength_ = 0;
    retryPending_ = false;
    clearTypedKeys();
    // This step and loadpic's move from the checked character to two past the next one. Example
    // with 3 codes, limit 7: the third character at 5 gives 7, loadpic reads place 7 and leaves 9,
    // past the limit, so the passage is finished.
    charPosition_ = saturatingAdd(charPosition_, 2);
    loadpic();
    const Passage* p = passage(passageChoice_);
    const int limit = p ? 2 * static_cast<int>(p->codes.size()) + 1 : 0;
    if (p && charPosition_ > limit) {
        app().msgBox("完成，下一篇", MsgButtons::OK, MsgIcon::Exclamation, "晶格");
        // After the last passage the drill wraps round to passage 1.
        passageChoice_ = passageChoice_ >= passageCount ? 1 : static_cast<std::int16_t>(passageChoice_ + 1);
        loadgroup();
    } else {
        codeIndex_ = 1;
    }
}

void Parap::showtype() {
    // Past the fifth slot the boxes are cleared and the count restarts at 1 with the increment
    // below.
    if (showSlot_ > 5) {
        showSlot_ = 0;
        clearTypedLetters();
    } else if (showSlot_ >= 1) {
        const auto n = static_cast<std::size_t>(showSlot_);
        // Keys that are not letters take a slot without a picture; a capital is drawn with its
        // lower-case picture, 32 above it.
        if (isLetterKey(lastKey_)) {
            const char letter = static_cast<char>(lastKey_ >= 'a' ? lastKey_ : lastKey_ + 32);
            get(pictureBox[n]).setPicture(pictureOrEmpty(dataPath(std::string(1, letter) + ".bmp")));
        }
        // Boxes after this slot are emptied, so a reused slot shows no letters left from earlier
        // keys.
        for (std::size_t k = n + 1; k <= 5; ++k) get(pictureBox[k]).setPicture(nullptr);
    }
    showSlot_ = static_cast<std::int16_t>(showSlot_ + 1);
}

}  // namespace lx::mixdrill
