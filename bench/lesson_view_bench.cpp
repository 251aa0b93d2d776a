// A key press in a lesson window through the view: the key event delivered to the window, the
// model's handling, and the window painted again (offscreen), at the scales 1 and 2. Beside the
// model-only figure of lesson_bench's KeyPress, with the same keys.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include "forms/picture_cache.h"
#include "keydrill/lesson_form.h"
#include "keydrill/shell.h"
#include "view/form_window.h"
#include "view/pictures.h"
#include "view/runtime.h"
#include "view/view_host.h"

namespace {

using namespace lx;

struct ViewRun {
    forms::ScriptedMessageBoxes boxes;
    ManualClock clock;
    FileSystem files{DriveMap::parse(std::string("e=") + LX_DISC_DIR)};
    view::QtPictureDecoder decoder;
    forms::CachingPictureDecoder pictures{decoder};
    forms::Application app{"keydrill", forms::Services{&boxes, &clock, nullptr, &files, nullptr, nullptr, &pictures}};
    keydrill::Module module;
    view::ViewHost view;
    explicit ViewRun(int scale) : view(app, scale) {
        app.setObserver(&view);
        keydrill::registerKeydrill(app, module);
        app.start("Form58");
    }
};

void key(QWidget* window, Qt::Key k, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(window, &press);
    QApplication::sendEvent(window, &release);
}

// full: the whole window painted after each key; otherwise only what the key changed, as the
// event loop paints it.
void KeyPressThroughView(benchmark::State& state, bool full) {
    ViewRun run(static_cast<int>(state.range(0)));
    auto& lesson = run.app.form("Form1");
    // As the chooser does: the lesson shown, the chooser hidden.
    run.app.dispatch([&] {
        lesson.show();
        run.app.form("Form58").hide();
    });
    QCoreApplication::processEvents();
    QWidget* window = run.view.windowOf(lesson);
    if (!window) {
        state.SkipWithError("the lesson has no window");
        return;
    }
    window->repaint();
    for (auto _ : state) {
        // F3 and an exercise number: the lesson stays where it is, its exercise labels change.
        key(window, Qt::Key_F3, {});
        key(window, Qt::Key_0, "0");
        key(window, Qt::Key_3, "3");
        QCoreApplication::processEvents();
        if (full) window->repaint();
    }
}
BENCHMARK_CAPTURE(KeyPressThroughView, changed, false)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeyPressThroughView, whole_window, true)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    view::applyClassicLook(qapp);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
