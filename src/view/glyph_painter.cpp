/*
 * Draws a glyph, a list of strokes whose points are fractions of a square's side, into the largest
 * square centred in a box. paintGlyph maps each point onto that square and draws each stroke by
 * its kind, filled or outlined; renderGlyph fills an image of the given size with the background
 * and paints the glyph over it.
 */
#include "view/glyph_painter.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace lx {

void paintGlyph(QPainter& p, const QRectF& box, const glyphs::Glyph& g, const QColor& color) {
    using glyphs::StrokeKind;
    const double side = std::min(box.width(), box.height());
    // An empty or inverted box leaves nothing to draw.
    if (side <= 0) return;
    // A 100 by 60 box gives a side of 60, so the square starts 20 pixels in from the left.
    const QPointF origin(box.x() + (box.width() - side) / 2, box.y() + (box.height() - side) / 2);
    auto at = [&](const glyphs::Point& pt) { return origin + QPointF(pt.x * side, pt.y * side); };
    auto boxOf = [&](const glyphs::Stroke& s) { return QRectF(at(s.points[0]), at(s.points[1])).normalized(); };

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The pen is a tenth of the side, never under one pixel: a side of 60 gives 6.
    QPen pen(color, std::max(1.0, side / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const glyphs::Stroke& s : g.strokes) {
        const bool filled = s.kind == StrokeKind::Polygon || s.kind == StrokeKind::FilledRect ||
                            s.kind == StrokeKind::FilledEllipse;
        // Filled shapes are drawn without a pen, so a dot has exactly its drawn size.
        p.setPen(filled ? QPen(Qt::NoPen) : pen);
        p.setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
        // Rectangles, ellipses and arcs need two corners; a stroke with fewer points is skipped.
        const bool twoCorners = s.points.size() >= 2;
        switch (s.kind) {
        case StrokeKind::Line: {
            QPolygonF poly;
            for (const auto& pt : s.points) poly << at(pt);
            if (poly.size() == 1)
                p.drawPoint(poly.front());
            else
                p.drawPolyline(poly);
            break;
        }
        case StrokeKind::Polygon: {
            QPolygonF poly;
            for (const auto& pt : s.points) poly << at(pt);
            p.drawPolygon(poly);
            break;
        }
        case StrokeKind::Rect:
        case StrokeKind::FilledRect:
            if (twoCorners) p.drawRect(boxOf(s));
            break;
        case StrokeKind::Ellipse:
        case StrokeKind::FilledEllipse:
            if (twoCorners) p.drawEllipse(boxOf(s));
            break;
        case StrokeKind::Arc:
            if (twoCorners)
                p.drawArc(boxOf(s), static_cast<int>(s.startDeg * 16), static_cast<int>(s.spanDeg * 16));
            break;
        }
    }
    p.restore();
}

QImage renderGlyph(const glyphs::Glyph& g, QSize size, QColor fg, QColor bg) {
    // An opaque background needs no alpha channel; any other keeps its transparency.
    QImage img(size, bg.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.fill(bg);
    QPainter p(&img);
    paintGlyph(p, QRectF(QPointF(0, 0), QSizeF(size)), g, fg);
    p.end();
    return img;
}

}  // namespace lx
