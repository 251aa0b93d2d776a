#pragma once
#include "mixdrill/window.h"

namespace lx::mixdrill {

// Registers mixdrill's windows: the menu coverpage and the drills that exist.
void registerMixdrill(forms::Application& app, Module1& module);

// The menu of the practice game, the start-up window. Its options open the exercise windows (or
// start keydrill), and every exercise comes back here through its "選擇練習".
class coverpage : public MixdrillForm {
public:
    coverpage(forms::Application& app, std::string name, Module1& module);
    void Form_Load() override;

protected:
    void design() override;

private:
    void optionClicked(std::size_t entry);
    void Command1_Click();
    void startKeydrill();
};

}  // namespace lx::mixdrill
