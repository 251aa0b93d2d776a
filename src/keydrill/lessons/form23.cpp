// The lesson of the letter 上山 (group 2, letter 19): five examples in one row, eight boxes. Three
// examples have one box each and no completed picture.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Lists the five tiles without the Piece role, which all show p5i2.bmp. The letter box is position
// 1 in every exercise except 經, where it is position 2 between two pieces. Image11 is narrower, at
// 375, than the other letter tiles at 495.
#define LETTERS "Image7", "Image9", "Image11", "Image13", "Image14"

// Examples here are 615 square, and each label sits 720 past its example on the first coordinate:
// 840 → 1560 for 不. 不, 爪 and 瓜 each list a single box and a single hidden tile, and they set
// neither completedByTyping nor completedByDrag.
constexpr Exercise exercises[] = {
    {.character = "不", .exampleImage = "Image2", .picture = "p5i2不.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image7"}, .exampleRect = {840, 1440, 615, 615}, .labelRect = {1560, 1200, 435, 345}},
    {.character = "經", .exampleImage = "Image3", .picture = "p5i2經.bmp", .label = {"Label3", 1},
     .boxes = {"Picture2", "Picture3", "Picture4"}, .completedByTyping = "p5i2經2.bmp", .completedByDrag = "p5i2經2.bmp",
     .hiddenOnDrag = {"Image8", "Image9", "Image10"}, .exampleRect = {2400, 1440, 615, 615},
     .labelRect = {3120, 1200, 480, 345}},
    {.character = "采", .exampleImage = "Image4", .picture = "p5i2采.bmp", .label = {"Label3", 2},
     .boxes = {"Picture5", "Picture6"}, .completedByTyping = "p5i2采2.bmp", .completedByDrag = "p5i2采2.bmp",
     .hiddenOnDrag = {"Image11", "Image12"}, .exampleRect = {4080, 1440, 615, 615}, .labelRect = {4800, 1200, 480, 345}},
    {.character = "爪", .exampleImage = "Image5", .picture = "p5i2爪.bmp", .label = {"Label3", 3}, .boxes = {"Picture7"},
     .hiddenOnDrag = {"Image13"}, .exampleRect = {5640, 1440, 615, 615}, .labelRect = {6360, 1200, 480, 345}},
    {.character = "瓜", .exampleImage = "Image6", .picture = "p5i2瓜.bmp", .label = {"Label3", 4}, .boxes = {"Picture8"},
     .hiddenOnDrag = {"Image14"}, .exampleRect = {7440, 1440, 615, 615}, .labelRect = {8160, 1200, 480, 345}},
};

// The boxes start at 2400, which is 960 past the example row at 1440, and they step 480, so 經's
// third box lands at 2400 + 2 × 480 = 3360. Every box with the LETTERS list names a letter tile as
// its source. The rows with one box per exercise, Picture1, Picture7 and Picture8, are letter
// boxes.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image7", .rect = {840, 2400, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {"Image8"}, .source = "Image8", .rect = {2400, 2400, 550, 550}},
    {.name = "Picture3", .exercise = 2, .position = 2, .accepts = {LETTERS}, .source = "Image9", .rect = {2400, 2880, 550, 550}},
    {.name = "Picture4", .exercise = 2, .position = 3, .accepts = {"Image10"}, .source = "Image10", .rect = {2400, 3360, 550, 550}},
    {.name = "Picture5", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image11", .rect = {4080, 2400, 550, 550}},
    {.name = "Picture6", .exercise = 3, .position = 2, .accepts = {"Image12"}, .source = "Image12", .rect = {4080, 2880, 550, 550}},
    {.name = "Picture7", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image13", .rect = {5640, 2400, 550, 550}},
    {.name = "Picture8", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image14", .rect = {7440, 2400, 550, 550}},
};

#undef LETTERS

// The five letter tiles show the same picture; their hints tell which example each serves.
constexpr Tile tiles[] = {
    {.name = "Image7", .picture = "p5i2.bmp", .hint1 = "取形作不字。", .rect = {1560, 2400, 495, 495}},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5i2經e2.bmp", .rect = {3240, 2280, 495, 495}},
    {.name = "Image9", .picture = "p5i2.bmp", .hint1 = "以省略作經字右上方。", .rect = {3120, 2880, 495, 495}},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5i2經x3.bmp", .rect = {3240, 3480, 495, 495}},
    {.name = "Image11", .picture = "p5i2.bmp", .hint1 = "取其本形。", .rect = {4920, 2520, 375, 495}},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5i2采t2.bmp", .rect = {4680, 3120, 375, 375}},
    {.name = "Image13", .picture = "p5i2.bmp", .hint1 = "取其本形作爪字。", .rect = {6480, 2400, 495, 495}},
    {.name = "Image14", .picture = "p5i2.bmp", .hint1 = "以省略作瓜字。", .rect = {8280, 2160, 495, 495}},
};

constexpr TextLabel names[] = {
    letterName({"Label2"}, "上山", {4800, 600, 480, 240}),
};

// Like form22's Image1, it sets stretch, here with a square of 735.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5i2_2.bmp", .rect = {3960, 120, 735, 735}, .stretch = true},
};

// The picture decoration's rect is fifteen times its picture size: 53 × 15 = 795 and 54 × 15 =
// 810. The band starts at −240 and is 1335 on its fourth number, deeper than in form21 and form22.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1", {0, -240, 10005, 1335}),
    {.name = "Image15", .kind = DecorationKind::Picture, .rect = {8520, 120, 795, 810}, .pictureWidth = 53, .pictureHeight = 54},
};

}  // namespace

// The upper bound 05 in rangeMessage matches the five exercises. The hint label begins at 1200 +
// 320 = 1520, which is the hint button's second coordinate plus its fourth number. The title
// starts at 0 on its first coordinate, whereas form21 and form22 use 120.
const LessonData form23 = withLook(group2Look, {
    .form = "Form23",
    .groupNo = "2",
    .letterNos = {"19"},
    .prefixes = {"p5i2"},
    // Only code positions 1 to 3 are compared; a later letter is taken unread.
    .typingPositions = 3,
    // An accepted number leaves the entry waiting for a second digit.
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 05 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母【上山】﹕", .rect = {0, 360, 4095, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1520, 285, 4455},
    .hintSetup = {.caption = HintCaption::Untouched, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
