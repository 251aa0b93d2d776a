/*
 * Draws, by name, the pictures the launcher's windows hold. draw maps each known name to a helper
 * that paints a fresh QImage of the requested size, and any other name to a plain grey picture.
 * Most grounds start from gradient and add the diamond lattice. The guide pictures build miniature
 * windows, buttons and lists from miniWindow, miniButton and miniList, each of which saves and
 * restores the painter. logo is also exported on its own, with two colourings chosen by frame.
 */
#include "launcher_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <string>

namespace lx::launcher::art {

namespace {

QFont fontOf(const char* family, int pixels, bool bold = false) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}
// Shorthands for the two faces used throughout: ming for small captions, kai for headings and
// large characters.
QFont ming(int px, bool bold = false) { return fontOf("AR PL UMing TW", px, bold); }
QFont kai(int px, bool bold = false) { return fontOf("AR PL UKai TW", px, bold); }

QString u(const char* s) { return QString::fromUtf8(s); }

// The lattice the method is named after: a fine grid of diamonds.
void lattice(QPainter& p, const QRect& r, const QColor& c, int step) {
    p.save();
    p.setPen(QPen(c, 1));
    // No clip is set: the lines run past r and only the image's own edges bound them; every caller
    // here passes the full image rect.
    for (int x = r.left() - r.height(); x < r.right(); x += step) {
        p.drawLine(x, r.bottom(), x + r.height(), r.top());
        p.drawLine(x, r.top(), x + r.height(), r.bottom());
    }
    p.restore();
}

// RGB32 carries no alpha; the gradient fill covers every pixel, so no prior fill is needed.
QImage gradient(QSize size, QColor top, QColor bottom) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
    return img;
}

// A small square icon with one character.
QImage characterIcon(QSize size, const char* character, QColor back, QColor fore) {
    // Transparent outside the rounded square; the 1-pixel inset keeps the outline's pen inside the
    // image.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r = QRectF(img.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(back.darker(160), 1));
    p.setBrush(back);
    p.drawRoundedRect(r, size.width() / 6.0, size.height() / 6.0);
    // The character takes three quarters of the height, e.g. 24 pixels in a 32-pixel icon.
    p.setFont(kai(size.height() * 3 / 4, true));
    p.setPen(fore);
    p.drawText(r, Qt::AlignCenter, u(character));
    return img;
}

QImage discIcon(QSize size, bool magnifier) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(img.rect()).adjusted(2, 2, -2, -2);
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, QColor(240, 240, 255));
    g.setColorAt(0.6, QColor(190, 210, 250));
    g.setColorAt(1, QColor(150, 170, 220));
    p.setPen(QPen(QColor(80, 80, 120), 1));
    p.setBrush(g);
    p.drawEllipse(r);
    p.setBrush(Qt::white);
    // The white hub has a radius of an eighth of the disc's width.
    p.drawEllipse(r.center(), r.width() / 8, r.height() / 8);
    if (magnifier) {
        // Handle width scales with the icon, e.g. 3.2 pixels at 32 wide; it runs from just
        // below-right of the centre to the corner, and the translucent lens is drawn over its
        // inner end so the disc shows through.
        p.setPen(QPen(QColor(90, 60, 20), size.width() / 10.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.center() + QPointF(r.width() / 5, r.height() / 5), r.bottomRight());
        p.setPen(QPen(QColor(40, 40, 40), size.width() / 16.0));
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(r.center() + QPointF(r.width() / 10, r.height() / 10), r.width() / 4, r.height() / 4);
    }
    return img;
}

QImage bookIcon(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    p.setPen(QPen(QColor(60, 30, 10), 1));
    p.setBrush(QColor(170, 40, 40));
    p.drawRect(QRectF(w * 0.18, h * 0.12, w * 0.64, h * 0.76));
    p.setBrush(QColor(250, 245, 225));
    // Pages start 0.08 of the width right of the cover's left edge and stop short of its bottom,
    // leaving the red spine and lower edge visible; the four ruled lines fall at 28, 40, 52 and 64
    // percent of the height.
    p.drawRect(QRectF(w * 0.26, h * 0.12, w * 0.56, h * 0.70));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (int k = 0; k < 4; ++k) p.drawLine(QPointF(w * 0.34, h * (0.28 + 0.12 * k)), QPointF(w * 0.74, h * (0.28 + 0.12 * k)));
    return img;
}

