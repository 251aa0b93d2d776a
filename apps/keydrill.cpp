// keydrill: the letter practice. Starts on its group chooser, which finds the course disc.
#include "keydrill/shell.h"
#include "view/runtime.h"

int main(int argc, char** argv) {
    static lx::keydrill::Module module;
    return lx::view::runProgram(
        argc, argv, "keydrill", [](lx::forms::Application& app) { lx::keydrill::registerKeydrill(app, module); },
        "Form58");
}
