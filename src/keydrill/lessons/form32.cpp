// The lesson of the letter 口 (group 3, letter 04): twelve examples in two rows of six, 25 boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Holds the tables of a twelve-example lesson and joins them into form32. Every exercise, box,
// tile, name label, picture and band carries an explicit rect, laid out as two rows of six
// columns. Each exercise's boxes share the x of its example and stack downward, and each box's
// source tile lies to the right of that box. Boxes point back to exercises by 1-based number and
// position, and each hiddenOnDrag lists its boxes' sources in box order. LETTERS names the twelve
// tiles with no role, all from p5k1.bmp; eleven boxes accept the whole set, while Picture20 lists
// only Image33.
#define LETTERS "Image14", "Image15", "Image16", "Image17", "Image18", "Image19", "Image21", "Image23", "Image28", \
                "Image33", "Image34", "Image38"

// Row one's examples are at y 1200 with labels at 1080, and row two's at 3120 with labels at 2880.
// Each label starts 720 to the right of its example; for 口, 720 + 720 gives 1440. Examples are 615
// square and labels 480 by 345. Label indexes on Label3 run 0 to 11 in list order, and each Box
// exercise number is that index plus one.
constexpr Exercise exercises[] = {
    {.character = "口", .exampleImage = "Image2", .picture = "p5k1口.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image14"},
     .exampleRect = {720, 1200, 615, 615}, .labelRect = {1440, 1080, 480, 345}},
    {.character = "尸", .exampleImage = "Image3", .picture = "p5k1尸.bmp", .label = {"Label3", 1},
     .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image15"},
     .exampleRect = {2160, 1200, 615, 615}, .labelRect = {2880, 1080, 480, 345}},
    {.character = "井", .exampleImage = "Image4", .picture = "p5k1井.bmp", .label = {"Label3", 2},
     .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image16"},
     .exampleRect = {3600, 1200, 615, 615}, .labelRect = {4320, 1080, 480, 345}},
    {.character = "廿", .exampleImage = "Image5", .picture = "p5k1廿.bmp", .label = {"Label3", 3},
     .boxes = {"Picture4"},
     .hiddenOnDrag = {"Image17"},
     .exampleRect = {5160, 1200, 615, 615}, .labelRect = {5880, 1080, 480, 345}},
    {.character = "共", .exampleImage = "Image6", .picture = "p5k1共.bmp", .label = {"Label3", 4},
     .boxes = {"Picture5"},
     .hiddenOnDrag = {"Image18"},
     .exampleRect = {6720, 1200, 615, 615}, .labelRect = {7440, 1080, 480, 345}},
    {.character = "丹", .exampleImage = "Image7", .picture = "p5k1丹.bmp", .label = {"Label3", 5},
     .boxes = {"Picture6", "Picture7"}, .completedByTyping = "p5k1丹2.bmp", .completedByDrag = "p5k1丹2.bmp",
     .hiddenOnDrag = {"Image19", "Image20"},
     // Exercise 5 hands over to this one while its first box is open, whatever its second holds.
     .emptyForCurrent = {"Picture6"},
     .exampleRect = {8040, 1200, 615, 615}, .labelRect = {8760, 1080, 480, 345}},
    {.character = "牙", .exampleImage = "Image8", .picture = "p5k1牙.bmp", .label = {"Label3", 6},
     .boxes = {"Picture8", "Picture9"}, .completedByTyping = "p5k1牙2.bmp", .completedByDrag = "p5k1牙2.bmp",
     .hiddenOnDrag = {"Image21", "Image22"},
     .exampleRect = {840, 3120, 615, 615}, .labelRect = {1560, 2880, 480, 345}},
    {.character = "韋", .exampleImage = "Image9", .picture = "p5k1韋.bmp", .label = {"Label3", 7},
     .boxes = {"Picture10", "Picture11", "Picture12"}, .completedByTyping = "p5k1韋2.bmp", .completedByDrag = "p5k1韋2.bmp",
     .hiddenOnDrag = {"Image23", "Image24", "Image25"},
     .exampleRect = {2160, 3120, 615, 615}, .labelRect = {2880, 2880, 480, 345}},
    {.character = "開", .exampleImage = "Image10", .picture = "p5k1開.bmp", .label = {"Label3", 8},
     .boxes = {"Picture13", "Picture14", "Picture15"}, .completedByTyping = "p5k1開2.bmp", .completedByDrag = "p5k1開2.bmp",
     .hiddenOnDrag = {"Image26", "Image27", "Image28"},
     .exampleRect = {3720, 3120, 615, 615}, .labelRect = {4440, 2880, 480, 345}},
    {.character = "齊", .exampleImage = "Image11", .picture = "p5k1齊.bmp", .label = {"Label3", 9},
     .boxes = {"Picture16", "Picture17", "Picture18", "Picture19", "Picture20"}, .completedByTyping = "p5k1齊2.bmp", .completedByDrag = "p5k1齊2.bmp",
     .hiddenOnDrag = {"Image29", "Image30", "Image31", "Image32", "Image33"},
     .exampleRect = {5280, 3120, 615, 615}, .labelRect = {6000, 2880, 480, 345}},
    {.character = "巷", .exampleImage = "Image12", .picture = "p5k1巷.bmp", .label = {"Label3", 10},
     .boxes = {"Picture21", "Picture22"}, .completedByTyping = "p5k1巷2.bmp", .completedByDrag = "p5k1巷2.bmp",
     .hiddenOnDrag = {"Image34", "Image35"},
     .exampleRect = {6600, 3120, 615, 615}, .labelRect = {7320, 2880, 480, 345}},
    {.character = "面", .exampleImage = "Image13", .picture = "p5k1面.bmp", .label = {"Label3", 11},
     .boxes = {"Picture23", "Picture24", "Picture25"}, .completedByTyping = "p5k1面2.bmp", .completedByDrag = "p5k1面2.bmp",
     .hiddenOnDrag = {"Image36", "Image37", "Image38"},
     .exampleRect = {8040, 3120, 615, 615}, .labelRect = {8760, 2880, 480, 345}},
};

