// The lesson of the letter 上 (group 3, letter 13): six examples in two rows, thirteen boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Six letter tiles, one per exercise, all showing p5o2.bmp. In 起 and 骨 the letter tile is the
// second of three boxes; in 上, 止, 步 and 虎 it is the first.
#define LETTERS "Image8", "Image9", "Image10", "Image13", "Image16", "Image18"

constexpr Exercise exercises[] = {
    {.character = "上", .exampleImage = "Image2", .picture = "p5o2上.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image8"}, .exampleRect = {1680, 1440, 615, 615}, .labelRect = {2400, 1200, 435, 345}},
    {.character = "止", .exampleImage = "Image3", .picture = "p5o2止.bmp", .label = {"Label3", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image9"}, .exampleRect = {4320, 1440, 615, 615}, .labelRect = {5040, 1320, 480, 345}},
    {.character = "步", .exampleImage = "Image4", .picture = "p5o2步.bmp", .label = {"Label3", 2},
     .boxes = {"Picture3", "Picture4"}, .completedByTyping = "p5o2步2.bmp", .completedByDrag = "p5o2步2.bmp",
     .hiddenOnDrag = {"Image10", "Image11"}, .exampleRect = {6960, 1440, 615, 615}, .labelRect = {7680, 1320, 480, 345}},
    {.character = "起", .exampleImage = "Image5", .picture = "p5o2起.bmp", .label = {"Label3", 3},
     .boxes = {"Picture5", "Picture6", "Picture7"}, .completedByTyping = "p5o2起2.bmp", .completedByDrag = "p5o2起2.bmp",
     .hiddenOnDrag = {"Image12", "Image13", "Image14"}, .exampleRect = {1680, 3720, 615, 615},
     .labelRect = {2400, 3600, 480, 345}},
    {.character = "骨", .exampleImage = "Image6", .picture = "p5o2骨.bmp", .label = {"Label3", 4},
     .boxes = {"Picture8", "Picture9", "Picture10"}, .completedByTyping = "p5o2骨2.bmp", .completedByDrag = "p5o2骨2.bmp",
     .hiddenOnDrag = {"Image15", "Image16", "Image17"}, .exampleRect = {4320, 3720, 615, 615},
     .labelRect = {5040, 3600, 480, 345}},
    {.character = "虎", .exampleImage = "Image7", .picture = "p5o2虎.bmp", .label = {"Label3", 5},
     .boxes = {"Picture11", "Picture12", "Picture13"}, .completedByTyping = "p5o2虎2.bmp", .completedByDrag = "p5o2虎2.bmp",
     .hiddenOnDrag = {"Image18", "Image19", "Image20"}, .exampleRect = {6960, 3720, 615, 615},
     .labelRect = {7680, 3600, 480, 345}},
};

// Boxes share their example's x, starting at y 2280 in the first row and 4560 in the second, and
// step 480 down per position (4560, 5040, 5520). No exercise has more than three boxes, matching
// .typingPositions of 3.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image8", .rect = {1680, 2280, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image9", .rect = {4320, 2280, 550, 550}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image10", .rect = {6960, 2280, 550, 550}},
    {.name = "Picture4", .exercise = 3, .position = 2, .accepts = {"Image11"}, .source = "Image11", .rect = {6960, 2760, 550, 550}},
    {.name = "Picture5", .exercise = 4, .position = 1, .accepts = {"Image12"}, .source = "Image12", .rect = {1680, 4560, 550, 550}},
    {.name = "Picture6", .exercise = 4, .position = 2, .accepts = {LETTERS}, .source = "Image13", .rect = {1680, 5040, 550, 550}},
    {.name = "Picture7", .exercise = 4, .position = 3, .accepts = {"Image14"}, .source = "Image14", .rect = {1680, 5520, 550, 550}},
    {.name = "Picture8", .exercise = 5, .position = 1, .accepts = {"Image15"}, .source = "Image15", .rect = {4320, 4560, 550, 550}},
    {.name = "Picture9", .exercise = 5, .position = 2, .accepts = {LETTERS}, .source = "Image16", .rect = {4320, 5040, 550, 550}},
    {.name = "Picture10", .exercise = 5, .position = 3, .accepts = {"Image17"}, .source = "Image17", .rect = {4320, 5520, 550, 550}},
    {.name = "Picture11", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image18", .rect = {6960, 4560, 550, 550}},
    {.name = "Picture12", .exercise = 6, .position = 2, .accepts = {"Image19"}, .source = "Image19", .rect = {6960, 5040, 550, 550}},
    {.name = "Picture13", .exercise = 6, .position = 3, .accepts = {"Image20"}, .source = "Image20", .rect = {6960, 5520, 550, 550}},
};

#undef LETTERS

// Hint shared by all six letter tiles. It is undefined after the tiles table.
#define HINT "取其形而成。"

// Each tile sets its own rect, and pieces carry no hint. Image10 is 615 tall and Image13 375 wide;
// the rest are 495 by 495.
constexpr Tile tiles[] = {
    {.name = "Image8", .picture = "p5o2.bmp", .hint1 = HINT, .rect = {2520, 2040, 495, 495}},
    {.name = "Image9", .picture = "p5o2.bmp", .hint1 = HINT, .rect = {5160, 2160, 495, 495}},
    {.name = "Image10", .picture = "p5o2.bmp", .hint1 = HINT, .rect = {8280, 1800, 495, 615}},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5o2步a1.bmp", .rect = {7680, 2400, 495, 495}},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5o2起q1.bmp", .rect = {2640, 4320, 495, 495}},
    {.name = "Image13", .picture = "p5o2.bmp", .hint1 = HINT, .rect = {2400, 5040, 375, 495}},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5o2起k2.bmp", .rect = {3000, 5280, 495, 495}},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5o2骨i1.bmp", .rect = {5160, 4320, 495, 495}},
    {.name = "Image16", .picture = "p5o2.bmp", .hint1 = HINT, .rect = {5880, 4800, 495, 495}},
    {.name = "Image17", .role = TileRole::Piece, .picture = "p5o2骨d2.bmp", .rect = {5040, 5400, 495, 495}},
    {.name = "Image18", .picture = "p5o2.bmp", .hint1 = HINT, .rect = {7800, 4200, 495, 495}},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5o2虎h1.bmp", .rect = {8400, 4800, 495, 495}},
    {.name = "Image20", .role = TileRole::Piece, .picture = "p5o2虎i1.bmp", .rect = {7800, 5280, 495, 495}},
};

#undef HINT

// The name label uses a 240 by 240 rect, sized for the single character 上.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "上", {5160, 600, 240, 240}),
};

// The letter picture for 上, shown in the top band at x 4320.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5o2_2.bmp", .rect = {4320, 120, 735, 735}},
};

// Image21's rect of 735 by 900 is 15 times its picture size of 49 by 60.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image21", .kind = DecorationKind::Picture, .rect = {8400, 120, 735, 900}, .pictureWidth = 49, .pictureHeight = 60},
};

}  // namespace

// The range message asks for 01 to 06, one number per exercise. The boxes here use 0xFFFFFF, where
// form36 and form38 use 0xFFFDFF.
const LessonData form39 = withLook(group3Look, {
    .form = "Form39",
    .groupNo = "3",
    .letterNos = {"13"},
    .prefixes = {"p5o2"},
    .typingPositions = 3,
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 06 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label4"}, .caption = " 第三組字母【上】﹕", .rect = {360, 360, 3705, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1510, 285, 4800},
    .hintSetup = {.caption = HintCaption::Empty, .hasSecondLine = false},
    .boxBackColor = 0xFFFFFF,
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
