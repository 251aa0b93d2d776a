// firstkey's drill window form1: the random characters, the judging and the two counters.
#include <gtest/gtest.h>

#include <set>

#include "firstkey/firstkey.h"
#include "forms/text_controls.h"
#include "test_app.h"

namespace lx::firstkey::testing {
namespace {

using namespace lx::forms;

// Drives firstkey's form1 through a test Application whose random numbers come from
// CountingRandom, so the test chooses each drawn character. drawFor turns a wanted trail byte into
// a number that trailByteFor maps back to it. start loads those numbers before the form opens, and
// commit and typeLetter then feed the text box as an input method or plain keys would. The
// CharacterCodes tests check the code arithmetic alone, and the Drill tests read the shown
// character, answer pictures, counters, sounds and miss count after each answer.
constexpr Color white = 0xFFFFFF;
constexpr Color magenta = 0x800080;

// The number r that gives the trail byte t.
double drawFor(int trail) { return ((trail > 0x7E ? trail - 50 : trail) - 64 + 0.5) / 141.0; }

// Random numbers from a list (cycling), counting the draws.
class CountingRandom final : public Random {
public:
    // Cycles through values, so the list from start repeats once used up; draws counts every call,
    // including the one for the opening character.
    double next() override { return values[draws++ % values.size()]; }
    void seed(std::uint64_t) override {}
    // Defaults to a single 0.0, which trailByteFor maps to 0x40.
    std::vector<double> values{0.0};
    std::size_t draws = 0;
};

struct Drill : ::testing::Test {
    lx::testing::Harness h;
    CountingRandom random;
    // The service after the sound starter is left null.
    Application app{"firstkey", Services{&h.boxes, &h.clock, &random, &h.files, &h.sound, &h.starter, nullptr}};
    form1* form = nullptr;

