#include "keydrill/lesson_layout.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace lx::keydrill {

using forms::Rect;

namespace {
bool unset(const Rect& r) { return r.width == 0 && r.height == 0; }
constexpr int exampleSize = 615, gap = 60;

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

// The width of an exercise label's marked caption, "* (07)", in the label font as the view
// measures it: two digits of at most 0.625 em, the asterisk, the blank and the parentheses of
// at most 0.375 em each.
int markedLabelWidth(double fontSize) { return static_cast<int>(std::ceil(fontSize * 20 * (2 * 0.625 + 4 * 0.375))); }
}  // namespace

std::string LessonLayout::key(std::string_view control, int index) {
    return index < 0 ? std::string(control) : std::string(control) + "(" + std::to_string(index) + ")";
}

Rect LessonLayout::rect(std::string_view control, int index) const {
    auto it = rects_.find(key(control, index));
    return it == rects_.end() ? Rect{} : it->second;
}

bool LessonLayout::given(std::string_view control, int index) const { return given_.contains(key(control, index)); }

LessonLayout::LessonLayout(const LessonData& d) {
    // A rectangle of the tables is kept; otherwise the helper's choice.
    auto place = [this](std::string_view name, int index, const Rect& table, const Rect& chosen) {
        const std::string k = key(name, index);
        rects_[k] = unset(table) ? chosen : table;
        if (!unset(table)) given_.insert(k);
        return rects_[k];
    };
    place(d.hintButton, -1, d.hintButtonRect, {});
    place(d.hintLabel.name, d.hintLabel.index, d.hintLabelRect, {});
    if (d.hintSetup.hasSecondLine) place(d.hintLabel2.name, d.hintLabel2.index, d.hintLabel2Rect, {});

    const int boxSide = d.boxSide, tileSide = d.tileSide;
    const int pitch = d.boxPitch ? d.boxPitch : boxSide + 30;
    const int tilePitch = std::max(pitch, tileSide + 30);
    const int count = static_cast<int>(d.exercises.size());
    const int rows = count <= 5 ? 1 : 2;
    const int firstRow = rows == 2 && d.examplesInFirstRow > 0 ? std::min(d.examplesInFirstRow, count)
                                                               : std::max(1, (count + rows - 1) / rows);
    const int left0 = 480;
    // The first row stands below a stored picture the heading holds at its own size.
    int headingBottom = 0;
    for (auto& dec : d.decorations)
        if (dec.kind == DecorationKind::Picture && unset(dec.rect)) headingBottom = std::max(headingBottom, 60 + dec.pictureHeight * 15);
    const int rowTops[2] = {std::max(rows == 1 ? 1440 : 840, headingBottom + gap), 3600};
    // A shorter second row spreads over the window's width, giving its boxes and tiles the room
    // its fewer columns leave, unless a column of the first row runs down past it.
    const int inRow[2] = {firstRow, std::max(1, count - firstRow)};
    bool firstRowEndsAbove = true;
    for (int i = 0; i < firstRow && i < count; ++i)
        if (static_cast<int>(d.exercises[static_cast<std::size_t>(i)].boxes.size()) >
            (rowTops[1] - 15 - (rowTops[0] + exampleSize + gap) - boxSide) / pitch + 1)
            firstRowEndsAbove = false;
    const int perRow = std::max(inRow[0], inRow[1]);
    auto columnWidthOf = [&](int i) {
        return std::max(1200, (d.clientWidth - left0) / (i >= firstRow && firstRowEndsAbove ? inRow[1] : perRow));
    };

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

    // The examples first: each column ends above the next row's examples and above a divider
    // line of the tables that crosses it.
    std::vector<Rect> examples;
    std::vector<std::string> labels;
    for (int i = 0; i < count; ++i) {
        const Exercise& e = d.exercises[static_cast<std::size_t>(i)];
        const int row = i < firstRow ? 0 : 1, column = i < firstRow ? i : i - firstRow;
        // An example without coordinates heads its boxes' column where the boxes have them.
        const Box* first = e.boxes.empty() ? nullptr : boxRow(e.boxes[0]);
        const Rect ex = place(e.exampleImage, -1, e.exampleRect,
                              first && !unset(first->rect) ? Rect{first->rect.left, first->rect.top - 840, exampleSize, exampleSize}
                                                           : Rect{left0 + column * columnWidthOf(i), rowTops[row], exampleSize, exampleSize});
        examples.push_back(ex);
        // The label is drawn at its own rectangle with either caption, so it takes the width
        // the marked one needs; where the tables give less, it grows to the right.
        const int labelWidth = markedLabelWidth(d.labelFontSize);
        const Rect& table = e.labelRect;
        if (!unset(table) && table.width >= labelWidth) place(e.label.name, e.label.index, table, table);
        else
            place(e.label.name, e.label.index, {},
                  unset(table) ? Rect{ex.left + 720, ex.top, labelWidth, 345} : Rect{table.left, table.top, labelWidth, table.height});
        labels.push_back(key(e.label.name, e.label.index));
    }
    auto columnEnd = [&](const Rect& ex, int right) {
        int end = d.clientHeight;
        for (const Rect& other : examples)
            if (other.top > ex.top + exampleSize && other.left < right && ex.left < other.left + other.width + 1200)
                end = std::min(end, other.top);
        for (auto& dec : d.decorations)
            if (!unset(dec.rect) && dec.rect.top > ex.top + exampleSize && dec.rect.left < right &&
                ex.left < dec.rect.left + std::max(dec.rect.width, 15))
                end = std::min(end, dec.rect.top);
        return end - 15;
    };

    // The boxes keep their side: a column that would run past its end goes on in a second one.
    std::vector<Rect> taken;  // what the tiles must keep clear of
    for (std::size_t k = 0; k < examples.size(); ++k) taken.push_back(examples[k]);
    for (const std::string& l : labels) taken.push_back(rects_[l]);
    std::vector<int> tileLefts(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Exercise& e = d.exercises[static_cast<std::size_t>(i)];
        const Rect ex = examples[static_cast<std::size_t>(i)];
        const int firstTop = ex.top + exampleSize + gap;
        const int fits = std::max(1, (columnEnd(ex, ex.left + columnWidthOf(i)) - firstTop - boxSide) / pitch + 1);
        const int n = static_cast<int>(e.boxes.size()), columns = (n + fits - 1) / fits;
        const int perColumn = std::max(1, (n + columns - 1) / std::max(1, columns));
        int tileLeft = ex.left + 640;
        for (std::size_t k = 0; k < e.boxes.size(); ++k) {
            const Box* b = boxRow(e.boxes[k]);
            if (!b) continue;
            const int col = static_cast<int>(k) / perColumn, row = static_cast<int>(k) % perColumn;
            const Rect br = place(b->name, -1, b->rect, Rect{ex.left + col * (boxSide + gap), firstTop + row * pitch, boxSide, boxSide});
            // A step the tables state closer than the side lets the boxes overlap, as they say.
            if (d.boxPitch && d.boxPitch < boxSide) given_.insert(key(b->name, -1));
            taken.push_back(br);
            tileLeft = std::max(tileLeft, br.left + br.width + 100);
        }
        tileLefts[static_cast<std::size_t>(i)] = tileLeft;
    }
    for (auto& b : d.boxes)
        if (!unset(b.rect)) taken.push_back(b.rect);
    for (auto& t : d.tiles)
        if (!unset(t.rect)) taken.push_back(t.rect);
    for (auto& dec : d.decorations)
        if (!unset(dec.rect) && dec.rect.top > 0) taken.push_back(dec.rect);

    // Tiles to the right of their exercise's boxes, each level with the box it feeds where that is
    // free, else in the next free place below it, or at the top of a further column; where the
    // room beside the boxes is full, directly below them. A tile stands at most half as far from
    // its own exercise's boxes as from any other's, so the learner sees at a glance whose it is.
    std::vector<std::vector<Rect>> boxRects(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        for (auto name : d.exercises[static_cast<std::size_t>(i)].boxes)
            if (rects_.contains(key(name, -1))) boxRects[static_cast<std::size_t>(i)].push_back(rect(name));
    std::set<std::string, std::less<>> placedTiles;
    for (int i = 0; i < count; ++i) {
        const Exercise& e = d.exercises[static_cast<std::size_t>(i)];
        const Rect ex = examples[static_cast<std::size_t>(i)];
        const std::vector<Rect>& own = boxRects[static_cast<std::size_t>(i)];
        const int firstTop = ex.top + exampleSize + gap;
        const int end = columnEnd(ex, ex.left + columnWidthOf(i));
        // The step between the boxes of a column: tiles level with their boxes follow it, even
        // where the tables state it closer than a tile's side.
        int step = tileSide + 15;
        for (std::size_t k = 1; k < own.size(); ++k)
            if (own[k].left == own[k - 1].left && own[k].top > own[k - 1].top) step = std::min(step, own[k].top - own[k - 1].top);
        int tileLeft = tileLefts[static_cast<std::size_t>(i)];
        const int boxesRight = tileLeft - 100;
        // Where the boxes of the next exercise on the right stand that close, the tiles keep a
        // third of the room beside them on their own side, in whole pixels: half as far from their
        // own boxes as from those.
        for (std::size_t j = 0; j < boxRects.size(); ++j) {
            if (j == static_cast<std::size_t>(i)) continue;
            for (const Rect& b : boxRects[j])
                if (const int third = (b.left - boxesRight - tileSide) / 3;
                    b.left >= boxesRight && b.top < end && firstTop < b.top + b.height && boxesRight + third < tileLeft)
                    tileLeft = boxesRight + std::max(15, third / 15 * 15);
        }
        auto clear = [&](const Rect& r) {
            for (const Rect& t : taken)
                if (t.overlaps(r.grown(15))) return false;
            return true;
        };
        auto distance = [](const Rect& a, const Rect& b) {
            const long long dx = std::max({0, b.left - (a.left + a.width), a.left - (b.left + b.width)});
            const long long dy = std::max({0, b.top - (a.top + a.height), a.top - (b.top + b.height)});
            return dx * dx + dy * dy;
        };
        // At most half as far from its own boxes as from any other exercise's (squared gaps).
        auto byOwnBoxes = [&](const Rect& r) {
            long long nearestOwn = -1;
            for (const Rect& b : own)
                if (nearestOwn < 0 || distance(r, b) < nearestOwn) nearestOwn = distance(r, b);
            if (nearestOwn < 0) return true;
            for (std::size_t j = 0; j < boxRects.size(); ++j)
                if (j != static_cast<std::size_t>(i))
                    for (const Rect& b : boxRects[j])
                        if (distance(r, b) < 4 * nearestOwn) return false;
            return true;
        };
        auto fits = [&](const Rect& r) { return r.top + r.height <= end && r.left + r.width <= d.clientWidth && clear(r) && byOwnBoxes(r); };
        auto freePlace = [&](int wantedTop) -> Rect {
            // Beside the boxes, column by column.
            for (int left = tileLeft, top = std::max(wantedTop, firstTop); left + tileSide <= d.clientWidth;
                 left += tileSide / 3, top = firstTop)
                for (; top + tileSide <= end; top += 15 * 8)
                    if (fits(Rect{left, top, tileSide, tileSide})) return Rect{left, top, tileSide, tileSide};
            // Below the boxes, row by row from the example's left.
            for (int top = firstTop; top + tileSide <= end; top += 15 * 8)
                for (int left = ex.left; left + tileSide <= d.clientWidth; left += 15 * 8)
                    if (fits(Rect{left, top, tileSide, tileSide})) return Rect{left, top, tileSide, tileSide};
            // No room by its own boxes: the first free place below the example.
            for (int top = firstTop; top + tileSide <= end; top += 15 * 8)
                for (int left = ex.left; left + tileSide <= d.clientWidth; left += 15 * 8)
                    if (clear(Rect{left, top, tileSide, tileSide})) return Rect{left, top, tileSide, tileSide};
            return Rect{tileLeft, firstTop, tileSide, tileSide};
        };
        auto placeTile = [&](std::string_view name, int wantedTop) {
            if (placedTiles.contains(name)) return;
            placedTiles.insert(std::string(name));
            const Tile* t = tileRow(name);
            if (t && !unset(t->rect)) {
                place(name, -1, t->rect, t->rect);
                return;
            }
            const Rect r = place(name, -1, {}, freePlace(wantedTop));
            // The next tile may follow at the boxes' step; at a step closer than its side the
            // tiles overlap as the boxes do, as the tables place them.
            taken.push_back(Rect{r.left, r.top, r.width, std::min(r.height, step - 15)});
            if (step < tileSide) given_.insert(key(name, -1));
        };
        for (std::size_t k = 0; k < e.boxes.size(); ++k)
            if (const Box* b = boxRow(e.boxes[k]); b && !b->source.empty()) {
                const Rect br = rect(b->name);
                placeTile(b->source, br.top + (br.height - tileSide) / 2);
            }
        for (auto name : e.hiddenOnDrag) placeTile(name, firstTop);
    }
    // Tiles of no exercise: a column at the right edge.
    int spareTop = 1440;
    for (auto& t : d.tiles) {
        if (placedTiles.contains(t.name)) continue;
        place(t.name, -1, t.rect, Rect{d.clientWidth - 700, spareTop, tileSide, tileSide});
        spareTop += tilePitch;
    }
    // Boxes the exercises do not list keep their own rectangles.
    for (auto& b : d.boxes)
        if (!rects_.contains(key(b.name, -1))) place(b.name, -1, b.rect, {});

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
    Rect title{360, 360, titleWidth, 375};
    if (!t.control.name.empty()) title = place(t.control.name, t.control.index, t.rect, title);
    else if (!unset(t.rect)) title = t.rect;
    int nextLeft = std::max(4440, title.left + title.width + 360);
    std::size_t bigLetter = 0;
    for (std::size_t k = 0; k < d.pictures.size(); ++k) {
        const PictureImage& p = d.pictures[k];
        Rect r;
        if (p.draggable) {
            r = place(p.name, -1, p.rect, Rect{d.clientWidth - 700, spareTop, tileSide, tileSide});
            if (unset(p.rect)) spareTop += tilePitch;
            continue;
        }
        r = place(p.name, -1, p.rect, Rect{nextLeft, 120, bigSide, bigSide});
        nextLeft = r.left + r.width + 120;
        if (bigLetter < d.nameLabels.size()) {
            const TextLabel& n = d.nameLabels[bigLetter++];
            const Rect nr = place(n.control.name, n.control.index, n.rect,
                                  Rect{nextLeft, r.top + r.height - 375, textWidth(n.caption), 375});
            nextLeft = std::max(nextLeft, nr.left + nr.width) + 600;
        }
    }
    for (; bigLetter < d.nameLabels.size(); ++bigLetter) {
        const TextLabel& n = d.nameLabels[bigLetter];
        const Rect nr = place(n.control.name, n.control.index, n.rect, Rect{nextLeft, bandHeight - 435, textWidth(n.caption), 375});
        nextLeft = nr.left + nr.width + 600;
    }
    // A line without coordinates divides the exercises of one letter from those of the next.
    auto divider = [&]() -> Rect {
        for (int i = 1; i < count; ++i) {
            const Exercise& a = d.exercises[static_cast<std::size_t>(i - 1)];
            const Exercise& b = d.exercises[static_cast<std::size_t>(i)];
            if (a.letterNo == b.letterNo) continue;
            int right = 0;
            for (auto& [k, r] : rects_)
                if (r.left < rect(b.exampleImage).left && r.top >= firstRowTop && !given_.contains(k) &&
                    r.left >= rect(a.exampleImage).left)
                    right = std::max(right, r.left + r.width);
            const int x = (std::max(right, rect(a.exampleImage).left + exampleSize) + rect(b.exampleImage).left) / 2;
            return Rect{x, firstRowTop, 0, d.clientHeight - firstRowTop - gap};
        }
        return Rect{0, bandHeight + 15, d.clientWidth, 0};
    };
    for (auto& dec : d.decorations) {
        Rect r{};
        if (dec.kind == DecorationKind::FilledRectangle || dec.kind == DecorationKind::Rectangle)
            r = Rect{0, 0, d.clientWidth, bandHeight};
        else if (dec.kind == DecorationKind::Picture)
            r = dec.pictureWidth ? Rect{d.clientWidth - 900, 60, dec.pictureWidth * 15, dec.pictureHeight * 15}
                                 : Rect{d.clientWidth - 900, 60, 600, bandHeight - 120};
        else if (dec.kind == DecorationKind::Line && unset(dec.rect))
            r = divider();
        place(dec.name, -1, dec.rect, r);
    }

    // A label its marked caption makes wider than the tables drew it moves clear of what it would
    // run into: the nearest free place, down, up, left or right, a pixel apart from the rest. What
    // the tables' own rectangle already meets stays as they place it, a frame round the label
    // holds it, and a filled band behind the heading may lie under it no higher than it stood.
    auto band = [&](const std::string& k, const Rect& r) {
        for (auto& dec : d.decorations)
            if (dec.name == k)
                return !dec.inFront && r.top <= 0 &&
                       (dec.kind == DecorationKind::FilledRectangle || (dec.kind == DecorationKind::Picture && r.left == 0));
        return false;
    };
    auto frame = [&](const std::string& k, const Rect& r, const Rect& label) {
        for (auto& dec : d.decorations)
            if (dec.name == k)
                return dec.kind == DecorationKind::Rectangle && r.left <= label.left && r.top <= label.top &&
                       r.left + r.width >= label.left + label.width && r.top + r.height >= label.top + label.height;
        return false;
    };
    auto free = [&](const std::string& self, const Rect& table, const Rect& from, const Rect& label, int margin) {
        if (label.left < 0 || label.top < 0 || label.left + label.width > d.clientWidth || label.top + label.height > d.clientHeight)
            return false;
        const Rect apart = label.grown(margin);
        for (auto& [k, r] : rects_)
            if (k != self && r.overlaps(apart) && !r.overlaps(table) && !frame(k, r, label) && !(band(k, r) && label.top >= from.top))
                return false;
        return true;
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string& l = labels[i];
        const Rect at = rects_[l], table = d.exercises[i].labelRect;
        if (given_.contains(l) || free(l, table, at, at, 0)) continue;
        for (int by = 15; by <= 1200; by += 15) {
            const Rect tries[] = {{at.left, at.top + by, at.width, at.height}, {at.left, at.top - by, at.width, at.height},
                                  {at.left - by, at.top, at.width, at.height}, {at.left + by, at.top, at.width, at.height}};
            const Rect* found = std::find_if(std::begin(tries), std::end(tries), [&](const Rect& r) { return free(l, table, at, r, 15); });
            if (found != std::end(tries)) {
                rects_[l] = *found;
                break;
            }
        }
    }
}

}  // namespace lx::keydrill
