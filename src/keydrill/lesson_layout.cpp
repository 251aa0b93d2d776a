#include "keydrill/lesson_layout.h"

#include <algorithm>
#include <set>

namespace lx::keydrill {

using forms::Rect;

namespace {
bool unset(const Rect& r) { return r.width == 0 && r.height == 0; }
constexpr int exampleSize = 615, boxSize = 530, tileSize = 495;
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
    if (count == 0) return;
    const int rows = count <= 5 ? 1 : 2;
    const int perRow = (count + rows - 1) / rows;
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
        const int row = i / perRow, column = i % perRow;
        Rect ex = unset(e.exampleRect) ? Rect{left0 + column * columnWidth, rowTops[row], exampleSize, exampleSize}
                                       : e.exampleRect;
        rects_[key(e.exampleImage, -1)] = ex;
        rects_[key(e.label.name, e.label.index)] =
            unset(e.labelRect) ? Rect{ex.left + 720, ex.top, 480, 345} : e.labelRect;

        const int firstTop = ex.top + exampleSize + 60;
        int nextTileTop = firstTop;
        for (std::size_t k = 0; k < e.boxes.size(); ++k) {
            const Box* b = boxRow(e.boxes[k]);
            if (!b) continue;
            Rect br = unset(b->rect) ? Rect{ex.left, firstTop + static_cast<int>(k) * pitch, boxSize, boxSize} : b->rect;
            rects_[key(b->name, -1)] = br;
            // The tile a box takes stands beside the first box it feeds.
            if (!b->source.empty() && !placedTiles.contains(b->source)) {
                placedTiles.insert(std::string(b->source));
                const Tile* t = tileRow(b->source);
                Rect tr = t && !unset(t->rect) ? t->rect : Rect{ex.left + 640, br.top + (boxSize - tileSize) / 2, tileSize, tileSize};
                rects_[key(b->source, -1)] = tr;
                nextTileTop = std::max(nextTileTop, tr.top + pitch);
            }
        }
        for (auto name : e.hiddenOnDrag) {
            if (placedTiles.contains(name)) continue;
            placedTiles.insert(std::string(name));
            const Tile* t = tileRow(name);
            rects_[key(name, -1)] = t && !unset(t->rect) ? t->rect : Rect{ex.left + 640, nextTileTop, tileSize, tileSize};
            nextTileTop += pitch;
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
}

}  // namespace lx::keydrill