// Each box is 550 square and sits at its exercise's example x. The first box is 720 below the
// example, so 1200 becomes 1920 in row one and 3120 becomes 3840 in row two. Later boxes step down
// by 480, so 齊's fifth box lands at 3840 + 4 × 480 = 5760. The letter box is position 1 except for
// 開 and 面, where it is position 3, and 齊, where it is position 5.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image14",
     .rect = {720, 1920, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image15",
     .rect = {2160, 1920, 550, 550}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image16",
     .rect = {3600, 1920, 550, 550}},
    {.name = "Picture4", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image17",
     .rect = {5160, 1920, 550, 550}},
    {.name = "Picture5", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image18",
     .rect = {6720, 1920, 550, 550}},
    {.name = "Picture6", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image19",
     .rect = {8040, 1920, 550, 550}},
    {.name = "Picture7", .exercise = 6, .position = 2, .accepts = {"Image20"}, .source = "Image20",
     .rect = {8040, 2400, 550, 550}},
    {.name = "Picture8", .exercise = 7, .position = 1, .accepts = {LETTERS}, .source = "Image21",
     .rect = {840, 3840, 550, 550}},
    {.name = "Picture9", .exercise = 7, .position = 2, .accepts = {"Image22"}, .source = "Image22",
     .rect = {840, 4320, 550, 550}},
    {.name = "Picture10", .exercise = 8, .position = 1, .accepts = {LETTERS}, .source = "Image23",
     .rect = {2160, 3840, 550, 550}},
    {.name = "Picture11", .exercise = 8, .position = 2, .accepts = {"Image24"}, .source = "Image24",
     .rect = {2160, 4320, 550, 550}},
    {.name = "Picture12", .exercise = 8, .position = 3, .accepts = {"Image25"}, .source = "Image25",
     .rect = {2160, 4800, 550, 550}},
    {.name = "Picture13", .exercise = 9, .position = 1, .accepts = {"Image26"}, .source = "Image26",
     .rect = {3720, 3840, 550, 550}},
    {.name = "Picture14", .exercise = 9, .position = 2, .accepts = {"Image27"}, .source = "Image27",
     .rect = {3720, 4320, 550, 550}},
    {.name = "Picture15", .exercise = 9, .position = 3, .accepts = {LETTERS}, .source = "Image28",
     .rect = {3720, 4800, 550, 550}},
    {.name = "Picture16", .exercise = 10, .position = 1, .accepts = {"Image29"}, .source = "Image29",
     .rect = {5280, 3840, 550, 550}},
    {.name = "Picture17", .exercise = 10, .position = 2, .accepts = {"Image30"}, .source = "Image30",
     .rect = {5280, 4320, 550, 550}},
    {.name = "Picture18", .exercise = 10, .position = 3, .accepts = {"Image31"}, .source = "Image31",
     .rect = {5280, 4800, 550, 550}},
    {.name = "Picture19", .exercise = 10, .position = 4, .accepts = {"Image32"}, .source = "Image32",
     .rect = {5280, 5280, 550, 550}},
    // Its letter box takes its own letter tile alone.
    {.name = "Picture20", .exercise = 10, .position = 5, .accepts = {"Image33"}, .source = "Image33",
     .rect = {5280, 5760, 550, 550}},
    {.name = "Picture21", .exercise = 11, .position = 1, .accepts = {LETTERS}, .source = "Image34",
     .rect = {6600, 3840, 550, 550}},
    {.name = "Picture22", .exercise = 11, .position = 2, .accepts = {"Image35"}, .source = "Image35",
     .rect = {6600, 4320, 550, 550}},
    {.name = "Picture23", .exercise = 12, .position = 1, .accepts = {"Image36"}, .source = "Image36",
     .rect = {8040, 3840, 550, 550}},
    {.name = "Picture24", .exercise = 12, .position = 2, .accepts = {"Image37"}, .source = "Image37",
     .rect = {8040, 4320, 550, 550}},
    {.name = "Picture25", .exercise = 12, .position = 3, .accepts = {LETTERS}, .source = "Image38",
     .rect = {8040, 4800, 550, 550}},
};

