// The lesson of the letter 上左角 (group 3, letter 28): six examples side by side, twenty-one boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// LETTERS names the six tiles here that have no TileRole::Piece, each on the bare p5w1.bmp and
// carrying a hint1. A box whose .source is one of them lists all six in .accepts, while a piece
// box lists only its own tile. The macro is undefined right after the box table, so the tile table
// spells the names out in full.
#define LETTERS "Image8", "Image11", "Image16", "Image18", "Image24", "Image26"

// There is one entry per example character, in the order 01 to 06, and Label3 indices 0 to 5
// follow that order. Each .boxes list runs top to bottom in the example's column and must match
// the box table, where .exercise is the entry's 1-based place. .hiddenOnDrag lists the distinct
// tiles those boxes take, so 帥 has four boxes but only three names. .picture is the prefix p5w1
// plus the character, and both finished pictures add a trailing 2 (here they are the same file).
// Examples stand at y 1320 in columns x 600, 1920, 3360, 4920, 6480 and 8040.
constexpr Exercise exercises[] = {
    {.character = "原", .exampleImage = "Image2", .picture = "p5w1原.bmp", .label = {"Label3", 0},
     .boxes = {"Picture1", "Picture2", "Picture3"}, .completedByTyping = "p5w1原2.bmp",
     .completedByDrag = "p5w1原2.bmp", .hiddenOnDrag = {"Image8", "Image9", "Image10"},
     .exampleRect = {600, 1320, 615, 615}, .labelRect = {1200, 1080, 435, 345}},
    {.character = "廠", .exampleImage = "Image3", .picture = "p5w1廠.bmp", .label = {"Label3", 1},
     .boxes = {"Picture4", "Picture5", "Picture6", "Picture7", "Picture8"}, .completedByTyping = "p5w1廠2.bmp",
     .completedByDrag = "p5w1廠2.bmp", .hiddenOnDrag = {"Image11", "Image12", "Image13", "Image14", "Image15"},
     .exampleRect = {1920, 1320, 615, 615}, .labelRect = {2640, 1080, 480, 345}},
    {.character = "戶", .exampleImage = "Image4", .picture = "p5w1戶.bmp", .label = {"Label3", 2},
     .boxes = {"Picture9", "Picture10"}, .completedByTyping = "p5w1戶2.bmp",
     .completedByDrag = "p5w1戶2.bmp", .hiddenOnDrag = {"Image16", "Image17"},
     .exampleRect = {3360, 1320, 615, 615}, .labelRect = {4080, 1080, 480, 345}},
    {.character = "帥", .exampleImage = "Image5", .picture = "p5w1帥.bmp", .label = {"Label3", 3},
     .boxes = {"Picture11", "Picture12", "Picture13", "Picture14"}, .completedByTyping = "p5w1帥2.bmp",
     .completedByDrag = "p5w1帥2.bmp", .hiddenOnDrag = {"Image18", "Image19", "Image20"},
     .exampleRect = {4920, 1320, 615, 615}, .labelRect = {5640, 1080, 480, 345}},
    {.character = "韋", .exampleImage = "Image6", .picture = "p5w1韋.bmp", .label = {"Label3", 4},
     .boxes = {"Picture15", "Picture16", "Picture17", "Picture18"}, .completedByTyping = "p5w1韋2.bmp",
     .completedByDrag = "p5w1韋2.bmp", .hiddenOnDrag = {"Image21", "Image22", "Image23", "Image24"},
     .exampleRect = {6480, 1320, 615, 615}, .labelRect = {7200, 1080, 480, 345}},
    {.character = "壯", .exampleImage = "Image7", .picture = "p5w1壯.bmp", .label = {"Label3", 5},
     .boxes = {"Picture19", "Picture20", "Picture21"}, .completedByTyping = "p5w1壯2.bmp",
     .completedByDrag = "p5w1壯2.bmp", .hiddenOnDrag = {"Image25", "Image26", "Image27"},
     .exampleRect = {8040, 1320, 615, 615}, .labelRect = {8760, 1080, 480, 345}},
};

