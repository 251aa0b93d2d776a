// match: the letter-assembly game. Opens on level two, which finds the course disc; ends when the
// learner closes its window.
#include <QLinearGradient>
#include <QPainter>

#include <string>

#include "match/level_form.h"
#include "view/pictures.h"
#include "view/runtime.h"

namespace {

// The background of each level window: a soft gradient with a faint lattice, a colour per level.
class MatchArt final : public lx::forms::DesignArt {
public:
    lx::forms::DecodedPicture draw(std::string_view name, int widthPx, int heightPx) override {
        QImage image(widthPx, heightPx, QImage::Format_RGB32);
        const int level = name.size() > 4 ? name[4] - '0' : 0;
        const QColor tops[7] = {QColor(60, 90, 140),  QColor(40, 70, 120), QColor(30, 90, 110), QColor(90, 60, 120),
                                QColor(40, 100, 80),  QColor(110, 80, 50), QColor(70, 70, 120)};
        const QColor top = tops[level >= 0 && level < 7 ? level : 0];
        QPainter p(&image);
        QLinearGradient g(0, 0, 0, heightPx);
        g.setColorAt(0, top.lighter(150));
        g.setColorAt(1, top);
        p.fillRect(image.rect(), g);
        p.setPen(QPen(QColor(255, 255, 255, 28), 1));
        for (int x = -heightPx; x < widthPx; x += 24) {
            p.drawLine(x, heightPx, x + heightPx, 0);
            p.drawLine(x, 0, x + heightPx, heightPx);
        }
        p.end();
        return lx::view::decodedFromImage(std::move(image));
    }
};

}  // namespace

int main(int argc, char** argv) {
    static lx::match::Module module;
    static MatchArt art;
    return lx::view::runProgram(
        argc, argv, "match",
        [](lx::forms::Application& app) {
            app.setDesignArt(&art);
            lx::match::registerMatch(app, module);
        },
        "Form2");
}
