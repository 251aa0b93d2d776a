#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mixdrill/window.h"

namespace lx::mixdrill {

// One of the nine mnemonic rhymes: its button, its groups and its texts.
struct Rhyme {
    const char* button;  // the rhyme button's name (Command4 is 重新選擇口訣, so 4 to 9 sit one further)
    int firstGroup, lastGroup;
    const char* label19;  // the first line; only rhyme 7 has one
    const char* label1;
};

// One group of five letters: the letterVariant pictures left to right and the characterCode of
// the five keys.
struct RhymeGroup {
    std::array<const char*, 5> pictures;
    const char* code;
};

const Rhyme& rhyme(int r);             // 1 to 9
const RhymeGroup& rhymeGroup(int g);   // 1 to 24

// The rhyme drill: the learner types the five letters of each group and presses Space; three right
// attempts of five pass the group.
class Form6 : public MixdrillForm {
public:
    Form6(forms::Application& app, std::string name, Module1& module);
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_KeyUp(int& keyCode, int shift) override;

    void labelenablefalse();
    void labelenabletrue();
    void loadpic();
    void showtype();

    int currentGroup() const { return currentGroup_; }
    int keyPosition() const { return keyPosition_; }
    int showSlot() const { return showSlot_; }
    int typedKey(int position) const { return typedKeys_[static_cast<std::size_t>(position)]; }  // 1 to 5
    int rightCount() const { return rightCount_; }
    int wrongCount() const { return wrongCount_; }

protected:
    void design() override;

private:
    void judgeattempt();
    void chooseRhyme(int r);
    void rhymeButtonClicked(int r);
    void Command4_Click();
    void setRhymeButtonsEnabled(bool enabled);
    void clearTypedBoxes();
    void clearTypedKeys();
    void clearMatchedFlags();
    void showCounts();
    void showPrompt(bool visible);

    std::int16_t currentGroup_ = 1;
    std::string currentCode_;
    std::array<std::int16_t, 6> typedKeys_{};  // positions 1 to 5
    std::int16_t keyPosition_ = 1;
    std::int16_t showSlot_ = 1;
    std::int16_t lastKey_ = 0;
    std::int16_t codeIndex_ = 1;
    std::int16_t matchPosition_ = 1;
    std::array<bool, 6> letterMatched_{};  // positions 1 to 5
    std::int16_t rightCount_ = 0;
    std::int16_t wrongCount_ = 0;
    std::int16_t attemptCount_ = 0;
    bool countsResetPending_ = false;
    bool rechooseArmed_ = false;
};

}  // namespace lx::mixdrill
