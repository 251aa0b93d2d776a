// Names and numbers of the letter pictures.
#include <gtest/gtest.h>

#include "common/glyphs.h"
#include "mixdrill/letter_pictures.h"

namespace lx::mixdrill {
namespace {

TEST(LetterPictures, VariantNumbers) {
    struct Case {
        int n;
        const char* variant;
        int key;
    };
    const Case cases[] = {{1, "a1", 1}, {2, "a2", 1}, {3, "b1", 2}, {6, "b4", 2}, {27, "l3", 12},
                          {48, "u1", 21}, {59, "x4", 24}, {65, "z3", 26}};
    for (const Case& c : cases) {
        EXPECT_EQ(letterVariant(c.n), c.variant) << c.n;
        EXPECT_EQ(keyNumberOfVariant(c.n), c.key) << c.n;
    }
    for (int n : {0, 66, -1}) {
        EXPECT_EQ(letterVariant(n), "") << n;
        EXPECT_EQ(keyNumberOfVariant(n), 0) << n;
    }
}

TEST(LetterPictures, TheNumberingFollowsTheLetterTable) {
    // Keys b and x have four variants; l, o, p, r, s, u, w, y and z three; the others two.
    const std::string four = "bx", three = "lopsruwyz";
    for (int k = 1; k <= 26; ++k) {
        const char key = static_cast<char>('a' + k - 1);
        const int expected = four.find(key) != std::string::npos ? 4 : three.find(key) != std::string::npos ? 3 : 2;
        EXPECT_EQ(variantsOfKey(k), expected) << key;
    }
    // Numbers 1 to 65 run through the same variants, in the same order, as the glyph table.
    const auto& glyphs = glyphs::all();
    ASSERT_EQ(glyphs.size(), static_cast<std::size_t>(variantCount));
    for (int n = 1; n <= variantCount; ++n) {
        EXPECT_EQ(letterVariant(n), glyphs[static_cast<std::size_t>(n - 1)].variant) << n;
        EXPECT_EQ(keyNumberOfVariant(n), glyphs[static_cast<std::size_t>(n - 1)].key - 'a' + 1) << n;
    }
}

TEST(LetterPictures, PathsAndTypedKeys) {
    EXPECT_EQ(keyNumberOfKey('A'), keyNumberOfKey('a'));
    EXPECT_EQ(letterKeyPicture("e:\\", keyNumberOfKey('A')), "e:\\lxtyp\\a.bmp");
    EXPECT_EQ(letterKeyPicture("e:\\", keyNumberOfKey('z')), "e:\\lxtyp\\z.bmp");
    EXPECT_EQ(letterVariantPicture("e:\\", "x4"), "e:\\lxtyp\\x4.bmp");
    for (int k : {int('0'), int('@'), int('['), int('`'), int('{'), 13, 32}) EXPECT_EQ(keyNumberOfKey(k), 0) << k;
}

}  // namespace
}  // namespace lx::mixdrill
