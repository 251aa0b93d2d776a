// vedio\ppview32.exe on the stand-in disc: the presentation viewer. Lists the presentations of
// the folder it is started in and opens the chosen one with the desktop's own handler.
#include "launcher/standins.h"
#include "view/runtime.h"

int main(int argc, char** argv) {
    static lx::DesktopOpener opener;
    return lx::view::runProgram(
        argc, argv, lx::launcher::viewerTitle,
        [](lx::forms::Application& app) { lx::launcher::registerViewer(app, opener); }, "Form1");
}
