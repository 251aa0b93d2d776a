// The lesson of the letter 加 (group 1, letter 01): ten examples, 25 boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

using forms::Rect;

// The ten tiles that carry the letter itself, one for each example, where each is the source of
// that example's letter box. Every letter box below accepts any of them, so a letter tile from one
// example can also fill another example's letter box. The list is expanded only inside the box
// table and is undefined right after it.
#define LETTERS "Image1", "Image2", "Image4", "Image5", "Image10", "Image12", "Image17", "Image19", "Image20", "Image22"

// One entry per example, in lesson order: label index i goes with exercise i + 1 in the box table.
// Examples sit in two rows, at y 840 and y 3600. Each label rect starts 720 to the right of its
// example; for 十 that is 480 + 720 = 1200. Pictures follow the prefix: p5a1十.bmp is the bare
// example, and p5a1協2.bmp is the completed one, given only where an example has more than one box.
// hiddenOnDrag lists the distinct source tiles of the example's boxes in box order, so 協 lists
// Image2 and Image3 once each for its four boxes.
constexpr Exercise exercises[] = {
    {.character = "十", .exampleImage = "Image24", .picture = "p5a1十.bmp", .label = {"Label2", 0}, .boxes = {"p01"},
     .hiddenOnDrag = {"Image1"}, .letterNo = "01", .exampleRect = {480, 840, 615, 615}, .labelRect = {1200, 840, 480, 345}},
    {.character = "協", .exampleImage = "Image25", .picture = "p5a1協.bmp", .label = {"Label2", 1},
     .boxes = {"p02", "p03", "p04", "p05"}, .completedByTyping = "p5a1協2.bmp", .completedByDrag = "p5a1協2.bmp",
     .hiddenOnDrag = {"Image2", "Image3"}, .letterNo = "01", .exampleRect = {2280, 840, 615, 615},
     .labelRect = {3000, 840, 480, 345}},
    {.character = "小", .exampleImage = "Image26", .picture = "p5a1小.bmp", .label = {"Label2", 2}, .boxes = {"p06"},
     .hiddenOnDrag = {"Image4"}, .letterNo = "01", .exampleRect = {4200, 840, 615, 615}, .labelRect = {4920, 840, 480, 345}},
    {.character = "光", .exampleImage = "Image27", .picture = "p5a1光.bmp", .label = {"Label2", 3},
     .boxes = {"p07", "p08"}, .completedByTyping = "p5a1光2.bmp", .completedByDrag = "p5a1光2.bmp",
     .hiddenOnDrag = {"Image5", "Image6"}, .letterNo = "01", .exampleRect = {5880, 840, 615, 615},
     .labelRect = {6600, 840, 480, 345}},
    {.character = "鹵", .exampleImage = "Image28", .picture = "p5a1鹵.bmp", .label = {"Label2", 4},
     .boxes = {"p09", "p10", "p11", "p12"}, .completedByTyping = "p5a1鹵2.bmp", .completedByDrag = "p5a1鹵2.bmp",
     .hiddenOnDrag = {"Image7", "Image8", "Image9", "Image10"}, .letterNo = "01", .exampleRect = {7560, 840, 615, 615},
     .labelRect = {8280, 840, 480, 345}},
    {.character = "貫", .exampleImage = "Image29", .picture = "p5a1貫.bmp", .label = {"Label2", 5},
     .boxes = {"p13", "p14", "p15", "p16"}, .completedByTyping = "p5a1貫2.bmp", .completedByDrag = "p5a1貫2.bmp",
     .hiddenOnDrag = {"Image11", "Image12", "Image13", "Image14"}, .letterNo = "01",
     .exampleRect = {480, 3600, 615, 615}, .labelRect = {1200, 3600, 480, 345}},
    {.character = "舟", .exampleImage = "Image30", .picture = "p5a1舟.bmp", .label = {"Label2", 6},
     .boxes = {"p17", "p18", "p19"}, .completedByTyping = "p5a1舟2.bmp", .completedByDrag = "p5a1舟2.bmp",
     .hiddenOnDrag = {"Image15", "Image16", "Image17"}, .letterNo = "01", .exampleRect = {2280, 3600, 615, 615},
     .labelRect = {3000, 3600, 480, 345}},
    {.character = "步", .exampleImage = "Image31", .picture = "p5a1步.bmp", .label = {"Label2", 7},
     .boxes = {"p20", "p21"}, .completedByTyping = "p5a1步2.bmp", .completedByDrag = "p5a1步2.bmp",
     .hiddenOnDrag = {"Image18", "Image19"}, .letterNo = "01", .exampleRect = {4200, 3600, 615, 615},
     .labelRect = {4920, 3600, 480, 345}},
    {.character = "寸", .exampleImage = "Image32", .picture = "p5a1寸.bmp", .label = {"Label2", 8}, .boxes = {"p22"},
     .hiddenOnDrag = {"Image20"}, .letterNo = "01", .exampleRect = {5880, 3600, 615, 615},
     .labelRect = {6600, 3600, 480, 345}},
    {.character = "采", .exampleImage = "Image33", .picture = "p5a1采.bmp", .label = {"Label2", 9},
     .boxes = {"p23", "p24", "p25"}, .completedByTyping = "p5a1采2.bmp", .completedByDrag = "p5a1采2.bmp",
     .hiddenOnDrag = {"Image21", "Image22", "Image23"}, .letterNo = "01", .exampleRect = {7680, 3600, 615, 615},
     .labelRect = {8400, 3600, 480, 345}},
};

