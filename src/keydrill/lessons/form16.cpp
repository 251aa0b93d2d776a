// The lesson of the letter 下分 (group 2, letter 12): five examples, seven boxes; the example 只
// can be dragged too, and no box takes it.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Lists the five tiles drawn with the plain letter picture p5c1.bmp. It expands inside the braces
// of a box's accepts, so every letter box takes any of the five; by these lists Image7 fits
// Picture3 as readily as Picture1.
#define LETTERS "Image7", "Image8", "Image9", "Image11", "Image13"

// Exercises count from 1 in array order, and that is the number each box's exercise field uses,
// while the Label3 index counts from 0. For example, 天 is fourth, has label index 3 and owns
// Picture4 and Picture5, which both carry exercise 4. hiddenOnDrag names those boxes' sources in
// box order, Image10 then Image11. Each label sits 720 right of its example, as 1920 + 720 = 2640,
// except 只 at 5520 + 840 = 6360.
constexpr Exercise exercises[] = {
    {.character = "人", .exampleImage = "Image2", .picture = "p5c1人.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image7"}, .exampleRect = {1920, 1440, 615, 615}, .labelRect = {2640, 1200, 435, 345}},
    {.character = "入", .exampleImage = "Image3", .picture = "p5c1入.bmp", .label = {"Label3", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image8"}, .exampleRect = {4200, 1440, 615, 615}, .labelRect = {4920, 1200, 480, 345}},
    {.character = "八", .exampleImage = "Image4", .picture = "p5c1八.bmp", .label = {"Label3", 2}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image9"}, .exampleRect = {6720, 1440, 615, 615}, .labelRect = {7440, 1200, 480, 345}},
    {.character = "天", .exampleImage = "Image5", .picture = "p5c1天.bmp", .label = {"Label3", 3},
     .boxes = {"Picture4", "Picture5"}, .completedByTyping = "p5c1天2.bmp", .completedByDrag = "p5c1天2.bmp",
     .hiddenOnDrag = {"Image10", "Image11"}, .exampleRect = {3000, 3360, 615, 615}, .labelRect = {3720, 3240, 480, 345}},
    {.character = "只", .exampleImage = "Image6", .picture = "p5c1只.bmp", .label = {"Label3", 4},
     .boxes = {"Picture6", "Picture7"}, .completedByTyping = "p5c1只2.bmp", .completedByDrag = "p5c1只2.bmp",
     .hiddenOnDrag = {"Image12", "Image13"}, .exampleDraggable = true, .exampleRect = {5520, 3360, 615, 615},
     .labelRect = {6360, 3240, 480, 345}},
};

// Each exercise has exactly one box that accepts LETTERS; the others accept only their own source
// piece. A box shares its example's x, so Picture1 stands at 1920 under the example at 1920.
// Second boxes step down 480 while being 550 high, so Picture4 (4200 to 4750) and Picture5 (from
// 4680) overlap by 70.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image7", .rect = {1920, 2280, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image8", .rect = {4200, 2280, 550, 550}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image9", .rect = {6720, 2280, 550, 550}},
    {.name = "Picture4", .exercise = 4, .position = 1, .accepts = {"Image10"}, .source = "Image10", .rect = {3000, 4200, 550, 550}},
    {.name = "Picture5", .exercise = 4, .position = 2, .accepts = {LETTERS}, .source = "Image11", .rect = {3000, 4680, 550, 550}},
    // 只's piece goes in without a sound.
    {.name = "Picture6", .exercise = 5, .position = 1, .accepts = {"Image12"}, .source = "Image12", .sounds = false,
     .rect = {5520, 4200, 550, 550}},
    {.name = "Picture7", .exercise = 5, .position = 2, .accepts = {LETTERS}, .source = "Image13", .rect = {5520, 4680, 550, 550}},
};

#undef LETTERS

// Tiles without a role are letter tiles and carry hint1; Piece tiles carry their own picture and
// no hint. Each name here is the source of exactly one box above.
constexpr Tile tiles[] = {
    {.name = "Image7", .picture = "p5c1.bmp", .hint1 = "兩撇或兩點皆可，故作人字。", .rect = {2760, 2160, 495, 495}},
    {.name = "Image8", .picture = "p5c1.bmp", .hint1 = "兩撇或兩點皆可，故作入字。", .rect = {5160, 2160, 495, 495}},
    {.name = "Image9", .picture = "p5c1.bmp", .hint1 = "兩撇或兩點皆可，故作八字。", .rect = {7920, 2040, 495, 495}},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5c1天s1.bmp", .rect = {3960, 4080, 495, 495}},
    {.name = "Image11", .picture = "p5c1.bmp", .hint1 = "兩撇或兩點皆可，故作天字的紅色部份。", .rect = {4320, 4800, 495, 495}},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5c1只k1.bmp", .rect = {6480, 4080, 495, 495}},
    {.name = "Image13", .picture = "p5c1.bmp", .hint1 = "兩撇或兩點皆可，但如兩點在最底部者，必用此字母。",
     .rect = {7080, 4680, 495, 495}},
};

// The name label ends at 600 + 240 = 840, inside the 1095-high band declared below.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "下分", {4920, 600, 480, 240}),
};

constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5c1_2.bmp", .rect = {4080, 120, 855, 735}},
};

// The band spans 10005 by 1095 from the origin. Image14's rect is 15 times its 53 by 54 picture
// size each way: 795 = 53 × 15 and 810 = 54 × 15.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1", {0, 0, 10005, 1095}),
    {.name = "Image14", .kind = DecorationKind::Picture, .rect = {8520, 120, 795, 810}, .pictureWidth = 53, .pictureHeight = 54},
};

}  // namespace

// The same group2Look is passed to band and to withLook. Designated initializers must follow
// LessonData's member order, so a new field goes at its declared place. The range message names 01
// to 05, one code per exercise.
const LessonData form16 = withLook(group2Look, {
    .form = "Form16",
    .groupNo = "2",
    .letterNos = {"12"},
    .prefixes = {"p5c1"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 05 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母【下分】﹕", .rect = {120, 360, 4095, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {0, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1560, 300, 4755},
    .hintSetup = {.caption = HintCaption::Empty, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
