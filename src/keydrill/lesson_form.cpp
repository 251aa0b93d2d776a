/*
 * Builds and runs one lesson window from its LessonData tables. design creates the controls, and
 * Form_Load reads the lesson record file and loads the pictures. After that, key and drag handlers
 * fill the drop boxes until every box is filled and the window gives way to its finishing window.
 * Typing first chooses a two-digit exercise number (choosenumber, while currentExercise is "00").
 * It then compares each lowercase key with the code stored in that exercise's row of the record
 * file (checkkey) and fills the box at that code position from its source tile. A drop fills a box
 * when the dragged picture matches one of the tiles the box accepts. Progress lives in the shared
 * Module fields and in the boxes themselves: a filled box is disabled.
 */
#include "keydrill/lesson_form.h"

#include <cstdlib>

#include "common/play_sound.h"
#include "keydrill/shell.h"
#include "platform/big5.h"
#include "platform/record_file.h"

namespace lx::keydrill {

using namespace lx::forms;

namespace {

// Teal marks an exercise label at rest and magenta marks the current exercise, with a "* " before
// its number.
constexpr Color teal = 0x808000;
constexpr Color magenta = 0xFF00FF;
constexpr const char* generalHint = "請指向晶格字母，然後按著滑鼠右鍵來看提示";

Font fontOf(std::string_view name, double size, bool bold = false) {
    Font f;
    f.name = std::string(name);
    f.size = size;
    f.bold = bold;
    return f;
}

// The little picture stored with a lesson window as decoration: a framed pencil badge.
Picture decorationPicture(int widthPx, int heightPx, std::string name) {
    // Each pixel starts as the background colour. A two-pixel frame is drawn round the edge, and
    // inside it a band seven pixels wide runs along the diagonal that ends at the bottom-right
    // corner, kept to the middle three fifths of the width, with a dark centre line where d is 0.
    auto pixels = std::make_shared<std::vector<std::uint32_t>>(static_cast<std::size_t>(widthPx * heightPx));
    for (int y = 0; y < heightPx; ++y)
        for (int x = 0; x < widthPx; ++x) {
            std::uint32_t c = 0xFFFFE0C0;
            bool border = x < 2 || y < 2 || x >= widthPx - 2 || y >= heightPx - 2;
            int d = (x - y) - (widthPx - heightPx);  // the pencil runs along the diagonal
            if (border) c = 0xFF806040;
            else if (std::abs(d) <= 3 && x > widthPx / 5 && x < widthPx * 4 / 5) c = (d == 0) ? 0xFF303030 : 0xFFE0A020;
            (*pixels)[static_cast<std::size_t>(y * widthPx + x)] = c;
        }
    DecodedPicture image;
    image.widthPx = widthPx;
    image.heightPx = heightPx;
    image.pixels = pixels;
    return makeEmbeddedPicture(image, std::move(name));
}

// Reads decimal digits only: "07" gives 7, "097" gives 97, any other character gives -1, and an
// empty view gives 0.
int numberOf(std::string_view twoChars) {
    int n = 0;
    for (char c : twoChars) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

// Each factory captures the table pointer and a reference to the module, so both must outlive
// every lesson form it creates.
void registerLessons(Application& app, Module& module) {
    for (const LessonData* lesson : allLessons()) {
        std::string name(lesson->form);
        app.registerForm(name, [name, lesson, &module](Application& a) {
            return std::make_unique<LessonForm>(a, name, module, *lesson);
        });
    }
}

// slotFilled_ holds one flag for each entry of data.boxes, in table order.
LessonForm::LessonForm(Application& app, std::string name, Module& module, const LessonData& data)
    : Form(app, std::move(name)), m_(module), data_(data), layout_(data), slotFilled_(data.boxes.size(), false) {}

// With lastExercise left at 0, the tables decide: firstExercise 1 with 10 exercises gives 10.
int LessonForm::lastExercise() const {
    return data_.lastExercise ? data_.lastExercise
                              : data_.firstExercise + static_cast<int>(data_.exercises.size()) - 1;
}

int LessonForm::highestNumber() const {
    return data_.numberEntry.highest ? data_.numberEntry.highest : lastExercise();
}

// 5 gives "05"; two or more digits pass unchanged.
std::string LessonForm::twoDigits(int n) const {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

std::string LessonForm::picturePath(std::string_view file) const {
    return m_.discRoot + "lxtyp\\p15bmp\\" + std::string(file);
}

std::string LessonForm::soundPath(std::string_view file) const { return m_.discRoot + "lxtyp\\" + std::string(file); }

std::string_view LessonForm::dragTarget() const {
    // Empty for a lesson whose tables name no window for drops: its drops end nothing themselves.
    if (data_.noDragTarget) return {};
    // Without its own drop window, a lesson ends drops at the window named for typing.
    return data_.finishByDrag.empty() ? data_.finishByTyping : data_.finishByDrag;
}

// Exercise numbers count from firstExercise: with firstExercise 3, number 3 is index 0. A number
// outside the tables gives null, and callers use that to test whether an exercise exists.
const Exercise* LessonForm::exercise(int n) const {
    int i = n - data_.firstExercise;
    if (i < 0 || i >= static_cast<int>(data_.exercises.size())) return nullptr;
    return &data_.exercises[static_cast<std::size_t>(i)];
}

const Box* LessonForm::boxNamed(std::string_view name) const {
    for (auto& b : data_.boxes)
        if (b.name == name) return &b;
    return nullptr;
}

// Positions count from 1 in the exercise's box order. Position 0, a position past its boxes, or an
// unknown box name gives null.
const Box* LessonForm::boxAt(int n, int position) const {
    const Exercise* e = exercise(n);
    if (!e || position < 1 || position > static_cast<int>(e->boxes.size())) return nullptr;
    return boxNamed(e->boxes[static_cast<std::size_t>(position - 1)]);
}

// n must name an exercise, because e is used without a null check; callers test exercise(n) first.
Control& LessonForm::labelOf(int n) const {
    const Exercise* e = exercise(n);
    return get(e->label.name, e->label.index);
}

// A box counts as empty while it is enabled, because both a right key and an accepted drop disable
// the box they fill. An empty list counts as all empty.
bool LessonForm::allEmpty(const Names<6>& boxes) const {
    for (auto name : boxes)
        if (!get(name).enabled()) return false;
    return true;
}

// An empty list counts as all filled.
bool LessonForm::allFilled(const Names<6>& boxes) const {
    for (auto name : boxes)
        if (get(name).enabled()) return false;
    return true;
}

// An unknown box name gives false.
bool LessonForm::slotFilled(std::string_view box) const {
    for (std::size_t i = 0; i < data_.boxes.size(); ++i)
        if (data_.boxes[i].name == box) return slotFilled_[i];
    return false;
}

// ---- the window ----

void LessonForm::design() {
    setCaption(std::string(data_.caption));
    setClientSize(data_.clientWidth, data_.clientHeight);
    setBackColor(data_.backColor);
    if (data_.maximized) setWindowState(WindowState::Maximized);

    // Rectangles come from the layout helper, which also places any decoration given no rectangle.
    auto placeDecoration = [this](const Decoration& d) {
        std::string name(d.name);
        const Rect r = layout_.rect(d.name);
        switch (d.kind) {
            case DecorationKind::Line: {
                auto& l = add<Line>(name);
                // A line's rectangle holds its two end points: width and height are offsets from
                // the first point to the second.
                l.setPoints(r.left, r.top, r.left + r.width, r.top + r.height);
                l.setBorderColor(d.borderColor);
                l.setBorderWidth(d.borderWidth);
                l.setVisible(!d.hidden);
                break;
            }
            case DecorationKind::Picture: {
                // Stored with the window at its own size, which the image takes.
                auto& img = add<Image>(name);
                img.setRect(r);
                // Without a stored size, the picture takes its rectangle's size at 15 twips a
                // pixel and never less than 1: a 300-by-150 twip rectangle gives 20 by 10 pixels.
                img.setPicture(decorationPicture(d.pictureWidth ? d.pictureWidth : std::max(1, r.width / twipsPerPixel),
                                                 d.pictureHeight ? d.pictureHeight : std::max(1, r.height / twipsPerPixel),
                                                 name));
                img.setVisible(!d.hidden);
                break;
            }
            default: {
                auto& s = add<Shape>(name);
                s.setRect(r);
                bool oval = d.kind == DecorationKind::Oval || d.kind == DecorationKind::FilledOval;
                bool filled = d.kind == DecorationKind::FilledRectangle || d.kind == DecorationKind::FilledOval;
                s.setShape(oval ? ShapeKind::Oval : ShapeKind::Rectangle);
                // Fill style 0 fills the shape and 1 leaves it open. A filled shape also takes its
                // fill colour for its outline.
                s.setFillStyle(filled ? 0 : 1);
                s.setFillColor(d.color);
                s.setBorderColor(filled ? d.color : d.borderColor);
                s.setBorderWidth(d.borderWidth);
                s.setVisible(!d.hidden);
            }
        }
    };
    // Decorations not in front are added before the controls, so those controls lie over them.
    for (auto& d : data_.decorations)
        if (!d.inFront) placeDecoration(d);

    auto placeText = [this](const TextLabel& t) {
        // A text label with no control name is not created.
        if (t.control.name.empty()) return;
        auto& l = add<Label>(std::string(t.control.name), t.control.index);
        l.setRect(layout_.rect(t.control.name, t.control.index));
        l.setCaption(withGlyphs(t.caption));
        l.setForeColor(t.foreColor);
        l.setFont(fontOf(t.fontName, t.fontSize, t.bold));
        l.setBackColor(t.backColor);
        l.setBackOpaque(!t.transparent);
    };
    placeText(data_.title);
    for (auto& t : data_.nameLabels) placeText(t);

    // Pictures are only placed here; their images and drag modes are set in Form_Load.
    for (auto& p : data_.pictures) {
        auto& img = add<Image>(std::string(p.name));
        img.setStretch(p.stretch);
        img.setBorderStyle(p.bordered ? 1 : 0);
        img.setRect(layout_.rect(p.name));
    }

    auto& button = add<CommandButton>(std::string(data_.hintButton));
    button.setRect(data_.hintButtonRect);
    button.setCaption(std::string(data_.hintButtonCaption));
    button.setFont(fontOf("新細明體", 9));
    // Letters typed for the lesson must never press the button.
    button.setTabStop(false);
    button.Click = [this] { Command1_Click(); };

    // Both hint columns start with the design colour and size, which Form_Load may then change as
    // hintSetup says.
    auto hintColumn = [this](const ControlRef& ref, Rect r) {
        auto& l = add<Label>(std::string(ref.name), ref.index);
        l.setRect(r);
        l.setBackColor(data_.hintBackColor);
        l.setForeColor(data_.hintDesignColor);
        l.setFont(fontOf("新細明體", data_.hintDesignSize));
        l.setWordWrap(true);
        l.setBorderStyle(data_.hintBordered ? 1 : 0);
    };
    hintColumn(data_.hintLabel, data_.hintLabelRect);
    if (data_.hintSetup.hasSecondLine) hintColumn(data_.hintLabel2, data_.hintLabel2Rect);

    // Each exercise label starts as "(NN)" with the exercise's number, counted from firstExercise.
    for (std::size_t i = 0; i < data_.exercises.size(); ++i) {
        const Exercise& e = data_.exercises[i];
        auto& label = add<Label>(std::string(e.label.name), e.label.index);
        label.setRect(layout_.rect(e.label.name, e.label.index));
        label.setCaption("(" + twoDigits(data_.firstExercise + static_cast<int>(i)) + ")");
        label.setForeColor(teal);
        label.setBackColor(data_.backColor);
        label.setFont(fontOf(data_.labelFont, data_.labelFontSize));
        // Not sized to its text: the layout's rectangle holds the marked caption "* (01)" too, so
        // what is drawn is what the layout kept clear of the other controls.
        auto& example = add<Image>(std::string(e.exampleImage));
        example.setRect(layout_.rect(e.exampleImage));
    }

    for (auto& b : data_.boxes) {
        // Drag handlers find the box's table entry by the control's name, so each box control is
        // named exactly as in the table.
        auto& box = add<PictureBox>(std::string(b.name));
        box.setRect(layout_.rect(b.name));
        box.setBackColor(b.backColor.value_or(data_.boxBackColor));
        box.setBorderStyle(1);
        box.setTabStop(false);
        box.DragOver = [this, &box](Control& src, int, int, DragState st) { boxDragOver(box, src, st); };
        box.DragDrop = [this, &box](Control& src, int, int) { dropletter(box, src); };
    }

    for (auto& t : data_.tiles) {
        auto& tile = add<Image>(std::string(t.name));
        tile.setRect(layout_.rect(t.name));
        // Only letter tiles show hints on the right button. Pieces get no mouse handlers but can
        // still be dragged, because Form_Load sets every tile's drag mode.
        if (t.role == TileRole::Letter) {
            tile.MouseDown = [this, &t](int button, int, int, int) { tileMouseDown(t, button); };
            tile.MouseUp = [this, &t](int, int, int, int) { tileMouseUp(t); };
        }
    }

    // Marks on the example pictures lie over them.
    for (auto& d : data_.decorations)
        if (d.inFront) placeDecoration(d);

    // Each menu shows its next window before it unloads this one.
    addMenu("chosechar", std::string(data_.menus.chosechar), [this] {
        app().form(data_.chooser).show();
        unload();
    });
    addMenu("chosegroup", std::string(data_.menus.chosegroup), [this] {
        app().form("Form58").show();
        unload();
    });
    addMenu("exit", std::string(data_.menus.exit), [this] { app().end(); });
}

void LessonForm::Form_Initialize() {
    // Entries 1 to 13 start at one letter each, and loadexercises resets every row it then leaves
    // unfilled the same way.
    for (int k = 1; k <= 13; ++k) m_.lettersPerExercise[static_cast<std::size_t>(k)] = 1;
    m_.letterCount = 0;
}

void LessonForm::Form_Load() {
    m_.codePosition = 1;
    // The record file is read before any exercise is marked; when it cannot be opened, the
    // exception ends the load here.
    loadexercises();
    m_.currentExercise = "00";
    m_.numberEntryState = 0;
    // The start exercise becomes current at once, so the first keys go to checkkey rather than to
    // number entry.
    m_.currentExercise = twoDigits(data_.startExercise);
    markCurrent(data_.startExercise);
    hintClickCount_ = 0;
    // All drop flags are cleared, so a reloaded window starts with no box marked as filled by a
    // drop.
    slotFilled_.assign(data_.boxes.size(), false);

    if (!data_.backPicture.empty()) setPicture(app().loadPicture(picturePath(data_.backPicture)));
    for (auto& p : data_.pictures) {
        auto& img = get(p.name);
        img.setPicture(app().loadPicture(picturePath(p.picture)));
        // Only the pictures marked draggable take automatic drag; example pictures and tiles are
        // set below.
        if (p.draggable) img.setDragMode(DragMode::Automatic);
    }
    for (auto& e : data_.exercises) get(e.exampleImage).setPicture(app().loadPicture(picturePath(e.picture)));
    for (auto& e : data_.exercises)
        if (e.exampleDraggable) get(e.exampleImage).setDragMode(DragMode::Automatic);
    for (auto& t : data_.tiles) get(t.name).setDragMode(DragMode::Automatic);

    const HintSetup& hs = data_.hintSetup;
    Control& hint = get(data_.hintLabel.name, data_.hintLabel.index);
    // The second column starts hidden and shows only while a tile with a second hint line is held.
    // HintCaption::Untouched leaves the first column's caption as it stands.
    if (hs.hasSecondLine) get(data_.hintLabel2.name, data_.hintLabel2.index).setVisible(false);
    if (hs.caption == HintCaption::Empty) hint.setCaption("");
    else if (hs.caption == HintCaption::Hint) hint.setCaption("提示");
    if (hs.setsFontAndColor) {
        hint.setFontSize(10);
        if (hs.hasSecondLine) {
            Control& hint2 = get(data_.hintLabel2.name, data_.hintLabel2.index);
            hint2.setCaption("");
            hint2.setFontSize(10);
            hint.setForeColor(hs.color);
            // The second column copies the first column's colour after that colour is set, so both
            // show hs.color.
            hint2.setForeColor(hint.foreColor());
        } else {
            hint.setForeColor(hs.color);
        }
    }
    // Tile pictures must be loaded before any drop, because accepts compares pictures.
    for (auto& t : data_.tiles) get(t.name).setPicture(app().loadPicture(picturePath(t.picture)));
}

void LessonForm::Form_Activate() {
    setKeyPreview(true);
    // What the load found wrong with the lesson records, told once the window shows.
    const auto notices = std::move(pendingNotices_);
    pendingNotices_.clear();
    for (const PendingNotice& n : notices) {
        // A notice with no key is shown each time it is queued. A keyed notice goes through the
        // module's notices under its key: the record file path joined to this window's name.
        if (n.once.empty()) app().msgBox(n.text, MsgButtons::OK, MsgIcon::Exclamation);
        else m_.notices.tellOnce(app(), n.once, n.text);
    }
}

void LessonForm::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    // Closed through its frame, the lesson goes back to its letter chooser, as the menu does.
    (void)cancel;
    // cancel is never set, so the window always closes. Other ways of unloading, the menus and
    // finishlesson, show their own window first.
    if (mode == UnloadMode::FormControlMenu) app().form(data_.chooser).show();
}

// ---- lesson record file ----

void LessonForm::loadexercises() {
    const std::string path = m_.discRoot + "lxtyp\\p15bmp\\matching.dat";
    m_.recordNumber = 1;
    // A lesson that fills its rows from a later row counts them apart from exerciseCount.
    int row = data_.firstRow - 1;
    // exerciseCount follows the rows only when firstRow is 1; otherwise it stays 0.
    m_.exerciseCount = 0;
    auto host = app().files().resolve(path);
    RecordFile file;
    // The file is read as 20-character records; when it is missing or unreadable, the load stops
    // with an exception.
    if (!host || !file.open(*host, 20)) throw std::runtime_error("無法開啟課程記錄檔 " + path + "：找不到檔案或無法讀取");
    // Rows this lesson's records do not fill hold nothing, so no letter is taken for them; an
    // earlier lesson's codes never stand in.
    for (std::size_t k = 0; k < m_.exerciseList.size(); ++k) {
        m_.exerciseList[k].clear();
        if (k > 0) m_.lettersPerExercise[k] = 1;
    }
    bool tooMany = false;
    // Records are read by number from 1 until get returns none, and at most up to number 32767.
    while (auto record = file.get(m_.recordNumber)) {
        m_.readBuffer = *record;
        m_.letterCount = 0;
        const std::string& r = m_.readBuffer;
        // A record is kept when its first character is the lesson's group and its next two are one
        // of its letter numbers: "10103…" for group "1" and letter "01".
        bool keep = r.substr(0, 1) == data_.groupNo && data_.letterNos.contains(std::string_view(r).substr(1, 2));
        if (keep && data_.rangeHigh > 0) {
            // Characters 3 and 4 hold the exercise number; a non-digit there gives -1, which falls
            // outside any range starting at 0 or above.
            int ex = numberOf(std::string_view(r).substr(3, 2));
            keep = ex >= data_.rangeLow && ex <= data_.rangeHigh;
        }
        // Rows run from 1 to 13, so a kept record arriving when row is already 13 is dropped.
        if (keep && row >= 13) {
            // The lesson has 13 rows at most: the rest are left out and the learner is told once.
            tooMany = true;
            keep = false;
        }
        if (keep) {
            m_.currentRecord = r;
            ++row;
            if (data_.firstRow == 1) m_.exerciseCount = static_cast<std::int16_t>(row);
            m_.exerciseList[static_cast<std::size_t>(row)] = m_.currentRecord;
            // Letters are counted up to the first "000" code: "097104000…" gives 2. nextposition
            // uses this count as the length of the exercise's code.
            for (int p = 0; p < 5; ++p) {
                if (m_.currentRecord.substr(5 + 3 * static_cast<std::size_t>(p), 3) == "000") break;
                ++m_.letterCount;
            }
            m_.lettersPerExercise[static_cast<std::size_t>(row)] = m_.letterCount;
        }
        if (m_.recordNumber == 32767) break;
        ++m_.recordNumber;
    }
    file.close();
    // The notices wait until the lesson window is on screen (Form_Activate): shown from the load,
    // they would stand over the chooser the learner is leaving.
    pendingNotices_.clear();
    if (tooMany)
        pendingNotices_.push_back({"", "課程記錄檔 " + path + " 中本課的記錄太多，只用得上前面的記錄。"});
    // An exercise is typed from its own row only; one whose row holds no whole record of it (none
    // found, fewer records than exercises, one cut short) cannot be typed. The learner is told
    // once in the run for each lesson which; typing the others and dragging go on.
    std::string missing;
    // Only exercises 1 to 13 can have a row. A row holds its exercise when it is 20 characters
    // long and its characters 3 and 4 are that exercise's number.
    for (int n = data_.firstExercise; n <= lastExercise(); ++n) {
        if (!exercise(n) || n > 13) continue;
        const std::string& row = m_.exerciseList[static_cast<std::size_t>(n)];
        if (row.size() == 20 && row.substr(3, 2) == twoDigits(n)) continue;
        // Missing numbers are joined with "、", as "03、05".
        missing += (missing.empty() ? "" : "、") + twoDigits(n);
    }
    if (!missing.empty())
        pendingNotices_.push_back(
            {path + "#" + name(), "課程記錄檔 " + path + " 中找不到本課練習 " + missing + " 的記錄，這些練習不能打字，請用拖放完成。"});
}

// ---- keys ----

void LessonForm::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    // F3 drops the current exercise and returns to number entry, with every label back to teal and
    // "(NN)".
    if (keyCode != keys::F3) return;
    m_.currentExercise = "00";
    m_.numberEntryState = 0;
    plainLabels();
}

void LessonForm::plainLabels() {
    for (int n = data_.firstExercise; n <= lastExercise(); ++n)
        if (exercise(n)) labelOf(n).setForeColor(teal);
    for (int n = data_.firstExercise; n <= lastExercise(); ++n)
        if (exercise(n)) labelOf(n).setCaption("(" + twoDigits(n) + ")");
}

void LessonForm::markCurrent(int n) {
    if (!exercise(n)) return;
    Control& l = labelOf(n);
    l.setForeColor(magenta);
    l.setCaption("* (" + twoDigits(n) + ")");
}

void LessonForm::Form_KeyPress(int& keyAscii) {
    // Space plays its sound and then still goes on to number entry or the code check like any
    // other key.
    if (keyAscii == 32) PlaySound(app(), soundPath("rmp.wav"));
    if (m_.currentExercise == "00")
        choosenumber(keyAscii);
    else
        checkkey(keyAscii);
}

void LessonForm::showNumberMessage(std::string_view text, bool titled) {
    // With no title, the message box shows the program's title.
    std::optional<std::string> title;
    if (titled) title = "錯誤";
    app().msgBox(std::string(text), MsgButtons::OK, MsgIcon::Critical, title);
}

void LessonForm::choosenumber(int keyAscii) {
    const NumberEntry& ne = data_.numberEntry;
    // Keys outside ASCII become '\0', which matches no first digit and no digit.
    const char key = (keyAscii > 0 && keyAscii < 128) ? static_cast<char>(keyAscii) : '\0';
    const bool digit = key >= '0' && key <= '9';
    // Choosing a number always starts the code again at position 1.
    m_.codePosition = 1;
    // State 0 waits for the first digit; any other state takes the key as the second digit.
    if (m_.numberEntryState == 0) {
        if (key && ne.firstDigits.find(key) != std::string_view::npos) {
            m_.firstDigit = std::string(1, key);
            m_.numberEntryState = -1;
        } else {
            m_.numberEntryState = 0;
            showNumberMessage(ne.firstDigitMessage, ne.titled && ne.firstDigitTitled);
            m_.firstDigit = " ";
        }
        return;
    }
    // accept only recolours labels: the chosen label turns magenta with "* ", and the other labels
    // turn teal but keep their captions. The caller sets currentExercise first.
    auto accept = [&](int n) {
        for (int k = data_.firstExercise; k <= lastExercise(); ++k) {
            if (!exercise(k)) continue;
            if (k == n) {
                labelOf(k).setForeColor(magenta);
                labelOf(k).setCaption("* (" + twoDigits(k) + ")");
            }
        }
        for (int k = data_.firstExercise; k <= lastExercise(); ++k)
            if (k != n && exercise(k)) labelOf(k).setForeColor(teal);
    };
    // refuse clears both digits and goes back to waiting for a first digit.
    auto refuse = [&] {
        m_.secondDigit = " ";
        m_.firstDigit = " ";
        showNumberMessage(ne.rangeMessage, ne.titled);
        m_.numberEntryState = 0;
    };
    // ByKey: the two digits must at once form a number between lowest and highestNumber that has
    // an exercise. With first digit "1", key "5" gives 15, which a lesson ending at 10 refuses,
    // and "00" falls below lowest.
    if (ne.secondDigit == SecondDigitRule::ByKey) {
        int n = digit ? numberOf(m_.firstDigit + key) : -1;
        if (digit && n >= ne.lowest && n <= highestNumber() && exercise(n)) {
            m_.secondDigit = std::string(1, key);
            m_.numberEntryState = static_cast<std::int16_t>(ne.stateAfterNumber);
            m_.currentExercise = m_.firstDigit + m_.secondDigit;
            accept(n);
        } else {
            refuse();
        }
        return;
    }
    // A second key that is not a digit is refused with the range message. Whether the first digit
    // survives depends on keepsFirstDigit.
    if (!digit) {
        m_.secondDigit = " ";
        showNumberMessage(ne.rangeMessage, ne.titled);
        if (!ne.keepsFirstDigit) {
            m_.firstDigit = " ";
            m_.numberEntryState = 0;
        }
        return;
    }
    m_.secondDigit = std::string(1, key);
    // With stateAfterNumber -1, a passed-over "00" keeps the first digit "0", so the next key is
    // again taken as a second digit; with 0, entry starts over at the first digit.
    m_.numberEntryState = static_cast<std::int16_t>(ne.stateAfterNumber);
    m_.currentExercise = m_.firstDigit + m_.secondDigit;
    const int n = numberOf(m_.currentExercise);
    if (n == 0 && ne.passesOverZero) return;  // "00" is passed over: still choosing
    // A number below lowest, above highestNumber, or without an exercise is refused.
    if (n < 0 || n < ne.lowest || n > highestNumber() || !exercise(n)) {
        refuse();
        // Resetting to "00" makes the next key go to number entry again.
        m_.currentExercise = "00";
        return;
    }
    accept(n);
}

void LessonForm::checkkey(int keyAscii) {
    const int n = numberOf(m_.currentExercise);
    // When a row is short or holds another exercise's record, every key here does nothing, which
    // leaves that exercise to dragging.
    if (n < 0 || n > 13) return;
    const std::string& row = m_.exerciseList[static_cast<std::size_t>(n)];
    if (row.size() < 20 || row.substr(3, 2) != m_.currentExercise) return;
    // Only lowercase letters are compared; any other key is ignored without a message.
    if (keyAscii < 97 || keyAscii > 122) return;
    const int p = m_.codePosition;
    int positions = data_.typingPositions;
    // With typingPositions 0, the exercise with the most boxes bounds the positions compared:
    // exercises of 3 and 4 boxes give 4.
    if (positions == 0)
        for (auto& e : data_.exercises) positions = std::max(positions, static_cast<int>(e.boxes.size()));
    // A position past that bound, or past the record's five codes, skips straight to the next
    // position without comparing.
    if (p > positions || p > 5 || p < 1) {
        nextposition();
        return;
    }
    // Position p reads the three-digit code at 5 + 3(p - 1): position 2 reads characters 8 to 10,
    // as "104" for 'h'.
    const int expected = numberOf(row.substr(5 + 3 * static_cast<std::size_t>(p - 1), 3));
    if (keyAscii != expected) {
        std::optional<std::string> title;
        if (!data_.wrongKeyTitle.empty()) title = std::string(data_.wrongKeyTitle);
        app().msgBox("輸入錯誤，請再試！", MsgButtons::OK, MsgIcon::Critical, title);
        // Only the positions listed in wrongKeyResets send a wrong key back to position 1; at any
        // other position the learner tries the same position again.
        for (int reset : data_.wrongKeyResets)
            if (reset == p) m_.codePosition = 1;
        return;
    }
    const Box* b = boxAt(n, p);
    // A code position with no box in the exercise still advances without filling anything.
    if (!b) {
        nextposition();
        return;
    }
    Control& box = get(b->name);
    Control& tile = get(b->source);
    // The box takes its source tile's picture and is disabled, which is how allFilled and
    // finishlesson see it as filled.
    box.setPicture(tile.picture());
    box.setEnabled(false);
    if (b->hidesSource) tile.setVisible(false);
    if (b->sounds) PlaySound(app(), soundPath("type.wav"));
    // Typing completes an exercise only at its last code position, whatever its other boxes hold:
    // a right key before it fills its box and moves on, even when that box was the last empty one,
    // so the whole code can always be typed to its end.
    if (p == static_cast<int>(exercise(n)->boxes.size()) && finishexercise(n)) return;
    nextposition();
}

void LessonForm::nextposition() {
    const int n = numberOf(m_.currentExercise);
    if (n < 0 || n > 13) return;
    // Once the position reaches the exercise's letter count, the exercise is done for typing and
    // number entry returns. With 4 letters, position 4 ends it and positions 1 to 3 advance.
    if (m_.codePosition >= m_.lettersPerExercise[static_cast<std::size_t>(n)])
        m_.currentExercise = "00";
    else
        ++m_.codePosition;
}

bool LessonForm::finishexercise(int n) {
    const Exercise* e = exercise(n);
    // Nothing completes while any of the exercise's boxes is still enabled, for example one left
    // for a drop.
    if (!e || !allFilled(e->boxes)) return false;
    if (!e->completedByTyping.empty())
        get(e->exampleImage).setPicture(app().loadPicture(picturePath(e->completedByTyping)));
    Control& label = labelOf(n);
    label.setForeColor(teal);
    label.setCaption("(" + twoDigits(n) + ")");
    const Exercise* next = n < lastExercise() ? exercise(n + 1) : nullptr;
    // The next exercise becomes current only while the boxes it watches are all empty;
    // emptyForCurrent, when given, replaces its own boxes in this test.
    if (next && allEmpty(next->emptyForCurrent.empty() ? next->boxes : next->emptyForCurrent)) {
        m_.currentExercise = twoDigits(n + 1);
        markCurrent(n + 1);
        m_.codePosition = 1;
    } else if (n == lastExercise() && data_.resetsPositionAfterLast) {
        m_.codePosition = 1;
    }
    // finishlesson moves on only when every box of the lesson is filled. This exercise counts as
    // complete either way.
    finishlesson(data_.finishByTyping);
    return true;
}

// Shows target and unloads this window once no box of the lesson is enabled, returning true; it
// returns false while any box is still empty.
bool LessonForm::finishlesson(std::string_view target) {
    for (auto& b : data_.boxes)
        if (get(b.name).enabled()) return false;
    app().form(target).show();
    unload();
    return true;
}

// ---- dragging ----

bool LessonForm::accepts(const Box& box, const Control& source) const {
    // Tiles are tested in the order listed, and names with no control on the form are skipped. Any
    // dragged control showing the same picture as an accepted tile is accepted.
    for (auto name : box.accepts) {
        const Control* tile = find(name);
        if (tile && tile->picture() == source.picture()) return true;
    }
    return false;
}

void LessonForm::boxDragOver(Control& box, Control& source, DragState state) {
    const Box* b = boxNamed(box.name());
    if (!b) return;
    // Entering shows a happy face or a cross depending on whether the drop would be accepted,
    // leaving clears it, and Over changes nothing.
    if (state == DragState::Enter)
        box.setPicture(app().loadPicture(m_.discRoot + (accepts(*b, source) ? "lxtyp\\happy2s.bmp" : "lxtyp\\cross.bmp")));
    else if (state == DragState::Leave)
        box.setPicture(nullptr);
}

void LessonForm::dropletter(Control& box, Control& source) {
    const Box* b = boxNamed(box.name());
    if (!b) return;
    const bool accepted = accepts(*b, source);
    if (accepted) {
        box.setEnabled(false);
        box.setPicture(source.picture());
        PlaySound(app(), soundPath("smc.wav"));
        // The box's index in the table comes from its address within data_.boxes.
        slotFilled_[static_cast<std::size_t>(b - data_.boxes.data())] = true;
    } else {
        PlaySound(app(), soundPath("mer.wav"));
        // A refused drop clears the cross that was shown on entering.
        box.setPicture(nullptr);
    }
    // The drop that fills the exercise's last empty box completes it, also when some of its boxes
    // were typed.
    const Exercise* e = exercise(b->exercise);
    const bool completed = accepted && e && allFilled(e->boxes);
    if (completed) {
        PlaySound(app(), soundPath("tada.wav"));
        if (!e->completedByDrag.empty())
            get(e->exampleImage).setPicture(app().loadPicture(picturePath(e->completedByDrag)));
        for (auto name : e->hiddenOnDrag) get(name).setVisible(false);
        // Once the exercise completes, its drop flags are cleared, so slotFilled reports only
        // boxes of unfinished exercises.
        for (std::size_t i = 0; i < data_.boxes.size(); ++i)
            if (e->boxes.contains(data_.boxes[i].name)) slotFilled_[i] = false;
    }
    // With a drop window, every drop, accepted or not, tries to finish the lesson; the lesson
    // moves on only when all boxes are filled.
    if (!dragTarget().empty()) {
        finishlesson(dragTarget());
    } else if (completed) {
        // No window for drops: the drop itself ends nothing, but it has completed an exercise, and
        // a lesson ends when its last exercise completes, whichever way, at the window its
        // completion names.
        finishlesson(data_.finishByTyping);
    }
}

// ---- hints ----

void LessonForm::Command1_Click() {
    // Odd counts show the general hint and even counts clear it, so the button toggles. The count
    // wraps from 999 to 1000, which becomes 0, so it keeps alternating.
    ++hintClickCount_;
    if (hintClickCount_ >= 1000) hintClickCount_ = 0;
    get(data_.hintLabel.name, data_.hintLabel.index).setCaption(hintClickCount_ % 2 ? generalHint : "");
}

void LessonForm::tileMouseDown(const Tile& tile, int button) {
    // Right button only: the tile's hint, its second line where the lesson has one, and its hint
    // shapes show until the button comes up. The count is reset so the next button click shows the
    // general hint.
    if (button != buttons::Right) return;
    Control& hint = get(data_.hintLabel.name, data_.hintLabel.index);
    hint.setFontSize(10);
    hint.setCaption(withGlyphs(tile.hint1));
    if (!tile.hint2.empty() && data_.hintSetup.hasSecondLine) {
        Control& hint2 = get(data_.hintLabel2.name, data_.hintLabel2.index);
        hint2.setVisible(true);
        hint2.setCaption(withGlyphs(tile.hint2));
    }
    for (auto shape : tile.hintShapes) get(shape).setVisible(true);
    hintClickCount_ = 0;
}

// The release of any button clears the first hint column, even a general hint shown by the button.
void LessonForm::tileMouseUp(const Tile& tile) {
    get(data_.hintLabel.name, data_.hintLabel.index).setCaption("");
    if (!tile.hint2.empty() && data_.hintSetup.hasSecondLine) {
        Control& hint2 = get(data_.hintLabel2.name, data_.hintLabel2.index);
        hint2.setCaption("");
        hint2.setVisible(false);
    }
    for (auto shape : tile.hintShapes) get(shape).setVisible(false);
}

}  // namespace lx::keydrill