QImage menuBackground(QSize size) {
    QImage img = gradient(size, QColor(225, 240, 255), QColor(255, 255, 255));
    QPainter p(&img);
    lattice(p, img.rect(), QColor(205, 225, 245), 24);
    // A band behind the buttons.
    QLinearGradient band(0, size.height() * 0.82, 0, size.height());
    band.setColorAt(0, QColor(200, 220, 245));
    band.setColorAt(1, QColor(170, 195, 235));
    // The band covers the lowest 18 percent, computed in integers, e.g. height 480 gives a top of
    // 393.
    p.fillRect(QRect(0, size.height() * 82 / 100, size.width(), size.height()), band);
    return img;
}

QImage pageBackground(QSize size, QColor tint, const char* watermark) {
    QImage img = gradient(size, tint.lighter(130), tint);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The lattice is a shade darker than the tint, and the watermark word, a quarter of the height
    // tall in translucent white, is centred in the lower two thirds.
    lattice(p, img.rect(), tint.darker(108), 20);
    p.setFont(kai(size.height() / 4, true));
    p.setPen(QColor(255, 255, 255, 90));
    p.drawText(img.rect().adjusted(0, size.height() / 3, 0, 0), Qt::AlignCenter, u(watermark));
    return img;
}

// Light behind the page's black heading, dark behind its white words further down.
QImage introBackground(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(225, 235, 250));
    g.setColorAt(0.32, QColor(160, 180, 225));
    g.setColorAt(0.46, QColor(55, 75, 145));
    g.setColorAt(1, QColor(20, 35, 100));
    p.fillRect(img.rect(), g);
    // Translucent white lattice lines lighten whatever ground lies under them, light or dark.
    lattice(p, img.rect(), QColor(255, 255, 255, 40), 20);
    return img;
}

// A miniature window with buttons: what the guide pop-ups point at.
void miniWindow(QPainter& p, const QRectF& r, const char* title) {
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(r);
    // A 16-pixel title bar inset 2 pixels inside the frame.
    p.fillRect(QRectF(r.left() + 2, r.top() + 2, r.width() - 4, 16), QColor(0, 0, 128));
    p.setPen(Qt::white);
    p.setFont(ming(12, true));
    p.drawText(QRectF(r.left() + 6, r.top() + 2, r.width() - 8, 16), Qt::AlignVCenter | Qt::AlignLeft, u(title));
    p.restore();
}

