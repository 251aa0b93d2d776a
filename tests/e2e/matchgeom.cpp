// matchgeom [--disc DIR] FORM CONTROL [INDEX]: a control's rectangle on its level window as match
// lays it out. The end-to-end script aims its real mouse events with it.
#include "form_geometry.h"
#include "match/level_form.h"

int main(int argc, char** argv) {
    lx::match::Module module;
    return lx::testing::printControlRect(argc, argv, "matchgeom", "match", "Form2",
                                         [&](lx::forms::Application& app) { lx::match::registerMatch(app, module); });
}
