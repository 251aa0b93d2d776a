// seekdisc: finds the course disc and starts keydrill there.
#include "launcher/seekdisc.h"
#include "launcher_art_service.h"
#include "view/runtime.h"

int main(int argc, char** argv) {
    static lx::launcher::LauncherArt art;
    return lx::view::runProgram(
        argc, argv, lx::launcher::seekdiscTitle,
        [](lx::forms::Application& app) {
            app.setDesignArt(&art);
            lx::launcher::registerSeekdisc(app);
        },
        "Form1");
}
