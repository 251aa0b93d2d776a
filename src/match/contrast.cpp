/*
 * Computes the contrast ratio of two colours from the sRGB relative luminance of each.
 */
#include "match/contrast.h"

#include <algorithm>
#include <cmath>

namespace lx::match {

namespace {

// Relative luminance of an sRGB colour (0 black .. 1 white).
double luminance(forms::Color c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        // Linearises one 0..255 channel: small values are scaled linearly, and the rest follow the
        // 2.4 power curve.
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(forms::redOf(c)) + 0.7152 * channel(forms::greenOf(c)) + 0.0722 * channel(forms::blueOf(c));
}

}  // namespace

double contrast(forms::Color a, forms::Color b) {
    const double la = luminance(a), lb = luminance(b);
    // Adding 0.05 to both sides keeps black finite: white against black gives 1.05 / 0.05 = 21,
    // and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace lx::match
