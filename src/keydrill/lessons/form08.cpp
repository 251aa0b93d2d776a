// The lesson of the letters 上伸 and 下伸 (group 2, letters 01 and 02): the two letters side by side,
// five examples, twelve boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// UPPER holds the two tiles of letter 01, both with picture p5t1.bmp.
#define UPPER "Image4", "Image8"
// LOWER holds the three tiles of letter 02, all with picture p5y1.bmp. No box lists both sets, so
// an UPPER tile never fits a LOWER box, nor the reverse.
#define LOWER "Image13", "Image14", "Image17"

// letterNo splits the examples. 京 and 土 are 01 with p5t1 pictures, and 丁, 而 and 雨 are 02 with
// p5y1, the prefixes at the same index below. Examples sit at y 1320 with x 720, 2640, 4560, 6240
// and 7920. 雨's is 735 wide, the rest 615. 土 lists its piece box before its letter box, so its
// hiddenOnDrag starts with Image7. 丁 has one box and so no completed pictures.
constexpr Exercise exercises[] = {
    {.character = "京", .exampleImage = "Image2", .picture = "p5t1京.bmp", .label = {"Label6", 0},
     .boxes = {"Picture1", "Picture2", "Picture3"}, .completedByTyping = "p5t1京2.bmp", .completedByDrag = "p5t1京2.bmp",
     .hiddenOnDrag = {"Image4", "Image5", "Image6"}, .letterNo = "01", .exampleRect = {720, 1320, 615, 615},
     .labelRect = {1440, 1080, 435, 345}},
    {.character = "土", .exampleImage = "Image3", .picture = "p5t1土.bmp", .label = {"Label6", 1},
     .boxes = {"Picture4", "Picture5"}, .completedByTyping = "p5t1土2.bmp", .completedByDrag = "p5t1土2.bmp",
     .hiddenOnDrag = {"Image7", "Image8"}, .letterNo = "01", .exampleRect = {2640, 1320, 615, 615},
     .labelRect = {3240, 1080, 480, 345}},
    {.character = "丁", .exampleImage = "Image10", .picture = "p5y1丁.bmp", .label = {"Label6", 2}, .boxes = {"Picture6"},
     .hiddenOnDrag = {"Image13"}, .letterNo = "02", .exampleRect = {4560, 1320, 615, 615},
     .labelRect = {5280, 1080, 480, 345}},
    {.character = "而", .exampleImage = "Image11", .picture = "p5y1而.bmp", .label = {"Label6", 3},
     .boxes = {"Picture7", "Picture8", "Picture9"}, .completedByTyping = "p5y1而2.bmp", .completedByDrag = "p5y1而2.bmp",
     .hiddenOnDrag = {"Image14", "Image15", "Image16"}, .letterNo = "02", .exampleRect = {6240, 1320, 615, 615},
     .labelRect = {6960, 1080, 480, 345}},
    {.character = "雨", .exampleImage = "Image12", .picture = "p5y1雨.bmp", .label = {"Label6", 4},
     .boxes = {"Picture10", "Picture11", "Picture12"}, .completedByTyping = "p5y1雨2.bmp", .completedByDrag = "p5y1雨2.bmp",
     .hiddenOnDrag = {"Image17", "Image18", "Image19"}, .letterNo = "02", .exampleRect = {7920, 1320, 735, 615},
     .labelRect = {8760, 1080, 480, 345}},
};

// A letter box takes the tiles of its own letter, whichever example they stand beside.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {UPPER}, .source = "Image4", .rect = {720, 2040, 540, 540}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image5"}, .source = "Image5", .rect = {720, 2520, 540, 540}},
    {.name = "Picture3", .exercise = 1, .position = 3, .accepts = {"Image6"}, .source = "Image6", .rect = {720, 3000, 540, 540}},
    {.name = "Picture4", .exercise = 2, .position = 1, .accepts = {"Image7"}, .source = "Image7", .rect = {2640, 2040, 540, 540}},
    {.name = "Picture5", .exercise = 2, .position = 2, .accepts = {UPPER}, .source = "Image8", .rect = {2640, 2520, 540, 540}},
    {.name = "Picture6", .exercise = 3, .position = 1, .accepts = {LOWER}, .source = "Image13", .rect = {4560, 2040, 540, 540}},
    {.name = "Picture7", .exercise = 4, .position = 1, .accepts = {LOWER}, .source = "Image14", .rect = {6240, 2040, 540, 540}},
    {.name = "Picture8", .exercise = 4, .position = 2, .accepts = {"Image15"}, .source = "Image15", .rect = {6240, 2520, 540, 540}},
    {.name = "Picture9", .exercise = 4, .position = 3, .accepts = {"Image16"}, .source = "Image16", .rect = {6240, 3000, 540, 540}},
    {.name = "Picture10", .exercise = 5, .position = 1, .accepts = {LOWER}, .source = "Image17", .rect = {7920, 2040, 540, 540}},
    {.name = "Picture11", .exercise = 5, .position = 2, .accepts = {"Image18"}, .source = "Image18", .rect = {7920, 2520, 540, 540}},
    {.name = "Picture12", .exercise = 5, .position = 3, .accepts = {"Image19"}, .source = "Image19", .rect = {7920, 3000, 540, 540}},
};

