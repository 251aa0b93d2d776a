// The lesson of the letter 下右角 (group 3, letter 30): four examples, twelve boxes. One piece tile
// serves two boxes of 關, and the third example, a one-letter code, has no completed picture.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The four tiles whose picture is the bare p5v1.bmp, one per example. A box that accepts this list
// takes any of the four, while each piece box names a single tile. The macro is undefined after
// the box table so it reaches no other table.
#define LETTERS "Image9", "Image11", "Image12", "Image13"

// One row per example, in the order the learner meets them. The label index runs 0 to 3 with the
// row, and .boxes lists the example's boxes in the same order as their .position numbers in the
// box table. Example rects step across the window at x = 1200, 3000, 5400 and 7560, and each label
// sits 720 to the right (1200 + 720 = 1920, 7560 + 720 = 8280) and 240 higher (1320 - 240 = 1080).
constexpr Exercise exercises[] = {
    {.character = "關", .exampleImage = "Image2", .picture = "p5v1關.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"}, .completedByTyping = "p5v1關2.bmp",
     .completedByDrag = "p5v1關2.bmp", .hiddenOnDrag = {"Image6", "Image7", "Image8", "Image9"},
     .exampleRect = {1200, 1320, 615, 615}, .labelRect = {1920, 1080, 435, 345}},
    {.character = "丁", .exampleImage = "Image3", .picture = "p5v1丁.bmp", .label = {"Label3", 1},
     .boxes = {"Picture6", "Picture7"}, .completedByTyping = "p5v1丁2.bmp", .completedByDrag = "p5v1丁2.bmp",
     .hiddenOnDrag = {"Image10", "Image11"}, .exampleRect = {3000, 1320, 615, 615}, .labelRect = {3720, 1080, 480, 345}},
    {.character = "丁", .exampleImage = "Image4", .picture = "p5v1丁1.bmp", .label = {"Label3", 2}, .boxes = {"Picture8"},
     .hiddenOnDrag = {"Image12"}, .exampleRect = {5400, 1320, 615, 615}, .labelRect = {6120, 1080, 480, 345}},
    {.character = "版", .exampleImage = "Image5", .picture = "p5v1版.bmp", .label = {"Label3", 3},
     .boxes = {"Picture9", "Picture10", "Picture11", "Picture12"}, .completedByTyping = "p5v1版2.bmp",
     .completedByDrag = "p5v1版2.bmp", .hiddenOnDrag = {"Image13", "Image14", "Image15", "Image16"},
     .exampleRect = {7560, 1320, 615, 615}, .labelRect = {8280, 1080, 480, 345}},
};

