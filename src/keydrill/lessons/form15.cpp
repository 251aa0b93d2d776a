// The lesson of the letter 上分 (group 2, letter 11): nine examples in two rows, 23 boxes and 23
// tiles. Every exercise has a letter tile of its own, and any of the nine fits any letter box.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Nine letter tiles, one per exercise and listed in exercise order: Image11 for 並 through Image31
// for 戈. Each is the source of its own exercise's letter box, and every letter box accepts any of
// the nine.
#define LETTERS "Image11", "Image16", "Image17", "Image19", "Image21", "Image27", "Image28", "Image29", "Image31"

// The examples lie in two rows: the first five at y 1080, and the last four at 3720, except 戈 at
// 3600. Each shares its x with its column of boxes, for example 並 at 720 and 到 at 1560. label
// indices run 0 to 8 in exercise order. 刀 and 刁 have one box each and set no completed pictures.
// Each hiddenOnDrag lists its boxes' sources in box order, so together the lists cover Image11 to
// Image33 once each.
constexpr Exercise exercises[] = {
    {.character = "並", .exampleImage = "Image2", .picture = "p5e1並.bmp", .label = {"Label5", 0},
     .boxes = {"Picture1", "Picture2", "Picture3", "Picture4"}, .completedByTyping = "p5e1並2.bmp",
     .completedByDrag = "p5e1並2.bmp", .hiddenOnDrag = {"Image11", "Image12", "Image13", "Image14"},
     .exampleRect = {720, 1080, 615, 615}, .labelRect = {1440, 1080, 480, 345}},
    {.character = "平", .exampleImage = "Image3", .picture = "p5e1平.bmp", .label = {"Label5", 1},
     .boxes = {"Picture5", "Picture6"}, .completedByTyping = "p5e1平2.bmp", .completedByDrag = "p5e1平2.bmp",
     .hiddenOnDrag = {"Image15", "Image16"}, .exampleRect = {2400, 1080, 615, 615}, .labelRect = {3120, 1080, 480, 345}},
    {.character = "井", .exampleImage = "Image4", .picture = "p5e1井.bmp", .label = {"Label5", 2},
     .boxes = {"Picture7", "Picture8"}, .completedByTyping = "p5e1井2.bmp", .completedByDrag = "p5e1井2.bmp",
     .hiddenOnDrag = {"Image17", "Image18"}, .exampleRect = {4320, 1080, 615, 615}, .labelRect = {5040, 1080, 480, 345}},
    {.character = "曲", .exampleImage = "Image5", .picture = "p5e1曲.bmp", .label = {"Label5", 3},
     .boxes = {"Picture9", "Picture10"}, .completedByTyping = "p5e1曲2.bmp", .completedByDrag = "p5e1曲2.bmp",
     .hiddenOnDrag = {"Image19", "Image20"}, .exampleRect = {6000, 1080, 615, 615}, .labelRect = {6720, 1080, 480, 345}},
    {.character = "為", .exampleImage = "Image6", .picture = "p5e1為.bmp", .label = {"Label5", 4},
     .boxes = {"Picture11", "Picture12", "Picture13", "Picture14"}, .completedByTyping = "p5e1為2.bmp",
     .completedByDrag = "p5e1為2.bmp", .hiddenOnDrag = {"Image21", "Image22", "Image23", "Image24"},
     .exampleRect = {7920, 1080, 615, 615}, .labelRect = {8640, 1080, 480, 345}},
    {.character = "到", .exampleImage = "Image7", .picture = "p5e1到.bmp", .label = {"Label5", 5},
     .boxes = {"Picture15", "Picture16", "Picture17"}, .completedByTyping = "p5e1到2.bmp", .completedByDrag = "p5e1到2.bmp",
     .hiddenOnDrag = {"Image25", "Image26", "Image27"}, .exampleRect = {1560, 3720, 615, 615},
     .labelRect = {2280, 3480, 480, 345}},
    {.character = "刀", .exampleImage = "Image8", .picture = "p5e1刀.bmp", .label = {"Label5", 6}, .boxes = {"Picture18"},
     .hiddenOnDrag = {"Image28"}, .exampleRect = {3240, 3720, 615, 615}, .labelRect = {3960, 3480, 480, 345}},
    {.character = "刁", .exampleImage = "Image9", .picture = "p5e1刁.bmp", .label = {"Label5", 7}, .boxes = {"Picture19"},
     .hiddenOnDrag = {"Image29"}, .exampleRect = {4920, 3720, 615, 615}, .labelRect = {5640, 3480, 480, 345}},
    {.character = "戈", .exampleImage = "Image10", .picture = "p5e1戈.bmp", .label = {"Label5", 8},
     .boxes = {"Picture20", "Picture21", "Picture22", "Picture23"}, .completedByTyping = "p5e1戈2.bmp",
     .completedByDrag = "p5e1戈2.bmp", .hiddenOnDrag = {"Image30", "Image31", "Image32", "Image33"},
     .exampleRect = {6600, 3600, 615, 615}, .labelRect = {7200, 3480, 480, 345}},
};

