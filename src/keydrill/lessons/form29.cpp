// The lesson of the letter 正日 (group 3, letter 01): eight examples in two rows, eighteen boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The eight tiles without the Piece role, one for each exercise. The letter box is position 1 in
// exercises 1 to 6 but position 2 in exercises 7 and 8, where a Piece tile comes first.
#define LETTERS "Image10", "Image11", "Image12", "Image13", "Image15", "Image18", "Image23", "Image26"

// Exercises 1 to 3 each have a single box, their letter tile, and name no completed pictures. From
// exercise 4 on, each exercise pairs its letter box with one to three Piece tiles. No rect is
// given, so the layout helper places every control.
constexpr Exercise exercises[] = {
    {.character = "日", .exampleImage = "Image2", .picture = "p5b3日.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image10"}},
    {.character = "甘", .exampleImage = "Image3", .picture = "p5b3甘.bmp", .label = {"Label3", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image11"}},
    {.character = "丑", .exampleImage = "Image4", .picture = "p5b3丑.bmp", .label = {"Label3", 2}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image12"}},
    {.character = "門", .exampleImage = "Image5", .picture = "p5b3門.bmp", .label = {"Label3", 3},
     .boxes = {"Picture4", "Picture5"}, .completedByTyping = "p5b3門2.bmp", .completedByDrag = "p5b3門2.bmp",
     .hiddenOnDrag = {"Image13", "Image14"}},
    {.character = "貫", .exampleImage = "Image6", .picture = "p5b3貫.bmp", .label = {"Label3", 4},
     .boxes = {"Picture6", "Picture7", "Picture8"}, .completedByTyping = "p5b3貫2.bmp", .completedByDrag = "p5b3貫2.bmp",
     .hiddenOnDrag = {"Image15", "Image16", "Image17"}},
    {.character = "除", .exampleImage = "Image7", .picture = "p5b3除.bmp", .label = {"Label3", 5},
     .boxes = {"Picture9", "Picture10", "Picture11", "Picture12"}, .completedByTyping = "p5b3除2.bmp",
     .completedByDrag = "p5b3除2.bmp", .hiddenOnDrag = {"Image18", "Image19", "Image20", "Image21"}},
    {.character = "溝", .exampleImage = "Image8", .picture = "p5b3溝.bmp", .label = {"Label3", 6},
     .boxes = {"Picture13", "Picture14", "Picture15"}, .completedByTyping = "p5b3溝2.bmp",
     .completedByDrag = "p5b3溝2.bmp", .hiddenOnDrag = {"Image22", "Image23", "Image24"}},
    {.character = "賽", .exampleImage = "Image9", .picture = "p5b3賽.bmp", .label = {"Label3", 7},
     .boxes = {"Picture16", "Picture17", "Picture18"}, .completedByTyping = "p5b3賽2.bmp",
     .completedByDrag = "p5b3賽2.bmp", .hiddenOnDrag = {"Image25", "Image26", "Image27"}},
};

// A box's source is the tile at its position in its exercise's hiddenOnDrag. For example,
// Picture14 is exercise 7, position 2; the hiddenOnDrag of 溝 is Image22, Image23, Image24, so its
// source is Image23. The 18 boxes are the sum of the exercises' box counts: 1+1+1+2+3+4+3+3.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image10"},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image11"},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image12"},
    {.name = "Picture4", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image13"},
    {.name = "Picture5", .exercise = 4, .position = 2, .accepts = {"Image14"}, .source = "Image14"},
    {.name = "Picture6", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image15"},
    {.name = "Picture7", .exercise = 5, .position = 2, .accepts = {"Image16"}, .source = "Image16"},
    {.name = "Picture8", .exercise = 5, .position = 3, .accepts = {"Image17"}, .source = "Image17"},
    {.name = "Picture9", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image18"},
    {.name = "Picture10", .exercise = 6, .position = 2, .accepts = {"Image19"}, .source = "Image19"},
    {.name = "Picture11", .exercise = 6, .position = 3, .accepts = {"Image20"}, .source = "Image20"},
    {.name = "Picture12", .exercise = 6, .position = 4, .accepts = {"Image21"}, .source = "Image21"},
    {.name = "Picture13", .exercise = 7, .position = 1, .accepts = {"Image22"}, .source = "Image22"},
    {.name = "Picture14", .exercise = 7, .position = 2, .accepts = {LETTERS}, .source = "Image23"},
    {.name = "Picture15", .exercise = 7, .position = 3, .accepts = {"Image24"}, .source = "Image24"},
    {.name = "Picture16", .exercise = 8, .position = 1, .accepts = {"Image25"}, .source = "Image25"},
    {.name = "Picture17", .exercise = 8, .position = 2, .accepts = {LETTERS}, .source = "Image26"},
    {.name = "Picture18", .exercise = 8, .position = 3, .accepts = {"Image27"}, .source = "Image27"},
};

#undef LETTERS

// Hint text shared by seven of the eight letter tiles; only Image10 has a different one.
#define STRETCHED "以伸離點變化而成。"

// Image10 to Image27 follow the example images Image2 to Image9, one per box in box order; Image28
// after them is the decoration.
constexpr Tile tiles[] = {
    {.name = "Image10", .picture = "p5b3.bmp", .hint1 = "取其本形。"},
    {.name = "Image11", .picture = "p5b3.bmp", .hint1 = STRETCHED},
    {.name = "Image12", .picture = "p5b3.bmp", .hint1 = STRETCHED},
    {.name = "Image13", .picture = "p5b3.bmp", .hint1 = STRETCHED},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5b3門b3.bmp"},
    {.name = "Image15", .picture = "p5b3.bmp", .hint1 = STRETCHED},
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5b3貫s1.bmp"},
    {.name = "Image17", .role = TileRole::Piece, .picture = "p5b3貫l3.bmp"},
    {.name = "Image18", .picture = "p5b3.bmp", .hint1 = STRETCHED},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5b3除c1.bmp"},
    {.name = "Image20", .role = TileRole::Piece, .picture = "p5b3除g1.bmp"},
    {.name = "Image21", .role = TileRole::Piece, .picture = "p5b3除t2.bmp"},
    {.name = "Image22", .role = TileRole::Piece, .picture = "p5b3溝h2.bmp"},
    {.name = "Image23", .picture = "p5b3.bmp", .hint1 = STRETCHED},
    {.name = "Image24", .role = TileRole::Piece, .picture = "p5b3溝o3.bmp"},
    {.name = "Image25", .role = TileRole::Piece, .picture = "p5b3賽r1.bmp"},
    {.name = "Image26", .picture = "p5b3.bmp", .hint1 = STRETCHED},
    {.name = "Image27", .role = TileRole::Piece, .picture = "p5b3賽l3.bmp"},
};

#undef STRETCHED

constexpr TextLabel names[] = {
    letterName({"Label2"}, "正日"),
};

constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5b3_2.bmp"},
};

// The band uses group3Look, the same base look the lesson passes to lookOf below. Image28 gives a
// 51 by 61 picture size and no rect.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape1"),
    {.name = "Image28", .kind = DecorationKind::Picture, .pictureWidth = 51, .pictureHeight = 61},
};

}  // namespace

// The lesson's look is group3Look passed through lookOf with hintColor set to 0x46A70C. The
// chooser and the typing finish both name Form61, where the group 2 lessons here name Form60. The
// range message's 08 follows the eight exercises.
const LessonData form29 = withLook(lookOf(group3Look, {.hintColor = 0x46A70C}), {
    .form = "Form29",
    .groupNo = "3",
    .letterNos = {"01"},
    .prefixes = {"p5b3"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 08 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label4"}, .caption = " 第三組字母【正日】﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintLabel = {"Label1"},
    // The load only empties the hint column; its font and colour stay as designed.
    .hintSetup = {.hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
