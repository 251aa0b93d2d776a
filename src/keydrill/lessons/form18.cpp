// The lesson of the letter 右分 (group 2, letter 14): four examples, eleven boxes in columns.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Lists the four letter tiles, each drawn with p5f1.bmp and given HINT. Each exercise has exactly
// one box that accepts any of them: Picture4, Picture6, Picture7 and Picture11.
#define LETTERS "Image9", "Image11", "Image12", "Image16"

// Exercises count from 1 in array order, and the boxes' exercise field refers to that number; 函 is
// 1 and owns Picture1 to Picture4. Each exercise forms a column: its boxes share the example's x
// (840, 2760, 5160, 7080), and its label sits 720 to the right, as 840 + 720 = 1560. Boxes step
// down 480 while being 550 high, so Picture1 (2280 to 2830) overlaps Picture2 (from 2760) by 70.
// hiddenOnDrag follows box position, Image6 to Image9 for 函.
constexpr Exercise exercises[] = {
    {.character = "函", .exampleImage = "Image2", .picture = "p5f1函.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2", "Picture3", "Picture4"}, .completedByTyping = "p5f1函2.bmp",
     .completedByDrag = "p5f1函2.bmp", .hiddenOnDrag = {"Image6", "Image7", "Image8", "Image9"},
     .exampleRect = {840, 1440, 615, 615}, .labelRect = {1560, 1200, 435, 345}},
    {.character = "勿", .exampleImage = "Image3", .picture = "p5f1勿.bmp", .label = {"Label3", 1},
     .boxes = {"Picture5", "Picture6"}, .completedByTyping = "p5f1勿2.bmp", .completedByDrag = "p5f1勿2.bmp",
     .hiddenOnDrag = {"Image10", "Image11"}, .exampleRect = {2760, 1440, 615, 615}, .labelRect = {3480, 1200, 480, 345}},
    {.character = "千", .exampleImage = "Image4", .picture = "p5f1千.bmp", .label = {"Label3", 2},
     .boxes = {"Picture7", "Picture8"}, .completedByTyping = "p5f1千2.bmp", .completedByDrag = "p5f1千2.bmp",
     .hiddenOnDrag = {"Image12", "Image13"}, .exampleRect = {5160, 1440, 615, 615}, .labelRect = {5880, 1200, 480, 345}},
    {.character = "水", .exampleImage = "Image5", .picture = "p5f1水.bmp", .label = {"Label3", 3},
     .boxes = {"Picture9", "Picture10", "Picture11"}, .completedByTyping = "p5f1水2.bmp", .completedByDrag = "p5f1水2.bmp",
     .hiddenOnDrag = {"Image14", "Image15", "Image16"}, .exampleRect = {7080, 1440, 615, 615},
     .labelRect = {7800, 1200, 480, 345}},
};

// Boxes whose letter or piece opens 千 and 水 go in without a sound.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {"Image6"}, .source = "Image6", .rect = {840, 2280, 550, 550}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image7"}, .source = "Image7", .rect = {840, 2760, 550, 550}},
    {.name = "Picture3", .exercise = 1, .position = 3, .accepts = {"Image8"}, .source = "Image8", .rect = {840, 3240, 550, 550}},
    {.name = "Picture4", .exercise = 1, .position = 4, .accepts = {LETTERS}, .source = "Image9", .rect = {840, 3720, 550, 550}},
    {.name = "Picture5", .exercise = 2, .position = 1, .accepts = {"Image10"}, .source = "Image10", .rect = {2760, 2280, 550, 550}},
    {.name = "Picture6", .exercise = 2, .position = 2, .accepts = {LETTERS}, .source = "Image11", .rect = {2760, 2760, 550, 550}},
    {.name = "Picture7", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image12", .sounds = false,
     .rect = {5160, 2280, 550, 550}},
    {.name = "Picture8", .exercise = 3, .position = 2, .accepts = {"Image13"}, .source = "Image13", .rect = {5160, 2760, 550, 550}},
    {.name = "Picture9", .exercise = 4, .position = 1, .accepts = {"Image14"}, .source = "Image14", .sounds = false,
     .rect = {7080, 2280, 550, 550}},
    {.name = "Picture10", .exercise = 4, .position = 2, .accepts = {"Image15"}, .source = "Image15", .rect = {7080, 2760, 550, 550}},
    {.name = "Picture11", .exercise = 4, .position = 3, .accepts = {LETTERS}, .source = "Image16", .rect = {7080, 3240, 550, 550}},
};

#undef LETTERS

// One hint text serves all four letter tiles; it is undefined right after the tiles.
#define HINT "作右邊兩點、兩撇或一撇一橫。"

// Every tile lies to the right of its exercise's column; for example, Image9 is at 1560 beside the
// 840 column. Piece tiles have no hint and fit only the box they are the source of.
constexpr Tile tiles[] = {
    {.name = "Image6", .role = TileRole::Piece, .picture = "p5f1函m1.bmp", .rect = {1800, 2040, 495, 495}},
    {.name = "Image7", .role = TileRole::Piece, .picture = "p5f1函s1.bmp", .rect = {1680, 2760, 495, 495}},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5f1函v2.bmp", .rect = {2160, 3240, 495, 495}},
    {.name = "Image9", .picture = "p5f1.bmp", .hint1 = HINT, .rect = {1560, 3720, 495, 495}},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5f1勿r1.bmp", .rect = {3720, 2040, 495, 495}},
    {.name = "Image11", .picture = "p5f1.bmp", .hint1 = HINT, .rect = {3960, 2760, 495, 495}},
    {.name = "Image12", .picture = "p5f1.bmp", .hint1 = HINT, .rect = {6000, 2280, 495, 495}},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5f1千u1.bmp", .rect = {6120, 3000, 495, 495}},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5f1水s1.bmp", .rect = {8160, 2160, 495, 495}},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5f1水v1.bmp", .rect = {7800, 2760, 495, 495}},
    {.name = "Image16", .picture = "p5f1.bmp", .hint1 = HINT, .rect = {8400, 3120, 495, 495}},
};

#undef HINT

// The name label at y 720, 240 high, ends at 960, inside the 1095-high band.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "右分", {4800, 720, 480, 240}),
};

// Image1 runs from y 240 to 240 + 735 = 975, inside the band.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5f1_2.bmp", .rect = {3960, 240, 735, 735}},
};

// Image17's rect of 795 by 915 is 15 times its 53 by 61 picture size, the same factor as form16's
// Image14.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1", {0, 0, 10005, 1095}),
    {.name = "Image17", .kind = DecorationKind::Picture, .rect = {8520, 120, 795, 915}, .pictureWidth = 53, .pictureHeight = 61},
};

}  // namespace

// The title starts at x 0 and the hint button at x 30, where form16 uses 120 and 0. The hint
// label, 4815 high from y 1500, reaches 6315. The range message names 01 to 04, one per exercise.
// Designated initializers keep LessonData's member order.
const LessonData form18 = withLook(group2Look, {
    .form = "Form18",
    .groupNo = "2",
    .letterNos = {"14"},
    .prefixes = {"p5f1"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母【右分】﹕", .rect = {0, 360, 4095, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1500, 285, 4815},
    // The hint column keeps its design look, and its empty caption, at load.
    .hintSetup = {.caption = HintCaption::Untouched, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
