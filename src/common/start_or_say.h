#pragma once
#include <string>

#include "forms/application.h"

namespace lx {

// Starts a program in a normal window with the focus; when it cannot be started, says so and
// names it, and the window that started it stays as it was.
bool startOrSay(forms::Application& app, const std::string& commandLine);

}  // namespace lx