// A box's .exercise counts from 1, one more than its example's label index, and .position counts
// from 1 within that example. Boxes of one example share its x and go down in steps of 480 (2160,
// 2640, 3120, 3600, 4080). The example's hiddenOnDrag lists each distinct .source of its boxes in
// box order. Image8 appears there once, although both Picture3 and Picture4 take it.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {"Image6"}, .source = "Image6", .rect = {1200, 2160, 550, 550}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image7"}, .source = "Image7", .rect = {1200, 2640, 550, 550}},
    // One tile for two boxes: typed into the first, it stays to be typed into the second.
    {.name = "Picture3", .exercise = 1, .position = 3, .accepts = {"Image8"}, .source = "Image8", .hidesSource = false,
     .rect = {1200, 3120, 550, 550}},
    {.name = "Picture4", .exercise = 1, .position = 4, .accepts = {"Image8"}, .source = "Image8", .rect = {1200, 3600, 550, 550}},
    {.name = "Picture5", .exercise = 1, .position = 5, .accepts = {LETTERS}, .source = "Image9", .rect = {1200, 4080, 550, 550}},
    {.name = "Picture6", .exercise = 2, .position = 1, .accepts = {"Image10"}, .source = "Image10", .rect = {3000, 2160, 550, 550}},
    {.name = "Picture7", .exercise = 2, .position = 2, .accepts = {LETTERS}, .source = "Image11", .rect = {3000, 2640, 550, 550}},
    {.name = "Picture8", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image12", .rect = {5400, 2160, 550, 550}},
    {.name = "Picture9", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image13", .rect = {7560, 2160, 550, 550}},
    {.name = "Picture10", .exercise = 4, .position = 2, .accepts = {"Image14"}, .source = "Image14", .rect = {7560, 2640, 550, 550}},
    {.name = "Picture11", .exercise = 4, .position = 3, .accepts = {"Image15"}, .source = "Image15", .rect = {7560, 3120, 550, 550}},
    {.name = "Picture12", .exercise = 4, .position = 4, .accepts = {"Image16"}, .source = "Image16", .rect = {7560, 3600, 550, 550}},
};

#undef LETTERS

// The same hint text, carried by each of the four letter tiles.
#define OWN "取其本形。"

// Tiles with role Piece each show one part of an example's character, and exactly one box names
// each of them, except Image8, which two boxes name. The four tiles left at the default role show
// p5v1.bmp, carry the OWN hint and are exactly the tiles in LETTERS.
constexpr Tile tiles[] = {
    {.name = "Image6", .role = TileRole::Piece, .picture = "p5v1關b3.bmp", .rect = {2160, 1800, 495, 495}},
    {.name = "Image7", .role = TileRole::Piece, .picture = "p5v1關b32.bmp", .rect = {1920, 2520, 495, 495}},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5v1關e2.bmp", .rect = {2160, 3120, 375, 495}},
    {.name = "Image9", .picture = "p5v1.bmp", .hint1 = OWN, .rect = {2160, 3720, 375, 375}},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5v1丁g1.bmp", .rect = {3960, 1800, 375, 375}},
    {.name = "Image11", .picture = "p5v1.bmp", .hint1 = OWN, .rect = {4080, 2280, 495, 495}},
    {.name = "Image12", .picture = "p5v1.bmp", .hint1 = OWN, .rect = {6240, 2400, 495, 495}},
    {.name = "Image13", .picture = "p5v1.bmp", .hint1 = OWN, .rect = {8400, 1920, 495, 495}},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5v1版r1.bmp", .rect = {8760, 2520, 495, 495}},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5v1版w1.bmp", .rect = {8400, 3120, 495, 495}},
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5v1版h1.bmp", .rect = {8760, 3720, 495, 495}},
};

#undef OWN

// letterName draws the caption transparent, at its default 12-point size.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "下右角", {5400, 480, 855, 285}),
};

// Image1 ends at x = 5295 (4440 + 855), just left of the name label at 5400.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5v1_2.bmp", .rect = {4440, 120, 855, 735}},
};

// band() fills Shape7 with group 3's band colour and leaves its rect at the default. Image17's
// picture size keeps its rect's proportions: 735 / 49 = 15 and 900 / 60 = 15.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7"),
    {.name = "Image17", .kind = DecorationKind::Picture, .rect = {8520, 120, 735, 900}, .pictureWidth = 49, .pictureHeight = 60},
};

}  // namespace

// withLook writes the title's colour, size and transparency and the hint colours over this table.
// It also copies loadSetsHintLook, which group 3 leaves false, into hintSetup.setsFontAndColor, so
// any value for those fields given here would be replaced. Only 0 is accepted as the first digit,
// and the range message names 01 to 04, one per example. The chooser and the typed finish both
// lead to Form61, the chooser that registerKeydrill builds for group 3 (58 + 3).
const LessonData form56 = withLook(group3Look, {
    .form = "Form56",
    .groupNo = "3",
    .letterNos = {"30"},
    .prefixes = {"p5v1"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label4"}, .caption = " 第三組字母【下右角】﹕", .rect = {120, 240, 4485, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1515, 285, 4800},
    // The hint line has no caption at design, and the load leaves it as it is.
    .hintSetup = {.caption = HintCaption::Untouched, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
