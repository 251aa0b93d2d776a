// The lesson of the letter 乘 (group 1, letter 03): eleven examples, 21 boxes, and marker ovals
// that show on the examples while a hint is held.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The eleven letter tiles, expanded only in the box table. Every letter box except the one for 雨
// accepts any of them. Image27, the letter tile of 雨, is still in this list, so it can also fill
// the other ten letter boxes.
#define LETTERS "Image13", "Image14", "Image15", "Image16", "Image17", "Image19", "Image21", "Image24", "Image27", "Image29", "Image30"

// Eleven examples in two rows. The first row, at y 1320, holds five single-box examples and 化; the
// second, at y 3240, holds examples with two to four boxes each. Label rects sit 120 above their
// example in the first row and 240 above in the second. They start 600 to the right, e.g. 720 +
// 600 = 1320 for 又; 米 is the exception, at 5760 + 720 = 6480. Only examples with more than one box
// name a completed picture, such as p5h1化2.bmp. hiddenOnDrag lists the source tiles of the
// example's boxes.
constexpr Exercise exercises[] = {
    {.character = "又", .exampleImage = "Image2", .picture = "p5h1又.bmp", .label = {"Label5", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image13"}, .exampleRect = {720, 1320, 495, 495}, .labelRect = {1320, 1200, 390, 345}},
    {.character = "七", .exampleImage = "Image3", .picture = "p5h1七.bmp", .label = {"Label5", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image14"}, .exampleRect = {2160, 1320, 495, 495}, .labelRect = {2760, 1200, 480, 345}},
    {.character = "九", .exampleImage = "Image4", .picture = "p5h1九.bmp", .label = {"Label5", 2}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image15"}, .exampleRect = {3600, 1320, 495, 495}, .labelRect = {4200, 1200, 480, 345}},
    {.character = "力", .exampleImage = "Image5", .picture = "p5h1力.bmp", .label = {"Label5", 3}, .boxes = {"Picture4"},
     .hiddenOnDrag = {"Image16"}, .exampleRect = {5160, 1320, 495, 495}, .labelRect = {5760, 1200, 480, 345}},
    {.character = "乜", .exampleImage = "Image6", .picture = "p5h1乜.bmp", .label = {"Label5", 4}, .boxes = {"Picture5"},
     .hiddenOnDrag = {"Image17"}, .exampleRect = {6600, 1320, 495, 495}, .labelRect = {7200, 1200, 480, 345}},
    {.character = "化", .exampleImage = "Image7", .picture = "p5h1化.bmp", .label = {"Label5", 5},
     .boxes = {"Picture6", "Picture7"}, .completedByTyping = "p5h1化2.bmp", .completedByDrag = "p5h1化2.bmp",
     .hiddenOnDrag = {"Image18", "Image19"}, .exampleRect = {8040, 1320, 495, 495}, .labelRect = {8640, 1200, 480, 345}},
    {.character = "水", .exampleImage = "Image8", .picture = "p5h1水.bmp", .label = {"Label5", 6},
     .boxes = {"Picture8", "Picture9"}, .completedByTyping = "p5h1水2.bmp", .completedByDrag = "p5h1水2.bmp",
     .hiddenOnDrag = {"Image20", "Image21"}, .exampleRect = {960, 3240, 495, 495}, .labelRect = {1560, 3000, 480, 345}},
    {.character = "鹵", .exampleImage = "Image9", .picture = "p5h1鹵.bmp", .label = {"Label5", 7},
     .boxes = {"Picture10", "Picture11", "Picture12", "Picture13"}, .completedByTyping = "p5h1鹵2.bmp",
     .completedByDrag = "p5h1鹵2.bmp", .hiddenOnDrag = {"Image22", "Image23", "Image24", "Image25"},
     .exampleRect = {2400, 3240, 495, 495}, .labelRect = {3000, 3000, 480, 345}},
    {.character = "雨", .exampleImage = "Image10", .picture = "p5h1雨.bmp", .label = {"Label5", 8},
     .boxes = {"Picture14", "Picture15"}, .completedByTyping = "p5h1雨2.bmp", .completedByDrag = "p5h1雨2.bmp",
     .hiddenOnDrag = {"Image26", "Image27"}, .exampleRect = {4080, 3240, 495, 495}, .labelRect = {4680, 3000, 480, 345}},
    {.character = "米", .exampleImage = "Image11", .picture = "p5h1米.bmp", .label = {"Label5", 9},
     .boxes = {"Picture16", "Picture17"}, .completedByTyping = "p5h1米2.bmp", .completedByDrag = "p5h1米2.bmp",
     .hiddenOnDrag = {"Image28", "Image29"}, .exampleRect = {5760, 3240, 495, 495}, .labelRect = {6480, 3000, 480, 345}},
    {.character = "貓", .exampleImage = "Image12", .picture = "p5h1貓.bmp", .label = {"Label5", 10},
     .boxes = {"Picture18", "Picture19", "Picture20", "Picture21"}, .completedByTyping = "p5h1貓2.bmp",
     .completedByDrag = "p5h1貓2.bmp", .hiddenOnDrag = {"Image30", "Image31", "Image32", "Image33"},
     .exampleRect = {7440, 3240, 495, 495}, .labelRect = {8040, 3000, 480, 345}},
};

// Each box sits at its example's x. First-row boxes start at y 2040 and second-row boxes at 3960.
// Further boxes of the same example sit 480 lower, e.g. 3960, 4440, 4920 and 5400 for 鹵 and 貓. The
// letter box is not always first: it is position 2 for 化, 水, 雨 and 米, position 3 for 鹵, and
// position 1 for 貓.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image13", .rect = {720, 2040, 540, 540}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image14", .rect = {2160, 2040, 540, 540}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image15", .rect = {3600, 2040, 540, 540}},
    {.name = "Picture4", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image16", .rect = {5160, 2040, 540, 540}},
    {.name = "Picture5", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image17", .rect = {6600, 2040, 540, 540}},
    {.name = "Picture6", .exercise = 6, .position = 1, .accepts = {"Image18"}, .source = "Image18", .rect = {8040, 2040, 540, 540}},
    {.name = "Picture7", .exercise = 6, .position = 2, .accepts = {LETTERS}, .source = "Image19", .rect = {8040, 2520, 540, 540}},
    {.name = "Picture8", .exercise = 7, .position = 1, .accepts = {"Image20"}, .source = "Image20", .rect = {960, 3960, 540, 540}},
    {.name = "Picture9", .exercise = 7, .position = 2, .accepts = {LETTERS}, .source = "Image21", .rect = {960, 4440, 540, 540}},
    {.name = "Picture10", .exercise = 8, .position = 1, .accepts = {"Image22"}, .source = "Image22", .rect = {2400, 3960, 540, 540}},
    {.name = "Picture11", .exercise = 8, .position = 2, .accepts = {"Image23"}, .source = "Image23", .rect = {2400, 4440, 540, 540}},
    {.name = "Picture12", .exercise = 8, .position = 3, .accepts = {LETTERS}, .source = "Image24", .rect = {2400, 4920, 540, 540}},
    {.name = "Picture13", .exercise = 8, .position = 4, .accepts = {"Image25"}, .source = "Image25", .rect = {2400, 5400, 540, 540}},
    {.name = "Picture14", .exercise = 9, .position = 1, .accepts = {"Image26"}, .source = "Image26", .rect = {4080, 3960, 540, 540}},
    // The letter box of 雨 takes its own letter tile alone.
    {.name = "Picture15", .exercise = 9, .position = 2, .accepts = {"Image27"}, .source = "Image27", .rect = {4080, 4440, 540, 540}},
    {.name = "Picture16", .exercise = 10, .position = 1, .accepts = {"Image28"}, .source = "Image28", .rect = {5760, 3960, 540, 540}},
    {.name = "Picture17", .exercise = 10, .position = 2, .accepts = {LETTERS}, .source = "Image29", .rect = {5760, 4440, 520, 520}},
    {.name = "Picture18", .exercise = 11, .position = 1, .accepts = {LETTERS}, .source = "Image30", .rect = {7440, 3960, 540, 540}},
    {.name = "Picture19", .exercise = 11, .position = 2, .accepts = {"Image31"}, .source = "Image31", .rect = {7440, 4440, 540, 540}},
    {.name = "Picture20", .exercise = 11, .position = 3, .accepts = {"Image32"}, .source = "Image32", .rect = {7440, 4920, 540, 540}},
    {.name = "Picture21", .exercise = 11, .position = 4, .accepts = {"Image33"}, .source = "Image33", .rect = {7440, 5400, 540, 540}},
};

#undef LETTERS

// Shared hint text for the six tiles of the letter that stands for every stroke crossing at other
// than a right angle. It is undefined after the tile table.
#define CROSSING "所有非直角相交之筆劃，皆以此字母代表。"

// Tiles are placed to the right of their example's box column, e.g. Image20 at 1680 beside boxes
// ending at 960 + 540 = 1500. The letter tiles share p5h1.bmp. Each tile that uses CROSSING names
// one oval in hintShapes, and each oval lies over its own example. Shape1, at x 2280 and y 1470,
// falls inside 七's example, which spans 2160 to 2655 across and 1320 to 1815 down. Shape6, at 7500
// and 3270, falls inside 貓's example, which spans 7440 to 7935 and 3240 to 3735.
constexpr Tile tiles[] = {
    {.name = "Image13", .picture = "p5h1.bmp", .hint1 = "以右上角的伸離點作又。", .rect = {1440, 1920, 495, 495}},
    {.name = "Image14", .picture = "p5h1.bmp", .hint1 = CROSSING, .hintShapes = {"Shape1"}, .rect = {2880, 1920, 495, 495}},
    {.name = "Image15", .picture = "p5h1.bmp", .hint1 = CROSSING, .hintShapes = {"Shape2"}, .rect = {4320, 2040, 495, 495}},
    {.name = "Image16", .picture = "p5h1.bmp", .hint1 = CROSSING, .hintShapes = {"Shape3"}, .rect = {5880, 2160, 495, 495}},
    {.name = "Image17", .picture = "p5h1.bmp", .hint1 = CROSSING, .hintShapes = {"Shape4"}, .rect = {7320, 1680, 495, 495}},
    {.name = "Image18", .role = TileRole::Piece, .picture = "p5h1化c1.bmp", .rect = {8760, 1560, 495, 495}},
    {.name = "Image19", .picture = "p5h1.bmp", .hint1 = CROSSING, .hintShapes = {"Shape5"}, .rect = {8880, 2520, 495, 495}},
    {.name = "Image20", .role = TileRole::Piece, .picture = "p5h1水v1.bmp", .rect = {1680, 3720, 495, 495}},
    {.name = "Image21", .picture = "p5h1.bmp", .hint1 = "中間的離合扣分離作水字的左右兩邊。", .rect = {1560, 4440, 495, 495}},
    {.name = "Image22", .role = TileRole::Piece, .picture = "p5h1鹵n1.bmp", .rect = {3240, 3480, 495, 495}},
    {.name = "Image23", .role = TileRole::Piece, .picture = "p5h1鹵k1.bmp", .rect = {3120, 4200, 495, 495}},
    {.name = "Image24", .picture = "p5h1.bmp", .hint1 = "取其本形。", .rect = {3360, 4920, 495, 495}},
    {.name = "Image25", .role = TileRole::Piece, .picture = "p5h1鹵a1.bmp", .rect = {3120, 5520, 495, 495}},
    {.name = "Image26", .role = TileRole::Piece, .picture = "p5h1雨t2.bmp", .rect = {4920, 3480, 495, 495}},
    {.name = "Image27", .picture = "p5h1.bmp", .hint1 = "中間的離合扣分離作雨字的四點，︵而此四點非",
     .hint2 = "上下左右，而是東南、西南、西北及東北四個位置。︶。", .rect = {4800, 4200, 495, 495}},
    {.name = "Image28", .role = TileRole::Piece, .picture = "p5h1米a1.bmp", .rect = {6600, 3480, 495, 495}},
    {.name = "Image29", .picture = "p5h1.bmp", .hint1 = "中間的離合扣分離作米字的兩點和撇捺。", .rect = {6360, 4200, 495, 495}},
    {.name = "Image30", .picture = "p5h1.bmp", .hint1 = CROSSING, .hintShapes = {"Shape6"}, .rect = {8280, 3600, 495, 495}},
    {.name = "Image31", .role = TileRole::Piece, .picture = "p5h1貓o1.bmp", .rect = {8760, 4200, 495, 495}},
    {.name = "Image32", .role = TileRole::Piece, .picture = "p5h1貓a2.bmp", .rect = {8160, 4920, 495, 495}},
    {.name = "Image33", .role = TileRole::Piece, .picture = "p5h1貓o3.bmp", .rect = {8760, 5400, 495, 495}},
};

#undef CROSSING

// The letter name uses index 0 of the Label3 control array. It sits at 4800, right of the letter
// picture, which ends at 3960 + 735 = 4695.
constexpr TextLabel names[] = {
    letterName({"Label3", 0}, "乘", {4800, 720, 375, 375}),
};

// The big letter picture here is 735 square, larger than the 615 used by Form1 and Form2, and it
// is bordered.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5h1_2.bmp", .rect = {3960, 240, 735, 735}, .bordered = true},
};

// The marks of the hints: thin ovals over the spot of the example that the hint speaks of.
constexpr Decoration decorations[] = {
    band(group1Look, "Shape7", {0, 0, 10005, 1215}),
    {.name = "Image34", .kind = DecorationKind::Picture, .rect = {8520, 120, 795, 930}, .pictureWidth = 53, .pictureHeight = 62},
    {.name = "Shape1", .kind = DecorationKind::Oval, .rect = {2280, 1470, 255, 255}, .borderColor = 0x0000FF, .hidden = true, .inFront = true},
    {.name = "Shape2", .kind = DecorationKind::Oval, .rect = {3795, 1425, 225, 255}, .borderColor = 0x0000FF, .hidden = true, .inFront = true},
    {.name = "Shape3", .kind = DecorationKind::Oval, .rect = {5325, 1425, 225, 255}, .borderColor = 0x0000FF, .hidden = true, .inFront = true},
    {.name = "Shape4", .kind = DecorationKind::Oval, .rect = {6675, 1440, 225, 255}, .borderColor = 0x0000FF, .hidden = true, .inFront = true},
    {.name = "Shape5", .kind = DecorationKind::Oval, .rect = {8280, 1515, 225, 255}, .borderColor = 0x0000FF, .hidden = true, .inFront = true},
    {.name = "Shape6", .kind = DecorationKind::Oval, .rect = {7500, 3270, 135, 255}, .borderColor = 0x0000FF, .hidden = true, .inFront = true},
};

}  // namespace

// Number entry checks against 01 to 11, matching the eleven examples, and keepsFirstDigit is
// turned off. Two hint labels, Label1 and Label2, stand as side-by-side columns at x 120 and 360.
// Each is 255 wide and 4800 tall, starting at y 1620, under the hint button at y 1320.
// hintBordered is set, and the hint caption is set to HintCaption::Empty.
const LessonData form3 = withLook(group1Look, {
    .form = "Form3",
    .groupNo = "1",
    .letterNos = {"03"},
    .prefixes = {"p5h1"},
    .numberEntry = {.keepsFirstDigit = false, .stateAfterNumber = -1, .rangeMessage = "輸入錯誤，請重新輸入 01 至 11 ！"},
    .chooser = "Form59",
    .finishByTyping = "Form59",
    .title = {.control = {"Label4"}, .caption = " 第一組字母【乘】﹕", .rect = {120, 480, 3705, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {50, 1320, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabel2 = {"Label2"},
    .hintLabelRect = {120, 1620, 255, 4800},
    .hintLabel2Rect = {360, 1620, 255, 4800},
    .hintBordered = true,
    .hintSetup = {.caption = HintCaption::Empty},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