// Box N is typed from the tile numbered N + 10.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image11", .rect = {720, 1800, 550, 550}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image12"}, .source = "Image12", .rect = {720, 2280, 550, 550}},
    {.name = "Picture3", .exercise = 1, .position = 3, .accepts = {"Image13"}, .source = "Image13", .rect = {720, 2760, 550, 550}},
    {.name = "Picture4", .exercise = 1, .position = 4, .accepts = {"Image14"}, .source = "Image14", .rect = {720, 3240, 550, 550}},
    {.name = "Picture5", .exercise = 2, .position = 1, .accepts = {"Image15"}, .source = "Image15", .rect = {2400, 1800, 550, 550}},
    {.name = "Picture6", .exercise = 2, .position = 2, .accepts = {LETTERS}, .source = "Image16", .rect = {2400, 2280, 550, 550}},
    {.name = "Picture7", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image17", .rect = {4320, 1800, 550, 550}},
    {.name = "Picture8", .exercise = 3, .position = 2, .accepts = {"Image18"}, .source = "Image18", .rect = {4320, 2280, 550, 550}},
    {.name = "Picture9", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image19", .rect = {6000, 1800, 550, 550}},
    {.name = "Picture10", .exercise = 4, .position = 2, .accepts = {"Image20"}, .source = "Image20", .rect = {6000, 2280, 550, 550}},
    {.name = "Picture11", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image21", .rect = {7920, 1800, 550, 550}},
    {.name = "Picture12", .exercise = 5, .position = 2, .accepts = {"Image22"}, .source = "Image22", .rect = {7920, 2280, 550, 550}},
    {.name = "Picture13", .exercise = 5, .position = 3, .accepts = {"Image23"}, .source = "Image23", .rect = {7920, 2760, 550, 550}},
    {.name = "Picture14", .exercise = 5, .position = 4, .accepts = {"Image24"}, .source = "Image24", .rect = {7920, 3240, 550, 550}},
    {.name = "Picture15", .exercise = 6, .position = 1, .accepts = {"Image25"}, .source = "Image25", .rect = {1560, 4440, 550, 550}},
    {.name = "Picture16", .exercise = 6, .position = 2, .accepts = {"Image26"}, .source = "Image26", .rect = {1560, 4920, 550, 550}},
    {.name = "Picture17", .exercise = 6, .position = 3, .accepts = {LETTERS}, .source = "Image27", .rect = {1560, 5400, 550, 550}},
    {.name = "Picture18", .exercise = 7, .position = 1, .accepts = {LETTERS}, .source = "Image28", .rect = {3240, 4440, 550, 550}},
    {.name = "Picture19", .exercise = 8, .position = 1, .accepts = {LETTERS}, .source = "Image29", .rect = {4920, 4440, 550, 550}},
    {.name = "Picture20", .exercise = 9, .position = 1, .accepts = {"Image30"}, .source = "Image30", .rect = {6600, 4320, 550, 550}},
    {.name = "Picture21", .exercise = 9, .position = 2, .accepts = {LETTERS}, .source = "Image31", .rect = {6600, 4800, 550, 550}},
    {.name = "Picture22", .exercise = 9, .position = 3, .accepts = {"Image32"}, .source = "Image32", .rect = {6600, 5280, 550, 550}},
    {.name = "Picture23", .exercise = 9, .position = 4, .accepts = {"Image33"}, .source = "Image33", .rect = {6600, 5760, 550, 550}},
};

#undef LETTERS

// Entries follow box order. The letter box sits at different positions across exercises: first for
// 並, 井, 曲 and 為, second for 平 and 戈, third for 到. Five letter tiles, Image11, Image16, Image17,
// Image19 and Image27, split their hint into hint1 and hint2. This is the only lesson with hint2
// lines, and the only one that sets a second hint label, Label3. Each tile lies near its box, for
// example Image12 at x 1440 beside Picture2 at 720.
constexpr Tile tiles[] = {
    {.name = "Image11", .picture = "p5e1.bmp", .hint1 = "此字母斜上、斜下兩點或兩棟皆可，故能成並字的", .hint2 = "上面兩點。",
     .rect = {1560, 1560, 495, 495}},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5e1並i1.bmp", .rect = {1440, 2160, 495, 495}},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5e1並e1.bmp", .rect = {1680, 2760, 495, 495}},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5e1並g1.bmp", .rect = {1320, 3120, 495, 495}},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5e1平y3.bmp", .rect = {3480, 1560, 495, 495}},
    {.name = "Image16", .picture = "p5e1.bmp", .hint1 = "此字母斜上、斜下兩點或兩棟皆可，故能成平字的", .hint2 = "中間兩點。",
     .rect = {3240, 2160, 495, 495}},
    {.name = "Image17", .picture = "p5e1.bmp", .hint1 = "以伸離功能分離成兩棟，而且此字母斜上、斜下兩點或",
     .hint2 = "兩棟皆可，故成井字的兩棟。", .rect = {5040, 1800, 495, 495}},
    {.name = "Image18", .role = TileRole::Piece, .picture = "p5e1井s1.bmp", .rect = {5160, 2400, 495, 495}},
    {.name = "Image19", .picture = "p5e1.bmp", .hint1 = "以伸離功能分離成兩棟，而且此字母斜上、斜下兩點或",
     .hint2 = "兩棟皆可，故成曲字的兩棟。", .rect = {6840, 2040, 495, 495}},
    {.name = "Image20", .role = TileRole::Piece, .picture = "p5e1曲b3.bmp", .rect = {6720, 2520, 495, 495}},
    {.name = "Image21", .picture = "p5e1.bmp", .hint1 = "取其本形。", .rect = {8880, 1920, 495, 495}},
    {.name = "Image22", .role = TileRole::Piece, .picture = "p5e1為x4.bmp", .rect = {8520, 2280, 495, 495}},
    {.name = "Image23", .role = TileRole::Piece, .picture = "p5e1為l1.bmp", .rect = {8880, 2880, 495, 495}},
    {.name = "Image24", .role = TileRole::Piece, .picture = "p5e1為g1.bmp", .rect = {8520, 3240, 495, 495}},
    {.name = "Image25", .role = TileRole::Piece, .picture = "p5e1到x1.bmp", .rect = {2520, 3960, 495, 495}},
    {.name = "Image26", .role = TileRole::Piece, .picture = "p5e1到q1.bmp", .rect = {2280, 4560, 495, 495}},
    {.name = "Image27", .picture = "p5e1.bmp", .hint1 = "{FA64}斜上、斜下兩點或兩棟皆可，若晶格字母所代表之筆",
     .hint2 = "劃部多於一筆者，有勾和無勾視為一致，故能成到字的右邊。", .rect = {2520, 5160, 495, 495}},
    {.name = "Image28", .picture = "p5e1.bmp", .hint1 = "由於到字的右偏傍是等於刀字，故亦作刀。", .rect = {4200, 4320, 495, 495}},
    {.name = "Image29", .picture = "p5e1.bmp", .hint1 = "由於刀字和刁字外形相似，故亦作刁。", .rect = {5760, 4320, 495, 495}},
    {.name = "Image30", .role = TileRole::Piece, .picture = "p5e1戈d1.bmp", .rect = {7920, 4080, 495, 495}},
    {.name = "Image31", .picture = "p5e1.bmp", .hint1 = "取其本形。", .rect = {7320, 4440, 495, 495}},
    {.name = "Image32", .role = TileRole::Piece, .picture = "p5e1戈g1.bmp", .rect = {8280, 4680, 495, 495}},
    {.name = "Image33", .role = TileRole::Piece, .picture = "p5e1戈o1.bmp", .rect = {7560, 5160, 495, 495}},
};

