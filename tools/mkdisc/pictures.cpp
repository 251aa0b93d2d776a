/*
 * Draws the disc's bitmap pictures: a picture for each glyph, a key-cap picture for each letter
 * a–z, and two feedback pictures. Each picture is painted into an RGB32 QImage made by canvas and
 * handed to disc.picture under a relative path. pictureFont and drawCentredText are shared helpers
 * for drawing text on those images.
 */
#include "disc.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>
#include <set>
#include <string>

#include "common/glyphs.h"
#include "view/glyph_painter.h"

namespace mkdisc {

QImage canvas(QSize size, QColor background) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

QFont pictureFont(const QString& family, int pixelSize, bool bold) {
    // Each missing family is reported only once per run. Because of short-circuiting, insert runs
    // only when the family is absent, so installed fonts never enter the set.
    static std::set<QString> warned;
    if (!QFontDatabase::hasFamily(family) && warned.insert(family).second)
        std::fprintf(stderr, "mkdisc: font \"%s\" is not installed; pictures use a substitute\n",
                     family.toUtf8().constData());
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void drawCentredText(QImage& image, const QRectF& box, const QString& text, const QFont& font, QColor color) {
    // The painter ends when it goes out of scope, so a caller must end its own painter on the same
    // image before calling this.
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

namespace {

// The size of the letter and key pictures: they fill the 615-twip tiles and boxes of the forms.
constexpr QSize letterSize(40, 40);

// For example, folder F and name "a" give "F/a.bmp".
std::string fileName(std::string_view folder, std::string_view name) {
    return std::string(folder) + '/' + std::string(name) + ".bmp";
}

}  // namespace

void writeLetterPictures(const Disc& disc) {
    for (const lx::glyphs::Glyph& g : lx::glyphs::all()) {
        const QImage image = lx::renderGlyph(g, letterSize, QColor(0, 0, 0), Qt::white);
        // Each glyph's picture is stored under its variant name.
        disc.picture(fileName(Disc::dataFolder, g.variant), image);
    }
}

void writeKeyPictures(const Disc& disc) {
    for (char key = 'a'; key <= 'z'; ++key) {
        QImage image = canvas(letterSize);
        {
            // A key cap: a light top face on a darker rim, lit from above.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, true);
            // A 1.5 inset keeps the 1.5-wide pen inside the tile: the rect spans 1.5 to 38.5, so
            // the stroke reaches 0.75 to 39.25 of the 40-pixel tile.
            const QRectF rim(1.5, 1.5, letterSize.width() - 3.0, letterSize.height() - 3.0);
            p.setPen(QPen(QColor(80, 80, 80), 1.5));
            p.setBrush(QColor(170, 170, 170));
            p.drawRoundedRect(rim, 5, 5);
            // The face is raised 3 px from the rim's top and 7 px from its bottom, so the rim
            // shows thicker below and the key looks lit from above.
            const QRectF face = rim.adjusted(4, 3, -4, -7);
            QLinearGradient light(face.topLeft(), face.bottomLeft());
            light.setColorAt(0, QColor(250, 250, 250));
            light.setColorAt(1, QColor(215, 215, 215));
            p.setPen(QPen(QColor(140, 140, 140), 1));
            p.setBrush(light);
            p.drawRoundedRect(face, 3, 3);
            // The painter is ended here because drawCentredText opens a second painter on the same
            // image.
            p.end();
            drawCentredText(image, face, QString(QChar(key)).toUpper(), pictureFont("Liberation Sans", 20, true),
                            QColor(20, 20, 20));
        }
        disc.picture(fileName(Disc::dataFolder, std::string(1, key)), image);
    }
}

void writeFeedbackPictures(const Disc& disc) {
    const QSize size(32, 32);
    {
        // The tile fits: a smiling face.
        QImage image = canvas(size);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(120, 80, 0), 1.5));
        p.setBrush(QColor(255, 215, 0));
        p.drawEllipse(QRectF(2, 2, 28, 28));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 30, 0));
        p.drawEllipse(QRectF(9.5, 9.5, 4, 5));
        p.drawEllipse(QRectF(18.5, 9.5, 4, 5));
        p.setPen(QPen(QColor(40, 30, 0), 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Angles are in 1/16 degree: the arc starts 20° below the right side and sweeps 140°
        // clockwise through the bottom, which draws a smile.
        p.drawArc(QRectF(8, 9, 16, 14), -20 * 16, -140 * 16);
        p.end();
        disc.picture("lxtyp/happy2s.bmp", image);
    }
    {
        // The tile does not fit: a red cross.
        QImage image = canvas(size);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(220, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(26, 26));
        p.drawLine(QPointF(26, 6), QPointF(6, 26));
        p.end();
        disc.picture("lxtyp/cross.bmp", image);
    }
}

}  // namespace mkdisc