    Drill() {
        // Writes the two sounds the drill plays, ucs.wav for a right answer and mer.wav for a
        // miss.
        h.root.write("c/lxtyp/ucs.wav");
        h.root.write("c/lxtyp/mer.wav");
        registerFirstkey(app);
    }
    // Starts the drill on random numbers that give these trail bytes, in turn (then again).
    void start(std::initializer_list<int> trails = {0x40}) {
        random.values.clear();
        // For trails {0x40, 0xB1} the draws run 0.5/141, 63.5/141, 0.5/141 and so on; each sits
        // mid-slice, so flooring cannot land on a neighbour.
        for (int t : trails) random.values.push_back(drawFor(t));
        // Opening the form draws the first character, so draws is 1 right after start.
        app.start("form1");
        form = &app.form<form1>("form1");
    }
    Control& c(const char* name) { return form->get(name); }
    std::string shown() { return c("lblShow").caption(); }
    // The input method commits text into the box, character by character.
    void commit(const std::string& text) {
        app.dispatch([&] {
            auto& box = form->get<TextBox>("txtInput");
            std::size_t i = 0;
            while (i < text.size()) {
                std::size_t n = 1;
                while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
                const std::string one = text.substr(i, n);
                // Appends rather than replaces, so text left in the box stays before the new
                // character.
                box.setText(box.text() + one);
                i += n;
            }
        });
    }
    // Passes the upper-case letter as the key code and the typed letter as the character.
    void typeLetter(char letter) { app.typeKey(std::toupper(letter), letter); }
    std::vector<std::string> takeSounds() {
        std::vector<std::string> out;
        // Keeps only file names, so the checks do not depend on where the sounds were found.
        for (const auto& p : h.sound.played) out.push_back(std::filesystem::path(p).filename().string());
        h.sound.played.clear();
        return out;
    }
    // Which answer picture and square are shown: "none", "right" or "wrong".
    std::string feedback() {
        // The square and picture of an answer must show together; "both" is returned so that state
        // fails any comparison.
        const bool right = c("Shape6").visible() && c("win1").visible();
        const bool wrong = c("Shape2").visible() && c("win2").visible();
        EXPECT_EQ(c("Shape6").visible(), c("win1").visible());
        EXPECT_EQ(c("Shape2").visible(), c("win2").visible());
        if (right && wrong) return "both";
        return right ? "right" : wrong ? "wrong" : "none";
    }
    // Read as text, exactly as the two text boxes show the counts.
    std::pair<std::string, std::string> counters() { return {c("txtCorrect").text(), c("txtError").text()}; }
};

TEST(CharacterCodes, TrailBytesSkipA1ToB0) {
    struct Case {
        double r;
        int trail;
    };
    const Case cases[] = {
        {0.0, 0x40},        {0.5 / 141, 0x40},   {1.2 / 141, 0x41},  {62.5 / 141, 0x7E},
        {63.2 / 141, 0xB1}, {63.5 / 141, 0xB1},  {0.5, 0xB8},        {140.2 / 141, 0xFE},
        {0.999999, 0xFE},   {1.0, 0xFE},         {-0.25, 0x40},
    };
    for (const Case& k : cases) EXPECT_EQ(trailByteFor(k.r), k.trail) << k.r;
    // 141 values, each reached by an equal share of the numbers.
    std::set<int> all;
    // Slice midpoints, one per index, must reach 141 distinct valid bytes: 63 low and 78 high.
    for (int step = 0; step < 141; ++step) all.insert(trailByteFor((step + 0.5) / 141));
    EXPECT_EQ(all.size(), 141u);
    for (int t : all) EXPECT_TRUE((t >= 0x40 && t <= 0x7E) || (t >= 0xB1 && t <= 0xFE)) << t;
}

TEST(CharacterCodes, RowsFollowTheCountOfCharacters) {
    // The first row takes counts 1 to 4 and each later row ten. For 295 that is (295 - 5) / 10 =
    // 29 rows past 0xA5, so 0xC2.
    const std::pair<int, int> cases[] = {{1, 0xA4},   {4, 0xA4},   {5, 0xA5},   {14, 0xA5}, {15, 0xA6},
                                         {24, 0xA6},  {25, 0xA7},  {294, 0xC1}, {295, 0xC2}, {304, 0xC2},
                                         {305, 0xC3}, {315, 0xC3}};
    for (auto [count, lead] : cases) EXPECT_EQ(leadByteFor(count), lead) << count;
}

TEST(CharacterCodes, EveryCodeIsOneCommonCharacter) {
    EXPECT_EQ(characterOf(0xA440), "一");
    EXPECT_EQ(characterOf(0xA47E), "才");
    EXPECT_EQ(characterOf(0xA4B1), "仃");
    EXPECT_EQ(characterOf(0xC3FE), "類");
    std::set<std::string> seen;
    // 32 lead bytes 0xA4..0xC3 times 141 trail bytes is 4512 codes, and each must give a distinct
    // three-byte UTF-8 character.
    for (int lead = 0xA4; lead <= 0xC3; ++lead)
        for (int step = 0; step < 141; ++step) {
            const int code = lead * 256 + trailByteFor((step + 0.5) / 141);
            const std::string ch = characterOf(static_cast<std::uint16_t>(code));
            ASSERT_EQ(ch.size(), 3u) << std::hex << code;
            ASSERT_TRUE(seen.insert(ch).second) << std::hex << code;
        }
    EXPECT_EQ(seen.size(), 4512u);
}

// The opening draw has trail 0x40 at count 1, hence 一, one draw, empty counters and focus in
// txtInput.
TEST_F(Drill, OpensOnACharacterOfTheFirstRow) {
    start();
    EXPECT_EQ(form->caption(), "晶晶打字練習");
    EXPECT_EQ(shown(), "一");
    EXPECT_EQ(form->characterCount(), 1);
    EXPECT_EQ(random.draws, 1u);
    EXPECT_EQ(counters(), std::make_pair(std::string("0"), std::string("0")));
    EXPECT_EQ(c("lblShow").backColor(), white);
    EXPECT_FALSE(c("lblShow").enabled());
    EXPECT_EQ(feedback(), "none");
    EXPECT_EQ(c("txtInput").text(), "");
    EXPECT_EQ(form->focused(), &c("txtInput"));
    EXPECT_TRUE(takeSounds().empty());
    std::vector<std::string> tabs;
    for (Control* t : form->tabOrder()) tabs.push_back(t->name());
    EXPECT_EQ(tabs, (std::vector<std::string>{"lblPage1", "lblInput", "lblShow", "lblCorrect", "lblError", "txtInput",
                                              "txtCorrect", "txtError", "cmdClose", "win1", "win2"}));
    // The captions stand on their black grounds, the answer pictures inside their frames.
    const std::pair<const char*, const char*> onBlack[] = {{"lblCorrect", "Shape4"}, {"lblError", "Shape1"}, {"lblInput", "Shape5"}};
    // Each label sits on its black shape's corner, and a hit test just inside the label must find
    // the label, not the shape beneath it.
    for (auto [label, shape] : onBlack) {
        EXPECT_EQ(c(label).left(), c(shape).left()) << label;
        EXPECT_EQ(c(label).top(), c(shape).top()) << label;
        EXPECT_EQ(form->controlAt(c(label).left() + 30, c(label).top() + 30), &c(label)) << label;
    }
    for (const char* p : {"win1", "win2"})
        for (const char* s : {"Shape6", "Shape2"}) {
            // Both pictures sit 120 twips in from both sides of both frames, which also forces
            // Shape6 and Shape2 to share left and width.
            EXPECT_EQ(c(p).left() - c(s).left(), 120);
            EXPECT_EQ(c(s).left() + c(s).width() - c(p).left() - c(p).width(), 120);
        }
    EXPECT_EQ(c("cmdClose").caption(), "關閉(&C)");
}

TEST_F(Drill, ARightCharacterIsCountedAndReplaced) {
    // Trails 0x40, 0xB1 and 0x7E at counts 1 to 3 give 一, 仃 and 才; a right answer plays ucs.wav,
    // clears the box and draws the next character.
    start({0x40, 0xB1, 0x7E});
    commit("一");
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"ucs.wav"}));
    EXPECT_EQ(feedback(), "right");
    EXPECT_EQ(shown(), "仃");
    EXPECT_EQ(c("lblShow").backColor(), white);
    EXPECT_EQ(c("txtInput").text(), "");
    EXPECT_EQ(counters(), std::make_pair(std::string("1"), std::string("0")));
    EXPECT_EQ(form->missCount(), 0);
    EXPECT_EQ(form->characterCount(), 2);
    EXPECT_EQ(random.draws, 2u);
    // Only the last character counts: a wrong one before it does not.
    commit("x仃");
    // x alone is a miss (mer.wav, one error), then 仃 after it is right and draws 才.
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"mer.wav", "ucs.wav"}));
    EXPECT_EQ(counters(), std::make_pair(std::string("2"), std::string("1")));
    EXPECT_EQ(shown(), "才");
    EXPECT_EQ(feedback(), "right");
    EXPECT_EQ(c("txtInput").text(), "");
}

