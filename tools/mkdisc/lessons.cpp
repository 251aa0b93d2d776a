// keydrill's lesson pictures and lesson record file, derived from the programs' own lesson tables
// so that every lesson of this build can be played through on the stand-in disc.
#include <QPainter>

#include <set>

#include "common/glyphs.h"
#include "disc.h"
#include "keydrill/lesson_data.h"
#include "view/glyph_painter.h"

namespace mkdisc {

namespace {

using lx::keydrill::LessonData;

// Tiles and boxes are 495 and 530 twips, examples 615: pictures at those sizes in pixels.
constexpr QSize tileSize(33, 33), exampleSize(41, 41);

std::string path(std::string_view file) { return "lxtyp/p15bmp/" + std::string(file); }

const lx::glyphs::Glyph* glyphOf(std::string_view variant) { return lx::glyphs::byVariant(variant); }

QImage glyphPicture(std::string_view variant, QSize size, QColor ink, QColor paper) {
    const lx::glyphs::Glyph* g = glyphOf(variant);
    if (!g) return canvas(size, paper);
    return lx::renderGlyph(*g, size, ink, paper);
}

QImage examplePicture(std::string_view character, bool done) {
    QImage image = canvas(exampleSize, done ? QColor(255, 255, 200) : Qt::white);
    drawCentredText(image, QRectF(QPointF(0, 0), QSizeF(exampleSize)), QString::fromUtf8(character.data(), static_cast<int>(character.size())),
                    pictureFont("AR PL UMing TW", 34), done ? QColor(0, 128, 0) : QColor(0, 0, 0));
    if (done) {
        // Marked done: a green frame.
        QPainter p(&image);
        p.setPen(QPen(QColor(0, 160, 0), 2));
        p.drawRect(QRectF(1, 1, exampleSize.width() - 2, exampleSize.height() - 2));
    }
    return image;
}

}  // namespace

void writeLessons(const Disc& disc) {
    std::set<std::string> written;
    auto once = [&](std::string_view file, auto draw) {
        // The lessons spell some names in two cases; the disc holds one file for both.
        if (file.empty() || !written.insert(Disc::foldCase(file)).second) return;
        disc.picture(path(file), draw());
    };
    std::string records;
    for (const LessonData* lesson : lx::keydrill::allLessons()) {
        const LessonData& l = *lesson;
        for (auto& t : l.tiles) {
            const bool letter = t.role == lx::keydrill::TileRole::Letter;
            once(t.picture, [&] {
                return glyphPicture(lx::keydrill::tileVariant(l, t), tileSize, letter ? QColor(0, 0, 0) : QColor(0, 0, 160),
                                    Qt::white);
            });
        }
        for (auto& e : l.exercises) {
            once(e.picture, [&] { return examplePicture(e.character, false); });
            once(e.completedByTyping, [&] { return examplePicture(e.character, true); });
            once(e.completedByDrag, [&] { return examplePicture(e.character, true); });
        }
        // Big letters and other pictures: the glyph of the variant their name starts with.
        for (auto& p : l.pictures) {
            once(p.picture, [&] {
                std::string_view v = p.picture.size() >= 4 ? p.picture.substr(2, 2) : std::string_view{};
                return glyphPicture(v, exampleSize, QColor(192, 0, 0), Qt::white);
            });
        }
        for (std::size_t i = 0; i < l.exercises.size(); ++i) records += lx::keydrill::lessonRecord(l, i);
    }
    disc.text("lxtyp/p15bmp/matching.dat", records);
}

}  // namespace mkdisc
