// The word list once.txt and the reading that fills match's module.
#include "match_world.h"

namespace lx::match::testing {
namespace {

// Each test starts from an empty disc mounted as drive e, with the module pointed at its root and
// its word state initialised; the test writes once.txt itself before reading.
struct WordList : ::testing::Test {
    lx::testing::Harness h{"match"};
    Module m;
    void SetUp() override {
        h.mount('e', "disc");
        m.discRoot = "e:\\";
        initializeWordState(m);
    }
    void words(const std::string& content) { h.root.write("disc/lxtyp/once.txt", content); }
    // Pads a record to the 20-character row the reading stores, e.g. "2014952525550" gains seven
    // blanks.
    static std::string row(const std::string& record) { return record + std::string(20 - record.size(), ' '); }
};

TEST_F(WordList, KeepsTheLevelsOwnRecordsInFileOrder) {
    // Level-two records sit at positions 2 (word 01), 3 (word 03) and 5 (word 02) among
    // level-three ones, so row 2 receives the fifth record.
    words("3025253      " "2014952525550" "20354535152  " "30149515053  " "20254535152  ");
    loadwords(h.app, m, '2');
    EXPECT_EQ(m.wordCount, 2);
    EXPECT_EQ(m.wordList[1], row("2014952525550"));
    EXPECT_EQ(m.wordList[2], row("20254535152  ")) << "word 03 takes no row";
    EXPECT_EQ(m.wordList[0], "");
    // After the level and word digits, 4952525550 holds five two-digit codes, hence five letters.
    EXPECT_EQ(m.lettersPerWord[1], 5);
    EXPECT_EQ(m.lettersPerWord[2], 5) << "blank key fields count as letters";
    EXPECT_EQ(m.currentWord, "01");
    EXPECT_EQ(m.codePosition, 1);
    EXPECT_EQ(m.recordNumber, 6);
    // Level three's reading overwrites rows 1 and 2 only.
    m.wordList[3] = "left over";
    loadwords(h.app, m, '3');
    // Row 1 gets the 302 record because it comes first in the file, although the 301 record names
    // word 01.
    EXPECT_EQ(m.wordList[1], row("3025253      "));
    EXPECT_EQ(m.wordList[2], row("30149515053  "));
    EXPECT_EQ(m.wordList[3], "left over");
}

TEST_F(WordList, ALevelWithoutRecordsKeepsTheEarlierRows) {
    for (const char* content : {"", "1014952535154"}) {
        words("2014952525550");
        loadwords(h.app, m, '2');
        m.currentWord = "02";
        m.codePosition = 4;
        words(content);
        // Neither an empty file nor one holding only a level-one record has level-four records, so
        // the count drops to zero and the word position resets, while rows and letter counts keep
        // what level two left.
        loadwords(h.app, m, '4');
        EXPECT_EQ(m.wordCount, 0);
        EXPECT_EQ(m.wordList[1], row("2014952525550"));
        EXPECT_EQ(m.lettersPerWord[1], 5);
        EXPECT_EQ(m.lettersPerWord[2], 1) << "as the window's creation left it";
        EXPECT_EQ(m.currentWord, "01");
        EXPECT_EQ(m.codePosition, 1);
    }
}

TEST_F(WordList, MoreThanFourRecordsOfALevelAndAShortLastRecordArePassedOver) {
    std::string content;
    // Odd k gives word 02 and even k gives word 01, each followed by ten copies of digit k; the
    // fourth record, k = 4, is the last one kept.
    for (int k = 1; k <= 6; ++k) content += "50" + std::to_string(1 + k % 2) + std::string(10, '0' + k);
    words(content + "5015049");
    loadwords(h.app, m, '5');
    EXPECT_EQ(m.wordCount, 4);
    EXPECT_EQ(m.wordList[4].substr(0, 13), "501" + std::string(10, '4'));
}

TEST_F(WordList, TheReadingStopsWhereTheSixteenBitRecordCounterEnds) {
    std::string content;
    content.reserve(32768 * 13);
    // 32766 level-one records put the level-two record at 32767 and the next one at 32768, which
    // is never read.
    for (int k = 1; k < 32767; ++k) content += "1014952535154";
    words(content + "2014952525550" + "20254535152  ");  // records 32767 and 32768
    loadwords(h.app, m, '2');
    EXPECT_FALSE(h.app.ended());
    EXPECT_EQ(m.wordCount, 1);
    EXPECT_EQ(m.recordNumber, 32767);
    EXPECT_EQ(m.wordList[1], row("2014952525550"));
}

TEST_F(WordList, AMissingWordListEndsTheProgramNamingTheFile) {
    // The call runs through dispatch so the program's ending is recorded as its fatal error; the
    // fixture's disc holds no once.txt.
    h.app.dispatch([&] { loadwords(h.app, m, '2'); });
    EXPECT_NE(h.app.fatalError().find("once.txt"), std::string::npos);
}

}  // namespace
}  // namespace lx::match::testing
