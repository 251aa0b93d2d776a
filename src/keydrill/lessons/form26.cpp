// The lesson of the letter 右山 (group 2, letter 22): four examples, twelve boxes; its letter-choice
// menu marks a lower-case access key.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The four tiles named here are the only ones without the Piece role, one for each exercise. Each
// is the source of exactly one box, and all four letter boxes list the whole set as accepts, while
// every other box lists only its own source tile.
#define LETTERS "Image6", "Image10", "Image12", "Image15"

// hiddenOnDrag names the source tiles of the exercise's boxes in box order, and label pairs Label3
// with the exercise's zero-based place in this array. The rects read as left, top, width, height.
// Each label starts 720 right of its example (1080 + 720 = 1800, 7320 + 720 = 8040), and an
// example's left edge is also the left edge of its boxes.
constexpr Exercise exercises[] = {
    {.character = "非", .exampleImage = "Image2", .picture = "p5l2非.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2"}, .completedByTyping = "p5l2非2.bmp", .completedByDrag = "p5l2非2.bmp",
     .hiddenOnDrag = {"Image6", "Image7"}, .exampleRect = {1080, 1440, 615, 615}, .labelRect = {1800, 1200, 435, 345}},
    {.character = "家", .exampleImage = "Image3", .picture = "p5l2家.bmp", .label = {"Label3", 1},
     .boxes = {"Picture3", "Picture4", "Picture5", "Picture6"}, .completedByTyping = "p5l2家2.bmp",
     .completedByDrag = "p5l2家2.bmp", .hiddenOnDrag = {"Image8", "Image9", "Image10", "Image11"},
     .exampleRect = {3120, 1440, 615, 615}, .labelRect = {3840, 1200, 480, 345}},
    {.character = "羽", .exampleImage = "Image4", .picture = "p5l2羽.bmp", .label = {"Label3", 2},
     .boxes = {"Picture7", "Picture8"}, .completedByTyping = "p5l2羽2.bmp", .completedByDrag = "p5l2羽2.bmp",
     .hiddenOnDrag = {"Image12", "Image13"}, .exampleRect = {5280, 1440, 615, 615}, .labelRect = {6000, 1200, 480, 345}},
    {.character = "門", .exampleImage = "Image5", .picture = "p5l2門.bmp", .label = {"Label3", 3},
     .boxes = {"Picture9", "Picture10", "Picture11", "Picture12"}, .completedByTyping = "p5l2門2.bmp",
     .completedByDrag = "p5l2門2.bmp", .hiddenOnDrag = {"Image14", "Image15", "Image16", "Image17"},
     .exampleRect = {7320, 1440, 615, 615}, .labelRect = {8040, 1200, 480, 345}},
};

// exercise is the one-based place of the owning exercise in exercises, and position is the box's
// one-based place in that exercise's boxes list. The source is the tile at the same place in
// hiddenOnDrag. Boxes of one exercise step down by 480, for example 2280, 2760, 3240 and 3720 for
// exercise 2. The letter box can sit at any position: third in exercise 2, second in exercise 4.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image6", .rect = {1080, 2400, 550, 550}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image7"}, .source = "Image7", .rect = {1080, 2880, 550, 550}},
    {.name = "Picture3", .exercise = 2, .position = 1, .accepts = {"Image8"}, .source = "Image8", .rect = {3120, 2280, 550, 550}},
    {.name = "Picture4", .exercise = 2, .position = 2, .accepts = {"Image9"}, .source = "Image9", .rect = {3120, 2760, 550, 550}},
    {.name = "Picture5", .exercise = 2, .position = 3, .accepts = {LETTERS}, .source = "Image10", .rect = {3120, 3240, 550, 550}},
    {.name = "Picture6", .exercise = 2, .position = 4, .accepts = {"Image11"}, .source = "Image11", .rect = {3120, 3720, 550, 550}},
    {.name = "Picture7", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image12", .rect = {5280, 2400, 550, 550}},
    {.name = "Picture8", .exercise = 3, .position = 2, .accepts = {"Image13"}, .source = "Image13", .rect = {5280, 2880, 550, 550}},
    {.name = "Picture9", .exercise = 4, .position = 1, .accepts = {"Image14"}, .source = "Image14", .rect = {7320, 2400, 550, 550}},
    {.name = "Picture10", .exercise = 4, .position = 2, .accepts = {LETTERS}, .source = "Image15", .rect = {7320, 2880, 550, 550}},
    {.name = "Picture11", .exercise = 4, .position = 3, .accepts = {"Image16"}, .source = "Image16", .rect = {7320, 3360, 550, 550}},
    {.name = "Picture12", .exercise = 4, .position = 4, .accepts = {"Image17"}, .source = "Image17", .rect = {7320, 3840, 550, 550}},
};

