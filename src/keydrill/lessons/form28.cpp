// The lesson of the letter 艇仔 (group 2, letter 24): seven examples in two rows, nineteen boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Seven letter tiles, one for each exercise's single letter box. The letter box is first in
// exercises 1 to 5 but second in exercises 6 and 7, where a Piece tile takes position 1.
#define LETTERS "Image9", "Image10", "Image11", "Image13", "Image16", "Image20", "Image24"

// Exercises 1 and 2 have one box each and name no completed pictures, unlike the exercises with
// more boxes. First-row examples stand at top 1320 and second-row ones at 3120, except 陽 at 3000.
// Each label starts 720 right of its example (2280 + 720 = 3000, 7800 + 720 = 8520), except 及,
// whose label is 840 right, at 7320 against 6480.
constexpr Exercise exercises[] = {
    {.character = "了", .exampleImage = "Image2", .picture = "p5x4了.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image9"}, .exampleRect = {2280, 1320, 615, 615}, .labelRect = {3000, 1200, 435, 345}},
    {.character = "弓", .exampleImage = "Image3", .picture = "p5x4弓.bmp", .label = {"Label3", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image10"}, .exampleRect = {4080, 1320, 615, 615}, .labelRect = {4800, 1200, 480, 345}},
    {.character = "及", .exampleImage = "Image4", .picture = "p5x4及.bmp", .label = {"Label3", 2},
     .boxes = {"Picture3", "Picture4"}, .completedByTyping = "p5x4及2.bmp", .completedByDrag = "p5x4及2.bmp",
     .hiddenOnDrag = {"Image11", "Image12"}, .exampleRect = {6480, 1320, 615, 615}, .labelRect = {7320, 1320, 480, 345}},
    {.character = "逞", .exampleImage = "Image5", .picture = "p5x4逞.bmp", .label = {"Label3", 3},
     .boxes = {"Picture5", "Picture6", "Picture7"}, .completedByTyping = "p5x4逞2.bmp", .completedByDrag = "p5x4逞2.bmp",
     .hiddenOnDrag = {"Image13", "Image14", "Image15"}, .exampleRect = {840, 3120, 615, 615},
     .labelRect = {1560, 3000, 480, 345}},
    {.character = "建", .exampleImage = "Image6", .picture = "p5x4建.bmp", .label = {"Label3", 4},
     .boxes = {"Picture8", "Picture9", "Picture10"}, .completedByTyping = "p5x4建2.bmp", .completedByDrag = "p5x4建2.bmp",
     .hiddenOnDrag = {"Image16", "Image17", "Image18"}, .exampleRect = {3120, 3120, 615, 615},
     .labelRect = {3840, 3000, 480, 345}},
    {.character = "為", .exampleImage = "Image7", .picture = "p5x4為.bmp", .label = {"Label3", 5},
     .boxes = {"Picture11", "Picture12", "Picture13", "Picture14"}, .completedByTyping = "p5x4為2.bmp",
     .completedByDrag = "p5x4為2.bmp", .hiddenOnDrag = {"Image19", "Image20", "Image21", "Image22"},
     .exampleRect = {5160, 3120, 615, 615}, .labelRect = {5880, 3000, 480, 345}},
    {.character = "陽", .exampleImage = "Image8", .picture = "p5x4陽.bmp", .label = {"Label3", 6},
     .boxes = {"Picture15", "Picture16", "Picture17", "Picture18", "Picture19"}, .completedByTyping = "p5x4陽2.bmp",
     .completedByDrag = "p5x4陽2.bmp", .hiddenOnDrag = {"Image23", "Image24", "Image25", "Image26", "Image27"},
     .exampleRect = {7800, 3000, 615, 615}, .labelRect = {8520, 3000, 480, 345}},
};

// Boxes share their example's left edge, except exercise 5, whose boxes start at 3240 against its
// example's 3120, and they step down by 480. First-row boxes start at 2160 and second-row ones at
// 3960, or 3840 for exercise 7. Exercise 7's five boxes run 3840, 4320, 4800, 5280 and 5760, so
// the lowest ends at 5760 + 550 = 6310.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image9", .rect = {2280, 2160, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image10", .rect = {4080, 2160, 550, 550}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image11", .rect = {6480, 2160, 550, 550}},
    {.name = "Picture4", .exercise = 3, .position = 2, .accepts = {"Image12"}, .source = "Image12", .rect = {6480, 2640, 550, 550}},
    {.name = "Picture5", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image13", .rect = {840, 3960, 550, 550}},
    {.name = "Picture6", .exercise = 4, .position = 2, .accepts = {"Image14"}, .source = "Image14", .rect = {840, 4440, 550, 550}},
    {.name = "Picture7", .exercise = 4, .position = 3, .accepts = {"Image15"}, .source = "Image15", .rect = {840, 4920, 550, 550}},
    {.name = "Picture8", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image16", .rect = {3240, 3960, 550, 550}},
    {.name = "Picture9", .exercise = 5, .position = 2, .accepts = {"Image17"}, .source = "Image17", .rect = {3240, 4440, 550, 550}},
    {.name = "Picture10", .exercise = 5, .position = 3, .accepts = {"Image18"}, .source = "Image18", .rect = {3240, 4920, 550, 550}},
    {.name = "Picture11", .exercise = 6, .position = 1, .accepts = {"Image19"}, .source = "Image19", .rect = {5160, 3960, 550, 550}},
    {.name = "Picture12", .exercise = 6, .position = 2, .accepts = {LETTERS}, .source = "Image20", .rect = {5160, 4440, 550, 550}},
    {.name = "Picture13", .exercise = 6, .position = 3, .accepts = {"Image21"}, .source = "Image21", .rect = {5160, 4920, 550, 550}},
    {.name = "Picture14", .exercise = 6, .position = 4, .accepts = {"Image22"}, .source = "Image22", .rect = {5160, 5400, 550, 550}},
    {.name = "Picture15", .exercise = 7, .position = 1, .accepts = {"Image23"}, .source = "Image23", .rect = {7800, 3840, 550, 550}},
    {.name = "Picture16", .exercise = 7, .position = 2, .accepts = {LETTERS}, .source = "Image24", .rect = {7800, 4320, 550, 550}},
    {.name = "Picture17", .exercise = 7, .position = 3, .accepts = {"Image25"}, .source = "Image25", .rect = {7800, 4800, 550, 550}},
    {.name = "Picture18", .exercise = 7, .position = 4, .accepts = {"Image26"}, .source = "Image26", .rect = {7800, 5280, 550, 550}},
    {.name = "Picture19", .exercise = 7, .position = 5, .accepts = {"Image27"}, .source = "Image27", .rect = {7800, 5760, 550, 550}},
};

#undef LETTERS

// One hint text shared by the letter tiles Image13 and Image16; it is undefined again right after
// the tile table.
#define STRETCHED "以伸離點伸長作艇仔邊。"

// Tile sizes follow their pictures and range from 255 to 615 a side: Image15 is 615 wide and 495
// high, and Image23 is 255 by 375. The five letter tiles other than Image13 and Image16 share a
// second hint.
constexpr Tile tiles[] = {
    {.name = "Image9", .picture = "p5x4.bmp", .hint1 = "取其形。", .rect = {3120, 1920, 495, 495}},
    {.name = "Image10", .picture = "p5x4.bmp", .hint1 = "取其形。", .rect = {5040, 2040, 495, 495}},
    {.name = "Image11", .picture = "p5x4.bmp", .hint1 = "取其形。", .rect = {7560, 2040, 495, 495}},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5x4及c1.bmp", .rect = {7200, 2640, 495, 495}},
    {.name = "Image13", .picture = "p5x4.bmp", .hint1 = STRETCHED, .rect = {1800, 3600, 495, 495}},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5x4逞k1.bmp", .rect = {1560, 4200, 495, 495}},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5x4逞u2.bmp", .rect = {2160, 4680, 615, 495}},
    {.name = "Image16", .picture = "p5x4.bmp", .hint1 = STRETCHED, .rect = {4080, 3720, 495, 495}},
    {.name = "Image17", .role = TileRole::Piece, .picture = "p5x4建n2.bmp", .rect = {4320, 4320, 495, 615}},
    {.name = "Image18", .role = TileRole::Piece, .picture = "p5x4建p3.bmp", .rect = {4080, 5280, 495, 495}},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5x4為e1.bmp", .rect = {5880, 3960, 615, 495}},
    {.name = "Image20", .picture = "p5x4.bmp", .hint1 = "取其形。", .rect = {5880, 4920, 375, 375}},
    {.name = "Image21", .role = TileRole::Piece, .picture = "p5x4為l1.bmp", .rect = {6600, 4800, 375, 495}},
    {.name = "Image22", .role = TileRole::Piece, .picture = "p5x4為g1.bmp", .rect = {6240, 5640, 375, 375}},
    {.name = "Image23", .role = TileRole::Piece, .picture = "p5x4陽u1.bmp", .rect = {9120, 3480, 255, 375}},
    {.name = "Image24", .picture = "p5x4.bmp", .hint1 = "取其形。", .rect = {8400, 3840, 495, 375}},
    {.name = "Image25", .role = TileRole::Piece, .picture = "p5x4陽b3.bmp", .rect = {8520, 4440, 375, 495}},
    {.name = "Image26", .role = TileRole::Piece, .picture = "p5x4陽g1.bmp", .rect = {8880, 5280, 375, 255}},
    {.name = "Image27", .role = TileRole::Piece, .picture = "p5x4陽f1.bmp", .rect = {9000, 4440, 375, 375}},
};

#undef STRETCHED

// Besides its control and rect, this name label passes a fourth value, 14.25, which the other
// lessons here leave out.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "艇仔", {4920, 840, 570, 285}, 14.25),
};

