#pragma once
// The constant tables of a lesson window. Every lesson is one `LessonData` written with
// designated initializers; an omitted field takes the engine's default, which is what the first
// lesson does.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "forms/types.h"

namespace lx::keydrill {

// A short list of names (controls, pictures) held in a constant table; empty entries end it.
template <std::size_t N>
struct Names {
    std::array<std::string_view, N> items{};
    constexpr std::size_t size() const {
        std::size_t n = 0;
        while (n < N && !items[n].empty()) ++n;
        return n;
    }
    constexpr bool empty() const { return size() == 0; }
    constexpr const std::string_view* begin() const { return items.data(); }
    constexpr const std::string_view* end() const { return items.data() + size(); }
    constexpr std::string_view operator[](std::size_t i) const { return items[i]; }
    constexpr bool contains(std::string_view s) const {
        for (auto& i : *this)
            if (i == s) return true;
        return false;
    }
};

// A control named with its index in a control array (-1: no array).
struct ControlRef {
    std::string_view name{};
    int index = -1;
};

// How the second digit of an exercise number is judged.
enum class SecondDigitRule {
    ByNumber,  // any digit; the number must lie in range; "00" is passed over silently
    ByKey,     // the key itself must be a digit of the range ("0" refused with the range message)
};

struct NumberEntry {
    std::string_view firstDigits = "01";  // the keys taken as a first digit
    int lowest = 1;                       // lowest exercise number accepted
    int highest = 0;                      // 0: the lesson's last exercise
    SecondDigitRule secondDigit = SecondDigitRule::ByNumber;
    // ByNumber: after a second key that is no digit, keep the first digit (and ask the second
    // again) or clear both and go back to the first.
    bool keepsFirstDigit = true;
    int stateAfterNumber = 0;  // numberEntryState once a number is taken: 0 or -1
    std::string_view firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』或『 1 』 ！";
    std::string_view rangeMessage = "輸入錯誤，請重新輸入 01 至 10 ！";
    bool titled = true;  // "錯誤", or no title (the box shows the program's title)
    bool firstDigitTitled = true;  // false: the first-digit message alone has no title
    // ByNumber: "00" is passed over (still choosing), or judged as any number (refused below lowest).
    bool passesOverZero = true;
};

enum class HintCaption { Empty, Hint, Untouched };

// What the load does to the hint labels.
struct HintSetup {
    HintCaption caption = HintCaption::Empty;  // hintLabel's caption at load ("提示" for Hint)
    bool setsFontAndColor = true;              // font size 10 and the colour below at load
    forms::Color color = 0x46A70C;
    bool hasSecondLine = true;  // hintLabel2 exists (hidden and emptied at load)
};

// A fixed text label of the window (title, letter name, decorations).
struct TextLabel {
    ControlRef control{};
    std::string_view caption{};  // glyphs as {XXXX}
    forms::Rect rect{};          // {}: placed by the layout helper
    forms::Color foreColor = 0x000000;
    double fontSize = 12;
    std::string_view fontName = "新細明體";
    bool bold = false;
    forms::Color backColor = 0xFFFBFF;
    bool transparent = false;
};

// A picture that is loaded at load (big letters, extra draggable pictures no box takes).
struct PictureImage {
    std::string_view name{};
    std::string_view picture{};  // file in lxtyp\p15bmp
    forms::Rect rect{};          // {}: placed by the layout helper
    bool draggable = false;
    bool stretch = false;  // scaled to its rectangle; otherwise the image takes the picture's size
    bool bordered = false;  // a thin single border round it
};

enum class DecorationKind { Rectangle, FilledRectangle, Oval, FilledOval, Line, Picture };

// Fixed decoration that no handler touches; drawn in design order, behind the other controls
// unless it stands in front. Without a rectangle, the layout helper places it.
struct Decoration {
    std::string_view name{};
    DecorationKind kind = DecorationKind::FilledRectangle;
    forms::Rect rect{};  // a line runs from (left, top) to (left + width, top + height)
    forms::Color color = 0x000000;        // the fill of a filled shape
    forms::Color borderColor = 0x000000;  // the outline of a shape, the colour of a line
    int borderWidth = 1;
    int pictureWidth = 0, pictureHeight = 0;  // a stored picture's size in pixels (0: the rectangle's)
    bool hidden = false;  // hint shapes start hidden
    bool inFront = false;  // drawn over the other controls (marks on the example pictures)
};

// One exercise (example character) of the lesson.
struct Exercise {
    std::string_view character{};      // the example, as 協
    std::string_view exampleImage{};   // control name
    std::string_view picture{};        // file in lxtyp\p15bmp, loaded at load
    ControlRef label{};                // its element of the exercise labels
    Names<6> boxes{};                  // in code order
    std::string_view completedByTyping{};  // file, or empty for none
    std::string_view completedByDrag{};    // file, or empty for none
    Names<8> hiddenOnDrag{};           // tiles hidden, in order, on completion by drag
    // Boxes that must all still be empty for this exercise to become current after the one
    // before it; empty: its own boxes.
    Names<6> emptyForCurrent{};
    std::string_view letterNo{};     // the letter number of its record ("01"); for the disc
    bool exampleDraggable = false;   // the example picture can be dragged too (no box takes it)
    forms::Rect exampleRect{};
    forms::Rect labelRect{};
};

// One drop box.
struct Box {
    std::string_view name{};
    int exercise = 0;  // the exercise's number
    int position = 0;  // its code position, from 1
    Names<24> accepts{}; // tiles a drop may bring, in the order they are tested
    std::string_view source{};  // the tile a right key copies in
    bool hidesSource = true;  // a right key hides its source tile
    bool sounds = true;       // a right key plays type.wav
    forms::Rect rect{};
    std::optional<forms::Color> backColor{};  // none: the lesson's boxBackColor
};

enum class TileRole { Letter, Piece };

// One draggable tile.
struct Tile {
    std::string_view name{};
    TileRole role = TileRole::Letter;
    std::string_view picture{};  // file in lxtyp\p15bmp
    std::string_view hint1{};  // right-button hint, line 1 (glyphs as {XXXX})
    std::string_view hint2{};    // line 2, or empty
    Names<4> hintShapes{};       // decorations shown while the hint is held
    forms::Rect rect{};
};

struct LessonMenus {
    std::string_view chosechar = "字母選擇[&C]";
    std::string_view chosegroup = "組別選擇[&G]";
    std::string_view exit = "完[&E]";
};

// The lesson: table A, with the other tables beside it.
struct LessonData {
    std::string_view form{};              // window name, as Form1
    std::string_view groupNo{};           // "1" to "3"
    Names<3> letterNos{};                 // "01"...
    int rangeLow = 0, rangeHigh = 0;    // exercise range kept (0, 0: every exercise)
    int firstRow = 1;                   // exerciseList row of the first kept record
    int firstExercise = 1;              // number of the first exercise of the tables
    int startExercise = 1;
    int lastExercise = 0;               // 0: the number of the tables' last exercise
    Names<3> prefixes{};                  // "p5a1"
    int typingPositions = 0;            // code positions compared (0: the most boxes of an exercise)
    NumberEntry numberEntry{};
    std::string_view chooser{};           // letter-choice menu target
    std::string_view finishByTyping{};    // window shown when a key fills the last box
    // The window shown when a drop fills the last box; empty: the same window as by typing, which
    // most lessons name for both ways.
    std::string_view finishByDrag{};
    // The lesson names no window for drops (finishByDrag stays empty): no drop ends it by itself.
    // The drop that fills its last box still completes that box's exercise, and the completion of
    // the last exercise ends the lesson, whichever way, at the window named for typing.
    bool noDragTarget = false;
    bool resetsPositionAfterLast = true;  // codePosition 1 after the last exercise is typed
    std::array<int, 5> wrongKeyResets{};  // code positions where a wrong key goes back to 1 (0: none)
    std::string_view wrongKeyTitle = "錯誤";  // empty: no title

