// The lesson of the letter 嘺絲 (group 2, letter 23): three examples, nine boxes; its controls stand
// where the layout helper puts them.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Image5, Image7 and Image12 are the tiles without the Piece role, each the source of one
// exercise's single letter box. Every letter box lists all three as accepts, and every other box
// lists only its own source.
#define LETTERS "Image5", "Image7", "Image12"

// hiddenOnDrag lists each exercise's box source tiles in box order. None of these exercises, boxes
// or tiles gives a rect, so their places come from the layout helper that the file's opening
// comment mentions.
constexpr Exercise exercises[] = {
    {.character = "紅", .exampleImage = "Image2", .picture = "p5e2紅.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2"}, .completedByTyping = "p5e2紅2.bmp", .completedByDrag = "p5e2紅2.bmp",
     .hiddenOnDrag = {"Image5", "Image6"}},
    {.character = "鄉", .exampleImage = "Image3", .picture = "p5e2鄉.bmp", .label = {"Label3", 1},
     .boxes = {"Picture3", "Picture4", "Picture5", "Picture6"}, .completedByTyping = "p5e2鄉2.bmp",
     .completedByDrag = "p5e2鄉2.bmp", .hiddenOnDrag = {"Image7", "Image8", "Image9", "Image10"}},
    {.character = "系", .exampleImage = "Image4", .picture = "p5e2系.bmp", .label = {"Label3", 2},
     .boxes = {"Picture7", "Picture8", "Picture9"}, .completedByTyping = "p5e2系2.bmp", .completedByDrag = "p5e2系2.bmp",
     .hiddenOnDrag = {"Image11", "Image12", "Image13"}},
};

// The letter box is position 1 in exercises 1 and 2 but position 2 in exercise 3, so the box that
// needs the LETTERS list is the one whose source is a letter tile, not a fixed position.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image5"},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image6"}, .source = "Image6"},
    {.name = "Picture3", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image7"},
    {.name = "Picture4", .exercise = 2, .position = 2, .accepts = {"Image8"}, .source = "Image8"},
    {.name = "Picture5", .exercise = 2, .position = 3, .accepts = {"Image9"}, .source = "Image9"},
    {.name = "Picture6", .exercise = 2, .position = 4, .accepts = {"Image10"}, .source = "Image10"},
    {.name = "Picture7", .exercise = 3, .position = 1, .accepts = {"Image11"}, .source = "Image11"},
    {.name = "Picture8", .exercise = 3, .position = 2, .accepts = {LETTERS}, .source = "Image12"},
    {.name = "Picture9", .exercise = 3, .position = 3, .accepts = {"Image13"}, .source = "Image13"},
};

#undef LETTERS

// Each letter tile has its own hint1. Image5 says the three lower dots need not be typed when the
// letter serves as a side component, Image12 says they must be typed when it does not, and Image7
// describes a stretched dot. Piece tiles carry no hint.
constexpr Tile tiles[] = {
    {.name = "Image5", .picture = "p5e2.bmp", .hint1 = "如作偏傍之用，下面三點可以不須輸入。"},
    {.name = "Image6", .role = TileRole::Piece, .picture = "p5e2紅x3.bmp"},
    {.name = "Image7", .picture = "p5e2.bmp", .hint1 = "右下方的伸離點伸長作撇。"},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5e2鄉w2.bmp"},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5e2鄉x1.bmp"},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5e2鄉b3.bmp"},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5e2系o1.bmp"},
    {.name = "Image12", .picture = "p5e2.bmp", .hint1 = "如非偏傍，下三點必須輸入。"},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5e2系a1.bmp"},
};

constexpr TextLabel names[] = {
    letterName({"Label2"}, "嘺絲"),
};

constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5e2_2.bmp"},
};

// Image14 is a picture decoration with a given picture size of 52 by 62, and like the other
// controls in this lesson it has no rect.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1"),
    {.name = "Image14", .kind = DecorationKind::Picture, .pictureWidth = 52, .pictureHeight = 62},
};

}  // namespace

// The range message's 03 follows the three exercises.
const LessonData form27 = withLook(group2Look, {
    .form = "Form27",
    .groupNo = "2",
    .letterNos = {"23"},
    .prefixes = {"p5e2"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 03 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母【嘺絲】﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintLabel = {"Label1"},
    // The hint line shows "提示" from the start; the load leaves its font and colour as designed.
    .hintSetup = {.caption = HintCaption::Hint, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
