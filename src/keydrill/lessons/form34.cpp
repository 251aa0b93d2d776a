// The lesson of the letter 口一 (group 3, letter 06): four examples in a row, five boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The four tiles that show the letter itself, one per exercise, all using p5k2.bmp. Every letter
// box below lists all four, while the piece box Picture5 names Image10 alone.
#define LETTERS "Image6", "Image7", "Image8", "Image9"

// Each entry here is matched to the boxes by its place in this array. The first entry is exercise
// 1 in the boxes table and has label index 0, so reordering this array means renumbering both. The
// example rects step 2040 to the right (1200, 3240, 5280, 7320) along one row. Only 即 has two
// boxes, and only 即 names finished pictures.
constexpr Exercise exercises[] = {
    {.character = "巳", .exampleImage = "Image2", .picture = "p5k2巳.bmp", .label = {"Label5", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image6"}, .exampleRect = {1200, 1560, 615, 615}},
    {.character = "己", .exampleImage = "Image3", .picture = "p5k2己.bmp", .label = {"Label5", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image7"}, .exampleRect = {3240, 1560, 615, 615}},
    {.character = "艮", .exampleImage = "Image4", .picture = "p5k2艮.bmp", .label = {"Label5", 2}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image8"}, .exampleRect = {5280, 1560, 615, 615}},
    {.character = "即", .exampleImage = "Image5", .picture = "p5k2即.bmp", .label = {"Label5", 3},
     .boxes = {"Picture4", "Picture5"}, .completedByTyping = "p5k2即2.bmp", .completedByDrag = "p5k2即2.bmp",
     .hiddenOnDrag = {"Image9", "Image10"}, .exampleRect = {7320, 1560, 615, 615}},
};

// Each box names its exercise and its 1-based position in that exercise, in the order of that
// exercise's .boxes list. Its .source is the tile at the same position in that exercise's
// .hiddenOnDrag.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image6"},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image7"},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image8"},
    {.name = "Picture4", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image9"},
    {.name = "Picture5", .exercise = 4, .position = 2, .accepts = {"Image10"}, .source = "Image10"},
};

#undef LETTERS

// Hint text shared by Image8 and Image9 (艮 and 即), so both tiles carry the same wording. Both
// macros are undefined after the tiles table.
#define INWARD "將伸離點往內移成字形下半的交叉形狀，而︵{FAA6}︶小"
#define ANYSTROKE "四方的任何筆劃亦可如字母{FAA6}︵反巳︶一樣省略輸入。"

// Image6 to Image9 are the letter tiles and carry hints. Image10 is the only piece, and it has
// none.
constexpr Tile tiles[] = {
    {.name = "Image6", .picture = "p5k2.bmp", .hint1 = "取其形"},
    {.name = "Image7", .picture = "p5k2.bmp", .hint1 = "取其形"},
    {.name = "Image8", .picture = "p5k2.bmp", .hint1 = INWARD, .hint2 = ANYSTROKE},
    {.name = "Image9", .picture = "p5k2.bmp", .hint1 = INWARD, .hint2 = ANYSTROKE},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5k2即i1.bmp"},
};

#undef INWARD
#undef ANYSTROKE

constexpr TextLabel names[] = {
    letterName({"Label2"}, "口一"),
};

constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5k2_2.bmp"},
};

constexpr Decoration decorations[] = {
    band(group3Look, "Shape7"),
    {.name = "Image11", .kind = DecorationKind::Picture},
};

}  // namespace

// The first digit of a number must be 0, and the range message asks for 01 to 04, one number per
// exercise.
const LessonData form34 = withLook(group3Look, {
    .form = "Form34",
    .groupNo = "3",
    .letterNos = {"06"},
    .prefixes = {"p5k2"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label4"}, .caption = " 第三組字母【口一】﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {0, 1080, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabel2 = {"Label3"},
    .hintLabelRect = {0, 1440, 285, 4800},
    .hintLabel2Rect = {285, 1440, 285, 4800},
    // The load empties the hint column and hides the second; font and colour stay as designed.
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
