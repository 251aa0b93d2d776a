#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mixdrill/passages.h"
#include "mixdrill/window.h"

namespace lx::mixdrill {

// The article typing window: the learner types the passages character by character with the code
// letters of either code variant, sees the letters typed and the hint pictures of the current
// character, and has each character judged on Space.
class Parap : public MixdrillForm {
public:
    Parap(forms::Application& app, std::string name, Module1& module);
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_KeyUp(int& keyCode, int shift) override;

    void loadgroup();
    void loadpic();
    void checking();
    void checksub();
    void showtype();
    void Option1_Click();
    void Option2_Click();

    // The form's state, for tests.
    std::int16_t charPosition() const { return charPosition_; }
    std::int16_t codeMode() const { return codeMode_; }
    std::int16_t loadedPassage() const { return loadedPassage_; }
    std::int16_t passageChoice() const { return passageChoice_; }
    std::int16_t keyPosition() const { return keyPosition_; }
    std::int16_t showSlot() const { return showSlot_; }
    bool retryPending() const { return retryPending_; }
    std::int16_t typedKey(int slot) const { return typedKeys_[static_cast<std::size_t>(slot)]; }
    // Entry k (1 to 126) of codeTable.
    const std::string& codeTableEntry(int k) const { return codeTable_[static_cast<std::size_t>(k)]; }

protected:
    void design() override;

private:
    void choosePassage(int number);
    void fillCodeTable(int codeMode);
    void showHint(const HintTable& table);
    void clearTypedLetters();
    void clearTypedKeys();
    void selectVariant(std::int16_t mode);

    std::array<std::string, codeTableSize + 1> codeTable_{};  // entries 1 to 126
    std::int16_t loadedPassage_ = 0;
    std::int16_t passageChoice_ = 1;
    std::vector<std::string> passageCharacters_;  // passageText, one character a place
    std::int16_t charPosition_ = 1;
    std::string currentCharacter_;
    std::int16_t codeMode_ = rightCodes;
    std::int16_t keyPosition_ = 1;
    std::array<std::int16_t, 11> typedKeys_{};  // slots 1 to 10, of which 1 to 5 are used
    std::int16_t lastKey_ = 0;
    std::int16_t showSlot_ = 1;
    std::string currentCode_;
    std::int16_t codeLength_ = 0;
    std::int16_t codeIndex_ = 1;
    std::array<bool, 6> letterMatched_{};  // flags 1 to 5
    bool retryPending_ = false;
};

}  // namespace lx::mixdrill
