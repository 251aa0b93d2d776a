// The lesson of the letter 橫半 (group 3, letter 21): three examples, five boxes, and a hint of two
// lines; a wrong second letter goes back to the first.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Image5, Image8 and Image9 are the three tiles that have no Piece role and do have hint text. A
// box that takes a letter accepts any of them, so the tile under 也 also fits 苦's first box.
#define LETTERS "Image5", "Image8", "Image9"

// Each exercise lists its boxes in code order, and hiddenOnDrag names those boxes' source tiles in
// the same order. Only 苦, which has three boxes, sets the completed pictures, and both name
// p5a2苦2.bmp. The examples are 2640 and then 2400 apart on x. Each label sits 720 to the right of
// its example and 240 above it, so 1560,1320 gives 1560+720 = 2280 and 1320−240 = 1080.
constexpr Exercise exercises[] = {
    {.character = "苦", .exampleImage = "Image2", .picture = "p5a2苦.bmp", .label = {"Label5", 0},
     .boxes = {"Picture1", "Picture2", "Picture3"}, .completedByTyping = "p5a2苦2.bmp",
     .completedByDrag = "p5a2苦2.bmp", .hiddenOnDrag = {"Image5", "Image6", "Image7"},
     .exampleRect = {1560, 1320, 615, 615}, .labelRect = {2280, 1080, 435, 345}},
    {.character = "也", .exampleImage = "Image3", .picture = "p5a2也.bmp", .label = {"Label5", 1}, .boxes = {"Picture4"},
     .hiddenOnDrag = {"Image8"}, .exampleRect = {4200, 1320, 615, 615}, .labelRect = {4920, 1080, 480, 345}},
    {.character = "廾", .exampleImage = "Image4", .picture = "p5a2廾.bmp", .label = {"Label5", 2}, .boxes = {"Picture5"},
     .hiddenOnDrag = {"Image9"}, .exampleRect = {6600, 1320, 615, 615}, .labelRect = {7320, 1080, 480, 345}},
};

// Each box has the x of its exercise's example. Each first box sits 840 below the example's top,
// so 1320 gives 2160. 苦's later boxes step down by 480, to 2640 and then 3120.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image5", .rect = {1560, 2160, 550, 550}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image6"}, .source = "Image6", .rect = {1560, 2640, 550, 550}},
    {.name = "Picture3", .exercise = 1, .position = 3, .accepts = {"Image7"}, .source = "Image7", .rect = {1560, 3120, 550, 550}},
    {.name = "Picture4", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image8", .rect = {4200, 2160, 550, 550}},
    {.name = "Picture5", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image9", .rect = {6600, 2160, 550, 550}},
};

#undef LETTERS

// The letter tiles all show p5a2.bmp. The two Piece tiles show parts named after 苦 and carry no
// hint. Image8 is the only tile with hint2, and hintLabel2 below matches it.
constexpr Tile tiles[] = {
    {.name = "Image5", .picture = "p5a2.bmp", .hint1 = "取其本形。", .rect = {2640, 1800, 375, 495}},
    {.name = "Image6", .role = TileRole::Piece, .picture = "p5a2苦a1.bmp", .rect = {2280, 2400, 375, 495}},
    {.name = "Image7", .role = TileRole::Piece, .picture = "p5a2苦k1.bmp", .rect = {3000, 2640, 495, 495}},
    {.name = "Image8", .picture = "p5a2.bmp", .hint1 = "也字取其有兩個交點以雙十︵{FA60}︶，字母快速替",
     .hint2 = "代之，但可以它法輸入。", .rect = {5040, 2160, 255, 375}},
    {.name = "Image9", .picture = "p5a2.bmp", .hint1 = "取其本形。", .rect = {7440, 2160, 495, 375}},
};

// letterName puts 橫半 on Label2 at the given rect.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "橫半", {5040, 600, 480, 240}),
};

// Image1 shows the prefix followed by _2.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5a2_2.bmp", .rect = {4200, 120, 735, 735}},
};

// The band spans 10005, the same as clientWidth below. Image10's rect and its picture size are
// given separately.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image10", .kind = DecorationKind::Picture, .rect = {8520, 120, 765, 915}, .pictureWidth = 51, .pictureHeight = 61},
};

}  // namespace

// The range message allows 01 to 03, one number for each of the three exercises, and firstDigits
// is "0". The second hint label sits at x 360, which is 240 right of the first label's 120, and
// both are 4800 tall.
const LessonData form46 = withLook(group3Look, {
    .form = "Form46",
    .groupNo = "3",
    .letterNos = {"21"},
    .prefixes = {"p5a2"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 03 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    // A wrong second letter of 苦 starts its code again; a wrong third one is asked again.
    .wrongKeyResets = {1, 2},
    .clientWidth = 10005,
    .title = {.control = {"Label4"}, .caption = " 第三組字母【橫半】﹕", .rect = {0, 360, 4095, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabel2 = {"Label3"},
    .hintLabelRect = {120, 1510, 285, 4800},
    .hintLabel2Rect = {360, 1510, 285, 4800},
    .hintSetup = {.caption = HintCaption::Empty},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
