// The lesson of the letters 下虫 and 虫仔 (group 3, letters 23 and 24): the two letters side by side,
// three examples, four boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// letterNo ties each exercise to one of the two letters. 束 goes with 23 and the p5z3 pictures; 乙
// and 三 go with 24 and the p5z1 pictures. This follows the order of letterNos and prefixes below.
// All three exercises use Label6, with indexes 0 to 2.
constexpr Exercise exercises[] = {
    {.character = "束", .exampleImage = "Image2", .picture = "p5z3束.bmp", .label = {"Label6", 0},
     .boxes = {"Picture1", "Picture2"}, .completedByTyping = "p5z3束2.bmp", .completedByDrag = "p5z3束2.bmp",
     .hiddenOnDrag = {"Image3", "Image4"}, .letterNo = "23"},
    {.character = "乙", .exampleImage = "Image6", .picture = "p5z1乙.bmp", .label = {"Label6", 1}, .boxes = {"Picture3"},
     .hiddenOnDrag = {"Image8"}, .letterNo = "24"},
    {.character = "三", .exampleImage = "Image7", .picture = "p5z1三.bmp", .label = {"Label6", 2}, .boxes = {"Picture4"},
     .hiddenOnDrag = {"Image9"}, .letterNo = "24"},
};

// Either tile of 虫仔 fills either of its boxes.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {"Image3"}, .source = "Image3"},
    {.name = "Picture2", .exercise = 1, .position = 2, .accepts = {"Image4"}, .source = "Image4"},
    {.name = "Picture3", .exercise = 2, .position = 1, .accepts = {"Image8", "Image9"}, .source = "Image8"},
    {.name = "Picture4", .exercise = 3, .position = 1, .accepts = {"Image8", "Image9"}, .source = "Image9"},
};

// Image3 is a letter tile, yet Picture1 accepts only Image3, so 束's code has no box that shares
// tiles. Image8 and Image9 both show p5z1.bmp. Only Image9 has a second hint line, and hintLabel2
// = Label4 below matches it.
constexpr Tile tiles[] = {
    {.name = "Image3", .picture = "p5z3.bmp", .hint1 = "以下虫字母部份延伸成束字上部。"},
    {.name = "Image4", .role = TileRole::Piece, .picture = "p5z3束c1.bmp"},
    {.name = "Image8", .picture = "p5z1.bmp", .hint1 = "取其本形。"},
    {.name = "Image9", .picture = "p5z1.bmp", .hint1 = "以離合功能作三字，另外，虫仔︵{FA79}︶與三字草書之",
     .hint2 = "筆劃走勢相若，故以︵{FA79}︶替代之。"},
};

// There is one name label for each letter: Label2 for 下虫 and Label3 for 虫仔, in the order of
// letterNos.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "下虫"),
    letterName({"Label3"}, "虫仔"),
};

// There is one picture for each letter, made from its prefix plus _2: Image1 uses p5z3 and Image5
// uses p5z1.
constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5z3_2.bmp"},
    {.name = "Image5", .picture = "p5z1_2.bmp"},
};

// Line1 is a line decoration with no geometry given. Image10 has a picture size but no rect.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7"),
    {.name = "Line1", .kind = DecorationKind::Line},
    {.name = "Image10", .kind = DecorationKind::Picture, .pictureWidth = 52, .pictureHeight = 62},
};

}  // namespace

// The title caption names no letter, because the two letters get their own name labels. The range
// 01 to 03 counts the exercises of both letters together.
const LessonData form48 = withLook(group3Look, {
    .form = "Form48",
    .groupNo = "3",
    .letterNos = {"23", "24"},
    .prefixes = {"p5z3", "p5z1"},
    // "00" keeps waiting for a second digit; any other refusal starts the number again.
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 03 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label5"}, .caption = " 第三組字母﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintLabel = {"Label1"},
    .hintLabel2 = {"Label4"},
    .hintSetup = {.caption = HintCaption::Empty},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
