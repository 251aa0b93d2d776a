#include "keydrill/lesson_layout.h"

#include <algorithm>
#include <set>
#include <vector>

namespace lx::keydrill {

using forms::Rect;

namespace {
bool unset(const Rect& r) { return r.width == 0 && r.height == 0; }
constexpr int exampleSize = 615, boxSize = 530, tileSize = 495;

// The width a one-line caption of 12 points needs: 300 twips a character, glyphs ({XXXX}) included.
int textWidth(std::string_view caption) {
    int characters = 0;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(caption[i]);
        if (c == '{' && caption.find('}', i) != std::string_view::npos) i = caption.find('}', i);
        if ((c & 0xC0) != 0x80) ++characters;
    }
    return 300 * std::max(1, characters) + 75;
}
}  // namespace

std::string LessonLayout::key(std::string_view control, int index) {
    return index < 0 ? std::string(control) : std::string(control) + "(" + std::to_string(index) + ")";
}

Rect LessonLayout::rect(std::string_view control, int index) const {
    auto it = rects_.find(key(control, index));
    return it == rects_.end() ? Rect{} : it->second;
}

LessonLayout::LessonLayout(const LessonData& d) {
    const int count = static_cast<int>(d.exercises.size());
    const int rows = count <= 5 ? 1 : 2;
    const int firstRow = rows == 2 && d.examplesInFirstRow > 0 ? std::min(d.examplesInFirstRow, count)
                                                               : std::max(1, (count + rows - 1) / rows);
    const int perRow = std::max(firstRow, count - firstRow);
    const int left0 = 480;
    const int columnWidth = std::max(1200, (d.clientWidth - left0) / perRow);
    const int rowTops[2] = {rows == 1 ? 1440 : 840, 3600};
    std::size_t mostBoxes = 1;
    for (auto& e : d.exercises) mostBoxes = std::max(mostBoxes, e.boxes.size());
    const int rowSpace = (rows == 1 ? d.clientHeight : rowTops[1]) - (rowTops[0] + exampleSize + 60);
    const int pitch = std::clamp(rowSpace / static_cast<int>(mostBoxes), 300, 540);

    auto boxRow = [&](std::string_view name) -> const Box* {
        for (auto& b : d.boxes)
            if (b.name == name) return &b;
        return nullptr;
    };
    auto tileRow = [&](std::string_view name) -> const Tile* {
        for (auto& t : d.tiles)
            if (t.name == name) return &t;
        return nullptr;
    };

    std::set<std::string, std::less<>> placedTiles;
    for (int i = 0; i < count; ++i) {
        const Exercise& e = d.exercises[static_cast<std::size_t>(i)];
        const int row = i < firstRow ? 0 : 1, column = i < firstRow ? i : i - firstRow;
        // An example without coordinates heads its boxes' column where the boxes have them.
        const Box* first = e.boxes.empty() ? nullptr : boxRow(e.boxes[0]);
        Rect ex = !unset(e.exampleRect)          ? e.exampleRect
                  : first && !unset(first->rect) ? Rect{first->rect.left, first->rect.top - 840, exampleSize, exampleSize}
                                                 : Rect{left0 + column * columnWidth, rowTops[row], exampleSize, exampleSize};
        rects_[key(e.exampleImage, -1)] = ex;
        rects_[key(e.label.name, e.label.index)] =
            unset(e.labelRect) ? Rect{ex.left + 720, ex.top, 480, 345} : e.labelRect;

        const int firstTop = ex.top + exampleSize + 60;
        std::vector<Rect> boxRects;
        for (std::size_t k = 0; k < e.boxes.size(); ++k) {
            const Box* b = boxRow(e.boxes[k]);
            if (!b) continue;
            // Boxes stacked closer than their size are made smaller to keep clear of each other.
            const int boxSide = pitch >= boxSize ? boxSize : pitch - 30;
            Rect br = unset(b->rect) ? Rect{ex.left, firstTop + static_cast<int>(k) * pitch, boxSide, boxSide} : b->rect;
            rects_[key(b->name, -1)] = br;
            boxRects.push_back(br);
        }
        // Tiles beside a column of boxes closer than a tile is high are made smaller to fit.
        int columnPitch = pitch;
        for (std::size_t k = 1; k < boxRects.size(); ++k)
            if (boxRects[k].top > boxRects[k - 1].top) columnPitch = std::min(columnPitch, boxRects[k].top - boxRects[k - 1].top);
        const int side = std::min(tileSize, columnPitch - 30);
        int nextTileTop = firstTop;
        int tileLeft = ex.left + 640;
        for (std::size_t k = 0; k < e.boxes.size(); ++k) {
            const Box* b = boxRow(e.boxes[k]);
            if (!b) continue;
            const Rect br = rect(b->name);
            tileLeft = std::max(tileLeft, br.left + br.width + 100);
            // The tile a box takes stands beside the first box it feeds.
            if (!b->source.empty() && !placedTiles.contains(b->source)) {
                placedTiles.insert(std::string(b->source));
                const Tile* t = tileRow(b->source);
                Rect tr = t && !unset(t->rect) ? t->rect : Rect{tileLeft, br.top + (br.height - side) / 2, side, side};
                rects_[key(b->source, -1)] = tr;
                nextTileTop = std::max(nextTileTop, tr.top + columnPitch);
            }
        }
        for (auto name : e.hiddenOnDrag) {
            if (placedTiles.contains(name)) continue;
            placedTiles.insert(std::string(name));
            const Tile* t = tileRow(name);
            rects_[key(name, -1)] = t && !unset(t->rect) ? t->rect : Rect{tileLeft, nextTileTop, side, side};
            nextTileTop += columnPitch;
        }
    }
    // Tiles of no exercise: a column at the right edge.
    int spareTop = 1440;
    for (auto& t : d.tiles) {
        if (placedTiles.contains(t.name)) continue;
        rects_[key(t.name, -1)] = unset(t.rect) ? Rect{d.clientWidth - 700, spareTop, tileSize, tileSize} : t.rect;
        spareTop += pitch;
    }
    // Boxes the exercises do not list keep their own rectangles.
    for (auto& b : d.boxes)
        if (!rects_.contains(key(b.name, -1))) rects_[key(b.name, -1)] = b.rect;

    // The heading above the exercises: the title at the top left, the big letters in a row after
    // it, each letter name at the lower right of its picture; a rectangle without coordinates is
    // the band behind them, a picture the badge at its right end.
    int firstRowTop = d.clientHeight;
    for (auto& e : d.exercises)
        firstRowTop = std::min({firstRowTop, rect(e.exampleImage).top, rect(e.label.name, e.label.index).top});
    // The band ends above the first row and above the hint button, whichever is higher.
    const int bandHeight = std::max(780, std::min(firstRowTop, d.hintButtonRect.top) - 90);
    const int bigSide = std::min(735, bandHeight - 165);
    const TextLabel& t = d.title;
    // Wide enough for its whole caption: a character is as wide as the font is high.
    const int titleWidth = std::max(3705, (textWidth(t.caption) - 75) / 300 * static_cast<int>(t.fontSize * 20) + 75);
    const Rect title = unset(t.rect) ? Rect{360, 360, titleWidth, 375} : t.rect;
    if (!t.control.name.empty()) rects_[key(t.control.name, t.control.index)] = title;
    int nextLeft = std::max(4440, title.left + title.width + 360);
    std::size_t bigLetter = 0;
    for (std::size_t k = 0; k < d.pictures.size(); ++k) {
        const PictureImage& p = d.pictures[k];
        Rect r = p.rect;
        if (unset(r) && p.draggable) {
            r = Rect{d.clientWidth - 700, spareTop, tileSize, tileSize};
            spareTop += pitch;
        } else if (unset(r)) {
            r = Rect{nextLeft, 120, bigSide, bigSide};
        }
        rects_[key(p.name, -1)] = r;
        if (p.draggable) continue;
        nextLeft = r.left + r.width + 120;
        if (bigLetter < d.nameLabels.size()) {
            const TextLabel& n = d.nameLabels[bigLetter++];
            Rect nr = unset(n.rect) ? Rect{nextLeft, r.top + r.height - 375, textWidth(n.caption), 375} : n.rect;
            rects_[key(n.control.name, n.control.index)] = nr;
            nextLeft = std::max(nextLeft, nr.left + nr.width) + 600;
        }
    }
    for (; bigLetter < d.nameLabels.size(); ++bigLetter) {
        const TextLabel& n = d.nameLabels[bigLetter];
        Rect nr = unset(n.rect) ? Rect{nextLeft, bandHeight - 435, textWidth(n.caption), 375} : n.rect;
        rects_[key(n.control.name, n.control.index)] = nr;
        nextLeft = nr.left + nr.width + 600;
    }
    for (auto& dec : d.decorations) {
        Rect r = dec.rect;
        if (unset(r) && (dec.kind == DecorationKind::FilledRectangle || dec.kind == DecorationKind::Rectangle))
            r = Rect{0, 0, d.clientWidth, bandHeight};
        else if (unset(r) && dec.kind == DecorationKind::Picture)
            r = Rect{d.clientWidth - 900, 60, 600, bandHeight - 120};
        rects_[key(dec.name, -1)] = r;
    }
}

}  // namespace lx::keydrill
