// The falling-picture fingering drills Form3, Form3a, Form3b and Form3c, driven through the menu,
// the keyboard and the manual clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>

#include "build_paths.h"
#include "common/glyphs.h"
#include "mix_world.h"
#include "mixdrill/fingering.h"

namespace lx::mixdrill::testing {
namespace {

// Pairs the menu form's option button with the name of the drill form it opens.
struct Drill {
    const char* option;
    const char* form;
};
constexpr Drill form3{"Option2", "Form3"}, form3a{"Option3", "Form3a"}, form3b{"Option4", "Form3b"},
    form3c{"Option5", "Form3c"};

// The sound and picture files are written before start(), so the drills find them when they load.
struct FingerWorld : MixWorld {
    FingerWorld() {
        for (const char* f : {"mat.wav", "tada.wav"}) h.root.write(std::string("disc/lxtyp/") + f);
        writeAddPictures();
        start();
    }
    // Returns the drill form after choosing its option on the menu form.
    FingeringDrill& open(const Drill& d) {
        choose(d.option);
        return h.app.form<FingeringDrill>(d.form);
    }
    // A column whose key is 0, as an answered column is, shows as '-', so "a-hop" means column 2
    // is done.
    static std::string keys(const FingeringDrill& f) {
        std::string s;
        for (int n = 1; n <= 5; ++n) s += f.columnKey(n) ? static_cast<char>(f.columnKey(n)) : '-';
        return s;
    }
    // Types the key of every column, left to right: a finished set.
    void hitAll(FingeringDrill& f) { type(keys(f)); }
    // Clicks a menu item of the drill by its name.
    void pick(FingeringDrill& f, const char* item) { h.app.menuClick(f, item); }
    static std::string scoreShown(const FingeringDrill& f) { return f.get("Label2").caption(); }
    // Random fractions that draw the given picture numbers in the five columns.
    void draw(const FingeringDrill& f, std::array<int, 5> numbers) {
        std::vector<double> u;
        for (std::size_t k = 0; k < 5; ++k) {
            const auto& d = f.table().draws[k];
            // The +0.5 puts the fraction at the middle of the number's share of the range from
            // first to first+span. For first 1 and span 40, number 7 gives 6.5/40 = 0.1625.
            u.push_back((numbers[k] - d.first + 0.5) / d.span);
        }
        // The five fractions are given in column order, one per column.
        h.random = ScriptedRandom({u[0], u[1], u[2], u[3], u[4]});
    }
    // For every number of groups 1 to 5, this writes four files: gp and wgp, each with and without
    // a trailing w. Group 1 number 7 gives gp107.bmp, gp107w.bmp, wgp107.bmp and wgp107w.bmp; %02d
    // pads the number to two digits.
    void writeAddPictures() {
        for (int g = 1; g <= 5; ++g)
            for (int n = fingering::pictureNumbers[g].first; n <= fingering::pictureNumbers[g].last; ++n)
                for (const char* kind : {"gp", "wgp"})
                    for (const char* hint : {"", "w"}) {
                        char name[40];
                        std::snprintf(name, sizeof name, "disc/lxtyp/add/%s%d%02d%s.bmp", kind, g, n, hint);
                        h.root.write(name);
                    }
    }
};

// Form3c opens at level two with its first column at 100 ms, and the other drills open at level
// one with 10 ms. In every drill, columns 2 to 5 wait, disabled, at 100 ms.
TEST(FingeringOpening, EachMenuEntryOpensItsDrill) {
    struct Case {
        Drill drill;
        const char* caption;
        int level;
        const char* keys;  // with the scripted draws of 0.5 at level two
        int column1Interval;
        bool maximized;
    };
    const Case cases[] = {
        {form3, "第一組字母的指法練習", 1, "aghop", 10, true},
        {form3a, "第二組字母的指法練習", 1, "tybnu", 10, true},
        {form3b, "第三組字母的指法練習", 1, "bdkxu", 10, false},
        {form3c, "綜合練習", 2, "hfkly", 100, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world, because opening a drill unloads the menu form.
        FingerWorld w;
        w.module.score = 7;
        FingeringDrill& f = w.open(c.drill);
        SCOPED_TRACE(c.drill.form);
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(w.menu().isLoaded());
        EXPECT_EQ(f.caption(), c.caption);
        EXPECT_EQ(f.currentLevel(), c.level);
        EXPECT_EQ(FingerWorld::keys(f), c.keys);
        // Only a drill that opens at level one loads a round at once; Form3c loads none.
        EXPECT_EQ(f.roundsLoaded(), c.level == 1 ? 1 : 0);
        EXPECT_EQ(FingerWorld::scoreShown(f), "7");
        // The score at load is kept, and a No to the end question later returns to it.
        EXPECT_EQ(f.scoreAtLoad(), 7);
        EXPECT_TRUE(f.timer(1).enabled());
        EXPECT_EQ(f.timer(1).interval(), c.column1Interval);
        for (int n = 2; n <= 5; ++n) {
            EXPECT_FALSE(f.timer(n).enabled());
            EXPECT_EQ(f.timer(n).interval(), 100);
        }
        EXPECT_EQ(f.windowState() == WindowState::Maximized, c.maximized);
        for (int n = 1; n <= 5; ++n) EXPECT_FALSE(f.picture(n).visible());
        EXPECT_TRUE(f.get("Text1").text().starts_with("F4：字母形狀\r\nF5：筆劃組合 \r\n"));
    }
}

TEST(FingeringOpening, MenusAndShortcuts) {
    FingerWorld w;
    FingeringDrill& f = w.open(form3a);
    EXPECT_EQ(f.findMenu("choice")->caption(), "選擇練習[&S]");
    const MenuItem* file = f.findMenu("file");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->children()[0]->name(), "tempstop");
    EXPECT_EQ(file->children()[0]->shortcut(), keys::F11);
    EXPECT_EQ(f.findMenu("difficult")->children()[2]->name(), "high");
    // F5 reaches level two only as the menu's shortcut.
    w.h.app.typeKey(keys::F5);
    EXPECT_EQ(f.currentLevel(), 2);
    EXPECT_TRUE(w.takeMessages().empty());

    FingerWorld v;
    FingeringDrill& c = v.open(form3c);
    EXPECT_EQ(c.findMenu("File")->children()[1]->name(), "booting");
    EXPECT_EQ(c.findMenu("File")->children()[0]->shortcut(), keys::F12);
}

// Column 2 stays hidden at the top until column 1 reaches the gate at 500. A landed column is
// parked at parkTop with its timer off, and it still counts as a target.
TEST(FingeringFall, ColumnsStartInTurnAndLand) {
    FingerWorld w;
    FingeringDrill& f = w.open(form3);
    // The timers tick no faster than every 55 ms: column 1 moves 50 twips a tick.
    w.advance(55);
    EXPECT_TRUE(f.picture(1).visible());
    EXPECT_EQ(f.picture(1).top(), 50);
    EXPECT_TRUE(f.timer(2).enabled());
    w.advance(440);  // column 1 at 450 after nine ticks: column 2 waits, hidden, at the top
    EXPECT_EQ(f.picture(1).top(), 450);
    EXPECT_EQ(f.picture(2).top(), 0);
    EXPECT_FALSE(f.picture(2).visible());
    w.advance(105);  // column 1 at 500 since 550 ms: column 2's tick at 600 ms sees it at the gate
    EXPECT_EQ(f.picture(1).top(), 500);
    EXPECT_TRUE(f.picture(2).visible());
    EXPECT_EQ(f.picture(2).top(), 50);
    // Column 1 lands at the window's outer height less 1750, and is parked at 5500, still visible.
    const int landing = f.landingTop(1);
    // Ticks are 55 ms and 50 twips each, so landing needs ceil(landing/50) ticks. A landing of
    // 6000 gives 120 ticks, or 6600 ms.
    w.advance(55LL * ((landing + 49) / 50));
    EXPECT_EQ(f.picture(1).top(), FingeringDrill::parkTop);
    EXPECT_FALSE(f.timer(1).enabled());
    EXPECT_TRUE(f.picture(1).visible());
    EXPECT_TRUE(w.takeMessages().empty()) << "landing is no miss";
    EXPECT_EQ(w.module.score, 0);
    // A landed picture's key still hits it.
    w.type('a');
    EXPECT_FALSE(f.picture(1).visible());
    EXPECT_TRUE(f.columnAnswered(1));
}

// A pause stops the movement but not the judging; undo re-enables all five timers; slow and quick
// set all five intervals.
TEST(FingeringFall, PauseResumeAndSpeeds) {
    FingerWorld w;
    FingeringDrill& f = w.open(form3);
    w.advance(100);
    w.pick(f, "stop");
    const int top = f.picture(1).top();
    w.advance(1000);
    EXPECT_EQ(f.picture(1).top(), top);
    w.type('g');  // judged while paused: column 2's key
    EXPECT_TRUE(f.columnAnswered(2));
    // A miss restarts column 1 at the top, with its timer running even while paused.
    w.type('1');  // a miss starts column 1 again although paused
    EXPECT_TRUE(f.timer(1).enabled());
    EXPECT_EQ(f.picture(1).top(), 0);
    w.pick(f, "undo");
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(f.timer(n).enabled());
    w.pick(f, "slow");
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(f.timer(n).interval(), 100);
    w.pick(f, "quick");
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(f.timer(n).interval(), 10);
    w.pick(f, "slow");
    // Starting a new set resets only column 1's interval, to 10 ms here.
    w.pick(f, "level1");  // a new set: column 1 back to 10 ms, the others keep 100
    EXPECT_EQ(f.timer(1).interval(), 10);
    EXPECT_EQ(f.timer(2).interval(), 100);

    // The mixed drill starts every new set's column 1 at 100 ms, and a restart at 10 ms.
    FingerWorld v;
    FingeringDrill& c = v.open(form3c);
    // After quick, every column is at 10 ms; normal starts a new set whose column 1 runs at 100
    // ms.
    v.pick(c, "quick");
    v.pick(c, "normal");
    EXPECT_EQ(c.timer(1).interval(), 100);
    EXPECT_EQ(c.timer(2).interval(), 10);
    // A miss restarts column 1 at 10 ms in the mixed drill.
    v.type('9');
    EXPECT_EQ(c.timer(1).interval(), 10);
}

TEST(FingeringJudge, RightKeysWrongKeysAndAFinishedSet) {
    FingerWorld w;
    w.module.score = 10;
    FingeringDrill& f = w.open(form3);
    const std::string help = f.get("Text1").text();
    w.advance(300);
    w.takeSounds();
    w.h.app.typeKey('A', 'A');  // the capital letter counts as its key
    EXPECT_TRUE(f.columnAnswered(1));
    EXPECT_FALSE(f.picture(1).visible());
    EXPECT_EQ(f.columnKey(1), 0);
    EXPECT_EQ(w.takeSounds(), std::vector<std::string>{"mat.wav"});
    w.type("gh");
    // Three hits leave the score at 10, because points come only with a finished set.
    EXPECT_EQ(f.hitCount(), 3);
    EXPECT_EQ(w.module.score, 10);
    w.takeSounds();

    // A wrong key costs 1 at once and 1 for the restart; the set falls again whole.
    w.type(' ');
    EXPECT_EQ(w.takeMessages(), std::vector<std::string>{"對不起! 答錯了!! 再來一次吧!!!"});
    EXPECT_EQ(w.takeSounds(), std::vector<std::string>{"mer.wav"});
    EXPECT_EQ(w.module.score, 8);
    EXPECT_EQ(FingerWorld::scoreShown(f), "8");
    EXPECT_EQ(FingerWorld::keys(f), "aghop");
    EXPECT_EQ(f.hitCount(), 0);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(f.columnAnswered(n));
        EXPECT_FALSE(f.picture(n).visible());
        EXPECT_EQ(f.picture(n).top(), 0);
        EXPECT_EQ(f.picture(n).left(), FingeringDrill::columnLeft[static_cast<std::size_t>(n - 1)]);
    }
    // Hitting a column twice is a miss once its key is spent.
    w.type("aa");
    EXPECT_EQ(w.module.score, 6);
    w.takeMessages();
    w.takeSounds();

