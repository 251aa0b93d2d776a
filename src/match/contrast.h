#pragma once
// How well one colour reads on another, by the relative luminance of both.
#include "forms/types.h"

namespace lx::match {

// The contrast ratio of two plain colours (&H00BBGGRR), 1 : 1 .. 21 : 1; texts want 4.5.
double contrast(forms::Color a, forms::Color b);

}  // namespace lx::match