void miniButton(QPainter& p, const QRectF& r, const char* caption, QColor face = QColor(192, 192, 192)) {
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(face);
    p.drawRect(r);
    p.setPen(Qt::white);
    // White lines along the top and left edges give the button a raised look.
    p.drawLine(r.topLeft() + QPointF(1, 1), r.topRight() + QPointF(-1, 1));
    p.drawLine(r.topLeft() + QPointF(1, 1), r.bottomLeft() + QPointF(1, -1));
    p.setPen(Qt::black);
    const QString text = u(caption);
    // The font fits both height and caption: the smaller of 60 percent of the height and 85
    // percent of the width per character, with max(1, ...) guarding an empty caption; a 72 by 26
    // button with two characters gives min(15.6, 30.6), so 15 pixels.
    p.setFont(ming(static_cast<int>(std::min(r.height() * 0.6, r.width() * 0.85 / std::max<qsizetype>(1, text.size())))));
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

void miniList(QPainter& p, const QRectF& r, std::initializer_list<const char*> rows, int chosen) {
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setFont(ming(13));
    // Rows are 17 high, 18 apart, starting 3 below the top; the row whose index equals chosen gets
    // a navy bar and white text, and a chosen past the last row highlights none.
    qreal y = r.top() + 3;
    int k = 0;
    for (const char* row : rows) {
        const QRectF line(r.left() + 3, y, r.width() - 6, 17);
        if (k++ == chosen) {
            p.fillRect(line, QColor(0, 0, 128));
            p.setPen(Qt::white);
        } else {
            p.setPen(Qt::black);
        }
        p.drawText(line.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, u(row));
        y += 18;
    }
    p.restore();
}

// The viewer as the slide-show pages start it: the page's button to press first, centred at
// `first`, and the viewer's window with its show button centred at `show` (picture pixels; the
// pop-ups' red lines end there). The band between them stays free for the pop-up's words.
QImage viewerGuide(QSize size, const char* firstButton, QPointF first, const char* presentation, QPointF show) {
    QImage img = gradient(size, QColor(255, 255, 240), QColor(235, 240, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    miniButton(p, QRectF(first.x() - 36, first.y() - 13, 72, 26), firstButton);
    // The window's top-left lies 250 left of and 40 above show, so the show button sits near its
    // right side.
    const QRectF win(show.x() - 250, show.y() - 40, 285, 170);
    miniWindow(p, win, "簡報放映");
    // The list's right edge is show.x minus 40, 10 pixels left of the show button's edge at show.x
    // minus 30.
    miniList(p, QRectF(win.left() + 8, win.top() + 24, show.x() - 40 - win.left() - 8, win.height() - 32), {presentation, "其他簡報"}, 0);
    miniButton(p, QRectF(show.x() - 30, show.y() - 12, 60, 24), "放映");
    // The end button sits 32 below the show button.
    miniButton(p, QRectF(show.x() - 30, show.y() + 20, 60, 24), "結束");
    return img;
}

QImage menuGuide(QSize size) {
    QImage img = gradient(size, QColor(255, 250, 230), QColor(255, 235, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(kai(40, true));
    p.setPen(QColor(150, 60, 0));
    p.drawText(QRectF(0, 16, size.width(), 60), Qt::AlignCenter, u("新手指引"));
    p.setFont(ming(18));
    p.setPen(QColor(60, 40, 20));
    p.drawText(QRectF(0, 80, size.width(), 30), Qt::AlignCenter, u("選一個按鈕開始：由左至右，由淺入深"));
    // The menu's button row in small, as the labels name them.
    const qreal y = size.height() - 60;
    const struct { const char* caption; QColor face; } buttons[] = {
        {"輸入法介紹", QColor(192, 255, 192)}, {"速成課程", QColor(255, 192, 192)}, {"輸入法練習", QColor(192, 255, 255)},
        {"結束", QColor(192, 192, 192)},        {"新手指引", QColor(255, 255, 0)}};
    qreal x = 24;
    for (auto& b : buttons) {
        miniButton(p, QRectF(x, y, 100, 34), b.caption, b.face);
        x += 118;
    }
    // The handbook button stands apart at the upper right, larger than the buttons in the row.
    miniButton(p, QRectF(size.width() - 150, 130, 120, 90), "學習手冊", QColor(192, 255, 255));
    return img;
}

}  // namespace

QImage logo(int frame, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r = QRectF(img.rect()).adjusted(4, 4, -4, -4);
    QRadialGradient g(r.center(), r.width() / 2);
    // Frame 0 is warm with dark red lettering, and any other frame is cool with white lettering.
    g.setColorAt(0, frame == 0 ? QColor(255, 250, 210) : QColor(220, 235, 255));
    g.setColorAt(1, frame == 0 ? QColor(240, 170, 60) : QColor(90, 130, 220));
    p.setPen(QPen(QColor(60, 60, 90), 2));
    p.setBrush(g);
    p.drawEllipse(r);
    p.setPen(frame == 0 ? QColor(150, 30, 0) : QColor(255, 255, 255));
    p.setFont(kai(static_cast<int>(r.height() * 0.36), true));
    // The main characters are 36 percent of the inner height, lifted by trimming the lower 18
    // percent of their box; the Latin label starts 42 percent down.
    p.drawText(r.adjusted(0, 0, 0, -r.height() * 0.18), Qt::AlignCenter, u("晶格"));
    p.setFont(fontOf("Comic Neue", static_cast<int>(r.height() * 0.13), true));
    p.drawText(r.adjusted(0, r.height() * 0.42, 0, 0), Qt::AlignCenter, u(frame == 0 ? "Lat Tix" : "LATTIX"));
    return img;
}

QImage draw(std::string_view name, QSize size) {
    // Exact-name checks in order; start and progress share the same disc icon, and seekdisc adds
    // the magnifier.
    if (name == "menu-background") return menuBackground(size);
    if (name == "menu-logo") return logo(0, size);
    if (name == "course-icon") return characterIcon(size, "晶", QColor(40, 80, 180), Qt::white);
    if (name == "menu-icon") return characterIcon(size, "格", QColor(200, 60, 40), Qt::white);
    if (name == "start-icon") return discIcon(size, false);
    if (name == "progress-icon") return discIcon(size, false);
    if (name == "seekdisc-icon") return discIcon(size, true);
    if (name == "handbook-icon") return bookIcon(size);
    if (name == "intro-background") return introBackground(size);
    if (name == "course-background") return pageBackground(size, QColor(245, 215, 200), "課程");
    if (name == "practice-background") return pageBackground(size, QColor(205, 235, 205), "練習");
    if (name == "opinfrm-picture") return menuGuide(size);
    // The two points are the centres of the button to press first and of the viewer's show button.
    if (name == "introinfrm-picture") return viewerGuide(size, "繼續", {84, 98}, "晶格輸入法介紹", {385, 205});
    if (name == "crsinfrm-picture") return viewerGuide(size, "開始", {41, 111}, "教學課程", {380, 205});
    // Any other name gets a plain grey picture of the requested size.
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    return img;
}

}  // namespace lx::launcher::art
