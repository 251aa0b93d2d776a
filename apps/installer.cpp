// Win9x.exe, Winnt.exe, Winme.exe on the stand-in disc: the input method's installers, which put
// its files into the system directory (built once per name, LX_INSTALLER naming it).
#include "launcher/standins.h"
#include "view/runtime.h"

int main(int argc, char** argv) {
    static const lx::launcher::InstallerKind& kind = lx::launcher::installerKind(LX_INSTALLER);
    return lx::view::runProgram(
        argc, argv, lx::launcher::installerTitle,
        [](lx::forms::Application& app) { lx::launcher::registerInstaller(app, kind); }, "Form1");
}
