// The lesson of the letter 下左角 (group 3, letter 29), first window: exercises 01 to 06, then
// the second window, Form54, takes over.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// As in Form52, LETTERS names exactly the tiles without TileRole::Piece. Here the letter fills
// position 1 for 氏, 卯, 壯 and 貿, position 2 for 仰 and position 4 for 關.
#define LETTERS "Image8", "Image11", "Image13", "Image18", "Image20", "Image23"

// These are exercises 01 to 06, the same span as .rangeLow and .rangeHigh in the lesson below. The
// Label3 index is the exercise number minus one. Each .hiddenOnDrag lists the .source of the
// exercise's boxes in box order, so the two lists must be edited together. The first example
// column starts at x 480 rather than Form52's 600, and its boxes follow it.
constexpr Exercise exercises[] = {
    {.character = "氏", .exampleImage = "Image2", .picture = "p5x1氏.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2"}, .completedByTyping = "p5x1氏2.bmp", .completedByDrag = "p5x1氏2.bmp",
     .hiddenOnDrag = {"Image8", "Image9"}, .exampleRect = {480, 1320, 615, 615}, .labelRect = {1080, 1080, 435, 345}},
    {.character = "仰", .exampleImage = "Image3", .picture = "p5x1仰.bmp", .label = {"Label3", 1},
     .boxes = {"Picture3", "Picture4", "Picture5"}, .completedByTyping = "p5x1仰2.bmp", .completedByDrag = "p5x1仰2.bmp",
     .hiddenOnDrag = {"Image10", "Image11", "Image12"}, .exampleRect = {1920, 1320, 615, 615},
     .labelRect = {2520, 1080, 480, 345}},
    {.character = "卯", .exampleImage = "Image4", .picture = "p5x1卯.bmp", .label = {"Label3", 2},
     .boxes = {"Picture6", "Picture7"}, .completedByTyping = "p5x1卯2.bmp", .completedByDrag = "p5x1卯2.bmp",
     .hiddenOnDrag = {"Image13", "Image14"}, .exampleRect = {3360, 1320, 615, 615}, .labelRect = {3960, 1080, 480, 345}},
    {.character = "關", .exampleImage = "Image5", .picture = "p5x1關.bmp", .label = {"Label3", 3},
     .boxes = {"Picture8", "Picture9", "Picture10", "Picture11", "Picture12"}, .completedByTyping = "p5x1關2.bmp",
     .completedByDrag = "p5x1關2.bmp", .hiddenOnDrag = {"Image15", "Image16", "Image17", "Image18", "Image19"},
     .exampleRect = {4920, 1320, 615, 615}, .labelRect = {5520, 1080, 480, 345}},
    {.character = "壯", .exampleImage = "Image6", .picture = "p5x1壯.bmp", .label = {"Label3", 4},
     .boxes = {"Picture13", "Picture14", "Picture15"}, .completedByTyping = "p5x1壯2.bmp", .completedByDrag = "p5x1壯2.bmp",
     .hiddenOnDrag = {"Image20", "Image21", "Image22"}, .exampleRect = {6480, 1320, 615, 615},
     .labelRect = {7080, 1080, 480, 345}},
    {.character = "貿", .exampleImage = "Image7", .picture = "p5x1貿.bmp", .label = {"Label3", 5},
     .boxes = {"Picture16", "Picture17", "Picture18"}, .completedByTyping = "p5x1貿2.bmp", .completedByDrag = "p5x1貿2.bmp",
     .hiddenOnDrag = {"Image23", "Image24", "Image25"}, .exampleRect = {8040, 1320, 615, 615},
     .labelRect = {8640, 1080, 480, 345}},
};

