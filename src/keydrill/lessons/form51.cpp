// The lesson of the letter 橫目 (group 3, letter 27): four examples, five boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The letter tiles are Image6, Image7, Image9 and Image10. Image8 is the only Piece tile and stays
// out of this list, so 侖's first box accepts only Image8.
#define LETTERS "Image6", "Image7", "Image9", "Image10"

// 侖 becomes current after 冊 while its first box is still empty, whatever its second holds.
constexpr Exercise exercises[] = {
    {.character = "皿", .exampleImage = "Image2", .picture = "p5s3皿.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image6"}, .exampleRect = {840, 1440, 615, 615}, .labelRect = {1560, 1200, 435, 345}},
    {.character = "冊", .exampleImage = "Image3", .picture = "p5s3冊.bmp", .label = {"Label3", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image7"}, .exampleRect = {2760, 1440, 615, 615}, .labelRect = {3480, 1200, 480, 345}},
    {.character = "侖", .exampleImage = "Image4", .picture = "p5s3侖.bmp", .label = {"Label3", 2},
     .boxes = {"Picture3", "Picture4"}, .completedByTyping = "p5s3侖2.bmp", .completedByDrag = "p5s3侖2.bmp",
     .hiddenOnDrag = {"Image8", "Image9"}, .emptyForCurrent = {"Picture3"}, .exampleRect = {5160, 1440, 615, 615},
     .labelRect = {5880, 1200, 480, 345}},
    {.character = "四", .exampleImage = "Image5", .picture = "p5s3四.bmp", .label = {"Label3", 3}, .boxes = {"Picture5"},
     .hiddenOnDrag = {"Image10"}, .exampleRect = {7200, 1440, 615, 615}, .labelRect = {7920, 1200, 480, 345}},
};

// Each box has its example's x, and each first box is 840 below its example, so 1440 gives 2280.
// 侖's second box is 480 lower, at 2760.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image6", .rect = {840, 2280, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image7", .rect = {2760, 2280, 550, 550}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {"Image8"}, .source = "Image8", .rect = {5160, 2280, 550, 550}},
    {.name = "Picture4", .exercise = 3, .position = 2, .accepts = {LETTERS}, .source = "Image9", .rect = {5160, 2760, 550, 550}},
    {.name = "Picture5", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image10", .rect = {7200, 2280, 550, 550}},
};

#undef LETTERS

// All four letter tiles share this hint text.
#define BENT "以伸離點變化而成。"

// Image9 sits at y 2760, the same y as Picture4, the box it is the source for.
constexpr Tile tiles[] = {
    {.name = "Image6", .picture = "p5s3.bmp", .hint1 = BENT, .rect = {1800, 2040, 375, 495}},
    {.name = "Image7", .picture = "p5s3.bmp", .hint1 = BENT, .rect = {3480, 2160, 495, 375}},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5s3侖x2.bmp", .rect = {5880, 2040, 375, 495}},
    {.name = "Image9", .picture = "p5s3.bmp", .hint1 = BENT, .rect = {6120, 2760, 495, 495}},
    {.name = "Image10", .picture = "p5s3.bmp", .hint1 = BENT, .rect = {8040, 2040, 495, 495}},
};

#undef BENT

// The name 橫目 goes on Label2 at 4920,720.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "橫目", {4920, 720, 480, 240}),
};

// Image1 shows p5s3_2.bmp in an 855 by 735 rect.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5s3_2.bmp", .rect = {3960, 120, 855, 735}},
};

// The band starts at x −120, so with a width of 10005 its right edge falls at 9885.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {-120, 0, 10005, 1095}),
    {.name = "Image11", .kind = DecorationKind::Picture, .rect = {8520, 120, 735, 840}, .pictureWidth = 49, .pictureHeight = 56},
};

}  // namespace

// The range message allows 01 to 04 for the four exercises. There is one hint label, and
// hasSecondLine is false because no tile sets hint2.
const LessonData form51 = withLook(group3Look, {
    .form = "Form51",
    .groupNo = "3",
    .letterNos = {"27"},
    .prefixes = {"p5s3"},
    // "00" keeps waiting for a second digit; any other refusal starts the number again.
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label4"}, .caption = " 第三組字母【橫目】﹕", .rect = {0, 360, 4095, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1510, 285, 4800},
    .hintSetup = {.caption = HintCaption::Empty, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
