// The lesson of the letter 一口 (group 3, letter 05): twelve examples in two rows, 26 boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// Holds the tables of a twelve-example lesson and joins them into form33. Exercises, boxes, the
// name label, the picture and the band carry explicit rects, while tiles do not. Boxes point back
// to exercises by 1-based number and position, and each exercise's hiddenOnDrag lists its boxes'
// sources in box order. LETTERS names the twelve tiles with no role, all drawn from p5w2.bmp, and
// every box whose source is one of them accepts the whole set. Most letter tiles carry a hint2 as
// well, and the form names a second hint label with its own rect.
#define LETTERS "Image14", "Image15", "Image16", "Image17", "Image18", "Image19", "Image22", "Image25", "Image28", \
                "Image29", "Image32", "Image36"

// Row one's examples are at y 1200 and row two's at 3360, each 615 square. Each label is 720 to
// the right of its example and 120 above it: 血 at x 5160 and y 1200 gives a label at 5880 and
// 1080. Label indexes on Label5 run 0 to 11 in list order.
constexpr Exercise exercises[] = {
    {.character = "戶", .exampleImage = "Image2", .picture = "p5w2戶.bmp", .label = {"Label5", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image14"}, .exampleRect = {720, 1200, 615, 615}, .labelRect = {1440, 1080, 480, 345}},
    {.character = "石", .exampleImage = "Image3", .picture = "p5w2石.bmp", .label = {"Label5", 1}, .boxes = {"Picture2"},
     .hiddenOnDrag = {"Image15"}, .exampleRect = {2160, 1200, 615, 615}, .labelRect = {2880, 1080, 480, 345}},
    {.character = "自", .exampleImage = "Image4", .picture = "p5w2自.bmp", .label = {"Label5", 2}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image16"}, .exampleRect = {3600, 1200, 615, 615}, .labelRect = {4320, 1080, 480, 345}},
    {.character = "血", .exampleImage = "Image5", .picture = "p5w2血.bmp", .label = {"Label5", 3}, .boxes = {"Picture4"},
     .hiddenOnDrag = {"Image17"}, .exampleRect = {5160, 1200, 615, 615}, .labelRect = {5880, 1080, 480, 345}},
    {.character = "白", .exampleImage = "Image6", .picture = "p5w2白.bmp", .label = {"Label5", 4}, .boxes = {"Picture5"},
     .hiddenOnDrag = {"Image18"}, .exampleRect = {6720, 1200, 615, 615}, .labelRect = {7440, 1080, 480, 345}},
    // Taken up after 白 while its letter box is empty, whatever its piece box holds.
    {.character = "豆", .exampleImage = "Image7", .picture = "p5w2豆.bmp", .label = {"Label5", 5},
     .boxes = {"Picture6", "Picture7"}, .completedByTyping = "p5w2豆2.bmp", .completedByDrag = "p5w2豆2.bmp",
     .hiddenOnDrag = {"Image19", "Image20"}, .emptyForCurrent = {"Picture6"}, .exampleRect = {8040, 1200, 615, 615},
     .labelRect = {8760, 1080, 480, 345}},
    {.character = "言", .exampleImage = "Image8", .picture = "p5w2言.bmp", .label = {"Label5", 6},
     .boxes = {"Picture8", "Picture9"}, .completedByTyping = "p5w2言2.bmp", .completedByDrag = "p5w2言2.bmp",
     .hiddenOnDrag = {"Image21", "Image22"}, .exampleRect = {840, 3360, 615, 615}, .labelRect = {1560, 3240, 480, 345}},
    {.character = "窗", .exampleImage = "Image9", .picture = "p5w2窗.bmp", .label = {"Label5", 7},
     .boxes = {"Picture10", "Picture11", "Picture12"}, .completedByTyping = "p5w2窗2.bmp", .completedByDrag = "p5w2窗2.bmp",
     .hiddenOnDrag = {"Image23", "Image24", "Image25"}, .exampleRect = {2160, 3360, 615, 615},
     .labelRect = {2880, 3240, 480, 345}},
    {.character = "腦", .exampleImage = "Image10", .picture = "p5w2腦.bmp", .label = {"Label5", 8},
     .boxes = {"Picture13", "Picture14", "Picture15"}, .completedByTyping = "p5w2腦2.bmp", .completedByDrag = "p5w2腦2.bmp",
     .hiddenOnDrag = {"Image26", "Image27", "Image28"}, .exampleRect = {3720, 3360, 615, 615},
     .labelRect = {4440, 3240, 480, 345}},
    {.character = "鬼", .exampleImage = "Image11", .picture = "p5w2鬼.bmp", .label = {"Label5", 9},
     .boxes = {"Picture16", "Picture17", "Picture18"}, .completedByTyping = "p5w2鬼2.bmp", .completedByDrag = "p5w2鬼2.bmp",
     .hiddenOnDrag = {"Image29", "Image30", "Image31"}, .exampleRect = {5280, 3360, 615, 615},
     .labelRect = {6000, 3240, 480, 345}},
    {.character = "鳥", .exampleImage = "Image12", .picture = "p5w2鳥.bmp", .label = {"Label5", 10},
     .boxes = {"Picture19", "Picture20", "Picture21", "Picture22"}, .completedByTyping = "p5w2鳥2.bmp",
     .completedByDrag = "p5w2鳥2.bmp", .hiddenOnDrag = {"Image32", "Image33", "Image34", "Image35"},
     .exampleRect = {6600, 3360, 615, 615}, .labelRect = {7320, 3240, 480, 345}},
    {.character = "烏", .exampleImage = "Image13", .picture = "p5w2烏.bmp", .label = {"Label5", 11},
     .boxes = {"Picture23", "Picture24", "Picture25", "Picture26"}, .completedByTyping = "p5w2烏2.bmp",
     .completedByDrag = "p5w2烏2.bmp", .hiddenOnDrag = {"Image36", "Image37", "Image38", "Image39"},
     .exampleRect = {8040, 3360, 615, 615}, .labelRect = {8760, 3240, 480, 345}},
};

// Boxes are 550 square at their exercise's example x, starting 840 below the example (1200 becomes
// 2040, and 3360 becomes 4200) and stepping down by 480. The letter box is position 1 for
// exercises 1 to 6 and 10 to 12, position 2 for 言, and position 3 for 窗 and 腦. Piece boxes accept
// only their own source tile.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image14", .rect = {720, 2040, 550, 550}},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {LETTERS}, .source = "Image15", .rect = {2160, 2040, 550, 550}},
    {.name = "Picture3", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image16", .rect = {3600, 2040, 550, 550}},
    {.name = "Picture4", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image17", .rect = {5160, 2040, 550, 550}},
    {.name = "Picture5", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image18", .rect = {6720, 2040, 550, 550}},
    {.name = "Picture6", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image19", .rect = {8040, 2040, 550, 550}},
    {.name = "Picture7", .exercise = 6, .position = 2, .accepts = {"Image20"}, .source = "Image20", .rect = {8040, 2520, 550, 550}},
    {.name = "Picture8", .exercise = 7, .position = 1, .accepts = {"Image21"}, .source = "Image21", .rect = {840, 4200, 550, 550}},
    {.name = "Picture9", .exercise = 7, .position = 2, .accepts = {LETTERS}, .source = "Image22", .rect = {840, 4680, 550, 550}},
    {.name = "Picture10", .exercise = 8, .position = 1, .accepts = {"Image23"}, .source = "Image23", .rect = {2160, 4200, 550, 550}},
    {.name = "Picture11", .exercise = 8, .position = 2, .accepts = {"Image24"}, .source = "Image24", .rect = {2160, 4680, 550, 550}},
    {.name = "Picture12", .exercise = 8, .position = 3, .accepts = {LETTERS}, .source = "Image25", .rect = {2160, 5160, 550, 550}},
    {.name = "Picture13", .exercise = 9, .position = 1, .accepts = {"Image26"}, .source = "Image26", .rect = {3720, 4200, 550, 550}},
    {.name = "Picture14", .exercise = 9, .position = 2, .accepts = {"Image27"}, .source = "Image27", .rect = {3720, 4680, 550, 550}},
    {.name = "Picture15", .exercise = 9, .position = 3, .accepts = {LETTERS}, .source = "Image28", .rect = {3720, 5160, 550, 550}},
    {.name = "Picture16", .exercise = 10, .position = 1, .accepts = {LETTERS}, .source = "Image29", .rect = {5280, 4200, 550, 550}},
    {.name = "Picture17", .exercise = 10, .position = 2, .accepts = {"Image30"}, .source = "Image30", .rect = {5280, 4680, 550, 550}},
    {.name = "Picture18", .exercise = 10, .position = 3, .accepts = {"Image31"}, .source = "Image31", .rect = {5280, 5160, 550, 550}},
    {.name = "Picture19", .exercise = 11, .position = 1, .accepts = {LETTERS}, .source = "Image32", .rect = {6600, 4200, 550, 550}},
    {.name = "Picture20", .exercise = 11, .position = 2, .accepts = {"Image33"}, .source = "Image33", .rect = {6600, 4680, 550, 550}},
    {.name = "Picture21", .exercise = 11, .position = 3, .accepts = {"Image34"}, .source = "Image34", .rect = {6600, 5160, 550, 550}},
    {.name = "Picture22", .exercise = 11, .position = 4, .accepts = {"Image35"}, .source = "Image35", .rect = {6600, 5640, 550, 550}},
    {.name = "Picture23", .exercise = 12, .position = 1, .accepts = {LETTERS}, .source = "Image36", .rect = {8040, 4200, 550, 550}},
    {.name = "Picture24", .exercise = 12, .position = 2, .accepts = {"Image37"}, .source = "Image37", .rect = {8040, 4680, 550, 550}},
    {.name = "Picture25", .exercise = 12, .position = 3, .accepts = {"Image38"}, .source = "Image38", .rect = {8040, 5160, 550, 550}},
    {.name = "Picture26", .exercise = 12, .position = 4, .accepts = {"Image39"}, .source = "Image39", .rect = {8040, 5640, 550, 550}},
};

#undef LETTERS

// This is the shared opening of the long letter hint; the same tile's hint2 completes it, with
// small wording differences from tile to tile. Nine of the twelve letter tiles use it. Image14,
// Image15 and Image19 carry a one-line hint1 and no hint2.
#define ANYSTROKE "{FAB2}可說是百搭字母，在︵{FAB2}︶之小四方內的任何筆劃也"

// Tiles have no rects here, so their placement is left to the form. Piece tiles carry no hint and
// use pictures named from p5w2, the example character and a suffix.
constexpr Tile tiles[] = {
    {.name = "Image14", .picture = "p5w2.bmp", .hint1 = "取其形。"},
    {.name = "Image15", .picture = "p5w2.bmp", .hint1 = "取其形。"},
    {.name = "Image16", .picture = "p5w2.bmp", .hint1 = ANYSTROKE, .hint2 = "可省略輸入，只取其外形。亦可以不省略方法輸入。"},
    {.name = "Image17", .picture = "p5w2.bmp", .hint1 = ANYSTROKE, .hint2 = "可省略輸入，只取其外形。亦可以不省略方法輸入。"},
    {.name = "Image18", .picture = "p5w2.bmp", .hint1 = ANYSTROKE,
     .hint2 = "可省略輸入，只取其外形。亦可以用不作省略方法輸入。"},
    {.name = "Image19", .picture = "p5w2.bmp", .hint1 = "取其形"},
    {.name = "Image20", .role = TileRole::Piece, .picture = "p5w2豆m1.bmp"},
    {.name = "Image21", .role = TileRole::Piece, .picture = "p5w2言r3.bmp"},
    {.name = "Image22", .picture = "p5w2.bmp", .hint1 = ANYSTROKE, .hint2 = "可省略輸入，只取其外形。亦可用不作省略方法輸入。"},
    {.name = "Image23", .role = TileRole::Piece, .picture = "p5w2窗r1.bmp"},
    {.name = "Image24", .role = TileRole::Piece, .picture = "p5w2窗c1.bmp"},
    {.name = "Image25", .picture = "p5w2.bmp", .hint1 = ANYSTROKE,
     .hint2 = "可省略輸入，只取其外形。亦可以不作省略的方法輸入。"},
    {.name = "Image26", .role = TileRole::Piece, .picture = "p5w2腦d2.bmp"},
    {.name = "Image27", .role = TileRole::Piece, .picture = "p5w2腦v2.bmp"},
    {.name = "Image28", .picture = "p5w2.bmp", .hint1 = ANYSTROKE, .hint2 = "可省略輸入，只取其外形。可以用不作省略方法輸入。"},
    {.name = "Image29", .picture = "p5w2.bmp", .hint1 = ANYSTROKE,
     .hint2 = "可省略輸入，只取其外形。亦可以用不作省略的方法輸入。"},
    {.name = "Image30", .role = TileRole::Piece, .picture = "p5w2鬼m1.bmp"},
    {.name = "Image31", .role = TileRole::Piece, .picture = "p5w2鬼x1.bmp"},
    {.name = "Image32", .picture = "p5w2.bmp", .hint1 = ANYSTROKE, .hint2 = "可省略輸入，只取其外形。亦可以不作省略方法輸入。"},
    {.name = "Image33", .role = TileRole::Piece, .picture = "p5w2鳥g1.bmp"},
    {.name = "Image34", .role = TileRole::Piece, .picture = "p5w2鳥v2.bmp"},
    {.name = "Image35", .role = TileRole::Piece, .picture = "p5w2鳥g12.bmp"},
    {.name = "Image36", .picture = "p5w2.bmp", .hint1 = ANYSTROKE,
     .hint2 = "可省略輸入，只取其外形。亦可以用不作省略方法輸入。"},
    {.name = "Image37", .role = TileRole::Piece, .picture = "p5w2烏v2.bmp"},
    {.name = "Image38", .role = TileRole::Piece, .picture = "p5w2烏g1.bmp"},
    {.name = "Image39", .role = TileRole::Piece, .picture = "p5w2烏g12.bmp"},
};

#undef ANYSTROKE

// The two-character name gets a 600 by 300 rect at x 5280, to the right of Image1, which ends at
// 4560 + 615 = 5175.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "一口", {5280, 600, 600, 300}),
};

// Image1 is 615 square and leaves stretch unset.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5w2_2.bmp", .rect = {4560, 240, 615, 615}},
};

// Image40 is given a rect of 645 by 720 but no picture size.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7", {0, 0, 10005, 1095}),
    {.name = "Image40", .kind = DecorationKind::Picture, .rect = {8520, 180, 645, 720}},
};

}  // namespace

// hintLabel2 places a second hint column directly right of the first. The first spans x 0 to 285
// and the second 285 to 570; both start at y 1560 and are 4800 tall. hintSetup is left unset here,
// while form30 to form32 set hasSecondLine to false. numberEntry gives only the range message,
// whose 01 to 12 matches the twelve exercises. The hint button at y 1200 starts above both
// columns.
const LessonData form33 = withLook(lookOf(group3Look, {.hintColor = 0x46A70C}), {
    .form = "Form33",
    .groupNo = "3",
    .letterNos = {"05"},
    .prefixes = {"p5w2"},
    .numberEntry = {.keepsFirstDigit = false, .stateAfterNumber = -1, .rangeMessage = "輸入錯誤，請重新輸入 01 至 12 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label4"}, .caption = " 第三組字母【一口】﹕", .rect = {120, 360, 4095, 420}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {0, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabel2 = {"Label3", 0},
    .hintLabelRect = {0, 1560, 285, 4800},
    .hintLabel2Rect = {285, 1560, 285, 4800},
    // The load empties the hint column and hides the second; font and colour stay as designed.
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
