#pragma once
#include "mixdrill/window.h"

namespace lx::mixdrill {

// The code lookup window of the usage drill: one button per character of the current idiom; a
// pick closes it and the usage drill shows that character's code.
class Form5 : public MixdrillForm {
public:
    Form5(forms::Application& app, std::string name, Module1& module);
    void Form_Load() override;

protected:
    void design() override;

private:
    void characterClicked(int k);
};

}  // namespace lx::mixdrill
