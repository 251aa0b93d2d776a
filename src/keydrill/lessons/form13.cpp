// The lesson of the letters 下叉 and 左叉 (group 2, letters 08 and 09): two examples of the first
// letter, one of the second, eight boxes. Both tiles of 下叉 fit both its letter boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The letter tiles of 下叉, Image4 for 情 and Image8 for 屯. 左叉's letter tile, Image13, is left out,
// so Picture8 alone accepts it.
#define LOWER "Image4", "Image8"

// No exercise sets exampleRect or labelRect, and no box or tile sets a rect; the lesson instead
// gives boxSide 550. Exercises with letterNo 08 use p5y2 pictures, and the one with 09 uses p5b2.
// exampleImage skips Image9, which is the second letter's picture.
constexpr Exercise exercises[] = {
    {.character = "情", .exampleImage = "Image2", .picture = "p5y2情.bmp", .label = {"Label5", 0},
     .boxes = {"Picture1", "Picture2", "Picture3"}, .completedByTyping = "p5y2情2.bmp", .completedByDrag = "p5y2情2.bmp",
     .hiddenOnDrag = {"Image4", "Image5", "Image6"}, .letterNo = "08"},
    {.character = "屯", .exampleImage = "Image3", .picture = "p5y2屯.bmp", .label = {"Label5", 1},
     .boxes = {"Picture4", "Picture5"}, .completedByTyping = "p5y2屯2.bmp", .completedByDrag = "p5y2屯2.bmp",
     .hiddenOnDrag = {"Image7", "Image8"}, .letterNo = "08"},
    {.character = "虐", .exampleImage = "Image10", .picture = "p5b2虐.bmp", .label = {"Label5", 2},
     .boxes = {"Picture6", "Picture7", "Picture8"}, .completedByTyping = "p5b2虐2.bmp", .completedByDrag = "p5b2虐2.bmp",
     .hiddenOnDrag = {"Image11", "Image12", "Image13"}, .letterNo = "09"},
};

// 情's letter box comes first and 屯's comes last; both accept either LOWER tile. Every other box
// accepts only its own source.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LOWER}, .source = "Image4"},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image5"}, .source = "Image5"},
    {.name = "Picture3", .exercise = 1, .position = 3, .accepts = {"Image6"}, .source = "Image6"},
    {.name = "Picture4", .exercise = 2, .position = 1, .accepts = {"Image7"}, .source = "Image7"},
    {.name = "Picture5", .exercise = 2, .position = 2, .accepts = {LOWER}, .source = "Image8"},
    {.name = "Picture6", .exercise = 3, .position = 1, .accepts = {"Image11"}, .source = "Image11"},
    {.name = "Picture7", .exercise = 3, .position = 2, .accepts = {"Image12"}, .source = "Image12"},
    {.name = "Picture8", .exercise = 3, .position = 3, .accepts = {"Image13"}, .source = "Image13"},
};

#undef LOWER

// The letter tiles are those with hints: Image4, Image8 and Image13. The rest are pieces named
// prefix, character and code, such as p5y2情u2.bmp.
constexpr Tile tiles[] = {
    {.name = "Image4", .picture = "p5y2.bmp", .hint1 = "以離合扣作情字之偏傍。"},
    {.name = "Image5", .role = TileRole::Piece, .picture = "p5y2情u2.bmp"},
    {.name = "Image6", .role = TileRole::Piece, .picture = "p5y2情d2.bmp"},
    {.name = "Image7", .role = TileRole::Piece, .picture = "p5y2屯g1.bmp"},
    {.name = "Image8", .picture = "p5y2.bmp", .hint1 = "取其本形。"},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5b2虐o2.bmp"},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5b2虐h1.bmp"},
    {.name = "Image13", .picture = "p5b2.bmp", .hint1 = "取其本形。"},
};

// The labels set no position and follow the order of prefixes: 下叉 with p5y2, 左叉 with p5b2.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "下叉"),
    letterName({"Label3"}, "左叉"),
};

// One picture per letter, named prefix plus _2: Image1 for p5y2 and Image9 for p5b2. Neither sets
// a rect.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5y2_2.bmp"},
    {.name = "Image9", .picture = "p5b2_2.bmp"},
};

// The line parts the halves of the two letters, between the second and the third example's columns
// as the layout helper places them.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1"),
    {.name = "Line1", .kind = DecorationKind::Line, .rect = {6000, 1200, 0, 5160}, .borderColor = 0x0000C0},
    {.name = "Image14", .kind = DecorationKind::Picture, .pictureWidth = 54, .pictureHeight = 63},
};

}  // namespace

// The 01 to 03 in rangeMessage matches the three exercises. group2Look is passed as it is, with no
// lookOf and no title size of its own. The title gives a caption but no rect.
const LessonData form13 = withLook(group2Look, {
    .form = "Form13",
    .groupNo = "2",
    .letterNos = {"09", "08"},
    .prefixes = {"p5y2", "p5b2"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 03 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {0, 1200, 465, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1510, 285, 4800},
    .hintSetup = {.caption = HintCaption::Empty, .hasSecondLine = false},
    .boxSide = 550,
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
