// The lesson of the letter 左山 (group 2, letter 21): six examples, ten boxes; its controls stand
// where the layout helper puts them.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

#define LETTERS "Image9", "Image10", "Image12", "Image14", "Image16", "Image17"

constexpr Exercise exercises[] = {
    {.character = "非", .exampleImage = "Image2", .picture = "p5j2非.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2"}, .completedByTyping = "p5j2非2.bmp", .completedByDrag = "p5j2非2.bmp",
     .hiddenOnDrag = {"Image8", "Image9"}},
    {.character = "長", .exampleImage = "Image3", .picture = "p5j2長.bmp", .label = {"Label3", 1},
     .boxes = {"Picture3", "Picture4"}, .completedByTyping = "p5j2長2.bmp", .completedByDrag = "p5j2長2.bmp",
     .hiddenOnDrag = {"Image10", "Image11"}},
    {.character = "辰", .exampleImage = "Image4", .picture = "p5j2辰.bmp", .label = {"Label3", 2},
     .boxes = {"Picture5", "Picture6"}, .completedByTyping = "p5j2辰2.bmp", .completedByDrag = "p5j2辰2.bmp",
     .hiddenOnDrag = {"Image12", "Image13"}},
    {.character = "氏", .exampleImage = "Image5", .picture = "p5j2氏.bmp", .label = {"Label3", 3},
     .boxes = {"Picture7", "Picture8"}, .completedByTyping = "p5j2氏2.bmp", .completedByDrag = "p5j2氏2.bmp",
     .hiddenOnDrag = {"Image14", "Image15"}},
    {.character = "巨", .exampleImage = "Image6", .picture = "p5j2巨.bmp", .label = {"Label3", 4}, .boxes = {"Picture9"},
     .hiddenOnDrag = {"Image16"}},
    {.character = "臣", .exampleImage = "Image7", .picture = "p5j2臣.bmp", .label = {"Label3", 5}, .boxes = {"Picture10"},
     .hiddenOnDrag = {"Image17"}},
};

constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {"Image8"}, .source = "Image8"},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {LETTERS}, .source = "Image9"},
    {.name = "Picture3", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image10"},
    {.name = "Picture4", .exercise = 2, .position = 2, .accepts = {"Image11"}, .source = "Image11"},
    {.name = "Picture5", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image12"},
    {.name = "Picture6", .exercise = 3, .position = 2, .accepts = {"Image13"}, .source = "Image13"},
    {.name = "Picture7", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image14"},
    {.name = "Picture8", .exercise = 4, .position = 2, .accepts = {"Image15"}, .source = "Image15"},
    {.name = "Picture9", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image16"},
    {.name = "Picture10", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image17"},
};

#undef LETTERS

constexpr Tile tiles[] = {
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5j2非l2.bmp"},
    {.name = "Image9", .picture = "p5j2.bmp", .hint1 = "取其本形。"},
    {.name = "Image10", .picture = "p5j2.bmp", .hint1 = "取其本形。"},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5j2長x1.bmp"},
    {.name = "Image12", .picture = "p5j2.bmp", .hint1 = "取其本形。"},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5j2辰x1.bmp"},
    {.name = "Image14", .picture = "p5j2.bmp", .hint1 = "取其本形。"},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5j2氏e1.bmp"},
    {.name = "Image16", .picture = "p5j2.bmp", .hint1 = "取其本形。"},
    {.name = "Image17", .picture = "p5j2.bmp", .hint1 = "省略作臣，亦可以它法輸入。"},
};

constexpr TextLabel names[] = {
    letterName({"Label2"}, "左山"),
};

constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5j2_2.bmp"},
};

constexpr Decoration decorations[] = {
    band(group2Look, "Shape1"),
    {.name = "Image18", .kind = DecorationKind::Picture, .pictureWidth = 49, .pictureHeight = 59},
};

}  // namespace

const LessonData form25 = withLook(group2Look, {
    .form = "Form25",
    .groupNo = "2",
    .letterNos = {"21"},
    .prefixes = {"p5j2"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 06 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    // No window is named for drops: no drop ends the lesson by itself. Dropped full, it still ends
    // at Form60, because the drop that fills an exercise's last empty box completes that exercise,
    // and a lesson ends when its last exercise completes, whichever way, at the window its
    // completion names. Otherwise a lesson filled by drops would stay open with nothing left to do.
    .noDragTarget = true,
    // After the last exercise no exercise follows, and the position stays where it was.
    .resetsPositionAfterLast = false,
    .title = {.control = {"Label4"}, .caption = " 第二組字母【左山】﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintLabel = {"Label1"},
    // The load writes "提示" into the hint line and leaves its font and colour as designed.
    .hintSetup = {.caption = HintCaption::Hint, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
