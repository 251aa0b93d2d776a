#pragma once
// The programs name Windows fonts; these map them to the free fonts installed with the suite.
#include <QFont>
#include <QString>
#include <string>

#include "forms/types.h"

namespace lx::view {

// The installed family that stands for a font name of the programs (the name itself when the
// table has no entry, so that fontconfig may still find it).
QString substituteFamily(const std::string& windowsName);

// Registers the table with Qt, so that any widget asking for a Windows name gets the same font.
void installFontSubstitutions();

// The font of a text at the view's scale. Sizes are given in pixels (points at 96 dpi) so that the
// offscreen and the X11 platforms lay out the same text identically.
QFont qtFont(const forms::Font& f, int scale);

// Pixel size of a point size at 96 dpi (rounded to whole pixels, as the design's fonts were),
// times the view's scale.
int pixelSizeOf(double points, int scale);

}  // namespace lx::view