// Image1 spans 4080 to 4080 + 735 = 4815 across, left of the name label at 4920.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5x4_2.bmp", .rect = {4080, 240, 735, 735}},
};

// The band starts at −120, so its right edge is −120 + 10005 = 9885, the clientWidth below.
// Image28's rect is 15 times its picture size: 52 × 15 = 780 and 62 × 15 = 930.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1", {-120, 0, 10005, 1215}),
    {.name = "Image28", .kind = DecorationKind::Picture, .rect = {8520, 120, 780, 930}, .pictureWidth = 52, .pictureHeight = 62},
};

}  // namespace

// Only a width is given here, with no clientHeight. The hint column spans 1620 to 1620 + 4695 =
// 6315, just below the lowest box's bottom at 6310. The range message's 07 follows the seven
// exercises.
const LessonData form28 = withLook(group2Look, {
    .form = "Form28",
    .groupNo = "2",
    .letterNos = {"24"},
    .prefixes = {"p5x4"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 07 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    // Its controls reach this far.
    .clientWidth = 9885,
    .title = {.control = {"Label4"}, .caption = " 第二組字母【艇仔】﹕", .rect = {120, 480, 4095, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1320, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1620, 285, 4695},
    // The hint line shows "提示" from the start; the load leaves its font and colour as designed.
    .hintSetup = {.caption = HintCaption::Hint, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