// There are eighteen boxes, each with a different .source, so no tile serves two boxes here. Boxes
// stand in their example's column from y 2160 in steps of 480, so the five boxes of 關 reach 2160 +
// 4 × 480 = 4080.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image8", .rect = {480, 2160, 550, 550}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image9"}, .source = "Image9", .rect = {480, 2640, 550, 550}},
    {.name = "Picture3", .exercise = 2, .position = 1, .accepts = {"Image10"}, .source = "Image10", .rect = {1920, 2160, 550, 550}},
    {.name = "Picture4", .exercise = 2, .position = 2, .accepts = {LETTERS}, .source = "Image11", .rect = {1920, 2640, 550, 550}},
    {.name = "Picture5", .exercise = 2, .position = 3, .accepts = {"Image12"}, .source = "Image12", .rect = {1920, 3120, 550, 550}},
    {.name = "Picture6", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image13", .rect = {3360, 2160, 550, 550}},
    {.name = "Picture7", .exercise = 3, .position = 2, .accepts = {"Image14"}, .source = "Image14", .rect = {3360, 2640, 550, 550}},
    {.name = "Picture8", .exercise = 4, .position = 1, .accepts = {"Image15"}, .source = "Image15", .rect = {4920, 2160, 550, 550}},
    {.name = "Picture9", .exercise = 4, .position = 2, .accepts = {"Image16"}, .source = "Image16", .rect = {4920, 2640, 550, 550}},
    {.name = "Picture10", .exercise = 4, .position = 3, .accepts = {"Image17"}, .source = "Image17", .rect = {4920, 3120, 550, 550}},
    {.name = "Picture11", .exercise = 4, .position = 4, .accepts = {LETTERS}, .source = "Image18", .rect = {4920, 3600, 550, 550}},
    {.name = "Picture12", .exercise = 4, .position = 5, .accepts = {"Image19"}, .source = "Image19", .rect = {4920, 4080, 550, 550}},
    {.name = "Picture13", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image20", .rect = {6480, 2160, 550, 550}},
    {.name = "Picture14", .exercise = 5, .position = 2, .accepts = {"Image21"}, .source = "Image21", .rect = {6480, 2640, 550, 550}},
    {.name = "Picture15", .exercise = 5, .position = 3, .accepts = {"Image22"}, .source = "Image22", .rect = {6480, 3120, 550, 550}},
    {.name = "Picture16", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image23", .rect = {8040, 2160, 550, 550}},
    {.name = "Picture17", .exercise = 6, .position = 2, .accepts = {"Image24"}, .source = "Image24", .rect = {8040, 2640, 550, 550}},
    {.name = "Picture18", .exercise = 6, .position = 3, .accepts = {"Image25"}, .source = "Image25", .rect = {8040, 3120, 550, 550}},
};

#undef LETTERS

// Tiles Image8 to Image25 match the eighteen box sources one to one. Letter tiles share the
// picture p5x1.bmp and differ only in hint1 and rect. Each piece tile's picture name starts with
// the prefix and the character it belongs to.
constexpr Tile tiles[] = {
    {.name = "Image8", .picture = "p5x1.bmp", .hint1 = "取其本形。", .rect = {1200, 2040, 495, 495}},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5x1氏y3.bmp", .rect = {1080, 2760, 495, 495}},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5x1仰c1.bmp", .rect = {2640, 1920, 495, 495}},
    {.name = "Image11", .picture = "p5x1.bmp", .hint1 = "上伸離點作撇。", .rect = {2760, 2520, 495, 495}},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5x1仰i1.bmp", .rect = {2520, 3120, 495, 495}},
    {.name = "Image13", .picture = "p5x1.bmp", .hint1 = "上方和下方的伸離點分別伸長作撇。", .rect = {4080, 1800, 495, 495}},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5x1卯i1.bmp", .rect = {4320, 2520, 495, 495}},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5x1關b3.bmp", .rect = {5640, 2040, 495, 495}},
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5x1關b32.bmp", .rect = {5880, 2640, 375, 495}},
    {.name = "Image17", .role = TileRole::Piece, .picture = "p5x1關e2.bmp", .rect = {5640, 3240, 375, 375}},
    {.name = "Image18", .picture = "p5x1.bmp", .hint1 = "下方的伸離點伸長作撇。", .rect = {5880, 3720, 495, 495}},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5x1關v1.bmp", .rect = {5640, 4200, 495, 495}},
    {.name = "Image20", .picture = "p5x1.bmp", .hint1 = "下方的伸離點伸長作楝。", .rect = {7440, 1920, 375, 495}},
    {.name = "Image21", .role = TileRole::Piece, .picture = "p5x1壯y1.bmp", .rect = {7080, 2400, 495, 495}},
    {.name = "Image22", .role = TileRole::Piece, .picture = "p5x1壯q1.bmp", .rect = {7320, 3120, 495, 495}},
    {.name = "Image23", .picture = "p5x1.bmp", .hint1 = "上方的伸離點伸長作撇。", .rect = {8880, 1800, 495, 495}},
    {.name = "Image24", .role = TileRole::Piece, .picture = "p5x1貿e1.bmp", .rect = {8760, 2400, 495, 495}},
    {.name = "Image25", .role = TileRole::Piece, .picture = "p5x1貿l3.bmp", .rect = {8880, 3000, 495, 495}},
};

// The name label for 下左角 takes the same rect as Form52's label.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "下左角", {5400, 720, 720, 240}),
};

// The header picture is named from the prefix p5x1 and is the same file Form54 uses.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5x1_2.bmp", .rect = {4440, 120, 855, 735}},
};

// The band matches Form52's. Image26 is a picture decoration given only a rect.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image26", .kind = DecorationKind::Picture, .rect = {8400, 120, 870, 840}},
};

}  // namespace

// This is the first of two windows for letter 29. .rangeLow 1 and .rangeHigh 6 agree with the six
// exercises and with the 01 to 06 of rangeMessage. Both windows use the prefix p5x1, so their
// pictures share one naming scheme. Unlike Form52, hintSetup names no caption and no boxBackColor
// is set.
const LessonData form53 = withLook(group3Look, {
    .form = "Form53",
    .groupNo = "3",
    .letterNos = {"29"},
    .rangeLow = 1,
    .rangeHigh = 6,
    .prefixes = {"p5x1"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 06 ！"},
    .chooser = "Form61",
    // The lesson goes on in its second window.
    .finishByTyping = "Form54",
    .backColor = 0xFFFDFF,
    .title = {.control = {"Label4"}, .caption = " 第三組字母【下左角】﹕", .rect = {0, 360, 4485, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1510, 285, 4800},
    .hintSetup = {.hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
