#pragma once
// Helpers the launcher's window designs share.
#include <string>

#include "forms/form.h"
#include "forms/types.h"

namespace lx::launcher {

using forms::rgb;

// The system colours of the standard scheme that the designs name.
namespace syscolors {
constexpr forms::Color titleBarText = rgb(255, 255, 255);
constexpr forms::Color highlightText = rgb(255, 255, 255);
constexpr forms::Color infoText = rgb(0, 0, 0);
constexpr forms::Color window = rgb(255, 255, 255);
constexpr forms::Color windowText = rgb(0, 0, 0);
constexpr forms::Color buttonFace = rgb(192, 192, 192);
}  // namespace syscolors

inline forms::Font font(double size, bool bold = false, const char* name = "新細明體") {
    forms::Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    return f;
}

template <class T>
T& place(forms::Form& form, const std::string& name, forms::Rect r, int index = -1) {
    T& c = form.add<T>(name, index);
    c.setRect(r);
    return c;
}

}  // namespace lx::launcher
