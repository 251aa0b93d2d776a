// The lesson of the letter 左開 (group 2, letter 17): seven examples in two rows, 21 boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Names the seven tiles without the Piece role, all showing p5j1.bmp with the same hint1. Each
// example has one box that accepts this list, so any of the seven can fill any of those boxes, and
// they differ only in their rects. Tiles with the Piece role stay out of the list even when they
// picture the letter.
#define LETTERS "Image9", "Image12", "Image14", "Image15", "Image18", "Image22", "Image26"

// Every rect is explicit. A label sits 600 past its example on the first coordinate and 120 before
// it on the second: for 卮, 1320 → 1920 and 1200 → 1080. Examples 1 to 4 share the second
// coordinate 1200, and 5 to 7 share 3240, which makes the two rows. The first label is 435 wide
// and the rest are 480. Label3 index k − 1 belongs to exercise k.
constexpr Exercise exercises[] = {
    {.character = "卮", .exampleImage = "Image2", .picture = "p5j1卮.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2"}, .completedByTyping = "p5j1卮2.bmp", .completedByDrag = "p5j1卮2.bmp",
     .hiddenOnDrag = {"Image9", "Image10"}, .exampleRect = {1320, 1200, 495, 495}, .labelRect = {1920, 1080, 435, 345}},
    {.character = "北", .exampleImage = "Image3", .picture = "p5j1北.bmp", .label = {"Label3", 1},
     .boxes = {"Picture3", "Picture4"}, .completedByTyping = "p5j1北2.bmp", .completedByDrag = "p5j1北2.bmp",
     .hiddenOnDrag = {"Image11", "Image12"}, .exampleRect = {3240, 1200, 495, 495}, .labelRect = {3840, 1080, 480, 345}},
    {.character = "兆", .exampleImage = "Image4", .picture = "p5j1兆.bmp", .label = {"Label3", 2},
     .boxes = {"Picture5", "Picture6"}, .completedByTyping = "p5j1兆2.bmp", .completedByDrag = "p5j1兆2.bmp",
     .hiddenOnDrag = {"Image13", "Image14"}, .exampleRect = {5280, 1200, 495, 495}, .labelRect = {5880, 1080, 480, 345}},
    {.character = "竺", .exampleImage = "Image5", .picture = "p5j1竺.bmp", .label = {"Label3", 3},
     .boxes = {"Picture7", "Picture8", "Picture9"}, .completedByTyping = "p5j1竺2.bmp", .completedByDrag = "p5j1竺2.bmp",
     .hiddenOnDrag = {"Image15", "Image16", "Image17"}, .exampleRect = {7440, 1200, 495, 495},
     .labelRect = {8040, 1080, 480, 345}},
    {.character = "卵", .exampleImage = "Image6", .picture = "p5j1卵.bmp", .label = {"Label3", 4},
     .boxes = {"Picture10", "Picture11", "Picture12", "Picture13"}, .completedByTyping = "p5j1卵2.bmp",
     .completedByDrag = "p5j1卵2.bmp", .hiddenOnDrag = {"Image18", "Image19", "Image20", "Image21"},
     .exampleRect = {2280, 3240, 495, 495}, .labelRect = {2880, 3120, 480, 345}},
    {.character = "氣", .exampleImage = "Image7", .picture = "p5j1氣.bmp", .label = {"Label3", 5},
     .boxes = {"Picture14", "Picture15", "Picture16"}, .completedByTyping = "p5j1氣2.bmp", .completedByDrag = "p5j1氣2.bmp",
     .hiddenOnDrag = {"Image22", "Image23", "Image24"}, .exampleRect = {4200, 3240, 495, 495},
     .labelRect = {4800, 3120, 480, 345}},
    {.character = "發", .exampleImage = "Image8", .picture = "p5j1發.bmp", .label = {"Label3", 6},
     .boxes = {"Picture17", "Picture18", "Picture19", "Picture20", "Picture21"}, .completedByTyping = "p5j1發2.bmp",
     .completedByDrag = "p5j1發2.bmp", .hiddenOnDrag = {"Image25", "Image26", "Image27", "Image28", "Image29"},
     .exampleRect = {6360, 3240, 495, 495}, .labelRect = {6960, 3120, 480, 345}},
};

