// The lesson of the letter 下天 (group 3, letter 17): two examples, five boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

constexpr Exercise exercises[] = {
    {.character = "辛", .exampleImage = "Image2", .picture = "p5q2辛.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2"}, .completedByTyping = "p5q2辛2.bmp", .completedByDrag = "p5q2辛2.bmp",
     .hiddenOnDrag = {"Image4", "Image5"}, .exampleRect = {2280, 1560, 615, 615}, .labelRect = {3000, 1320, 435, 345}},
    {.character = "塑", .exampleImage = "Image3", .picture = "p5q2塑.bmp", .label = {"Label3", 1},
     .boxes = {"Picture3", "Picture4", "Picture5"}, .completedByTyping = "p5q2塑2.bmp",
     .completedByDrag = "p5q2塑2.bmp", .hiddenOnDrag = {"Image6", "Image7", "Image8"},
     .exampleRect = {6240, 1680, 615, 615}, .labelRect = {6960, 1440, 480, 345}},
};

// The letter takes 辛's second place but 塑's first. Picture2 and Picture3 both accept either letter
// tile, Image5 or Image6. Every other box accepts only the piece that is its own .source.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {"Image4"}, .source = "Image4", .rect = {2280, 2400, 550, 550}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image5", "Image6"}, .source = "Image5",
     .rect = {2280, 2880, 550, 550}},
    {.name = "Picture3", .exercise = 2, .position = 1, .accepts = {"Image5", "Image6"}, .source = "Image6",
     .rect = {6240, 2520, 550, 550}},
    {.name = "Picture4", .exercise = 2, .position = 2, .accepts = {"Image7"}, .source = "Image7", .rect = {6240, 3000, 550, 550}},
    {.name = "Picture5", .exercise = 2, .position = 3, .accepts = {"Image8"}, .source = "Image8", .rect = {6240, 3480, 550, 550}},
};

// Image5 and Image6 are the letter tiles, sharing the base picture p5q2.bmp and one hint. Image6
// is 615 tall, against the usual 495.
constexpr Tile tiles[] = {
    {.name = "Image4", .role = TileRole::Piece, .picture = "p5q2辛t1.bmp", .rect = {3120, 2040, 495, 495}},
    {.name = "Image5", .picture = "p5q2.bmp", .hint1 = "以伸離成形。", .rect = {3240, 2760, 495, 495}},
    {.name = "Image6", .picture = "p5q2.bmp", .hint1 = "以伸離成形。", .rect = {7200, 2280, 495, 615}},
    {.name = "Image7", .role = TileRole::Piece, .picture = "p5q2塑d2.bmp", .rect = {7920, 2640, 495, 495}},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5q2塑q1.bmp", .rect = {7560, 3360, 375, 495}},
};

// One name label for the two-character letter 下天, 480 wide.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "下天", {5160, 720, 480, 240}),
};

// The letter's large picture, at 615 square rather than the 735 used in form41.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5q2_2.bmp", .rect = {4320, 240, 615, 615}},
};

// Image9 is drawn 765 by 945 from a 51 by 63 picture, 15 units per pixel (51 × 15 = 765, 63 × 15 =
// 945).
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image9", .kind = DecorationKind::Picture, .rect = {8520, 120, 765, 945}, .pictureWidth = 51, .pictureHeight = 63},
};

}  // namespace

// Only 0 is allowed as a first digit, and the second digit is checked with SecondDigitRule::ByKey.
// The range message names 01 to 02, one number per exercise. Both chooser and finishByTyping point
// to Form61.
const LessonData form42 = withLook(group3Look, {
    .form = "Form42",
    .groupNo = "3",
    .letterNos = {"17"},
    .prefixes = {"p5q2"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 02 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    // The band across the top reaches this far.
    .clientWidth = 10005,
    .title = {.control = {"Label4"}, .caption = " 第三組字母【下天】﹕", .rect = {120, 360, 4095, 375}},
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
