// keydrill: the letter practice. Starts on its group chooser, which finds the course disc. Its
// program title, shown by message boxes without a title of their own, is "vivo".
#include "keydrill/shell.h"
#include "view/runtime.h"

int main(int argc, char** argv) {
    static lx::keydrill::Module module;
    return lx::view::runProgram(
        argc, argv, "vivo", [](lx::forms::Application& app) { lx::keydrill::registerKeydrill(app, module); },
        "Form58");
}
