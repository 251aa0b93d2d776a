// The lesson of the letter 棟 (group 1, letter 08): three examples, twelve boxes, laid out by the
// layout helper.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The three letter tiles all use p5u1.bmp. Each box fed by one of them takes any of the three.
#define LETTERS "Image6", "Image9", "Image11"

// No exercise sets an example or label rect, so those members keep the defaults of their types. 無
// has five boxes but only four hidden tiles because Image7 feeds two of them. 業's five boxes map
// one to one onto Image11 through Image15. No letterNo is set, as the lesson teaches one letter.
constexpr Exercise exercises[] = {
    {.character = "無", .exampleImage = "Image2", .picture = "p5u1無.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"}, .completedByTyping = "p5u1無2.bmp",
     .completedByDrag = "p5u1無2.bmp", .hiddenOnDrag = {"Image5", "Image6", "Image7", "Image8"}},
    {.character = "中", .exampleImage = "Image3", .picture = "p5u1中.bmp", .label = {"Label3", 1},
     .boxes = {"Picture6", "Picture7"}, .completedByTyping = "p5u1中2.bmp", .completedByDrag = "p5u1中2.bmp",
     .hiddenOnDrag = {"Image9", "Image10"}},
    {.character = "業", .exampleImage = "Image4", .picture = "p5u1業.bmp", .label = {"Label3", 2},
     .boxes = {"Picture8", "Picture9", "Picture10", "Picture11", "Picture12"}, .completedByTyping = "p5u1業2.bmp",
     .completedByDrag = "p5u1業2.bmp", .hiddenOnDrag = {"Image11", "Image12", "Image13", "Image14", "Image15"}},
};

// Letter tiles fill position 2 of 無 and position 1 of 中 and 業. Only Picture3 sets hidesSource, and
// every other box keeps the default. No box carries a rect.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {"Image5"}, .source = "Image5"},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {LETTERS}, .source = "Image6"},
    // One piece feeds positions 3 and 4 of 無 and is hidden by the second.
    {.name = "Picture3", .exercise = 1, .position = 3, .accepts = {"Image7"}, .source = "Image7", .hidesSource = false},
    {.name = "Picture4", .exercise = 1, .position = 4, .accepts = {"Image7"}, .source = "Image7"},
    {.name = "Picture5", .exercise = 1, .position = 5, .accepts = {"Image8"}, .source = "Image8"},
    {.name = "Picture6", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image9"},
    {.name = "Picture7", .exercise = 2, .position = 2, .accepts = {"Image10"}, .source = "Image10"},
    {.name = "Picture8", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image11"},
    {.name = "Picture9", .exercise = 3, .position = 2, .accepts = {"Image12"}, .source = "Image12"},
    {.name = "Picture10", .exercise = 3, .position = 3, .accepts = {"Image13"}, .source = "Image13"},
    {.name = "Picture11", .exercise = 3, .position = 4, .accepts = {"Image14"}, .source = "Image14"},
    {.name = "Picture12", .exercise = 3, .position = 5, .accepts = {"Image15"}, .source = "Image15"},
};

#undef LETTERS

// Hints belong to the tile, not the picture. Image6 and Image11 share p5u1.bmp but carry different
// hint1 text, and Image9 says something else again. Piece picture names join the prefix, the
// example character and a suffix, for example p5u1無g11.bmp for Image7.
constexpr Tile tiles[] = {
    {.name = "Image5", .role = TileRole::Piece, .picture = "p5u1無n1.bmp"},
    {.name = "Image6", .picture = "p5u1.bmp", .hint1 = "運用離合扣功能，取其四個垂直小線段作無字的四楝。"},
    {.name = "Image7", .role = TileRole::Piece, .picture = "p5u1無g11.bmp"},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5u1無g1.bmp"},
    {.name = "Image9", .picture = "p5u1.bmp", .hint1 = "取其本形。"},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5u1中k1.bmp"},
    {.name = "Image11", .picture = "p5u1.bmp", .hint1 = "運用離合扣功能，取其四個垂直小線段作業字的頂部。"},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5u1業g1.bmp"},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5u1業e1.bmp"},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5u1業u2.bmp"},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5u1業c1.bmp"},
};

// The caption here is 棟, and letterName gets no rect, unlike the lessons that place their labels.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "棟"),
};

// Image1 follows the prefix-plus-_2 naming and, like everything else in this lesson, has no rect.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5u1_2.bmp"},
};

// band gets no rect either. Image16 gives only pictureWidth 52 and pictureHeight 62.
constexpr Decoration decorations[] = {
    band(group1Look, "Shape7"),
    {.name = "Image16", .kind = DecorationKind::Picture, .pictureWidth = 52, .pictureHeight = 62},
};

}  // namespace

// The range 01 to 03 matches the three exercises. No tile sets hint2, so hasSecondLine is false
// and no hintLabel2 is named. No hint button or hint label rects are given.
const LessonData form6 = withLook(group1Look, {
    .form = "Form6",
    .groupNo = "1",
    .letterNos = {"08"},
    .prefixes = {"p5u1"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 03 ！"},
    .chooser = "Form59",
    .finishByTyping = "Form59",
    // The title spells the letter 楝, its name label 棟.
    .title = {.control = {"Label4"}, .caption = " 第一組字母【楝】﹕"},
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