// The name label at x 5280 starts right of Image1, which ends at 4440 + 615 = 5055.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "上分", {5280, 600, 480, 240}),
};

// This picture is 615 square and stretched, smaller than the 735 letter pictures of form10 and
// form12.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5e1_2.bmp", .rect = {4440, 120, 615, 615}, .stretch = true},
};

// The band covers the top 975 twips across 10005. Image34's 765 by 915 is its 51 by 61 picture
// size times 15.
constexpr Decoration decorations[] = {
    band(group2Look, "Shape1", {0, 0, 10005, 975}),
    {.name = "Image34", .kind = DecorationKind::Picture, .rect = {8640, 20, 765, 915}, .pictureWidth = 51, .pictureHeight = 61},
};

}  // namespace

// The 01 to 09 in rangeMessage matches the nine exercises; with "0" as the only first digit, 09 is
// the highest two-digit number it can form. Label3 sits 240 right of Label1 (360 against 120),
// with the same top of 1440 and height of 4845. hintSetup sets the caption Hint and leaves
// hasSecondLine unset; form10 to form14 all set it false.
const LessonData form15 = withLook(group2Look, {
    .form = "Form15",
    .groupNo = "2",
    .letterNos = {"11"},
    .prefixes = {"p5e1"},
    .numberEntry = {.firstDigits = "0",
                    .secondDigit = SecondDigitRule::ByKey,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 09 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母【上分】﹕", .rect = {120, 360, 4095, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {0, 1080, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabel2 = {"Label3"},
    .hintLabelRect = {120, 1440, 285, 4845},
    .hintLabel2Rect = {360, 1440, 255, 4845},
    .hintSetup = {.caption = HintCaption::Hint},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
