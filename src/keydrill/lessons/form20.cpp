// The lesson of the letter 下開 (group 2, letter 16): six examples, four in the first row and two in
// the second, eighteen boxes; the layout helper places the controls.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Lists every tile in this lesson without the Piece role. Each of them shows p5m1.bmp and carries
// a hint1. The macro is spliced into the accepts list of each letter box, so any of the six letter
// tiles fits any of those boxes, while a piece box names only its own source. A new letter tile
// must be added here as well as to tiles, and before the #undef below.
#define LETTERS "Image10", "Image12", "Image15", "Image17", "Image21", "Image22"

// Exercise k, counting from 1, uses index k − 1 of Label3 and owns the Box rows whose exercise
// field is k, named here in position order. hiddenOnDrag holds the distinct sources of those boxes
// in the same order, which is why 慈 lists four boxes but only three hidden tiles: Picture16 and
// Picture17 share Image23. Both completed pictures name one file, built from the prefix, the
// character and 2. No rects are given here, so placement rests on the layout fields of form20
// below.
constexpr Exercise exercises[] = {
    {.character = "元", .exampleImage = "Image2", .picture = "p5m1元.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2", "Picture3"}, .completedByTyping = "p5m1元2.bmp", .completedByDrag = "p5m1元2.bmp",
     .hiddenOnDrag = {"Image8", "Image9", "Image10"}},
    {.character = "豆", .exampleImage = "Image3", .picture = "p5m1豆.bmp", .label = {"Label3", 1},
     .boxes = {"Picture4", "Picture5"}, .completedByTyping = "p5m1豆2.bmp", .completedByDrag = "p5m1豆2.bmp",
     .hiddenOnDrag = {"Image11", "Image12"}},
    {.character = "並", .exampleImage = "Image4", .picture = "p5m1並.bmp", .label = {"Label3", 2},
     .boxes = {"Picture6", "Picture7", "Picture8"}, .completedByTyping = "p5m1並2.bmp", .completedByDrag = "p5m1並2.bmp",
     .hiddenOnDrag = {"Image13", "Image14", "Image15"}},
    {.character = "光", .exampleImage = "Image5", .picture = "p5m1光.bmp", .label = {"Label3", 3},
     .boxes = {"Picture9", "Picture10"}, .completedByTyping = "p5m1光2.bmp", .completedByDrag = "p5m1光2.bmp",
     .hiddenOnDrag = {"Image16", "Image17"}},
    {.character = "軋", .exampleImage = "Image6", .picture = "p5m1軋.bmp", .label = {"Label3", 4},
     .boxes = {"Picture11", "Picture12", "Picture13", "Picture14"}, .completedByTyping = "p5m1軋2.bmp",
     .completedByDrag = "p5m1軋2.bmp", .hiddenOnDrag = {"Image18", "Image19", "Image20", "Image21"}},
    {.character = "慈", .exampleImage = "Image7", .picture = "p5m1慈.bmp", .label = {"Label3", 5},
     .boxes = {"Picture15", "Picture16", "Picture17", "Picture18"}, .completedByTyping = "p5m1慈2.bmp",
     .completedByDrag = "p5m1慈2.bmp", .hiddenOnDrag = {"Image22", "Image23", "Image24"}},
};

