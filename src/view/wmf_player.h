#pragma once
// A small player of Windows metafiles (WMF), drawing their GDI records with QPainter: the
// placeable header, window origin and extent, pens, brushes and fonts, polygons, polylines,
// rectangles, ellipses, arcs, text and stretched device-independent bitmaps. Records it does not
// know are skipped; a truncated file shows what comes before the cut.
#include <QByteArray>
#include <QImage>
#include <QSize>

namespace lx::view {

// The size in pixels (at 96 dpi) a metafile asks for: the placeable header's bounding box, or
// for a plain metafile its window extent. Throws forms::PictureError when the data is no
// metafile or gives no size.
QSize metafileSize(const QByteArray& data);

// Plays the metafile into a transparent image of metafileSize(data). Throws forms::PictureError
// as metafileSize does.
QImage playMetafile(const QByteArray& data);

}  // namespace lx::view
