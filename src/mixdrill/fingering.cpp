/*
 * Runs a falling-letter fingering drill: five picture columns drop down the window, each moved by
 * its own timer, and the learner presses the key matching a column's letter before it lands. One
 * class serves four windows, and their layout, menu names, letter sets, random draws and end rules
 * come from the FingeringDrillTable each is given. loadLevel fills the columns and their keys,
 * columnTick moves them, judgeFallingKey scores each key press, and endTest decides when a set is
 * complete and what follows. The score is kept in module_.score.
 */
#include "mixdrill/fingering.h"

#include <algorithm>
#include <cstdio>

namespace lx::mixdrill {

using namespace lx::forms;

namespace {

constexpr Color highlightTextSystemColor = 0x8000000E;
constexpr Color blue = 0xFF0000;

constexpr const char* helpText =
    "F4：字母形狀\r\nF5：筆劃組合 \r\n+ 字母提示\r\nF6：只現筆劃\r\n組合\r\nF7：全字形 + \r\n筆劃組合 + 字\r\n母提示\r\n"
    "F8：全字形 + \r\n筆劃組合\r\n";

// The frame a window had on the 800 by 600 desktop, in twips: caption, menu bar and sizing
// borders of a normal window; a maximised one filled the screen above the taskbar, its borders
// beyond the screen's edges.
constexpr int normalFrameHeight = (18 + 19 + 2 * 4) * 15;
// Twips count 15 per pixel here. A normal frame adds (18 + 19 + 8) * 15 = 675 twips to the client
// height, and a maximised window counts as (600 - 28 + 8) * 15 = 8700 twips tall.
constexpr int maximizedOuterHeight = (600 - 28 + 2 * 4) * 15;

}  // namespace

// The tables vary the shared settings. form3Table and form3aTable open maximised and the other two
// centred; endThreshold ranges from 9 to 59 sets; only form3cTable opens at level 2 and steps
// column 1 every 100 ms.
const FingeringDrillTable form3Table{
    .caption = "第一組字母的指法練習",
    .clientWidth = 9480,
    .maximized = true,
    .pictureBack = highlightTextSystemColor,
    .label1 = {8040, 240, 1095, 495},
    .label2 = {7920, 1080, 1215, 495},
    .text1 = {7700, 1680, 1600, 2500},
    .helpDisabled = false,
    .fileMenu = "file",
    .stopItem = "stop",
    .stopShortcut = keys::F11,
    .resumeItem = "undo",
    .exitItem = "exit",
    .levelItems = {"level1", "level2", "level3", "four", "five"},
    .backItem = "contentpg",
    .letterSets = fingering::groupOneSets,
    .draws = {{{1, 7, 1}, {1, 7, 8}, {1, 7, 15}, {1, 7, 22}, {1, 11, 29}}},
    .catalogue = fingering::mixedCatalogue,
    .endThreshold = 9,
    .endQuestion = "是否結束此練習?",
    .cycleRestartsAtLoad = true,
    .openingLevel = 1,
    .column1Interval = 10,
    .restartShowsScore = true,
};

// With cycleRestartsAtLoad false, Form_Load leaves roundNumber_ as it is, so level 1 carries on
// from its current value.
const FingeringDrillTable form3aTable{
    .caption = "第二組字母的指法練習",
    .clientWidth = 9480,
    .maximized = true,
    .pictureBack = colors::nearWhite,
    .label1 = {7800, 240, 1095, 495},
    .label2 = {7800, 1080, 1215, 495},
    .text1 = {7560, 1920, 1600, 2500},
    .helpDisabled = false,
    .fileMenu = "file",
    .stopItem = "tempstop",
    .stopShortcut = keys::F11,
    .resumeItem = "undo",
    .exitItem = "exit",
    .levelItems = {"easy", "normal", "high", "four", "five"},
    .backItem = "choice",
    .letterSets = fingering::groupTwoSets,
    .draws = {{{2, 12, 1}, {2, 12, 13}, {2, 21, 25}, {2, 25, 46}, {2, 19, 71}}},
    .catalogue = fingering::mixedCatalogue,
    .endThreshold = 19,
    .endQuestion = "結束此練習?",
    .cycleRestartsAtLoad = false,
    .openingLevel = 1,
    .column1Interval = 10,
    .restartShowsScore = true,
};

// This is the only table using thirdGroupCatalogue for its keys. With restartShowsScore false, the
// point a restart takes is not shown until the next showScore.
const FingeringDrillTable form3bTable{
    .caption = "第三組字母的指法練習",
    .clientWidth = 9420,
    .maximized = false,
    .pictureBack = colors::nearWhite,
    .label1 = {8040, 240, 1095, 495},
    .label2 = {8040, 1080, 1215, 495},
    .text1 = {7560, 1800, 1600, 2500},
    .helpDisabled = true,
    .fileMenu = "file",
    .stopItem = "tempstop",
    .stopShortcut = keys::F12,
    .resumeItem = "undo",
    .exitItem = "exit",
    .levelItems = {"easy", "normal", "high", "four", "five"},
    .backItem = "contentpg",
    .letterSets = fingering::groupThreeSets,
    .draws = {{{3, 43, 1}, {4, 48, 1}, {5, 28, 0}, {5, 30, 28}, {5, 42, 58}}},
    .catalogue = fingering::thirdGroupCatalogue,
    .endThreshold = 31,
    .endQuestion = "結束此練習?",
    .cycleRestartsAtLoad = false,
    .openingLevel = 1,
    .column1Interval = 10,
    .restartShowsScore = false,
};

const FingeringDrillTable form3cTable{
    .caption = "綜合練習",
    .clientWidth = 9480,
    .maximized = false,
    .pictureBack = colors::nearWhite,
    .label1 = {8040, 240, 1095, 495},
    .label2 = {7920, 1080, 1215, 495},
    .text1 = {7680, 2040, 1600, 2500},
    .helpDisabled = true,
    .fileMenu = "File",
    .stopItem = "tempstop",
    .stopShortcut = keys::F12,
    .resumeItem = "booting",
    .exitItem = "Exit",
    .levelItems = {"easy", "normal", "high", "four", "five"},
    .backItem = "contentpg",
    .letterSets = fingering::mixedSets,
    .draws = {{{1, 39, 1}, {2, 89, 1}, {3, 43, 1}, {4, 48, 1}, {5, 100, 0}}},
    .catalogue = fingering::mixedCatalogue,
    .endThreshold = 59,
    .endQuestion = "結束此練習?",
    .cycleRestartsAtLoad = true,
    .openingLevel = 2,
    .column1Interval = 100,
    .restartShowsScore = false,
};

FingeringDrill::FingeringDrill(Application& app, std::string name, Module1& module, const FingeringDrillTable& table)
    : MixdrillForm(app, std::move(name), module), table_(table) {}

Control& FingeringDrill::picture(int column) const { return get("Picture" + std::to_string(column)); }
TimerControl& FingeringDrill::timer(int column) const { return get<TimerControl>("Timer" + std::to_string(column)); }

// A maximised window uses the fixed 8700 twips. Otherwise the frame is added to the client height,
// so 6510 + 675 gives 7185.
int FingeringDrill::outerHeight() const {
    return table_.maximized ? maximizedOuterHeight : clientHeight() + normalFrameHeight;
}

// A column stops once its top reaches this value, which is its landingLine distance above the
// outer bottom.
int FingeringDrill::landingTop(int column) const { return outerHeight() - landingLine[column - 1]; }

void FingeringDrill::design() {
    const FingeringDrillTable& t = table_;
    setCaption(t.caption);
    setClientSize(t.clientWidth, 6510);
    setBackColor(colors::nearWhite);
    if (t.maximized) {
        setWindowState(WindowState::Maximized);
    } else {
        setStartPosition(StartPosition::CenterScreen);
        setMaxButton(false);
    }

    for (int n = 1; n <= 5; ++n) {
        auto& p = place<PictureBox>(*this, "Picture" + std::to_string(n), {columnLeft[n - 1], 240, 615, 615});
        p.setBackColor(t.pictureBack);
        p.setTabIndex(n - 1);
    }
    auto& caption = place<Label>(*this, "Label1", t.label1);
    caption.setCaption("分數：");
    caption.setFont(font(18));
    caption.setForeColor(blue);
    caption.setBackOpaque(false);
    auto& scoreLabel = place<Label>(*this, "Label2", t.label2);
    scoreLabel.setFont(font(17.25, false, "MS Serif"));
    scoreLabel.setForeColor(colors::magenta);
    scoreLabel.setBackOpaque(false);
    auto& help = place<TextBox>(*this, "Text1", t.text1);
    help.setMultiLine(true);
    help.setFont(font(12));
    help.setText(helpText);
    // Typing is the drill's: a help text with the focus would take the letters in.
    if (t.helpDisabled)
        help.setEnabled(false);
    else
        help.setLocked(true);
    for (int n = 1; n <= 5; ++n) {
        auto& timer = place<TimerControl>(*this, "Timer" + std::to_string(n), {});
        timer.setEnabled(false);
        timer.Timer = [this, n] { columnTick(n); };
    }

    // Stop is F11 or F12 by table and resume is F9. The levels are F4 to F8, as the help text
    // lists, and quick and slow are F2 and F3.
    auto& file = addMenu(t.fileMenu, "檔案[&F]");
    file.add(t.stopItem, "暫停", [this] { setTimers(false); }).setShortcut(t.stopShortcut);
    file.add(t.resumeItem, "復原", [this] { setTimers(true); }).setShortcut(keys::F9);
    file.add(t.exitItem, "結束[&X]", [this] { app().end(); });
    auto& levels = addMenu("difficult", "難度[&D]");
    constexpr const char* levelCaptions[] = {"一", "二", "三", "四", "五"};
    for (int level = 1; level <= 5; ++level) {
        // A level choice resets the columns, keeping them while a set is in progress, and loads
        // that level at once.
        levels.add(t.levelItems[static_cast<std::size_t>(level - 1)], levelCaptions[level - 1], [this, level] {
                  resetColumns();
                  loadLevel(level);
              }).setShortcut(keys::F4 + level - 1);
    }
    auto& speed = addMenu("speed", "速度[&A]");
    // setIntervals changes all five timers, but resetColumns puts timer 1 back to column1Interval
    // at each new set.
    speed.add("quick", "快", [this] { setIntervals(10); }).setShortcut(keys::F2);
    speed.add("slow", "慢", [this] { setIntervals(100); }).setShortcut(keys::F3);
    addMenu(t.backItem, "選擇練習[&S]", [this] { leave(); });
}

void FingeringDrill::Form_Load() {
    showScore();
    // A No to the end question restores this score, so every point earned since load is dropped
    // then.
    scoreAtLoad_ = module_.score;
    setDone_ = true;
    // With cycleRestartsAtLoad, level 1 begins again at the first letter set once loadLevel
    // advances the count.
    if (table_.cycleRestartsAtLoad) roundNumber_ = 0;
    hitCount_ = 0;
    roundsLoaded_ = 0;
    advanceRound_ = true;
    savedKey_.fill(0);
    // Intervals start at 100 ms, and resetColumns then gives timer 1 column1Interval.
    setIntervals(100);
    timer(1).setEnabled(true);
    for (int n = 2; n <= 5; ++n) timer(n).setEnabled(false);
    resetColumns();
    loadLevel(table_.openingLevel);
}

// Key preview lets the window see key presses before any control with the focus does.
void FingeringDrill::Form_Activate() { setKeyPreview(true); }

// Every key press is judged, so any key other than a column's letter counts as a miss.
void FingeringDrill::Form_KeyPress(int& keyAscii) {
    lastKey_ = static_cast<std::int16_t>(keyAscii);
    judgeFallingKey();
}

void FingeringDrill::loadLevel(int level) {
    currentLevel_ = static_cast<std::int16_t>(level);
    if (level == 1) {
        if (advanceRound_) {
            // The round moves on only while advanceRound_ is set, and it wraps to 1 past the last
            // set: with 3 sets, 3 becomes 4 and then 1.
            roundNumber_ = saturatingAdd(roundNumber_, 1);
            if (roundNumber_ > static_cast<int>(table_.letterSets.size()) || roundNumber_ < 1) roundNumber_ = 1;
            advanceRound_ = false;
        }
        const fingering::LetterSet& set = table_.letterSets[static_cast<std::size_t>(roundNumber_ - 1)];
        for (int n = 1; n <= 5; ++n) {
            const std::string_view variant = set[static_cast<std::size_t>(n - 1)];
            picture(n).setPicture(pictureOrEmpty(dataPath(std::string(variant) + ".bmp")));
            // A column's key is the first character of its picture's name.
            columnKey_[n - 1] = static_cast<std::int16_t>(variant[0]);
        }
        // roundsLoaded_ grows only on level-1 loads, so endTest reaches endThreshold only through
        // level-1 sets.
        roundsLoaded_ = saturatingAdd(roundsLoaded_, 1);
    } else {
        // The generator was seeded once when the program started; seeding it again from the clock
        // at every set would repeat the same draws within a clock tick.
        std::array<int, 5> numbers{};
        for (std::size_t k = 0; k < 5; ++k) {
            const fingering::ColumnDraw& d = table_.draws[k];
            // A draw lands in first to first + span - 1. With span 7 and first 1, a value of 0.5
            // gives int(3.5) + 1 = 4. The clamp holds both bounds whatever next() returns.
            numbers[k] = std::clamp(static_cast<int>(app().random().next() * d.span) + d.first, d.first,
                                    d.first + d.span - 1);
        }
        for (int n = 1; n <= 5; ++n) {
            const std::size_t k = static_cast<std::size_t>(n - 1);
            char file[32];
            // The name joins the level's prefix, the group, the number as two digits and, for
            // hinted levels, a w. Group 1 and number 4 give the prefix followed by 104w.bmp.
            std::snprintf(file, sizeof file, "add\\%s%d%02d%s.bmp", std::string(fingering::picturePrefix(level)).c_str(),
                          table_.draws[k].group, numbers[k], fingering::pictureHinted(level) ? "w" : "");
            picture(n).setPicture(pictureOrEmpty(dataPath(file)));
        }
        for (std::size_t k = 0; k < 5; ++k)
            columnKey_[k] = fingering::keyOf(table_.catalogue, table_.draws[k].group, numbers[k]);
    }
    // A restart gives the hit columns the keys of the set on the board, also when a level was
    // chosen in the middle of a set.
    for (std::size_t k = 0; k < 5; ++k) savedKey_[k] = columnKey_[k];
}

void FingeringDrill::columnTick(int n) {
    Control& pic = picture(n);
    // A column moves only once the one before it has passed startGate, so the five drop one after
    // another.
    if (n == 1 || picture(n - 1).top() >= startGate) {
        if (!columnAnswered_[static_cast<std::size_t>(n - 1)]) {
            pic.setVisible(true);
            // Each step of an unanswered column enables the next column's timer, and column 5
            // re-enables its own. An answered column keeps falling hidden without waking the next
            // one.
            timer(std::min(n + 1, 5)).setEnabled(true);
        }
        pic.move(pic.left(), pic.top() + step);
    }
    // On landing the column's timer stops and the picture parks at parkTop. Landing neither scores
    // nor costs anything here.
    if (pic.top() >= landingTop(n)) {
        timer(n).setEnabled(false);
        pic.move(pic.left(), parkTop);
    }
}

void FingeringDrill::judgeFallingKey() {
    const int k = lastKey_;
    int hit = 0;
    for (int n = 1; n <= 5 && !hit; ++n) {
        const int key = columnKey_[static_cast<std::size_t>(n - 1)];
        // The pressed code matches a column key either equal to it or 32 above it, so A (65)
        // matches a column keyed a (97). A hit column's key is 0 and cannot match again, and the
        // lowest matching column wins.
        if (key != 0 && (key == k || key == k + 32)) hit = n;
    }
    if (hit) {
        const std::size_t c = static_cast<std::size_t>(hit - 1);
        playData("mat.wav");
        // The key is saved before it is cleared, so a restart can put it back.
        savedKey_[c] = columnKey_[c];
        columnKey_[c] = 0;
        if (columnAnswered_[c]) {
            // A column hit before a level change mid-set: the new set starts again from the top.
            for (std::size_t j = 0; j < 5; ++j)
                if (columnAnswered_[j]) columnKey_[j] = savedKey_[j];
            restartSet();
            return;
        }
        showScore();
        picture(hit).setVisible(false);
        columnAnswered_[c] = true;
        setDone_ = false;
        hitCount_ = saturatingAdd(hitCount_, 1);
        endTest();
        return;
    }
    // A miss costs one point here and another in restartSet, two in all, and the answered columns
    // get their keys back.
    hitCount_ = 0;
    module_.score = saturatingAdd(module_.score, -1);
    showScore();
    playData("mer.wav");
    app().msgBox("對不起! 答錯了!! 再來一次吧!!!", MsgButtons::OK, MsgIcon::Critical, "注意");
    for (std::size_t j = 0; j < 5; ++j)
        if (columnAnswered_[j]) columnKey_[j] = savedKey_[j];
    restartSet();
}

void FingeringDrill::endTest() {
    // A set is complete only when five hits in a row fill all five columns. Any miss or restart
    // sets hitCount_ back to 0.
    const bool complete = hitCount_ == 5 && std::all_of(columnAnswered_.begin(), columnAnswered_.end(), [](bool a) { return a; });
    if (!complete) return;
    if (roundsLoaded_ >= table_.endThreshold) {
        module_.score = saturatingAdd(module_.score, 5);
        showScore();
        if (app().msgBox(table_.endQuestion, MsgButtons::YesNo, MsgIcon::Information, "全中", 1) == MsgResult::Yes) {
            leave();
            return;
        }
        // No restores the score from load, which drops the 5 just added, and starts the count
        // again at 1 with a fresh set.
        module_.score = scoreAtLoad_;
        showScore();
        roundsLoaded_ = 1;
        advanceRound_ = true;
        setDone_ = true;
        newSet();
        return;
    }
    setDone_ = true;
    playData("tada.wav");
    app().msgBox("對了! 下一組", MsgButtons::OK, MsgIcon::Information, "正確");
    advanceRound_ = true;
    module_.score = saturatingAdd(module_.score, 5);
    showScore();
    newSet();
}

void FingeringDrill::newSet() {
    resetColumns();
    loadLevel(currentLevel_);
}

// Always restarts the timers with column 1 alone running and marks the round to advance; only a
// finished set is also cleared.
void FingeringDrill::resetColumns() {
    TimerControl& first = timer(1);
    first.setInterval(table_.column1Interval);
    first.setEnabled(true);
    for (int n = 2; n <= 5; ++n) timer(n).setEnabled(false);
    hitCount_ = 0;
    advanceRound_ = true;
    // While a set is in progress (setDone_ is false after a hit), the pictures, their positions
    // and the answered flags stay. This is how a level change mid-set keeps its hit columns.
    if (!setDone_) return;
    savedKey_.fill(0);
    for (int n = 1; n <= 5; ++n) {
        picture(n).setVisible(false);
        columnAnswered_[static_cast<std::size_t>(n - 1)] = false;
        picture(n).move(columnLeft[static_cast<std::size_t>(n - 1)], 0);
    }
}

void FingeringDrill::restartSet() {
    TimerControl& first = timer(1);
    // A restart always steps column 1 every 10 ms, whatever speed was chosen. It then clears every
    // answered flag, returns all pictures to the top and takes a point.
    first.setInterval(10);
    first.setEnabled(true);
    hitCount_ = 0;
    columnAnswered_.fill(false);
    for (int n = 1; n <= 5; ++n) {
        picture(n).setVisible(false);
        picture(n).move(columnLeft[static_cast<std::size_t>(n - 1)], 0);
    }
    module_.score = saturatingAdd(module_.score, -1);
    if (table_.restartShowsScore) showScore();
}

void FingeringDrill::showScore() { get("Label2").setCaption(std::to_string(module_.score)); }

void FingeringDrill::setTimers(bool on) {
    for (int n = 1; n <= 5; ++n) timer(n).setEnabled(on);
}

void FingeringDrill::setIntervals(int ms) {
    for (int n = 1; n <= 5; ++n) timer(n).setInterval(ms);
}

// Unloads the drill and shows the menu window again.
void FingeringDrill::leave() {
    unload();
    app().form("coverpage").show();
}

}  // namespace lx::mixdrill
