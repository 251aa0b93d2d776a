#include "match_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <vector>

#include "match/level_data.h"
#include "view/geometry.h"

namespace lx::match::art {

namespace {

// Relative luminance of an sRGB colour (0 black .. 1 white).
double luminance(QColor c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// A gradient with a faint lattice, from `top` to `bottom`.
QImage latticed(QSize size, QColor top, QColor bottom, QColor lattice) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(image.rect(), g);
    p.setPen(QPen(lattice, 1));
    for (int x = -size.height(); x < size.width(); x += 24) {
        p.drawLine(x, size.height(), x + size.height(), 0);
        p.drawLine(x, 0, x + size.height(), size.height());
    }
    return image;
}

}  // namespace

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage levelBackground(char digit, QSize size) {
    static const int hues[7] = {215, 215, 190, 270, 155, 30, 240};
    const int level = digit >= '1' && digit <= '6' ? digit - '0' : 0;
    const int hue = hues[level];
    const QColor darkTop = QColor::fromHsv(hue, 200, 30), darkBottom = QColor::fromHsv(hue, 220, 18);
    const QColor lattice(255, 255, 255, 4);
    const QColor light = QColor::fromHsv(hue, 35, 250);
    const QImage dark = latticed(size, darkTop, darkBottom, lattice);
    QImage image = dark;
    if (!level) return image;
    // A text that reads better on a light ground gets a light plate behind it, a little larger
    // than its label; the plates leave the light texts beside them on the dark ground.
    std::vector<QRectF> plates, keepDark;
    auto place = [&](const forms::Rect& twips, forms::Color colour) {
        const QColor text = view::qColor(colour);
        const QRectF r(twips.left / 15.0, twips.top / 15.0, twips.width / 15.0, twips.height / 15.0);
        if (contrast(text, light) > contrast(text, darkTop)) plates.push_back(r.adjusted(-3, -3, 3, 3));
        else keepDark.push_back(r);
    };
    const LevelData& data = match::level(digit);
    for (const ControlSpec& c : data.controls)
        if (c.kind == ControlSpec::Kind::Label && !c.opaque && *c.caption) place(c.rect, c.fore);
    for (const NumberSpec& n : data.numbers) place({n.left, n.top, 210, 330}, n.color);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    for (const QRectF& r : plates) p.drawRoundedRect(r, 5, 5);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QRectF& r : keepDark) p.drawImage(r.topLeft(), dark, r);
    return image;
}

QImage restartBackground(QSize size) {
    return latticed(size, QColor(20, 60, 40), QColor(10, 35, 25), QColor(255, 255, 255, 12));
}

}  // namespace lx::match::art
