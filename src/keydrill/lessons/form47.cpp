// The lesson of the letter 正虫, called 上虫 in its own window (group 3, letter 22): three examples,
// seven boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Image5, Image6 and Image9 are the tiles without the Piece role. Image8 and Image10 stay out of
// this list, so 鞋's first, third and fourth boxes take only their own tile.
#define LETTERS "Image5", "Image6", "Image9"

// No exercise, box, tile, label or decoration in this lesson sets a rect, so each keeps its type's
// default member value. 鞋 lists three tiles in hiddenOnDrag for four boxes, because Image10 is the
// source of two of them.
constexpr Exercise exercises[] = {
    {.character = "虫", .exampleImage = "Image2", .picture = "p5z2虫.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image5"}},
    {.character = "貴", .exampleImage = "Image3", .picture = "p5z2貴.bmp", .label = {"Label3", 1},
     .boxes = {"Picture2", "Picture3"}, .completedByTyping = "p5z2貴2.bmp", .completedByDrag = "p5z2貴2.bmp",
     .hiddenOnDrag = {"Image6", "Image7"}},
    {.character = "鞋", .exampleImage = "Image4", .picture = "p5z2鞋.bmp", .label = {"Label3", 2},
     .boxes = {"Picture4", "Picture5", "Picture6", "Picture7"}, .completedByTyping = "p5z2鞋2.bmp",
     .completedByDrag = "p5z2鞋2.bmp", .hiddenOnDrag = {"Image8", "Image9", "Image10"}},
};

// Image10 serves both of the last boxes: typing the third letter leaves it in place for the fourth.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image5"},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image6"},
    {.name = "Picture3", .exercise = 2, .position = 2, .accepts = {"Image7"}, .source = "Image7"},
    {.name = "Picture4", .exercise = 3, .position = 1, .accepts = {"Image8"}, .source = "Image8"},
    {.name = "Picture5", .exercise = 3, .position = 2, .accepts = {LETTERS}, .source = "Image9"},
    {.name = "Picture6", .exercise = 3, .position = 3, .accepts = {"Image10"}, .source = "Image10", .hidesSource = false},
    {.name = "Picture7", .exercise = 3, .position = 4, .accepts = {"Image10"}, .source = "Image10"},
};

#undef LETTERS

// No tile sets hint2, which matches hasSecondLine = false and the lack of a hintLabel2 below. Only
// the Piece tiles show pictures named after their character, such as p5z2貴l3.bmp; the letter tiles
// show the bare p5z2.bmp.
constexpr Tile tiles[] = {
    {.name = "Image5", .picture = "p5z2.bmp", .hint1 = "取其本形。"},
    {.name = "Image6", .picture = "p5z2.bmp", .hint1 = "取其本形。"},
    {.name = "Image7", .role = TileRole::Piece, .picture = "p5z2貴l3.bmp"},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5z2鞋k1.bmp"},
    {.name = "Image9", .picture = "p5z2.bmp", .hint1 = "以上虫字母下部作延伸而成鞋字的下部份。"},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5z2鞋q1.bmp"},
};

// letterName is called without a rect here, unlike in form46, so the name label keeps its default
// placement.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "上虫"),
};

// Image1 shows the prefix followed by _2, and has no rect.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5z2_2.bmp"},
};

// Neither the band nor Image11 gets a rect, and Image11 gets no picture size either.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7"),
    {.name = "Image11", .kind = DecorationKind::Picture},
};

}  // namespace

// The range message allows 01 to 03, which matches the three exercises. There is one hint label,
// with no rect for it or for the hint button.
const LessonData form47 = withLook(group3Look, {
    .form = "Form47",
    .groupNo = "3",
    .letterNos = {"22"},
    .prefixes = {"p5z2"},
    // "00" keeps waiting for a second digit; any other refusal starts the number again.
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 03 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label4"}, .caption = " 第三組字母【上虫】﹕"},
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
