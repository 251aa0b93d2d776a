// The lesson of the letter 蛇仔 (group 3, letter 25): eleven examples in two rows, thirty-five boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// A letter box takes any of the eleven letter tiles.
#define LETTERS "Image13", "Image15", "Image17", "Image19", "Image22", "Image25", "Image29", "Image35", "Image37", \
                "Image40", "Image47"

// After 川, 馬 becomes current while its first box is still empty, whatever its other boxes hold.
constexpr Exercise exercises[] = {
    {.character = "川", .exampleImage = "Image2", .picture = "p5v2川.bmp", .label = {"Label5", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image13"}},
    {.character = "馬", .exampleImage = "Image3", .picture = "p5v2馬.bmp", .label = {"Label5", 1},
     .boxes = {"Picture2", "Picture3", "Picture4"}, .completedByTyping = "p5v2馬2.bmp", .completedByDrag = "p5v2馬2.bmp",
     .hiddenOnDrag = {"Image14", "Image15", "Image16"}, .emptyForCurrent = {"Picture2"}},
    {.character = "祉", .exampleImage = "Image4", .picture = "p5v2祉.bmp", .label = {"Label5", 2},
     .boxes = {"Picture5", "Picture6"}, .completedByTyping = "p5v2祉2.bmp", .completedByDrag = "p5v2祉2.bmp",
     .hiddenOnDrag = {"Image17", "Image18"}},
    {.character = "視", .exampleImage = "Image5", .picture = "p5v2視.bmp", .label = {"Label5", 3},
     .boxes = {"Picture7", "Picture8", "Picture9"}, .completedByTyping = "p5v2視2.bmp", .completedByDrag = "p5v2視2.bmp",
     .hiddenOnDrag = {"Image19", "Image20", "Image21"}},
    {.character = "順", .exampleImage = "Image6", .picture = "p5v2順.bmp", .label = {"Label5", 4},
     .boxes = {"Picture10", "Picture11", "Picture12"}, .completedByTyping = "p5v2順2.bmp", .completedByDrag = "p5v2順2.bmp",
     .hiddenOnDrag = {"Image22", "Image23", "Image24"}},
    {.character = "須", .exampleImage = "Image7", .picture = "p5v2須.bmp", .label = {"Label5", 5},
     .boxes = {"Picture13", "Picture14", "Picture15"}, .completedByTyping = "p5v2須2.bmp", .completedByDrag = "p5v2須2.bmp",
     .hiddenOnDrag = {"Image25", "Image26", "Image27"}},
    {.character = "與", .exampleImage = "Image8", .picture = "p5v2與.bmp", .label = {"Label5", 6},
     .boxes = {"Picture16", "Picture17", "Picture18", "Picture19", "Picture20"}, .completedByTyping = "p5v2與2.bmp", .completedByDrag = "p5v2與2.bmp",
     .hiddenOnDrag = {"Image28", "Image29", "Image30", "Image31", "Image32"}},
    {.character = "考", .exampleImage = "Image9", .picture = "p5v2考.bmp", .label = {"Label5", 7},
     .boxes = {"Picture21", "Picture22", "Picture23"}, .completedByTyping = "p5v2考2.bmp", .completedByDrag = "p5v2考2.bmp",
     .hiddenOnDrag = {"Image33", "Image34", "Image35"}},
    {.character = "腦", .exampleImage = "Image10", .picture = "p5v2腦.bmp", .label = {"Label5", 8},
     .boxes = {"Picture24", "Picture25", "Picture26"}, .completedByTyping = "p5v2腦2.bmp", .completedByDrag = "p5v2腦2.bmp",
     .hiddenOnDrag = {"Image36", "Image37", "Image38"}},
    {.character = "鼎", .exampleImage = "Image11", .picture = "p5v2鼎.bmp", .label = {"Label5", 9},
     .boxes = {"Picture27", "Picture28", "Picture29", "Picture30", "Picture31"}, .completedByTyping = "p5v2鼎2.bmp", .completedByDrag = "p5v2鼎2.bmp",
     .hiddenOnDrag = {"Image39", "Image40", "Image41", "Image42", "Image43"}},
    {.character = "流", .exampleImage = "Image12", .picture = "p5v2流.bmp", .label = {"Label5", 10},
     .boxes = {"Picture32", "Picture33", "Picture34", "Picture35"}, .completedByTyping = "p5v2流2.bmp", .completedByDrag = "p5v2流2.bmp",
     .hiddenOnDrag = {"Image44", "Image45", "Image46", "Image47"}},
};

// Each of the eleven exercises has exactly one box that accepts LETTERS, and that box's source is
// the letter tile for its exercise. Every other box accepts only its own source. The letter's
// place in the code varies: first in 川, 祉, 視, 順 and 須; second in 馬, 與, 腦 and 鼎; third in 考; and
// fourth in 流. So Image47, the tile under 流's fourth box, is also accepted by Picture1 of 川.
// Positions start again at 1 in each exercise, and no box has a rect.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image13"},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {"Image14"}, .source = "Image14"},
    {.name = "Picture3", .exercise = 2, .position = 2, .accepts = {LETTERS}, .source = "Image15"},
    {.name = "Picture4", .exercise = 2, .position = 3, .accepts = {"Image16"}, .source = "Image16"},
    {.name = "Picture5", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image17"},
    {.name = "Picture6", .exercise = 3, .position = 2, .accepts = {"Image18"}, .source = "Image18"},
    {.name = "Picture7", .exercise = 4, .position = 1, .accepts = {LETTERS}, .source = "Image19"},
    {.name = "Picture8", .exercise = 4, .position = 2, .accepts = {"Image20"}, .source = "Image20"},
    {.name = "Picture9", .exercise = 4, .position = 3, .accepts = {"Image21"}, .source = "Image21"},
    {.name = "Picture10", .exercise = 5, .position = 1, .accepts = {LETTERS}, .source = "Image22"},
    {.name = "Picture11", .exercise = 5, .position = 2, .accepts = {"Image23"}, .source = "Image23"},
    {.name = "Picture12", .exercise = 5, .position = 3, .accepts = {"Image24"}, .source = "Image24"},
    {.name = "Picture13", .exercise = 6, .position = 1, .accepts = {LETTERS}, .source = "Image25"},
    {.name = "Picture14", .exercise = 6, .position = 2, .accepts = {"Image26"}, .source = "Image26"},
    {.name = "Picture15", .exercise = 6, .position = 3, .accepts = {"Image27"}, .source = "Image27"},
    {.name = "Picture16", .exercise = 7, .position = 1, .accepts = {"Image28"}, .source = "Image28"},
    {.name = "Picture17", .exercise = 7, .position = 2, .accepts = {LETTERS}, .source = "Image29"},
    {.name = "Picture18", .exercise = 7, .position = 3, .accepts = {"Image30"}, .source = "Image30"},
    {.name = "Picture19", .exercise = 7, .position = 4, .accepts = {"Image31"}, .source = "Image31"},
    {.name = "Picture20", .exercise = 7, .position = 5, .accepts = {"Image32"}, .source = "Image32"},
    {.name = "Picture21", .exercise = 8, .position = 1, .accepts = {"Image33"}, .source = "Image33"},
    {.name = "Picture22", .exercise = 8, .position = 2, .accepts = {"Image34"}, .source = "Image34"},
    {.name = "Picture23", .exercise = 8, .position = 3, .accepts = {LETTERS}, .source = "Image35"},
    {.name = "Picture24", .exercise = 9, .position = 1, .accepts = {"Image36"}, .source = "Image36"},
    {.name = "Picture25", .exercise = 9, .position = 2, .accepts = {LETTERS}, .source = "Image37"},
    {.name = "Picture26", .exercise = 9, .position = 3, .accepts = {"Image38"}, .source = "Image38"},
    {.name = "Picture27", .exercise = 10, .position = 1, .accepts = {"Image39"}, .source = "Image39"},
    {.name = "Picture28", .exercise = 10, .position = 2, .accepts = {LETTERS}, .source = "Image40"},
    {.name = "Picture29", .exercise = 10, .position = 3, .accepts = {"Image41"}, .source = "Image41"},
    {.name = "Picture30", .exercise = 10, .position = 4, .accepts = {"Image42"}, .source = "Image42"},
    {.name = "Picture31", .exercise = 10, .position = 5, .accepts = {"Image43"}, .source = "Image43"},
    {.name = "Picture32", .exercise = 11, .position = 1, .accepts = {"Image44"}, .source = "Image44"},
    {.name = "Picture33", .exercise = 11, .position = 2, .accepts = {"Image45"}, .source = "Image45"},
    {.name = "Picture34", .exercise = 11, .position = 3, .accepts = {"Image46"}, .source = "Image46"},
    {.name = "Picture35", .exercise = 11, .position = 4, .accepts = {LETTERS}, .source = "Image47"},
};

// There are 35 tiles, Image13 to Image47, and each is the source of exactly one of the 35 boxes.
// The eleven letter tiles all show p5v2.bmp and carry hints. The Piece tiles show pictures named
// with p5v2, then the character, then a suffix, and carry no hint. Image17 and Image19 have the
// same sentence, but it is split between hint1 and hint2 one character apart. Image17, Image19 and
// Image37 are the tiles that use hint2, which is why hintLabel2 is set below.
constexpr Tile tiles[] = {
    {.name = "Image13", .picture = "p5v2.bmp", .hint1 = "以離合扣作川。"},
    {.name = "Image14", .role = TileRole::Piece, .picture = "p5v2馬u2.bmp"},
    {.name = "Image15", .picture = "p5v2.bmp", .hint1 = "取其本形。"},
    {.name = "Image16", .role = TileRole::Piece, .picture = "p5v2馬g1.bmp"},
    {.name = "Image17", .picture = "p5v2.bmp", .hint1 = "禮衣邊之上半部與蛇仔形似，故代替之，而示字傍與禮", .hint2 = "衣邊通，故亦等同。"},
    {.name = "Image18", .role = TileRole::Piece, .picture = "p5v2祉o2.bmp"},
    {.name = "Image19", .picture = "p5v2.bmp", .hint1 = "禮衣邊之上半部與蛇仔形似，故代替之，而示字傍與", .hint2 = "禮衣邊通，故亦等同。"},
    {.name = "Image20", .role = TileRole::Piece, .picture = "p5v2視l3.bmp"},
    {.name = "Image21", .role = TileRole::Piece, .picture = "p5v2視m1.bmp"},
    {.name = "Image22", .picture = "p5v2.bmp", .hint1 = "以離合功能，做成順字左邊的三楝。"},
    {.name = "Image23", .role = TileRole::Piece, .picture = "p5v2順y1.bmp"},
    {.name = "Image24", .role = TileRole::Piece, .picture = "p5v2順l3.bmp"},
    {.name = "Image25", .picture = "p5v2.bmp", .hint1 = "以離合功能，做成須字左邊的三撇。"},
    {.name = "Image26", .role = TileRole::Piece, .picture = "p5v2須y1.bmp"},
    {.name = "Image27", .role = TileRole::Piece, .picture = "p5v2須l3.bmp"},
    {.name = "Image28", .role = TileRole::Piece, .picture = "p5v2與j2.bmp"},
    {.name = "Image29", .picture = "p5v2.bmp", .hint1 = "取其本形。"},
    {.name = "Image30", .role = TileRole::Piece, .picture = "p5v2與u1.bmp"},
    {.name = "Image31", .role = TileRole::Piece, .picture = "p5v2與l2.bmp"},
    {.name = "Image32", .role = TileRole::Piece, .picture = "p5v2與i1.bmp"},
    {.name = "Image33", .role = TileRole::Piece, .picture = "p5v2考q1.bmp"},
    {.name = "Image34", .role = TileRole::Piece, .picture = "p5v2考o1.bmp"},
    {.name = "Image35", .picture = "p5v2.bmp", .hint1 = "取其本形。"},
    {.name = "Image36", .role = TileRole::Piece, .picture = "p5v2腦d2.bmp"},
    {.name = "Image37", .picture = "p5v2.bmp", .hint1 = "由於蛇仔可作三楝或三撇，而腦字之右上部份則", .hint2 = "為三撇之變折，故歸納入蛇仔之快速打法。"},
    {.name = "Image38", .role = TileRole::Piece, .picture = "p5v2腦w2.bmp"},
    {.name = "Image39", .role = TileRole::Piece, .picture = "p5v2鼎l3.bmp"},
    {.name = "Image40", .picture = "p5v2.bmp", .hint1 = "取其本形。"},
    {.name = "Image41", .role = TileRole::Piece, .picture = "p5v2鼎y1.bmp"},
    {.name = "Image42", .role = TileRole::Piece, .picture = "p5v2鼎v2.bmp"},
    {.name = "Image43", .role = TileRole::Piece, .picture = "p5v2鼎r1.bmp"},
    {.name = "Image44", .role = TileRole::Piece, .picture = "p5v2流h2.bmp"},
    {.name = "Image45", .role = TileRole::Piece, .picture = "p5v2流t1.bmp"},
    {.name = "Image46", .role = TileRole::Piece, .picture = "p5v2流x1.bmp"},
    {.name = "Image47", .picture = "p5v2.bmp", .hint1 = "以離合功能，做成流字左下半部。"},
};

#undef LETTERS

// One name label goes on Label2. letterName gets no rect, so the label keeps its default
// placement.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "蛇仔"),
};

// Image1 shows p5v2_2.bmp, which is the prefix followed by _2, and it has no rect.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5v2_2.bmp"},
};

// The band and Image48 get no rect; only Image48's picture size is given.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7"),
    {.name = "Image48", .kind = DecorationKind::Picture, .pictureWidth = 37, .pictureHeight = 38},
};

}  // namespace

// numberEntry sets neither firstDigits nor firstDigitMessage, while the shown lessons of three,
// four and nine exercises set firstDigits to "0". Here the range message allows 01 to 11, one
// number per exercise. Reaching 10 and 11 needs a first digit other than 0. The single prefix p5v2
// begins every picture name in the tables above. The title uses Label4, the exercises Label5 and
// the hints Label1 and Label3, so no control name is used twice.
const LessonData form49 = withLook(group3Look, {
    .form = "Form49",
    .groupNo = "3",
    .letterNos = {"25"},
    .prefixes = {"p5v2"},
    // A second key that is no digit starts the number again.
    .numberEntry = {.keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 11 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    // No window is named for drops; a lesson dropped full ends at Form61 as Form25 does.
    .noDragTarget = true,
    .title = {.control = {"Label4"}, .caption = " 第三組字母【蛇仔】﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintLabel = {"Label1"},
    .hintLabel2 = {"Label3"},
    .hintSetup = {.caption = HintCaption::Empty},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
