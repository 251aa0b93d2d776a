// The lesson of the letter 上叉 (group 2, letter 07): five examples in two rows, ten boxes. 木 and
// 巾 are done with one box; 師's piece k1 fills two boxes in a row.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Five letter tiles, one per exercise, each with a hint and no Piece role. 師's letter tile,
// Image15, is the source of its fourth and last box.
#define LETTERS "Image7", "Image8", "Image10", "Image11", "Image15"

// The examples lie in two rows, at y 1080 and y 3480, and each shares its x with its first box:
// 1440, 4080, 6960, 2520, 5640. 木 and 巾 have one box each and set no completed pictures. 師 lists
// four boxes but only three hidden tiles, because Image14 is the source of two boxes and is listed
// once.
constexpr Exercise exercises[] = {
    {.character = "木", .exampleImage = "Image2", .picture = "p5t2木.bmp", .label = {"Label4", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image7"}, .exampleRect = {1440, 1080, 495, 495}, .labelRect = {2160, 960, 435, 345}},
    {.character = "皮", .exampleImage = "Image3", .picture = "p5t2皮.bmp", .label = {"Label4", 1},
     .boxes = {"Picture2", "Picture3"}, .completedByTyping = "p5t2皮2.bmp", .completedByDrag = "p5t2皮2.bmp",
     .hiddenOnDrag = {"Image8", "Image9"}, .exampleRect = {4080, 1080, 495, 495}, .labelRect = {4800, 960, 480, 345}},
    {.character = "巾", .exampleImage = "Image4", .picture = "p5t2巾.bmp", .label = {"Label4", 2}, .boxes = {"Picture4"},
     .hiddenOnDrag = {"Image10"}, .exampleRect = {6960, 1080, 495, 495}, .labelRect = {7680, 960, 480, 345}},
    {.character = "雨", .exampleImage = "Image5", .picture = "p5t2雨.bmp", .label = {"Label4", 3},
     .boxes = {"Picture5", "Picture6"}, .completedByTyping = "p5t2雨2.bmp", .completedByDrag = "p5t2雨2.bmp",
     .hiddenOnDrag = {"Image11", "Image12"}, .exampleRect = {2520, 3480, 495, 495}, .labelRect = {3360, 3360, 480, 345}},
    {.character = "師", .exampleImage = "Image6", .picture = "p5t2師.bmp", .label = {"Label4", 4},
     .boxes = {"Picture7", "Picture8", "Picture9", "Picture10"}, .completedByTyping = "p5t2師2.bmp",
     .completedByDrag = "p5t2師2.bmp", .hiddenOnDrag = {"Image13", "Image14", "Image15"},
     .exampleRect = {5640, 3480, 495, 495}, .labelRect = {6480, 3360, 480, 345}},
};

// Typing the second letter of 師 leaves its piece in place for the third.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image7", .rect = {1440, 1800, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image8", .rect = {4080, 1800, 550, 550}},
    {.name = "Picture3", .exercise = 2, .position = 2, .accepts = {"Image9"}, .source = "Image9", .rect = {4080, 2280, 550, 550}},
    {.name = "Picture4", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image10", .rect = {6960, 1800, 550, 550}},
    {.name = "Picture5", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image11", .rect = {2520, 4200, 550, 550}},
    {.name = "Picture6", .exercise = 4, .position = 2, .accepts = {"Image12"}, .source = "Image12", .rect = {2520, 4680, 550, 550}},
    {.name = "Picture7", .exercise = 5, .position = 1, .accepts = {"Image13"}, .source = "Image13", .rect = {5640, 4200, 550, 550}},
    {.name = "Picture8", .exercise = 5, .position = 2, .accepts = {"Image14"}, .source = "Image14", .hidesSource = false,
     .rect = {5640, 4680, 550, 550}},
    {.name = "Picture9", .exercise = 5, .position = 3, .accepts = {"Image14"}, .source = "Image14", .rect = {5640, 5160, 550, 550}},
    {.name = "Picture10", .exercise = 5, .position = 4, .accepts = {LETTERS}, .source = "Image15", .rect = {5640, 5640, 550, 550}},
};

#undef LETTERS

// Image14, the k1 piece, is the source of both Picture8 and Picture9; every other tile feeds
// exactly one box. The letter tiles all show p5t2.bmp and differ only in hint and place. Pieces
// are named prefix, character and code, such as p5t2皮h1.bmp.
constexpr Tile tiles[] = {
    {.name = "Image7", .picture = "p5t2.bmp", .hint1 = "取其形或以離合扣作木字。", .rect = {2280, 1800, 495, 495}},
    {.name = "Image8", .picture = "p5t2.bmp", .hint1 = "取其形或以離合扣作皮字之上方。", .rect = {5040, 1800, 495, 495}},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5t2皮h1.bmp", .rect = {5640, 2160, 495, 495}},
    {.name = "Image10", .picture = "p5t2.bmp", .hint1 = "取其形或以離合扣作巾字。", .rect = {8160, 1560, 495, 495}},
    {.name = "Image11", .picture = "p5t2.bmp", .hint1 = "字母頂上一橫以伸離作雨字頂之一橫而成雨字之外框。",
     .rect = {3480, 3960, 495, 495}},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5t2雨h1.bmp", .rect = {3600, 4560, 495, 495}},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5t2師o1.bmp", .rect = {6720, 3840, 495, 495}},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5t2師k1.bmp", .rect = {7080, 4560, 495, 495}},
    {.name = "Image15", .picture = "p5t2.bmp", .hint1 = "字母頂上一橫以伸離作師字的右邊部份。", .rect = {6720, 5280, 495, 495}},
};

// The name label starts at x 4920, right of Image1, which ends at 4080 + 735 = 4815.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "上叉", {4920, 600, 480, 240}),
};

// Only this picture sets stretch; it is 735 square.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5t2_2.bmp", .rect = {4080, 120, 735, 735}, .stretch = true},
};

// The band covers the top 975 twips across 10000. Image16 gives a rect but, unlike form10's and
// form11's corner pictures, no picture size.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1", {0, 0, 10000, 975}),
    {.name = "Image16", .kind = DecorationKind::Picture, .rect = {8640, 240, 555, 570}},
};

}  // namespace

// The 01 to 05 in rangeMessage matches the five exercises. The hint label starts directly below
// the 320-high hint button: 1000 + 320 = 1320. The title size of 18 is laid over group2Look
// through lookOf.
const LessonData form12 = withLook(lookOf(group2Look, {.titleSize = 18}), {
    .form = "Form12",
    .groupNo = "2",
    .letterNos = {"07"},
    .prefixes = {"p5t2"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 05 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label3"}, .caption = " 第二組字母【上叉】﹕", .rect = {240, 360, 3780, 360}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {40, 1000, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1320, 300, 5055},
    .hintSetup = {.caption = HintCaption::Empty, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
