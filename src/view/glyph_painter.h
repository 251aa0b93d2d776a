#pragma once
// Draws the letter glyphs of the glyph table with QPainter (QtGui only, so that tools without
// widgets can use it too).
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

#include "common/glyphs.h"

class QPainter;

namespace lx {

// Draws the glyph into the largest square centred in `box`, with strokes about a tenth of the
// square's side wide and round ends, like a pen-drawn character. The painter's state is kept.
void paintGlyph(QPainter& p, const QRectF& box, const glyphs::Glyph& g, const QColor& color);

// The glyph alone on a background of `bg` (an image with alpha when bg is not opaque).
QImage renderGlyph(const glyphs::Glyph& g, QSize size, QColor fg, QColor bg);

}  // namespace lx