// Boxes are keyed by exercise (1-based, matching the exercise table) and by position within it, in
// the same order as that exercise's boxes list. No rects are given here, so boxes and tiles are
// left to LessonLayout's common pattern. A piece box accepts only its own source tile. The three
// piece boxes of 協 share Image3: p03 and p04 set hidesSource to false, and p05 keeps the default.
constexpr Box boxes[] = {
    {.name = "p01", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image1"},
    {.name = "p02", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image2"},
    {.name = "p03", .exercise = 2, .position = 2, .accepts = {"Image3"}, .source = "Image3", .hidesSource = false},
    {.name = "p04", .exercise = 2, .position = 3, .accepts = {"Image3"}, .source = "Image3", .hidesSource = false},
    {.name = "p05", .exercise = 2, .position = 4, .accepts = {"Image3"}, .source = "Image3"},
    {.name = "p06", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image4"},
    {.name = "p07", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image5"},
    {.name = "p08", .exercise = 4, .position = 2, .accepts = {"Image6"}, .source = "Image6"},
    {.name = "p09", .exercise = 5, .position = 1, .accepts = {"Image7"}, .source = "Image7"},
    {.name = "p10", .exercise = 5, .position = 2, .accepts = {"Image8"}, .source = "Image8"},
    {.name = "p11", .exercise = 5, .position = 3, .accepts = {"Image9"}, .source = "Image9"},
    {.name = "p12", .exercise = 5, .position = 4, .accepts = {LETTERS}, .source = "Image10"},
    {.name = "p13", .exercise = 6, .position = 1, .accepts = {"Image11"}, .source = "Image11"},
    {.name = "p14", .exercise = 6, .position = 2, .accepts = {LETTERS}, .source = "Image12"},
    {.name = "p15", .exercise = 6, .position = 3, .accepts = {"Image13"}, .source = "Image13"},
    {.name = "p16", .exercise = 6, .position = 4, .accepts = {"Image14"}, .source = "Image14"},
    {.name = "p17", .exercise = 7, .position = 1, .accepts = {"Image15"}, .source = "Image15"},
    {.name = "p18", .exercise = 7, .position = 2, .accepts = {"Image16"}, .source = "Image16"},
    {.name = "p19", .exercise = 7, .position = 3, .accepts = {LETTERS}, .source = "Image17"},
    {.name = "p20", .exercise = 8, .position = 1, .accepts = {"Image18"}, .source = "Image18"},
    {.name = "p21", .exercise = 8, .position = 2, .accepts = {LETTERS}, .source = "Image19"},
    {.name = "p22", .exercise = 9, .position = 1, .accepts = {LETTERS}, .source = "Image20"},
    {.name = "p23", .exercise = 10, .position = 1, .accepts = {"Image21"}, .source = "Image21"},
    {.name = "p24", .exercise = 10, .position = 2, .accepts = {LETTERS}, .source = "Image22"},
    {.name = "p25", .exercise = 10, .position = 3, .accepts = {"Image23"}, .source = "Image23"},
};

#undef LETTERS

// There are two kinds of tile. The ten letter tiles all use the plain letter picture p5a1.bmp, and
// each has its own hint text. The pieces (TileRole::Piece) have their own pictures and no hint. A
// hint too long for one line continues in hint2, as it does for Image12 and Image20.
constexpr Tile tiles[] = {
    {.name = "Image1", .picture = "p5a1.bmp", .hint1 = "取其本形"},
    {.name = "Image2", .picture = "p5a1.bmp", .hint1 = "取其本形"},
    {.name = "Image3", .role = TileRole::Piece, .picture = "p5a1協h1.bmp"},
    {.name = "Image4", .picture = "p5a1.bmp", .hint1 = "以離合功能將橫線的左右分開成兩點作小字。"},
    {.name = "Image5", .picture = "p5a1.bmp", .hint1 = "以離合功能將橫線的左右分開成光字的上半部。"},
    {.name = "Image6", .role = TileRole::Piece, .picture = "p5a1光i1.bmp"},
    {.name = "Image7", .role = TileRole::Piece, .picture = "p5a1鹵n1.bmp"},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5a1鹵k1.bmp"},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5a1鹵h1.bmp"},
    {.name = "Image10", .picture = "p5a1.bmp", .hint1 = "以橫直線分開作上下左右四點成鹵字中的四點。"},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5a1貫k1.bmp"},
    {.name = "Image12", .picture = "p5a1.bmp", .hint1 = "以十字的直線部份分離作上下兩點而成貫字的上方中", .hint2 = "間部份。"},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5a1貫l3.bmp"},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5a1貫c1.bmp"},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5a1舟o1.bmp"},
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5a1舟i1.bmp"},
    {.name = "Image17", .picture = "p5a1.bmp", .hint1 = "以離合功能將直線上下分開作舟字中間部份。"},
    {.name = "Image18", .role = TileRole::Piece, .picture = "p5a1步o2.bmp"},
    {.name = "Image19", .picture = "p5a1.bmp", .hint1 = "以離合功能將橫線的左右兩邊分開作步字的下半部。"},
    {.name = "Image20", .picture = "p5a1.bmp", .hint1 = "底部的伸離點伸離作寸的一點，因結構字母中，直線與",
     .hint2 = "帶勾的直線沒分別，所以{FA60}的伸離點不是用來作勾用。"},
    {.name = "Image21", .role = TileRole::Piece, .picture = "p5a1采o1.bmp"},
    {.name = "Image22", .picture = "p5a1.bmp", .hint1 = "離合功能將橫線的左右兩邊分開作采字的三點。"},
    {.name = "Image23", .role = TileRole::Piece, .picture = "p5a1采t2.bmp"},
};

// The name of the big letter, placed at x 5160, just right of the letter picture, which ends at
// 4320 + 615 = 4935.
constexpr TextLabel names[] = {
    letterName({"Label12"}, "加", {5160, 480, 375, 375}),
};

// The big letter picture of the heading band, p5a1_2.bmp, set against the top edge of the window.
constexpr PictureImage pictures[] = {
    {.name = "Image34", .picture = "p5a1_2.bmp", .rect = {4320, 0, 615, 615}},
};

// The band spans the full width of 9480. Its height of 780 ends just above the first example row
// at 840. Shape2 is a rule 30 thick at y 3480, between the rows at 840 and 3600. It starts at x
// 600 and, being 8880 wide, ends at 9480, flush with the band.
constexpr Decoration decorations[] = {
    band(group1Look, "Shape1", {0, 0, 9480, 780}),
    {.name = "Shape2", .kind = DecorationKind::FilledRectangle, .rect = {600, 3480, 8880, 30}, .color = 0x808000},
    {.name = "Image35", .kind = DecorationKind::Picture, .rect = {8520, 120, 735, 690}},
};

}  // namespace

// Of the three lessons here, only this one derives its look from group1Look with title size 18 and
// loadSetsHintLook. It is also the only one that sets lastExercise, typingPositions, finishByDrag
// and resetsPositionAfterLast. lastExercise matches the ten examples. typingPositions equals the
// most boxes any one example has: four, for 協, 鹵 and 貫. letterNos holds the same "01" that each
// exercise carries.
const LessonData form1 = withLook(lookOf(group1Look, {.titleSize = 18, .loadSetsHintLook = true}), {
    .form = "Form1",
    .groupNo = "1",
    .letterNos = {"01"},
    .lastExercise = 10,
    .prefixes = {"p5a1"},
    .typingPositions = 4,
    .chooser = "Form59",
    .finishByTyping = "Form59",
    .finishByDrag = "Form59",
    .resetsPositionAfterLast = false,
    .title = {.control = {"Label1"}, .caption = " 第一組字母【加】﹕", .rect = {720, 120, 3705, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
