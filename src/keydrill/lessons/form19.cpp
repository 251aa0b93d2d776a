// The lesson of the letter 上開 (group 2, letter 15): ten examples in two rows, 32 boxes. Its
// controls are numbered in the order 元 風 周 平 條 令 卻 興 鼻 豹, its exercises 01 to 10 in the
// order 元 風 周 平 條 興 卻 鼻 令 豹.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Lists the ten letter tiles, one per exercise, all drawn with p5i1.bmp. Each exercise has exactly
// one box accepting this list, so by these lists any letter tile fits any of the ten letter boxes;
// for example, Image13 of 元 would be accepted by Picture29 of 豹. The letter box comes first for 風,
// 周, 平, 條 and 豹. It is second and last for 元 and 令, and last of four or five for 卻, 鼻 and 興.
#define LETTERS "Image13", "Image14", "Image17", "Image20", "Image22", "Image26", "Image30", "Image35", "Image39", "Image40"

// Array order is exercise order 01 to 10, and the Label3 index is the exercise number minus 1.
// exampleImage follows control order instead. So 興, sixth here with label 5, shows Image9, while
// 卻, seventh, shows Image8, and 令, ninth, shows Image7. 興's boxes, Picture20 to Picture24, are
// numbered in control order yet carry exercise 6. Moving an entry means moving its label index and
// its boxes' exercise field with it.
constexpr Exercise exercises[] = {
    {.character = "元", .exampleImage = "Image2", .picture = "p5i1元.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2"}, .completedByTyping = "p5i1元2.bmp", .completedByDrag = "p5i1元2.bmp",
     .hiddenOnDrag = {"Image12", "Image13"}},
    {.character = "風", .exampleImage = "Image3", .picture = "p5i1風.bmp", .label = {"Label3", 1},
     .boxes = {"Picture3", "Picture4", "Picture5"}, .completedByTyping = "p5i1風2.bmp", .completedByDrag = "p5i1風2.bmp",
     .hiddenOnDrag = {"Image14", "Image15", "Image16"}},
    {.character = "周", .exampleImage = "Image4", .picture = "p5i1周.bmp", .label = {"Label3", 2},
     .boxes = {"Picture6", "Picture7", "Picture8"}, .completedByTyping = "p5i1周2.bmp", .completedByDrag = "p5i1周2.bmp",
     .hiddenOnDrag = {"Image17", "Image18", "Image19"}},
    {.character = "平", .exampleImage = "Image5", .picture = "p5i1平.bmp", .label = {"Label3", 3},
     .boxes = {"Picture9", "Picture10"}, .completedByTyping = "p5i1平2.bmp", .completedByDrag = "p5i1平2.bmp",
     .hiddenOnDrag = {"Image20", "Image21"}},
    {.character = "條", .exampleImage = "Image6", .picture = "p5i1條.bmp", .label = {"Label3", 4},
     .boxes = {"Picture11", "Picture12", "Picture13"}, .completedByTyping = "p5i1條2.bmp", .completedByDrag = "p5i1條2.bmp",
     .hiddenOnDrag = {"Image22", "Image23", "Image24"}},
    {.character = "興", .exampleImage = "Image9", .picture = "p5i1興.bmp", .label = {"Label3", 5},
     .boxes = {"Picture20", "Picture21", "Picture22", "Picture23", "Picture24"}, .completedByTyping = "p5i1興2.bmp",
     .completedByDrag = "p5i1興2.bmp", .hiddenOnDrag = {"Image31", "Image32", "Image33", "Image34", "Image35"}},
    {.character = "卻", .exampleImage = "Image8", .picture = "p5i1卻.bmp", .label = {"Label3", 6},
     .boxes = {"Picture16", "Picture17", "Picture18", "Picture19"}, .completedByTyping = "p5i1卻2.bmp",
     .completedByDrag = "p5i1卻2.bmp", .hiddenOnDrag = {"Image27", "Image28", "Image29", "Image30"}},
    {.character = "鼻", .exampleImage = "Image10", .picture = "p5i1鼻.bmp", .label = {"Label3", 7},
     .boxes = {"Picture25", "Picture26", "Picture27", "Picture28"}, .completedByTyping = "p5i1鼻2.bmp",
     .completedByDrag = "p5i1鼻2.bmp", .hiddenOnDrag = {"Image36", "Image37", "Image38", "Image39"}},
    {.character = "令", .exampleImage = "Image7", .picture = "p5i1令.bmp", .label = {"Label3", 8},
     .boxes = {"Picture14", "Picture15"}, .completedByTyping = "p5i1令2.bmp", .completedByDrag = "p5i1令2.bmp",
     .hiddenOnDrag = {"Image25", "Image26"}},
    {.character = "豹", .exampleImage = "Image11", .picture = "p5i1豹.bmp", .label = {"Label3", 9},
     .boxes = {"Picture29", "Picture30", "Picture31", "Picture32"}, .completedByTyping = "p5i1豹2.bmp",
     .completedByDrag = "p5i1豹2.bmp", .hiddenOnDrag = {"Image40", "Image41", "Image42", "Image43"}},
};