#undef LETTERS

// Image6 to Image17 follow the example images Image2 to Image5, one tile per box in box order.
// Each Piece tile has its own picture, while the four letter tiles share p5l2.bmp and the same
// hint1.
constexpr Tile tiles[] = {
    {.name = "Image6", .picture = "p5l2.bmp", .hint1 = "取其形。", .rect = {1920, 1920, 495, 495}},
    {.name = "Image7", .role = TileRole::Piece, .picture = "p5l2非j2.bmp", .rect = {1800, 2520, 495, 495}},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5l2家r1.bmp", .rect = {4080, 2040, 495, 495}},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5l2家g1.bmp", .rect = {3840, 2640, 495, 495}},
    {.name = "Image10", .picture = "p5l2.bmp", .hint1 = "取其形。", .rect = {4440, 2880, 495, 495}},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5l2家f1.bmp", .rect = {3840, 3480, 495, 495}},
    {.name = "Image12", .picture = "p5l2.bmp", .hint1 = "取其形。", .rect = {6240, 1920, 495, 495}},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5l2羽l2.bmp", .rect = {6000, 2640, 495, 495}},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5l2門u1.bmp", .rect = {8280, 2040, 495, 495}},
    {.name = "Image15", .picture = "p5l2.bmp", .hint1 = "取其形。", .rect = {8040, 2640, 495, 495}},
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5l2門j2.bmp", .rect = {8760, 2880, 495, 495}},
    {.name = "Image17", .role = TileRole::Piece, .picture = "p5l2門v1.bmp", .rect = {8040, 3360, 495, 495}},
};

// The name label starts at 5280, just right of Image1, which spans 4440 to 4440 + 735 = 5175
// across.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "右山", {5280, 600, 480, 240}),
};

constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5l2_2.bmp", .rect = {4440, 120, 735, 735}},
};

// The band spans 0 + 10005 = 10005, the clientWidth below, and is 1215 high; the hint button
// starts under it at 1320. Image18's rect is 15 times its picture size: 58 × 15 = 870 and 56 × 15
// = 840.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1", {0, 0, 10005, 1215}),
    {.name = "Image18", .kind = DecorationKind::Picture, .rect = {8400, 240, 870, 840}, .pictureWidth = 58, .pictureHeight = 56},
};

}  // namespace

// clientHeight matches the bottom of the hint column: 1620 + 5175 = 6795. The range message's 04
// follows the four exercises, so it has to change when the exercise count does. With fewer than
// ten exercises, 0 is the only first digit an entry can have.
const LessonData form26 = withLook(group2Look, {
    .form = "Form26",
    .groupNo = "2",
    .letterNos = {"22"},
    .prefixes = {"p5l2"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    // Its controls reach this far.
    .clientWidth = 10005,
    .clientHeight = 6795,
    .menus = {.chosechar = "字母選擇[&c]"},
    .title = {.control = {"Label4"}, .caption = " 第二組字母【右山】﹕", .rect = {240, 480, 4095, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1320, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1620, 285, 5175},
    .hintSetup = {.caption = HintCaption::Hint, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