    w.type("aghop");
    EXPECT_EQ(w.takeMessages(), std::vector<std::string>{"對了! 下一組"});
    EXPECT_EQ(w.takeSounds().back(), "tada.wav");
    // A finished set is worth 5: 6 + 5 = 11.
    EXPECT_EQ(w.module.score, 11);
    EXPECT_EQ(FingerWorld::scoreShown(f), "11");
    EXPECT_EQ(f.roundNumber(), 2);
    EXPECT_EQ(FingerWorld::keys(f), "ugdah");
    EXPECT_FALSE(f.picture(1).visible());
    // The next set's column 1 starts at 10 ms.
    EXPECT_EQ(f.timer(1).interval(), 10);
    EXPECT_EQ(f.get("Text1").text(), help) << "typing never reaches the help text";
}

// When one letter is in two columns, each press answers one column, the leftmost unanswered one
// first.
TEST(FingeringJudge, ALetterInTwoColumnsTakesTwoPresses) {
    FingerWorld w;
    FingeringDrill& f = w.open(form3);
    w.pick(f, "level1");
    w.pick(f, "level1");  // round 3: g in columns 1 and 5
    EXPECT_EQ(FingerWorld::keys(f), "ghudg");
    w.type('g');
    EXPECT_TRUE(f.columnAnswered(1));
    EXPECT_FALSE(f.columnAnswered(5));
    w.type('g');
    EXPECT_TRUE(f.columnAnswered(5));
}

// After threshold−1 finished sets, the next one asks the end question in a box titled 全中 instead
// of the usual message.
TEST(FingeringEnd, TheQuestionComesAfterTheLevelOneSets) {
    struct Case {
        Drill drill;
        int threshold;
        const char* question;
    };
    const Case cases[] = {{form3, 9, "是否結束此練習?"}, {form3a, 19, "結束此練習?"}, {form3b, 31, "結束此練習?"},
                          {form3c, 59, "結束此練習?"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drill.form);
        FingerWorld w;
        w.module.score = 3;
        FingeringDrill& f = w.open(c.drill);
        if (f.currentLevel() != 1) w.pick(f, "easy");
        // Each finished set shows its own box and adds 5, so the score is 3 + 5·(threshold−1).
        for (int set = 1; set < c.threshold; ++set) w.hitAll(f);
        EXPECT_EQ(w.takeMessages().size(), static_cast<std::size_t>(c.threshold - 1));
        EXPECT_EQ(w.module.score, 3 + 5 * (c.threshold - 1));
        EXPECT_EQ(f.roundNumber(), c.threshold);
        // The answer is queued before the set that asks the question.
        w.h.boxes.answer(MsgResult::No);
        w.hitAll(f);
        ASSERT_EQ(w.h.boxes.asked.size(), 1u);
        EXPECT_EQ(w.h.boxes.asked[0].text, c.question);
        EXPECT_EQ(w.h.boxes.asked[0].title, "全中");
        w.takeMessages();
        // No: back to the score at opening, and on with the cycle.
        EXPECT_EQ(w.module.score, 3);
        EXPECT_EQ(f.roundNumber(), 1);
        EXPECT_EQ(f.roundsLoaded(), 2);
        EXPECT_TRUE(f.isVisible());
        // After No, the question comes one set sooner, after threshold−2 sets. For Form3, 7 sets
        // then the eighth asks.
        for (int set = 2; set < c.threshold; ++set) w.hitAll(f);
        EXPECT_EQ(w.takeMessages().size(), static_cast<std::size_t>(c.threshold - 2));
        w.h.boxes.answer(MsgResult::Yes);
        w.hitAll(f);
        EXPECT_EQ(w.takeMessages(), std::vector<std::string>{c.question});
        // Yes: back to the menu with the points kept.
        EXPECT_FALSE(f.isLoaded());
        EXPECT_TRUE(w.menu().isVisible());
        // On Yes, the score is 3 + 5·(threshold−1) again, because No had gone back to 3. For Form3
        // that is 43.
        EXPECT_EQ(w.module.score, 3 + 5 * (c.threshold - 1));
    }
}

// At level two the mixed drill never loads a level-one round, so 70 sets bring 350 points and no
// end question.
TEST(FingeringEnd, LevelsTwoToFiveNeverReachTheQuestionAlone) {
    FingerWorld w;
    FingeringDrill& f = w.open(form3c);
    for (int set = 0; set < 70; ++set) w.hitAll(f);
    EXPECT_EQ(f.roundsLoaded(), 0);
    EXPECT_EQ(w.module.score, 350);
    for (const auto& r : w.h.boxes.asked) EXPECT_EQ(r.text, "對了! 下一組");
}

TEST(FingeringCycle, WhereLevelOneGoesOnAfterReopening) {
    struct Case {
        Drill drill;
        int menuChoices;  // of 一 after opening
        int roundAfterReopening;
    };
    // Form3 and Form3c begin their cycle on every opening; Form3a and Form3b go on.
    const Case cases[] = {{form3, 4, 1}, {form3a, 11, 13}, {form3b, 5, 7}, {form3c, 6, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drill.form);
        FingerWorld w;
        FingeringDrill& f = w.open(c.drill);
        const char* easy = f.table().levelItems[0];
        for (int k = 0; k < c.menuChoices; ++k) w.pick(f, easy);
        w.pick(f, "five");
        // backItem differs from drill to drill, so it is read from the table.
        w.pick(f, f.table().backItem);
        EXPECT_FALSE(f.isLoaded());
        w.open(c.drill);
        if (f.currentLevel() != 1) w.pick(f, easy);
        EXPECT_EQ(f.roundNumber(), c.roundAfterReopening);
    }
}

// A file name is made of gp or wgp, then the column's group digit, the two-digit drawn number, and
// an optional w; the item chosen decides which form is used.
TEST(FingeringLevels, PicturesAndKeysOfTheDrawnNumbers) {
    struct Case {
        Drill drill;
        const char* item;
        std::array<int, 5> numbers;
        std::array<const char*, 5> files;
        const char* keys;
    };
    const Case cases[] = {
        {form3, "level2", {7, 9, 21, 28, 31}, {"gp107w", "gp109w", "gp121w", "gp128w", "gp131w"}, "aahud"},
        {form3, "level3", {1, 14, 15, 27, 39}, {"gp101", "gp114", "gp115", "gp127", "gp139"}, "ahhpg"},
        {form3, "four", {1, 10, 15, 24, 32}, {"wgp101w", "wgp110w", "wgp115w", "wgp124w", "wgp132w"}, "aahhg"},
        {form3a, "five", {1, 20, 33, 55, 89}, {"wgp201", "wgp220", "wgp233", "wgp255", "wgp289"}, "tbcml"},
        {form3a, "normal", {9, 18, 45, 70, 71}, {"gp209w", "gp218w", "gp245w", "gp270w", "gp271w"}, "nyfli"},
        {form3b, "normal", {9, 7, 0, 28, 58}, {"gp309w", "gp407w", "gp500w", "gp528w", "gp558w"}, "bczwz"},
        {form3b, "high", {43, 48, 27, 57, 99}, {"gp343", "gp448", "gp527", "gp557", "gp599"}, "fokpa"},
        {form3b, "four", {14, 37, 10, 32, 94}, {"wgp314w", "wgp437w", "wgp510w", "wgp532w", "wgp594w"}, "doewv"},
        {form3c, "high", {39, 89, 43, 48, 99}, {"gp139", "gp289", "gp343", "gp448", "gp599"}, "glfoa"},
        {form3c, "five", {27, 20, 14, 6, 32}, {"wgp127", "wgp220", "wgp314", "wgp406", "wgp532"}, "pbdow"},
        {form3c, "normal", {10, 1, 28, 37, 0}, {"gp110w", "gp201w", "gp328w", "gp437w", "gp500w"}, "atxoz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.drill.form) + " " + c.item);
        FingerWorld w;
        w.writeAddPictures();
        FingeringDrill& f = w.open(c.drill);
        // The fractions are scripted before the level is chosen, because choosing it draws the new
        // set.
        w.draw(f, c.numbers);
        w.pick(f, c.item);
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(MixWorld::source(f.picture(n)), std::string("e:\\lxtyp\\add\\") + c.files[static_cast<std::size_t>(n - 1)] + ".bmp");
        EXPECT_EQ(FingerWorld::keys(f), c.keys);
    }
}

TEST(FingeringLevels, EveryDrawGivesEveryColumnAKey) {
    for (const Drill& d : {form3, form3a, form3b, form3c}) {
        FingerWorld w;
        FingeringDrill& f = w.open(d);
        // Checks every number that a column can draw, from first to first+span−1, against the
        // drill's catalogue.
        for (std::size_t k = 0; k < 5; ++k) {
            const auto& draw = f.table().draws[k];
            for (int n = draw.first; n < draw.first + draw.span; ++n)
                EXPECT_NE(fingering::keyOf(f.table().catalogue, draw.group, n), 0) << d.form << " column " << k + 1 << " " << n;
        }
        // The extremes of the random fraction stay inside the ranges.
        w.h.random = ScriptedRandom({0.0, 0.9999999});
        w.pick(f, "four");
        for (int n = 1; n <= 5; ++n) EXPECT_NE(f.columnKey(n), 0);
    }
}

TEST(FingeringLevels, OnePictureFileOneKeyInEveryDrill) {
    // Every drill that names a picture file takes the same key for it, and every file on the disc
    // has one.
    const FingeringDrillTable* tables[] = {&form3Table, &form3aTable, &form3bTable, &form3cTable};
    for (int group = 1; group <= 5; ++group)
        for (int n = fingering::pictureNumbers[group].first; n <= fingering::pictureNumbers[group].last; ++n) {
            // The mixed catalogue is the reference: it must have a key for every number on the
            // disc, and every drill that knows a number must agree with it.
            const char mixed = fingering::keyOf(fingering::mixedCatalogue, group, n);
            EXPECT_NE(mixed, 0) << group << " " << n;
            for (const FingeringDrillTable* t : tables) {
                const char key = fingering::keyOf(t->catalogue, group, n);
                if (key) {
                    EXPECT_EQ(key, mixed) << t->caption << " picture " << group << " " << n;
                }
            }
        }
    // The two numbers on which the drills once parted, inside runs of one letter.
    EXPECT_EQ(fingering::keyOf(form3bTable.catalogue, 3, 14), 'd');
    EXPECT_EQ(fingering::keyOf(form3cTable.catalogue, 3, 14), 'd');
    EXPECT_EQ(fingering::keyOf(form3bTable.catalogue, 5, 32), 'w');
    EXPECT_EQ(fingering::keyOf(form3cTable.catalogue, 5, 32), 'w');
}

TEST(FingeringLevels, LetterSetsAreTheVariantsOfTheirKeys) {
    // The mixed cycle holds the three group cycles in order.
    EXPECT_EQ(fingering::mixedSets.size(), 59u);
    EXPECT_EQ(fingering::groupOneSets[2][4], "g2");
    EXPECT_EQ(fingering::groupTwoSets[18][2], "t1");
    EXPECT_EQ(fingering::groupThreeSets[16][3], "r2");
    EXPECT_EQ(fingering::groupThreeSets[30][1], "x1");
    for (const auto& set : fingering::mixedSets)
        for (std::string_view v : set) EXPECT_TRUE(lx::glyphs::byVariant(v)) << v;
}

TEST(FingeringLevels, TheStandInDiscHoldsEveryPictureTheDrillsName) {
    const std::filesystem::path lxtyp = lx::testing::discDir() / "lxtyp";
    std::set<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(lxtyp / "add")) {
        std::string name = e.path().filename().string();
        // Names are lowercased before the lookup, so the check ignores the case of the files on
        // disc.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        files.insert(name);
    }
    for (const FingeringDrillTable* t : {&form3Table, &form3aTable, &form3bTable, &form3cTable}) {
        for (const auto& d : t->draws)
            for (int n = d.first; n < d.first + d.span; ++n)
                for (const char* name : {"gp%d%02d.bmp", "gp%d%02dw.bmp", "wgp%d%02d.bmp", "wgp%d%02dw.bmp"}) {
                    char file[40];
                    std::snprintf(file, sizeof file, name, d.group, n);
                    EXPECT_TRUE(files.count(file)) << t->caption << " " << file;
                }
        for (const auto& set : t->letterSets)
            for (std::string_view v : set) EXPECT_TRUE(std::filesystem::exists(lxtyp / (std::string(v) + ".bmp"))) << v;
    }
    for (const char* sound : {"mat.wav", "mer.wav", "tada.wav"}) EXPECT_TRUE(std::filesystem::exists(lxtyp / sound));
}

TEST(FingeringFaults, ALevelChosenMidSetLeavesASetThatCanBeFinished) {
    for (const Drill& d : {form3, form3b}) {
        SCOPED_TRACE(d.form);
        FingerWorld w;
        FingeringDrill& f = w.open(d);
        const std::string first = FingerWorld::keys(f);
        // Columns 1 and 2 are answered before the level change.
        w.type(first.substr(0, 2));  // columns 1 and 2 hit
        w.pick(f, f.table().levelItems[0]);
        const std::string next = FingerWorld::keys(f);
        // The level change keeps the columns answered, but it draws new keys.
        EXPECT_TRUE(f.columnAnswered(1));
        // The new key of a column hit before the change restarts the set with the new keys.
        const int before = w.module.score;
        w.type(next[1]);
        // Typing the new key of an already answered column costs one point and restarts the set
        // with the new keys.
        EXPECT_EQ(w.module.score, before - 1);
        EXPECT_EQ(FingerWorld::keys(f), next);
        w.type(next);
        EXPECT_EQ(w.takeMessages().back(), "對了! 下一組");
    }
}

TEST(FingeringFaults, AMissAfterAMidSetLevelChangeGivesBackTheNewKeys) {
    FingerWorld w;
    FingeringDrill& f = w.open(form3a);
    w.type('t');
    w.pick(f, "easy");
    const std::string next = FingerWorld::keys(f);
    // A miss right after a level change restarts with the new keys, not the ones drawn before.
    w.type('9');
    EXPECT_EQ(FingerWorld::keys(f), next);
    w.type(next);
    EXPECT_EQ(w.takeMessages().back(), "對了! 下一組");
}

// The score is clamped to the int16 range: max−2 plus a set of 5 gives max, and min+1 minus 2
// gives min.
TEST(FingeringFaults, TheScoreStopsAtItsLimits) {
    FingerWorld w;
    w.module.score = std::numeric_limits<std::int16_t>::max() - 2;
    FingeringDrill& f = w.open(form3);
    w.hitAll(f);
    EXPECT_EQ(w.module.score, std::numeric_limits<std::int16_t>::max());
    w.module.score = std::numeric_limits<std::int16_t>::min() + 1;
    w.type('1');
    EXPECT_EQ(w.module.score, std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(FingerWorld::scoreShown(f), "-32768");
}

TEST(FingeringFaults, AMissingPictureShowsEmptyAndTheDrillGoesOn) {
    FingerWorld w;
    // g1.bmp is the letter picture of column 2 in the first set.
    std::filesystem::remove(w.disc / "lxtyp" / "g1.bmp");
    FingeringDrill& f = w.open(form3);
    // The missing file leaves column 2 without a picture, but its key g is still drawn and judged.
    EXPECT_FALSE(f.picture(2).picture());
    EXPECT_EQ(MixWorld::source(f.picture(1)), "e:\\lxtyp\\a1.bmp");
    EXPECT_EQ(FingerWorld::keys(f), "aghop");
    w.hitAll(f);
    // The set is finished from 0, so the score is 5.
    EXPECT_EQ(w.module.score, 5);
}

TEST(FingeringLeaving, MenuCommands) {
    FingerWorld w;
    w.module.score = 4;
    FingeringDrill& f = w.open(form3b);
    // The miss costs two points, leaving 2, and contentpg keeps that score when it returns to the
    // menu.
    w.type('9');
    w.pick(f, "contentpg");
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(w.menu().isVisible());
    EXPECT_EQ(w.module.score, 2);
    w.open(form3b);
    // Exit from the drill ends the program.
    w.pick(f, "exit");
    EXPECT_TRUE(w.h.app.ended());
}

}  // namespace
}  // namespace lx::mixdrill::testing