// Each box sits in its example's column (its x equals that exercise's exampleRect x) and steps
// down 480 from y 2160, so position 5 of 廠 lands at 2160 + 4 × 480 = 4080. The letter fills
// position 1 for the first four characters, position 4 for 韋 and position 2 for 壯. Picture12 and
// Picture13 both take Image19, and only Picture12 sets .hidesSource to false.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image8",
     .rect = {600, 2160, 550, 550}},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image9"}, .source = "Image9",
     .rect = {600, 2640, 550, 550}},
    {.name = "Picture3", .exercise = 1, .position = 3, .accepts = {"Image10"}, .source = "Image10",
     .rect = {600, 3120, 550, 550}},
    {.name = "Picture4", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image11",
     .rect = {1920, 2160, 550, 550}},
    {.name = "Picture5", .exercise = 2, .position = 2, .accepts = {"Image12"}, .source = "Image12",
     .rect = {1920, 2640, 550, 550}},
    {.name = "Picture6", .exercise = 2, .position = 3, .accepts = {"Image13"}, .source = "Image13",
     .rect = {1920, 3120, 550, 550}},
    {.name = "Picture7", .exercise = 2, .position = 4, .accepts = {"Image14"}, .source = "Image14",
     .rect = {1920, 3600, 550, 550}},
    {.name = "Picture8", .exercise = 2, .position = 5, .accepts = {"Image15"}, .source = "Image15",
     .rect = {1920, 4080, 550, 550}},
    {.name = "Picture9", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image16",
     .rect = {3360, 2160, 550, 550}},
    {.name = "Picture10", .exercise = 3, .position = 2, .accepts = {"Image17"}, .source = "Image17",
     .rect = {3360, 2640, 550, 550}},
    {.name = "Picture11", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image18",
     .rect = {4920, 2160, 550, 550}},
    {.name = "Picture12", .exercise = 4, .position = 2, .accepts = {"Image19"}, .source = "Image19", .hidesSource = false,
     .rect = {4920, 2640, 550, 550}},
    {.name = "Picture13", .exercise = 4, .position = 3, .accepts = {"Image19"}, .source = "Image19",
     .rect = {4920, 3120, 550, 550}},
    {.name = "Picture14", .exercise = 4, .position = 4, .accepts = {"Image20"}, .source = "Image20",
     .rect = {4920, 3600, 550, 550}},
    {.name = "Picture15", .exercise = 5, .position = 1, .accepts = {"Image21"}, .source = "Image21",
     .rect = {6480, 2160, 550, 550}},
    {.name = "Picture16", .exercise = 5, .position = 2, .accepts = {"Image22"}, .source = "Image22",
     .rect = {6480, 2640, 550, 550}},
    {.name = "Picture17", .exercise = 5, .position = 3, .accepts = {"Image23"}, .source = "Image23",
     .rect = {6480, 3120, 550, 550}},
    {.name = "Picture18", .exercise = 5, .position = 4, .accepts = {LETTERS}, .source = "Image24",
     .rect = {6480, 3600, 550, 550}},
    {.name = "Picture19", .exercise = 6, .position = 1, .accepts = {"Image25"}, .source = "Image25",
     .rect = {8040, 2160, 550, 550}},
    {.name = "Picture20", .exercise = 6, .position = 2, .accepts = {LETTERS}, .source = "Image26",
     .rect = {8040, 2640, 550, 550}},
    {.name = "Picture21", .exercise = 6, .position = 3, .accepts = {"Image27"}, .source = "Image27",
     .rect = {8040, 3120, 550, 550}},
};

#undef LETTERS

