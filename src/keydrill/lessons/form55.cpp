// The lesson of the letter 上右角 (group 3, letter 32): ten examples in two rows, 27 boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// There are ten letter tiles, one per exercise, all on the bare p5r1.bmp. The letter box is first
// for 疋 through 安 and for 冥, and second for 令, 版, 韋 and 祭.
#define LETTERS "Image12", "Image14", "Image16", "Image18", "Image20", "Image23", "Image24", "Image28", "Image32", "Image36"

// Ten exercises sit in two rows of five that share the x columns 720, 2400, 4080, 5880 and 7680.
// Exercises 01 to 05 are at y 1200 and 06 to 10 at y 3480, with Label3 indices 0 to 9. As in the
// other lessons, .hiddenOnDrag repeats the .source of each box in box order.
constexpr Exercise exercises[] = {
    {.character = "疋", .exampleImage = "Image2", .picture = "p5r1疋.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2"}, .completedByTyping = "p5r1疋2.bmp", .completedByDrag = "p5r1疋2.bmp",
     .hiddenOnDrag = {"Image12", "Image13"}, .exampleRect = {720, 1200, 615, 615}, .labelRect = {1440, 1080, 435, 345}},
    {.character = "色", .exampleImage = "Image3", .picture = "p5r1色.bmp", .label = {"Label3", 1},
     .boxes = {"Picture3", "Picture4"}, .completedByTyping = "p5r1色2.bmp", .completedByDrag = "p5r1色2.bmp",
     .hiddenOnDrag = {"Image14", "Image15"}, .exampleRect = {2400, 1200, 615, 615}, .labelRect = {3120, 1080, 480, 345}},
    {.character = "勿", .exampleImage = "Image4", .picture = "p5r1勿.bmp", .label = {"Label3", 2},
     .boxes = {"Picture5", "Picture6"}, .completedByTyping = "p5r1勿2.bmp", .completedByDrag = "p5r1勿2.bmp",
     .hiddenOnDrag = {"Image16", "Image17"}, .exampleRect = {4080, 1200, 615, 615}, .labelRect = {4800, 1080, 480, 345}},
    {.character = "久", .exampleImage = "Image5", .picture = "p5r1久.bmp", .label = {"Label3", 3},
     .boxes = {"Picture7", "Picture8"}, .completedByTyping = "p5r1久2.bmp", .completedByDrag = "p5r1久2.bmp",
     .hiddenOnDrag = {"Image18", "Image19"}, .exampleRect = {5880, 1200, 615, 615}, .labelRect = {6600, 1080, 480, 345}},
    {.character = "安", .exampleImage = "Image6", .picture = "p5r1安.bmp", .label = {"Label3", 4},
     .boxes = {"Picture9", "Picture10"}, .completedByTyping = "p5r1安2.bmp", .completedByDrag = "p5r1安2.bmp",
     .hiddenOnDrag = {"Image20", "Image21"}, .exampleRect = {7680, 1200, 615, 615}, .labelRect = {8400, 1080, 480, 345}},
    {.character = "令", .exampleImage = "Image7", .picture = "p5r1令.bmp", .label = {"Label3", 5},
     .boxes = {"Picture11", "Picture12"}, .completedByTyping = "p5r1令2.bmp", .completedByDrag = "p5r1令2.bmp",
     .hiddenOnDrag = {"Image22", "Image23"}, .exampleRect = {720, 3480, 615, 615}, .labelRect = {1440, 3240, 480, 345}},
    {.character = "冥", .exampleImage = "Image8", .picture = "p5r1冥.bmp", .label = {"Label3", 6},
     .boxes = {"Picture13", "Picture14", "Picture15"}, .completedByTyping = "p5r1冥2.bmp", .completedByDrag = "p5r1冥2.bmp",
     .hiddenOnDrag = {"Image24", "Image25", "Image26"}, .exampleRect = {2400, 3480, 615, 615},
     .labelRect = {3120, 3240, 480, 345}},
    {.character = "版", .exampleImage = "Image9", .picture = "p5r1版.bmp", .label = {"Label3", 7},
     .boxes = {"Picture16", "Picture17", "Picture18", "Picture19"}, .completedByTyping = "p5r1版2.bmp",
     .completedByDrag = "p5r1版2.bmp", .hiddenOnDrag = {"Image27", "Image28", "Image29", "Image30"},
     .exampleRect = {4080, 3480, 615, 615}, .labelRect = {4800, 3240, 480, 345}},
    {.character = "韋", .exampleImage = "Image10", .picture = "p5r1韋.bmp", .label = {"Label3", 8},
     .boxes = {"Picture20", "Picture21", "Picture22", "Picture23"}, .completedByTyping = "p5r1韋2.bmp",
     .completedByDrag = "p5r1韋2.bmp", .hiddenOnDrag = {"Image31", "Image32", "Image33", "Image34"},
     .exampleRect = {5880, 3480, 615, 615}, .labelRect = {6600, 3240, 480, 345}},
    {.character = "祭", .exampleImage = "Image11", .picture = "p5r1祭.bmp", .label = {"Label3", 9},
     .boxes = {"Picture24", "Picture25", "Picture26", "Picture27"}, .completedByTyping = "p5r1祭2.bmp",
     .completedByDrag = "p5r1祭2.bmp", .hiddenOnDrag = {"Image35", "Image36", "Image37", "Image38"},
     .exampleRect = {7680, 3480, 615, 615}, .labelRect = {8400, 3240, 435, 345}},
};

