// The lesson of the letter 左伸 (group 2, letter 03): four examples, thirteen boxes; the tiles stand
// where the layout helper puts them, beside their boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// All four letter tiles use p5b1.bmp. A box fed by any of them accepts all four.
#define LETTERS "Image6", "Image13", "Image14", "Image16"

// Examples sit at y 1440 and x 960, 2760, 5040 and 7080, each 615 square, with labels 600 to their
// right. Box counts of 5, 3, 2 and 3 give thirteen. Each hiddenOnDrag lists its boxes' source
// tiles in the same order.
constexpr Exercise exercises[] = {
    {.character = "夢", .exampleImage = "Image2", .picture = "p5b1夢.bmp", .label = {"Label6", 0},
     .boxes = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"}, .completedByTyping = "p5b1夢2.bmp",
     .completedByDrag = "p5b1夢2.bmp", .hiddenOnDrag = {"Image6", "Image7", "Image8", "Image9", "Image10"},
     .exampleRect = {960, 1440, 615, 615}, .labelRect = {1560, 1200, 480, 345}},
    {.character = "矛", .exampleImage = "Image3", .picture = "p5b1矛.bmp", .label = {"Label6", 1},
     .boxes = {"Picture6", "Picture7", "Picture8"}, .completedByTyping = "p5b1矛2.bmp", .completedByDrag = "p5b1矛2.bmp",
     .hiddenOnDrag = {"Image11", "Image12", "Image13"}, .exampleRect = {2760, 1440, 615, 615},
     .labelRect = {3360, 1200, 480, 345}},
    {.character = "壯", .exampleImage = "Image4", .picture = "p5b1壯.bmp", .label = {"Label6", 2},
     .boxes = {"Picture9", "Picture10"}, .completedByTyping = "p5b1壯2.bmp", .completedByDrag = "p5b1壯2.bmp",
     .hiddenOnDrag = {"Image14", "Image15"}, .exampleRect = {5040, 1440, 615, 615}, .labelRect = {5640, 1200, 480, 345}},
    {.character = "鼎", .exampleImage = "Image5", .picture = "p5b1鼎.bmp", .label = {"Label6", 3},
     .boxes = {"Picture11", "Picture12", "Picture13"}, .completedByTyping = "p5b1鼎2.bmp", .completedByDrag = "p5b1鼎2.bmp",
     .hiddenOnDrag = {"Image16", "Image17", "Image18"}, .exampleRect = {7080, 1440, 615, 615},
     .labelRect = {7680, 1200, 480, 345}},
};

// Each exercise's boxes share its example's x and step down 480 from y 2400, so 夢's fifth box
// lands at y 4320. Letter boxes sit at position 1, except in 矛. There Picture8 at position 3 takes
// LETTERS, and positions 1 and 2 take pieces.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image6", .rect = {960, 2400, 540, 540}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image7"}, .source = "Image7", .rect = {960, 2880, 540, 540}},
    {.name = "Picture3", .exercise = 1, .position = 3, .accepts = {"Image8"}, .source = "Image8", .rect = {960, 3360, 540, 540}},
    {.name = "Picture4", .exercise = 1, .position = 4, .accepts = {"Image9"}, .source = "Image9", .rect = {960, 3840, 540, 540}},
    {.name = "Picture5", .exercise = 1, .position = 5, .accepts = {"Image10"}, .source = "Image10", .rect = {960, 4320, 540, 540}},
    {.name = "Picture6", .exercise = 2, .position = 1, .accepts = {"Image11"}, .source = "Image11", .rect = {2760, 2400, 540, 540}},
    {.name = "Picture7", .exercise = 2, .position = 2, .accepts = {"Image12"}, .source = "Image12", .rect = {2760, 2880, 540, 540}},
    {.name = "Picture8", .exercise = 2, .position = 3, .accepts = {LETTERS}, .source = "Image13", .rect = {2760, 3360, 540, 540}},
    {.name = "Picture9", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image14", .rect = {5040, 2400, 540, 540}},
    {.name = "Picture10", .exercise = 3, .position = 2, .accepts = {"Image15"}, .source = "Image15", .rect = {5040, 2880, 540, 540}},
    {.name = "Picture11", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image16", .rect = {7080, 2400, 540, 540}},
    {.name = "Picture12", .exercise = 4, .position = 2, .accepts = {"Image17"}, .source = "Image17", .rect = {7080, 2880, 540, 540}},
    {.name = "Picture13", .exercise = 4, .position = 3, .accepts = {"Image18"}, .source = "Image18", .rect = {7080, 3360, 540, 540}},
};

#undef LETTERS

// No tile has a rect. Image14 and Image16 share both picture and hint1 text, while Image13's hint
// differs. No tile sets hint2. Piece names join the prefix, the example character and a suffix,
// such as p5b1鼎l3.bmp.
constexpr Tile tiles[] = {
    {.name = "Image6", .picture = "p5b1.bmp", .hint1 = "取其本形。"},
    {.name = "Image7", .role = TileRole::Piece, .picture = "p5b1夢n1.bmp"},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5b1夢s3.bmp"},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5b1夢r1.bmp"},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5b1夢s2.bmp"},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5b1矛r1.bmp"},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5b1矛r12.bmp"},
    {.name = "Image13", .picture = "p5b1.bmp", .hint1 = "取其右面垂直而左面以離合扣作一點或一撇如矛字。"},
    {.name = "Image14", .picture = "p5b1.bmp", .hint1 = "更可以省略方法代表壯字的邊傍。"},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5b1壯q1.bmp"},
    {.name = "Image16", .picture = "p5b1.bmp", .hint1 = "更可以省略方法代表壯字的邊傍。"},
    {.name = "Image17", .role = TileRole::Piece, .picture = "p5b1鼎l3.bmp"},
    {.name = "Image18", .role = TileRole::Piece, .picture = "p5b1鼎n1.bmp"},
};

// Label2 sits at x 4680, just right of Image1, which spans x 3840 to 4575. Its rect is 615 wide
// for the two-character caption 左伸.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "左伸", {4680, 600, 615, 375}),
};

// Image1's name is the prefix p5b1 plus _2, placed at x 3840 near the top.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5b1_2.bmp", .rect = {3840, 120, 735, 735}},
};

// band gets group2Look and no rect. Image19 gives both a 780 by 930 rect and pictureWidth 52 and
// pictureHeight 62.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape7"),
    {.name = "Image19", .kind = DecorationKind::Picture, .rect = {8520, 120, 780, 930}, .pictureWidth = 52, .pictureHeight = 62},
};

}  // namespace

// The range 01 to 04 matches the four exercises. hasSecondLine is false and no hintLabel2 is
// given, in step with no tile having hint2. The title rect starts at x -120, left of zero. chooser
// and finishByTyping both name Form60, and group2Look is passed here as it is to band.
const LessonData form9 = withLook(group2Look, {
    .form = "Form9",
    .groupNo = "2",
    .letterNos = {"03"},
    .prefixes = {"p5b1"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母【左伸】﹕", .rect = {-120, 360, 4095, 375}},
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
