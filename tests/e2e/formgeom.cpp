// formgeom [--disc DIR] FORM CONTROL [INDEX]: a control's rectangle as keydrill lays it out. The
// end-to-end scripts aim their real mouse events with it.
#include "form_geometry.h"
#include "keydrill/shell.h"

int main(int argc, char** argv) {
    lx::keydrill::Module module;
    return lx::testing::printControlRect(argc, argv, "formgeom", "keydrill", "Form58",
                                         [&](lx::forms::Application& app) { lx::keydrill::registerKeydrill(app, module); });
}
