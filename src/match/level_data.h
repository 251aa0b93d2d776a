#pragma once
// The constant tables of match's six level windows, read by the one engine LevelForm: each level's
// controls, tiles and slots, its typing table, hints and the few ways its endings differ.
#include <array>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/types.h"

namespace lx::match {

using forms::Color;

// A control of the level's design in the state its load leaves it in.
struct ControlSpec {
    enum class Kind { Label, Shape, Line, Button };
    Kind kind = Kind::Label;
    const char* name = "";
    int index = -1;
    forms::Rect rect{};
    const char* caption = "";
    Color fore = 0x000000;
    bool opaque = false;  // BackStyle
    Color back = 0xFFFFFF;
    const char* font = "新細明體";
    double size = 9;
    bool bold = false;
    forms::Alignment align = forms::Alignment::Left;
    bool autoSize = false;
    bool visible = true;
    forms::ShapeKind shape = forms::ShapeKind::Rectangle;
    int border = 1;  // border style of shapes and lines
    Color borderColor = 0x000000;
    int borderWidth = 1;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // lines
};

struct TileSpec {
    const char* name;
    forms::Rect rect;
    const char* picture;  // under discRoot
    const char* icon;
    int number;  // the digit on screen, 1..8; its label is element number - 1
    bool manualAtLoad = false;  // left to its own left press before it drags
};

struct NumberSpec {
    int left, top;
    Color color;
};

struct SlotSpec {
    const char* name;
    int left, top;
    std::array<const char*, 2> accepts;  // tiles; the second may be null
    int words;  // 1: the first character's, 2: the second's, 3: the shared slot
};

enum class Judge {
    KeyField,  // key field p of the current row
    FixedKeys, // `key` places `tile`, `altKey` places `altTile`; any other digit is wrong
    Wrong,     // every digit is wrong
};
enum class TileHide { Never, Always, WhenAlsoFilled };

// What a digit does at one position of one word.
struct TypingCell {
    int word;  // 1 or 2; 0: any word without a cell of its own at this position
    int position;
    Judge judge = Judge::KeyField;
    const char* slot = nullptr;  // null: judged, nothing placed
    const char* tile = nullptr;
    TileHide hideTile = TileHide::Always;
    const char* alsoFilled = nullptr;  // WhenAlsoFilled: the slot that must hold the letter too
    bool hideNumber = true;
    bool passIfFilled = false;  // an already filled slot is passed over in silence
    bool endOfCharacter = false;
    int key = 0, altKey = 0;
    const char* altTile = nullptr;
};

// Whether the key that ends the first character goes on to the position step.
enum class AfterWordOne { Ends, EndsIfSwitched, GoesOn };

struct Hint {
    std::vector<const char*> tiles;
    int labels;  // bit 0 the first characterLabel, bit 1 the second
    std::vector<const char*> shapes;
};

struct Position {
    int left = 0;
    int top = -1;  // -1: kept
};

struct LevelData {
    const char* formName = nullptr;
    char digit = '0';
    std::array<const char*, 2> characters{};
    int clientWidth = 0, clientHeight = 0;
    Color backColor = 0x8000000F;
    int backgroundWidth = 0, backgroundHeight = 0;  // the design's background picture, pixels
    // The background is dark (groundColor at its top) for the level's many light texts; a dark
    // text gets a light plate (plateColor) behind it while it shows.
    Color groundColor = 0, plateColor = 0xFFFFFF;
    const char* previous = nullptr;
    const char* next = nullptr;

    std::vector<ControlSpec> controls{};
    bool tilesArePictureBoxes = false;
    std::vector<TileSpec> tiles{};
    const char* numberLabels = nullptr;  // array name
    const char* numberFont = "Zurich BlkEx BT";
    double numberSize = 14.25;
    bool numberBold = false;
    std::vector<NumberSpec> numbers{};  // by element
    std::vector<SlotSpec> letterSlots{};

    // Roles.
    std::array<const char*, 2> characterLabels{};
    std::array<int, 2> smallIndex = {-1, -1};  // elements of a label array, or -1
    std::array<const char*, 2> smallNames = {nullptr, nullptr};
    const char* markers = nullptr;  // array
    std::array<const char*, 2> groupFrames{};  // around the small characters
    std::array<const char*, 2> slotFrames{};   // hint frames around the slots
    std::array<const char*, 2> ovals{};

    // Typing.
    std::vector<TypingCell> cells{};
    Color markerStartColor = 0xFFFFFFFFu;  // 0xFFFFFFFF: the design colour is kept
    Color finishedColor = 0, currentColor = 0;
    std::array<const char*, 2> finishedCaptions = {"01", "02"};
    const char* currentCaption = "* 02";
    AfterWordOne afterWordOne = AfterWordOne::GoesOn;

    // Hints.
    std::vector<Hint> hints{};
    Color restColor = 0;

    // Endings.
    Position doneNextLabel{}, doneCommand2{};
    std::vector<const char*> typedDoneHides{};
    bool typedDoneHidesTiles = false;

    bool escRestarts = false;  // level two
    bool searchesDisc = false; // level two, the start-up window
};

const LevelData& level(char digit);
extern const char* const levelForms[6];  // "Form1".."Form6"

}  // namespace lx::match
