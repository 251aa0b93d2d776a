// What mixdrill's article typing window reads: the letter-variant pictures of its hints, the key
// pictures of the typed letters and the sound of an accepted character. The hint pictures are
// drawn here from the glyph table where no earlier writer has made them; the key pictures and the
// sound come from their own writers, and a disc without them is refused rather than written
// incomplete.
#include <QColor>

#include <string>

#include "common/glyphs.h"
#include "disc.h"
#include "view/glyph_painter.h"

namespace mkdisc {

void writeArticleFiles(const Disc& disc) {
    const std::string folder = std::string(Disc::dataFolder) + '/';
    for (const lx::glyphs::Glyph& g : lx::glyphs::all()) {
        const std::string rel = folder + std::string(g.variant) + ".bmp";
        if (!disc.holds(rel))
            disc.picture(rel, lx::renderGlyph(g, QSize(40, 40), QColor(0, 0, 0), Qt::white));
    }
    std::vector<std::string> needed{folder + "type.wav"};
    for (char key = 'a'; key <= 'z'; ++key) needed.push_back(folder + key + ".bmp");
    for (const std::string& rel : needed)
        if (!disc.holds(rel)) throw DiscError("the article window needs " + rel);
}

}  // namespace mkdisc
