// The shared body of formgeom and matchgeom: TOOL [--disc DIR] FORM CONTROL [INDEX] prints the
// control's rectangle on its form's client area, in pixels at scale 1 ("left top width height"),
// as the program lays it out on the disc. The disc is the build's stand-in disc unless --disc
// names another; without one the tool ends at once, since the program's disc search would ask
// for the disc again and again.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "build_paths.h"
#include "common/disc_search.h"
#include "forms/application.h"

namespace lx::testing {

inline int printControlRect(int argc, char** argv, const char* tool, const char* program, const char* startup,
                            const std::function<void(forms::Application&)>& registerForms) {
    std::string disc = LX_TEST_DISC_DIR;
    if (argc > 2 && std::string(argv[1]) == "--disc") {
        disc = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s [--disc DIR] FORM CONTROL [INDEX]\n", tool);
        return 2;
    }
    FileSystem files(DriveMap::parse("e=" + disc));
    DiscLocation found;
    if (!probeDiscDrives(files, found)) {
        std::fprintf(stderr, "%s: no course disc at %s (build the disc target, or name one with --disc)\n", tool,
                     disc.c_str());
        return 2;
    }
    forms::Application app(program, forms::Services{nullptr, nullptr, nullptr, &files});
    registerForms(app);
    app.start(startup);
    forms::Form& form = app.form(argv[1]);
    app.dispatch([&] { form.load(); });
    const forms::Control* c = form.find(argv[2], argc > 3 ? std::atoi(argv[3]) : -1);
    if (!c) {
        std::fprintf(stderr, "%s: %s has no control %s\n", tool, argv[1], argv[2]);
        return 1;
    }
    const forms::Rect r = c->formRect();
    std::printf("%d %d %d %d\n", r.left / 15, r.top / 15, r.width / 15, r.height / 15);
    return 0;
}

}  // namespace lx::testing
