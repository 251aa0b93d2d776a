#pragma once
// The pictures that the launcher's windows hold in their designs (backgrounds, logo, icons, the
// guide pop-ups' pictures), drawn here; the stand-in disc draws its logo frames with the same
// code.
#include <QImage>
#include <QSize>
#include <string_view>

namespace lx::launcher::art {

// A picture of the designs by name; a plain picture of that size for a name it does not know.
QImage draw(std::string_view name, QSize size);

// The course logo: frame 0 or 1 of its animation (the disc's LATX0.jpg and LATX1.jpg).
QImage logo(int frame, QSize size);

}  // namespace lx::launcher::art