// Image19 serves two boxes of 帥: typing its second letter leaves it in place for the third.
constexpr Tile tiles[] = {
    {.name = "Image8", .picture = "p5w1.bmp", .hint1 = "取其本形。", .rect = {1320, 1920, 495, 495}},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5w1原w2.bmp", .rect = {1320, 2520, 495, 495}},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5w1原a1.bmp", .rect = {1200, 3240, 375, 495}},
    {.name = "Image11", .picture = "p5w1.bmp", .hint1 = "右邊伸離點伸離作廠字上面的一點。", .rect = {2640, 1800, 375, 375}},
    {.name = "Image12", .role = TileRole::Piece, .picture = "p5w1廠a1.bmp", .rect = {2640, 2400, 375, 375}},
    {.name = "Image13", .role = TileRole::Piece, .picture = "p5w1廠i1.bmp", .rect = {2760, 2880, 375, 375}},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5w1廠k1.bmp", .rect = {2640, 3600, 375, 375}},
    {.name = "Image15", .role = TileRole::Piece, .picture = "p5w1廠f2.bmp", .rect = {2880, 4200, 375, 375}},
    {.name = "Image16", .picture = "p5w1.bmp", .hint1 = "取其本形。", .rect = {4080, 1800, 375, 375}},
    {.name = "Image17", .role = TileRole::Piece, .picture = "p5w1戶l1.bmp", .rect = {4080, 2520, 495, 375}},
    {.name = "Image18", .picture = "p5w1.bmp", .hint1 = "取其本形。", .rect = {5640, 1920, 495, 375}},
    {.name = "Image19", .role = TileRole::Piece, .picture = "p5w1帥l1.bmp", .rect = {5520, 2520, 375, 495}},
    {.name = "Image20", .role = TileRole::Piece, .picture = "p5w1帥t2.bmp", .rect = {5880, 3240, 375, 375}},
    {.name = "Image21", .role = TileRole::Piece, .picture = "p5w1韋k1.bmp", .rect = {7200, 2040, 495, 375}},
    {.name = "Image22", .role = TileRole::Piece, .picture = "p5w1韋k12.bmp", .rect = {7440, 2520, 495, 375}},
    {.name = "Image23", .role = TileRole::Piece, .picture = "p5w1韋u1.bmp", .rect = {7200, 3000, 375, 375}},
    {.name = "Image24", .picture = "p5w1.bmp", .hint1 = "以伸離方法作韋字之下部。。", .rect = {7560, 3600, 375, 375}},
    {.name = "Image25", .role = TileRole::Piece, .picture = "p5w1壯x1.bmp", .rect = {8880, 2040, 375, 495}},
    {.name = "Image26", .picture = "p5w1.bmp", .hint1 = "取其本形。", .rect = {8760, 2640, 495, 375}},
    {.name = "Image27", .role = TileRole::Piece, .picture = "p5w1壯q1.bmp", .rect = {8880, 3120, 495, 495}},
};

// Label2 carries the same letter name that the title caption shows in brackets. No size argument
// is passed to letterName here.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "上左角", {5400, 720, 720, 240}),
};

// Image1 shows p5w1_2.bmp, the prefix plus _2, in the header. Unlike Form54 and Form55, it sets no
// .stretch.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5w1_2.bmp", .rect = {4440, 120, 855, 735}},
};

// The band spans the full width of 10005 and a height of 1095 from the top. Image28 is the only
// decoration in these lessons that gives .pictureWidth and .pictureHeight (48 by 53) besides its
// rect.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image28", .kind = DecorationKind::Picture, .rect = {8520, 240, 720, 795}, .pictureWidth = 48, .pictureHeight = 53},
};

}  // namespace

// The lesson is built through withLook with group3Look, the same look passed to band above. The
// exercise, box and tile tables are linked only by name strings, so renaming a tile or box means
// changing every table that mentions it. Both .chooser and .finishByTyping lead to Form61.
// .boxBackColor repeats the value of .backColor.
const LessonData form52 = withLook(group3Look, {
    .form = "Form52",
    .groupNo = "3",
    .letterNos = {"28"},
    .prefixes = {"p5w1"},
    // "00" keeps waiting for a second digit; any other refusal starts the number again.
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 06 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .backColor = 0xFFFDFF,
    .title = {.control = {"Label4"}, .caption = " 第三組字母【上左角】﹕", .rect = {0, 360, 4485, 375}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1510, 285, 4800},
    .hintSetup = {.caption = HintCaption::Empty, .hasSecondLine = false},
    .boxBackColor = 0xFFFDFF,
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
