// The 15-character code of a character: building it from letters and reading its fields.
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/character_code.h"

using namespace lx;

TEST(CharacterCode, BuildsFiveFieldsLeftAligned) {
    struct Case {
        const char* letters;
        const char* code;
    };
    const Case cases[] = {
        {"b s b", "098115098000000"},
        {"s y b c", "115121098099000"},
        {"sybf", "115121098102000"},
        {"t q k m a", "116113107109097"},  // five letters: no empty field
        {"c", "099000000000000"},
        {"a z", "097122000000000"},
        {"", "000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(characterCode(c.letters), c.code) << c.letters;
}

TEST(CharacterCode, RefusesWhatIsNoCode) {
    for (const char* bad : {"a b c d e f", "A", "1", "a,b"}) EXPECT_THROW(characterCode(bad), std::invalid_argument) << bad;
}

TEST(CharacterCode, ReadsFieldsAsTheSuiteDoes) {
    const std::string code = "115121098102000";
    EXPECT_EQ(codeField(code, 1), 115);
    EXPECT_EQ(codeField(code, 4), 102);
    EXPECT_EQ(codeField(code, 5), 0);
    // Outside the five fields, and past the end of a short text, a field reads 0.
    EXPECT_EQ(codeField(code, 0), 0);
    EXPECT_EQ(codeField(code, 6), 0);
    EXPECT_EQ(codeField("115", 2), 0);
    EXPECT_EQ(codeField("", 1), 0);
    // Blanks count for nothing; the reading stops at anything else.
    EXPECT_EQ(codeField("00 ", 1), 0);
    EXPECT_EQ(codeField("9 7", 1), 97);
    EXPECT_EQ(codeField("1x5", 1), 1);
}

TEST(CharacterCode, CountsLeadingLettersOnly) {
    EXPECT_EQ(codeLetterCount("115121098102000"), 4);
    EXPECT_EQ(codeLetterCount("116113107109097"), 5);
    EXPECT_EQ(codeLetterCount("000000000000000"), 0);
    EXPECT_EQ(codeLetterCount("097000098000000"), 1);  // an empty field ends the code
    EXPECT_EQ(codeLetterCount(""), 0);
    EXPECT_EQ(codeLetters("115121098102000"), "sybf");
    EXPECT_EQ(codeLetters(characterCode("k g r o o")), "kgroo");
}