#undef LETTERS

// This hint is used by ten of the twelve letter tiles. Image14 and Image15 carry their own hint
// texts.
#define STRETCHED "由伸離點變化而成。"

// Most tile rects are 375 square. Image31 and Image33 are 375 by 495, and Image32, Image35 and
// Image38 are 495 square. Each tile lies to the right of the box that names it as source: Image14
// is at x 1320 against Picture1's 720, and Image22 is at 1560 against Picture9's 840. Piece tiles
// carry no hint, and their pictures are named from p5k1, the example character and a suffix.
constexpr Tile tiles[] = {
    {.name = "Image14", .picture = "p5k1.bmp", .hint1 = "本形便是口。", .rect = {1320, 1920, 375, 375}},
    {.name = "Image15", .picture = "p5k1.bmp", .hint1 = "由伸離點伸長成一撇。", .rect = {2880, 1920, 375, 375}},
    {.name = "Image16", .picture = "p5k1.bmp", .hint1 = STRETCHED, .rect = {4320, 1800, 375, 375}},
    {.name = "Image17", .picture = "p5k1.bmp", .hint1 = STRETCHED, .rect = {5880, 1920, 375, 375}},
    {.name = "Image18", .picture = "p5k1.bmp", .hint1 = STRETCHED, .rect = {7440, 1800, 375, 375}},
    {.name = "Image19", .picture = "p5k1.bmp", .hint1 = STRETCHED, .rect = {8760, 1920, 375, 375}},
    {.name = "Image20", .role = TileRole::Piece, .picture = "p5k1丹d1.bmp", .rect = {8640, 2400, 375, 375}},
    {.name = "Image21", .picture = "p5k1.bmp", .hint1 = STRETCHED, .rect = {1560, 3840, 375, 375}},
    {.name = "Image22", .role = TileRole::Piece, .picture = "p5k1牙o1.bmp", .rect = {1560, 4680, 375, 375}},
    {.name = "Image23", .picture = "p5k1.bmp", .hint1 = STRETCHED, .rect = {2880, 3600, 375, 375}},
    {.name = "Image24", .role = TileRole::Piece, .picture = "p5k1韋k1.bmp", .rect = {2880, 4440, 375, 375}},
    {.name = "Image25", .role = TileRole::Piece, .picture = "p5k1韋k12.bmp", .rect = {3120, 5040, 375, 375}},
    {.name = "Image26", .role = TileRole::Piece, .picture = "p5k1開b3.bmp", .rect = {4440, 3840, 375, 375}},
    {.name = "Image27", .role = TileRole::Piece, .picture = "p5k1開b32.bmp", .rect = {4680, 4440, 375, 375}},
    {.name = "Image28", .picture = "p5k1.bmp", .hint1 = STRETCHED, .rect = {4560, 4920, 375, 375}},
    {.name = "Image29", .role = TileRole::Piece, .picture = "p5k1齊t1.bmp", .rect = {6000, 3600, 375, 375}},
    {.name = "Image30", .role = TileRole::Piece, .picture = "p5k1齊e1.bmp", .rect = {5880, 4080, 375, 375}},
    {.name = "Image31", .role = TileRole::Piece, .picture = "p5k1齊e12.bmp", .rect = {6120, 4560, 375, 495}},
    {.name = "Image32", .role = TileRole::Piece, .picture = "p5k1齊u1.bmp", .rect = {5880, 5160, 495, 495}},
    {.name = "Image33", .picture = "p5k1.bmp", .hint1 = STRETCHED, .rect = {6240, 5760, 375, 495}},
    {.name = "Image34", .picture = "p5k1.bmp", .hint1 = STRETCHED, .rect = {7320, 3600, 375, 375}},
    {.name = "Image35", .role = TileRole::Piece, .picture = "p5k1巷k2.bmp", .rect = {7320, 4200, 495, 495}},
    {.name = "Image36", .role = TileRole::Piece, .picture = "p5k1面y1.bmp", .rect = {8760, 3840, 375, 375}},
    {.name = "Image37", .role = TileRole::Piece, .picture = "p5k1面k1.bmp", .rect = {8880, 4440, 375, 375}},
    {.name = "Image38", .picture = "p5k1.bmp", .hint1 = STRETCHED, .rect = {8760, 5040, 495, 495}},
};

