// The lesson of the letters 上加伸 and 下加伸 (group 2, letters 05 and 06): one example of the first
// letter on the left, three of the second on the right, nine boxes. 行 stands twice, with its two
// boxes in either order.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The three tiles of 下加伸 fit any of its letter boxes; 上加伸's box takes its own tile only.
#define LOWER "Image9", "Image13", "Image15"

// letterNo ties each exercise to a letter: 言 is 05 and uses p5r3 pictures, while the rest are 06
// and use p5r2. The second 行 names its files with an extra r (p5r2r行.bmp), so they stay apart from
// the first 行's files. In every exercise, hiddenOnDrag follows the order of its boxes.
constexpr Exercise exercises[] = {
    {.character = "言", .exampleImage = "Image2", .picture = "p5r3言.bmp", .label = {"Label5", 0},
     .boxes = {"Picture1", "Picture2"}, .completedByTyping = "p5r3言2.bmp", .completedByDrag = "p5r3言2.bmp",
     .hiddenOnDrag = {"Image3", "Image4"}, .letterNo = "05", .exampleRect = {1320, 1440, 495, 495},
     .labelRect = {2040, 1320, 435, 345}},
    {.character = "行", .exampleImage = "Image6", .picture = "p5r2行.bmp", .label = {"Label5", 1},
     .boxes = {"Picture3", "Picture4"}, .completedByTyping = "p5r2行2.bmp", .completedByDrag = "p5r2行2.bmp",
     .hiddenOnDrag = {"Image9", "Image10"}, .letterNo = "06", .exampleRect = {3840, 1440, 615, 615},
     .labelRect = {4560, 1320, 480, 345}},
    {.character = "亥", .exampleImage = "Image7", .picture = "p5r2亥.bmp", .label = {"Label5", 2},
     .boxes = {"Picture5", "Picture6", "Picture7"}, .completedByTyping = "p5r2亥2.bmp", .completedByDrag = "p5r2亥2.bmp",
     .hiddenOnDrag = {"Image11", "Image12", "Image13"}, .letterNo = "06", .exampleRect = {5760, 1440, 615, 615},
     .labelRect = {6480, 1320, 480, 345}},
    {.character = "行", .exampleImage = "Image8", .picture = "p5r2r行.bmp", .label = {"Label5", 3},
     .boxes = {"Picture8", "Picture9"}, .completedByTyping = "p5r2r行2.bmp", .completedByDrag = "p5r2r行2.bmp",
     .hiddenOnDrag = {"Image14", "Image15"}, .letterNo = "06", .exampleRect = {7680, 1440, 615, 615},
     .labelRect = {8400, 1320, 480, 345}},
};

// The 行 of exercise 2 has its letter box first (Picture3), and the 行 of exercise 4 has it last
// (Picture9). The boxes are 550 square but stacked 480 apart, for example 2160 then 2640, so they
// overlap by 70. Each box's source is accepted by that box.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {"Image3"}, .source = "Image3", .rect = {1320, 2160, 550, 550}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image4"}, .source = "Image4", .rect = {1320, 2640, 550, 550}},
    {.name = "Picture3", .exercise = 2, .position = 1, .accepts = {LOWER}, .source = "Image9", .rect = {3840, 2280, 550, 550}},
    {.name = "Picture4", .exercise = 2, .position = 2, .accepts = {"Image10"}, .source = "Image10", .rect = {3840, 2760, 550, 550}},
    {.name = "Picture5", .exercise = 3, .position = 1, .accepts = {"Image11"}, .source = "Image11", .rect = {5760, 2280, 550, 550}},
    {.name = "Picture6", .exercise = 3, .position = 2, .accepts = {"Image12"}, .source = "Image12", .rect = {5760, 2760, 550, 550}},
    {.name = "Picture7", .exercise = 3, .position = 3, .accepts = {LOWER}, .source = "Image13", .rect = {5760, 3240, 550, 550}},
    {.name = "Picture8", .exercise = 4, .position = 1, .accepts = {"Image14"}, .source = "Image14", .rect = {7680, 2280, 550, 550}},
    {.name = "Picture9", .exercise = 4, .position = 2, .accepts = {LOWER}, .source = "Image15", .rect = {7680, 2760, 550, 550}},
};

#undef LOWER

// Image3 is a letter tile with a hint, yet only Picture1 accepts it. The three p5r2.bmp tiles are
// exactly the ones in LOWER, and each piece is named after its own letter's prefix.
constexpr Tile tiles[] = {
    {.name = "Image3", .picture = "p5r3.bmp", .hint1 = "上方的   T   字以離合扣作用，成一點兩橫。", .rect = {2400, 1800, 495, 495}},
    {.name = "Image4", .role = TileRole::Piece, .picture = "p5r3言w2.bmp", .rect = {2640, 2640, 495, 495}},
    {.name = "Image9", .picture = "p5r2.bmp", .hint1 = "取其本形。", .rect = {4560, 1920, 495, 495}},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5r2行r2.bmp", .rect = {4680, 2880, 495, 495}},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5r2亥t1.bmp", .rect = {6600, 2160, 495, 495}},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5r2亥f1.bmp", .rect = {6480, 2880, 495, 495}},
    {.name = "Image13", .picture = "p5r2.bmp", .hint1 = "取其本形。", .rect = {6720, 3480, 495, 495}},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5r2r行r2.bmp", .rect = {8640, 2040, 495, 495}},
    {.name = "Image15", .picture = "p5r2.bmp", .hint1 = "取其本形。", .rect = {8400, 2880, 495, 495}},
};

// Each name label sits over its own letter's half: 上加伸 at x 2400 and 下加伸 at 7080. The dividing
// line in decorations lies between them at x 3600.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "上加伸", {2400, 720, 720, 240}),
    letterName({"Label3"}, "下加伸", {7080, 720, 720, 240}),
};

// One picture per letter, named prefix plus _2: Image1 for p5r3 and Image5 for p5r2. Image5 is the
// wider one, 855 by 735.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5r3_2.bmp", .rect = {1560, 240, 735, 735}},
    {.name = "Image5", .picture = "p5r2_2.bmp", .rect = {6000, 240, 855, 735}},
};

// The window's own background picture (54 by 63 pixels at the top-left corner) lies beneath
// everything; the line parts the two letters.
constexpr Decoration decorations[] = {
    {.name = "BackPicture", .kind = DecorationKind::Picture, .rect = {0, 0, 810, 945}},
    band(group2Look, "Shape1", {0, -120, 10005, 1215}),
    {.name = "Line1", .kind = DecorationKind::Line, .rect = {3600, 1200, 0, 5640}, .borderColor = 0x0000C0},
    {.name = "Image16", .kind = DecorationKind::Picture, .rect = {8520, 120, 765, 840}, .pictureWidth = 51, .pictureHeight = 56},
};

}  // namespace

// letterNos and prefixes pair by index, 05 with p5r3 and 06 with p5r2, the same pairing the
// exercises' letterNo and picture names use. The 01 to 04 in rangeMessage counts exercises, not
// letters. Unlike form10, stateAfterNumber here is -1 and firstDigitTitled is left unset. The
// title size of 20.25 is laid over group2Look.
const LessonData form11 = withLook(lookOf(group2Look, {.titleSize = 20.25}), {
    .form = "Form11",
    .groupNo = "2",
    .letterNos = {"05", "06"},
    .prefixes = {"p5r3", "p5r2"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母﹕", .rect = {3120, 360, 2730, 405}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {40, 1320, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1635, 300, 4800},
    .hintSetup = {.caption = HintCaption::Empty, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
