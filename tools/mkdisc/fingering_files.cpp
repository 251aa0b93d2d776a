// The numbered pictures of the fingering drills in lxtyp\add: for every picture group and number a
// stroke combination (gp) and a whole character (wgp), each with and without the letter hint,
// drawn from the glyph table with the letter the drills' catalogue gives the number.
#include <QPainter>

#include <cstdio>
#include <string>

#include "common/glyphs.h"
#include "disc.h"
#include "mixdrill/fingering_tables.h"
#include "view/glyph_painter.h"

namespace mkdisc {
namespace {

namespace fg = lx::mixdrill::fingering;

constexpr QSize pictureSize(40, 40);

// The variant of the key's letter that belongs to the picture group's letter group, or its first.
const lx::glyphs::Glyph& glyphFor(char key, int pictureGroup) {
    const int letterGroup = pictureGroup >= 3 ? 3 : pictureGroup;
    const lx::glyphs::Glyph* first = nullptr;
    for (const lx::glyphs::Glyph& g : lx::glyphs::all()) {
        if (g.key != key) continue;
        if (!first) first = &g;
        if (g.group == letterGroup) return g;
    }
    if (!first) throw DiscError(std::string("no letter for key ") + key);
    return *first;
}

QImage drillPicture(char key, int group, int number, bool whole, bool hinted) {
    // Numbers of one letter differ in shade, so that the pictures of a set can be told apart.
    const int shade = (number * 37) % 120;
    const QColor ink = whole ? QColor(120 - shade / 2, 0, shade) : QColor(0, 60 + shade / 2, 120 - shade / 2);
    QImage image = canvas(pictureSize, Qt::white);
    QPainter p(&image);
    if (whole) {
        // A whole character: the stroke combination inside the square of a character cell.
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.drawRect(QRectF(1.5, 1.5, pictureSize.width() - 3.0, pictureSize.height() - 3.0));
        p.drawImage(QRect(7, 5, 26, 26), lx::renderGlyph(glyphFor(key, group), QSize(26, 26), ink, Qt::white));
    } else {
        p.drawImage(QRect(3, 1, 34, 34), lx::renderGlyph(glyphFor(key, group), QSize(34, 34), ink, Qt::white));
    }
    p.end();
    if (hinted)
        drawCentredText(image, QRectF(26, 26, 14, 14), QString(QChar(key)).toUpper(), pictureFont("Liberation Sans", 11, true),
                        QColor(200, 0, 0));
    return image;
}

}  // namespace

void writeFingeringFiles(const Disc& disc) {
    for (int group = 1; group <= 5; ++group) {
        const fg::NumberRange range = fg::pictureNumbers[group];
        for (int number = range.first; number <= range.last; ++number) {
            const char key = fg::keyOf(fg::mixedCatalogue, group, number);
            for (const bool whole : {false, true})
                for (const bool hinted : {false, true}) {
                    char name[40];
                    std::snprintf(name, sizeof name, "%s%d%02d%s.bmp", whole ? "wgp" : "gp", group, number, hinted ? "w" : "");
                    // The course menu's copy checks for this one under the name the original disc gives it.
                    std::string file = name;
                    if (file == "gp101.bmp") file = "Gp101.bmp";
                    disc.picture("lxtyp/add/" + file, drillPicture(key, group, number, whole, hinted));
                }
        }
    }
}

}  // namespace mkdisc
