// The lesson of the letter 下左角 (group 3, letter 29), second window: exercises 07 to 12 in rows 7
// to 12, reached only from Form53.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// LETTERS again lists exactly the non-piece tiles. In this window the letter is the second box of
// every exercise except 鄰, where it is the fourth.
#define LETTERS "Image9", "Image11", "Image14", "Image18", "Image21", "Image23"

// These are exercises 07 to 12. Box .exercise values count from 7 while Label3 indices still run 0
// to 5, so the label index is the exercise number minus 7, in line with .firstExercise below.
// Examples sit at y 1200 and labels at 960, 120 higher than in Form53. The columns are x 600,
// 2040, 3480, 5040, 6600 and 8160.
constexpr Exercise exercises[] = {
    {.character = "去", .exampleImage = "Image2", .picture = "p5x1去.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2"}, .completedByTyping = "p5x1去2.bmp", .completedByDrag = "p5x1去2.bmp",
     .hiddenOnDrag = {"Image8", "Image9"}, .exampleRect = {600, 1200, 615, 615}, .labelRect = {1200, 960, 480, 345}},
    {.character = "即", .exampleImage = "Image3", .picture = "p5x1即.bmp", .label = {"Label3", 1},
     .boxes = {"Picture3", "Picture4", "Picture5"}, .completedByTyping = "p5x1即2.bmp", .completedByDrag = "p5x1即2.bmp",
     .hiddenOnDrag = {"Image10", "Image11", "Image12"}, .exampleRect = {2040, 1200, 615, 615},
     .labelRect = {2640, 960, 480, 345}},
    {.character = "云", .exampleImage = "Image4", .picture = "p5x1云.bmp", .label = {"Label3", 2},
     .boxes = {"Picture6", "Picture7"}, .completedByTyping = "p5x1云2.bmp", .completedByDrag = "p5x1云2.bmp",
     .hiddenOnDrag = {"Image13", "Image14"}, .exampleRect = {3480, 1200, 615, 615}, .labelRect = {4080, 960, 480, 345}},
    {.character = "鄰", .exampleImage = "Image5", .picture = "p5x1鄰.bmp", .label = {"Label3", 3},
     .boxes = {"Picture8", "Picture9", "Picture10", "Picture11", "Picture12"}, .completedByTyping = "p5x1鄰2.bmp",
     .completedByDrag = "p5x1鄰2.bmp", .hiddenOnDrag = {"Image15", "Image16", "Image17", "Image18", "Image19"},
     .exampleRect = {5040, 1200, 615, 615}, .labelRect = {5640, 960, 435, 345}},
    {.character = "衣", .exampleImage = "Image6", .picture = "p5x1衣.bmp", .label = {"Label3", 4},
     .boxes = {"Picture13", "Picture14"}, .completedByTyping = "p5x1衣2.bmp", .completedByDrag = "p5x1衣2.bmp",
     .hiddenOnDrag = {"Image20", "Image21"}, .exampleRect = {6600, 1200, 615, 615}, .labelRect = {7200, 960, 390, 345}},
    {.character = "艮", .exampleImage = "Image7", .picture = "p5x1艮.bmp", .label = {"Label3", 5},
     .boxes = {"Picture15", "Picture16"}, .completedByTyping = "p5x1艮2.bmp", .completedByDrag = "p5x1艮2.bmp",
     .hiddenOnDrag = {"Image22", "Image23"}, .exampleRect = {8160, 1200, 615, 615}, .labelRect = {8760, 960, 480, 345}},
};

// There are sixteen boxes, one per tile, starting at y 2040 in steps of 480. The five boxes of 鄰
// end at 2040 + 4 × 480 = 3960.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 7, .position = 1, .accepts = {"Image8"}, .source = "Image8", .rect = {600, 2040, 550, 550}},
    {.name = "Picture2", .exercise = 7, .position = 2, .accepts = {LETTERS}, .source = "Image9", .rect = {600, 2520, 550, 550}},
    {.name = "Picture3", .exercise = 8, .position = 1, .accepts = {"Image10"}, .source = "Image10", .rect = {2040, 2040, 550, 550}},
    {.name = "Picture4", .exercise = 8, .position = 2, .accepts = {LETTERS}, .source = "Image11", .rect = {2040, 2520, 550, 550}},
    {.name = "Picture5", .exercise = 8, .position = 3, .accepts = {"Image12"}, .source = "Image12", .rect = {2040, 3000, 550, 550}},
    {.name = "Picture6", .exercise = 9, .position = 1, .accepts = {"Image13"}, .source = "Image13", .rect = {3480, 2040, 550, 550}},
    {.name = "Picture7", .exercise = 9, .position = 2, .accepts = {LETTERS}, .source = "Image14", .rect = {3480, 2520, 550, 550}},
    {.name = "Picture8", .exercise = 10, .position = 1, .accepts = {"Image15"}, .source = "Image15", .rect = {5040, 2040, 550, 550}},
    {.name = "Picture9", .exercise = 10, .position = 2, .accepts = {"Image16"}, .source = "Image16", .rect = {5040, 2520, 550, 550}},
    {.name = "Picture10", .exercise = 10, .position = 3, .accepts = {"Image17"}, .source = "Image17", .rect = {5040, 3000, 550, 550}},
    {.name = "Picture11", .exercise = 10, .position = 4, .accepts = {LETTERS}, .source = "Image18", .rect = {5040, 3480, 550, 550}},
    {.name = "Picture12", .exercise = 10, .position = 5, .accepts = {"Image19"}, .source = "Image19", .rect = {5040, 3960, 550, 550}},
    {.name = "Picture13", .exercise = 11, .position = 1, .accepts = {"Image20"}, .source = "Image20", .rect = {6600, 2040, 550, 550}},
    {.name = "Picture14", .exercise = 11, .position = 2, .accepts = {LETTERS}, .source = "Image21", .rect = {6600, 2520, 550, 550}},
    {.name = "Picture15", .exercise = 12, .position = 1, .accepts = {"Image22"}, .source = "Image22", .rect = {8160, 2040, 550, 550}},
    {.name = "Picture16", .exercise = 12, .position = 2, .accepts = {LETTERS}, .source = "Image23", .rect = {8160, 2520, 550, 550}},
};

