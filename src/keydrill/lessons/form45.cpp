// The lesson of the letter 正半 (group 3, letter 20): eight examples in two rows, twelve boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The eight tiles with base picture p5p3.bmp: the first-place tiles of 戈 to 找 (Image10 to Image15)
// plus Image17 and Image19 for 或 and 特. The pieces Image16, Image18, Image20 and Image21 are not
// included.
#define LETTERS "Image10", "Image11", "Image12", "Image13", "Image14", "Image15", "Image17", "Image19"

// Eight exercises in two rows of four. The rows sit at exampleRect y 1440 and 3600, and both use
// the same four x values: 960, 2880, 5160, 7200. 戈 to 半 take one box each, 找 and 或 two each, and 特
// three, which makes twelve boxes (5 + 2 + 2 + 3). Label3 is indexed 0 to 7, one below the box
// .exercise numbers 1 to 8.
constexpr Exercise exercises[] = {
    {.character = "戈", .exampleImage = "Image2", .picture = "p5p3戈.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image10"}, .exampleRect = {960, 1440, 615, 615}, .labelRect = {1680, 1200, 435, 345}},
    {.character = "手", .exampleImage = "Image3", .picture = "p5p3手.bmp", .label = {"Label3", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image11"}, .exampleRect = {2880, 1440, 615, 615}, .labelRect = {3600, 1200, 480, 345}},
    {.character = "牛", .exampleImage = "Image4", .picture = "p5p3牛.bmp", .label = {"Label3", 2}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image12"}, .exampleRect = {5160, 1440, 615, 615}, .labelRect = {5880, 1200, 480, 345}},
    {.character = "丈", .exampleImage = "Image5", .picture = "p5p3丈.bmp", .label = {"Label3", 3}, .boxes = {"Picture4"},
     .hiddenOnDrag = {"Image13"}, .exampleRect = {7200, 1440, 615, 615}, .labelRect = {8040, 1200, 480, 345}},
    {.character = "半", .exampleImage = "Image6", .picture = "p5p3半.bmp", .label = {"Label3", 4}, .boxes = {"Picture5"},
     .hiddenOnDrag = {"Image14"}, .exampleRect = {960, 3600, 615, 615}, .labelRect = {1680, 3360, 480, 345}},
    {.character = "找", .exampleImage = "Image7", .picture = "p5p3找.bmp", .label = {"Label3", 5},
     .boxes = {"Picture6", "Picture7"}, .completedByTyping = "p5p3找2.bmp", .completedByDrag = "p5p3找2.bmp",
     .hiddenOnDrag = {"Image15", "Image16"}, .exampleRect = {2880, 3600, 615, 615}, .labelRect = {3600, 3360, 480, 345}},
    {.character = "或", .exampleImage = "Image8", .picture = "p5p3或.bmp", .label = {"Label3", 6},
     .boxes = {"Picture8", "Picture9"}, .completedByTyping = "p5p3或2.bmp", .completedByDrag = "p5p3或2.bmp",
     .hiddenOnDrag = {"Image17", "Image18"}, .exampleRect = {5160, 3600, 615, 615}, .labelRect = {5880, 3360, 480, 345}},
    {.character = "特", .exampleImage = "Image9", .picture = "p5p3特.bmp", .label = {"Label3", 7},
     .boxes = {"Picture10", "Picture11", "Picture12"}, .completedByTyping = "p5p3特2.bmp",
     .completedByDrag = "p5p3特2.bmp", .hiddenOnDrag = {"Image19", "Image20", "Image21"},
     .exampleRect = {7200, 3600, 615, 615}, .labelRect = {8040, 3360, 480, 345}},
};

// Every first place accepts LETTERS, and every later place accepts only the piece that is its own
// .source. Boxes sit 840 below their example (1440 to 2280, 3600 to 4440). Later places stack 480
// apart, so 特's three places are at 4440, 4920 and 5400.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image10", .rect = {960, 2280, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image11", .rect = {2880, 2280, 550, 550}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image12", .rect = {5160, 2280, 550, 550}},
    {.name = "Picture4", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image13", .rect = {7200, 2280, 550, 550}},
    {.name = "Picture5", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image14", .rect = {960, 4440, 550, 550}},
    {.name = "Picture6", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image15", .rect = {2880, 4440, 550, 550}},
    {.name = "Picture7", .exercise = 6, .position = 2, .accepts = {"Image16"}, .source = "Image16", .rect = {2880, 4920, 550, 550}},
    {.name = "Picture8", .exercise = 7, .position = 1, .accepts = {LETTERS}, .source = "Image17", .rect = {5160, 4440, 550, 550}},
    {.name = "Picture9", .exercise = 7, .position = 2, .accepts = {"Image18"}, .source = "Image18", .rect = {5160, 4920, 550, 550}},
    {.name = "Picture10", .exercise = 8, .position = 1, .accepts = {LETTERS}, .source = "Image19", .rect = {7200, 4440, 550, 550}},
    {.name = "Picture11", .exercise = 8, .position = 2, .accepts = {"Image20"}, .source = "Image20", .rect = {7200, 4920, 550, 550}},
    {.name = "Picture12", .exercise = 8, .position = 3, .accepts = {"Image21"}, .source = "Image21", .rect = {7200, 5400, 550, 550}},
};

#undef LETTERS

// Hint shared by the letter tiles Image10, Image14 and Image17.
#define DOT "以伸離點作點成形。"
// Hint shared by the letter tiles Image11, Image12 and Image19.
#define SWEEP "以伸離點作撇成形。"

// Each letter tile takes DOT, SWEEP or, for Image13 and Image15, a hint of its own. Image12 is 375
// wide. Piece tiles use TileRole::Piece and their own part picture, and set no hint1.
constexpr Tile tiles[] = {
    {.name = "Image10", .picture = "p5p3.bmp", .hint1 = DOT, .rect = {1680, 2040, 495, 495}},
    {.name = "Image11", .picture = "p5p3.bmp", .hint1 = SWEEP, .rect = {3720, 2040, 495, 495}},
    {.name = "Image12", .picture = "p5p3.bmp", .hint1 = SWEEP, .rect = {5880, 2040, 375, 495}},
    {.name = "Image13", .picture = "p5p3.bmp", .hint1 = "取其形。", .rect = {8160, 2160, 495, 495}},
    {.name = "Image14", .picture = "p5p3.bmp", .hint1 = DOT, .rect = {1800, 4080, 495, 495}},
    {.name = "Image15", .picture = "p5p3.bmp", .hint1 = "取其本形。", .rect = {3840, 4200, 495, 495}},
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5p3找p3.bmp", .rect = {3600, 4920, 495, 495}},
    {.name = "Image17", .picture = "p5p3.bmp", .hint1 = DOT, .rect = {6000, 4080, 495, 495}},
    {.name = "Image18", .role = TileRole::Piece, .picture = "p5p3或k2.bmp", .rect = {6000, 4800, 495, 495}},
    {.name = "Image19", .picture = "p5p3.bmp", .hint1 = SWEEP, .rect = {8160, 3960, 495, 495}},
    {.name = "Image20", .role = TileRole::Piece, .picture = "p5p3特q1.bmp", .rect = {8520, 4560, 495, 495}},
    {.name = "Image21", .role = TileRole::Piece, .picture = "p5p3特a1.bmp", .rect = {7920, 5160, 495, 495}},
};

#undef DOT
#undef SWEEP

// One name label for the letter 正半.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "正半", {4920, 720, 480, 240}),
};

// The letter's large picture, 735 square.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5p3_2.bmp", .rect = {3960, 120, 735, 735}},
};

// Image22 is drawn 735 by 900 from a 49 by 60 picture, 15 units per pixel, the same size as
// form40's Image13.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image22", .kind = DecorationKind::Picture, .rect = {8520, 120, 735, 900}, .pictureWidth = 49, .pictureHeight = 60},
};

}  // namespace

// The second digit is handled with keepsFirstDigit false. Only 0 is allowed as a first digit, and
// the range message names 01 to 08, one number per exercise. clientWidth matches the band's 10005.
// Both chooser and finishByTyping point to Form61.
const LessonData form45 = withLook(group3Look, {
    .form = "Form45",
    .groupNo = "3",
    .letterNos = {"20"},
    .prefixes = {"p5p3"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 08 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .clientWidth = 10005,
    .title = {.control = {"Label4"}, .caption = " 第三組字母【正半】﹕", .rect = {0, 360, 4095, 375}},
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
