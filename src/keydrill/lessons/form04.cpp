// The lesson of the letter 星 (group 1, letter 04): four examples, ten boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// LETTERS names every tile that is not a Piece. These are the four whose picture is p5h2.bmp. A
// box fed by one of them accepts any of the four, so Image14 dropped on Picture1 counts as much as
// Image6.
#define LETTERS "Image6", "Image7", "Image8", "Image14"

// Each exercise's boxes list matches, in order, the boxes whose exercise field equals its 1-based
// place here. Its hiddenOnDrag names those boxes' source tiles in the same order. The Label3 index
// runs 0 to 3, one below that place. The one-box examples 水 and 米 leave both completed pictures
// unset, while 消 and 壞 give the same …2.bmp picture for typing and for drag. The example x values
// run 960, 2880, 4800, 6960.
constexpr Exercise exercises[] = {
    {.character = "水", .exampleImage = "Image2", .picture = "p5h2水.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image6"}, .exampleRect = {960, 1440, 615, 615}, .labelRect = {1800, 1200, 435, 345}},
    {.character = "米", .exampleImage = "Image3", .picture = "p5h2米.bmp", .label = {"Label3", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image7"}, .exampleRect = {2880, 1440, 615, 615}, .labelRect = {3600, 1200, 480, 345}},
    {.character = "消", .exampleImage = "Image4", .picture = "p5h2消.bmp", .label = {"Label3", 2},
     .boxes = {"Picture3", "Picture4", "Picture5"}, .completedByTyping = "p5h2消2.bmp", .completedByDrag = "p5h2消2.bmp",
     .hiddenOnDrag = {"Image8", "Image9", "Image10"}, .exampleRect = {4800, 1440, 615, 615},
     .labelRect = {5640, 1200, 480, 345}},
    {.character = "壞", .exampleImage = "Image5", .picture = "p5h2壞.bmp", .label = {"Label3", 3},
     .boxes = {"Picture6", "Picture7", "Picture8", "Picture9", "Picture10"}, .completedByTyping = "p5h2壞2.bmp",
     .completedByDrag = "p5h2壞2.bmp", .hiddenOnDrag = {"Image11", "Image12", "Image13", "Image14", "Image15"},
     .exampleRect = {6960, 1440, 615, 615}, .labelRect = {7800, 1200, 480, 345}},
};

// Boxes are 540 square. Those of one exercise share an x and step down by 480, so 壞's five run
// from y 2280 to y 4200. Position counts from 1 within its exercise. Only boxes whose source is a
// letter tile take LETTERS. A piece box accepts just its own source, so Image9 fits Picture4
// alone.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image6", .rect = {960, 2280, 540, 540}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image7", .rect = {2880, 2280, 540, 540}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image8", .rect = {4920, 2280, 540, 540}},
    {.name = "Picture4", .exercise = 3, .position = 2, .accepts = {"Image9"}, .source = "Image9", .rect = {4920, 2760, 540, 540}},
    {.name = "Picture5", .exercise = 3, .position = 3, .accepts = {"Image10"}, .source = "Image10", .rect = {4920, 3240, 540, 540}},
    {.name = "Picture6", .exercise = 4, .position = 1, .accepts = {"Image11"}, .source = "Image11", .rect = {7080, 2280, 540, 540}},
    {.name = "Picture7", .exercise = 4, .position = 2, .accepts = {"Image12"}, .source = "Image12", .rect = {7080, 2760, 540, 540}},
    {.name = "Picture8", .exercise = 4, .position = 3, .accepts = {"Image13"}, .source = "Image13", .rect = {7080, 3240, 540, 540}},
    {.name = "Picture9", .exercise = 4, .position = 4, .accepts = {LETTERS}, .source = "Image14", .rect = {7080, 3720, 540, 540}},
    {.name = "Picture10", .exercise = 4, .position = 5, .accepts = {"Image15"}, .source = "Image15", .rect = {7080, 4200, 540, 540}},
};

#undef LETTERS

// Letter tiles carry hint1 and the shared p5h2.bmp picture, and leave role at its default. Piece
// tiles carry the picture of one part of one example and no hint. No tile here sets hint2, in step
// with the lesson below turning hasSecondLine off and naming no second hint label.
constexpr Tile tiles[] = {
    {.name = "Image6", .picture = "p5h2.bmp", .hint1 = "取其本形。", .rect = {1680, 2040, 495, 495}},
    {.name = "Image7", .picture = "p5h2.bmp", .hint1 = "取其本形。", .rect = {3840, 2040, 495, 495}},
    {.name = "Image8", .picture = "p5h2.bmp", .hint1 = "取其本身為水字而作消字的三點水邊。", .rect = {5880, 2160, 495, 495}},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5h2消a1.bmp", .rect = {6000, 2760, 495, 495}},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5h2消d2.bmp", .rect = {5760, 3360, 495, 495}},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5h2壞q1.bmp", .rect = {8520, 2280, 495, 495}},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5h2壞t1.bmp", .rect = {7800, 2520, 495, 495}},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5h2壞s3.bmp", .rect = {8400, 3120, 495, 495}},
    {.name = "Image14", .picture = "p5h2.bmp", .hint1 = "中間離合扣分開斜線作四點成壞字的中心部份。", .rect = {7800, 3480, 495, 495}},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5h2壞x1.bmp", .rect = {8400, 3840, 495, 495}},
};

// The name label shows 星, the same letter the title caption holds between 【 and 】.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "星", {5280, 720, 375, 375}),
};

// Image1's picture name is the lesson prefix p5h2 with _2 added, and it sits at x 4440, above the
// example row.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5h2_2.bmp", .rect = {4440, 240, 735, 735}},
};

// band receives group1Look, the same look passed to withLook below, and a 1095-high strip starting
// at x -360. Image16 gives its pictureWidth 49 and pictureHeight 60 apart from its 735 by 900
// rect.
constexpr Decoration decorations[] = {
    band(group1Look, "Shape7", {-360, 0, 10005, 1095}),
    {.name = "Image16", .kind = DecorationKind::Picture, .rect = {8520, 120, 735, 900}, .pictureWidth = 49, .pictureHeight = 60},
};

}  // namespace

// rangeMessage asks for 01 to 04, one number per exercise, and firstDigitMessage names the same 0
// that firstDigits allows. chooser and finishByTyping both point at Form59, and finishByDrag is
// left unset. letterNos and prefixes hold one entry each, so every picture name above begins with
// p5h2.
const LessonData form4 = withLook(group1Look, {
    .form = "Form4",
    .groupNo = "1",
    .letterNos = {"04"},
    .prefixes = {"p5h2"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！"},
    .chooser = "Form59",
    .finishByTyping = "Form59",
    .title = {.control = {"Label4"}, .caption = " 第一組字母【星】﹕", .rect = {360, 360, 3705, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1510, 285, 4800},
    .hintSetup = {.caption = HintCaption::Empty, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
