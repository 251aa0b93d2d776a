// The lesson of the letter 下山 (group 2, letter 20): four examples, seven boxes; its controls stand
// where the layout helper puts them.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Lists the four tiles without the Piece role. In every exercise here the letter box is position
// 1, and any of the four fits any letter box.
#define LETTERS "Image6", "Image7", "Image9", "Image12"

// No exercise carries a rect, so placement comes from the layout helper. 山 and 心 list one box
// each, hide only their letter tile, and set no completed pictures.
constexpr Exercise exercises[] = {
    {.character = "山", .exampleImage = "Image2", .picture = "p5m2山.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image6"}},
    {.character = "光", .exampleImage = "Image3", .picture = "p5m2光.bmp", .label = {"Label3", 1},
     .boxes = {"Picture2", "Picture3"}, .completedByTyping = "p5m2光2.bmp", .completedByDrag = "p5m2光2.bmp",
     .hiddenOnDrag = {"Image7", "Image8"}},
    {.character = "賞", .exampleImage = "Image4", .picture = "p5m2賞.bmp", .label = {"Label3", 2},
     .boxes = {"Picture4", "Picture5", "Picture6"}, .completedByTyping = "p5m2賞2.bmp", .completedByDrag = "p5m2賞2.bmp",
     .hiddenOnDrag = {"Image9", "Image10", "Image11"}},
    {.character = "心", .exampleImage = "Image5", .picture = "p5m2心.bmp", .label = {"Label3", 3}, .boxes = {"Picture7"},
     .hiddenOnDrag = {"Image12"}},
};

// Exercise numbers count from 1 and follow the order of the exercises above. Positions follow each
// exercise's boxes list.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image6"},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image7"},
    {.name = "Picture3", .exercise = 2, .position = 2, .accepts = {"Image8"}, .source = "Image8"},
    {.name = "Picture4", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image9"},
    {.name = "Picture5", .exercise = 3, .position = 2, .accepts = {"Image10"}, .source = "Image10"},
    {.name = "Picture6", .exercise = 3, .position = 3, .accepts = {"Image11"}, .source = "Image11"},
    {.name = "Picture7", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image12"},
};

#undef LETTERS

// Image6, Image7 and Image9 share one picture and one hint1. Image12 has the same picture but its
// own hint1. Tiles follow the order of the boxes they feed.
constexpr Tile tiles[] = {
    {.name = "Image6", .picture = "p5m2.bmp", .hint1 = "取其本形。"},
    {.name = "Image7", .picture = "p5m2.bmp", .hint1 = "取其本形。"},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5m2光m1.bmp"},
    {.name = "Image9", .picture = "p5m2.bmp", .hint1 = "取其本形。"},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5m2賞k1.bmp"},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5m2賞l3.bmp"},
    {.name = "Image12", .picture = "p5m2.bmp", .hint1 = "左右兩邊小點及中線分離作心字。"},
};

constexpr TextLabel names[] = {
    letterName({"Label2"}, "下山"),
};

constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5m2_2.bmp"},
};

// As in form20, the picture decoration gives only its size, 49 by 56, and no rect.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1"),
    {.name = "Image13", .kind = DecorationKind::Picture, .pictureWidth = 49, .pictureHeight = 56},
};

}  // namespace

// The upper bound 04 in rangeMessage matches the four exercises. Unlike form20, which also relies
// on the layout helper, this lesson sets no examplesInFirstRow, boxSide, boxPitch or
// hintLabelRect.
const LessonData form24 = withLook(group2Look, {
    .form = "Form24",
    .groupNo = "2",
    .letterNos = {"20"},
    .prefixes = {"p5m2"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母【下山】﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintLabel = {"Label1"},
    // The load leaves the hint column as designed: empty, in its design font and colour.
    .hintSetup = {.caption = HintCaption::Untouched, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
