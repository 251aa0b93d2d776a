// Start: the set-up launcher of the course disc.
#include "launcher/start.h"
#include "launcher_art_service.h"
#include "view/runtime.h"

int main(int argc, char** argv) {
    static lx::launcher::LauncherArt art;
    return lx::view::runProgram(
        argc, argv, lx::launcher::startTitle,
        [](lx::forms::Application& app) {
            app.setDesignArt(&art);
            lx::launcher::registerStart(app);
        },
        "Form1");
}