TEST_F(Drill, AWholeTextEndingInTheCharacterIsRight) {
    start({0x40, 0x41});
    // The whole text arrives in one change; only its last character 一 is judged, so 乙丁 before it
    // is no miss.
    app.dispatch([&] { c("txtInput").setText("乙丁一"); });
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"ucs.wav"}));
    EXPECT_EQ(counters(), std::make_pair(std::string("1"), std::string("0")));
    EXPECT_EQ(shown(), "乙");
    EXPECT_EQ(c("txtInput").text(), "");
}

// The first miss tints lblShow magenta and keeps the character. The second draws a new one without
// another sound, clears the box, resets missCount to 0 and restores white.
TEST_F(Drill, EverySecondMissReplacesTheCharacter) {
    start({0x40, 0x41, 0x42, 0x43});
    // Letters typed with the input method off are wrong answers too.
    typeLetter('a');
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"mer.wav"}));
    EXPECT_EQ(feedback(), "wrong");
    EXPECT_EQ(c("lblShow").backColor(), magenta);
    EXPECT_EQ(shown(), "一");
    EXPECT_EQ(c("txtInput").text(), "a");
    EXPECT_EQ(counters(), std::make_pair(std::string("0"), std::string("1")));
    EXPECT_EQ(form->missCount(), 1);

    typeLetter('b');
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"mer.wav"})) << "the change itself is silent";
    EXPECT_EQ(feedback(), "wrong");
    EXPECT_EQ(c("lblShow").backColor(), white);
    EXPECT_EQ(shown(), "乙");
    EXPECT_EQ(c("txtInput").text(), "");
    EXPECT_EQ(counters(), std::make_pair(std::string("0"), std::string("2")));
    EXPECT_EQ(form->missCount(), 0);
    EXPECT_EQ(form->characterCount(), 2);
    EXPECT_EQ(random.draws, 2u);
}

TEST_F(Drill, ARightAnswerLeavesTheMissCountAsItIs) {
    start({0x40, 0x41, 0x42, 0x43});
    struct Step {
        const char* typed;
        const char* shownAfter;
        const char* feedbackAfter;
        Color back;
        int misses;
    };
    // missCount survives a right answer: after x (1) and 一, y is the second miss and forces 丁.
    const Step steps[] = {
        {"x", "一", "wrong", magenta, 1},
        {"一", "乙", "right", white, 1},  // the x stays before it: the last character counts
        {"y", "丁", "wrong", white, 0},   // the second miss since the start: a new character
        {"丁", "七", "right", white, 0},
        {"z", "七", "wrong", magenta, 1},
    };
    for (const Step& s : steps) {
        commit(s.typed);
        EXPECT_EQ(shown(), s.shownAfter) << s.typed;
        EXPECT_EQ(feedback(), s.feedbackAfter) << s.typed;
        EXPECT_EQ(c("lblShow").backColor(), s.back) << s.typed;
        EXPECT_EQ(form->missCount(), s.misses) << s.typed;
    }
    EXPECT_EQ(counters(), std::make_pair(std::string("2"), std::string("3")));
}

