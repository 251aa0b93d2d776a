// firstkey: the basic typing drill. Plays its sounds from the hard-disk copy c:\lxtyp.
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "firstkey/firstkey.h"
#include "view/pictures.h"
#include "view/runtime.h"

namespace {

// The pictures of the drill's window: its background of bevelled arithmetic signs, the faces of
// a right and a wrong answer, and its icon.
class FirstkeyArt final : public lx::forms::DesignArt {
public:
    // Every picture starts on black; the background's signs are drawn straight over it, while the
    // faces and the icon paint their own ground first.
    lx::forms::DecodedPicture draw(std::string_view name, int widthPx, int heightPx) override {
        QImage image(widthPx, heightPx, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        if (name == "firstkey-background") {
            drawSigns(p, widthPx, heightPx);
        } else if (name == "firstkey-right") {
            drawLaughingFace(p, widthPx, heightPx);
        } else if (name == "firstkey-wrong") {
            drawAnimalFace(p, widthPx, heightPx);
        } else {
            drawIcon(p, widthPx, heightPx);
        }
        p.end();
        return lx::view::decodedFromImage(std::move(image));
    }

private:
    // One sign in a cell: light upper-left edges, dark lower-right edges, a pale blue face.
    static void bevelled(QPainter& p, const QPainterPath& shape) {
        // Order matters: the light copy, then the dark copy, then the face on top, so only
        // 1.5-pixel slivers of each edge stay visible.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 245, 255));
        p.drawPath(shape.translated(-1.5, -1.5));
        p.setBrush(QColor(40, 70, 120));
        p.drawPath(shape.translated(1.5, 1.5));
        p.setBrush(QColor(150, 200, 245));
        p.drawPath(shape);
    }
    // The bar is a rounded rectangle centred on the origin; the transform rotates it about that
    // centre and then moves it to (cx, cy).
    static QPainterPath bar(double cx, double cy, double length, double thickness, double degrees) {
        QPainterPath path;
        path.addRoundedRect(QRectF(-length / 2, -thickness / 2, length, thickness), 2, 2);
        QTransform t;
        t.translate(cx, cy);
        t.rotate(degrees);
        return t.map(path);
    }
    static void drawSigns(QPainter& p, int w, int h) {
        const double cell = 38;
        int k = 0;
        // Odd rows start half a cell (19 pixels) further right, giving a brick pattern; k keeps
        // counting across rows, so each row continues the sign cycle where the previous one
        // stopped.
        for (double y = 4; y < h; y += cell) {
            for (double x = 4 + (static_cast<int>(y / cell) % 2) * cell / 2; x < w; x += cell, ++k) {
                // Each sign sits at its cell's middle pulled back 4 pixels, e.g. a cell at x 4
                // gives cx 19; bars are 22.8 long and about 6 thick.
                const double cx = x + cell / 2 - 4, cy = y + cell / 2 - 4, len = cell * 0.6, thick = cell * 0.16;
                QPainterPath sign;
                // The cycle of four: a plus of two crossed bars, one level bar, an X of bars at
                // plus and minus 45 degrees, and one bar tilted at minus 60 degrees.
                switch (k % 4) {
                    case 0: sign = bar(cx, cy, len, thick, 0).united(bar(cx, cy, len, thick, 90)); break;
                    case 1: sign = bar(cx, cy, len, thick, 0); break;
                    case 2: sign = bar(cx, cy, len, thick, 45).united(bar(cx, cy, len, thick, -45)); break;
                    default: sign = bar(cx, cy, len, thick, -60); break;
                }
                bevelled(p, sign);
            }
        }
    }
    static void drawLaughingFace(QPainter& p, int w, int h) {
        p.fillRect(QRect(0, 0, w, h), Qt::white);
        // Drawn on a 32 by 32 design grid scaled to the picture's size.
        p.scale(w / 32.0, h / 32.0);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 255, 0));
        p.drawEllipse(QRectF(2, 2, 28, 28));
        // Eyes closed with laughter, and a wide open mouth.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
        // Arc angles are in sixteenths of a degree: each eye spans 20 to 160 degrees, an arch over
        // the top of its box.
        p.drawArc(QRectF(8, 9, 6, 6), 20 * 16, 140 * 16);
        p.drawArc(QRectF(18, 9, 6, 6), 20 * 16, 140 * 16);
        QPainterPath mouth;
        // A flat upper lip from x 8 to 24 at y 17, and a curve back to the start dipping toward y
        // 27, make a half-moon mouth.
        mouth.moveTo(8, 17);
        mouth.lineTo(24, 17);
        mouth.cubicTo(23, 27, 9, 27, 8, 17);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(200, 0, 0));
        p.drawPath(mouth);
    }
    static void drawAnimalFace(QPainter& p, int w, int h) {
        p.fillRect(QRect(0, 0, w, h), QColor(192, 192, 192));
        p.scale(w / 32.0, h / 32.0);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 220, 0));
        // Ears are drawn before the head so the head covers their inner parts.
        p.drawEllipse(QRectF(3, 3, 9, 9));   // ears
        p.drawEllipse(QRectF(20, 3, 9, 9));
        p.drawEllipse(QRectF(4, 6, 24, 23));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(10, 13, 3, 4));
        p.drawEllipse(QRectF(19, 13, 3, 4));
        p.setBrush(QColor(255, 245, 200));
        p.drawEllipse(QRectF(11, 18, 10, 8));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(14.5, 19, 3, 2));
        // A downturned mouth: not this time.
        p.setBrush(Qt::NoBrush);
        // An upper arc from 30 to 150 degrees reads as a mouth turned down.
        p.drawArc(QRectF(13, 23, 6, 4), 30 * 16, 120 * 16);
    }
    static void drawIcon(QPainter& p, int w, int h) {
        p.fillRect(QRect(0, 0, w, h), QColor(0, 0, 128));
        p.setPen(QPen(QColor(150, 200, 245), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(3, 5, w - 6, h - 10), 3, 3);
        QFont f(QStringLiteral("AR PL UKai TW"));
        // The character takes five eighths of the height, e.g. 20 pixels in a 32-pixel icon.
        f.setPixelSize(h * 5 / 8);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, QStringLiteral("晶"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Static so the pointer handed to setDesignArt stays valid for the whole run, and the
    // captureless lambda can reach it.
    static FirstkeyArt art;
    return lx::view::runProgram(
        argc, argv, "firstkey",
        [](lx::forms::Application& app) {
            app.setDesignArt(&art);
            lx::firstkey::registerFirstkey(app);
        },
        "form1");
}