// Box N takes the picture of Image(N + 11) when typed.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {"Image12"}, .source = "Image12"},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {LETTERS}, .source = "Image13"},
    {.name = "Picture3", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image14"},
    {.name = "Picture4", .exercise = 2, .position = 2, .accepts = {"Image15"}, .source = "Image15"},
    {.name = "Picture5", .exercise = 2, .position = 3, .accepts = {"Image16"}, .source = "Image16"},
    {.name = "Picture6", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image17"},
    {.name = "Picture7", .exercise = 3, .position = 2, .accepts = {"Image18"}, .source = "Image18"},
    {.name = "Picture8", .exercise = 3, .position = 3, .accepts = {"Image19"}, .source = "Image19"},
    {.name = "Picture9", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image20"},
    {.name = "Picture10", .exercise = 4, .position = 2, .accepts = {"Image21"}, .source = "Image21"},
    {.name = "Picture11", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image22"},
    {.name = "Picture12", .exercise = 5, .position = 2, .accepts = {"Image23"}, .source = "Image23"},
    {.name = "Picture13", .exercise = 5, .position = 3, .accepts = {"Image24"}, .source = "Image24"},
    {.name = "Picture14", .exercise = 9, .position = 1, .accepts = {"Image25"}, .source = "Image25"},
    {.name = "Picture15", .exercise = 9, .position = 2, .accepts = {LETTERS}, .source = "Image26"},
    {.name = "Picture16", .exercise = 7, .position = 1, .accepts = {"Image27"}, .source = "Image27"},
    {.name = "Picture17", .exercise = 7, .position = 2, .accepts = {"Image28"}, .source = "Image28"},
    {.name = "Picture18", .exercise = 7, .position = 3, .accepts = {"Image29"}, .source = "Image29"},
    {.name = "Picture19", .exercise = 7, .position = 4, .accepts = {LETTERS}, .source = "Image30"},
    {.name = "Picture20", .exercise = 6, .position = 1, .accepts = {"Image31"}, .source = "Image31"},
    {.name = "Picture21", .exercise = 6, .position = 2, .accepts = {"Image32"}, .source = "Image32"},
    {.name = "Picture22", .exercise = 6, .position = 3, .accepts = {"Image33"}, .source = "Image33"},
    {.name = "Picture23", .exercise = 6, .position = 4, .accepts = {"Image34"}, .source = "Image34"},
    {.name = "Picture24", .exercise = 6, .position = 5, .accepts = {LETTERS}, .source = "Image35"},
    {.name = "Picture25", .exercise = 8, .position = 1, .accepts = {"Image36"}, .source = "Image36"},
    {.name = "Picture26", .exercise = 8, .position = 2, .accepts = {"Image37"}, .source = "Image37"},
    {.name = "Picture27", .exercise = 8, .position = 3, .accepts = {"Image38"}, .source = "Image38"},
    {.name = "Picture28", .exercise = 8, .position = 4, .accepts = {LETTERS}, .source = "Image39"},
    {.name = "Picture29", .exercise = 10, .position = 1, .accepts = {LETTERS}, .source = "Image40"},
    {.name = "Picture30", .exercise = 10, .position = 2, .accepts = {"Image41"}, .source = "Image41"},
    {.name = "Picture31", .exercise = 10, .position = 3, .accepts = {"Image42"}, .source = "Image42"},
    {.name = "Picture32", .exercise = 10, .position = 4, .accepts = {"Image43"}, .source = "Image43"},
};

#undef LETTERS

// Each letter tile has its own hint naming the part of its character it forms. Piece tiles take a
// p5i1 picture named after their character, and carry no hint. Tiles run in Image number order,
// which follows control order rather than exercise order, so 令's Image25 and Image26 come before
// 卻's Image27. No tile, box, example or label in this file takes a rect.
constexpr Tile tiles[] = {
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5i1元g1.bmp"},
    {.name = "Image13", .picture = "p5i1.bmp", .hint1 = "以離合扣功能分開字母下方兩棟成元字下方。"},
    {.name = "Image14", .picture = "p5i1.bmp", .hint1 = "取其本形成風字的外框。"},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5i1風o1.bmp"},
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5i1風z2.bmp"},
    {.name = "Image17", .picture = "p5i1.bmp", .hint1 = "取其本形成周字的外框。"},
    {.name = "Image18", .role = TileRole::Piece, .picture = "p5i1周q1.bmp"},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5i1周k1.bmp"},
    {.name = "Image20", .picture = "p5i1.bmp", .hint1 = "以離合功能分開字母下方兩棟成平字的上方部份。"},
    {.name = "Image21", .role = TileRole::Piece, .picture = "p5i1平a1.bmp"},
    {.name = "Image22", .picture = "p5i1.bmp", .hint1 = "以離合功能分開字母下方右邊的一棟，成條字的左邊。"},
    {.name = "Image23", .role = TileRole::Piece, .picture = "p5i1條f2.bmp"},
    {.name = "Image24", .role = TileRole::Piece, .picture = "p5i1條t2.bmp"},
    {.name = "Image25", .role = TileRole::Piece, .picture = "p5i1令x2.bmp"},
    {.name = "Image26", .picture = "p5i1.bmp", .hint1 = "取其本形成令字的下方部份。"},
    {.name = "Image27", .role = TileRole::Piece, .picture = "p5i1卻c1.bmp"},
    {.name = "Image28", .role = TileRole::Piece, .picture = "p5i1卻c12.bmp"},
    {.name = "Image29", .role = TileRole::Piece, .picture = "p5i1卻k1.bmp"},
    {.name = "Image30", .picture = "p5i1.bmp", .hint1 = "取其本形成卻字的右邊。"},
    {.name = "Image31", .role = TileRole::Piece, .picture = "p5i1興j2.bmp"},
    // The shape of the letter itself as drawn within 興: a piece of its own.
    {.name = "Image32", .role = TileRole::Piece, .picture = "p5i1興i1.bmp"},
    {.name = "Image33", .role = TileRole::Piece, .picture = "p5i1興w2.bmp"},
    {.name = "Image34", .role = TileRole::Piece, .picture = "p5i1興l2.bmp"},
    {.name = "Image35", .picture = "p5i1.bmp", .hint1 = "以離合功能分開字母下方成興字下方。"},
    {.name = "Image36", .role = TileRole::Piece, .picture = "p5i1鼻o1.bmp"},
    {.name = "Image37", .role = TileRole::Piece, .picture = "p5i1鼻l3.bmp"},
    {.name = "Image38", .role = TileRole::Piece, .picture = "p5i1鼻o3.bmp"},
    {.name = "Image39", .picture = "p5i1.bmp", .hint1 = "以離合功能分開字母下方成鼻字的下方。"},
    {.name = "Image40", .picture = "p5i1.bmp", .hint1 = "取其本形成豹字的上右方部份。"},
    {.name = "Image41", .role = TileRole::Piece, .picture = "p5i1豹l2.bmp"},
    {.name = "Image42", .role = TileRole::Piece, .picture = "p5i1豹r1.bmp"},
    {.name = "Image43", .role = TileRole::Piece, .picture = "p5i1豹d1.bmp"},
};

// The name label takes only its control and letter, as in form17.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "上開"),
};

// Image1 takes only its picture, p5i1_2.bmp.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5i1_2.bmp"},
};

// The band and Image44 take no rect; Image44 states only its 49 by 60 picture size.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1"),
    {.name = "Image44", .kind = DecorationKind::Picture, .pictureWidth = 49, .pictureHeight = 60},
};

}  // namespace

// numberEntry sets only keepsFirstDigit and stateAfterNumber, with no first digits or messages,
// unlike the other three lessons here. Only this lesson sets a chosegroup menu caption, and its
// hint caption is Hint rather than Empty or Untouched. examplesInFirstRow is 6 of the ten
// exercises. Box side and pitch are equal, so four boxes span 4 × 550 = 2200 with no overlap,
// against form18's 480 step over 550-high boxes. Designated initializers keep LessonData's member
// order.
const LessonData form19 = withLook(group2Look, {
    .form = "Form19",
    .groupNo = "2",
    .letterNos = {"15"},
    .prefixes = {"p5i1"},
    .numberEntry = {.keepsFirstDigit = false, .stateAfterNumber = -1},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .menus = {.chosegroup = "組別選擇[&S]"},
    .title = {.control = {"Label4"}, .caption = " 第二組字母【上開】﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintLabel = {"Label1"},
    .hintSetup = {.caption = HintCaption::Hint, .hasSecondLine = false},
    .examplesInFirstRow = 6,
    // Each exercise's boxes stand in one column, at one pitch; four of them fit under the second
    // row only when they touch.
    .boxSide = 550,
    .boxPitch = 550,
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
