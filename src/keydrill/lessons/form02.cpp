// The lesson of the letter 減 (group 1, letter 02): three examples, six boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The three letter tiles; each letter box of the three examples accepts any of them.
#define LETTERS "Image5", "Image7", "Image9"

// Label rects start at y 1200, 240 above their examples at 1440. Each starts 720 right of its
// example, e.g. 1080 + 720 = 1800.
constexpr Exercise exercises[] = {
    {.character = "一", .exampleImage = "Image2", .picture = "p5g1一.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image5"}, .exampleRect = {1080, 1440, 615, 615}, .labelRect = {1800, 1200, 435, 345}},
    {.character = "焦", .exampleImage = "Image3", .picture = "p5g1焦.bmp", .label = {"Label3", 1},
     .boxes = {"Picture2", "Picture3"}, .completedByTyping = "p5g1焦2.bmp", .completedByDrag = "p5g1焦2.bmp",
     .hiddenOnDrag = {"Image6", "Image7"}, .exampleRect = {4080, 1440, 615, 615}, .labelRect = {4800, 1200, 480, 345}},
    {.character = "拜", .exampleImage = "Image4", .picture = "p5g1拜.bmp", .label = {"Label3", 2},
     .boxes = {"Picture4", "Picture5", "Picture6"}, .completedByTyping = "p5g1拜2.bmp", .completedByDrag = "p5g1拜2.bmp",
     .hiddenOnDrag = {"Image8", "Image9", "Image10"}, .exampleRect = {7080, 1440, 615, 615},
     .labelRect = {7800, 1200, 480, 345}},
};

// Unlike Form1, boxes carry their own rects. They form a column under each example, with tops 480
// apart (2520, 3000, 3480).
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image5", .rect = {1320, 2520, 530, 530}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {"Image6"}, .source = "Image6", .rect = {4080, 2520, 530, 530}},
    {.name = "Picture3", .exercise = 2, .position = 2, .accepts = {LETTERS}, .source = "Image7", .rect = {4080, 3000, 530, 530}},
    {.name = "Picture4", .exercise = 3, .position = 1, .accepts = {"Image8"}, .source = "Image8", .rect = {7200, 2520, 530, 530}},
    {.name = "Picture5", .exercise = 3, .position = 2, .accepts = {LETTERS}, .source = "Image9", .rect = {7200, 3000, 530, 530}},
    {.name = "Picture6", .exercise = 3, .position = 3, .accepts = {"Image10"}, .source = "Image10", .rect = {7200, 3480, 530, 530}},
};

#undef LETTERS

// The letter tiles Image5, Image7 and Image9 share p5g1.bmp, and each has a hint; the pieces have
// their own pictures and no hint. Each tile is placed right of its example's box column, e.g.
// Image6 at 5400 beside boxes ending at 4080 + 530 = 4610.
constexpr Tile tiles[] = {
    {.name = "Image5", .picture = "p5g1.bmp", .hint1 = "取其本形", .rect = {2280, 2400, 495, 495}},
    {.name = "Image6", .role = TileRole::Piece, .picture = "p5g1焦l3.bmp", .rect = {5400, 1920, 495, 495}},
    {.name = "Image7", .picture = "p5g1.bmp", .hint1 = "按字母形狀取其為橫向的四個小段以離合功能作四點。",
     .rect = {5400, 2760, 495, 495}},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5g1拜u2.bmp", .rect = {8760, 2280, 495, 495}},
    {.name = "Image9", .picture = "p5g1.bmp", .hint1 = "按字母形狀取其為橫向的四個小段以離合功能作四橫",
     .rect = {8040, 3120, 495, 495}},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5g1拜u1.bmp", .rect = {8520, 3840, 495, 495}},
};

// The name sits right of the letter picture: at 5040, against the picture's end at 4080 + 615 =
// 4695.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "減", {5040, 720, 375, 375}),
};

constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5g1_2.bmp", .rect = {4080, 120, 615, 615}},
};

// The picture's rect, 870 by 840, is exactly 15 times its pictureWidth and pictureHeight of 58 by
// 56.
constexpr Decoration decorations[] = {
    band(group1Look, "Shape1", {0, 0, 10005, 1095}),
    {.name = "Image11", .kind = DecorationKind::Picture, .rect = {8520, 120, 870, 840}, .pictureWidth = 58, .pictureHeight = 56},
};

}  // namespace

// Number entry allows only 0 as the first digit and checks the number against 01 to 03, the three
// examples; the two messages state these same rules. The hint label begins at 1200 + 320 = 1520,
// the bottom of the hint button. It is a narrow column, 280 wide and 5000 tall, at the left edge.
const LessonData form2 = withLook(group1Look, {
    .form = "Form2",
    .groupNo = "1",
    .letterNos = {"02"},
    .prefixes = {"p5g1"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 03 ！"},
    .chooser = "Form59",
    .finishByTyping = "Form59",
    .title = {.control = {"Label4"}, .caption = " 第一組字母【減】﹕", .rect = {120, 360, 3705, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1520, 280, 5000},
    // The load leaves the hint column as designed.
    .hintSetup = {.caption = HintCaption::Untouched, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
