// The lesson of the letter 左分 (group 2, letter 13): four examples, eight boxes. A drag completion
// shows its picture under the prefix spelled p5S1, typing under p5s1.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Lists the four tiles drawn with the plain p5s1.bmp picture. Each exercise has exactly one box
// whose accepts expands this list, and that box takes any of the four.
#define LETTERS "Image6", "Image8", "Image9", "Image13"

// No example or label here takes a rect. hiddenOnDrag repeats each exercise's box sources in box
// order; for example, 水 lists Image9, Image10 and Image11 for Picture4, Picture5 and Picture6. 二
// has a single box and sets no completion pictures.
constexpr Exercise exercises[] = {
    {.character = "冰", .exampleImage = "Image2", .picture = "p5s1冰.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2"}, .completedByTyping = "p5s1冰2.bmp", .completedByDrag = "p5S1冰2.bmp",
     .hiddenOnDrag = {"Image6", "Image7"}},
    {.character = "二", .exampleImage = "Image3", .picture = "p5s1二.bmp", .label = {"Label3", 1}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image8"}},
    {.character = "水", .exampleImage = "Image4", .picture = "p5s1水.bmp", .label = {"Label3", 2},
     .boxes = {"Picture4", "Picture5", "Picture6"}, .completedByTyping = "p5s1水2.bmp", .completedByDrag = "p5S1水2.bmp",
     .hiddenOnDrag = {"Image9", "Image10", "Image11"}},
    {.character = "冬", .exampleImage = "Image5", .picture = "p5s1冬.bmp", .label = {"Label3", 3},
     .boxes = {"Picture7", "Picture8"}, .completedByTyping = "p5s1冬2.bmp", .completedByDrag = "p5S1冬2.bmp",
     .hiddenOnDrag = {"Image12", "Image13"}},
};

// A box's exercise field counts from 1 in array order. For example, 冬 is the fourth entry, and
// Picture7 and Picture8 carry exercise 4 with positions 1 and 2. A piece is accepted only by the
// box it is the source of, so Image7 fits Picture2 and no other box.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image6"},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image7"}, .source = "Image7"},
    {.name = "Picture3", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image8"},
    {.name = "Picture4", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image9"},
    // 水's first piece goes in without a sound.
    {.name = "Picture5", .exercise = 3, .position = 2, .accepts = {"Image10"}, .source = "Image10", .sounds = false},
    {.name = "Picture6", .exercise = 3, .position = 3, .accepts = {"Image11"}, .source = "Image11"},
    {.name = "Picture7", .exercise = 4, .position = 1, .accepts = {"Image12"}, .source = "Image12"},
    {.name = "Picture8", .exercise = 4, .position = 2, .accepts = {LETTERS}, .source = "Image13"},
};

#undef LETTERS

// All four letter tiles share one hint text. Piece tiles take the Piece role and a picture under
// the p5s1 prefix, and carry no hint.
constexpr Tile tiles[] = {
    {.name = "Image6", .picture = "p5s1.bmp", .hint1 = "作左邊兩點或兩橫。"},
    {.name = "Image7", .role = TileRole::Piece, .picture = "p5s1冰h2.bmp"},
    {.name = "Image8", .picture = "p5s1.bmp", .hint1 = "作左邊兩點或兩橫。"},
    {.name = "Image9", .picture = "p5s1.bmp", .hint1 = "作左邊兩點或兩橫。"},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5s1水v1.bmp"},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5s1水f1.bmp"},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5s1冬f2.bmp"},
    {.name = "Image13", .picture = "p5s1.bmp", .hint1 = "作左邊兩點或兩橫。"},
};

// The name label takes only its control and letter, with no rect.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "左分"),
};

constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5s1_2.bmp"},
};

// Neither the band nor Image14 takes a rect here; Image14 only states its 52 by 62 picture size.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1"),
    {.name = "Image14", .kind = DecorationKind::Picture, .pictureWidth = 52, .pictureHeight = 62},
};

}  // namespace

// prefixes holds only the lower-case p5s1. The range message names 01 to 04, one code per
// exercise. As with every LessonData here, designated initializers must keep the struct's member
// order.
const LessonData form17 = withLook(group2Look, {
    .form = "Form17",
    .groupNo = "2",
    .letterNos = {"13"},
    .prefixes = {"p5s1"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母【左分】﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintLabel = {"Label1"},
    .hintSetup = {.caption = HintCaption::Empty, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
