// The lesson of the letter 大 (group 1, letter 09): eight examples, ten boxes. Its letter-choice
// menu leads to the group chooser.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// LETTERS holds eight tiles, every non-Piece tile, all with picture p5g2.bmp. Exercise k's first
// box is fed by the k-th of them in this order, so 犬 (exercise 7) takes Image17, and any of the
// eight fits any letter box.
#define LETTERS "Image10", "Image11", "Image12", "Image13", "Image14", "Image15", "Image17", "Image18"

// The examples head their boxes' columns (layout helper).
constexpr Exercise exercises[] = {
    {.character = "大", .exampleImage = "Image2", .picture = "p5g2大.bmp", .label = {"Label5", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image10"}},
    {.character = "尢", .exampleImage = "Image3", .picture = "p5g2尢.bmp", .label = {"Label5", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image11"}},
    {.character = "六", .exampleImage = "Image4", .picture = "p5g2六.bmp", .label = {"Label5", 2}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image12"}},
    {.character = "尤", .exampleImage = "Image5", .picture = "p5g2尤.bmp", .label = {"Label5", 3}, .boxes = {"Picture4"},
     .hiddenOnDrag = {"Image13"}},
    {.character = "火", .exampleImage = "Image6", .picture = "p5g2火.bmp", .label = {"Label5", 4}, .boxes = {"Picture5"},
     .hiddenOnDrag = {"Image14"}},
    {.character = "立", .exampleImage = "Image7", .picture = "p5g2立.bmp", .label = {"Label5", 5},
     .boxes = {"Picture6", "Picture7"}, .completedByTyping = "p5g2立2.bmp", .completedByDrag = "p5g2立2.bmp",
     .hiddenOnDrag = {"Image15", "Image16"}},
    {.character = "犬", .exampleImage = "Image8", .picture = "p5g2犬.bmp", .label = {"Label5", 6}, .boxes = {"Picture8"},
     .hiddenOnDrag = {"Image17"}},
    {.character = "辛", .exampleImage = "Image9", .picture = "p5g2辛.bmp", .label = {"Label5", 7},
     .boxes = {"Picture9", "Picture10"}, .completedByTyping = "p5g2辛2.bmp", .completedByDrag = "p5g2辛2.bmp",
     .hiddenOnDrag = {"Image18", "Image19"}},
};

// Boxes form two rows: exercises 1 to 5 at y 2280 and exercises 6 to 8 at y 4200. The second boxes
// of 立 and 辛 sit 480 below their first, at y 4680, and accept only their own piece. Every box at
// position 1 takes LETTERS.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image10", .rect = {840, 2280, 540, 540}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image11", .rect = {2400, 2280, 540, 540}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image12", .rect = {4200, 2280, 540, 540}},
    {.name = "Picture4", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image13", .rect = {6000, 2280, 540, 540}},
    {.name = "Picture5", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image14", .rect = {7800, 2280, 540, 540}},
    {.name = "Picture6", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image15", .rect = {1920, 4200, 540, 540}},
    {.name = "Picture7", .exercise = 6, .position = 2, .accepts = {"Image16"}, .source = "Image16", .rect = {1920, 4680, 540, 540}},
    {.name = "Picture8", .exercise = 7, .position = 1, .accepts = {LETTERS}, .source = "Image17", .rect = {4320, 4200, 540, 540}},
    {.name = "Picture9", .exercise = 8, .position = 1, .accepts = {LETTERS}, .source = "Image18", .rect = {6840, 4200, 540, 540}},
    {.name = "Picture10", .exercise = 8, .position = 2, .accepts = {"Image19"}, .source = "Image19", .rect = {6840, 4680, 540, 540}},
};

#undef LETTERS

// All eight letter tiles carry hint1, and Image11 alone also carries hint2. Image12, Image13,
// Image14 and Image17 give hints where the others repeat the same short text. The two pieces,
// Image16 and Image19, belong to 立 and 辛. Image13 sits at y 1920, while the other first-row tiles
// sit at 2040.
constexpr Tile tiles[] = {
    {.name = "Image10", .picture = "p5g2.bmp", .hint1 = "取其本形。", .rect = {1560, 2040, 495, 495}},
    {.name = "Image11", .picture = "p5g2.bmp", .hint1 = "取其形及若晶格字母所代表的筆劃部份多於一筆者，",
     .hint2 = "有勾和無勾視為一致。", .rect = {3120, 2040, 495, 495}},
    {.name = "Image12", .picture = "p5g2.bmp", .hint1 = "中間的離合扣以離合功能作六字。", .rect = {4920, 2040, 495, 495}},
    {.name = "Image13", .picture = "p5g2.bmp", .hint1 = "右上方的伸離點以伸離功能成尤字右上方的一點。",
     .rect = {6840, 1920, 495, 495}},
    {.name = "Image14", .picture = "p5g2.bmp", .hint1 = "中間的離合扣用離合功能作火字。", .rect = {8520, 2040, 495, 495}},
    {.name = "Image15", .picture = "p5g2.bmp", .hint1 = "取其本形。", .rect = {3000, 3960, 495, 495}},
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5g2立g1.bmp", .rect = {2640, 4680, 495, 495}},
    {.name = "Image17", .picture = "p5g2.bmp", .hint1 = "右上方的伸離點以伸離功能作犬字的一點成犬字。",
     .rect = {5400, 3960, 495, 495}},
    {.name = "Image18", .picture = "p5g2.bmp", .hint1 = "取其本形。", .rect = {7920, 3720, 495, 495}},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5g2辛y3.bmp", .rect = {8040, 4320, 495, 495}},
};

// The name label shows 大, the letter in the title caption. It has no rect.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "大"),
};

// Image1 follows the prefix-plus-_2 naming and, like the exercises, carries no rect.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5g2_2.bmp"},
};

// band gets no rect. Image20 gives only pictureWidth 51 and pictureHeight 63.
constexpr Decoration decorations[] = {
    band(group1Look, "Shape7"),
    {.name = "Image20", .kind = DecorationKind::Picture, .pictureWidth = 51, .pictureHeight = 63},
};

}  // namespace

// chooser is Form58, while finishByTyping and finishByDrag both name Form59. The range 01 to 08
// counts the eight exercises. The second hint label, Label3, pairs with Image11's hint2, so
// hasSecondLine stays at its default.
const LessonData form7 = withLook(group1Look, {
    .form = "Form7",
    .groupNo = "1",
    .letterNos = {"09"},
    .prefixes = {"p5g2"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 08 ！"},
    .chooser = "Form58",
    .finishByTyping = "Form59",
    .finishByDrag = "Form59",
    .title = {.control = {"Label4"}, .caption = " 第一組字母【大】﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintLabel = {"Label1"},
    .hintLabel2 = {"Label3"},
    .hintSetup = {.caption = HintCaption::Empty},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
