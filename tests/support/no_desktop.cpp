// Every test and fuzz program runs apart from the desktop it is started from: no X or Wayland
// display, no session bus, sound through SDL's silent driver and Qt drawing offscreen. Otherwise
// SDL's start in the sound tests and the sound fuzz program would reach the desktop's bus (or
// start one through X), and what the desktop sets for its own programs (input method, scale
// factors) would change what is tested. Done as the program loads, before any test, library or
// global of it looks at the environment.
#include <cstdlib>
#include <initializer_list>

namespace {

bool leaveTheDesktop() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "QT_IM_MODULE",
                             "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME",
                             "LXTYP_DRIVES", "LXTYP_CWD", "LXTYP_WINDOW_STYLE", "LXTYP_SCALE"})
        ::unsetenv(name);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}

[[maybe_unused]] const bool leftTheDesktop = leaveTheDesktop();

}  // namespace
