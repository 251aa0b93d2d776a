/*
 * Paints match's dark grounds: a vertical gradient from a colour down to a darker shade, crossed
 * by a faint diamond lattice, with each level's colour taken from the level data.
 */
#include "match_art.h"

#include <QLinearGradient>
#include <QPainter>

#include "match/contrast.h"
#include "match/level_data.h"
#include "view/geometry.h"

namespace lx::match::art {

namespace {

// A gradient down from `top` to a darker shade of it, with a faint lattice.
QImage latticed(QSize size, QColor top, QColor lattice) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, top.darker(170));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(lattice, 1));
    for (int x = -size.height(); x < size.width(); x += 24) {
        p.drawLine(x, size.height(), x + size.height(), 0);
        p.drawLine(x, 0, x + size.height(), size.height());
    }
    return image;
}

// Packs red, green and blue into a forms::Color with red in the low byte, e.g. (255, 0, 0) becomes
// 0xFF, for match::contrast.
forms::Color plain(QColor c) {
    return static_cast<forms::Color>(c.red()) | static_cast<forms::Color>(c.green()) << 8 |
           static_cast<forms::Color>(c.blue()) << 16;
}

}  // namespace

double contrast(QColor a, QColor b) { return match::contrast(plain(a), plain(b)); }

QImage levelBackground(char digit, QSize size) {
    // Digits outside 1 to 6 get a fixed near-black ground.
    const QColor ground = digit >= '1' && digit <= '6' ? view::qColor(match::level(digit).groundColor) : QColor(4, 11, 20);
    return latticed(size, ground, QColor(255, 255, 255, 4));
}

QImage restartBackground(QSize size) {
    return latticed(size, QColor(12, 40, 26), QColor(255, 255, 255, 8));
}

}  // namespace lx::match::art
