// The lessons of the letters 下 (group 3, letter 14) and 斤 (letter 15) in one window: four
// examples, six boxes; a line parts 下's three examples from 斤's.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The 下 boxes take the three 下 tiles; the 斤 box takes only its own tile.
#define XIA "Image5", "Image6", "Image8"

// Four exercises, in the order the number entry counts them (01 to 04). Each .boxes list names
// entries in the boxes table, and .hiddenOnDrag lists the .source tile of each of those boxes in
// the same place order: 乍 pairs Picture2 with Image6 and Picture3 with Image7. The .label index
// into Label5 starts at 0 while a box's .exercise starts at 1, so 斤 is label 3 but exercise 4. The
// three 下 examples carry letterNo 14 and 斤 carries 15, matching .letterNos below.
constexpr Exercise exercises[] = {
    {.character = "下", .exampleImage = "Image2", .picture = "p5p2下.bmp", .label = {"Label5", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image5"}, .letterNo = "14", .exampleRect = {600, 1680, 615, 615},
     .labelRect = {1320, 1560, 435, 345}},
    // 乍 becomes current after 下 while its first box is still empty.
    {.character = "乍", .exampleImage = "Image3", .picture = "p5p2乍.bmp", .label = {"Label5", 1},
     .boxes = {"Picture2", "Picture3"}, .completedByTyping = "p5p2乍2.bmp", .completedByDrag = "p5p2乍2.bmp",
     .hiddenOnDrag = {"Image6", "Image7"}, .emptyForCurrent = {"Picture2"}, .letterNo = "14",
     .exampleRect = {2280, 1680, 615, 615}, .labelRect = {3000, 1560, 480, 345}},
    {.character = "正", .exampleImage = "Image4", .picture = "p5p2正.bmp", .label = {"Label5", 2},
     .boxes = {"Picture4", "Picture5"}, .completedByTyping = "p5p2正2.bmp", .completedByDrag = "p5p2正2.bmp",
     .hiddenOnDrag = {"Image8", "Image9"}, .letterNo = "14", .exampleRect = {3960, 1680, 615, 615},
     .labelRect = {4680, 1560, 480, 345}},
    {.character = "斤", .exampleImage = "Image11", .picture = "p5w3斤.bmp", .label = {"Label5", 3}, .boxes = {"Picture6"},
     .hiddenOnDrag = {"Image12"}, .letterNo = "15", .exampleRect = {6960, 1680, 615, 615},
     .labelRect = {7680, 1560, 480, 345}},
};

// Each box names its exercise (counted from 1) and its place in that exercise's code (also from
// 1). The first places of the three 下 examples accept any tile in XIA, so a 下 tile also fits
// another 下 example's first box. Every other place accepts only the tile that is its own .source.
// A box shares its example's x (600, 2280, 3960, 6960) and sits 840 below it (1680 to 2520). A
// second place sits 480 lower again (2520 to 3000).
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {XIA}, .source = "Image5", .rect = {600, 2520, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {XIA}, .source = "Image6", .rect = {2280, 2520, 550, 550}},
    {.name = "Picture3", .exercise = 2, .position = 2, .accepts = {"Image7"}, .source = "Image7", .rect = {2280, 3000, 550, 550}},
    {.name = "Picture4", .exercise = 3, .position = 1, .accepts = {XIA}, .source = "Image8", .rect = {3960, 2520, 550, 550}},
    {.name = "Picture5", .exercise = 3, .position = 2, .accepts = {"Image9"}, .source = "Image9", .rect = {3960, 3000, 550, 550}},
    {.name = "Picture6", .exercise = 4, .position = 1, .accepts = {"Image12"}, .source = "Image12", .rect = {6960, 2520, 550, 550}},
};

#undef XIA

// Both letters' tiles give the same hint.
#define HINT "取其形而成。"

// Letter tiles show their letter's base picture, p5p2.bmp for 下 and p5w3.bmp for 斤, and all carry
// HINT. TileRole::Piece tiles show their own part picture and set no hint1.
constexpr Tile tiles[] = {
    {.name = "Image5", .picture = "p5p2.bmp", .hint1 = HINT, .rect = {1320, 2400, 495, 495}},
    {.name = "Image6", .picture = "p5p2.bmp", .hint1 = HINT, .rect = {3000, 2400, 495, 495}},
    {.name = "Image7", .role = TileRole::Piece, .picture = "p5p2乍g1.bmp", .rect = {3120, 3000, 495, 495}},
    {.name = "Image8", .picture = "p5p2.bmp", .hint1 = HINT, .rect = {4920, 2040, 495, 495}},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5p2正t1.bmp", .rect = {5160, 2880, 495, 495}},
    {.name = "Image12", .picture = "p5w3.bmp", .hint1 = HINT, .rect = {8040, 2520, 495, 495}},
};

#undef HINT

// One name label per letter, in the same order as .letterNos: 下 first, then 斤.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "下", {3120, 720, 240, 240}),
    letterName({"Label3"}, "斤", {7920, 720, 240, 240}),
};

// One large picture per letter, in .prefixes order: Image1 uses the p5p2 prefix and Image10 uses
// p5w3.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5p2_2.bmp", .rect = {2280, 120, 735, 735}},
    {.name = "Image10", .picture = "p5w3_2.bmp", .rect = {6960, 120, 735, 735}},
};

// Line1 has zero width and stands at x 6120, between 正's example at x 3960 and 斤's at x 6960. It
// starts at y 1080, just above the band's 1095 bottom edge, and runs 5760 down to 6840, inside the
// 6900 clientHeight set below.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image13", .kind = DecorationKind::Picture, .rect = {8640, 120, 735, 900}, .pictureWidth = 49, .pictureHeight = 60},
    {.name = "Line1", .kind = DecorationKind::Line, .rect = {6120, 1080, 0, 5760}, .borderColor = 0x000080},
};

}  // namespace

// There is one letter number and one prefix per letter. typingPositions 2 equals the most boxes
// any exercise here has: 乍 and 正 have two each. Only 0 is allowed as a first digit, and the range
// message names 01 to 04, one number per exercise. Both chooser and finishByTyping point to
// Form61.
const LessonData form40 = withLook(group3Look, {
    .form = "Form40",
    .groupNo = "3",
    .letterNos = {"14", "15"},
    .prefixes = {"p5p2", "p5w3"},
    .typingPositions = 2,
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .resetsPositionAfterLast = false,
    .clientHeight = 6900,
    .title = {.control = {"Label4"}, .caption = " 第三組字母﹕", .rect = {3960, 360, 2535, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1510, 285, 4800},
    // The hint column keeps its design caption "提示" until a hint replaces it.
    .hintSetup = {.caption = HintCaption::Hint, .hasSecondLine = false},
    .boxBackColor = 0xFFFDFF,
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