// The boxes of an exercise share its example's first coordinate. They start 600 past its second
// coordinate and step 480. For 發, Picture17 is at 3240 + 600 = 3840 and Picture21 is at 3840 + 4 ×
// 480 = 5760. The step of 480 is smaller than the box size of 550. The letter box is position 1 in
// exercises 1, 4, 5 and 6, and position 2 in exercises 2, 3 and 7, so the position order must
// still follow the exercise's boxes list.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image9", .rect = {1320, 1800, 550, 550}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image10"}, .source = "Image10", .rect = {1320, 2280, 550, 550}},
    {.name = "Picture3", .exercise = 2, .position = 1, .accepts = {"Image11"}, .source = "Image11", .rect = {3240, 1800, 550, 550}},
    {.name = "Picture4", .exercise = 2, .position = 2, .accepts = {LETTERS}, .source = "Image12", .rect = {3240, 2280, 550, 550}},
    {.name = "Picture5", .exercise = 3, .position = 1, .accepts = {"Image13"}, .source = "Image13", .rect = {5280, 1800, 550, 550}},
    {.name = "Picture6", .exercise = 3, .position = 2, .accepts = {LETTERS}, .source = "Image14", .rect = {5280, 2280, 550, 550}},
    {.name = "Picture7", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image15", .rect = {7440, 1800, 550, 550}},
    {.name = "Picture8", .exercise = 4, .position = 2, .accepts = {"Image16"}, .source = "Image16", .rect = {7440, 2280, 550, 550}},
    {.name = "Picture9", .exercise = 4, .position = 3, .accepts = {"Image17"}, .source = "Image17", .rect = {7440, 2760, 550, 550}},
    {.name = "Picture10", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image18", .rect = {2280, 3840, 550, 550}},
    {.name = "Picture11", .exercise = 5, .position = 2, .accepts = {"Image19"}, .source = "Image19", .rect = {2280, 4320, 550, 550}},
    {.name = "Picture12", .exercise = 5, .position = 3, .accepts = {"Image20"}, .source = "Image20", .rect = {2280, 4800, 550, 550}},
    {.name = "Picture13", .exercise = 5, .position = 4, .accepts = {"Image21"}, .source = "Image21", .rect = {2280, 5280, 550, 550}},
    {.name = "Picture14", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image22", .rect = {4200, 3840, 550, 550}},
    {.name = "Picture15", .exercise = 6, .position = 2, .accepts = {"Image23"}, .source = "Image23", .rect = {4200, 4320, 550, 550}},
    {.name = "Picture16", .exercise = 6, .position = 3, .accepts = {"Image24"}, .source = "Image24", .rect = {4200, 4800, 550, 550}},
    {.name = "Picture17", .exercise = 7, .position = 1, .accepts = {"Image25"}, .source = "Image25", .rect = {6360, 3840, 550, 550}},
    {.name = "Picture18", .exercise = 7, .position = 2, .accepts = {LETTERS}, .source = "Image26", .rect = {6360, 4320, 550, 550}},
    {.name = "Picture19", .exercise = 7, .position = 3, .accepts = {"Image27"}, .source = "Image27", .rect = {6360, 4800, 550, 550}},
    {.name = "Picture20", .exercise = 7, .position = 4, .accepts = {"Image28"}, .source = "Image28", .rect = {6360, 5280, 550, 550}},
    {.name = "Picture21", .exercise = 7, .position = 5, .accepts = {"Image29"}, .source = "Image29", .rect = {6360, 5760, 550, 550}},
};

#undef LETTERS

// Tiles are listed in the order of the boxes whose source they are, each at 495 square. Each
// tile's rect is set independently of its box, so moving a box's column leaves its tiles where
// they are unless they are edited too. Piece pictures add a letter and a digit after the
// character.
constexpr Tile tiles[] = {
    {.name = "Image9", .picture = "p5j1.bmp", .hint1 = "取其本形。", .rect = {2160, 1440, 495, 495}},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5j1卮k1.bmp", .rect = {2040, 2160, 495, 495}},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5j1北l1.bmp", .rect = {4080, 1560, 495, 495}},
    {.name = "Image12", .picture = "p5j1.bmp", .hint1 = "取其本形。", .rect = {4320, 2280, 495, 495}},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5j1兆l1.bmp", .rect = {6120, 1560, 495, 495}},
    {.name = "Image14", .picture = "p5j1.bmp", .hint1 = "取其本形。", .rect = {6000, 2280, 495, 495}},
    {.name = "Image15", .picture = "p5j1.bmp", .hint1 = "取其本形。", .rect = {8160, 1560, 495, 495}},
    // Shows the taught letter as a part of 竺, so only its own box takes it.
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5j1竺j1.bmp", .rect = {8520, 2160, 495, 495}},
    {.name = "Image17", .role = TileRole::Piece, .picture = "p5j1竺s1.bmp", .rect = {8160, 2880, 495, 495}},
    {.name = "Image18", .picture = "p5j1.bmp", .hint1 = "取其本形。", .rect = {3120, 3720, 495, 495}},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5j1卵b1.bmp", .rect = {3000, 4320, 495, 495}},
    {.name = "Image20", .role = TileRole::Piece, .picture = "p5j1卵i1.bmp", .rect = {3600, 4680, 495, 495}},
    {.name = "Image21", .role = TileRole::Piece, .picture = "p5j1卵d1.bmp", .rect = {3000, 5160, 495, 495}},
    {.name = "Image22", .picture = "p5j1.bmp", .hint1 = "取其本形。", .rect = {5280, 3600, 495, 495}},
    {.name = "Image23", .role = TileRole::Piece, .picture = "p5j1氣z1.bmp", .rect = {4920, 4200, 495, 495}},
    {.name = "Image24", .role = TileRole::Piece, .picture = "p5j1氣h2.bmp", .rect = {5400, 4800, 495, 495}},
    {.name = "Image25", .role = TileRole::Piece, .picture = "p5j1發l1.bmp", .rect = {7440, 3960, 495, 495}},
    {.name = "Image26", .picture = "p5j1.bmp", .hint1 = "取其本形。", .rect = {8040, 4080, 495, 495}},
    {.name = "Image27", .role = TileRole::Piece, .picture = "p5j1發x4.bmp", .rect = {7200, 4680, 495, 495}},
    {.name = "Image28", .role = TileRole::Piece, .picture = "p5j1發i1.bmp", .rect = {8040, 4920, 495, 495}},
    {.name = "Image29", .role = TileRole::Piece, .picture = "p5j1發h1.bmp", .rect = {7200, 5400, 495, 495}},
};

// Unlike form20, letterName receives an explicit rect here.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "左開", {5040, 720, 480, 240}),
};

// A square of 615, with stretch left unset.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5j1_2.bmp", .rect = {4080, 120, 615, 615}},
};

// The picture decoration's rect is fifteen times its picture size: 53 × 15 = 795 and 63 × 15 =
// 945. The band's rect begins at −120 on its second coordinate.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1", {0, -120, 10005, 1215}),
    {.name = "Image30", .kind = DecorationKind::Picture, .rect = {8520, 120, 795, 945}, .pictureWidth = 53, .pictureHeight = 63},
};

}  // namespace

// The upper bound 07 in rangeMessage matches the seven exercises. The hint label begins at the
// hint button's second coordinate plus its fourth number: 1200 + 320 = 1520. No
// examplesInFirstRow, boxSide or boxPitch is set, since every box, tile and example here carries
// its own rect.
const LessonData form21 = withLook(group2Look, {
    .form = "Form21",
    .groupNo = "2",
    .letterNos = {"17"},
    .prefixes = {"p5j1"},
    // An accepted number leaves the entry waiting for a second digit.
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 07 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母【左開】﹕", .rect = {120, 360, 4095, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1520, 285, 4815},
    // The hint column reads "提示" until the first hint.
    .hintSetup = {.caption = HintCaption::Hint, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
