#pragma once
// firstkey: the basic typing drill. One window shows a random common character; the learner
// types it with the input method, and the window counts right and wrong answers.
#include <array>
#include <cstdint>
#include <string>

#include "forms/application.h"
#include "forms/form.h"

namespace lx::firstkey {

inline constexpr const char* rightSound = "c:\\lxtyp\\ucs.wav";
inline constexpr const char* wrongSound = "c:\\lxtyp\\mer.wav";

// Characters drawn in one cycle through the Big5 rows A4 to C3.
inline constexpr int cycleLength = 315;

// The Big5 lead byte (row) of the characterCount-th character of a cycle, 1 to 315.
int leadByteFor(int characterCount);
// The Big5 trail byte for a random number 0 <= r < 1: 40..7E or B1..FE, each equally likely.
int trailByteFor(double r);
// The character of a Big5 code (lead byte high), in UTF-8.
std::string characterOf(std::uint16_t code);

void registerFirstkey(forms::Application& app);

class form1 : public forms::Form {
public:
    form1(forms::Application& app, std::string name);

    void Form_Load() override;

    // A new character's code; counts it in characterCount, which starts again after a cycle.
    std::uint16_t nextCharacterCode();
    void txtInput_Change();
    void cmdClose_Click();

    std::int16_t characterCount() const { return characterCount_; }
    std::int16_t missCount() const { return missCount_; }
    // [0] wrong answers, [1] right answers.
    const std::array<std::int16_t, 2>& answerCounts() const { return answerCounts_; }

protected:
    void design() override;

private:
    void showNewCharacter();

    std::int16_t characterCount_ = 0;
    std::int16_t missCount_ = 0;
    std::array<std::int16_t, 2> answerCounts_{};
};

}  // namespace lx::firstkey
