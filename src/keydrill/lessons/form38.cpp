// The lesson of the letter 女 (group 3, letter 12): three examples side by side, seven boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The letter tiles Image4, Image6 and Image10. Image10 fills the third box of 處, after two pieces.
#define LETTERS "Image4", "Image6", "Image10"

// Within an exercise, the order of .boxes matches the order of .hiddenOnDrag. For 處, Picture4 to
// Picture7 go with Image8, Image9, Image10 and Image11 in turn, which are also the sources named
// in the boxes table.
constexpr Exercise exercises[] = {
    {.character = "女", .exampleImage = "Image2", .picture = "p5f2女.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image4"}, .exampleRect = {1080, 1320, 615, 615}, .labelRect = {1800, 1200, 435, 345}},
    // 攸 becomes current after 女 only while 處's first box is still empty too.
    {.character = "攸", .exampleImage = "Image3", .picture = "p5f2攸.bmp", .label = {"Label3", 1},
     .boxes = {"Picture2", "Picture3"}, .completedByTyping = "p5f2攸2.bmp", .completedByDrag = "p5f2攸2.bmp",
     .hiddenOnDrag = {"Image5", "Image6"}, .emptyForCurrent = {"Picture2", "Picture3", "Picture4"},
     .exampleRect = {3960, 1320, 615, 615}, .labelRect = {4680, 1200, 480, 345}},
    {.character = "處", .exampleImage = "Image7", .picture = "p5f2處.bmp", .label = {"Label3", 2},
     .boxes = {"Picture4", "Picture5", "Picture6", "Picture7"}, .completedByTyping = "p5f2處2.bmp",
     .completedByDrag = "p5f2處2.bmp", .hiddenOnDrag = {"Image8", "Image9", "Image10", "Image11"},
     .exampleRect = {6480, 1200, 615, 615}, .labelRect = {7200, 1200, 480, 345}},
};

// Each exercise's boxes share its example x (1080, 3960, 6480) and stack down by 480 from y 2160.
// The last three boxes of 處 set .backColor to 0xFFFBFF, which differs from the lesson's
// .boxBackColor of 0xFFFDFF.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image4", .rect = {1080, 2160, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {"Image5"}, .source = "Image5", .rect = {3960, 2160, 550, 550}},
    {.name = "Picture3", .exercise = 2, .position = 2, .accepts = {LETTERS}, .source = "Image6", .rect = {3960, 2640, 550, 550}},
    {.name = "Picture4", .exercise = 3, .position = 1, .accepts = {"Image8"}, .source = "Image8", .rect = {6480, 2160, 550, 550}},
    {.name = "Picture5", .exercise = 3, .position = 2, .accepts = {"Image9"}, .source = "Image9", .rect = {6480, 2640, 550, 550}, .backColor = 0xFFFBFF},
    {.name = "Picture6", .exercise = 3, .position = 3, .accepts = {LETTERS}, .source = "Image10", .rect = {6480, 3120, 550, 550}, .backColor = 0xFFFBFF},
    {.name = "Picture7", .exercise = 3, .position = 4, .accepts = {"Image11"}, .source = "Image11", .rect = {6480, 3600, 550, 550}, .backColor = 0xFFFBFF},
};

#undef LETTERS

// Every tile sets its own rect, and pieces carry no hint. Image9 is the one tile 615 wide instead
// of 495.
constexpr Tile tiles[] = {
    {.name = "Image4", .picture = "p5f2.bmp", .hint1 = "取其本形。", .rect = {2040, 1920, 495, 495}},
    {.name = "Image5", .role = TileRole::Piece, .picture = "p5f2攸i1.bmp", .rect = {4800, 1920, 495, 495}},
    {.name = "Image6", .picture = "p5f2.bmp", .hint1 = "取其本形。", .rect = {5040, 2640, 495, 495}},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5f2處o2.bmp", .rect = {7680, 1920, 495, 495}},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5f2處h1.bmp", .rect = {8160, 2520, 615, 495}},
    {.name = "Image10", .picture = "p5f2.bmp", .hint1 = "取其本形。", .rect = {8160, 3120, 495, 495}},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5f2處i1.bmp", .rect = {7320, 3720, 495, 495}},
};

// The name label uses a 240 by 240 rect, sized for the single character 女.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "女", {5040, 720, 240, 240}),
};

constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5f2_2.bmp", .rect = {4080, 120, 735, 735}},
};

// The band spans 10005, as in form36. Image12's rect of 765 by 840 is 15 times its picture size of
// 51 by 56.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image12", .kind = DecorationKind::Picture, .rect = {8520, 150, 765, 840}, .pictureWidth = 51, .pictureHeight = 56},
};

}  // namespace

// The range message asks for 01 to 03, one number per exercise. This lesson alone among these
// files sets .resetsPositionAfterLast, to false.
const LessonData form38 = withLook(group3Look, {
    .form = "Form38",
    .groupNo = "3",
    .letterNos = {"12"},
    .prefixes = {"p5f2"},
    // 處 has four boxes; a letter past them is taken unread.
    .typingPositions = 4,
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 03 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .resetsPositionAfterLast = false,
    .title = {.control = {"Label4"}, .caption = " 第三組字母【女】﹕", .rect = {360, 360, 3705, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1500, 285, 4800},
    .hintSetup = {.caption = HintCaption::Empty, .hasSecondLine = false},
    .boxBackColor = 0xFFFDFF,
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
