// The lesson of the letters 正工, 橫工 and 橫丰 (group 3, letters 07 to 09): one column each, four
// examples, six boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The exercises follow the three letters from left to right: 工 is letter 07, 今 and 食 share 08, and
// 卅 is 09. Each .letterNo matches an entry of .letterNos, and each picture name starts with that
// letter's prefix. The example x values 1320, 3600, 5160 and 7440 put 工 left of the line at 3240,
// 今 and 食 between 3240 and 6840, and 卅 right of 6840.
constexpr Exercise exercises[] = {
    {.character = "工", .exampleImage = "Image2", .picture = "p5x3工.bmp", .label = {"Label6", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image3"}, .letterNo = "07", .exampleRect = {1320, 1560, 615, 615}},
    {.character = "今", .exampleImage = "Image5", .picture = "p5x2今.bmp", .label = {"Label6", 1},
     .boxes = {"Picture2", "Picture3"}, .completedByTyping = "p5x2今2.bmp", .completedByDrag = "p5x2今2.bmp",
     .hiddenOnDrag = {"Image7", "Image8"}, .letterNo = "08", .exampleRect = {3600, 1560, 615, 615}},
    {.character = "食", .exampleImage = "Image6", .picture = "p5x2食.bmp", .label = {"Label6", 2},
     .boxes = {"Picture4", "Picture5"}, .completedByTyping = "p5x2食2.bmp", .completedByDrag = "p5x2食2.bmp",
     .hiddenOnDrag = {"Image9", "Image10"}, .letterNo = "08", .exampleRect = {5160, 1560, 615, 615}},
    {.character = "卅", .exampleImage = "Image12", .picture = "p5u3卅.bmp", .label = {"Label6", 3}, .boxes = {"Picture6"},
     .hiddenOnDrag = {"Image13"}, .letterNo = "09", .exampleRect = {7440, 1560, 615, 615}},
};

// The first box of 今 and of 食 takes either 橫工 tile.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {"Image3"}, .source = "Image3"},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {"Image7", "Image9"}, .source = "Image7"},
    {.name = "Picture3", .exercise = 2, .position = 2, .accepts = {"Image8"}, .source = "Image8"},
    {.name = "Picture4", .exercise = 3, .position = 1, .accepts = {"Image7", "Image9"}, .source = "Image9"},
    {.name = "Picture5", .exercise = 3, .position = 2, .accepts = {"Image10"}, .source = "Image10"},
    {.name = "Picture6", .exercise = 4, .position = 1, .accepts = {"Image13"}, .source = "Image13"},
};

// Image8 and Image10 are the pieces of 今 and 食 and have no hint. The other four tiles show their
// letter's own picture with the same hint. Image7 and Image9 both show p5x2.bmp, the 橫工 picture.
constexpr Tile tiles[] = {
    {.name = "Image3", .picture = "p5x3.bmp", .hint1 = "取其本形。"},
    {.name = "Image7", .picture = "p5x2.bmp", .hint1 = "取其本形。"},
    {.name = "Image8", .role = TileRole::Piece, .picture = "p5x2今r1.bmp"},
    {.name = "Image9", .picture = "p5x2.bmp", .hint1 = "取其本形。"},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5x2食k2.bmp"},
    {.name = "Image13", .picture = "p5u3.bmp", .hint1 = "取其本形。"},
};

// There is one name per column. The x values 1800, 4920 and 7920 fall in the three columns set by
// the lines at 3240 and 6840.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "正工", {1800, 840, 690, 300}),
    letterName({"Label3"}, "橫工", {4920, 840, 690, 300}),
    letterName({"Label4"}, "橫丰", {7920, 840, 690, 300}),
};

// The letter pictures, one per column at x 1080, 4200 and 7200, in the same order as .prefixes and
// .letterNos.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5x3_2.bmp", .rect = {1080, 480, 615, 615}},
    {.name = "Image4", .picture = "p5x2_2.bmp", .rect = {4200, 480, 615, 615}},
    {.name = "Image11", .picture = "p5u3_2.bmp", .rect = {7200, 480, 615, 615}},
};

// The two lines part the window into one column per letter.
constexpr Decoration decorations[] = {
    {.name = "Line1", .kind = DecorationKind::Line, .rect = {3240, 480, 0, 5880}, .borderColor = 0x808080},
    {.name = "Line2", .kind = DecorationKind::Line, .rect = {6840, 480, 0, 5880}, .borderColor = 0x808080},
};

}  // namespace

// The range message asks for 01 to 04, counting the four exercises across all three letters rather
// than per letter.
const LessonData form35 = withLook(group3Look, {
    .form = "Form35",
    .groupNo = "3",
    .letterNos = {"07", "08", "09"},
    .prefixes = {"p5x3", "p5x2", "p5u3"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 04 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label5"}, .caption = " 第三組字母﹕", .rect = {3720, 0, 2880, 420}},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {30, 1200, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1560, 285, 4440},
    // One hint column, emptied at load; its font and colour stay as designed.
    .hintSetup = {.hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
