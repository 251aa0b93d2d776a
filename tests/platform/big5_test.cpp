/*
 * Checks the Big5 codec against UTF-8. big5ToUtf8 and utf8ToBig5 must round-trip, and the
 * user-defined rows must map to Unicode private-use code points through big5UserCodePoint and its
 * inverse. withGlyphs must expand brace-written user-area codes into those characters. The helpers
 * utf8Of and bytesOf build the expected UTF-8 text and the two-byte Big5 codes, so the whole-area
 * test can compare the formula with what the codec itself decodes.
 */
#include "platform/big5.h"

#include <gtest/gtest.h>

#include <string>

namespace lx {
namespace {

// Encodes one code point below 0x10000 as UTF-8, which covers every private-use value used here.
// For example, 0xE020 gives 0xEE, then 0x80 | (0x380 & 0x3F) = 0x80, then 0x80 | 0x20 = 0xA0.
std::string utf8Of(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Splits a 16-bit code into its lead and trail bytes, so 0xFA60 becomes "\xFA\x60".
std::string bytesOf(unsigned code) { return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)}; }

TEST(Big5, DecodesTextAndLetterGlyphs) {
    EXPECT_EQ(big5ToUtf8("abc 123"), "abc 123");
    EXPECT_EQ(big5ToUtf8("\xA5\x5B"), "加");
    EXPECT_EQ(big5ToUtf8("\xFA\x60"), utf8Of(0xE020));
    EXPECT_EQ(big5ToUtf8("\xFA\xC2"), utf8Of(0xE060));
    EXPECT_EQ(big5ToUtf8("\xA5\x5B\xA1\x69\xFA\x60\xA1\x6A"), "加【" + utf8Of(0xE020) + "】");
}

TEST(Big5, LeadByteCutOffAtTheEndIsNotLost) {
    // A lead byte with no trail byte after it decodes to U+FFFD instead of being dropped.
    EXPECT_EQ(big5ToUtf8("a\xFA"), "a\xEF\xBF\xBD");
}

TEST(Big5, RoundTrips) {
    for (std::string big5 : {std::string("plain ascii"), std::string("\xA5\x5B\xA1\x69\xFA\x60\xA1\x6A"),
                             std::string("\xFA\xC2\xFE\xFE\x8E\x40\x81\x40 x"), std::string()}) {
        EXPECT_EQ(utf8ToBig5(big5ToUtf8(big5)), big5) << big5;
    }
}

TEST(Big5, CharactersWithoutBig5FormBecomeQuestionMarks) {
    // Each UTF-8 sequence with no Big5 form becomes exactly one '?', whether it is three or four
    // bytes long, while the bytes of 加 still map back to A5 5B.
    EXPECT_EQ(utf8ToBig5("a\xE2\x82\xAC" "b\xF0\x9F\x98\x80" "\xE5\x8A\xA0"), "a?b?\xA5\x5B");
}

TEST(Big5, UserCodePointFormula) {
    struct Case {
        unsigned big5;
        char32_t cp;
    };
    // Each user-area row holds 157 cells: trails 0x40..0x7E (63 cells), then 0xA1..0xFE (94
    // cells). Rows run FA..FE, then 8E..A0, then 81..8D. So FAA1 directly follows FA7E at 0xE03F,
    // and the five rows up to FEFE end at 0xE000 + 785 - 1 = 0xE310. 8140 starts at 0xEEB8, after
    // nineteen more rows.
    const Case cases[] = {
        {0xFA40, 0xE000}, {0xFA60, 0xE020}, {0xFA7E, 0xE03E}, {0xFAA1, 0xE03F}, {0xFAC2, 0xE060},
        {0xFAFE, 0xE09C}, {0xFB40, 0xE09D}, {0xFEFE, 0xE310}, {0x8E40, 0xE311}, {0xA0FE, 0xEEB7},
        {0x8140, 0xEEB8}, {0x8DFE, 0xF6B0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(big5UserCodePoint(c.big5), c.cp) << std::hex << c.big5;
        EXPECT_EQ(big5CodeOfUserCodePoint(c.cp), c.big5) << std::hex << c.big5;
    }
    // The rejected codes are trails just outside both trail ranges, an ordinary character, leads
    // just below FA and just above FE, a value wider than 16 bits, and a single byte. A result of
    // 0 means no user-area code point.
    for (unsigned outside : {0xFA3Fu, 0xFA7Fu, 0xFAA0u, 0xFAFFu, 0xA440u, 0xF9FEu, 0xFF40u, 0x10FA60u, 0x40u})
        EXPECT_EQ(big5UserCodePoint(outside), 0u) << std::hex << outside;
    for (char32_t outside : {char32_t(0xDFFF), char32_t(0xF6B1), char32_t('A')})
        EXPECT_EQ(big5CodeOfUserCodePoint(outside), 0u) << std::hex << static_cast<unsigned>(outside);
}

// The formula must agree with the codec on every cell of the user-defined rows.
TEST(Big5, FormulaAgreesWithCodecOnWholeUserArea) {
    int checked = 0;
    // Only the first and last lead of each run of rows is walked, each with all 157 valid trails,
    // hence the expected count of 9 * 157.
    for (unsigned lead : {0x81u, 0x8Du, 0x8Eu, 0xA0u, 0xFAu, 0xFBu, 0xFCu, 0xFDu, 0xFEu}) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail > 0x7E && trail < 0xA1) continue;
            const unsigned code = (lead << 8) | trail;
            const char32_t cp = big5UserCodePoint(code);
            ASSERT_NE(cp, 0u) << std::hex << code;
            ASSERT_EQ(big5ToUtf8(bytesOf(code)), utf8Of(cp)) << std::hex << code;
            ASSERT_EQ(big5CodeOfUserCodePoint(cp), code);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 9 * 157);
}

// Only a brace pair holding exactly four hex digits, in either case, that name a user-area code is
// replaced. Anything shorter, longer, unclosed, non-hex or ordinary is left as written, and
// surrounding braces stay.
TEST(Big5, WithGlyphsExpandsOnlyUserAreaCodes) {
    const std::string fa60 = utf8Of(0xE020), fa61 = utf8Of(0xE021);
    struct Case {
        const char* in;
        std::string out;
    };
    const Case cases[] = {
        {"加【{FA60}】", "加【" + fa60 + "】"},
        {"{fa60}", fa60},
        {"{FA60}{FA61}", fa60 + fa61},
        {"{{FA60}}", "{" + fa60 + "}"},
        {"{A440}", "{A440}"},   // an ordinary Big5 character, not a glyph
        {"{FA6}", "{FA6}"},
        {"{FA60", "{FA60"},
        {"{FA600}", "{FA600}"},
        {"{FAG0}", "{FAG0}"},
        {"{}", "{}"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(withGlyphs(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace lx
