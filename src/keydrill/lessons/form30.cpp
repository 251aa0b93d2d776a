// The lesson of the letter 橫日 (group 3, letter 02): five examples in one row, twelve boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Holds the constant tables for one drag-and-type lesson and joins them into form30. There are
// five exercises, twelve boxes and twelve tiles, and they link to each other only by control name.
// Each box name appears in exactly one exercise's boxes list, and each box source is a tile name.
// Each exercise's hiddenOnDrag lists the sources of its own boxes in box order. LETTERS collects
// the five tiles that have no role set, all drawn from p5b4.bmp, and every box whose source is one
// of them accepts the whole set.
#define LETTERS "Image7", "Image8", "Image10", "Image12", "Image16"

// Entries are listed in label index order, 0 to 4. A Box refers to an entry by a 1-based exercise
// number, so Box exercise 5 means the entry with label index 4 (鹿). The one-box exercise 中 gives
// no completed pictures. Each multi-box exercise gives the same bitmap for completion by typing
// and by dragging.
constexpr Exercise exercises[] = {
    {.character = "中", .exampleImage = "Image2", .picture = "p5b4中.bmp", .label = {"Label5", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image7"}},
    {.character = "眉", .exampleImage = "Image3", .picture = "p5b4眉.bmp", .label = {"Label5", 1},
     .boxes = {"Picture2", "Picture3"}, .completedByTyping = "p5b4眉2.bmp", .completedByDrag = "p5b4眉2.bmp",
     .hiddenOnDrag = {"Image8", "Image9"}},
    {.character = "史", .exampleImage = "Image4", .picture = "p5b4史.bmp", .label = {"Label5", 2},
     .boxes = {"Picture4", "Picture5"}, .completedByTyping = "p5b4史2.bmp", .completedByDrag = "p5b4史2.bmp",
     .hiddenOnDrag = {"Image10", "Image11"}},
    {.character = "貫", .exampleImage = "Image5", .picture = "p5b4貫.bmp", .label = {"Label5", 3},
     .boxes = {"Picture6", "Picture7", "Picture8"}, .completedByTyping = "p5b4貫2.bmp", .completedByDrag = "p5b4貫2.bmp",
     .hiddenOnDrag = {"Image12", "Image13", "Image14"}},
    {.character = "鹿", .exampleImage = "Image6", .picture = "p5b4鹿.bmp", .label = {"Label5", 4},
     .boxes = {"Picture9", "Picture10", "Picture11", "Picture12"}, .completedByTyping = "p5b4鹿2.bmp",
     .completedByDrag = "p5b4鹿2.bmp", .hiddenOnDrag = {"Image15", "Image16", "Image17", "Image18"}},
};

// Position counts from 1 within an exercise. The letter box is position 1 in every exercise except
// 鹿, where Picture10 at position 2 takes the letter and the pieces sit at positions 1, 3 and 4.
// Each piece box accepts only its own source tile.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image7"},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image8"},
    {.name = "Picture3", .exercise = 2, .position = 2, .accepts = {"Image9"}, .source = "Image9"},
    {.name = "Picture4", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image10"},
    {.name = "Picture5", .exercise = 3, .position = 2, .accepts = {"Image11"}, .source = "Image11"},
    {.name = "Picture6", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image12"},
    {.name = "Picture7", .exercise = 4, .position = 2, .accepts = {"Image13"}, .source = "Image13"},
    {.name = "Picture8", .exercise = 4, .position = 3, .accepts = {"Image14"}, .source = "Image14"},
    {.name = "Picture9", .exercise = 5, .position = 1, .accepts = {"Image15"}, .source = "Image15"},
    {.name = "Picture10", .exercise = 5, .position = 2, .accepts = {LETTERS}, .source = "Image16"},
    {.name = "Picture11", .exercise = 5, .position = 3, .accepts = {"Image17"}, .source = "Image17"},
    {.name = "Picture12", .exercise = 5, .position = 4, .accepts = {"Image18"}, .source = "Image18"},
};

#undef LETTERS

// This one hint text is shared by all five letter tiles, so changing it here changes every one of
// them.
#define STRETCHED "以伸離點變化而成。"

// Letter tiles leave the role unset and carry a hint. Piece tiles set TileRole::Piece, carry no
// hint, and use a picture named from the prefix, the example character and a suffix.
constexpr Tile tiles[] = {
    {.name = "Image7", .picture = "p5b4.bmp", .hint1 = STRETCHED},
    {.name = "Image8", .picture = "p5b4.bmp", .hint1 = STRETCHED},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5b4眉l3.bmp"},
    {.name = "Image10", .picture = "p5b4.bmp", .hint1 = STRETCHED},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5b4史p1.bmp"},
    {.name = "Image12", .picture = "p5b4.bmp", .hint1 = STRETCHED},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5b4貫g1.bmp"},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5b4貫l3.bmp"},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5b4鹿w1.bmp"},
    {.name = "Image16", .picture = "p5b4.bmp", .hint1 = STRETCHED},
    {.name = "Image17", .role = TileRole::Piece, .picture = "p5b4鹿j1.bmp"},
    // The second j1 piece of 鹿 lies on the disc under a shorter prefix.
    {.name = "Image18", .role = TileRole::Piece, .picture = "pb4鹿j12.bmp"},
};

#undef STRETCHED

// Label2 shows the same letter name that the title caption wraps in brackets.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "橫日"),
};

constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5b4_2.bmp"},
};

// Image19 is given a picture size of 43 by 48 but no rect here.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7"),
    {.name = "Image19", .kind = DecorationKind::Picture, .pictureWidth = 43, .pictureHeight = 48},
};

}  // namespace

// The lesson's own hint colour is applied over group3Look and combined with the fields below. Both
// prefixes are listed because every picture name starts with p5b4 except Image18's. The
// numberEntry messages ask for a first digit of 0 and a number from 01 to 05, which matches the
// five exercises.
const LessonData form30 = withLook(lookOf(group3Look, {.hintColor = 0x46A70C}), {
    .form = "Form30",
    .groupNo = "3",
    .letterNos = {"02"},
    .prefixes = {"p5b4", "pb4"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 05 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label4"}, .caption = " 第三組字母【橫日】﹕"},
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