    // Controls and their look.
    std::string_view caption = "晶格中文輸入法";
    bool maximized = true;
    int clientWidth = 9480, clientHeight = 6510;
    forms::Color backColor = 0xFFFBFF;
    std::string_view backPicture{};       // file in lxtyp\p15bmp, or none
    LessonMenus menus{};
    TextLabel title{};
    std::span<const TextLabel> nameLabels{};   // the letter name labels
    std::span<const PictureImage> pictures{};  // big letters and other pictures loaded at load
    std::string_view hintButton = "Command1";
    std::string_view hintButtonCaption = "提示";
    forms::Rect hintButtonRect{0, 870, 480, 320};
    ControlRef hintLabel{"Label13"};
    ControlRef hintLabel2{"Label14"};
    forms::Rect hintLabelRect{0, 1155, 255, 4800};
    forms::Rect hintLabel2Rect{240, 1155, 255, 4800};
    double hintDesignSize = 9.75;
    forms::Color hintDesignColor = 0x46A70C;
    forms::Color hintBackColor = 0xC0FFFF;
    bool hintBordered = false;  // the hint columns have a thin single border
    HintSetup hintSetup{};
    forms::Color boxBackColor = 0xFFFBFF;
    std::string_view labelFont = "Comic Sans MS";
    double labelFontSize = 12;
    // The layout helper: examples in the first of two rows (0: an even split); the sides of the
    // boxes and tiles it places, and the step between the boxes of a column (0: side and a gap).
    int examplesInFirstRow = 0;
    int boxSide = 530, tileSide = 495, boxPitch = 0;
    std::span<const Decoration> decorations{};  // in design order

    std::span<const Exercise> exercises{};
    std::span<const Box> boxes{};
    std::span<const Tile> tiles{};
};

// Every lesson window of this build, in chooser order.
std::span<const LessonData* const> allLessons();
const LessonData* findLesson(std::string_view form);

}  // namespace lx::keydrill

namespace lx::keydrill {

// The letter variant a tile shows, read from its picture's name: a letter tile shows its prefix's
// variant ("p5a1.bmp" -> "a1"), a piece its own ("p5a1協h1.bmp" -> "h1"; a second piece of the same
// variant carries a further digit, "p5u1無g11.bmp" -> "g1"). Empty if unknown.
std::string_view tileVariant(const LessonData& lesson, const Tile& tile);
const Tile* findTile(const LessonData& lesson, std::string_view name);
const Box* findBox(const LessonData& lesson, std::string_view name);
// The keys of an exercise's code as its boxes' typing source tiles show them ("ahhh").
std::string exerciseKeys(const LessonData& lesson, std::size_t exerciseIndex);
// Its record in the lesson record file: group, letter number, exercise number, five key codes.
std::string lessonRecord(const LessonData& lesson, std::size_t exerciseIndex);

}  // namespace lx::keydrill