#undef STRETCHED

// The letter name gets a 240-square rect at x 5280, just past Image1, whose rect spans x 4440 to
// 4440 + 735 = 5175.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "口", {5280, 600, 240, 240}),
};

// Image1 is 735 square and sets stretch, which form33's Image1 leaves unset.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5k1_2.bmp", .rect = {4440, 120, 735, 735}, .stretch = true},
};

// The band is 10005 wide, the same width as clientWidth below, and 1095 tall from the top edge.
// Image39's rect, 765 by 855, is 15 times its picture size of 51 by 57 in each direction.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image39", .kind = DecorationKind::Picture, .rect = {8520, 150, 765, 855}, .pictureWidth = 51, .pictureHeight = 57},
};

}  // namespace

// numberEntry gives only the range message, so firstDigits and firstDigitMessage keep whatever
// defaults the type has, unlike in form30 and form31. The range 01 to 12 matches the twelve
// exercises. The hint button starts at y 1320 and the hint column at 1620. The column is 285 wide
// and 4800 tall, starting at x 120, so it ends at 405, left of the first example at 720.
const LessonData form32 = withLook(lookOf(group3Look, {.hintColor = 0x46A70C}), {
    .form = "Form32",
    .groupNo = "3",
    .letterNos = {"04"},
    .prefixes = {"p5k1"},
    .numberEntry = {.keepsFirstDigit = false, .stateAfterNumber = -1, .rangeMessage = "輸入錯誤，請重新輸入 01 至 12 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    // Its controls reach this far.
    .clientWidth = 10005,
    .title = {.control = {"Label4"}, .caption = " 第三組字母【口】﹕", .rect = {480, 360, 3705, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1320, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1620, 285, 4800},
    // The load only empties the hint column; its font and colour stay as designed.
    .hintSetup = {.hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