// The first row of boxes steps down 480 from y 1920 and the second from y 4200, so the fourth box
// of 版 sits at 4200 + 3 × 480 = 5640. Each box accepts either all ten letter tiles or only its own
// source.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image12", .rect = {720, 1920, 550, 550}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image13"}, .source = "Image13", .rect = {720, 2400, 550, 550}},
    {.name = "Picture3", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image14", .rect = {2400, 1920, 550, 550}},
    {.name = "Picture4", .exercise = 2, .position = 2, .accepts = {"Image15"}, .source = "Image15", .rect = {2400, 2400, 550, 550}},
    {.name = "Picture5", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image16", .rect = {4080, 1920, 550, 550}},
    {.name = "Picture6", .exercise = 3, .position = 2, .accepts = {"Image17"}, .source = "Image17", .rect = {4080, 2400, 550, 550}},
    {.name = "Picture7", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image18", .rect = {5880, 1920, 550, 550}},
    {.name = "Picture8", .exercise = 4, .position = 2, .accepts = {"Image19"}, .source = "Image19", .rect = {5880, 2400, 550, 550}},
    {.name = "Picture9", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image20", .rect = {7680, 1920, 550, 550}},
    {.name = "Picture10", .exercise = 5, .position = 2, .accepts = {"Image21"}, .source = "Image21", .rect = {7680, 2400, 550, 550}},
    {.name = "Picture11", .exercise = 6, .position = 1, .accepts = {"Image22"}, .source = "Image22", .rect = {720, 4200, 550, 550}},
    {.name = "Picture12", .exercise = 6, .position = 2, .accepts = {LETTERS}, .source = "Image23", .rect = {720, 4680, 550, 550}},
    {.name = "Picture13", .exercise = 7, .position = 1, .accepts = {LETTERS}, .source = "Image24", .rect = {2400, 4200, 550, 550}},
    {.name = "Picture14", .exercise = 7, .position = 2, .accepts = {"Image25"}, .source = "Image25", .rect = {2400, 4680, 550, 550}},
    {.name = "Picture15", .exercise = 7, .position = 3, .accepts = {"Image26"}, .source = "Image26", .rect = {2400, 5160, 550, 550}},
    {.name = "Picture16", .exercise = 8, .position = 1, .accepts = {"Image27"}, .source = "Image27", .rect = {4080, 4200, 550, 550}},
    {.name = "Picture17", .exercise = 8, .position = 2, .accepts = {LETTERS}, .source = "Image28", .rect = {4080, 4680, 550, 550}},
    {.name = "Picture18", .exercise = 8, .position = 3, .accepts = {"Image29"}, .source = "Image29", .rect = {4080, 5160, 550, 550}},
    {.name = "Picture19", .exercise = 8, .position = 4, .accepts = {"Image30"}, .source = "Image30", .rect = {4080, 5640, 550, 550}},
    {.name = "Picture20", .exercise = 9, .position = 1, .accepts = {"Image31"}, .source = "Image31", .rect = {5880, 4200, 550, 550}},
    {.name = "Picture21", .exercise = 9, .position = 2, .accepts = {LETTERS}, .source = "Image32", .rect = {5880, 4680, 550, 550}},
    {.name = "Picture22", .exercise = 9, .position = 3, .accepts = {"Image33"}, .source = "Image33", .rect = {5880, 5160, 550, 550}},
    {.name = "Picture23", .exercise = 9, .position = 4, .accepts = {"Image34"}, .source = "Image34", .rect = {5880, 5640, 550, 550}},
    {.name = "Picture24", .exercise = 10, .position = 1, .accepts = {"Image35"}, .source = "Image35", .rect = {7680, 4200, 550, 550}},
    {.name = "Picture25", .exercise = 10, .position = 2, .accepts = {LETTERS}, .source = "Image36", .rect = {7680, 4680, 550, 550}},
    {.name = "Picture26", .exercise = 10, .position = 3, .accepts = {"Image37"}, .source = "Image37", .rect = {7680, 5160, 550, 550}},
    {.name = "Picture27", .exercise = 10, .position = 4, .accepts = {"Image38"}, .source = "Image38", .rect = {7680, 5640, 550, 550}},
};

#undef LETTERS

// OWN is the hint of nine of the ten letter tiles. Only Image20, the letter of 安, has its own
// text.
#define OWN "取其本形。"

// Tiles pair with boxes in order: Picture n takes Image n + 11, so Picture1 takes Image12 and
// Picture27 takes Image38.
constexpr Tile tiles[] = {
    {.name = "Image12", .picture = "p5r1.bmp", .hint1 = OWN, .rect = {1560, 1680, 375, 495}},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5r1疋o2.bmp", .rect = {1440, 2400, 375, 495}},
    {.name = "Image14", .picture = "p5r1.bmp", .hint1 = OWN, .rect = {3240, 1680, 375, 375}},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5r1色b4.bmp", .rect = {3000, 2280, 495, 375}},
    {.name = "Image16", .picture = "p5r1.bmp", .hint1 = OWN, .rect = {4800, 1920, 375, 375}},
    {.name = "Image17", .role = TileRole::Piece, .picture = "p5r1勿f1.bmp", .rect = {5040, 2400, 495, 375}},
    {.name = "Image18", .picture = "p5r1.bmp", .hint1 = OWN, .rect = {6600, 1800, 375, 375}},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5r1久p1.bmp", .rect = {6840, 2400, 495, 375}},
    {.name = "Image20", .picture = "p5r1.bmp", .hint1 = "安字頂部的一點可打可不打︵因取其形之故︶。", .rect = {8520, 1680, 375, 375}},
    {.name = "Image21", .role = TileRole::Piece, .picture = "p5r1安f2.bmp", .rect = {8400, 2280, 495, 495}},
    {.name = "Image22", .role = TileRole::Piece, .picture = "p5r1令x2.bmp", .rect = {1440, 4080, 375, 495}},
    {.name = "Image23", .picture = "p5r1.bmp", .hint1 = OWN, .rect = {1440, 4680, 495, 495}},
    {.name = "Image24", .picture = "p5r1.bmp", .hint1 = OWN, .rect = {3120, 3960, 495, 495}},
    {.name = "Image25", .role = TileRole::Piece, .picture = "p5r1冥b3.bmp", .rect = {3360, 4560, 375, 375}},
    {.name = "Image26", .role = TileRole::Piece, .picture = "p5r1冥g2.bmp", .rect = {3000, 5160, 495, 495}},
    {.name = "Image27", .role = TileRole::Piece, .picture = "p5r1版v1.bmp", .rect = {4800, 3960, 495, 375}},
    {.name = "Image28", .picture = "p5r1.bmp", .hint1 = OWN, .rect = {4920, 4440, 495, 495}},
    {.name = "Image29", .role = TileRole::Piece, .picture = "p5r1版w1.bmp", .rect = {4800, 5040, 495, 375}},
    {.name = "Image30", .role = TileRole::Piece, .picture = "p5r1版h1.bmp", .rect = {5160, 5520, 495, 495}},
    {.name = "Image31", .role = TileRole::Piece, .picture = "p5r1韋u1.bmp", .rect = {6720, 3960, 375, 495}},
    {.name = "Image32", .picture = "p5r1.bmp", .hint1 = OWN, .rect = {6960, 4560, 375, 495}},
    {.name = "Image33", .role = TileRole::Piece, .picture = "p5r1韋k1.bmp", .rect = {6600, 5040, 375, 495}},
    {.name = "Image34", .role = TileRole::Piece, .picture = "p5r1韋k12.bmp", .rect = {7080, 5520, 495, 495}},
    {.name = "Image35", .role = TileRole::Piece, .picture = "p5r1祭d2.bmp", .rect = {8520, 3960, 495, 495}},
    {.name = "Image36", .picture = "p5r1.bmp", .hint1 = OWN, .rect = {8880, 4560, 375, 495}},
    {.name = "Image37", .role = TileRole::Piece, .picture = "p5r1祭s1.bmp", .rect = {8400, 4920, 375, 615}},
    {.name = "Image38", .role = TileRole::Piece, .picture = "p5r1祭a1.bmp", .rect = {8880, 5400, 375, 495}},
};

#undef OWN

// This name label is larger than the other lessons' labels (855 by 285 against 720 by 240) and is
// the only one passed the extra argument 14.25.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "上右角", {5520, 600, 855, 285}, 14.25),
};

// The header picture is named from the p5r1 prefix and is stretched like Form54's.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5r1_2.bmp", .rect = {4440, 120, 855, 735}, .stretch = true},
};

// The band matches Form52's. Image39 is a picture decoration given only a rect.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image39", .kind = DecorationKind::Picture, .rect = {8520, 120, 735, 900}},
};

}  // namespace

// The tables are linked only by names. Adding an exercise therefore means a new Label3 index, new
// boxes with matching .exercise and .position values, their tiles, and for a letter tile, an entry
// in LETTERS. Both .chooser and .finishByTyping lead to Form61.
const LessonData form55 = withLook(group3Look, {
    .form = "Form55",
    .groupNo = "3",
    .letterNos = {"32"},
    .prefixes = {"p5r1"},
    .numberEntry = {.keepsFirstDigit = false, .stateAfterNumber = -1},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .backColor = 0xFFFDFF,
    .title = {.control = {"Label4"}, .caption = " 第三組字母【上右角】﹕", .rect = {0, 360, 4485, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1510, 285, 4800},
    .hintSetup = {.hasSecondLine = false},
    .boxBackColor = 0xFFFDFF,
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
