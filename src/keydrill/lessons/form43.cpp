// The lesson of the letter 上土 (group 3, letter 18): three examples, five boxes; a wrong second
// letter goes back to the first.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The three letter tiles, Image5 to Image7, one per example.
#define LETTERS "Image5", "Image6", "Image7"

// 土 and 士 take one box each. 專 takes three and has a larger example, 735 square against 615. 專's
// .hiddenOnDrag lists Image7 to Image9, the .source tiles of Picture3 to Picture5 in place order.
constexpr Exercise exercises[] = {
    {.character = "土", .exampleImage = "Image2", .picture = "p5q1土.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image5"}, .exampleRect = {1200, 1560, 615, 615}, .labelRect = {1920, 1440, 435, 345}},
    {.character = "士", .exampleImage = "Image3", .picture = "p5q1士.bmp", .label = {"Label3", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image6"}, .exampleRect = {3960, 1560, 615, 615}, .labelRect = {4680, 1440, 480, 345}},
    {.character = "專", .exampleImage = "Image4", .picture = "p5q1專.bmp", .label = {"Label3", 2},
     .boxes = {"Picture3", "Picture4", "Picture5"}, .completedByTyping = "p5q1專2.bmp",
     .completedByDrag = "p5q1專2.bmp", .hiddenOnDrag = {"Image7", "Image8", "Image9"},
     .exampleRect = {6600, 1560, 735, 735}, .labelRect = {7440, 1440, 480, 345}},
};

// Picture1 to Picture3 are the first places of the three exercises and accept any LETTERS tile.
// 專's places 2 and 3 accept only their own pieces. 專's boxes stack 480 apart (2520, 3000, 3480)
// and start 960 below its taller example (1560 to 2520), where the other boxes sit 840 below
// theirs.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image5", .rect = {1200, 2400, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image6", .rect = {3960, 2400, 550, 550}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image7", .rect = {6600, 2520, 550, 550}},
    {.name = "Picture4", .exercise = 3, .position = 2, .accepts = {"Image8"}, .source = "Image8", .rect = {6600, 3000, 550, 550}},
    {.name = "Picture5", .exercise = 3, .position = 3, .accepts = {"Image9"}, .source = "Image9", .rect = {6600, 3480, 550, 550}},
};

#undef LETTERS

// The letter tiles share the base picture p5q1.bmp and one hint. Image8 and Image9 are 專's two
// pieces, with TileRole::Piece and no hint1.
constexpr Tile tiles[] = {
    {.name = "Image5", .picture = "p5q1.bmp", .hint1 = "取其本形。", .rect = {2040, 2040, 495, 495}},
    {.name = "Image6", .picture = "p5q1.bmp", .hint1 = "取其本形。", .rect = {4800, 2040, 495, 495}},
    {.name = "Image7", .picture = "p5q1.bmp", .hint1 = "取其本形。", .rect = {7680, 2280, 495, 495}},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5q1專b3.bmp", .rect = {8040, 3000, 495, 495}},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5q1專a1.bmp", .rect = {7440, 3240, 495, 495}},
};

// One name label for the letter 上土.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "上土", {4800, 720, 480, 240}),
};

// The letter's large picture, 735 square.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5q1_2.bmp", .rect = {3960, 240, 735, 735}},
};

// Image10 is drawn 780 by 930 from a 52 by 62 picture, 15 units per pixel.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image10", .kind = DecorationKind::Picture, .rect = {8520, 120, 780, 930}, .pictureWidth = 52, .pictureHeight = 62},
};

}  // namespace

// Only 0 is allowed as a first digit, and the second digit is checked with SecondDigitRule::ByKey.
// The range message names 01 to 03, one number per exercise. clientWidth 10005 equals the band's
// width.
const LessonData form43 = withLook(group3Look, {
    .form = "Form43",
    .groupNo = "3",
    .letterNos = {"18"},
    .prefixes = {"p5q1"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 03 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    // A wrong second letter of 專 starts its code again; a wrong third one is asked again.
    .wrongKeyResets = {1, 2},
    .clientWidth = 10005,
    .title = {.control = {"Label4"}, .caption = " 第三組字母【上土】﹕", .rect = {0, 360, 4095, 375}},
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
