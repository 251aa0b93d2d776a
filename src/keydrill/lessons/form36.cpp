// The lesson of the letter 正丰 (group 3, letter 10): ten examples in two rows, fourteen boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Ten letter tiles, one per exercise, all showing p5u2.bmp. The pieces Image19, Image21, Image22
// and Image23 are left out, so every letter box takes any of these ten.
#define LETTERS "Image12", "Image13", "Image14", "Image15", "Image16", "Image17", "Image18", "Image20", "Image24", "Image25"

// Ten exercises in two rows of five: the first five have example y 1320 and label y 1080, the last
// five 3720 and 3480. Each label rect starts 720 right of its example, for instance 840 to 1560 or
// 2520 to 3240, so moving an example means moving its label by the same amount. 金 is the one
// exercise whose letter box comes second, after the piece Image23.
constexpr Exercise exercises[] = {
    {.character = "王", .exampleImage = "Image2", .picture = "p5u2王.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image12"}, .exampleRect = {840, 1320, 615, 615}, .labelRect = {1560, 1080, 480, 345}},
    {.character = "壬", .exampleImage = "Image3", .picture = "p5u2壬.bmp", .label = {"Label3", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image13"}, .exampleRect = {2520, 1320, 615, 615}, .labelRect = {3240, 1080, 480, 345}},
    {.character = "主", .exampleImage = "Image4", .picture = "p5u2主.bmp", .label = {"Label3", 2}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image14"}, .exampleRect = {3960, 1320, 615, 615}, .labelRect = {4680, 1080, 480, 345}},
    {.character = "丰", .exampleImage = "Image5", .picture = "p5u2丰.bmp", .label = {"Label3", 3}, .boxes = {"Picture4"},
     .hiddenOnDrag = {"Image15"}, .exampleRect = {5760, 1320, 615, 615}, .labelRect = {6480, 1080, 480, 345}},
    {.character = "生", .exampleImage = "Image6", .picture = "p5u2生.bmp", .label = {"Label3", 4}, .boxes = {"Picture5"},
     .hiddenOnDrag = {"Image16"}, .exampleRect = {7440, 1320, 615, 615}, .labelRect = {8160, 1080, 480, 345}},
    {.character = "缶", .exampleImage = "Image7", .picture = "p5u2缶.bmp", .label = {"Label3", 5}, .boxes = {"Picture6"},
     .hiddenOnDrag = {"Image17"}, .exampleRect = {840, 3720, 615, 615}, .labelRect = {1560, 3480, 480, 345}},
    {.character = "看", .exampleImage = "Image8", .picture = "p5u2看.bmp", .label = {"Label3", 6},
     .boxes = {"Picture7", "Picture8"}, .completedByTyping = "p5u2看2.bmp", .completedByDrag = "p5u2看2.bmp",
     .hiddenOnDrag = {"Image18", "Image19"}, .exampleRect = {2400, 3720, 615, 615}, .labelRect = {3120, 3480, 480, 345}},
    {.character = "贊", .exampleImage = "Image9", .picture = "p5u2贊.bmp", .label = {"Label3", 7},
     .boxes = {"Picture9", "Picture10", "Picture11"}, .completedByTyping = "p5u2贊2.bmp", .completedByDrag = "p5u2贊2.bmp",
     .hiddenOnDrag = {"Image20", "Image21", "Image22"}, .exampleRect = {3960, 3720, 615, 615},
     .labelRect = {4680, 3480, 480, 345}},
    {.character = "金", .exampleImage = "Image10", .picture = "p5u2金.bmp", .label = {"Label3", 8},
     .boxes = {"Picture12", "Picture13"}, .completedByTyping = "p5u2金2.bmp", .completedByDrag = "p5u2金2.bmp",
     .hiddenOnDrag = {"Image23", "Image24"}, .exampleRect = {5640, 3720, 615, 615}, .labelRect = {6360, 3480, 480, 345}},
    {.character = "先", .exampleImage = "Image11", .picture = "p5u2先.bmp", .label = {"Label3", 9}, .boxes = {"Picture14"},
     .hiddenOnDrag = {"Image25"}, .exampleRect = {7440, 3720, 615, 615}, .labelRect = {8160, 3480, 480, 345}},
};

// A piece box takes its own piece alone, 贊's u2 (the letter itself) included.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image12", .rect = {840, 2160, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image13", .rect = {2520, 2160, 550, 550}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image14", .rect = {3960, 2160, 550, 550}},
    {.name = "Picture4", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image15", .rect = {5760, 2160, 550, 550}},
    {.name = "Picture5", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image16", .rect = {7440, 2160, 550, 550}},
    {.name = "Picture6", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image17", .rect = {840, 4560, 550, 550}},
    {.name = "Picture7", .exercise = 7, .position = 1, .accepts = {LETTERS}, .source = "Image18", .rect = {2400, 4560, 550, 550}},
    {.name = "Picture8", .exercise = 7, .position = 2, .accepts = {"Image19"}, .source = "Image19", .rect = {2400, 5040, 550, 550}},
    {.name = "Picture9", .exercise = 8, .position = 1, .accepts = {LETTERS}, .source = "Image20", .rect = {3960, 4560, 550, 550}},
    {.name = "Picture10", .exercise = 8, .position = 2, .accepts = {"Image21"}, .source = "Image21", .rect = {3960, 5040, 550, 550}},
    {.name = "Picture11", .exercise = 8, .position = 3, .accepts = {"Image22"}, .source = "Image22", .rect = {3960, 5520, 550, 550}},
    {.name = "Picture12", .exercise = 9, .position = 1, .accepts = {"Image23"}, .source = "Image23", .rect = {5640, 4560, 550, 550}},
    {.name = "Picture13", .exercise = 9, .position = 2, .accepts = {LETTERS}, .source = "Image24", .rect = {5640, 5040, 550, 550}},
    {.name = "Picture14", .exercise = 10, .position = 1, .accepts = {LETTERS}, .source = "Image25", .rect = {7440, 4560, 550, 550}},
};

#undef LETTERS

// Hint shared by five letter tiles: Image17, Image18, Image20, Image24 and Image25. It is
// undefined after the tiles table.
#define FROMPOINT "由伸離點變化而成。"

// Letter tiles carry a hint and pieces carry none. Image24 alone sets a rect, and its y of 5040
// matches Picture13, the second box of 金 and the one that takes a letter tile. The boxes of 看, 贊
// and 金 step down 480 per position from y 4560 (4560, 5040, 5520), sharing their example's x.
constexpr Tile tiles[] = {
    {.name = "Image12", .picture = "p5u2.bmp", .hint1 = "取其本形。"},
    {.name = "Image13", .picture = "p5u2.bmp", .hint1 = "取其本形。"},
    {.name = "Image14", .picture = "p5u2.bmp", .hint1 = "上面的伸離點做成主字的一點。"},
    {.name = "Image15", .picture = "p5u2.bmp", .hint1 = "由伸離點伸長變成丰字。"},
    {.name = "Image16", .picture = "p5u2.bmp", .hint1 = "左上方的伸離點伸長變成生字的一撇。"},
    {.name = "Image17", .picture = "p5u2.bmp", .hint1 = FROMPOINT},
    {.name = "Image18", .picture = "p5u2.bmp", .hint1 = FROMPOINT},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5u2看l3.bmp"},
    {.name = "Image20", .picture = "p5u2.bmp", .hint1 = FROMPOINT},
    {.name = "Image21", .role = TileRole::Piece, .picture = "p5u2贊u2.bmp"},
    {.name = "Image22", .role = TileRole::Piece, .picture = "p5u2贊l3.bmp"},
    {.name = "Image23", .role = TileRole::Piece, .picture = "p5u2金c1.bmp"},
    {.name = "Image24", .picture = "p5u2.bmp", .hint1 = FROMPOINT, .rect = {6280, 5040, 375, 495}},
    {.name = "Image25", .picture = "p5u2.bmp", .hint1 = FROMPOINT},
};

#undef FROMPOINT

// The letter's name label, placed in the top band near the letter picture Image1.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "正丰", {5040, 600, 690, 300}),
};

// The letter picture for 正丰, shown in the top band.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5u2_2.bmp", .rect = {4080, 120, 735, 735}},
};

// The band's third value, 10005, equals .clientWidth below. Image26's rect of 765 by 915 is 15
// times its picture size of 51 by 61.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image26", .kind = DecorationKind::Picture, .rect = {8520, 120, 765, 915}, .pictureWidth = 51, .pictureHeight = 61},
};

}  // namespace

// This lesson sets .clientWidth and .backColor, and .boxBackColor repeats 0xFFFDFF, the window's
// .backColor.
const LessonData form36 = withLook(group3Look, {
    .form = "form36",
    .groupNo = "3",
    .letterNos = {"10"},
    .prefixes = {"p5u2"},
    .numberEntry = {.keepsFirstDigit = false, .stateAfterNumber = -1},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .clientWidth = 10005,
    .backColor = 0xFFFDFF,
    .title = {.control = {"Label4"}, .caption = " 第三組字母【正丰】﹕", .rect = {0, 360, 4095, 420}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1320, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1620, 285, 4800},
    // One hint column, emptied at load; its font and colour stay as designed.
    .hintSetup = {.hasSecondLine = false},
    .boxBackColor = 0xFFFDFF,
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
