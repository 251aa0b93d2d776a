// The lesson of the letter 右開 (group 2, letter 18): five examples in one row, 17 boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Lists the five tiles without the Piece role, all showing p5l1.bmp with the same hint1. The
// letter box is position 1 in exercises 1, 3 and 5, and position 2 in exercises 2 and 4. Any
// listed tile fits any of them.
#define LETTERS "Image7", "Image10", "Image12", "Image18", "Image22"

// All five examples share the second coordinate 1440, forming one row. Each label sits 600 past
// its example on the first coordinate and 240 before it on the second: for 北, 840 → 1440 and 1440
// → 1200. 發 and 假 have five boxes each, the most in this lesson.
constexpr Exercise exercises[] = {
    {.character = "北", .exampleImage = "Image2", .picture = "p5l1北.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2"}, .completedByTyping = "p5l1北2.bmp", .completedByDrag = "p5l1北2.bmp",
     .hiddenOnDrag = {"Image7", "Image8"}, .exampleRect = {840, 1440, 495, 495}, .labelRect = {1440, 1200, 435, 345}},
    {.character = "勺", .exampleImage = "Image3", .picture = "p5l1勺.bmp", .label = {"Label3", 1},
     .boxes = {"Picture3", "Picture4", "Picture5"}, .completedByTyping = "p5l1勺2.bmp", .completedByDrag = "p5l1勺2.bmp",
     .hiddenOnDrag = {"Image9", "Image10", "Image11"}, .exampleRect = {2400, 1440, 495, 495},
     .labelRect = {3000, 1200, 480, 345}},
    {.character = "發", .exampleImage = "Image4", .picture = "p5l1發.bmp", .label = {"Label3", 2},
     .boxes = {"Picture6", "Picture7", "Picture8", "Picture9", "Picture10"}, .completedByTyping = "p5l1發2.bmp",
     .completedByDrag = "p5l1發2.bmp", .hiddenOnDrag = {"Image12", "Image13", "Image14", "Image15", "Image16"},
     .exampleRect = {4080, 1440, 495, 495}, .labelRect = {4680, 1200, 480, 345}},
    {.character = "假", .exampleImage = "Image5", .picture = "p5l1假.bmp", .label = {"Label3", 3},
     .boxes = {"Picture11", "Picture12", "Picture13", "Picture14", "Picture15"}, .completedByTyping = "p5l1假2.bmp",
     .completedByDrag = "p5l1假2.bmp", .hiddenOnDrag = {"Image17", "Image18", "Image19", "Image20", "Image21"},
     .exampleRect = {5880, 1440, 495, 495}, .labelRect = {6480, 1200, 480, 345}},
    {.character = "兆", .exampleImage = "Image6", .picture = "p5l1兆.bmp", .label = {"Label3", 4},
     .boxes = {"Picture16", "Picture17"}, .completedByTyping = "p5l1兆2.bmp", .completedByDrag = "p5l1兆2.bmp",
     .hiddenOnDrag = {"Image22", "Image23"}, .exampleRect = {7560, 1440, 495, 495}, .labelRect = {8160, 1200, 480, 345}},
};

