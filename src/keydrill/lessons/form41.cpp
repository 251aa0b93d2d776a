// The lesson of the letter 上天 (group 3, letter 16): seven examples in two rows; the first six
// have one box each, 熱 has five, eleven boxes in all.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The seven letter tiles, one per example, all with the base picture p5c2.bmp. Every first-place
// box accepts any of them, so a letter tile fits whichever example's first box it lands on.
#define LETTERS "Image9", "Image10", "Image11", "Image12", "Image13", "Image14", "Image15"

// Seven exercises: four in the top row (exampleRect y 1200) and three in the lower row (y 3120).
// Six take one box each, and 熱 takes five. 熱's .hiddenOnDrag lists Image15 to Image19 in the same
// order as the .source tiles of Picture7 to Picture11. Label3 is indexed from 0 while box
// .exercise counts from 1, so 熱 is label 6 but exercise 7.
constexpr Exercise exercises[] = {
    {.character = "天", .exampleImage = "Image2", .picture = "p5c2天.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image9"}, .exampleRect = {960, 1200, 615, 615}, .labelRect = {1680, 1080, 480, 345}},
    {.character = "夭", .exampleImage = "Image3", .picture = "p5c2夭.bmp", .label = {"Label3", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image10"}, .exampleRect = {2760, 1200, 615, 615}, .labelRect = {3480, 1080, 480, 345}},
    {.character = "夫", .exampleImage = "Image4", .picture = "p5c2夫.bmp", .label = {"Label3", 2}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image11"}, .exampleRect = {4920, 1200, 615, 615}, .labelRect = {5640, 1080, 480, 345}},
    {.character = "失", .exampleImage = "Image5", .picture = "p5c2失.bmp", .label = {"Label3", 3}, .boxes = {"Picture4"},
     .hiddenOnDrag = {"Image12"}, .exampleRect = {7080, 1200, 615, 615}, .labelRect = {7800, 1080, 480, 345}},
    {.character = "矢", .exampleImage = "Image6", .picture = "p5c2矢.bmp", .label = {"Label3", 4}, .boxes = {"Picture5"},
     .hiddenOnDrag = {"Image13"}, .exampleRect = {1680, 3120, 615, 615}, .labelRect = {2400, 3000, 480, 345}},
    {.character = "先", .exampleImage = "Image7", .picture = "p5c2先.bmp", .label = {"Label3", 5}, .boxes = {"Picture6"},
     .hiddenOnDrag = {"Image14"}, .exampleRect = {3960, 3120, 615, 615}, .labelRect = {4680, 3000, 480, 345}},
    {.character = "熱", .exampleImage = "Image8", .picture = "p5c2熱.bmp", .label = {"Label3", 6},
     .boxes = {"Picture7", "Picture8", "Picture9", "Picture10", "Picture11"}, .completedByTyping = "p5c2熱2.bmp",
     .completedByDrag = "p5c2熱2.bmp", .hiddenOnDrag = {"Image15", "Image16", "Image17", "Image18", "Image19"},
     .exampleRect = {6240, 3120, 615, 615}, .labelRect = {6960, 3000, 480, 345}},
};

// Eleven boxes: six single boxes plus 熱's five. Each box shares its example's x and sits 840 below
// it (1200 to 2040, 3120 to 3960). 熱's places stack 480 apart, from y 3960 at place 1 to 5880 at
// place 5. Only place 1 of each exercise accepts LETTERS. Places 2 to 5 accept just the piece that
// is their own .source, so each 熱 piece fits only its own box.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image9", .rect = {960, 2040, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image10", .rect = {2760, 2040, 550, 550}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image11", .rect = {4920, 2040, 550, 550}},
    {.name = "Picture4", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image12", .rect = {7080, 2040, 550, 550}},
    {.name = "Picture5", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image13", .rect = {1680, 3960, 550, 550}},
    {.name = "Picture6", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image14", .rect = {3960, 3960, 550, 550}},
    {.name = "Picture7", .exercise = 7, .position = 1, .accepts = {LETTERS}, .source = "Image15", .rect = {6240, 3960, 550, 550}},
    {.name = "Picture8", .exercise = 7, .position = 2, .accepts = {"Image16"}, .source = "Image16", .rect = {6240, 4440, 550, 550}},
    {.name = "Picture9", .exercise = 7, .position = 3, .accepts = {"Image17"}, .source = "Image17", .rect = {6240, 4920, 550, 550}},
    {.name = "Picture10", .exercise = 7, .position = 4, .accepts = {"Image18"}, .source = "Image18", .rect = {6240, 5400, 550, 550}},
    {.name = "Picture11", .exercise = 7, .position = 5, .accepts = {"Image19"}, .source = "Image19", .rect = {6240, 5880, 550, 550}},
};

#undef LETTERS

// One hint string shared by the seven letter tiles; the piece tiles set none.
#define HINT "取其形而成。"

// Image9 to Image15 are the letter tiles. Image16 to Image19 are 熱's four pieces, each with its
// own part picture, TileRole::Piece and no hint1.
constexpr Tile tiles[] = {
    {.name = "Image9", .picture = "p5c2.bmp", .hint1 = HINT, .rect = {1800, 1800, 495, 495}},
    {.name = "Image10", .picture = "p5c2.bmp", .hint1 = HINT, .rect = {3600, 1800, 495, 495}},
    {.name = "Image11", .picture = "p5c2.bmp", .hint1 = HINT, .rect = {5640, 1800, 495, 495}},
    {.name = "Image12", .picture = "p5c2.bmp", .hint1 = HINT, .rect = {7920, 1800, 495, 495}},
    {.name = "Image13", .picture = "p5c2.bmp", .hint1 = HINT, .rect = {2400, 3840, 495, 495}},
    {.name = "Image14", .picture = "p5c2.bmp", .hint1 = HINT, .rect = {4800, 3600, 495, 495}},
    {.name = "Image15", .picture = "p5c2.bmp", .hint1 = HINT, .rect = {7200, 3480, 495, 495}},
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5c2熱q1.bmp", .rect = {7800, 4080, 495, 495}},
    {.name = "Image17", .role = TileRole::Piece, .picture = "p5c2熱h1.bmp", .rect = {7080, 4560, 495, 495}},
    {.name = "Image18", .role = TileRole::Piece, .picture = "p5c2熱d1.bmp", .rect = {7800, 5040, 495, 495}},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5c2熱g1.bmp", .rect = {7080, 5400, 495, 495}},
};

#undef HINT

// The two-character name 上天 gets a 480-wide label, twice the 240 width the one-character names get
// in form40.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "上天", {5160, 720, 480, 240}),
};

// The letter's single large picture, matching the single p5c2 prefix.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5c2_2.bmp", .rect = {4200, 120, 735, 735}},
};

// Image20 is drawn 735 by 840 from a 49 by 56 picture, which is 15 units per picture pixel in each
// direction (49 × 15 = 735, 56 × 15 = 840).
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image20", .kind = DecorationKind::Picture, .rect = {8520, 120, 735, 840}, .pictureWidth = 49, .pictureHeight = 56},
};

}  // namespace

// typingPositions 5 equals 熱's five boxes, the most any exercise here has. The second digit is
// checked with SecondDigitRule::ByKey, not with the keepsFirstDigit setting that form40 uses. The
// range message names 01 to 07, one number per exercise. Both chooser and finishByTyping point to
// Form61.
const LessonData form41 = withLook(group3Look, {
    .form = "Form41",
    .groupNo = "3",
    .letterNos = {"16"},
    .prefixes = {"p5c2"},
    .typingPositions = 5,
    // The second digit must itself be one of 1 to 7: "0" is refused at once.
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 07 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label4"}, .caption = " 第三組字母【上天】﹕", .rect = {120, 360, 3975, 375}},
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
