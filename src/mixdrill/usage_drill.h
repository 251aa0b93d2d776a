#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mixdrill/window.h"

namespace lx::mixdrill {

// An idiom of the usage drill with the sentence that uses it and the sentence's colour.
struct Idiom {
    const char* text;  // four characters
    const char* sentence;
    forms::Color color;
};
const Idiom& idiom(int row);  // 0 to 7
// Character k (1 to 4) of an idiom, in reading order.
std::string idiomCharacter(int row, int k);

// The code of one idiom character: two to five letterVariant names, left to right.
struct CharacterCode {
    const char* character;
    std::array<const char*, 5> pictures;  // nullptr after the last letter
    int letters() const;
};
// The code of character lookupIndex (1 to 32): 4 × idiomIndex + its number within the idiom.
const CharacterCode& idiomCodeTable(int lookupIndex);

// The usage drill: eight idioms typed one after the other with the input method, each confirmed
// with Enter; right ones are applauded and earn 4 points, wrong ones cost 1.
class Form4 : public MixdrillForm {
public:
    Form4(forms::Application& app, std::string name, Module1& module);
    void Form_Load() override;
    void Form_Activate() override;

    void Command1_Click();  // shows the code of character lookupIndex
    void Command2_Click();  // shows the sentence of the current idiom
    void Command3_Click();  // judges the typed idiom on Enter

    int currentRow() const { return currentRow_; }
    // After a right idiom the applause plays for a moment, during which the window is busy: the
    // hammer stands still and the learner's input waits until the next row is current. Should the
    // window go meanwhile all the same, the applause is ended first.
    bool applauding() const { return applauding_; }
    static constexpr int applauseMs = 1000;

protected:
    void design() override;
    void unloading() override;

private:
    void applauseOver();
    void finishApplause();
    void hideCode();
    void focusCurrentBox();
    void closeLookup();

    std::int16_t currentRow_ = 0;
    std::int16_t typedKey_ = 0;
    bool applauding_ = false;
};

}  // namespace lx::mixdrill
