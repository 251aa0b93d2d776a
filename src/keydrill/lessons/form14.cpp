// The lesson of the letter 右叉 (group 2, letter 10): four examples side by side, three of them done
// with one box, 聿 with its letter and the piece p3.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// All four tiles named here are letter tiles, one per exercise. Each shows p5n2.bmp and carries
// the same hint.
#define LETTERS "Image6", "Image7", "Image8", "Image9"

// 子, 孑 and 孓 have one box each and set no completed pictures. Only 聿 has two boxes, and it points
// both completed pictures at p5n2聿2.bmp. No exercise sets a rect; the lesson gives boxSide 550
// instead.
constexpr Exercise exercises[] = {
    {.character = "子", .exampleImage = "Image2", .picture = "p5n2子.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image6"}},
    {.character = "孑", .exampleImage = "Image3", .picture = "p5n2孑.bmp", .label = {"Label3", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image7"}},
    {.character = "孓", .exampleImage = "Image4", .picture = "p5n2孓.bmp", .label = {"Label3", 2}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image8"}},
    {.character = "聿", .exampleImage = "Image5", .picture = "p5n2聿.bmp", .label = {"Label3", 3},
     .boxes = {"Picture4", "Picture5"}, .completedByTyping = "p5n2聿2.bmp", .completedByDrag = "p5n2聿2.bmp",
     .hiddenOnDrag = {"Image9", "Image10"}},
};

// Each exercise's first box accepts any letter tile. Only Picture5, 聿's second box, is limited to
// its own piece, Image10.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image6"},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image7"},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image8"},
    {.name = "Picture4", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image9"},
    {.name = "Picture5", .exercise = 4, .position = 2, .accepts = {"Image10"}, .source = "Image10"},
};

#undef LETTERS

// Image10 is the lesson's only Piece. Its picture name adds 聿 and p3 to the prefix.
constexpr Tile tiles[] = {
    {.name = "Image6", .picture = "p5n2.bmp", .hint1 = "取其本形。"},
    {.name = "Image7", .picture = "p5n2.bmp", .hint1 = "取其本形。"},
    {.name = "Image8", .picture = "p5n2.bmp", .hint1 = "取其本形。"},
    {.name = "Image9", .picture = "p5n2.bmp", .hint1 = "取其本形。"},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5n2聿p3.bmp"},
};

// The name label sets no position, like form13's.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "右叉"),
};

// The letter picture is the prefix plus _2, with no rect.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5n2_2.bmp"},
};

// The window's own background picture (53 by 62 pixels at the top-left corner) lies beneath
// everything, the band across the top 1095 twips high.
constexpr Decoration decorations[] = {
    {.name = "BackPicture", .kind = DecorationKind::Picture, .rect = {0, 0, 795, 930}},
    band(group2Look, "Shape1", {0, 0, 9480, 1095}),
    {.name = "Image11", .kind = DecorationKind::Picture, .pictureWidth = 52, .pictureHeight = 62},
};

}  // namespace

// The 01 to 04 in rangeMessage matches the four exercises. hintSetup's caption is Hint, where
// form10 to form13 use Empty. group2Look is used without lookOf, and boxSide 550 sizes the boxes
// because none sets a rect.
const LessonData form14 = withLook(group2Look, {
    .form = "form14",
    .groupNo = "2",
    .letterNos = {"10"},
    .prefixes = {"p5n2"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母【右叉】﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {0, 1200, 465, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1510, 300, 4800},
    .hintSetup = {.caption = HintCaption::Hint, .hasSecondLine = false},
    .boxSide = 550,
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