#undef LETTERS

// ACROSS holds the hint shared by the letter tiles of 云 and 鄰, so both show the same text. It is
// undefined after the tile table.
#define ACROSS "上方伸離點伸長作一橫。"

// Image8 to Image23 pair one to one with the sixteen boxes. Letter tiles keep Form53's picture
// p5x1.bmp and vary only in hint1 and rect; Image21 is the only 615-square tile.
constexpr Tile tiles[] = {
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5x1去q1.bmp", .rect = {1320, 1920, 495, 495}},
    {.name = "Image9", .picture = "p5x1.bmp", .hint1 = "取其本形。", .rect = {1200, 2520, 495, 495}},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5x1即b3.bmp", .rect = {2760, 1680, 495, 495}},
    {.name = "Image11", .picture = "p5x1.bmp", .hint1 = "取其本形。", .rect = {2640, 2280, 495, 495}},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5x1即i1.bmp", .rect = {2880, 2880, 495, 495}},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5x1云g1.bmp", .rect = {4320, 1800, 495, 495}},
    {.name = "Image14", .picture = "p5x1.bmp", .hint1 = ACROSS, .rect = {4200, 2400, 495, 495}},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5x1鄰h2.bmp", .rect = {5880, 1680, 375, 495}},
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5x1鄰s2.bmp", .rect = {5760, 2280, 375, 495}},
    {.name = "Image17", .role = TileRole::Piece, .picture = "p5x1鄰u1.bmp", .rect = {6120, 2880, 375, 495}},
    {.name = "Image18", .picture = "p5x1.bmp", .hint1 = ACROSS, .rect = {5760, 3360, 375, 495}},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5x1鄰b3.bmp", .rect = {6000, 3960, 375, 495}},
    {.name = "Image20", .role = TileRole::Piece, .picture = "p5x1衣t1.bmp", .rect = {7440, 1680, 495, 495}},
    {.name = "Image21", .picture = "p5x1.bmp", .hint1 = "下方伸離點內移成叉作衣。", .rect = {7200, 2400, 615, 615}},
    {.name = "Image22", .role = TileRole::Piece, .picture = "p5x1艮b3.bmp", .rect = {8880, 1800, 375, 375}},
    {.name = "Image23", .picture = "p5x1.bmp", .hint1 = "下方伸離點內移成叉作艮。", .rect = {8760, 2400, 495, 375}},
};

#undef ACROSS

// The name label sits at y 600, 120 above Form53's 720, in step with the rest of this window.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "下左角", {5400, 600, 720, 240}),
};

// The header picture is the same file as in Form53, but this one sets .stretch.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5x1_2.bmp", .rect = {4440, 120, 855, 735}, .stretch = true},
};

// The band starts at y -120, so with its height of 1095 it ends at 975, which is 120 above
// Form53's band. Image24 is a picture decoration given only a rect.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, -120, 10005, 1095}),
    {.name = "Image24", .kind = DecorationKind::Picture, .rect = {8640, 60, 735, 885}},
};

}  // namespace

// .rangeLow, .rangeHigh, .firstRow, .firstExercise, .startExercise and numberEntry.lowest all use
// 7 or 12, and they must change together with the box .exercise values. The first-digit message
// allows 0 or 1, since the entries 07 to 12 begin with either. Most header rects here (title 240,
// hint button 1080) are 120 higher than in Form53. The box background 0xFFFFFF differs from
// .backColor.
const LessonData form54 = withLook(group3Look, {
    .form = "Form54",
    .groupNo = "3",
    .letterNos = {"29"},
    .rangeLow = 7,
    .rangeHigh = 12,
    .firstRow = 7,
    .firstExercise = 7,
    .startExercise = 7,
    .prefixes = {"p5x1"},
    .numberEntry = {.lowest = 7,
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 或 『 1 』！",
                    .rangeMessage = "輸入錯誤，請重新輸入 07 至 12 ！",
                    .passesOverZero = false},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .backColor = 0xFFFDFF,
    .title = {.control = {"Label4"}, .caption = " 第三組字母【下左角】﹕", .rect = {0, 240, 4485, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1080, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1395, 285, 4800},
    .hintSetup = {.hasSecondLine = false},
    .boxBackColor = 0xFFFFFF,
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
