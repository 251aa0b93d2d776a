#pragma once
// The falling-picture fingering drills Form3, Form3a, Form3b and Form3c: one window engine, and a
// table per window for what differs (letters, picture groups, layout, menu names, thresholds).
#include <array>
#include <cstdint>
#include <span>

#include "mixdrill/fingering_tables.h"
#include "mixdrill/window.h"

namespace lx::mixdrill {

struct FingeringDrillTable {
    const char* caption;
    int clientWidth;
    bool maximized;  // otherwise centred, without a maximise button
    forms::Color pictureBack;
    forms::Rect label1, label2, text1;
    bool helpDisabled;  // otherwise locked: either way typing never reaches the help text
    // Menu names.
    const char* fileMenu;
    const char* stopItem;
    int stopShortcut;
    const char* resumeItem;
    const char* exitItem;
    std::array<const char*, 5> levelItems;
    const char* backItem;
    // Level one's cycle of fixed sets; the draws and letters of levels two to five.
    std::span<const fingering::LetterSet> letterSets;
    std::array<fingering::ColumnDraw, 5> draws;
    std::span<const fingering::KeyRun> catalogue;
    // Level-one sets after which a finished set brings the end question, and its text.
    int endThreshold;
    const char* endQuestion;
    bool cycleRestartsAtLoad;  // level one begins at its first set on every opening
    int openingLevel;
    int column1Interval;       // ms that Timer1 gets at every new set
    bool restartShowsScore;    // the score label follows the cost of a restart at once
};

extern const FingeringDrillTable form3Table, form3aTable, form3bTable, form3cTable;

class FingeringDrill : public MixdrillForm {
public:
    FingeringDrill(forms::Application& app, std::string name, Module1& module, const FingeringDrillTable& table);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& keyAscii) override;

    // The level loaders: 1 easylevel, 2 normal, 3 difficult, 4 wnormaload, 5 wrndload.
    void loadLevel(int level);
    void easylevel() { loadLevel(1); }
    void wnormaload() { loadLevel(4); }
    void wrndload() { loadLevel(5); }

    forms::Control& picture(int column) const;  // column 1 to 5
    forms::TimerControl& timer(int column) const;
    // The Top at which column n's picture lands in this window.
    int landingTop(int column) const;
    // The height of the whole window, frame included, in twips.
    int outerHeight() const;

    const FingeringDrillTable& table() const { return table_; }
    std::int16_t columnKey(int column) const { return columnKey_[column - 1]; }
    bool columnAnswered(int column) const { return columnAnswered_[column - 1]; }
    std::int16_t hitCount() const { return hitCount_; }
    std::int16_t roundNumber() const { return roundNumber_; }
    std::int16_t roundsLoaded() const { return roundsLoaded_; }
    std::int16_t currentLevel() const { return currentLevel_; }
    std::int16_t scoreAtLoad() const { return scoreAtLoad_; }
    bool setDone() const { return setDone_; }

    static constexpr int parkTop = 5500;
    static constexpr int step = 50;
    static constexpr int startGate = 500;
    static constexpr std::array<int, 5> columnLeft{840, 2280, 3720, 5160, 6720};
    static constexpr std::array<int, 5> landingLine{1750, 2150, 1950, 1700, 1700};

protected:
    void design() override;

private:
    void columnTick(int column);
    void judgeFallingKey();
    void resetColumns();
    void restartSet();
    void endTest();
    void newSet();  // resetColumns, then the loader of currentLevel
    void showScore();
    void setTimers(bool on);
    void setIntervals(int ms);
    void leave();

    const FingeringDrillTable& table_;
    std::array<std::int16_t, 5> columnKey_{};
    std::array<bool, 5> columnAnswered_{};
    std::array<std::int16_t, 6> savedKey_{};
    std::int16_t lastKey_ = 0;
    std::int16_t hitCount_ = 0;
    bool setDone_ = true;
    bool advanceRound_ = true;
    std::int16_t roundsLoaded_ = 0;
    std::int16_t roundNumber_ = 0;
    std::int16_t currentLevel_ = 1;
    std::int16_t scoreAtLoad_ = 0;
};

}  // namespace lx::mixdrill
