// The lesson of the letters 除, 捺 and 點 (group 1, letters 05, 06 and 07): three columns, one per
// letter, four examples of two boxes each.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// letterNo ties each example to one of the three letters. 千 and 人 are 05 with p5o1 pictures, 久 is
// 06 with p5p1, and 丹 is 07 with p5d1, which is the prefix at the same index in prefixes below.
// Every example has two boxes, and each gives one completed picture used for both typing and drag.
// 丹's example rect is 495 wide where the others are 615.
constexpr Exercise exercises[] = {
    {.character = "千", .exampleImage = "Image2", .picture = "p5o1千.bmp", .label = {"Label7", 0},
     .boxes = {"Picture1", "Picture2"}, .completedByTyping = "p5o1千2.bmp", .completedByDrag = "p5o1千2.bmp",
     .hiddenOnDrag = {"Image4", "Image5"}, .letterNo = "05", .exampleRect = {840, 1680, 615, 615},
     .labelRect = {1560, 1440, 435, 345}},
    {.character = "人", .exampleImage = "Image3", .picture = "p5o1人.bmp", .label = {"Label7", 1},
     .boxes = {"Picture3", "Picture4"}, .completedByTyping = "p5o1人2.bmp", .completedByDrag = "p5o1人2.bmp",
     .hiddenOnDrag = {"Image6", "Image7"}, .letterNo = "05", .exampleRect = {2520, 1680, 615, 615},
     .labelRect = {3240, 1440, 480, 345}},
    {.character = "久", .exampleImage = "Image9", .picture = "p5p1久.bmp", .label = {"Label7", 2},
     .boxes = {"Picture5", "Picture6"}, .completedByTyping = "p5p1久2.bmp", .completedByDrag = "p5p1久2.bmp",
     .hiddenOnDrag = {"Image10", "Image11"}, .letterNo = "06", .exampleRect = {4680, 1680, 615, 615},
     .labelRect = {5400, 1440, 480, 345}},
    {.character = "丹", .exampleImage = "Image13", .picture = "p5d1丹.bmp", .label = {"Label7", 3},
     .boxes = {"Picture7", "Picture8"}, .completedByTyping = "p5d1丹2.bmp", .completedByDrag = "p5d1丹2.bmp",
     .hiddenOnDrag = {"Image14", "Image15"}, .letterNo = "07", .exampleRect = {7080, 1680, 495, 615},
     .labelRect = {7680, 1440, 480, 345}},
};

// A letter box takes the tiles of its own letter only.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {"Image4", "Image6"}, .source = "Image4", .rect = {840, 2640, 540, 540}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image5"}, .source = "Image5", .rect = {840, 3120, 540, 540}},
    {.name = "Picture3", .exercise = 2, .position = 1, .accepts = {"Image4", "Image6"}, .source = "Image6", .rect = {2520, 2640, 540, 540}},
    {.name = "Picture4", .exercise = 2, .position = 2, .accepts = {"Image7"}, .source = "Image7", .rect = {2520, 3120, 540, 540}},
    {.name = "Picture5", .exercise = 3, .position = 1, .accepts = {"Image10"}, .source = "Image10", .rect = {4680, 2520, 540, 540}},
    {.name = "Picture6", .exercise = 3, .position = 2, .accepts = {"Image11"}, .source = "Image11", .rect = {4680, 3000, 540, 540}},
    {.name = "Picture7", .exercise = 4, .position = 1, .accepts = {"Image14"}, .source = "Image14", .rect = {7080, 2520, 540, 540}},
    {.name = "Picture8", .exercise = 4, .position = 2, .accepts = {"Image15"}, .source = "Image15", .rect = {7080, 3000, 540, 540}},
};

// Only Image4 and Image6 share a picture, p5o1.bmp, and both appear in the accepts of Picture1 and
// Picture3, so either 除 tile may fill either first box. The other two letter tiles, Image11 and
// Image15, feed position 2 of their exercises, and each is the only tile its box takes. Image10
// and Image11 are 615 square, the rest 495. Image15 alone sets hint2, and the lesson pairs it with
// a second hint label.
constexpr Tile tiles[] = {
    {.name = "Image4", .picture = "p5o1.bmp", .hint1 = "取其本形。", .rect = {1800, 2280, 495, 495}},
    {.name = "Image5", .role = TileRole::Piece, .picture = "p5o1千a1.bmp", .rect = {1560, 3000, 495, 495}},
    {.name = "Image6", .picture = "p5o1.bmp", .hint1 = "取其本形。", .rect = {3480, 2400, 495, 495}},
    {.name = "Image7", .role = TileRole::Piece, .picture = "p5o1人p1.bmp", .rect = {3120, 3120, 495, 495}},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5p1久r1.bmp", .rect = {5760, 2160, 615, 615}},
    {.name = "Image11", .picture = "p5p1.bmp", .hint1 = "取其本形。", .rect = {5640, 2880, 615, 615}},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5d1丹k1.bmp", .rect = {8160, 2160, 495, 495}},
    {.name = "Image15", .picture = "p5d1.bmp", .hint1 = "取其本形。按照晶格選字母的原則︵由外至內︶，",
     .hint2 = "所以最後才選點。", .rect = {7800, 3000, 495, 495}},
};

// The second letter's name label calls it 撇.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "除", {2400, 960, 375, 375}),
    letterName({"Label3"}, "撇", {5640, 960, 375, 375}),
    letterName({"Label4"}, "點", {8063, 1000, 375, 375}),
};

// There is one picture per letter, each named from its prefix plus _2. They sit at x 1560, 4680
// and 7080, over the three columns.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5o1_2.bmp", .rect = {1560, 480, 735, 735}},
    {.name = "Image8", .picture = "p5p1_2.bmp", .rect = {4680, 480, 735, 735}},
    {.name = "Image12", .picture = "p5d1_2.bmp", .rect = {7080, 480, 735, 735}},
};

// Line1 at x 4080 falls between 人's example (2520 to 3135) and 久's at 4680. Line2 at x 6720 falls
// between 久's (4680 to 5295) and 丹's at 7080. Together they split the three letters' columns. Both
// run 5400 down from y 1440 and share color and width. The band here is 1455 high.
constexpr Decoration decorations[] = {
    band(group1Look, "Shape7", {0, 0, 10005, 1455}),
    {.name = "Line1", .kind = DecorationKind::Line, .rect = {4080, 1440, 0, 5400}, .borderColor = 0x000080, .borderWidth = 2},
    {.name = "Line2", .kind = DecorationKind::Line, .rect = {6720, 1440, 0, 5400}, .borderColor = 0x000080, .borderWidth = 2},
};

}  // namespace

// letterNos and prefixes hold three entries each, matched by index. The range 01 to 04 counts the
// four exercises, not the three letters. Because Image15 has a second hint line, this lesson gives
// hintLabel2, Label6. Its rect sits beside the first label at x 360 against 120, with the same y
// 1875 and height 4560, and hasSecondLine stays at its default.
const LessonData form5 = withLook(group1Look, {
    .form = "Form5",
    .groupNo = "1",
    .letterNos = {"05", "06", "07"},
    .prefixes = {"p5o1", "p5p1", "p5d1"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！"},
    .chooser = "Form59",
    .finishByTyping = "Form59",
    .title = {.control = {"Label5"}, .caption = " 第一組字母﹕", .rect = {3720, 0, 2535, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1560, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabel2 = {"Label6"},
    .hintLabelRect = {120, 1875, 285, 4560},
    .hintLabel2Rect = {360, 1875, 280, 4560},
    .hintSetup = {.caption = HintCaption::Empty},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
