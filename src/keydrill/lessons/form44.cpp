// The lesson of the letter 下土 (group 3, letter 19): five examples, seven boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The five tiles with base picture p5y3.bmp. Four are the first-place tiles of 于 to 午. The fifth,
// Image12, fills 研's second place, not its first.
#define LETTERS "Image7", "Image8", "Image9", "Image10", "Image12"

constexpr Exercise exercises[] = {
    {.character = "于", .exampleImage = "Image2", .picture = "p5y3于.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image7"}, .exampleRect = {720, 1440, 615, 615}, .labelRect = {1440, 1320, 435, 345}},
    // 千 becomes current after 于 only while 干's box is empty as well.
    {.character = "千", .exampleImage = "Image3", .picture = "p5y3千.bmp", .label = {"Label3", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image8"}, .emptyForCurrent = {"Picture2", "Picture3"}, .exampleRect = {2280, 1440, 615, 615},
     .labelRect = {3000, 1320, 480, 345}},
    {.character = "干", .exampleImage = "Image4", .picture = "p5y3干.bmp", .label = {"Label3", 2}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image9"}, .exampleRect = {3960, 1440, 615, 615}, .labelRect = {4680, 1320, 480, 345}},
    {.character = "午", .exampleImage = "Image5", .picture = "p5y3午.bmp", .label = {"Label3", 3}, .boxes = {"Picture4"},
     .hiddenOnDrag = {"Image10"}, .exampleRect = {5640, 1440, 615, 615}, .labelRect = {6360, 1320, 480, 345}},
    {.character = "研", .exampleImage = "Image6", .picture = "p5y3研.bmp", .label = {"Label3", 4},
     .boxes = {"Picture5", "Picture6", "Picture7"}, .completedByTyping = "p5y3研2.bmp",
     .completedByDrag = "p5y3研2.bmp", .hiddenOnDrag = {"Image11", "Image12", "Image13"},
     .exampleRect = {7320, 1440, 615, 615}, .labelRect = {8040, 1320, 480, 345}},
};

// The letter takes 研's second place, so Picture6 accepts LETTERS while Picture5 and Picture7
// accept only their own pieces. The first places of 于 to 午 accept LETTERS too. Each box shares its
// example's x (720, 2280, 3960, 5640, 7320) and sits 960 below it (1440 to 2400). 研's boxes stack
// 480 apart (2400, 2880, 3360).
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image7", .rect = {720, 2400, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image8", .rect = {2280, 2400, 550, 550}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image9", .rect = {3960, 2400, 550, 550}},
    {.name = "Picture4", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image10", .rect = {5640, 2400, 550, 550}},
    {.name = "Picture5", .exercise = 5, .position = 1, .accepts = {"Image11"}, .source = "Image11", .rect = {7320, 2400, 550, 550}},
    {.name = "Picture6", .exercise = 5, .position = 2, .accepts = {LETTERS}, .source = "Image12", .rect = {7320, 2880, 550, 550}},
    {.name = "Picture7", .exercise = 5, .position = 3, .accepts = {"Image13"}, .source = "Image13", .rect = {7320, 3360, 550, 550}},
};

#undef LETTERS

// Image10 carries its own hint instead of the shared one, and it is 615 tall. Image7 and Image9
// are 375 wide. Image11 and Image13 are 研's pieces, with no hint1.
constexpr Tile tiles[] = {
    {.name = "Image7", .picture = "p5y3.bmp", .hint1 = "取其本形。", .rect = {1560, 2040, 375, 495}},
    {.name = "Image8", .picture = "p5y3.bmp", .hint1 = "取其本形。", .rect = {3120, 2040, 495, 495}},
    {.name = "Image9", .picture = "p5y3.bmp", .hint1 = "取其本形。", .rect = {4800, 2040, 375, 495}},
    {.name = "Image10", .picture = "p5y3.bmp", .hint1 = "左上方的伸離點伸長作一撇成午字。", .rect = {6480, 1920, 495, 615}},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5y3研w2.bmp", .rect = {8400, 1920, 495, 495}},
    {.name = "Image12", .picture = "p5y3.bmp", .hint1 = "取其本形。", .rect = {8040, 2640, 495, 495}},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5y3研y3.bmp", .rect = {8640, 3120, 495, 495}},
};

// One name label for the letter 下土.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "下土", {5040, 720, 480, 240}),
};

// The letter's large picture, 735 square.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5y3_2.bmp", .rect = {4200, 120, 735, 735}},
};

// Image14 is drawn 795 by 915 from a 53 by 61 picture, 15 units per pixel.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image14", .kind = DecorationKind::Picture, .rect = {8520, 120, 795, 915}, .pictureWidth = 53, .pictureHeight = 61},
};

}  // namespace

// The second digit is handled with keepsFirstDigit false, as in form40, rather than the ByKey rule
// of form41 to form43. Only 0 is allowed as a first digit, and the range message names 01 to 05
// for the five exercises. clientWidth matches the band's 10005.
const LessonData form44 = withLook(group3Look, {
    .form = "Form44",
    .groupNo = "3",
    .letterNos = {"19"},
    .prefixes = {"p5y3"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 05 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .clientWidth = 10005,
    .title = {.control = {"Label4"}, .caption = " 第三組字母【下土】﹕", .rect = {0, 360, 4095, 375}},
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
