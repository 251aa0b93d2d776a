// mixdrill: the practice game. Starts on its menu, which finds the course disc.
#include <QPainter>
#include <QPainterPath>

#include "mixdrill/coverpage.h"
#include "view/pictures.h"
#include "view/runtime.h"

namespace {

// The pictures the windows hold in their designs: the menu's side strip, the rhyme drill's
// decoration and the pointing hand of the custom mouse pointers.
class MixdrillArt final : public lx::forms::DesignArt {
public:
    lx::forms::DecodedPicture draw(std::string_view name, int widthPx, int heightPx) override {
        const bool pointer = name == "pointer";
        QImage image(widthPx, heightPx, QImage::Format_ARGB32_Premultiplied);
        image.fill(pointer ? Qt::transparent : Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        if (pointer) {
            drawHand(p, widthPx, heightPx);
        } else if (name == "coverpage.Image1") {
            drawStrip(p, widthPx, heightPx);
        } else {
            drawKeys(p, widthPx, heightPx);
        }
        p.end();
        return lx::view::decodedFromImage(std::move(image));
    }

private:
    // A hand pointing up, its fingertip at the picture's centre, where the pointer's hot spot is.
    static void drawHand(QPainter& p, int w, int h) {
        p.scale(w / 32.0, h / 32.0);
        p.translate(16, 16);
        p.scale(0.55, 0.55);
        p.translate(-18, -2.5);
        QPainterPath hand;
        hand.moveTo(16, 16);
        hand.lineTo(16, 4);
        hand.quadTo(18, 2, 20, 4);
        hand.lineTo(20, 14);
        hand.lineTo(26, 15);
        hand.quadTo(29, 16, 28, 20);
        hand.lineTo(27, 27);
        hand.quadTo(26, 30, 22, 30);
        hand.lineTo(17, 30);
        hand.quadTo(14, 30, 12, 27);
        hand.lineTo(9, 21);
        hand.quadTo(9, 18, 12, 19);
        hand.closeSubpath();
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(Qt::white);
        p.drawPath(hand);
    }
    // A column of key caps in the colours of the three letter groups.
    static void drawStrip(QPainter& p, int w, int h) {
        const QColor colours[3] = {QColor(255, 200, 200), QColor(200, 230, 255), QColor(210, 255, 200)};
        const int keys = 8;
        const double side = std::min(w - 16.0, (h - 16.0) / keys - 6);
        for (int k = 0; k < keys; ++k) {
            const QRectF key((w - side) / 2, 8 + k * (h - 16.0) / keys + 3, side, side);
            p.setPen(QPen(QColor(90, 90, 90), 1.5));
            p.setBrush(colours[k % 3]);
            p.drawRoundedRect(key, 5, 5);
            p.setPen(QColor(40, 40, 40));
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPixelSize(static_cast<int>(side / 2));
            f.setBold(true);
            p.setFont(f);
            p.drawText(key, Qt::AlignCenter, QString(QChar('A' + (k * 7) % 26)));
        }
    }
    // Two keys and a speech mark: the rhymes sung while typing.
    static void drawKeys(QPainter& p, int w, int h) {
        p.setPen(QPen(QColor(90, 90, 90), 1.5));
        p.setBrush(QColor(255, 240, 190));
        p.drawRoundedRect(QRectF(4, h * 0.45, w * 0.4, w * 0.4), 4, 4);
        p.drawRoundedRect(QRectF(w * 0.52, h * 0.45, w * 0.4, w * 0.4), 4, 4);
        p.setBrush(QColor(190, 220, 255));
        p.drawEllipse(QRectF(w * 0.2, 4, w * 0.6, h * 0.32));
    }
};

}  // namespace

int main(int argc, char** argv) {
    static lx::mixdrill::Module1 module;
    static MixdrillArt art;
    return lx::view::runProgram(
        argc, argv, "mixdrill",
        [](lx::forms::Application& app) {
            app.setDesignArt(&art);
            lx::mixdrill::registerMixdrill(app, module);
        },
        "coverpage");
}
