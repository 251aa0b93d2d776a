// formgeom FORM CONTROL [INDEX]: prints the control's rectangle on its form's client area, in
// pixels at scale 1 ("left top width height"), as keydrill lays it out on the stand-in disc. The
// end-to-end scripts aim their real mouse events with it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/application.h"
#include "keydrill/shell.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: formgeom FORM CONTROL [INDEX]\n");
        return 2;
    }
    const char* disc = std::getenv("LX_DISC_DIR");
    lx::FileSystem files(lx::DriveMap::parse(std::string("e=") + (disc ? disc : "")));
    lx::forms::Application app("keydrill", lx::forms::Services{nullptr, nullptr, nullptr, &files});
    lx::keydrill::Module module;
    lx::keydrill::registerKeydrill(app, module);
    app.start("Form58");
    lx::forms::Form& form = app.form(argv[1]);
    app.dispatch([&] { form.load(); });
    const lx::forms::Control* c = form.find(argv[2], argc > 3 ? std::atoi(argv[3]) : -1);
    if (!c) {
        std::fprintf(stderr, "formgeom: %s has no control %s\n", argv[1], argv[2]);
        return 1;
    }
    const lx::forms::Rect r = c->formRect();
    std::printf("%d %d %d %d\n", r.left / 15, r.top / 15, r.width / 15, r.height / 15);
    return 0;
}
