// The five characters of passage 7 whose codes the course itself does not give (晶 格 石 介 宇):
// their codes and hint rows in each variant, as put together from the codes the course gives the
// same parts elsewhere (the derivation stands beside the table in passages.cpp).
#include <gtest/gtest.h>

#include <string>

#include "mixdrill/passages.h"

namespace lx::mixdrill {
namespace {

struct ChosenCode {
    const char* character;
    const char* right;        // 正確: the code letters
    const char* rightHint;    //       the hint row's letter pictures
    const char* direct;       // 直出
    const char* directHint;
};

// Earlier choices that disagreed with the course's own parts: 格 t s k, 介 c j, 宇 r g j.
constexpr ChosenCode chosen[] = {
    {"晶", "b b b", "b3 b3 b3", "b b b", "b3 b3 b3"},
    {"格", "t f k", "t2 f2 k1", "t f k", "t2 f2 k1"},
    {"石", "w k", "w1 k1", "w k", "w1 k1"},
    {"介", "c e", "c1 e1", "c o u", "c1 o1 u1"},
    {"宇", "r p", "r1 p3", "r g g v", "r1 g1 g1 v1"},
};

const HintEntry* hintAt(const HintTable& table, int position) {
    for (const HintEntry& row : table.rows)
        if (row.position == position) return &row;
    return nullptr;
}

TEST(PassageSevenChosenCodes, EachVariantTypesAndShowsTheDerivedCode) {
    const Passage& p = *passage(7);
    for (const ChosenCode& c : chosen) {
        SCOPED_TRACE(c.character);
        std::size_t found = 0, entry = 0;
        for (std::size_t k = 0; k < p.codes.size(); ++k)
            if (std::string(p.codes[k].character) == c.character) {
                ++found;
                entry = k;
            }
        ASSERT_EQ(found, 1u) << "each stands once in the passage";
        // A hint row is kept by the character's position in the text, blanks counted.
        const int position = 2 * static_cast<int>(entry) + 1;
        const struct {
            int mode;
            const char* code;
            const char* hint;
        } variants[] = {{rightCodes, c.right, c.rightHint}, {directCodes, c.direct, c.directHint}};
        for (const auto& v : variants) {
            SCOPED_TRACE(v.mode == rightCodes ? "正確" : "直出");
            EXPECT_STREQ(p.letters(entry, v.mode), v.code);
            const HintEntry* row = hintAt(p.hints(v.mode), position);
            ASSERT_NE(row, nullptr) << "position " << position;
            EXPECT_STREQ(row->pictures, v.hint);
            EXPECT_EQ(row->caption, nullptr);
        }
    }
}

}  // namespace
}  // namespace lx::mixdrill
