// The six levels of match: 網絡, 學校, 意思, 垃圾, 樹桿 and 圭角.
#include <stdexcept>

#include "match/level_data.h"

namespace lx::match {
namespace {

using K = ControlSpec::Kind;
using forms::Alignment;
using forms::ShapeKind;

// windowText has its top bit set, so it cannot be read as a 0xBBGGRR value like the constants
// below. It is used for the oval borders and for the bottom rule.
constexpr Color windowText = 0x80000008;
// Colours are written with red in the low byte: red is 0x0000FF and blue 0xFF0000. So 0x00FFFF for
// yellow reads as blue 00, green FF, red FF.
constexpr Color red = 0x0000FF, yellow = 0x00FFFF, green = 0x00FF00, darkGreen = 0x008000, blue = 0xFF0000;
constexpr Color nearWhite = 0xFFFBFF, white = 0xFFFFFF, lightGreen = 0x80FF80, darkOrange = 0x0040C0;
// The enumerators carry fixed numbers because the helpers store them in ControlSpec::border as
// plain ints. frame and line take an int, so these names and raw numbers mix freely.
enum Border { none = 0, solid = 1, dash = 2, dot = 3, dashDot = 4, dashDotDot = 5, insideSolid = 6 };

// Every oval starts opaque, filled red and hidden, with a solid window-text border. Only the name
// and rect vary per call. Level one changes border style and colour on the returned spec
// afterwards and keeps the fill and the hidden state.
ControlSpec oval(const char* name, forms::Rect r) {
    return {.kind = K::Shape, .name = name, .rect = r, .opaque = true, .back = red, .visible = false,
            .shape = ShapeKind::Oval, .border = solid, .borderColor = windowText};
}
// Frames are unfilled outlines. visible defaults to true, and each level passes false only for its
// two slot frames. Those are Shape5 and Shape6, or Shape3 and Shape2 in level one, and the hints
// name them later.
ControlSpec frame(const char* name, forms::Rect r, int border, Color colour, bool visible = true) {
    return {.kind = K::Shape, .name = name, .rect = r, .visible = visible, .border = border, .borderColor = colour};
}
// Lines take two end points, (x1, y1) to (x2, y2), instead of a rect. width defaults to 1; only
// level two's Line2 is drawn 2 wide.
ControlSpec line(const char* name, int x1, int y1, int x2, int y2, Color colour, int border, int width = 1) {
    return {.kind = K::Line, .name = name, .border = border, .borderColor = colour, .borderWidth = width,
            .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
}
ControlSpec button(const char* name, forms::Rect r) { return {.kind = K::Button, .name = name, .rect = r}; }
// index stays -1 for labels used by name alone; level one passes 0 and 1 to build its Label4 pair.
// font defaults to 新細明體 and size to 9, so a caption such as 上一頁 needs only a rect and a colour.
ControlSpec label(const char* name, forms::Rect r, const char* caption, Color fore, double size = 9,
                  const char* font = "新細明體", int index = -1) {
    return {.kind = K::Label, .name = name, .index = index, .rect = r, .caption = caption, .fore = fore,
            .font = font, .size = size};
}
// Every marker made here is named Label9, so each level's two calls form one array indexed 0 and
// 1. LevelForm::marker(word) reaches that array as word - 1. Level one keeps its markers in
// Label1, so it writes those specs out in full. autoSize lets the caption set the label's size.
ControlSpec marker(int index, forms::Rect r, const char* caption, Color fore, const char* font, double size,
                   bool bold = false, Alignment align = Alignment::Left) {
    return {.kind = K::Label, .name = "Label9", .index = index, .rect = r, .caption = caption, .fore = fore,
            .font = font, .size = size, .bold = bold, .align = align, .autoSize = true};
}
// Label7 and Label8 start with no caption; the level supplies only place, colour and alignment.
ControlSpec big(const char* name, forms::Rect r, Color fore, Alignment align) {
    return {.kind = K::Label, .name = name, .rect = r, .fore = fore, .align = align};
}
// The three rules of levels three to six: under the play area, between slots and tiles, under the word.
void standardLines(std::vector<ControlSpec>& c) {
    // Line1 runs along y 5520 from x -360 to 9480. Line2 stands at x 4920 from y 5520 up to 1200.
    // Line3 runs along y 1200 from x 9480 back to 0. Level one draws lines at the same heights
    // itself, with other colours.
    c.push_back(line("Line1", -360, 5520, 9480, 5520, windowText, solid));
    c.push_back(line("Line2", 4920, 5520, 4920, 1200, blue, insideSolid));
    c.push_back(line("Line3", 9480, 1200, 0, 1200, 0xFF8080, dot));
}

// Level two (學校) keeps its large characters in Label11 and Label12, while Label1 and Label2 are
// empty hidden labels. It draws its own rules at y 5760 and about 1440 instead of calling
// standardLines. It is the only level that sets escRestarts and searchesDisc.
LevelData levelTwo() {
    LevelData d{.formName = "Form2", .digit = '2', .characters = {"學", "校"}, .clientWidth = 9690,
                .clientHeight = 5910, .backgroundWidth = 597, .backgroundHeight = 432, .groundColor = 0x140B04, .plateColor = 0xFAE6D8, .previous = "Form1",
                .next = "Form3"};
    // Controls are listed by name; LevelForm looks them up with get, so the names in the fields
    // below must match entries here.
    d.controls = {
        oval("Shape1", {3000, 0, 1215, 1455}),
        oval("Shape2", {5900, 0, 1215, 1455}),
        frame("Shape3", {480, 3960, 1335, 735}, dashDot, darkGreen),
        frame("Shape4", {1800, 3600, 735, 2055}, dashDotDot, 0x000080),
        frame("Shape5", {3000, 1800, 855, 3495}, dash, 0x000080, false),
        frame("Shape6", {1080, 2520, 3015, 855}, dot, darkGreen, false),
        line("Line1", 0, 5760, 9840, 5760, 0xFFC0FF, solid),
        line("Line2", 4920, 5760, 4920, 1440, 0xFF8080, solid, 2),
        line("Line3", 9480, 1455, 0, 1440, 0xFFC0FF, dashDotDot),
        {.kind = K::Label, .name = "Label1", .rect = {0, 0, 615, 255}, .visible = false},
        {.kind = K::Label, .name = "Label2", .rect = {0, 0, 615, 255}, .visible = false},
        label("Label11", {3000, 240, 975, 975}, "學", 0, 48),
        label("Label12", {5880, 240, 1095, 975}, "校", 0, 48),
        label("Label3", {1920, 3720, 615, 615}, "學", lightGreen, 25),
        label("Label4", {1080, 4080, 615, 615}, "校", green, 25),
        marker(0, {3225, 1680, 405, 345}, "01", nearWhite, "Courier New", 15.75, true, Alignment::Center),
        marker(1, {1440, 2280, 390, 345}, "02", nearWhite, "Courier New", 15.75, true),
        big("Label7", {960, 2160, 2895, 2775}, yellow, Alignment::Center),
        big("Label8", {6120, 2160, 2655, 2655}, 0x73FFFF, Alignment::Left),
        label("Label5", {240, 2760, 615, 255}, "上一頁", white),
        label("Label6", {3960, 2760, 615, 255}, "下一頁", white),
        button("Command1", {120, 3000, 855, 615}),
        button("Command2", {3840, 3120, 855, 615}),
    };
    // Each tile is name, rect, bitmap, icon and its number. The number selects the tile's entry in
    // numbers, so Image3, numbered 2, takes numbers[1] at (8160, 1680) above its rect at (7920,
    // 2040). List order does not follow the numbers.
    d.tiles = {
        {"Image1", {6600, 1920, 615, 615}, "j2.bmp", "j2.ico", 1},
        {"Image3", {7920, 2040, 615, 615}, "n2.bmp", "n2.ico", 2},
        {"Image2", {5760, 2880, 615, 615}, "g2.bmp", "g2.ico", 3},
        {"Image4", {7080, 3240, 615, 615}, "h1.bmp", "h1.ico", 4},
        {"Image7", {8520, 3000, 615, 615}, "c1.bmp", "c1.ico", 5},
        {"Image5", {6840, 4560, 615, 615}, "a1.bmp", "a11.ico", 6},
        {"Image6", {8040, 4080, 615, 615}, "l2.bmp", "l2.ico", 7},
    };
    // numberLabels names the array that shows the tile numbers. numberSize is set only in levels
    // one to three, and numberBold only here.
    d.numberLabels = "Label10";
    d.numberSize = 15.75;
    d.numberBold = true;
    // numbers[k] holds x, y and colour for the tile numbered k + 1. For tile 1, Image1 at (6600,
    // 1920), the number sits at (6720, 1560): 120 right and 360 up.
    d.numbers = {{6720, 1560, 0}, {8160, 1680, 0}, {5880, 2520, 0}, {7200, 2760, 0},
                 {8760, 2640, 0}, {6960, 4200, yellow}, {8160, 3720, yellow}};
    // Each slot gives its name, x and y, and the tile it accepts. A second tile is listed only in
    // level five's Picture5. The last value is 1 or 2 along the first or second word's line, and 3
    // at some crossings. Picture2 at (3120, 2640) lies on both the column x 3120 and the row y
    // 2640, so it gets 3.
    d.letterSlots = {
        {"Picture1", 3120, 2040, {"Image1", nullptr}, 1}, {"Picture2", 3120, 2640, {"Image4", nullptr}, 3},
        {"Picture3", 3120, 3240, {"Image4", nullptr}, 1}, {"Picture4", 3120, 3840, {"Image6", nullptr}, 1},
        {"Picture5", 3120, 4440, {"Image3", nullptr}, 1}, {"Picture6", 1320, 2640, {"Image5", nullptr}, 2},
        {"Picture7", 1920, 2640, {"Image7", nullptr}, 2}, {"Picture8", 2520, 2640, {"Image2", nullptr}, 2},
    };
    // characterLabels[k] sits under ovals[k]: Shape1 at x 3000 covers Label11 at x 3000, and
    // Shape2 at x 5900 covers Label12 at x 5880.
    d.characterLabels = {"Label11", "Label12"};
    d.smallNames = {"Label3", "Label4"};
    d.markers = "Label9";
    // groupFrames[k] outlines the small character smallNames[k]. That is why Shape4 comes first
    // here: Shape4 at (1800, 3600) surrounds 學 at (1920, 3720), while Shape3 surrounds 校.
    // slotFrames[k] outlines word k + 1's line of slots.
    d.groupFrames = {"Shape4", "Shape3"};
    d.slotFrames = {"Shape5", "Shape6"};
    d.ovals = {"Shape1", "Shape2"};
    // Cells give, per word and position, the slot and tile to match. Picture2 and Picture3 both
    // take Image4, and each names the other in alsoFilled with TileHide::WhenAlsoFilled, so one
    // tile serves two positions of word 1. Entries with no slot or tile cover the remaining
    // positions of word 2 and word 0 up to five.
    d.cells = {
        {.word = 1, .position = 1, .slot = "Picture1", .tile = "Image1"},
        {.word = 1, .position = 2, .slot = "Picture2", .tile = "Image4", .hideTile = TileHide::WhenAlsoFilled,
         .alsoFilled = "Picture3", .hideNumber = false, .passIfFilled = true},
        {.word = 1, .position = 3, .slot = "Picture3", .tile = "Image4", .hideTile = TileHide::WhenAlsoFilled,
         .alsoFilled = "Picture2"},
        {.word = 1, .position = 4, .slot = "Picture4", .tile = "Image6"},
        {.word = 1, .position = 5, .slot = "Picture5", .tile = "Image3", .endOfCharacter = true},
        {.word = 2, .position = 1, .slot = "Picture6", .tile = "Image5"},
        {.word = 2, .position = 2, .slot = "Picture7", .tile = "Image7"},
        {.word = 2, .position = 3, .slot = "Picture8", .tile = "Image2"},
        {.word = 2, .position = 4},
        {.word = 2, .position = 5},
        {.word = 0, .position = 1}, {.word = 0, .position = 2}, {.word = 0, .position = 3},
        {.word = 0, .position = 4}, {.word = 0, .position = 5},
    };
    d.markerStartColor = yellow;
    d.finishedColor = nearWhite;
    d.currentColor = yellow;
    // afterWordOne is Ends in levels one to three, GoesOn in four and five, and EndsIfSwitched in
    // six.
    d.afterWordOne = AfterWordOne::Ends;
    // Each hint pairs a set of tiles with a line value and the shapes to show for them. Here every
    // hint's value is 0; the other levels use 1 to 3. Image4's hint lists both ovals and both slot
    // frames.
    d.hints = {
        {{"Image1", "Image3", "Image6"}, 0, {"Shape1", "Shape5"}},
        {{"Image2", "Image5", "Image7"}, 0, {"Shape2", "Shape6"}},
        {{"Image4"}, 0, {"Shape1", "Shape2", "Shape5", "Shape6"}},
    };
    d.restColor = 0;
    // Only x is given here, while level one gives x and y. The next-page label lands 120 right of
    // Command2 (8380 against 8260), the same gap the design leaves between them at 3960 and 3840.
    d.doneNextLabel = {8380};
    d.doneCommand2 = {8260};
    // Only level two hides just the two group frames when typing is done. Levels three to six add
    // Shape1 and Shape2, their ovals.
    d.typedDoneHides = {"Shape3", "Shape4"};
    d.escRestarts = true;
    d.searchesDisc = true;
    return d;
}

// Level three (意思) shares one slot between its words. Picture4 with Image4 is position 4 of word 1
// and position 2 of word 2, and its slot value is 3. Only levels one and two set markerStartColor,
// so level three has none.
LevelData levelThree() {
    LevelData d{.formName = "Form3", .digit = '3', .characters = {"意", "思"}, .clientWidth = 9975,
                .clientHeight = 5835, .backgroundWidth = 630, .backgroundHeight = 370, .groundColor = 0x141104, .plateColor = 0xFAF4D8, .previous = "Form2",
                .next = "Form4"};
    d.controls = {
        oval("Shape1", {3000, 0, 1095, 1215}),
        oval("Shape2", {5900, 0, 1095, 1215}),
        frame("Shape3", {1080, 3600, 735, 1815}, dash, darkOrange),
        frame("Shape4", {0, 4680, 1095, 735}, dashDot, darkGreen),
        frame("Shape5", {2760, 1440, 855, 2895}, dash, darkOrange, false),
        frame("Shape6", {2040, 3360, 1815, 855}, dashDot, darkGreen, false),
        label("Label1", {3120, 240, 855, 1095}, "意", 0, 40),
        label("Label2", {6050, 240, 975, 975}, "思", 0, 40),
        label("Label3", {1200, 4080, 615, 615}, "意", green, 25),
        label("Label4", {360, 4800, 615, 615}, "思", green, 25),
        marker(0, {3000, 1320, 255, 345}, "01", white, "Comic Sans MS", 12),
        marker(1, {1750, 3600, 300, 345}, "02", blue, "Comic Sans MS", 12),
        big("Label7", {1440, 1800, 2655, 2655}, 0xFF00FF, Alignment::Left),
        big("Label8", {5760, 2040, 2775, 2655}, 0xFF80FF, Alignment::Left),
        label("Label5", {240, 2400, 735, 255}, "上一頁", yellow),
        label("Label6", {3960, 2400, 735, 255}, "下一頁", yellow),
        button("Command1", {120, 2640, 975, 615}),
        button("Command2", {3840, 2640, 975, 615}),
    };
    // standardLines appends, so the three rules come after the designed controls.
    standardLines(d.controls);
    d.tiles = {
        {"Image1", {5760, 2660, 615, 615}, "t1.bmp", "t1.ico", 1},
        {"Image3", {6840, 1820, 615, 615}, "b3.bmp", "b3.ico", 2},
        {"Image2", {7800, 3120, 615, 615}, "m1.bmp", "m1.ico", 3},
        {"Image5", {6120, 4200, 615, 615}, "o3.bmp", "o3.ico", 4},
        {"Image4", {8280, 4320, 615, 615}, "m2.bmp", "m2.ico", 5},
    };
    d.numberLabels = "Label10";
    d.numberSize = 15.75;
    d.numbers = {{5880, 2280, yellow}, {7020, 1400, yellow}, {7995, 2760, yellow}, {6360, 4920, 0}, {9000, 4440, 0}};
    d.letterSlots = {
        {"Picture1", 2880, 1680, {"Image1", nullptr}, 1}, {"Picture2", 2880, 2280, {"Image2", nullptr}, 1},
        {"Picture3", 2880, 2880, {"Image3", nullptr}, 1}, {"Picture4", 2880, 3480, {"Image4", nullptr}, 3},
        {"Picture5", 2280, 3480, {"Image5", nullptr}, 2},
    };
    d.characterLabels = {"Label1", "Label2"};
    d.smallNames = {"Label3", "Label4"};
    d.markers = "Label9";
    d.groupFrames = {"Shape3", "Shape4"};
    d.slotFrames = {"Shape5", "Shape6"};
    d.ovals = {"Shape1", "Shape2"};
    // Both words end on Picture4 with endOfCharacter. Slotless entries pad word 2 and word 0 up to
    // position four.
    d.cells = {
        {.word = 1, .position = 1, .slot = "Picture1", .tile = "Image1"},
        {.word = 1, .position = 2, .slot = "Picture2", .tile = "Image2"},
        {.word = 1, .position = 3, .slot = "Picture3", .tile = "Image3"},
        {.word = 1, .position = 4, .slot = "Picture4", .tile = "Image4", .endOfCharacter = true},
        {.word = 2, .position = 1, .slot = "Picture5", .tile = "Image5"},
        {.word = 2, .position = 2, .slot = "Picture4", .tile = "Image4", .endOfCharacter = true},
        {.word = 2, .position = 3},
        {.word = 2, .position = 4},
        {.word = 0, .position = 1}, {.word = 0, .position = 2}, {.word = 0, .position = 3}, {.word = 0, .position = 4},
    };
    d.finishedColor = nearWhite;
    d.currentColor = blue;
    d.afterWordOne = AfterWordOne::Ends;
    d.hints = {
        {{"Image1", "Image2", "Image3"}, 1, {"Shape1", "Shape5"}},
        {{"Image5"}, 2, {"Shape2", "Shape6"}},
        {{"Image4"}, 3, {"Shape1", "Shape2", "Shape5", "Shape6"}},
    };
    d.restColor = red;
    d.doneNextLabel = {8380};
    d.doneCommand2 = {8260};
    d.typedDoneHides = {"Shape3", "Shape4", "Shape1", "Shape2"};
    return d;
}

// Level four (垃圾) puts word 1 in the row y 1920 and word 2 in the column x 1320. Picture1 at
// (1320, 1920) is on both and has slot value 3, though only word 1's cells use it. Word 1 position
// 4 and word 2 position 1 are slotless.
LevelData levelFour() {
    LevelData d{.formName = "Form4", .digit = '4', .characters = {"垃", "圾"}, .clientWidth = 9975,
                .clientHeight = 5940, .backgroundWidth = 575, .backgroundHeight = 432, .groundColor = 0x0D1404, .plateColor = 0xECFAD8, .previous = "Form3",
                .next = "Form5"};
    d.controls = {
        oval("Shape1", {3000, 0, 1095, 1215}),
        oval("Shape2", {5900, 0, 1095, 1215}),
        frame("Shape3", {2160, 3360, 1455, 735}, dash, darkOrange),
        frame("Shape4", {2160, 4080, 855, 1455}, dashDot, darkGreen),
        frame("Shape5", {1080, 1800, 2295, 855}, dash, darkOrange, false),
        frame("Shape6", {1200, 1560, 855, 3015}, dashDot, darkGreen, false),
        label("Label1", {3120, 240, 855, 1095}, "垃", 0, 40),
        label("Label2", {6050, 240, 975, 975}, "圾", 0, 40),
        label("Label3", {2400, 3480, 615, 495}, "垃", lightGreen, 25),
        label("Label4", {2280, 4320, 615, 615}, "圾", green, 25),
        marker(0, {3240, 2040, 255, 345}, "01", yellow, "Comic Sans MS", 12),
        marker(1, {1440, 4440, 300, 345}, "02", white, "Comic Sans MS", 12),
        big("Label7", {1080, 1800, 2655, 2895}, red, Alignment::Center),
        big("Label8", {5400, 1800, 2775, 2655}, red, Alignment::Left),
        label("Label5", {240, 2520, 615, 255}, "上一頁", 0xFFFF00),
        label("Label6", {3840, 2520, 615, 255}, "下一頁", 0xFFFF00),
        button("Command1", {120, 2760, 975, 615}),
        button("Command2", {3840, 2760, 975, 615}),
    };
    standardLines(d.controls);
    d.tiles = {
        {"Image1", {5880, 2280, 615, 615}, "q1.bmp", "q1.ico", 2},
        {"Image2", {8760, 4080, 495, 495}, "t1.bmp", "t1.ico", 6},
        {"Image3", {7440, 1680, 615, 615}, "m1.bmp", "m1.ico", 1},
        {"Image4", {6120, 3720, 495, 615}, "x4.bmp", "x4.ico", 5},
        {"Image5", {8760, 2400, 615, 615}, "o1.bmp", "o1.ico", 4},
        {"Image6", {7320, 3360, 615, 615}, "p1.bmp", "p1.ico", 3},
    };
    d.numberLabels = "Label10";
    d.numbers = {{7560, 1320, blue}, {6120, 1920, blue}, {7560, 3000, blue},
                 {9000, 2040, blue}, {6240, 3360, yellow}, {8880, 3720, blue}};
    d.letterSlots = {
        {"Picture1", 1320, 1920, {"Image1", nullptr}, 3}, {"Picture2", 1920, 1920, {"Image2", nullptr}, 1},
        {"Picture3", 2520, 1920, {"Image3", nullptr}, 1}, {"Picture4", 1320, 2520, {"Image4", nullptr}, 2},
        {"Picture5", 1320, 3120, {"Image5", nullptr}, 2}, {"Picture6", 1320, 3720, {"Image6", nullptr}, 2},
    };
    d.characterLabels = {"Label1", "Label2"};
    d.smallNames = {"Label3", "Label4"};
    d.markers = "Label9";
    d.groupFrames = {"Shape3", "Shape4"};
    d.slotFrames = {"Shape5", "Shape6"};
    d.ovals = {"Shape1", "Shape2"};
    d.cells = {
        {.word = 1, .position = 1, .slot = "Picture1", .tile = "Image1"},
        {.word = 1, .position = 2, .slot = "Picture2", .tile = "Image2"},
        {.word = 1, .position = 3, .slot = "Picture3", .tile = "Image3", .endOfCharacter = true},
        {.word = 1, .position = 4},
        {.word = 2, .position = 1},
        {.word = 2, .position = 2, .slot = "Picture4", .tile = "Image4"},
        {.word = 2, .position = 3, .slot = "Picture5", .tile = "Image5"},
        {.word = 2, .position = 4, .slot = "Picture6", .tile = "Image6", .endOfCharacter = true},
    };
    d.finishedColor = white;
    d.currentColor = yellow;
    d.afterWordOne = AfterWordOne::GoesOn;
    d.hints = {
        {{"Image1"}, 3, {"Shape1", "Shape2", "Shape5", "Shape6"}},
        {{"Image2", "Image3"}, 1, {"Shape1", "Shape5"}},
        {{"Image4", "Image5", "Image6"}, 2, {"Shape2", "Shape6"}},
    };
    d.restColor = 0xFF00FF;
    d.doneNextLabel = {8380};
    d.doneCommand2 = {8260};
    d.typedDoneHides = {"Shape3", "Shape4", "Shape1", "Shape2"};
    return d;
}

// Level five (樹桿) sets backColor to nearWhite, as level one does. It alone gives Picture5 two
// acceptable tiles, Image5 or Image8.
LevelData levelFive() {
    LevelData d{.formName = "Form5", .digit = '5', .characters = {"樹", "桿"}, .clientWidth = 8910,
                .clientHeight = 6165, .backColor = nearWhite, .backgroundWidth = 576, .backgroundHeight = 337, .groundColor = 0x040C14, .plateColor = 0xD8E9FA,
                .previous = "Form4", .next = "Form6"};
    d.controls = {
        oval("Shape1", {3000, 0, 1095, 1215}),
        oval("Shape2", {5900, 0, 1095, 1215}),
        frame("Shape3", {1920, 3360, 1935, 855}, dash, darkOrange),
        frame("Shape4", {1920, 4200, 855, 1215}, dashDot, darkGreen),
        frame("Shape5", {840, 1560, 3495, 855}, dash, darkOrange, false),
        frame("Shape6", {960, 1320, 855, 2415}, dashDot, darkGreen, false),
        label("Label1", {3120, 240, 855, 1095}, "樹", 0, 40),
        label("Label2", {6050, 240, 975, 975}, "桿", 0, 40),
        label("Label3", {2160, 3480, 615, 615}, "樹", lightGreen, 25),
        label("Label4", {2040, 4440, 615, 615}, "桿", lightGreen, 25),
        marker(0, {4200, 1800, 255, 345}, "01", 0xFFFF80, "Comic Sans MS", 12),
        marker(1, {1200, 3600, 300, 345}, "02", white, "Comic Sans MS", 12),
        big("Label7", {960, 2040, 2775, 2655}, 0x80000014, Alignment::Left),
        big("Label8", {5880, 2160, 2655, 2535}, white, Alignment::Left),
        label("Label5", {120, 2520, 615, 255}, "上一頁", white),
        label("Label6", {3960, 2520, 615, 255}, "下一頁", 0x80000014),
        button("Command1", {0, 2760, 855, 495}),
        button("Command2", {3840, 2760, 855, 495}),
    };
    standardLines(d.controls);
    d.tiles = {
        {"Image1", {5400, 2400, 615, 615}, "t2.bmp", "t2.ico", 2},
        {"Image2", {6600, 1680, 615, 615}, "q1.bmp", "q1.ico", 1},
        {"Image3", {8520, 1800, 615, 615}, "k1.bmp", "k1.ico", 3},
        {"Image4", {5640, 3600, 615, 615}, "m1.bmp", "m1.ico", 6},
        {"Image5", {6840, 2760, 615, 615}, "a1.bmp", "a11.ico", 4},
        {"Image6", {8160, 4320, 615, 615}, "b3.bmp", "b3.ico", 8},
        {"Image7", {6840, 4320, 615, 615}, "y3.bmp", "y3.ico", 7},
        {"Image8", {8040, 3000, 615, 615}, "d1.bmp", "d1.ico", 5},
    };
    d.numberLabels = "Label10";
    d.numbers = {{6840, 1320, yellow}, {5640, 2040, red}, {8640, 1440, red}, {7080, 2400, yellow},
                 {8280, 2640, red},    {5760, 3240, yellow}, {7080, 3960, yellow}, {8400, 3960, red}};
    d.letterSlots = {
        {"Picture1", 1080, 1680, {"Image1", nullptr}, 3}, {"Picture2", 1680, 1680, {"Image2", nullptr}, 1},
        {"Picture3", 2280, 1680, {"Image3", nullptr}, 1}, {"Picture4", 2880, 1680, {"Image4", nullptr}, 1},
        {"Picture5", 3480, 1680, {"Image5", "Image8"}, 1}, {"Picture6", 1080, 2280, {"Image6", nullptr}, 2},
        {"Picture7", 1080, 2880, {"Image7", nullptr}, 2},
    };
    d.characterLabels = {"Label1", "Label2"};
    d.smallNames = {"Label3", "Label4"};
    d.markers = "Label9";
    d.groupFrames = {"Shape3", "Shape4"};
    d.slotFrames = {"Shape5", "Shape6"};
    d.ovals = {"Shape1", "Shape2"};
    // The fifth cell of word 1 is judged by fixed keys. key '4' and altKey '5' are the numbers of
    // Image5 and Image8, the two tiles Picture5 accepts, and altTile names the second. The
    // Judge::Wrong entries at position 5 of words 2 and 0 have no slot.
    d.cells = {
        {.word = 1, .position = 1, .slot = "Picture1", .tile = "Image1"},
        {.word = 1, .position = 2, .slot = "Picture2", .tile = "Image2"},
        {.word = 1, .position = 3, .slot = "Picture3", .tile = "Image3"},
        {.word = 1, .position = 4, .slot = "Picture4", .tile = "Image4"},
        {.word = 1, .position = 5, .judge = Judge::FixedKeys, .slot = "Picture5", .tile = "Image5",
         .endOfCharacter = true, .key = '4', .altKey = '5', .altTile = "Image8"},
        {.word = 2, .position = 1},
        {.word = 2, .position = 2, .slot = "Picture6", .tile = "Image6"},
        {.word = 2, .position = 3, .slot = "Picture7", .tile = "Image7", .endOfCharacter = true},
        {.word = 2, .position = 4},
        {.word = 2, .position = 5, .judge = Judge::Wrong},
        {.word = 0, .position = 5, .judge = Judge::Wrong},
    };
    d.finishedColor = white;
    d.currentColor = yellow;
    // Only level five gives its markers captions: "(01)" and "(02)" by word, and "* (02)" for the
    // current one.
    d.finishedCaptions = {"(01)", "(02)"};
    d.currentCaption = "* (02)";
    d.afterWordOne = AfterWordOne::GoesOn;
    d.hints = {
        {{"Image1"}, 3, {"Shape1", "Shape2", "Shape5", "Shape6"}},
        {{"Image2", "Image3", "Image5", "Image8", "Image4"}, 1, {"Shape1", "Shape5"}},
        {{"Image7", "Image6"}, 2, {"Shape2", "Shape6"}},
    };
    d.restColor = 0xFFFF00;
    d.doneNextLabel = {8380};
    d.doneCommand2 = {8260};
    d.typedDoneHides = {"Shape3", "Shape4", "Shape1", "Shape2"};
    // typedDoneHidesTiles is set only in levels five and six.
    d.typedDoneHidesTiles = true;
    return d;
}

// Level six (圭角) has three tiles and four slots, and its next is Form1, which closes the chain
// Form1 to Form6 and back. Image1 fills both positions of word 1. Its first cell therefore keeps
// the tile and number on screen (TileHide::Never, hideNumber false) for the second.
LevelData levelSix() {
    LevelData d{.formName = "Form6", .digit = '6', .characters = {"圭", "角"}, .clientWidth = 10260,
                .clientHeight = 5535, .backgroundWidth = 522, .backgroundHeight = 414, .groundColor = 0x140404, .plateColor = 0xFAD8D8, .previous = "Form5",
                .next = "Form1"};
    d.controls = {
        oval("Shape1", {3000, 0, 1095, 1215}),
        oval("Shape2", {5900, 0, 1095, 1215}),
        frame("Shape3", {1320, 4560, 975, 855}, dash, darkOrange),
        frame("Shape4", {2280, 3840, 855, 1575}, dashDot, darkGreen),
        frame("Shape5", {1680, 2640, 1695, 855}, dash, darkOrange, false),
        frame("Shape6", {2400, 1440, 855, 2295}, dashDot, darkGreen, false),
        label("Label1", {3120, 240, 855, 1095}, "圭", 0, 40),
        label("Label2", {6050, 240, 975, 975}, "角", 0, 40),
        label("Label3", {1560, 4680, 615, 615}, "圭", lightGreen, 25),
        label("Label4", {2400, 4200, 615, 615}, "角", lightGreen, 25),
        marker(0, {1440, 3000, 255, 345}, "01", 0x0080FF, "Comic Sans MS", 12),
        marker(1, {2640, 1200, 300, 345}, "02", 0x0080FF, "Comic Sans MS", 12),
        big("Label7", {1200, 1800, 2535, 2655}, 0xFF00FF, Alignment::Center),
        big("Label8", {5520, 1680, 3135, 2895}, 0xFF00FF, Alignment::Left),
        label("Label5", {240, 2640, 735, 255}, "上一頁", green),
        label("Label6", {3960, 2640, 735, 255}, "下一頁", green),
        button("Command1", {120, 2880, 975, 495}),
        button("Command2", {3840, 2880, 975, 495}),
    };
    standardLines(d.controls);
    d.tiles = {
        {"Image1", {6480, 2160, 615, 615}, "Q1.bmp", "q1.ico", 1},
        {"Image2", {5760, 3600, 615, 615}, "R1.bmp", "r1.ico", 2},
        {"Image3", {7320, 3720, 615, 615}, "I1.bmp", "i1.ico", 3},
    };
    d.numberLabels = "Label10";
    d.numbers = {{6720, 1800, 0}, {6000, 3240, 0}, {7560, 3360, 0}};
    // Picture2 at (2520, 2760) lies on the column x 2520 of Picture3 and Picture4, yet has slot
    // value 1. The Image1 hint below uses 3.
    d.letterSlots = {
        {"Picture1", 1920, 2760, {"Image1", nullptr}, 1}, {"Picture2", 2520, 2760, {"Image1", nullptr}, 1},
        {"Picture3", 2520, 1560, {"Image2", nullptr}, 2}, {"Picture4", 2520, 2160, {"Image3", nullptr}, 2},
    };
    d.characterLabels = {"Label1", "Label2"};
    d.smallNames = {"Label3", "Label4"};
    d.markers = "Label9";
    d.groupFrames = {"Shape3", "Shape4"};
    d.slotFrames = {"Shape5", "Shape6"};
    d.ovals = {"Shape1", "Shape2"};
    d.cells = {
        {.word = 1, .position = 1, .slot = "Picture1", .tile = "Image1", .hideTile = TileHide::Never,
         .hideNumber = false},
        {.word = 1, .position = 2, .slot = "Picture2", .tile = "Image1", .endOfCharacter = true},
        {.word = 2, .position = 1, .slot = "Picture3", .tile = "Image2"},
        {.word = 2, .position = 2, .slot = "Picture4", .tile = "Image3"},
    };
    d.finishedColor = nearWhite;
    d.currentColor = yellow;
    d.afterWordOne = AfterWordOne::EndsIfSwitched;
    d.hints = {
        {{"Image1"}, 3, {"Shape1", "Shape2", "Shape5", "Shape6"}},
        {{"Image2", "Image3"}, 2, {"Shape2", "Shape6"}},
    };
    d.restColor = blue;
    d.doneNextLabel = {8380};
    d.doneCommand2 = {8260};
    d.typedDoneHides = {"Shape3", "Shape4", "Shape1", "Shape2"};
    d.typedDoneHidesTiles = true;
    return d;
}

// Level one (網絡) departs most from the others. Its tiles are picture boxes Picture9 to Picture15,
// its markers are the Label1 array, and its small characters are the Label4 array. Its shape names
// play other roles: group frames Shape1 and Shape4, slot frames Shape3 and Shape2, ovals Shape5
// and Shape6.
LevelData levelOne() {
    LevelData d{.formName = "Form1", .digit = '1', .characters = {"網", "絡"}, .clientWidth = 9360,
                .clientHeight = 5850, .backColor = nearWhite, .backgroundWidth = 630, .backgroundHeight = 428, .groundColor = 0x140B04, .plateColor = 0xFAE6D8,
                .previous = "Form6", .next = "Form2"};
    // upper is built once and copied to lower, so both characters share size 36, bold and centred
    // alignment. lower then changes only its name, rect and caption.
    ControlSpec upper = label("Label2", {2880, 240, 735, 855}, "網", 0, 36);
    upper.bold = true;
    upper.align = Alignment::Center;
    ControlSpec lower = upper;
    lower.name = "Label3";
    lower.rect = {5950, 240, 855, 735};
    lower.caption = "絡";
    // oval() supplies the red fill and hidden state. Each copy then changes only its border style
    // and colour.
    ControlSpec redOval = oval("Shape5", {2760, 0, 975, 1215});
    redOval.border = dashDot;
    redOval.borderColor = red;
    ControlSpec magentaOval = oval("Shape6", {5880, 0, 975, 1215});
    magentaOval.border = dashDotDot;
    magentaOval.borderColor = 0xFF00FF;
    d.controls = {
        redOval,
        magentaOval,
        frame("Shape1", {2280, 3600, 735, 1815}, dash, 0),
        frame("Shape4", {3000, 3600, 1335, 735}, dash, 0),
        frame("Shape3", {1200, 1440, 855, 3495}, dashDot, red, false),
        frame("Shape2", {960, 1680, 3135, 855}, dot, 0xFF00FF, false),
        line("Line3", 0, 1200, 9360, 1200, blue, solid),
        line("Line2", 4920, 1200, 4920, 5520, 0xFF8080, solid),
        line("Line1", 0, 5520, 9360, 5520, windowText, solid),
        upper,
        lower,
        label("Label4", {2280, 4200, 735, 735}, "網", lightGreen, 36, "新細明體", 0),
        label("Label4", {3360, 3600, 735, 735}, "絡", lightGreen, 36, "新細明體", 1),
        {.kind = K::Label, .name = "Label1", .index = 0, .rect = {1440, 4800, 300, 345}, .caption = "01",
         .fore = 0xFFFF00, .font = "Comic Sans MS", .size = 14.25, .autoSize = true},
        {.kind = K::Label, .name = "Label1", .index = 1, .rect = {3840, 1920, 300, 345}, .caption = "02",
         .fore = 0x46A70C, .font = "Comic Sans MS", .size = 14.25, .autoSize = true},
        big("Label7", {1320, 1800, 2775, 2535}, 0xFEABC4, Alignment::Center),
        big("Label8", {5880, 2040, 2895, 2775}, 0xFEABC4, Alignment::Left),
        label("Label5", {240, 2520, 615, 255}, "上一頁", 0),
        label("Label6", {3960, 2520, 615, 255}, "下一頁", 0),
        button("Command1", {120, 2760, 975, 615}),
        button("Command2", {3840, 2760, 975, 615}),
    };
    // tilesArePictureBoxes is set only here, matching tile names that are PictureBox names. The
    // trailing true on Picture9 appears on no other tile.
    d.tilesArePictureBoxes = true;
    d.tiles = {
        {"Picture9", {6360, 1920, 495, 615}, "e2.bmp", "e2.ico", 1, true},
        {"Picture10", {7080, 3000, 495, 615}, "a11.bmp", "a1.ico", 4},
        {"Picture11", {8040, 1920, 495, 615}, "k1.bmp", "k1.ico", 2},
        {"Picture12", {8520, 3240, 495, 615}, "i1.bmp", "i1.ico", 5},
        {"Picture13", {5400, 3240, 495, 615}, "m1.bmp", "m1.ico", 3},
        {"Picture14", {6600, 4200, 495, 615}, "x1.bmp", "x1.ico", 6},
        {"Picture15", {7920, 4200, 495, 615}, "f2.bmp", "f2.ico", 7},
    };
    // Label9 is free in this level because the markers use Label1, so the tile numbers take Label9
    // instead of Label10.
    d.numberLabels = "Label9";
    d.numberSize = 18;
    // Each number stands 120 to the right of and 360 above its tile.
    d.numbers = {{6480, 1560, 0}, {8160, 1560, 0}, {5520, 2880, 0}, {7200, 2640, 0},
                 {8640, 2880, 0}, {6720, 3840, 0xC0FFC0}, {8040, 3840, 0}};
    d.letterSlots = {
        {"Picture1", 1320, 1800, {"Picture9", nullptr}, 3},  {"Picture2", 1920, 1800, {"Picture10", nullptr}, 2},
        {"Picture3", 2520, 1800, {"Picture15", nullptr}, 2}, {"Picture4", 3120, 1800, {"Picture11", nullptr}, 2},
        {"Picture5", 1320, 2400, {"Picture10", nullptr}, 1}, {"Picture6", 1320, 3000, {"Picture12", nullptr}, 1},
        {"Picture7", 1320, 3600, {"Picture13", nullptr}, 1}, {"Picture8", 1320, 4200, {"Picture14", nullptr}, 1},
    };
    d.characterLabels = {"Label2", "Label3"};
    // Both small characters are elements of the Label4 array, so smallIndex picks element 0 or 1.
    // smallLabel(k) reads both vectors at the same k. The other levels use two names and set no
    // smallIndex.
    d.smallNames = {"Label4", "Label4"};
    d.smallIndex = {0, 1};
    d.markers = "Label1";
    d.groupFrames = {"Shape1", "Shape4"};
    d.slotFrames = {"Shape3", "Shape2"};
    d.ovals = {"Shape5", "Shape6"};
    // Picture10 serves word 1 position 2 and word 2 position 1. Its first cell therefore keeps the
    // tile and number on screen for the second use.
    d.cells = {
        {.word = 1, .position = 1, .slot = "Picture1", .tile = "Picture9"},
        {.word = 1, .position = 2, .slot = "Picture5", .tile = "Picture10", .hideTile = TileHide::Never,
         .hideNumber = false},
        {.word = 1, .position = 3, .slot = "Picture6", .tile = "Picture12"},
        {.word = 1, .position = 4, .slot = "Picture7", .tile = "Picture13"},
        {.word = 1, .position = 5, .slot = "Picture8", .tile = "Picture14", .endOfCharacter = true},
        {.word = 2, .position = 1, .slot = "Picture2", .tile = "Picture10"},
        {.word = 2, .position = 2, .slot = "Picture3", .tile = "Picture15"},
        {.word = 2, .position = 3, .slot = "Picture4", .tile = "Picture11", .endOfCharacter = true},
        {.word = 2, .position = 4},
        {.word = 2, .position = 5},
        {.word = 0, .position = 1}, {.word = 0, .position = 2}, {.word = 0, .position = 3},
        {.word = 0, .position = 4}, {.word = 0, .position = 5},
    };
    d.markerStartColor = 0xFFFF00;
    d.finishedColor = 0x46A70C;
    d.currentColor = blue;
    d.afterWordOne = AfterWordOne::Ends;
    // Picture10 fills slots of value 1 and 2, and its hint uses 3 with both ovals and both slot
    // frames.
    d.hints = {
        {{"Picture9", "Picture10"}, 3, {"Shape5", "Shape6", "Shape2", "Shape3"}},
        {{"Picture11", "Picture15"}, 2, {"Shape6", "Shape2"}},
        {{"Picture13", "Picture12", "Picture14"}, 1, {"Shape5", "Shape3"}},
    };
    d.restColor = 0;
    // Both coordinates are given here; y 2520 and 2760 are where Label6 and Command2 already stand
    // in this level's design.
    d.doneNextLabel = {8280, 2520};
    d.doneCommand2 = {8160, 2760};
    // In this level these names are the slot frames Shape3 and Shape2 and the group frames Shape1
    // and Shape4, not the ovals Shape5 and Shape6, unlike levels three to six.
    d.typedDoneHides = {"Shape3", "Shape4", "Shape1", "Shape2"};
    return d;
}

}  // namespace

// Maps a level digit to its table: '3' gives index 2, which is levelThree().
const LevelData& level(char digit) {
    // The function-local static builds all six tables once, on the first call, and C++ runs that
    // initialisation only once even under concurrent first calls. The tables have static storage,
    // so a reference kept in LevelForm::data_ outlives every form.
    static const LevelData levels[6] = {levelOne(), levelTwo(), levelThree(), levelFour(), levelFive(), levelSix()};
    // Any other character, such as '0' or '7', throws std::out_of_range with a message like "no
    // level 7". The tables are still built first on an initial call.
    if (digit < '1' || digit > '6') throw std::out_of_range("no level " + std::string(1, digit));
    // Digits '1' to '6' map to indices 0 to 5, in the order the array lists the levels.
    return levels[digit - '1'];
}

}  // namespace lx::match
