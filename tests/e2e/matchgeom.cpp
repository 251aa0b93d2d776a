// matchgeom FORM CONTROL [INDEX]: prints a control's rectangle on its level window's client area,
// in pixels at scale 1 ("left top width height"), as match lays it out. The end-to-end script aims
// its real mouse events with it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/application.h"
#include "match/level_form.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: matchgeom FORM CONTROL [INDEX]\n");
        return 2;
    }
    const char* disc = std::getenv("LX_DISC_DIR");
    lx::FileSystem files(lx::DriveMap::parse(std::string("e=") + (disc ? disc : "")));
    lx::forms::Application app("match", lx::forms::Services{nullptr, nullptr, nullptr, &files});
    lx::match::Module module;
    lx::match::registerMatch(app, module);
    app.start("Form2");
    lx::forms::Form& form = app.form(argv[1]);
    app.dispatch([&] { form.load(); });
    const lx::forms::Control* c = form.find(argv[2], argc > 3 ? std::atoi(argv[3]) : -1);
    if (!c) {
        std::fprintf(stderr, "matchgeom: %s has no control %s\n", argv[1], argv[2]);
        return 1;
    }
    const lx::forms::Rect r = c->formRect();
    std::printf("%d %d %d %d\n", r.left / 15, r.top / 15, r.width / 15, r.height / 15);
    return 0;
}