// With one draw value each forced change falls on an even total of misses, since the right answers
// after rounds 1 and 4 leave missCount as it was.
TEST_F(Drill, ForcedChangesFallOnEvenCountsOfMisses) {
    start({0x40});
    int wrong = 0;
    for (int round = 0; round < 6; ++round) {
        commit("x");
        ++wrong;
        const bool forced = wrong % 2 == 0;
        EXPECT_EQ(c("txtInput").text(), forced ? "" : "x") << wrong;
        EXPECT_EQ(c("txtError").text(), std::to_string(wrong));
        if (round % 3 == 1) commit("一");  // right answers between change nothing of it
    }
}

TEST_F(Drill, EmptyingTheBoxJudgesNothing) {
    start({0x40});
    // After the miss q, backspace empties the box. The empty text is not judged, so counters,
    // missCount, feedback and colour stay as q left them.
    typeLetter('q');
    takeSounds();
    app.typeKey(keys::Back, 8);
    EXPECT_EQ(c("txtInput").text(), "");
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(feedback(), "wrong");
    EXPECT_EQ(c("lblShow").backColor(), magenta);
    EXPECT_EQ(counters(), std::make_pair(std::string("0"), std::string("1")));
    EXPECT_EQ(form->missCount(), 1);
}

TEST_F(Drill, ACycleRunsThroughTheRowsAndStartsAgain) {
    start({0x40});
    std::vector<int> leads{leadByteFor(1)};
    // Each call draws the next code without raising characterCount; >> 8 keeps the lead byte.
    for (int k = 2; k <= 2 * cycleLength + 1; ++k) leads.push_back(form->nextCharacterCode() >> 8);
    // Counting the character shown at start-up as the first.
    const std::pair<int, int> expected[] = {{4, 0xA4},   {5, 0xA5},   {14, 0xA5},  {15, 0xA6}, {304, 0xC2},
                                            {305, 0xC3}, {315, 0xC3}, {316, 0xA4}, {319, 0xA4}, {320, 0xA5},
                                            {630, 0xC3}, {631, 0xA4}};
    // The table expects the rows to restart at 0xA4 on the 316th and 631st characters.
    for (auto [k, lead] : expected) EXPECT_EQ(leads[k - 1], lead) << k;
    EXPECT_EQ(form->characterCount(), 1);
    EXPECT_EQ(random.draws, static_cast<std::size_t>(2 * cycleLength + 1));
}

TEST_F(Drill, AnswersAndForcedChangesBothDrawCharacters) {
    start({0x40});
    // The numbers are characterCount after each step: right answers and forced changes both raise
    // it.
    commit("一");  // 2
    commit("x");
    commit("x");  // 3
    commit("一");  // 4
    EXPECT_EQ(form->characterCount(), 4);
    commit("一");  // 5: the next row
    // Count 5 falls in the second row, so trail 0x40 now gives code 0xA540.
    EXPECT_EQ(shown(), characterOf(0xA540));
}

TEST_F(Drill, MissingSoundsAreSilentAndTheDrillGoesOn) {
    // With the sound folder gone no sound plays, yet the drill judges, counts and draws as usual
    // without a fatal error.
    std::filesystem::remove_all(h.root.path() / "c" / "lxtyp");
    start({0x40, 0x41});
    commit("一");
    commit("x");
    EXPECT_TRUE(h.sound.played.empty());
    EXPECT_EQ(counters(), std::make_pair(std::string("1"), std::string("1")));
    EXPECT_EQ(shown(), "乙");
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(app.fatalError(), "");
}

TEST_F(Drill, CountersStopAtTheirLimit) {
    start({0x40});
    // Commits whatever is shown, so every answer is right.
    for (int k = 0; k < 32767; ++k) commit(shown());
    EXPECT_EQ(c("txtCorrect").text(), "32767");
    const std::string before = shown();
    commit(before);
    // A right answer past the limit leaves both the stored count and the text at 32767.
    EXPECT_EQ(form->answerCounts()[1], 32767);
    EXPECT_EQ(c("txtCorrect").text(), "32767");
    EXPECT_EQ(form->characterCount(), (32767 + 1) % cycleLength + 1) << "the drill goes on";
}

TEST_F(Drill, CloseEndsTheProgram) {
    start();
    app.click(c("cmdClose"));
    EXPECT_TRUE(app.ended());
}

TEST_F(Drill, TheAccessKeyClosesFromTheTextBox) {
    start();
    // Alt+C reaches cmdClose's access key "&C" while focus is in txtInput.
    app.typeKey('C', 0, shiftbits::Alt);
    EXPECT_TRUE(app.ended());
}

}  // namespace
}  // namespace lx::firstkey::testing
