// The lesson of the letter 田 (group 3, letter 31): nine one-box examples, then three longer ones,
// in two rows of six.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The twelve tiles whose picture is the bare p5o3.bmp: Image14 to Image22, then Image24, Image26
// and Image30. A box that accepts this list takes any of them, so in this lesson any letter tile
// fills any letter box.
#define LETTERS                                                                                                \
    "Image14", "Image15", "Image16", "Image17", "Image18", "Image19", "Image20", "Image21", "Image22", "Image24", \
        "Image26", "Image30"

// Row k has label index k - 1 and is exercise k in the box table. The first nine rows each have a
// single letter box and no completed picture. The last three have two or three boxes and one
// completed picture used for both typing and dragging. The rows form two lines of six: the top
// line has examples at y = 1200 with labels at 1080, and the bottom line has them at 3120 with
// labels at 3000. In both lines x runs 600, 1920, 3360, 4920, 6480, 7920, and each label sits 720
// to the right (600 + 720 = 1320).
constexpr Exercise exercises[] = {
    {.character = "田", .exampleImage = "Image2", .picture = "p5o3田.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image14"}, .exampleRect = {600, 1200, 615, 615}, .labelRect = {1320, 1080, 390, 345}},
    {.character = "由", .exampleImage = "Image3", .picture = "p5o3由.bmp", .label = {"Label3", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image15"}, .exampleRect = {1920, 1200, 615, 615}, .labelRect = {2640, 1080, 480, 345}},
    {.character = "甲", .exampleImage = "Image4", .picture = "p5o3甲.bmp", .label = {"Label3", 2}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image16"}, .exampleRect = {3360, 1200, 615, 615}, .labelRect = {4080, 1080, 480, 345}},
    {.character = "申", .exampleImage = "Image5", .picture = "p5o3申.bmp", .label = {"Label3", 3}, .boxes = {"Picture4"},
     .hiddenOnDrag = {"Image17"}, .exampleRect = {4920, 1200, 615, 615}, .labelRect = {5640, 1080, 480, 345}},
    {.character = "冉", .exampleImage = "Image6", .picture = "p5o3冉.bmp", .label = {"Label3", 4}, .boxes = {"Picture5"},
     .hiddenOnDrag = {"Image18"}, .exampleRect = {6480, 1200, 615, 615}, .labelRect = {7200, 1080, 480, 345}},
    {.character = "用", .exampleImage = "Image7", .picture = "p5o3用.bmp", .label = {"Label3", 5}, .boxes = {"Picture6"},
     .hiddenOnDrag = {"Image19"}, .exampleRect = {7920, 1200, 615, 615}, .labelRect = {8640, 1080, 480, 345}},
    {.character = "母", .exampleImage = "Image8", .picture = "p5o3母.bmp", .label = {"Label3", 6}, .boxes = {"Picture7"},
     .hiddenOnDrag = {"Image20"}, .exampleRect = {600, 3120, 615, 615}, .labelRect = {1320, 3000, 480, 345}},
    {.character = "毋", .exampleImage = "Image9", .picture = "p5o3毋.bmp", .label = {"Label3", 7}, .boxes = {"Picture8"},
     .hiddenOnDrag = {"Image21"}, .exampleRect = {1920, 3120, 615, 615}, .labelRect = {2640, 3000, 480, 345}},
    {.character = "毌", .exampleImage = "Image10", .picture = "p5o3毌.bmp", .label = {"Label3", 8}, .boxes = {"Picture9"},
     .hiddenOnDrag = {"Image22"}, .exampleRect = {3360, 3120, 615, 615}, .labelRect = {4080, 3000, 480, 345}},
    // After 毌, 更 is taken up when its first two boxes are empty, whatever its third holds.
    {.character = "更", .exampleImage = "Image11", .picture = "p5o3更.bmp", .label = {"Label3", 9},
     .boxes = {"Picture10", "Picture11", "Picture12"}, .completedByTyping = "p5o3更2.bmp", .completedByDrag = "p5o3更2.bmp",
     .hiddenOnDrag = {"Image23", "Image24", "Image25"}, .emptyForCurrent = {"Picture10", "Picture11"},
     .exampleRect = {4920, 3120, 615, 615}, .labelRect = {5640, 3000, 480, 345}},
    {.character = "貫", .exampleImage = "Image12", .picture = "p5o3貫.bmp", .label = {"Label3", 10},
     .boxes = {"Picture13", "Picture14"}, .completedByTyping = "p5o3貫2.bmp", .completedByDrag = "p5o3貫2.bmp",
     .hiddenOnDrag = {"Image26", "Image27"}, .exampleRect = {6480, 3120, 615, 615}, .labelRect = {7200, 3000, 480, 345}},
    {.character = "黃", .exampleImage = "Image13", .picture = "p5o3黃.bmp", .label = {"Label3", 11},
     .boxes = {"Picture15", "Picture16", "Picture17"}, .completedByTyping = "p5o3黃2.bmp", .completedByDrag = "p5o3黃2.bmp",
     .hiddenOnDrag = {"Image28", "Image29", "Image30"}, .exampleRect = {7920, 3120, 615, 615},
     .labelRect = {8640, 3000, 480, 345}},
};

// The first box of each example sits 840 below the example's top edge (1200 to 2040, 3120 to
// 3960), and further boxes drop by 480 each (3960, 4440, 4920). Only exercises 10 to 12 mix a
// letter box with piece boxes, and the letter comes at a different place in each: second in 更
// (Picture11), first in 貫 (Picture13) and third in 黃 (Picture17). In every example, hiddenOnDrag
// lists the boxes' sources in box order.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image14", .rect = {600, 2040, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image15", .rect = {1920, 2040, 550, 550}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image16", .rect = {3360, 2040, 550, 550}},
    {.name = "Picture4", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image17", .rect = {4920, 2040, 550, 550}},
    {.name = "Picture5", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image18", .rect = {6480, 2040, 550, 550}},
    {.name = "Picture6", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image19", .rect = {7920, 2040, 550, 550}},
    {.name = "Picture7", .exercise = 7, .position = 1, .accepts = {LETTERS}, .source = "Image20", .rect = {600, 3960, 550, 550}},
    {.name = "Picture8", .exercise = 8, .position = 1, .accepts = {LETTERS}, .source = "Image21", .rect = {1920, 3960, 550, 550}},
    {.name = "Picture9", .exercise = 9, .position = 1, .accepts = {LETTERS}, .source = "Image22", .rect = {3360, 3960, 550, 550}},
    {.name = "Picture10", .exercise = 10, .position = 1, .accepts = {"Image23"}, .source = "Image23", .rect = {4920, 3960, 550, 550}},
    {.name = "Picture11", .exercise = 10, .position = 2, .accepts = {LETTERS}, .source = "Image24", .rect = {4920, 4440, 550, 550}},
    {.name = "Picture12", .exercise = 10, .position = 3, .accepts = {"Image25"}, .source = "Image25", .rect = {4920, 4920, 550, 550}},
    {.name = "Picture13", .exercise = 11, .position = 1, .accepts = {LETTERS}, .source = "Image26", .rect = {6480, 3960, 550, 550}},
    {.name = "Picture14", .exercise = 11, .position = 2, .accepts = {"Image27"}, .source = "Image27", .rect = {6480, 4440, 550, 550}},
    {.name = "Picture15", .exercise = 12, .position = 1, .accepts = {"Image28"}, .source = "Image28", .rect = {7920, 3960, 550, 550}},
    {.name = "Picture16", .exercise = 12, .position = 2, .accepts = {"Image29"}, .source = "Image29", .rect = {7920, 4440, 550, 550}},
    {.name = "Picture17", .exercise = 12, .position = 3, .accepts = {LETTERS}, .source = "Image30", .rect = {7920, 4920, 550, 550}},
};

#undef LETTERS

// Hint carried by eleven of the twelve letter tiles. The tile of the first example, 田 itself, has
// 取其本形。 written out instead.
#define STRETCHED "以伸離成形。"

// The tiles with role Piece (Image23, Image25, Image27, Image28 and Image29) are each accepted by
// exactly one box, which takes nothing else. All the others show p5o3.bmp and are the LETTERS
// tiles. Image14 alone is narrower, at 375 wide, than the other tiles, which are 495.
constexpr Tile tiles[] = {
    {.name = "Image14", .picture = "p5o3.bmp", .hint1 = "取其本形。", .rect = {1320, 1800, 375, 495}},
    {.name = "Image15", .picture = "p5o3.bmp", .hint1 = STRETCHED, .rect = {2640, 1920, 495, 495}},
    {.name = "Image16", .picture = "p5o3.bmp", .hint1 = STRETCHED, .rect = {4080, 1800, 495, 495}},
    {.name = "Image17", .picture = "p5o3.bmp", .hint1 = STRETCHED, .rect = {5640, 1800, 495, 495}},
    {.name = "Image18", .picture = "p5o3.bmp", .hint1 = STRETCHED, .rect = {7200, 1800, 495, 495}},
    {.name = "Image19", .picture = "p5o3.bmp", .hint1 = STRETCHED, .rect = {8760, 1800, 495, 495}},
    {.name = "Image20", .picture = "p5o3.bmp", .hint1 = STRETCHED, .rect = {1320, 3720, 495, 495}},
    {.name = "Image21", .picture = "p5o3.bmp", .hint1 = STRETCHED, .rect = {2640, 3720, 495, 495}},
    {.name = "Image22", .picture = "p5o3.bmp", .hint1 = STRETCHED, .rect = {4080, 3720, 495, 495}},
    {.name = "Image23", .role = TileRole::Piece, .picture = "p5o3更g1.bmp", .rect = {5640, 3600, 495, 495}},
    {.name = "Image24", .picture = "p5o3.bmp", .hint1 = STRETCHED, .rect = {5760, 4200, 495, 495}},
    {.name = "Image25", .role = TileRole::Piece, .picture = "p5o3更p1.bmp", .rect = {5640, 4800, 495, 495}},
    {.name = "Image26", .picture = "p5o3.bmp", .hint1 = STRETCHED, .rect = {7320, 3720, 495, 495}},
    {.name = "Image27", .role = TileRole::Piece, .picture = "p5o3貫l3.bmp", .rect = {7320, 4440, 495, 495}},
    {.name = "Image28", .role = TileRole::Piece, .picture = "p5o3黃k1.bmp", .rect = {8880, 3600, 495, 495}},
    {.name = "Image29", .role = TileRole::Piece, .picture = "p5o3黃g1.bmp", .rect = {8520, 4320, 495, 495}},
    {.name = "Image30", .picture = "p5o3.bmp", .hint1 = STRETCHED, .rect = {8640, 5040, 495, 495}},
};

#undef STRETCHED

// A one-character name, so its rect is 240 by 240.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "田", {5160, 600, 240, 240}),
};

// Image1 ends at x = 5055 (4200 + 855), to the left of the name label at 5160.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5o3_2.bmp", .rect = {4200, 120, 855, 735}},
};

// As in the other lesson, the picture size keeps the rect's proportions: 645 / 43 = 15 and 795 /
// 53 = 15.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7"),
    {.name = "Image31", .kind = DecorationKind::Picture, .rect = {8640, 240, 645, 795}, .pictureWidth = 43, .pictureHeight = 53},
};

}  // namespace

// numberEntry sets no firstDigits or firstDigitMessage here, so those fields keep LessonData's
// defaults. Its range message names 01 to 12, one per exercise. hintSetup gives only
// hasSecondLine, so the caption handling keeps its default. withLook then fills the title and hint
// colours and the hint font flag from group3Look, overwriting any values given for those fields
// here.
const LessonData form57 = withLook(group3Look, {
    .form = "Form57",
    .groupNo = "3",
    .letterNos = {"31"},
    .prefixes = {"p5o3"},
    .numberEntry = {.keepsFirstDigit = false, .stateAfterNumber = -1, .rangeMessage = "輸入錯誤，請重新輸入 01 至 12 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label4"}, .caption = " 第三組字母【田】﹕", .rect = {480, 240, 3705, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1515, 285, 4800},
    .hintSetup = {.hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