// The boxes of an exercise share its example's first coordinate and start at 2160, which is 720
// past the example row at 1440. They step 480, so the fifth boxes of 發 and 假 stand at 2160 + 4 ×
// 480 = 4080. Each row's position must match its place in the exercise's boxes list, and its
// source must match the same place in hiddenOnDrag.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image7", .rect = {840, 2160, 550, 550}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image8"}, .source = "Image8", .rect = {840, 2640, 550, 550}},
    {.name = "Picture3", .exercise = 2, .position = 1, .accepts = {"Image9"}, .source = "Image9", .rect = {2400, 2160, 550, 550}},
    {.name = "Picture4", .exercise = 2, .position = 2, .accepts = {LETTERS}, .source = "Image10", .rect = {2400, 2640, 550, 550}},
    {.name = "Picture5", .exercise = 2, .position = 3, .accepts = {"Image11"}, .source = "Image11", .rect = {2400, 3120, 550, 550}},
    {.name = "Picture6", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image12", .rect = {4080, 2160, 550, 550}},
    {.name = "Picture7", .exercise = 3, .position = 2, .accepts = {"Image13"}, .source = "Image13", .rect = {4080, 2640, 550, 550}},
    {.name = "Picture8", .exercise = 3, .position = 3, .accepts = {"Image14"}, .source = "Image14", .rect = {4080, 3120, 550, 550}},
    {.name = "Picture9", .exercise = 3, .position = 4, .accepts = {"Image15"}, .source = "Image15", .rect = {4080, 3600, 550, 550}},
    {.name = "Picture10", .exercise = 3, .position = 5, .accepts = {"Image16"}, .source = "Image16", .rect = {4080, 4080, 550, 550}},
    {.name = "Picture11", .exercise = 4, .position = 1, .accepts = {"Image17"}, .source = "Image17", .rect = {5880, 2160, 550, 550}},
    {.name = "Picture12", .exercise = 4, .position = 2, .accepts = {LETTERS}, .source = "Image18", .rect = {5880, 2640, 550, 550}},
    {.name = "Picture13", .exercise = 4, .position = 3, .accepts = {"Image19"}, .source = "Image19", .rect = {5880, 3120, 550, 550}},
    {.name = "Picture14", .exercise = 4, .position = 4, .accepts = {"Image20"}, .source = "Image20", .rect = {5880, 3600, 550, 550}},
    {.name = "Picture15", .exercise = 4, .position = 5, .accepts = {"Image21"}, .source = "Image21", .rect = {5880, 4080, 550, 550}},
    {.name = "Picture16", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image22", .rect = {7560, 2160, 550, 550}},
    {.name = "Picture17", .exercise = 5, .position = 2, .accepts = {"Image23"}, .source = "Image23", .rect = {7560, 2640, 550, 550}},
};

#undef LETTERS

// Tiles follow the order of the boxes they feed, each at 495 square. The letter tiles Image7,
// Image10, Image12, Image18 and Image22 share one picture and one hint1, so only their rects set
// them apart. The 發 pieces use the suffixes j1, x4, i1 and h1 under this lesson's prefix.
constexpr Tile tiles[] = {
    {.name = "Image7", .picture = "p5l1.bmp", .hint1 = "取其本形。", .rect = {1440, 2160, 495, 495}},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5l1北j1.bmp", .rect = {1680, 2760, 495, 495}},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5l1勺o1.bmp", .rect = {3120, 2040, 495, 495}},
    {.name = "Image10", .picture = "p5l1.bmp", .hint1 = "取其本形。", .rect = {3360, 2640, 495, 495}},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5l1勺g1.bmp", .rect = {3120, 3240, 495, 495}},
    {.name = "Image12", .picture = "p5l1.bmp", .hint1 = "取其本形。", .rect = {5040, 1920, 495, 495}},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5l1發j1.bmp", .rect = {4680, 2520, 495, 495}},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5l1發x4.bmp", .rect = {5160, 2880, 495, 495}},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5l1發i1.bmp", .rect = {4680, 3480, 495, 495}},
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5l1發h1.bmp", .rect = {4920, 4080, 495, 495}},
    {.name = "Image17", .role = TileRole::Piece, .picture = "p5l1假c1.bmp", .rect = {6720, 1680, 495, 495}},
    {.name = "Image18", .picture = "p5l1.bmp", .hint1 = "取其本形。", .rect = {6600, 2280, 495, 495}},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5l1假j1.bmp", .rect = {6840, 2880, 495, 495}},
    // The taught letter as a part of 假: a piece, without a hint, that the letter boxes refuse.
    {.name = "Image20", .role = TileRole::Piece, .picture = "p5l1假l1.bmp", .rect = {6480, 3360, 495, 495}},
    {.name = "Image21", .role = TileRole::Piece, .picture = "p5l1假h1.bmp", .rect = {7080, 3720, 495, 495}},
    {.name = "Image22", .picture = "p5l1.bmp", .hint1 = "取其本形。", .rect = {8280, 1800, 495, 495}},
    {.name = "Image23", .role = TileRole::Piece, .picture = "p5l1兆j1.bmp", .rect = {8400, 2520, 495, 495}},
};

// letterName receives its rect explicitly. Its first coordinate, 5040, is the same as in form21.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "右開", {5040, 840, 480, 240}),
};

// Sets stretch, which form21's Image1 leaves unset, and uses a rect that is not square: 735 by
// 615.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5l1_2.bmp", .rect = {4080, 240, 735, 615}, .stretch = true},
};

// The picture decoration's rect is fifteen times its picture size: 51 × 15 = 765 and 56 × 15 =
// 840. This band starts at 0 rather than at a negative coordinate.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1", {0, 0, 10005, 1215}),
    {.name = "Image24", .kind = DecorationKind::Picture, .rect = {8520, 240, 765, 840}, .pictureWidth = 51, .pictureHeight = 56},
};

}  // namespace

// The upper bound 05 in rangeMessage matches the five exercises. The hint label begins at 1320 +
// 320 = 1640, right after the hint button's second coordinate plus its fourth number. The title
// sits at 480, which is 120 lower than in form21, following the example row that also moved down.
const LessonData form22 = withLook(group2Look, {
    .form = "Form22",
    .groupNo = "2",
    .letterNos = {"18"},
    .prefixes = {"p5l1"},
    // An accepted number leaves the entry waiting for a second digit.
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 05 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母【右開】﹕", .rect = {120, 480, 4095, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1320, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1640, 285, 4455},
    .hintSetup = {.caption = HintCaption::Untouched, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
