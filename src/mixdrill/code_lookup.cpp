#include "mixdrill/code_lookup.h"

#include "mixdrill/usage_drill.h"

namespace lx::mixdrill {

using namespace lx::forms;

Form5::Form5(Application& app, std::string name, Module1& module) : MixdrillForm(app, std::move(name), module) {}

void Form5::design() {
    setCaption("查詢輸入方法");
    setClientSize(3570, 1620);
    setBorderStyle(4);  // a fixed tool window
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartPosition(StartPosition::CenterScreen);

    auto& how = place<Label>(*this, "Label1", {0, 240, 3615, 375});
    how.setCaption("請選擇要查詢輸入方法的中文字！");
    how.setForeColor(0xFF0000);
    how.setFont(font(11.25, false, "標楷體"));
    how.setBackOpaque(false);
    const int lefts[4] = {240, 1080, 1920, 2760};
    for (int k = 1; k <= 4; ++k) {
        auto& button = place<CommandButton>(*this, "Command" + std::to_string(k), {lefts[k - 1], 960, 495, 495});
        button.setFont(font(12));
        button.Click = [this, k] { characterClicked(k); };
    }
}

void Form5::Form_Load() {
    const int row = module_.idiomIndex;
    if (row < 0 || row > 7) return;
    for (int k = 1; k <= 4; ++k) get("Command" + std::to_string(k)).setCaption(idiomCharacter(row, k));
}

void Form5::characterClicked(int k) {
    // The button's place counts, not its caption: the idiom is the one current now.
    if (module_.idiomIndex >= 0 && module_.idiomIndex <= 7)
        module_.lookupIndex = static_cast<std::int16_t>(4 * module_.idiomIndex + k);
    unload();
    // This window closes with the usage drill, so the drill is there to show the code.
    Form& drill = app().form("Form4");
    if (drill.isLoaded()) static_cast<Form4&>(drill).Command1_Click();
}

}  // namespace lx::mixdrill
