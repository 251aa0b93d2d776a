// How long a lesson window takes to load (the lesson record file and its pictures, decoded as the
// programs decode them) and to handle a key, headless on the stand-in disc.
#include <benchmark/benchmark.h>

#include "keydrill/lesson_form.h"
#include "keydrill/shell.h"
#include "view/pictures.h"

namespace {

using namespace lx;

struct Run {
    forms::ScriptedMessageBoxes boxes;
    ManualClock clock;
    FileSystem files{DriveMap::parse(std::string("e=") + LX_DISC_DIR)};
    view::QtPictureDecoder pictures;
    forms::Application app{"keydrill", forms::Services{&boxes, &clock, nullptr, &files, nullptr, nullptr, &pictures}};
    keydrill::Module module;
    Run() {
        keydrill::registerKeydrill(app, module);
        app.start("Form58");
    }
};

void LessonLoad(benchmark::State& state) {
    Run run;
    auto& lesson = run.app.form("Form1");
    for (auto _ : state) {
        run.app.dispatch([&] { lesson.show(); });
        state.PauseTiming();
        run.app.dispatch([&] { lesson.unload(); });
        state.ResumeTiming();
    }
}
BENCHMARK(LessonLoad)->Unit(benchmark::kMillisecond);

void KeyPress(benchmark::State& state) {
    Run run;
    auto& lesson = run.app.form("Form1");
    run.app.dispatch([&] { lesson.show(); });
    // A wrong-free key that keeps the lesson where it is: F3 then a number.
    for (auto _ : state) {
        run.app.typeKey(forms::keys::F3);
        run.app.typeKey('0', '0');
        run.app.typeKey('3', '3');
    }
}
BENCHMARK(KeyPress)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
