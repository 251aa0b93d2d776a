// book: the handbook viewer. Its pages, cover, banner and arrows are pictures of the window itself;
// it reads no file.
#include <QPainter>
#include <QPainterPath>

#include <string>

#include "book/book.h"
#include "view/pictures.h"
#include "view/runtime.h"

namespace {

// Converts a UTF-8 literal to a QString, so the Chinese texts below reach Qt intact.
QString u(const char* s) { return QString::fromUtf8(s); }

// Sizes the font in pixels rather than points, so text keeps its size relative to the picture's
// own pixels.
QFont fontOf(const char* family, int pixels, bool bold = false) {
    QFont f(u(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The lattice the method is named after, as a light ground.
void lattice(QPainter& p, const QRectF& r, const QColor& c, double step) {
    // The clip and pen set here are restored afterwards so they do not leak into the caller's
    // later drawing.
    p.save();
    p.setClipRect(r);
    p.setPen(QPen(c, 1));
    // Starting one rect height left of r lets the rising diagonals that enter from below-left
    // still cover the left edge; each line spans a horizontal distance equal to the height, so
    // both sets run at 45 degrees and cross into diamonds spaced step apart.
    for (double x = r.left() - r.height(); x < r.right(); x += step) {
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
        p.drawLine(QPointF(x, r.top()), QPointF(x + r.height(), r.bottom()));
    }
    p.restore();
}

// The heading of a page: the chapter it belongs to (the front matter before the first chapter).
QString chapterOfPage(int page) {
    QString title = u("晶格中文輸入法手冊");
    // Each chapter whose start page is at or before page overwrites title, so the last such entry
    // in list order wins; a page before every chapter keeps the front-matter title.
    for (const auto& c : lx::book::chapters)
        if (c.page <= page) title = u(c.caption);
    return title;
}

class BookArt final : public lx::forms::DesignArt {
public:
    // Dispatches on the picture name: names beginning with page carry their number after the
    // prefix (page12 draws page 12), and any name not matched gets the icon.
    lx::forms::DecodedPicture draw(std::string_view name, int widthPx, int heightPx) override {
        // Drawn in the format the view keeps, so that handing it over copies nothing.
        QImage image(widthPx, heightPx, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QRectF r(0, 0, widthPx, heightPx);
        if (name.substr(0, 4) == "page") {
            drawPage(p, r, std::stoi(std::string(name.substr(4))));
        } else if (name == lx::book::coverPicture) {
            drawCover(p, r);
        } else if (name == lx::book::bannerPicture) {
            drawBanner(p, r);
        } else if (name == lx::book::nextArrowPicture || name == lx::book::previousArrowPicture) {
            drawArrow(p, r, name == lx::book::nextArrowPicture);
        } else {
            drawIcon(p, r);
        }
        // Painting ends before the image is moved out to the view.
        p.end();
        return lx::view::decodedFromImage(std::move(image));
    }

private:
    static void drawPage(QPainter& p, const QRectF& r, int page) {
        p.fillRect(r, QColor(255, 253, 245));
        const QRectF head(24, 18, r.width() - 48, 44);
        p.fillRect(head, QColor(0, 0, 128));
        p.setFont(fontOf("AR PL UKai TW", 28, true));
        p.setPen(Qt::white);
        const QString chapter = chapterOfPage(page);
        p.drawText(head.adjusted(14, 0, -14, 0), Qt::AlignLeft | Qt::AlignVCenter, chapter);
        // On front-matter pages the heading already is the handbook title, so it is not repeated
        // on the right.
        if (chapter != u("晶格中文輸入法手冊")) {
            p.setFont(fontOf("AR PL UMing TW", 14));
            p.drawText(head.adjusted(14, 0, -14, 0), Qt::AlignRight | Qt::AlignVCenter, u("晶格中文輸入法手冊"));
        }
        // Lines of text, shown as grey bars of varying length, with a figure on every other page.
        const bool figure = page % 2 == 0;
        // Figure pages stop text 220 from the right, 20 pixels before the 160-wide box that starts
        // at width minus 200.
        const double textRight = figure ? r.width() - 220 : r.width() - 40;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 170, 170));
        for (int line = 0; line < 13; ++line) {
            // Thirteen rows 22 apart run from y 84 to y 348.
            const double y = 84 + line * 22;
            // Every fifth row is a short closing line at 0.55; the others vary with page and row
            // among 0.92, 0.96 and 1.0, e.g. page 3, row 1 gives (7 + 3) % 3 = 1, so 0.96.
            const double length = (textRight - 40) * (line % 5 == 4 ? 0.55 : 0.92 + 0.08 * ((line * 7 + page) % 3) / 2);
            p.drawRoundedRect(QRectF(40, y, std::min(length, textRight - 40), 9), 3, 3);
        }
        if (figure) {
            const QRectF box(r.width() - 200, 84, 160, 160);
            p.setPen(QPen(QColor(0, 0, 128), 1.5));
            p.setBrush(QColor(220, 235, 255));
            p.drawRect(box);
            lattice(p, box, QColor(150, 180, 230), 20);
        }
        p.setPen(QPen(QColor(0, 0, 128), 1));
        // A footer rule 40 above the bottom; the page number is centred in the 32-pixel band under
        // it.
        p.drawLine(QPointF(24, r.height() - 40), QPointF(r.width() - 24, r.height() - 40));
        p.setFont(fontOf("AR PL UMing TW", 18, true));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, r.height() - 38, r.width(), 32), Qt::AlignCenter, u("－ %1 －").arg(page));
    }
    static void drawCover(QPainter& p, const QRectF& r) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(0, 0, 110));
        g.setColorAt(1, QColor(40, 90, 170));
        p.fillRect(r, g);
        lattice(p, r, QColor(90, 130, 200), 28);
        p.setFont(fontOf("AR PL UKai TW", 56, true));
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 90, r.width(), 90), Qt::AlignCenter, u("晶格中文輸入法"));
        p.setFont(fontOf("AR PL UKai TW", 40));
        p.setPen(QColor(255, 230, 120));
        p.drawText(QRectF(0, 190, r.width(), 60), Qt::AlignCenter, u("使 用 手 冊"));
        p.setFont(fontOf("Comic Sans MS", 20, true));
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 300, r.width(), 40), Qt::AlignCenter, u("Lat Tix Chinese Input Method"));
    }
    static void drawBanner(QPainter& p, const QRectF& r) {
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, QColor(0, 0, 128));
        g.setColorAt(1, QColor(120, 170, 235));
        p.fillRect(r, g);
        p.setFont(fontOf("AR PL UKai TW", 30, true));
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, u("晶格輸入法手冊"));
    }
    static void drawArrow(QPainter& p, const QRectF& r, bool down) {
        p.fillRect(r, QColor(192, 192, 192));
        QPainterPath t;
        // The triangle's base is 1.4 times the picture height, wider than tall, with 2 pixels kept
        // clear at top and bottom.
        const double cx = r.width() / 2, top = 2, bottom = r.height() - 2, half = r.height() * 0.7;
        // down is true for the next arrow, which points to the bottom; the previous arrow points
        // up.
        if (down) {
            t.moveTo(cx - half, top);
            t.lineTo(cx + half, top);
            t.lineTo(cx, bottom);
        } else {
            t.moveTo(cx - half, bottom);
            t.lineTo(cx + half, bottom);
            t.lineTo(cx, top);
        }
        t.closeSubpath();
        p.setPen(QPen(QColor(0, 0, 80), 1));
        p.setBrush(QColor(0, 0, 160));
        p.drawPath(t);
    }
    static void drawIcon(QPainter& p, const QRectF& r) {
        p.fillRect(r, QColor(0, 128, 128));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0, 0, 160));
        p.drawRect(r.adjusted(5, 3, -5, -3));
        p.setBrush(Qt::white);
        // A white strip 3 pixels wide near the right edge; the character is centred 4 pixels
        // further left to stay clear of it.
        p.drawRect(r.adjusted(r.width() - 9, 5, -6, -5));
        // The character takes half the picture height.
        p.setFont(fontOf("AR PL UKai TW", static_cast<int>(r.height() / 2), true));
        p.setPen(Qt::white);
        p.drawText(r.adjusted(0, 0, -4, 0), Qt::AlignCenter, u("晶"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Static so the pointer handed to setDesignArt stays valid for the whole run, and the
    // captureless lambda can reach it.
    static BookArt art;
    return lx::view::runProgram(
        argc, argv, "book",
        [](lx::forms::Application& app) {
            app.setDesignArt(&art);
            lx::book::registerBook(app);
        },
        "Form1");
}
