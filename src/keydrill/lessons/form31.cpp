// The lesson of the letter 月 (group 3, letter 03): six examples in two rows, thirteen boxes from
// twelve tiles (the piece of 亙 fills two of its boxes).
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Holds the tables for a six-example lesson and joins them into form31, with four examples in the
// first row and two in the second. Boxes point back to exercises by 1-based number and position,
// and each exercise's hiddenOnDrag names the distinct tiles its boxes draw from. LETTERS gathers
// the six tiles that have no role set and share p5d2.bmp. Exercise 亙 has three boxes but only two
// tiles to hide, because its piece tile Image15 is the source of both its first and its third box.
#define LETTERS "Image8", "Image9", "Image11", "Image13", "Image16", "Image17"

// Label indexes on Label3 run 0 to 5 in list order. Each hiddenOnDrag follows the order of the
// exercise's boxes but names each source once. For example, 亙's boxes Picture8, Picture9 and
// Picture10 have sources Image15, Image16 and Image15, so its list is Image15, Image16.
constexpr Exercise exercises[] = {
    {.character = "月", .exampleImage = "Image2", .picture = "p5d2月.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image8"}},
    {.character = "見", .exampleImage = "Image3", .picture = "p5d2見.bmp", .label = {"Label3", 1},
     .boxes = {"Picture2", "Picture3"}, .completedByTyping = "p5d2見2.bmp", .completedByDrag = "p5d2見2.bmp",
     .hiddenOnDrag = {"Image9", "Image10"}},
    {.character = "其", .exampleImage = "Image4", .picture = "p5d2其.bmp", .label = {"Label3", 2},
     .boxes = {"Picture4", "Picture5"}, .completedByTyping = "p5d2其2.bmp", .completedByDrag = "p5d2其2.bmp",
     .hiddenOnDrag = {"Image11", "Image12"}},
    {.character = "舟", .exampleImage = "Image5", .picture = "p5d2舟.bmp", .label = {"Label3", 3},
     .boxes = {"Picture6", "Picture7"}, .completedByTyping = "p5d2舟2.bmp", .completedByDrag = "p5d2舟2.bmp",
     .hiddenOnDrag = {"Image13", "Image14"}},
    {.character = "亙", .exampleImage = "Image6", .picture = "p5d2亙.bmp", .label = {"Label3", 4},
     .boxes = {"Picture8", "Picture9", "Picture10"}, .completedByTyping = "p5d2亙2.bmp", .completedByDrag = "p5d2亙2.bmp",
     .hiddenOnDrag = {"Image15", "Image16"}},
    {.character = "然", .exampleImage = "Image7", .picture = "p5d2然.bmp", .label = {"Label3", 5},
     .boxes = {"Picture11", "Picture12", "Picture13"}, .completedByTyping = "p5d2然2.bmp",
     .completedByDrag = "p5d2然2.bmp", .hiddenOnDrag = {"Image17", "Image18", "Image19"}},
};

// The letter box is position 1 in every exercise except 亙. There, Picture9 at position 2 takes a
// letter, while Picture8 and Picture10 both accept only Image15. Only Picture8 sets hidesSource to
// false; Picture10 leaves it at its default, as every other box does.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image8"},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image9"},
    {.name = "Picture3", .exercise = 2, .position = 2, .accepts = {"Image10"}, .source = "Image10"},
    {.name = "Picture4", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image11"},
    {.name = "Picture5", .exercise = 3, .position = 2, .accepts = {"Image12"}, .source = "Image12"},
    {.name = "Picture6", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image13"},
    {.name = "Picture7", .exercise = 4, .position = 2, .accepts = {"Image14"}, .source = "Image14"},
    // The piece of 亙 stays out for its second box.
    {.name = "Picture8", .exercise = 5, .position = 1, .accepts = {"Image15"}, .source = "Image15", .hidesSource = false},
    {.name = "Picture9", .exercise = 5, .position = 2, .accepts = {LETTERS}, .source = "Image16"},
    {.name = "Picture10", .exercise = 5, .position = 3, .accepts = {"Image15"}, .source = "Image15"},
    {.name = "Picture11", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image17"},
    {.name = "Picture12", .exercise = 6, .position = 2, .accepts = {"Image18"}, .source = "Image18"},
    {.name = "Picture13", .exercise = 6, .position = 3, .accepts = {"Image19"}, .source = "Image19"},
};

#undef LETTERS

// This hint is shared by four of the six letter tiles: Image11, Image13, Image16 and Image17.
// Image8 and Image9 carry their own hint texts.
#define STRETCHED "伸離點變化而成。"

// There are twelve tiles for thirteen boxes, since Image15 is named as the source of two boxes.
// Piece tiles carry no hint and use pictures named from p5d2, the example character and a suffix.
constexpr Tile tiles[] = {
    {.name = "Image8", .picture = "p5d2.bmp", .hint1 = "本形便是月。"},
    {.name = "Image9", .picture = "p5d2.bmp", .hint1 = "取其形。"},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5d2見i1.bmp"},
    {.name = "Image11", .picture = "p5d2.bmp", .hint1 = STRETCHED},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5d2其i1.bmp"},
    {.name = "Image13", .picture = "p5d2.bmp", .hint1 = STRETCHED},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5d2舟g1.bmp"},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5d2亙g1.bmp"},
    {.name = "Image16", .picture = "p5d2.bmp", .hint1 = STRETCHED},
    {.name = "Image17", .picture = "p5d2.bmp", .hint1 = STRETCHED},
    {.name = "Image18", .role = TileRole::Piece, .picture = "p5d2然g2.bmp"},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5d2然g1.bmp"},
};

#undef STRETCHED

constexpr TextLabel names[] = {
    letterName({"Label2"}, "月"),
};

constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5d2_2.bmp"},
};

// Image20 is given a picture size of 49 by 59 but no rect.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7"),
    {.name = "Image20", .kind = DecorationKind::Picture, .pictureWidth = 49, .pictureHeight = 59},
};

}  // namespace

// Setting examplesInFirstRow to 4 splits the six exercises into rows of 4 and 2. Only p5d2 is
// listed as a prefix because every picture name in this file starts with it. The range message
// asks for 01 to 06, one number per exercise.
const LessonData form31 = withLook(lookOf(group3Look, {.hintColor = 0x46A70C}), {
    .form = "Form31",
    .groupNo = "3",
    .letterNos = {"03"},
    .prefixes = {"p5d2"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 06 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label4"}, .caption = " 第三組字母【月】﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintLabel = {"Label1"},
    // The load only empties the hint column; its font and colour stay as designed.
    .hintSetup = {.hasSecondLine = false},
    .examplesInFirstRow = 4,
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
