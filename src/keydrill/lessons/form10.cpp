// The lesson of the letter 右伸 (group 2, letter 04): four examples, seven boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The lesson's letter tiles, one per exercise: each has a hint and no Piece role. Every letter box
// accepts any of them, while each piece box accepts only its own source tile.
#define LETTERS "Image6", "Image7", "Image9", "Image12"

// Each exercise lists its boxes in order, and hiddenOnDrag lists their source tiles in the same
// order (每: Picture2 from Image7, Picture3 from Image8). 卜 and 片 have one box each and set no
// completed pictures. Every example shares its x with its boxes' column: 1080, 3120, 5640, 7440.
// The second value of label is the zero-based exercise index, 0 to 3.
constexpr Exercise exercises[] = {
    {.character = "卜", .exampleImage = "Image2", .picture = "p5n1卜.bmp", .label = {"Label4", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image6"}, .exampleRect = {1080, 1440, 615, 615}, .labelRect = {1800, 1200, 435, 345}},
    {.character = "每", .exampleImage = "Image3", .picture = "p5n1每.bmp", .label = {"Label4", 1},
     .boxes = {"Picture2", "Picture3"}, .completedByTyping = "p5n1每2.bmp", .completedByDrag = "p5n1每2.bmp",
     .hiddenOnDrag = {"Image7", "Image8"}, .exampleRect = {3120, 1440, 615, 615}, .labelRect = {3960, 1200, 480, 345}},
    {.character = "片", .exampleImage = "Image4", .picture = "p5n1片.bmp", .label = {"Label4", 2}, .boxes = {"Picture4"},
     .hiddenOnDrag = {"Image9"}, .exampleRect = {5640, 1440, 615, 615}, .labelRect = {6360, 1200, 480, 345}},
    {.character = "鼎", .exampleImage = "Image5", .picture = "p5n1鼎.bmp", .label = {"Label4", 3},
     .boxes = {"Picture5", "Picture6", "Picture7"}, .completedByTyping = "p5n1鼎2.bmp", .completedByDrag = "p5n1鼎2.bmp",
     .hiddenOnDrag = {"Image10", "Image11", "Image12"}, .exampleRect = {7440, 1440, 615, 615},
     .labelRect = {8160, 1200, 480, 345}},
};

// exercise is the one-based index into exercises, and position is the one-based place in that
// exercise's boxes list, so Picture3 is exercise 2, position 2. Stacked boxes step 480 apart
// (2280, 2760, 3240) but are 495 high, so neighbours overlap by 15.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image6", .rect = {1080, 2280, 495, 495}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image7", .rect = {3120, 2280, 495, 495}},
    {.name = "Picture3", .exercise = 2, .position = 2, .accepts = {"Image8"}, .source = "Image8", .rect = {3120, 2760, 495, 495}},
    {.name = "Picture4", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image9", .rect = {5640, 2280, 495, 495}},
    {.name = "Picture5", .exercise = 4, .position = 1, .accepts = {"Image10"}, .source = "Image10", .rect = {7440, 2280, 495, 495}},
    {.name = "Picture6", .exercise = 4, .position = 2, .accepts = {"Image11"}, .source = "Image11", .rect = {7440, 2760, 495, 495}},
    {.name = "Picture7", .exercise = 4, .position = 3, .accepts = {LETTERS}, .source = "Image12", .rect = {7440, 3240, 495, 495}},
};

#undef LETTERS

// Each tile is the source of exactly one box. Letter tiles share p5n1.bmp. Pieces are named
// prefix, character and code, such as p5n1每o3.bmp.
constexpr Tile tiles[] = {
    {.name = "Image6", .picture = "p5n1.bmp", .hint1 = "取其本形。", .rect = {2040, 2160, 495, 495}},
    {.name = "Image7", .picture = "p5n1.bmp", .hint1 = "取其本形。", .rect = {4200, 2160, 495, 495}},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5n1每o3.bmp", .rect = {3840, 2880, 495, 495}},
    {.name = "Image9", .picture = "p5n1.bmp", .hint1 = "可以以省略方法作片字。", .rect = {6360, 2160, 495, 495}},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5n1鼎b1.bmp", .rect = {8400, 2160, 495, 495}},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5n1鼎l3.bmp", .rect = {8040, 2880, 495, 495}},
    {.name = "Image12", .picture = "p5n1.bmp", .hint1 = "可以以省略方法作鼎字的右下部份。", .rect = {8520, 3600, 495, 495}},
};

// The name label is element 1 of its control array, the only one.
constexpr TextLabel names[] = {
    letterName({"Label2", 1}, "右伸", {5160, 720, 480, 240}),
};

// The letter picture is the prefix plus _2. It ends at 4320 + 735 = 5055, left of the name label
// at 5160.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5n1_2.bmp", .rect = {4320, 120, 735, 735}},
};

// Image13's 780 by 855 is its 52 by 57 picture size times 15.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1"),
    {.name = "Image13", .kind = DecorationKind::Picture, .rect = {8400, 120, 780, 855}, .pictureWidth = 52, .pictureHeight = 57},
};

}  // namespace

// The 01 to 04 in rangeMessage matches the four exercises and must change with them. No exercise
// sets letterNo, since the lesson has one letter. The title size of 18 is laid over group2Look
// through lookOf.
const LessonData form10 = withLook(lookOf(group2Look, {.titleSize = 18}), {
    .form = "Form10",
    .groupNo = "2",
    .letterNos = {"04"},
    .prefixes = {"p5n1"},
    // The first-digit message alone has no title of its own; an accepted number leaves the entry
    // waiting for a first digit again.
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = 0,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！",
                    .firstDigitTitled = false},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .resetsPositionAfterLast = false,
    .title = {.control = {"Label3"}, .caption = " 第二組字母【右伸】﹕", .rect = {360, 360, 3780, 360}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {40, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1510, 280, 4905},
    .hintSetup = {.caption = HintCaption::Empty, .hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
