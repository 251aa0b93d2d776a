// mouseprobe: a window of the toolkit's own controls that writes every click, double click and
// press it gets to standard output, one line each. The end-to-end script clicks it with real X
// events. At scale 1 a control's pixels are its twips divided by 15:
//   Command1 10,10 100x40   Check1 10,70 100x30   Option1 10,110 100x30
//   tile 200,10 100x100     Label1 200,150 100x30  Text1 10,200 160x30 (its text on each change)
#include <cstdio>
#include <string>

#include "forms/application.h"
#include "forms/text_controls.h"
#include "view/runtime.h"

namespace {

using namespace lx::forms;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

class Probe : public Form {
public:
    using Form::Form;

protected:
    void design() override {
        setCaption("probe");
        setClientSize(6000, 4000);
        auto& button = add<CommandButton>("Command1");
        button.move(150, 150, 1500, 600);
        button.setCaption("Command1");
        button.Click = [] { say("click Command1"); };
        auto& check = add<CheckBox>("Check1");
        check.move(150, 1050, 1500, 450);
        check.setCaption("Check1");
        check.Click = [&check] { say("check " + std::to_string(check.value())); };
        auto& option = add<OptionButton>("Option1");
        option.move(150, 1650, 1500, 450);
        option.setCaption("Option1");
        option.Click = [] { say("option click"); };
        option.DblClick = [] { say("option dblclick"); };
        auto& tile = add<PictureBox>("tile");
        tile.move(3000, 150, 1500, 1500);
        tile.MouseDown = [](int b, int, int, int) { say("tile down " + std::to_string(b)); };
        tile.MouseUp = [](int b, int, int, int) { say("tile up " + std::to_string(b)); };
        auto& label = add<Label>("Label1");
        label.move(3000, 2250, 1500, 450);
        label.setCaption("Label1");
        label.Click = [] { say("label click"); };
        label.DblClick = [] { say("label dblclick"); };
        auto& text = add<TextBox>("Text1");
        text.move(150, 3000, 2400, 450);
        text.Change = [&text] { say("text " + text.text()); };
    }
};

}  // namespace

int main(int argc, char** argv) {
    return lx::view::runProgram(
        argc, argv, "probe", [](Application& app) { app.registerForm<Probe>("Probe"); }, "Probe");
}
