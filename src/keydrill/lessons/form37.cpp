// The lesson of the letter 夕 (group 3, letter 11): three examples in a row, eight boxes.
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill::lessons {

namespace {

// The three letter tiles of 夕, 互 and 豹. Each is the source of exactly one box, and every letter
// box lists all three.
#define LETTERS "Image4", "Image6", "Image8"

// 互 has three boxes but only two tiles in .hiddenOnDrag, because its first and third boxes share
// Image5. 豹 has four boxes, each with its own tile. The examples stand in one row at x 1440, 4080
// and 6720, 2640 apart.
constexpr Exercise exercises[] = {
    {.character = "夕", .exampleImage = "Image2", .picture = "p5s2夕.bmp", .label = {"Label3", 0}, .boxes = {"Picture1"},
     .hiddenOnDrag = {"Image4"}, .exampleRect = {1440, 1440, 615, 615}},
    {.character = "互", .exampleImage = "Image3", .picture = "p5s2互.bmp", .label = {"Label3", 1},
     .boxes = {"Picture2", "Picture3", "Picture4"}, .completedByTyping = "p5s2互2.bmp", .completedByDrag = "p5s2互2.bmp",
     .hiddenOnDrag = {"Image5", "Image6"}, .exampleRect = {4080, 1440, 615, 615}},
    {.character = "豹", .exampleImage = "Image7", .picture = "p5s2豹.bmp", .label = {"Label3", 2},
     .boxes = {"Picture5", "Picture6", "Picture7", "Picture8"}, .completedByTyping = "p5s2豹2.bmp",
     .completedByDrag = "p5s2豹2.bmp", .hiddenOnDrag = {"Image8", "Image9", "Image10", "Image11"},
     .exampleRect = {6720, 1440, 615, 615}},
};

// 互's piece g1 stands at its first and third positions: typed, it stays for the third.
constexpr Box boxes[] = {
    {.name = "Picture1", .exercise = 1, .position = 1, .accepts = {LETTERS}, .source = "Image4"},
    {.name = "Picture2", .exercise = 2, .position = 1, .accepts = {"Image5"}, .source = "Image5", .hidesSource = false},
    {.name = "Picture3", .exercise = 2, .position = 2, .accepts = {LETTERS}, .source = "Image6"},
    {.name = "Picture4", .exercise = 2, .position = 3, .accepts = {"Image5"}, .source = "Image5"},
    {.name = "Picture5", .exercise = 3, .position = 1, .accepts = {LETTERS}, .source = "Image8"},
    {.name = "Picture6", .exercise = 3, .position = 2, .accepts = {"Image9"}, .source = "Image9"},
    {.name = "Picture7", .exercise = 3, .position = 3, .accepts = {"Image10"}, .source = "Image10"},
    {.name = "Picture8", .exercise = 3, .position = 4, .accepts = {"Image11"}, .source = "Image11"},
};

#undef LETTERS

// Only the three letter tiles carry a hint; the pieces of 互 and 豹 have none. There is no Image7
// tile, because that name is 豹's example image.
constexpr Tile tiles[] = {
    {.name = "Image4", .picture = "p5s2.bmp", .hint1 = "取其本形。"},
    {.name = "Image5", .role = TileRole::Piece, .picture = "p5s2互g1.bmp"},
    {.name = "Image6", .picture = "p5s2.bmp", .hint1 = "取其本形。"},
    {.name = "Image8", .picture = "p5s2.bmp", .hint1 = "取其本形。"},
    {.name = "Image9", .role = TileRole::Piece, .picture = "p5s2豹l2.bmp"},
    {.name = "Image10", .role = TileRole::Piece, .picture = "p5s2豹r1.bmp"},
    {.name = "Image11", .role = TileRole::Piece, .picture = "p5s2豹d1.bmp"},
};

// The letter's name label; it passes no rect, unlike the lessons that place it themselves.
constexpr TextLabel names[] = {
    letterName({"Label2"}, "夕"),
};

constexpr PictureImage pictures[] = {
    {.name = "Image1", .picture = "p5s2_2.bmp"},
};

// Image12's rect of 795 by 915 is 15 times its picture size of 53 by 61.
constexpr Decoration decorations[] = {
    band(group3Look, "Shape7"),
    {.name = "Image12", .kind = DecorationKind::Picture, .rect = {8520, 120, 795, 915}, .pictureWidth = 53, .pictureHeight = 61},
};

}  // namespace

// The first digit must be 0, and the range message asks for 01 to 03, one number per exercise.
const LessonData form37 = withLook(group3Look, {
    .form = "form37",
    .groupNo = "3",
    .letterNos = {"11"},
    .prefixes = {"p5s2"},
    .numberEntry = {.firstDigits = "0",
                    .keepsFirstDigit = false,
                    .stateAfterNumber = -1,
                    .firstDigitMessage = "對不起！輸入錯誤，第一個數字只可選擇 『 0 』 ！",
                    .rangeMessage = "輸入錯誤，請重新輸入 01 至 03 ！"},
    .chooser = "Form61",
    .finishByTyping = "Form61",
    .title = {.control = {"Label4"}, .caption = " 第三組字母【夕】﹕"},
    .nameLabels = names,
    .pictures = pictures,
    .hintButtonRect = {0, 1080, 480, 320},
    .hintLabel = {"Label1"},
    .hintLabelRect = {120, 1440, 285, 4800},
    // One hint column, emptied at load; its font and colour stay as designed.
    .hintSetup = {.hasSecondLine = false},
    .decorations = decorations,
    .exercises = exercises,
    .boxes = boxes,
    .tiles = tiles,
});

}  // namespace lx::keydrill::lessons
