#include "view/runtime.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/filesystem.h"
#include "platform/program_start.h"
#include "platform/sound.h"
#include "view/copy_progress_ext.h"
#include "view/fonts.h"
#include "view/geometry.h"
#include "view/message_box.h"
#include "forms/picture_cache.h"
#include "view/pictures.h"
#include "view/view_host.h"

namespace lx::view {

namespace {

// A scale as given: a whole number from 1 to 16, else 0 (none).
int parseScale(const char* value) {
    if (!value) return 0;
    char* end = nullptr;
    const long v = std::strtol(value, &end, 10);
    return (end != value && *end == '\0' && v > 0 && v <= 16) ? static_cast<int>(v) : 0;
}

constexpr const char* kScaleVariable = "LXTYP_SCALE";

}  // namespace

int takeScaleOption(int& argc, char** argv) {
    int scale = 0;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const char* value = nullptr;
        if (a == "--scale" && i + 1 < argc) {
            value = argv[++i];
        } else if (a.substr(0, 8) == "--scale=") {
            value = argv[i] + 8;
        } else {
            argv[out++] = argv[i];
            continue;
        }
        scale = parseScale(value);
    }
    argc = out;
    argv[argc] = nullptr;
    return scale;
}

int requestedScale(int& argc, char** argv) {
    const int given = takeScaleOption(argc, argv);
    return given > 0 ? given : parseScale(std::getenv(kScaleVariable));
}

void applyClassicLook(QApplication& app) {
    if (QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"))) app.setStyle(windows);
    QPalette pal;
    const QColor face(0xC0, 0xC0, 0xC0);
    pal.setColor(QPalette::Window, face);
    pal.setColor(QPalette::Button, face);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    pal.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    pal.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Shadow, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    app.setPalette(pal);
    installFontSubstitutions();
}

namespace {

int runForms(int argc, char** argv, const std::string& title,
             const std::function<void(forms::Application&)>& registerForms, const std::string& startupForm,
             SoundPlayer& sound) {
    const int askedScale = requestedScale(argc, argv);
    FileSystem files = FileSystem::fromRun(argc, argv);

    QApplication qapp(argc, argv);
    // A window without a title of its own is given the application's name by the toolkit: let
    // that be the program's title, not the name of its executable.
    QCoreApplication::setApplicationName(QString::fromStdString(title));
    QApplication::setQuitOnLastWindowClosed(false);  // the model decides when the program ends
    applyClassicLook(qapp);
    int scale = askedScale;
    if (scale <= 0) {
        QScreen* screen = QGuiApplication::primaryScreen();
        scale = screen ? fittingScale(screen->availableGeometry().size()) : 1;
    }

    SystemClock clock;
    auto random = makeRandom(static_cast<std::uint64_t>(clock.nowMs()) ^
                             static_cast<std::uint64_t>(clock.secondsSinceMidnight() * 1000.0));
    HostProgramStarter starter(files, QCoreApplication::applicationDirPath().toStdString());
    // A scale asked for holds for the whole suite, as the drive map does; without one each program
    // takes the largest that fits its screen.
    if (askedScale > 0) starter.passOn(kScaleVariable, std::to_string(askedScale));
    QtMessageBoxes messages(scale);
    QtPictureDecoder decoder;
    forms::CachingPictureDecoder pictures(decoder);  // a file loaded again is not decoded again
    QtCopyProgress copyProgress(scale);

    forms::Services services;
    services.messages = &messages;
    services.clock = &clock;
    services.random = random.get();
    services.files = &files;
    services.sound = &sound;
    services.starter = &starter;
    services.pictures = &pictures;
    services.copyProgress = &copyProgress;
    forms::Application app(title, services);

    ViewHost view(app, scale);
    view.setStartStyle(startStyleOfThisRun(), startupForm);
    bool quitting = false;
    view.setQuitHandler([&] {
        quitting = true;
        QCoreApplication::exit(0);
    });
    app.setObserver(&view);

    registerForms(app);
    app.start(startupForm);
    if (quitting || app.ended()) return 0;
    return QApplication::exec();
}

}  // namespace

int runProgram(int argc, char** argv, const std::string& title,
               const std::function<void(forms::Application&)>& registerForms, const std::string& startupForm) {
    auto sound = makeSdlSoundPlayer();
    const int rc = runForms(argc, argv, title, registerForms, startupForm, *sound);
    // Everything of the program is torn down; the sound device is left to the system. Closing it
    // ourselves waits until the sound server has played out what it buffers, seconds with some,
    // while the windows are already gone.
    sound->stop();
    std::fflush(nullptr);
    std::_Exit(rc);
}

}  // namespace lx::view
