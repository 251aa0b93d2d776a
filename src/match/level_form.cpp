/*
 * Runs one typing-and-dragging level built entirely from a LevelData table. design places the
 * table's controls, letter slots, tiles and number labels, and Form_Load loads the words, resets
 * the level and places plates. Typing digits walks m_.codePosition through the current word's
 * cells, copying tile pictures into slots until every slot is disabled; dragging a tile onto a
 * slot that accepts it fills that slot, until all are filled. After each key, drop or hint press,
 * placePlates works out again which texts need a contrasting plate. Word progress lives in m_,
 * shared with loadwords, while slotFilled_ records only the fills made by dragging.
 */
#include "match/level_form.h"

#include <algorithm>

#include "common/disc_search.h"
#include "common/play_sound.h"
#include "match/contrast.h"

namespace lx::match {

using namespace lx::forms;

namespace {
// The colour the character labels take while a tile's hint is held.
constexpr Color hintColor = 0x80FFFF;
constexpr Color slotWhite = 0xFFFFFF;

// Only transparent labels count as texts to plate; opaque labels carry their own back.
bool isText(const ControlSpec& s) { return s.kind == ControlSpec::Kind::Label && !s.opaque; }

// Where a text's characters stand, estimated from the caption (the model knows no font metrics):
// a full em for a Chinese character, 0.62 em for others, one line. An auto-sized label takes that
// size; any other keeps its rectangle and places the text in it by its alignment.
Rect textExtent(const Control& c) {
    // Twips per em: a 9-point font gives 180.
    const double em = c.font().size * 20;
    double width = 0;
    for (std::size_t i = 0; i < c.caption().size(); ++i) {
        const auto byte = static_cast<unsigned char>(c.caption()[i]);
        // ASCII bytes add 0.62 em, UTF-8 lead bytes a full em, and continuation bytes (0x80..0xBF)
        // nothing, so each character counts once. E.g. "* 01" at 9 pt gives 4 × 0.62 × 180 = 446
        // twips.
        if (byte < 0x80) width += 0.62 * em;
        else if (byte >= 0xC0) width += em;  // the lead byte of a UTF-8 sequence
    }
    const int w = static_cast<int>(width), h = static_cast<int>(1.3 * em);
    const auto* label = dynamic_cast<const Label*>(&c);
    if (!label || label->autoSize()) return {c.left(), c.top(), w, h};
    // A text at least as wide as its label is taken to fill the label's whole rectangle.
    if (w >= c.width()) return c.rect();  // wrapped: the whole rectangle
    const int free = c.width() - w;
    // E.g. a centred label 1000 twips wide holding 446 of text leaves 554 free and starts the text
    // 277 in.
    const int left = label->alignment() == Alignment::Center ? free / 2 : label->alignment() == Alignment::Right ? free : 0;
    return {c.left() + left, c.top(), w, std::min(h, c.height())};
}

}  // namespace

const char* const levelForms[6] = {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"};

// Registers Form1..Form6 from the level tables by digit; each factory keeps references to module
// and to that level's data.
void registerMatch(Application& app, Module& module) {
    for (char d = '1'; d <= '6'; ++d) {
        const LevelData& data = level(d);
        app.registerForm(data.formName, [&module, &data](Application& a) {
            return std::make_unique<LevelForm>(a, data.formName, module, data);
        });
    }
}

LevelForm::LevelForm(Application& app, std::string name, Module& module, const LevelData& data)
    : Form(app, std::move(name)), m_(module), data_(data), slotFilled_(data.letterSlots.size(), false) {}

// discRoot is used as a prefix with no separator added before "lxtyp\".
std::string LevelForm::dataPath(std::string_view file) const { return m_.discRoot + "lxtyp\\" + std::string(file); }

// A picture that cannot be loaded leaves its control empty and is told once; the level stays
// playable.
Picture LevelForm::pictureOrEmpty(const std::string& winPath) { return pictureOrNotice(app(), m_.notices, winPath); }

void LevelForm::play(std::string_view file) { PlaySound(app(), dataPath(file)); }

void LevelForm::design() {
    setCaption("晶格字母大串燒");
    setClientSize(data_.clientWidth, data_.clientHeight);
    setBackColor(data_.backColor);
    setWindowState(WindowState::Maximized);
    // The background picture is looked up by form name, e.g. "Form2.background".
    setPicture(app().designPicture(std::string(data_.formName) + ".background", data_.backgroundWidth,
                                   data_.backgroundHeight));
    // Texts are collected afresh on each design, in the order they are created, which is the order
    // placePlates judges them in.
    plated_.clear();
    // Texts are drawn over the shapes and lines, the completion labels under the other texts and
    // under their plates: the numbers and captions that the large characters come to lie under
    // keep their plates, and the plates lie beneath every other text.
    auto drawnOrder = [](const ControlSpec& s) {
        // Rank 0 goes to shapes, lines, buttons and opaque labels, rank 1 to Label7 and Label8,
        // and rank 2 to every other text; stable_sort keeps the table's order within a rank.
        if (!isText(s)) return 0;
        return std::string_view(s.name) == "Label7" || std::string_view(s.name) == "Label8" ? 1 : 2;
    };
    std::vector<const ControlSpec*> specs;
    for (const ControlSpec& s : data_.controls) specs.push_back(&s);
    std::stable_sort(specs.begin(), specs.end(),
                     [&](const ControlSpec* a, const ControlSpec* b) { return drawnOrder(*a) < drawnOrder(*b); });
    for (const ControlSpec* spec : specs) {
        const ControlSpec& s = *spec;
        Control* c = nullptr;
        switch (s.kind) {
        case ControlSpec::Kind::Label: {
            auto& l = add<Label>(s.name, s.index);
            l.setAlignment(s.align);
            l.setAutoSize(s.autoSize);
            c = &l;
            break;
        }
        case ControlSpec::Kind::Shape: {
            auto& sh = add<Shape>(s.name, s.index);
            sh.setShape(s.shape);
            sh.setBorderStyle(s.border);
            sh.setBorderColor(s.borderColor);
            sh.setBorderWidth(s.borderWidth);
            c = &sh;
            break;
        }
        case ControlSpec::Kind::Line: {
            auto& ln = add<Line>(s.name, s.index);
            ln.setPoints(s.x1, s.y1, s.x2, s.y2);
            ln.setBorderStyle(s.border);
            ln.setBorderColor(s.borderColor);
            ln.setBorderWidth(s.borderWidth);
            ln.setVisible(s.visible);
            // Lines skip the shared property block below: they take no rect, caption or font, only
            // their points, border and visibility.
            continue;
        }
        case ControlSpec::Kind::Button: {
            auto& b = add<CommandButton>(s.name, s.index);
            b.setGraphical(true);
            // Keys belong to the typing: Space or Enter never press a level button.
            b.setTabStop(false);
            // Command1 goes to the previous level's form and any other button to the next; the
            // target is shown before this form unloads. The lambda keeps a reference into
            // data_.controls, a constant table.
            b.Click = [this, &s] {
                app().form(std::string_view(s.name) == "Command1" ? data_.previous : data_.next).show();
                unload();
            };
            c = &b;
            break;
        }
        }
        c->setRect(s.rect);
        c->setCaption(s.caption);
        c->setForeColor(s.fore);
        c->setBackColor(s.back);
        c->setBackOpaque(s.opaque);
        Font f;
        f.name = s.font;
        f.size = s.size;
        f.bold = s.bold;
        c->setFont(f);
        c->setVisible(s.visible);
        // Every transparent label joins plated_; Label7 and Label8 are also marked to draw under
        // the other texts' plates.
        if (isText(s)) plated_.push_back(static_cast<Label*>(c));
        if (isText(s) && drawnOrder(s) == 1) static_cast<Label*>(c)->setUnderPlates(true);
    }
    for (std::size_t k = 0; k < data_.letterSlots.size(); ++k) {
        const SlotSpec& s = data_.letterSlots[k];
        auto& p = add<PictureBox>(s.name);
        // Each slot is a fixed 615-twip square at the table's position.
        p.setRect({s.left, s.top, 615, 615});
        p.setBackColor(slotWhite);
        p.setBorderStyle(1);
        p.setTabStop(false);
        // DragOver receives the slot's spec and DragDrop its index k, which also addresses
        // slotFilled_.
        p.DragOver = [this, &s](Control& source, int, int, DragState state) { slotDragOver(s, source, state); };
        p.DragDrop = [this, k](Control& source, int, int) { slotDragDrop(k, source); };
    }
    for (const TileSpec& t : data_.tiles) {
        Control* c;
        // Tiles are picture boxes or stretched images, as the level's flag chooses.
        if (data_.tilesArePictureBoxes) {
            auto& p = add<PictureBox>(t.name);
            p.setBackColor(0xFFFBFF);
            p.setBorderStyle(0);
            p.setTabStop(false);
            c = &p;
        } else {
            auto& i = add<Image>(t.name);
            i.setStretch(true);
            c = &i;
        }
        c->setRect(t.rect);
        c->MouseDown = [this, &t](int button, int, int, int) { tileMouseDown(t, button); };
        c->MouseUp = [this, &t](int button, int, int, int) { tileMouseUp(t, button); };
    }
    // Number labels become elements 0..n-1 of the numberLabels array with captions "1".."n", so a
    // tile numbered N maps to element N - 1.
    for (std::size_t i = 0; i < data_.numbers.size(); ++i) {
        const NumberSpec& n = data_.numbers[i];
        auto& l = add<Label>(data_.numberLabels, static_cast<int>(i));
        l.setRect({n.left, n.top, 210, 330});
        l.setCaption(std::to_string(i + 1));
        l.setForeColor(n.color);
        l.setBackOpaque(false);
        l.setAutoSize(true);
        Font f;
        f.name = data_.numberFont;
        f.size = data_.numberSize;
        f.bold = data_.numberBold;
        l.setFont(f);
        // Numbers join plated_ after all the other texts, so they are judged last.
        plated_.push_back(&l);
    }
}

// Each shown text is judged, in the order the texts are drawn, against every ground its characters
// may stand on: the picture, the window's back colour beside it, the filled shapes, frames and
// lines drawn before the texts, and the texts drawn before it with their plates. Where one of them
// reads at less than 4.5 : 1 with the text's colour, the text gets a plate. The view draws the
// plates beneath all texts but the completion characters, so a plate is also the ground of the
// earlier texts it reaches under:
// its colour is the light plate or the dark ground colour, whichever reads better with the text,
// or, where that one leaves an earlier text unreadable, a shade between them that reads with both.
// A text the layout lays under a button or a picture box (more than half of it) is not read there
// and gets no plate: a plate would only frame the edge of its characters.
void LevelForm::placePlates() {
    constexpr double readable = 4.5;
    constexpr int plateMargin = 45;  // the view's three pixels
    // The picture's area measured from the window's corner; with no picture it is empty, so every
    // text counts as lying beside it.
    const Rect onPicture = picture() ? Rect{0, 0, picture()->widthTwips(), picture()->heightTwips()} : Rect{};
    std::vector<std::pair<Rect, Color>> grounds;
    std::vector<Rect> windowed;
    // paintOrder is walked to gather grounds: each opaque shape fill, the four 15-twip edges of
    // each bordered shape, and each line's rect grown by 15. Buttons and picture boxes are only
    // collected as covers.
    for (Control* c : paintOrder()) {
        if (!c->visible()) continue;
        if (auto* shape = dynamic_cast<Shape*>(c)) {
            const Rect r = c->rect();
            if (c->backOpaque()) grounds.emplace_back(r, c->backColor());
            if (c->borderStyle() != 0)
                for (const Rect edge : {Rect{r.left, r.top, r.width, 15}, Rect{r.left, r.top + r.height - 15, r.width, 15},
                                        Rect{r.left, r.top, 15, r.height}, Rect{r.left + r.width - 15, r.top, 15, r.height}})
                    grounds.emplace_back(edge, shape->borderColor());
        } else if (auto* line = dynamic_cast<Line*>(c)) {
            grounds.emplace_back(c->rect().grown(15), line->borderColor());
        } else if (c->kind() == ControlKind::CommandButton || c->kind() == ControlKind::PictureBox) {
            windowed.push_back(c->rect());
        }
    }
    auto laidUnder = [&](const Rect& extent) {
        long long covered = 0;
        for (const Rect& w : windowed) {
            const Rect r = w.intersected(extent);
            covered += static_cast<long long>(r.width) * r.height;
        }
        // True when more than half of the text's estimated area lies under buttons or picture
        // boxes, summed; e.g. a 446 × 234 extent needs more than 52182 square twips covered.
        return covered * 2 > static_cast<long long>(extent.width) * extent.height;
    };
    auto worstWith = [](Color plate, const std::vector<Color>& fores) {
        // Starts from 21, the highest possible ratio.
        double worst = 21;
        for (Color f : fores) worst = std::min(worst, contrast(f, plate));
        return worst;
    };
    std::vector<std::pair<Rect, Color>> drawn;  // the texts judged so far: where, in which colour
    for (Label* text : plated_) {
        if (!text->visible() || text->caption().empty()) {
            // A hidden or empty text loses any plate left from an earlier pass.
            text->setPlate(std::nullopt);
            continue;
        }
        const Color fore = plainColor(text->foreColor());
        const Rect extent = textExtent(*text);
        auto poor = [&](Color ground) { return contrast(fore, plainColor(ground)) < readable; };
        // A text on the picture is judged against the ground colour, and one reaching past the
        // picture against the window's back colour.
        bool needs = (extent.overlaps(onPicture) && poor(data_.groundColor)) ||
                     (extent.intersected(onPicture) != extent && poor(backColor()));
        for (const auto& [where, colour] : grounds) needs = needs || (where.overlaps(extent) && poor(colour));
        std::optional<Color> plate;
        if (needs && !laidUnder(extent)) {
            std::vector<Color> fores{fore};
            // Earlier texts within 45 twips of this one would lie on its plate, so their colours
            // join the ones the plate must read with.
            for (const auto& [where, colour] : drawn)
                if (where.overlaps(extent.grown(plateMargin))) fores.push_back(colour);
            // When both read equally well the light plate is chosen.
            const bool lightFirst = contrast(fore, data_.plateColor) >= contrast(fore, data_.groundColor);
            const Color first = lightFirst ? data_.plateColor : data_.groundColor;
            const Color other = lightFirst ? data_.groundColor : data_.plateColor;
            plate = first;
            // From the better colour towards the other one, the first shade that reads with all.
            for (int step = 0; step <= 256 && worstWith(*plate, fores) < readable; ++step) {
                // E.g. at step 128, a channel between 255 and 0 mixes to (255 × 128) / 256 = 127.
                auto mix = [&](int a, int b) { return (a * (256 - step) + b * step) / 256; };
                const Color shade = rgb(mix(redOf(first), redOf(other)), mix(greenOf(first), greenOf(other)),
                                        mix(blueOf(first), blueOf(other)));
                if (worstWith(shade, fores) >= readable) plate = shade;
            }
            // The plate becomes a ground at the text's extent for the texts judged after it.
            grounds.emplace_back(extent, *plate);
        }
        text->setPlate(plate);
        // The text's own colour is a ground as well, so a later text overlapping it must read
        // against it.
        grounds.emplace_back(extent, fore);
        // Only texts drawn above the plates go into drawn, the list later plates must read with.
        if (!text->underPlates()) drawn.emplace_back(extent, fore);
    }
}

void LevelForm::Form_Initialize() { initializeWordState(m_); }

void LevelForm::Form_Load() {
    // Only a level that searches for the disc replaces discRoot; the others use the one already in
    // m_.
    if (data_.searchesDisc) m_.discRoot = findDiscRoot(app()).discRoot;
    loadwords(app(), m_, data_.digit);
    setUpLevel();
    // Plates are placed after setUpLevel, so they judge the captions and visibility it leaves.
    placePlates();
}

void LevelForm::markWordOne() {
    // Both markers are set to auto-size; the first gets the start colour (unless the table keeps
    // the design colour) and the "* 01" caption.
    for (int w = 1; w <= 2; ++w) get<Label>(data_.markers, w - 1).setAutoSize(true);
    if (data_.markerStartColor != 0xFFFFFFFFu) marker(1).setForeColor(data_.markerStartColor);
    marker(1).setCaption("* 01");
}

void LevelForm::setUpLevel() {
    markWordOne();
    // The reset clears drag progress, empties the completion and button captions, hides the ovals
    // and slot frames, and reloads each tile's picture and drag icon.
    std::fill(slotFilled_.begin(), slotFilled_.end(), false);
    get("Label7").setCaption("");
    get("Label8").setCaption("");
    get("Command1").setCaption("");
    get("Command2").setCaption("");
    get("Command1").setPicture(pictureOrEmpty(dataPath("leftpen.bmp")));
    get("Command2").setPicture(pictureOrEmpty(dataPath("rightpen.bmp")));
    for (const char* s : data_.ovals) get(s).setVisible(false);
    for (const char* s : data_.slotFrames) get(s).setVisible(false);
    for (const TileSpec& t : data_.tiles) {
        Control& c = tile(t.name);
        c.setPicture(pictureOrEmpty(dataPath(t.picture)));
        c.setDragIcon(pictureOrEmpty(dataPath(t.icon)));
    }
    // Drag modes are set only after all pictures have loaded; a tile marked manualAtLoad waits for
    // a left press, which sets it to automatic.
    for (const TileSpec& t : data_.tiles)
        tile(t.name).setDragMode(t.manualAtLoad ? DragMode::Manual : DragMode::Automatic);
}

void LevelForm::Form_Activate() { setKeyPreview(true); }

void LevelForm::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    // The plates are placed again after every key, Escape or not.
    if (data_.escRestarts && keyCode == keys::Escape) escRestart();
    placePlates();
}

// Restores the board: slots are re-enabled, shown and emptied, tiles and numbers shown, the words
// reloaded, and the Label5/Label6 page links and small characters reset, before setUpLevel repeats
// the common reset.
void LevelForm::escRestart() {
    for (const SlotSpec& s : data_.letterSlots) {
        slot(s.name).setEnabled(true);
        slot(s.name).setVisible(true);
    }
    for (const TileSpec& t : data_.tiles) tile(t.name).setVisible(true);
    for (Control* n : array(data_.numberLabels)) n->setVisible(true);
    for (const SlotSpec& s : data_.letterSlots) slot(s.name).setPicture(nullptr);
    loadwords(app(), m_, data_.digit);
    markWordOne();
    get("Label6").move(3960, get("Label6").top());
    get("Command2").move(3840, get("Command2").top());
    std::fill(slotFilled_.begin(), slotFilled_.end(), false);
    get("Label7").setCaption("");
    get("Label8").setCaption("");
    // The background is replaced with a file from the disc rather than the design picture.
    setPicture(pictureOrEmpty(dataPath("jbackgd2.jpg")));
    for (const char* name : {"Label5", "Label6"}) {
        get(name).setBackOpaque(false);
        get(name).setForeColor(0xFFFFFF);
    }
    get("Label5").setCaption("上一頁");
    get("Label6").setCaption("下一頁");
    for (int k = 0; k < 2; ++k) {
        Control& small = smallLabel(k);
        small.setBackOpaque(false);
        small.setCaption(data_.characters[static_cast<std::size_t>(k)]);
        small.setFontSize(25);
    }
    setUpLevel();
}

// ---- typing the tile numbers ----

const TypingCell* LevelForm::cellAt(int word, int position) const {
    // A cell for exactly this word wins over a word-0 cell at the same position: cells {0,3} and
    // {2,3} give word 2 its own cell and word 1 the shared one. Null means no cell, so the key is
    // not judged and only the position moves on.
    const TypingCell* any = nullptr;
    for (const TypingCell& c : data_.cells) {
        if (c.position != position) continue;
        if (c.word == word) return &c;
        if (c.word == 0) any = &c;
    }
    return any;
}

Control& LevelForm::numberOfTile(const char* tileName) const {
    for (const TileSpec& t : data_.tiles)
        if (std::string_view(t.name) == tileName) return get(data_.numberLabels, t.number - 1);
    throw std::logic_error(std::string("no tile ") + tileName);
}

bool LevelForm::allDisabled(int word) const {
    for (const SlotSpec& s : data_.letterSlots)
        if ((word == 0 || (s.words & word)) && slot(s.name).enabled()) return false;
    return true;
}

// Returns true only when the first character is finished and no second-character slot is already
// disabled; then the current word becomes "02" at code position 1.
bool LevelForm::characterCheck(int word) {
    if (!allDisabled(word)) return false;
    marker(word).setForeColor(data_.finishedColor);
    marker(word).setCaption(data_.finishedCaptions[static_cast<std::size_t>(word - 1)]);
    if (word != 1) return false;
    for (const SlotSpec& s : data_.letterSlots)
        if (s.words == 2 && !slot(s.name).enabled()) return false;  // left for dragging
    m_.currentWord = "02";
    marker(2).setForeColor(data_.currentColor);
    marker(2).setCaption(data_.currentCaption);
    m_.codePosition = 1;
    return true;
}

void LevelForm::Form_KeyPress(int& keyAscii) {
    typeKey(keyAscii);
    placePlates();
}

void LevelForm::typeKey(int key) {
    // The current word's number picks row n of the word list, clamped to 0..4.
    const int n = numberOf(m_.currentWord);
    const std::string& row = m_.wordList[static_cast<std::size_t>(std::clamp(n, 0, 4))];
    // Fields are two characters long; a row too short for a field gives an empty one.
    auto field = [&](std::size_t at) { return row.size() >= at + 2 ? std::string_view(row).substr(at, 2) : std::string_view(); };
    // A key counts only when the row's field at 1 names the current word and the key is a digit;
    // any other key goes straight to the finish check.
    if (numberOf(field(1)) == n && key >= '0' && key <= '9') {
        const int p = m_.codePosition;
        if (const TypingCell* cell = cellAt(n, p)) {
            const char* tileName = cell->tile;
            bool right = false;
            switch (cell->judge) {
            // Key field p starts at index 2p+1: position 1 reads characters 3..4, position 2
            // characters 5..6.
            case Judge::KeyField: right = numberOf(field(static_cast<std::size_t>(2 * p + 1))) == key; break;
            case Judge::FixedKeys:
                right = key == cell->key || key == cell->altKey;
                // The alternative key also swaps the tile to altTile.
                if (key == cell->altKey) tileName = cell->altTile;
                break;
            case Judge::Wrong: break;
            }
            // A wrong key shows the error and leaves the position unchanged, so the same cell is
            // judged again on the next key.
            if (!right) {
                app().msgBox("輸入錯誤，請再試！", MsgButtons::OK, MsgIcon::Critical, std::string("錯誤"));
                if (p == 1) m_.codePosition = 1;
                return;
            }
            // Nothing is placed when the cell has no slot, or when passIfFilled is set and the
            // slot is already disabled.
            if (cell->slot && !(cell->passIfFilled && !slot(cell->slot).enabled())) {
                Control& s = slot(cell->slot);
                Control& t = tile(tileName);
                // The slot takes the tile's picture and is disabled, which is what allDisabled
                // counts as filled.
                s.setPicture(t.picture());
                s.setEnabled(false);
                // WhenAlsoFilled hides the tile only once the alsoFilled slot is disabled as well.
                if (cell->hideTile == TileHide::Always ||
                    (cell->hideTile == TileHide::WhenAlsoFilled && !slot(cell->alsoFilled).enabled()))
                    t.setVisible(false);
                if (cell->hideNumber) numberOfTile(tileName).setVisible(false);
                play("type.wav");
            }
            if (cell->endOfCharacter) {
                const bool switched = characterCheck(cell->word);
                // When the first character ends, Ends returns at once and EndsIfSwitched returns
                // only if the word switched, so the position is not advanced past the reset to 1.
                if (cell->word == 1 && (data_.afterWordOne == AfterWordOne::Ends ||
                                        (data_.afterWordOne == AfterWordOne::EndsIfSwitched && switched)))
                    return;
            }
        }
        const int now = std::clamp(numberOf(m_.currentWord), 0, 13);
        // At the word's last letter the current word becomes "00" and the key returns without the
        // finish check; otherwise the position moves on by one.
        if (m_.codePosition >= m_.lettersPerWord[static_cast<std::size_t>(now)]) {
            m_.currentWord = "00";
            return;
        }
        ++m_.codePosition;
    }
    // Typing finishes only once every slot of both words is disabled.
    if (allDisabled(0)) finishTyping();
}

// Moves the next-page label and button, hides the typing aids and slots (and the tiles and numbers
// where the table asks), and shows both characters at 80 points in Label7 and Label8.
void LevelForm::finishTyping() {
    get("Label6").move(8500, 2800);
    get("Command2").move(8400, get("Command2").top());
    for (const char* s : data_.typedDoneHides) get(s).setVisible(false);
    for (int k = 0; k < 2; ++k) smallLabel(k).setVisible(false);
    for (int w = 1; w <= 2; ++w) marker(w).setVisible(false);
    get("Label7").setVisible(true);
    get("Label8").setVisible(true);
    for (const SlotSpec& s : data_.letterSlots) slot(s.name).setVisible(false);
    if (data_.typedDoneHidesTiles) {
        for (const TileSpec& t : data_.tiles) tile(t.name).setVisible(false);
        for (Control* c : array(data_.numberLabels)) c->setVisible(false);
    }
    for (int k = 0; k < 2; ++k) {
        Control& big = get(k == 0 ? "Label7" : "Label8");
        big.setFontSize(80);
        big.setCaption(data_.characters[static_cast<std::size_t>(k)]);
    }
}

// ---- dragging tiles into slots ----

bool LevelForm::isTile(const Control& c) const {
    // Matches by identity against each tile in the table.
    return std::any_of(data_.tiles.begin(), data_.tiles.end(),
                       [&](const TileSpec& t) { return &tile(t.name) == &c; });
}

// A tile fits by the picture it holds, as the letter pictures are told apart; a tile whose picture
// could not be loaded fits only by being the tile itself.
bool LevelForm::accepts(const SlotSpec& s, const Control& source) const {
    for (const char* name : s.accepts) {
        if (!name) continue;
        const Control& t = tile(name);
        // Both pictures must be non-null for the picture match, so two tiles whose pictures failed
        // to load never match each other.
        if (&t == &source || (t.picture() && t.picture() == source.picture())) return true;
    }
    return false;
}

void LevelForm::slotDragOver(const SlotSpec& s, Control& source, DragState state) {
    Control& p = slot(s.name);
    if (state == DragState::Enter) {
        const bool fits = accepts(s, source);
        // A tile that does not fit shows the cross, and anything that fits the happy face; a
        // non-tile that does not fit leaves the slot as it is.
        if (isTile(source) && !fits) p.setPicture(pictureOrEmpty(dataPath("cross.bmp")));
        if (fits) p.setPicture(pictureOrEmpty(dataPath("happy2.bmp")));
    } else if (state == DragState::Leave) {
        // Leaving clears the preview picture.
        p.setPicture(nullptr);
    }
}

void LevelForm::slotDragDrop(std::size_t k, Control& source) {
    const SlotSpec& s = data_.letterSlots[k];
    Control& p = slot(s.name);
    // A fit fills and disables the slot and sets its flag; a miss plays the other sound and clears
    // the preview.
    if (accepts(s, source)) {
        p.setEnabled(false);
        p.setPicture(source.picture());
        play("smc.wav");
        slotFilled_[k] = true;
    } else {
        play("mer.wav");
        p.setPicture(nullptr);
    }
    // The level ends only when every slot has been filled by dragging; slots filled by typing do
    // not set slotFilled_.
    if (std::all_of(slotFilled_.begin(), slotFilled_.end(), [](bool f) { return f; })) showLevelDone();
    placePlates();
}

void LevelForm::showLevelDone() {
    // The flags are cleared first, so a new full set is needed before the done screen can show
    // again.
    std::fill(slotFilled_.begin(), slotFilled_.end(), false);
    for (const SlotSpec& s : data_.letterSlots) slot(s.name).setVisible(false);
    for (const TileSpec& t : data_.tiles) tile(t.name).setVisible(false);
    for (const char* s : data_.slotFrames) get(s).setVisible(false);
    for (const char* s : data_.groupFrames) get(s).setVisible(false);
    for (int k = 0; k < 2; ++k) smallLabel(k).setVisible(false);
    play("tada.wav");
    Control& next = get("Label6");
    Control& button = get("Command2");
    // A top of -1 in the table keeps the control's current top.
    next.move(data_.doneNextLabel.left, data_.doneNextLabel.top < 0 ? next.top() : data_.doneNextLabel.top);
    button.move(data_.doneCommand2.left, data_.doneCommand2.top < 0 ? button.top() : data_.doneCommand2.top);
    Control& big1 = get("Label7");
    Control& big2 = get("Label8");
    // The big characters copy the captions of the level's two character labels.
    big1.setCaption(get(data_.characterLabels[0]).caption());
    big2.setCaption(get(data_.characterLabels[1]).caption());
    big1.setFontName("標楷體");
    big2.setFontName(big1.font().name);
    big1.setFontSize(100);
    big2.setFontSize(100);
    get<Label>("Label7").setAlignment(Alignment::Center);
    get<Label>("Label8").setAlignment(Alignment::Center);
}

// ---- tile hints ----

const Hint* LevelForm::hintOf(const char* tileName) const {
    // The first hint that lists the tile wins.
    for (const Hint& h : data_.hints)
        for (const char* t : h.tiles)
            if (std::string_view(t) == tileName) return &h;
    return nullptr;
}

void LevelForm::tileMouseDown(const TileSpec& t, int button) {
    Control& c = tile(t.name);
    if (button == buttons::Left) {
        // A left press makes the tile draggable again.
        c.setDragMode(DragMode::Automatic);
    } else if (button == buttons::Right) {
        // A right press shows the hint: the character labels named by bits 0 and 1 take the hint
        // colour, and the hint's shapes are shown.
        if (const Hint* h = hintOf(t.name)) {
            for (int k = 0; k < 2; ++k)
                if (h->labels & (1 << k)) get(data_.characterLabels[static_cast<std::size_t>(k)]).setForeColor(hintColor);
            for (const char* s : h->shapes) get(s).setVisible(true);
        }
        c.setDragMode(DragMode::Manual);
        placePlates();
    }
}

void LevelForm::tileMouseUp(const TileSpec& t, int button) {
    // Only the right button's release undoes the hint.
    if (button != buttons::Right) return;
    // The hint's shapes are hidden and the character labels set to restColor, not to whatever
    // colour they had before the press.
    if (const Hint* h = hintOf(t.name)) {
        for (const char* s : h->shapes) get(s).setVisible(false);
        for (int k = 0; k < 2; ++k)
            if (h->labels & (1 << k)) get(data_.characterLabels[static_cast<std::size_t>(k)]).setForeColor(data_.restColor);
    }
    // The tile returns to automatic drag.
    tile(t.name).setDragMode(DragMode::Automatic);
    placePlates();
}

}  // namespace lx::match