#undef UPPER
#undef LOWER

// Each tile sits to the right of its example's box column. For example, Image14 is at x 7200
// beside 而's boxes at 6240. Image13 alone sets hint2, which the lesson pairs with the second hint
// label Label5. Piece names join the prefix, the example character and a suffix.
constexpr Tile tiles[] = {
    {.name = "Image4", .picture = "p5t1.bmp", .hint1 = "取其本形。", .rect = {1440, 1680, 495, 495}},
    {.name = "Image5", .role = TileRole::Piece, .picture = "p5t1京k1.bmp", .rect = {1800, 2280, 495, 495}},
    {.name = "Image6", .role = TileRole::Piece, .picture = "p5t1京a1.bmp", .rect = {1440, 2880, 495, 495}},
    {.name = "Image7", .role = TileRole::Piece, .picture = "p5t1土g1.bmp", .rect = {3480, 1800, 495, 495}},
    {.name = "Image8", .picture = "p5t1.bmp", .hint1 = "取其本形。", .rect = {3360, 2400, 495, 495}},
    {.name = "Image13", .picture = "p5y1.bmp", .hint1 = "取其形，若晶格字母所代表的筆劃部份多於一筆，",
     .hint2 = "有勾和無勾視為一樣。", .rect = {5400, 1920, 495, 495}},
    {.name = "Image14", .picture = "p5y1.bmp", .hint1 = "取其本形。", .rect = {7200, 1680, 495, 495}},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5y1而i1.bmp", .rect = {6960, 2400, 495, 495}},
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5y1而e1.bmp", .rect = {7200, 3000, 495, 495}},
    {.name = "Image17", .picture = "p5y1.bmp", .hint1 = "取其本形。", .rect = {8760, 1800, 495, 495}},
    {.name = "Image18", .role = TileRole::Piece, .picture = "p5y1雨i1.bmp", .rect = {8640, 2400, 495, 495}},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5y1雨h1.bmp", .rect = {8640, 3120, 495, 495}},
};

// These labels set caption, rect and fontSize 9 directly rather than through letterName, one per
// letter. 上伸 sits over the left half at x 2400, and 下伸 over the right at x 7200, 120 higher.
constexpr TextLabel names[] = {
    {.control = {"Label2"}, .caption = "上伸", .rect = {2400, 600, 480, 240}, .fontSize = 9},
    {.control = {"Label3"}, .caption = "下伸", .rect = {7200, 480, 480, 240}, .fontSize = 9},
};

// Each letter has its own picture, named from its prefix plus _2. Image9 is 615 high where Image1
// is 735.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5t1_2.bmp", .rect = {1440, 120, 735, 735}},
    {.name = "Image9", .picture = "p5y1_2.bmp", .rect = {6240, 120, 735, 615}},
};

// The line between the two letters' halves.
constexpr Decoration decorations[] = {
    {.name = "Line1", .kind = DecorationKind::Line, .rect = {4200, 1080, 0, 5760}, .borderColor = 0x000080, .borderWidth = 2},
    {.name = "Image20", .kind = DecorationKind::Picture},
};

}  // namespace

// letterNos and prefixes hold two entries each, matched by index. The range 01 to 05 counts all
// five exercises across both letters. Decorations hold no band, only Image20 and Line1. Line1 at x
// 4200 falls between 土's example (2640 to 3255) and 丁's at 4560, so it parts the two letters.
// chooser and finishByTyping both name Form60.
const LessonData form8 = withLook(group2Look, {
    .form = "Form8",
    .groupNo = "2",
    .letterNos = {"01", "02"},
    .prefixes = {"p5t1", "p5y1"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 05 ！"},
    .chooser = "Form60",
    .finishByTyping = "Form60",
    .title = {.control = {"Label4"}, .caption = " 第二組字母﹕", .rect = {3120, 240, 2535, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabel2 = {"Label5"},
    .hintLabelRect = {120, 1510, 285, 4800},
    .hintLabel2Rect = {360, 1510, 285, 4800},
    .hintSetup = {.caption = HintCaption::Empty},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
