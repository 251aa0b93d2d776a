// The lesson of the letter 正目 (group 3, letter 26): nine examples in two rows, thirteen boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// There are nine letter tiles, one for each exercise. The Piece tiles Image17, Image19, Image20
// and Image23 are left out of this list.
#define LETTERS "Image11", "Image12", "Image13", "Image14", "Image15", "Image16", "Image18", "Image21", "Image22"

// The exercises are laid out in two rows: the first five examples are at y 1320 and the last four
// at y 3600. Each label is 720 right of and 240 above its example, so 1080,3600 gives 1800,3360. 隹
// appears three times and 其 twice. Their pictures differ by suffix: 其1 for the one-box 其 and plain
// 其 for the two-box one.
constexpr Exercise exercises[] = {
    {.character = "目", .exampleImage = "Image2", .picture = "p5l3目.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image11"}, .exampleRect = {840, 1320, 615, 615}, .labelRect = {1560, 1080, 435, 345}},
    {.character = "且", .exampleImage = "Image3", .picture = "p5l3且.bmp", .label = {"Label3", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image12"}, .exampleRect = {2520, 1320, 615, 615}, .labelRect = {3240, 1080, 480, 345}},
    {.character = "耳", .exampleImage = "Image4", .picture = "p5l3耳.bmp", .label = {"Label3", 2}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image13"}, .exampleRect = {4200, 1320, 615, 615}, .labelRect = {4920, 1080, 480, 345}},
    {.character = "其", .exampleImage = "Image5", .picture = "p5l3其1.bmp", .label = {"Label3", 3}, .boxes = {"Picture4"},
     .hiddenOnDrag = {"Image14"}, .exampleRect = {5880, 1320, 615, 615}, .labelRect = {6600, 1080, 480, 345}},
    {.character = "貝", .exampleImage = "Image6", .picture = "p5l3貝.bmp", .label = {"Label3", 4}, .boxes = {"Picture5"},
     .hiddenOnDrag = {"Image15"}, .exampleRect = {7680, 1320, 615, 615}, .labelRect = {8400, 1080, 480, 345}},
    {.character = "隹", .exampleImage = "Image7", .picture = "p5l3隹.bmp", .label = {"Label3", 5}, .boxes = {"Picture6"},
     .hiddenOnDrag = {"Image16"}, .exampleRect = {1080, 3600, 615, 615}, .labelRect = {1800, 3360, 480, 345}},
    {.character = "隹", .exampleImage = "Image8", .picture = "p5l3隹2.bmp", .label = {"Label3", 6},
     .boxes = {"Picture7", "Picture8"}, .completedByTyping = "p5l3隹22.bmp", .completedByDrag = "p5l3隹22.bmp",
     .hiddenOnDrag = {"Image17", "Image18"}, .exampleRect = {3120, 3600, 615, 615}, .labelRect = {3840, 3360, 480, 345}},
    {.character = "隹", .exampleImage = "Image9", .picture = "p5l3隹3.bmp", .label = {"Label3", 7},
     .boxes = {"Picture9", "Picture10", "Picture11"}, .completedByTyping = "p5l3隹32.bmp",
     .completedByDrag = "p5l3隹32.bmp", .hiddenOnDrag = {"Image19", "Image20", "Image21"},
     .exampleRect = {5280, 3600, 615, 615}, .labelRect = {6000, 3360, 480, 345}},
    {.character = "其", .exampleImage = "Image10", .picture = "p5l3其.bmp", .label = {"Label3", 8},
     .boxes = {"Picture12", "Picture13"}, .completedByTyping = "p5l3其2.bmp", .completedByDrag = "p5l3其2.bmp",
     .hiddenOnDrag = {"Image22", "Image23"}, .exampleRect = {7200, 3600, 615, 615}, .labelRect = {7920, 3360, 480, 345}},
};

// Each box has its example's x. Each exercise's first box is 840 below its example, so 1320 gives
// 2160 and 3600 gives 4440, and later boxes step down by 480. In exercise 8, Picture9 takes
// Image20 and Picture10 takes Image19, so the source numbers run against box order. hiddenOnDrag
// still lists Image19 first.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image11", .rect = {840, 2160, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image12", .rect = {2520, 2160, 550, 550}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image13", .rect = {4200, 2160, 550, 550}},
    {.name = "Picture4", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image14", .rect = {5880, 2160, 550, 550}},
    {.name = "Picture5", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image15", .rect = {7680, 2160, 550, 550}},
    {.name = "Picture6", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image16", .rect = {1080, 4440, 550, 550}},
    {.name = "Picture7", .exercise = 7, .position = 1, .accepts = {"Image17"}, .source = "Image17", .rect = {3120, 4440, 550, 550}},
    {.name = "Picture8", .exercise = 7, .position = 2, .accepts = {LETTERS}, .source = "Image18", .rect = {3120, 4920, 550, 550}},
    {.name = "Picture9", .exercise = 8, .position = 1, .accepts = {"Image20"}, .source = "Image20", .rect = {5280, 4440, 550, 550}},
    {.name = "Picture10", .exercise = 8, .position = 2, .accepts = {"Image19"}, .source = "Image19", .rect = {5280, 4920, 550, 550}},
    {.name = "Picture11", .exercise = 8, .position = 3, .accepts = {LETTERS}, .source = "Image21", .rect = {5280, 5400, 550, 550}},
    {.name = "Picture12", .exercise = 9, .position = 1, .accepts = {LETTERS}, .source = "Image22", .rect = {7200, 4440, 550, 550}},
    {.name = "Picture13", .exercise = 9, .position = 2, .accepts = {"Image23"}, .source = "Image23", .rect = {7200, 4920, 550, 550}},
};

#undef LETTERS

// BENT is the hint text shared by eight of the nine letter tiles; only Image11 has "取其本形。"
// instead.
#define BENT "以伸離點變化而成。"

// The letter tiles all show p5l3.bmp. Image18 and Image21 sit at the same y as the boxes they are
// sources for: Picture8 at 4920 and Picture11 at 5400.
constexpr Tile tiles[] = {
    {.name = "Image11", .picture = "p5l3.bmp", .hint1 = "取其本形。", .rect = {1560, 2040, 495, 495}},
    {.name = "Image12", .picture = "p5l3.bmp", .hint1 = BENT, .rect = {3240, 2040, 615, 495}},
    {.name = "Image13", .picture = "p5l3.bmp", .hint1 = BENT, .rect = {5040, 1920, 495, 495}},
    {.name = "Image14", .picture = "p5l3.bmp", .hint1 = BENT, .rect = {6720, 1920, 615, 495}},
    {.name = "Image15", .picture = "p5l3.bmp", .hint1 = BENT, .rect = {8400, 1920, 495, 495}},
    {.name = "Image16", .picture = "p5l3.bmp", .hint1 = BENT, .rect = {1920, 4080, 495, 615}},
    {.name = "Image17", .role = TileRole::Piece, .picture = "p5l3隹2o1.bmp", .rect = {3960, 4320, 495, 495}},
    {.name = "Image18", .picture = "p5l3.bmp", .hint1 = BENT, .rect = {3960, 4920, 495, 495}},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5l3隹3o1.bmp", .rect = {6000, 4680, 615, 495}},
    {.name = "Image20", .role = TileRole::Piece, .picture = "p5l3隹3d1.bmp", .rect = {6480, 4080, 495, 495}},
    {.name = "Image21", .picture = "p5l3.bmp", .hint1 = BENT, .rect = {6000, 5400, 495, 495}},
    {.name = "Image22", .picture = "p5l3.bmp", .hint1 = BENT, .rect = {8040, 4080, 495, 495}},
    {.name = "Image23", .role = TileRole::Piece, .picture = "p5l3其c1.bmp", .rect = {8160, 4680, 495, 495}},
};

#undef BENT

// The name 正目 goes on Label2 at 5040,720.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "正目", {5040, 720, 480, 240}),
};

// Image1 shows the prefix followed by _2, in an 855 by 735 rect.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5l3_2.bmp", .rect = {4080, 120, 855, 735}},
};

// The band runs from x 0 across 10005 and is 1095 high. Image24 starts at x 8520, within the
// band's width.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image24", .kind = DecorationKind::Picture, .rect = {8520, 240, 765, 840}, .pictureWidth = 51, .pictureHeight = 56},
};

}  // namespace

// The range message allows 01 to 09 for the nine exercises, so every valid number begins with 0
// and firstDigits is "0". There is only one hint label, and hasSecondLine is false because no tile
// sets hint2. Among these lessons, only this one sets boxBackColor.
const LessonData form50 = withLook(group3Look, {
    .form = "Form50",
    .groupNo = "3",
    .letterNos = {"26"},
    .prefixes = {"p5l3"},
    // "00" keeps waiting for a second digit; a second key that is no digit starts the number again.
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 09 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label4"}, .caption = " 第三組字母【正目】﹕", .rect = {120, 360, 4095, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1510, 285, 4800},
    .hintSetup = {.caption = HintCaption::Empty, .hasSecondLine = false},
    .boxBackColor = 0xFFFDFF,
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
