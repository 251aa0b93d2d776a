#pragma once
// The main() of every program: the real services, the view and the event loop.
#include <functional>
#include <string>

#include "forms/application.h"

class QApplication;

namespace lx::view {

// Runs a program: builds its services and view, lets registerForms register the forms, shows
// startupForm and runs until the program ends or the learner has closed its last window.
// Options: --scale N (pixels per pixel of the 800x600 screen; default: the largest that fits),
// passed on to the programs it starts, and the file system's --drive x=PATH. Ends the process
// with the exit code once the program has ended and its view is torn down, without waiting for
// the sound device to close.
int runProgram(int argc, char** argv, const std::string& title,
               const std::function<void(forms::Application&)>& registerForms, const std::string& startupForm);

// Takes "--scale N" or "--scale=N" out of argv; 0 when absent or not a positive number.
int takeScaleOption(int& argc, char** argv);
// The scale this run is asked for: the --scale option, else the scale the program that started
// this one was asked for (LXTYP_SCALE); 0 for none. Takes the option out of argv.
int requestedScale(int& argc, char** argv);

// The look of the classic desktop for Qt's own widgets (menus, message-box buttons), and the
// font table.
void applyClassicLook(QApplication& app);

}  // namespace lx::view
