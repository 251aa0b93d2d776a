#pragma once
// Twips and colours of the forms in Qt's pixels and colours.
#include <QColor>
#include <QRect>
#include <cmath>
#include <iterator>

#include "forms/types.h"

namespace lx::view {

// Pixels of a twips coordinate at the view's scale. Rectangles convert their two edges, so that
// controls that touch in twips touch on screen.
inline int toPixels(int twips, int scale) {
    return static_cast<int>(std::lround(static_cast<double>(twips) * scale / forms::twipsPerPixel));
}
inline int toTwips(int pixels, int scale) { return pixels * forms::twipsPerPixel / scale; }

inline QRect pixelRect(const forms::Rect& r, int scale) {
    const int l = toPixels(r.left, scale), t = toPixels(r.top, scale);
    return {l, t, toPixels(r.left + r.width, scale) - l, toPixels(r.top + r.height, scale) - t};
}

// A colour with the top bit set is a system colour (&H8000000F is the button face), given here in
// the classic scheme.
inline QColor qColor(forms::Color c) {
    c = forms::plainColor(c);
    return {forms::redOf(c), forms::greenOf(c), forms::blueOf(c)};
}

// The largest whole scale at which the 800 by 600 screen the programs were made for fits.
inline int fittingScale(QSize available) {
    const int s = std::min(available.width() / 800, available.height() / 600);
    return s < 1 ? 1 : s;
}

}  // namespace lx::view