// Each row ties a box to its exercise number and to its 1-based position within that exercise's
// boxes list, and names the tile expected as its source. Every exercise has exactly one box that
// accepts LETTERS. It is the last box in exercises 1 to 5 and the first in exercise 6.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {"Image8"}, .source = "Image8"},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image9"}, .source = "Image9"},
    {.name = "Picture3", .exercise = 1, .position = 3, .accepts = {LETTERS}, .source = "Image10"},
    {.name = "Picture4", .exercise = 2, .position = 1, .accepts = {"Image11"}, .source = "Image11"},
    {.name = "Picture5", .exercise = 2, .position = 2, .accepts = {LETTERS}, .source = "Image12"},
    {.name = "Picture6", .exercise = 3, .position = 1, .accepts = {"Image13"}, .source = "Image13"},
    {.name = "Picture7", .exercise = 3, .position = 2, .accepts = {"Image14"}, .source = "Image14"},
    {.name = "Picture8", .exercise = 3, .position = 3, .accepts = {LETTERS}, .source = "Image15"},
    {.name = "Picture9", .exercise = 4, .position = 1, .accepts = {"Image16"}, .source = "Image16"},
    {.name = "Picture10", .exercise = 4, .position = 2, .accepts = {LETTERS}, .source = "Image17"},
    {.name = "Picture11", .exercise = 5, .position = 1, .accepts = {"Image18"}, .source = "Image18"},
    {.name = "Picture12", .exercise = 5, .position = 2, .accepts = {"Image19"}, .source = "Image19"},
    {.name = "Picture13", .exercise = 5, .position = 3, .accepts = {"Image20"}, .source = "Image20"},
    {.name = "Picture14", .exercise = 5, .position = 4, .accepts = {LETTERS}, .source = "Image21"},
    {.name = "Picture15", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image22"},
    // One piece of 慈 feeds two boxes: it stays after the first.
    {.name = "Picture16", .exercise = 6, .position = 2, .accepts = {"Image23"}, .source = "Image23", .hidesSource = false},
    {.name = "Picture17", .exercise = 6, .position = 3, .accepts = {"Image23"}, .source = "Image23"},
    {.name = "Picture18", .exercise = 6, .position = 4, .accepts = {"Image24"}, .source = "Image24"},
};

#undef LETTERS

// Tiles follow the order of the boxes they feed, and Image23 appears once although two boxes take
// it. Piece pictures are named from the prefix, the character, then a letter and a digit. The
// letter tiles all reuse p5m1.bmp, so only their hint1 differs.
constexpr Tile tiles[] = {
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5m1元g1.bmp"},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5m1元y1.bmp"},
    {.name = "Image10", .picture = "p5m1.bmp", .hint1 = "取其本形成勾。"},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5m1豆w2.bmp"},
    {.name = "Image12", .picture = "p5m1.bmp", .hint1 = "取其本形。"},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5m1並m1.bmp"},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5m1並e1.bmp"},
    {.name = "Image15", .picture = "p5m1.bmp", .hint1 = "取其本形。"},
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5m1光m2.bmp"},
    {.name = "Image17", .picture = "p5m1.bmp", .hint1 = "用伸離點分離延伸作撇，而本形作{8E59}而成︵儿︶。"},
    {.name = "Image18", .role = TileRole::Piece, .picture = "p5m1軋g1.bmp"},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5m1軋b3.bmp"},
    {.name = "Image20", .role = TileRole::Piece, .picture = "p5m1軋a1.bmp"},
    {.name = "Image21", .picture = "p5m1.bmp", .hint1 = "取其本形成勾。"},
    {.name = "Image22", .picture = "p5m1.bmp", .hint1 = "取其本形。"},
    {.name = "Image23", .role = TileRole::Piece, .picture = "p5m1慈e2.bmp"},
    {.name = "Image24", .role = TileRole::Piece, .picture = "p5m1慈m2.bmp"},
};

// No rect is passed to letterName here, as in form24, whereas form21 to form23 give one.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "下開"),
};

constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5m1_2.bmp"},
};

// The band is built from the same group2Look that withLook applies to the whole lesson below.
// Image25 gives only its picture size, 49 by 55, and no rect.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1"),
    {.name = "Image25", .kind = DecorationKind::Picture, .pictureWidth = 49, .pictureHeight = 55},
};

}  // namespace

// form20 is the only name in this file outside the anonymous namespace, so other files reach the
// arrays above only through it. The prefix p5m1 begins every file name in this lesson. The upper
// bound 06 in rangeMessage matches the six exercises, and examplesInFirstRow = 4 gives the
// four-and-two split. A boxSide of 550 and a boxPitch of 480 are the same size and step that the
// explicit box rects of form21 to form23 use.
const LessonData form20 = withLook(group2Look, {
    .form = "Form20",
    .groupNo = "2",
    .letterNos = {"16"},
    .prefixes = {"p5m1"},
    // The first-digit message alone has no title of its own; an accepted number leaves the entry
    // waiting for a second digit.
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 06 ！",
                    .firstDigitTitled = false},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母【下開】﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintLabel = {"Label1"},
    .hintLabelRect = {0, 1190, 285, 4935},
    .hintSetup = {.caption = HintCaption::Untouched, .hasSecondLine = false},
    .examplesInFirstRow = 4,
    .boxSide = 550,
    .boxPitch = 480,
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
