// What match reads besides the letter pictures, feedback pictures and sounds: its word list
// once.txt, made from the levels' own typing tables, the tiles' drag icons and level two's
// restart picture.
#include <QBuffer>
#include <QImage>

#include <set>
#include <string>

#include "common/glyphs.h"
#include "disc.h"
#include "match/level_data.h"
#include "match_art.h"
#include "view/glyph_painter.h"

namespace mkdisc {
namespace {

// The digit code of the tile that places the letter at each typed position of a word; a position
// that places nothing holds the key of the letter already in place (the shared one), or blanks.
struct ExtraKey {
    char level;
    int word, position, tile;
};
constexpr ExtraKey sharedLetters[] = {{'2', 2, 4, 4}, {'4', 2, 1, 2}, {'5', 2, 1, 2}};

std::string record(const lx::match::LevelData& data, int word) {
    std::string keys(10, ' ');
    auto put = [&](int position, int number) {
        keys[static_cast<std::size_t>(2 * (position - 1))] = static_cast<char>('0' + ('0' + number) / 10);
        keys[static_cast<std::size_t>(2 * (position - 1) + 1)] = static_cast<char>('0' + ('0' + number) % 10);
    };
    for (const auto& cell : data.cells) {
        if (cell.word != word || !cell.tile) continue;
        if (cell.judge == lx::match::Judge::FixedKeys) {
            put(cell.position, cell.key - '0');
            continue;
        }
        for (const auto& t : data.tiles)
            if (std::string_view(t.name) == cell.tile) put(cell.position, t.number);
    }
    for (const ExtraKey& e : sharedLetters)
        if (e.level == data.digit && e.word == word) put(e.position, e.tile);
    return std::string(1, data.digit) + (word == 1 ? "01" : "02") + keys;
}

// An image in a file format ("ICO", "JPG").
std::vector<std::uint8_t> encoded(const QImage& image, const char* format, const std::string& name) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, 90)) throw DiscError("cannot encode " + name);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

void writeMatchFiles(const Disc& disc) {
    std::string once;
    std::set<std::string> icons;
    for (const char* form : lx::match::levelForms) {
        const auto& data = lx::match::level(form[4]);
        once += record(data, 1) + record(data, 2);
        for (const auto& t : data.tiles) icons.insert(t.icon);
    }
    disc.text("lxtyp/once.txt", once);
    // The picture level two takes when Esc restarts it, under its white page labels.
    disc.bytes("lxtyp/jbackgd2.jpg", encoded(lx::match::art::restartBackground(QSize(640, 480)), "JPG", "jbackgd2.jpg"));
    // The drag icon: the tile's letter, dark on a clear ground (a11 is the second icon of a1).
    for (const std::string& icon : icons) {
        std::string variant = icon.substr(0, icon.find('.'));
        if (variant == "a11") variant = "a1";
        const lx::glyphs::Glyph* g = lx::glyphs::byVariant(variant);
        if (!g) throw DiscError("no letter " + variant + " for the icon " + icon);
        const QImage image = lx::renderGlyph(*g, QSize(32, 32), QColor(0, 0, 128), Qt::transparent)
                                 .convertToFormat(QImage::Format_ARGB32);
        disc.bytes("lxtyp/" + icon, encoded(image, "ICO", icon));
    }
}

}  // namespace mkdisc
