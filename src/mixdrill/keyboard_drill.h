#pragma once
#include <cstdint>

#include "mixdrill/window.h"

namespace lx::mixdrill {

// The keyboard-position drill: a random letter variant is shown above an on-screen keyboard, and
// the learner presses the key it belongs to. Right keys earn 2 points; every few misses in a row
// the drill offers to show where the key lies.
class Form1 : public MixdrillForm {
public:
    Form1(forms::Application& app, std::string name, Module1& module);
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& keyAscii) override;

    void nextVariantQuestion();
    void judgeKeyPosition();
    void resetTargetKey();  // the key of targetLetter back to normal
    void hiding_Click();    // the key of typedLetter back to normal

    // Key numbers 1 (a) to 26 (z), 0 for none.
    std::int16_t targetLetter() const { return targetLetter_; }
    std::int16_t typedLetter() const { return typedLetter_; }
    std::int16_t missStreak() const { return missStreak_; }
    std::int16_t wrongCount() const { return wrongCount_; }

    // The on-screen key of a key number: its picture box and its text box.
    forms::Control& keyPicture(int keyNumber) const;
    forms::Control& keyText(int keyNumber) const;

protected:
    void design() override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void startTimer(const char* name, int intervalMs);
    void showCounters();
    void showKeyPicture(int keyNumber);

    std::int16_t targetLetter_ = 0;
    std::int16_t typedLetter_ = 0;
    std::int16_t missStreak_ = 0;
    std::int16_t wrongCount_ = 0;
    std::int16_t timer1Ticks_ = 0;
    std::int16_t timer2Ticks_ = 0;
    bool nextQuestionPending_ = false;
};

}  // namespace lx::mixdrill
