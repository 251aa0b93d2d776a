// Cross-checks of the passage tables: texts, codes and hints agree with one another.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "common/character_code.h"
#include "common/glyphs.h"
#include "mixdrill/passages.h"

namespace lx::mixdrill {
namespace {

// Splits a code string such as "v v c" at whitespace into its letters, here three.
std::vector<std::string> words(const char* s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Cuts the text at each blank; two blanks in a row would yield an empty entry, while a trailing
// blank adds none because the loop stops at the text's end.
std::vector<std::string> characters(const Passage& p) {
    std::vector<std::string> out;
    std::string text = p.text;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t blank = text.find(' ', i);
        out.push_back(text.substr(i, blank == std::string::npos ? std::string::npos : blank - i));
        if (blank == std::string::npos) break;
        i = blank + 1;
    }
    return out;
}

// The four full-width marks, whose hint rows carry a caption of letters and no pictures, as
// checked below.
bool isMark(const std::string& c) { return c == "，" || c == "。" || c == "－" || c == "？"; }

TEST(PassageTables, TextsAndCodesAgree) {
    // Character counts of passages one to seven; the loop reads lengths[n - 1], so passageCount
    // must not exceed seven.
    const std::size_t lengths[] = {14, 12, 12, 11, 47, 43, 126};
    for (int n = 1; n <= passageCount; ++n) {
        const Passage& p = *passage(n);
        const auto chars = characters(p);
        ASSERT_EQ(chars.size(), lengths[n - 1]) << n;
        ASSERT_EQ(p.codes.size(), chars.size()) << n;
        EXPECT_LE(p.codes.size(), static_cast<std::size_t>(codeTableSize));
        EXPECT_EQ(p.fontSize, n == 7 ? 14 : 20);
        for (std::size_t k = 0; k < chars.size(); ++k) {
            EXPECT_EQ(chars[k], p.codes[k].character) << n << ":" << k + 1;
            for (int v : {1, 2}) {
                // For both variants the code built from the letters must hold at least one letter
                // and exactly as many letters as the string has blank-separated words.
                const std::string code = characterCode(p.letters(k, v));
                const int count = codeLetterCount(code);
                EXPECT_GE(count, 1) << n << ":" << k + 1;
                EXPECT_EQ(static_cast<std::size_t>(count), words(p.letters(k, v)).size());
            }
        }
    }
    // Numbers outside the table, 0 and 8 here, give no passage.
    EXPECT_EQ(passage(0), nullptr);
    EXPECT_EQ(passage(8), nullptr);
}

TEST(PassageTables, ACharacterHasOneCodePerVariant) {
    // The one exception: 人 is typed c in passage 5 and v v c in passage 6 under 直出.
    for (int v : {1, 2}) {
        // emplace leaves an existing entry alone, so seen keeps the first letters met for each
        // character and every later occurrence across all passages is compared with them.
        std::map<std::string, std::string> seen;
        for (int n = 1; n <= passageCount; ++n) {
            const Passage& p = *passage(n);
            for (std::size_t k = 0; k < p.codes.size(); ++k) {
                const std::string ch = p.codes[k].character;
                // Only variant 2 skips 人, whose direct code differs between passages 5 and 6.
                if (ch == "人" && v == 2) continue;
                auto [it, fresh] = seen.emplace(ch, p.letters(k, v));
                EXPECT_EQ(it->second, p.letters(k, v)) << ch << " in passage " << n;
            }
        }
    }
    EXPECT_STREQ(passage(5)->codes[5].direct, "c");
    EXPECT_STREQ(passage(6)->codes[35].direct, "v v c");
}

TEST(PassageTables, HintsMirrorTheCodes) {
    for (int n = 1; n <= passageCount; ++n) {
        const Passage& p = *passage(n);
        for (int v : {1, 2}) {
            const HintTable& t = p.hints(v);
            // One hint row per code, with row k at odd position 2k + 1, so rows 0, 1 and 2 sit at
            // positions 1, 3 and 5.
            ASSERT_EQ(t.rows.size(), p.codes.size()) << t.name;
            for (std::size_t k = 0; k < t.rows.size(); ++k) {
                const HintEntry& row = t.rows[k];
                const std::string where = std::string(t.name) + " at " + std::to_string(row.position);
                EXPECT_EQ(row.position, static_cast<int>(2 * k + 1)) << where;
                const auto letters = words(p.letters(k, v));
                const auto pics = hintPictures(row);
                EXPECT_LE(pics.size(), 5u) << where;
                for (const std::string& name : pics) EXPECT_NE(glyphs::byVariant(name), nullptr) << where << " " << name;
                std::string picLetters;
                // Only the first character of each picture name is taken, e.g. b for b3, so the
                // joined first characters must spell the joined code letters.
                for (const std::string& name : pics) picLetters += name[0];
                std::string codeLetters;
                for (const std::string& l : letters) codeLetters += l;
                if (isMark(p.codes[k].character)) {
                    // A mark spells its code letters, blank separated, maybe with one blank more.
                    ASSERT_NE(row.caption, nullptr) << where;
                    std::string cap = row.caption;
                    // Just one trailing blank is dropped before comparing, so a caption with two
                    // extra blanks fails.
                    if (!cap.empty() && cap.back() == ' ') cap.pop_back();
                    EXPECT_EQ(cap, p.letters(k, v)) << where;
                    EXPECT_TRUE(pics.empty()) << where;
                } else if (codeLetters.find("vv") != std::string::npos) {
                    // The pair v v goes to the caption, the other letters are pictures.
                    ASSERT_EQ(v, 2) << where;
                    ASSERT_NE(row.caption, nullptr) << where;
                    const std::string cap = row.caption;
                    // The caption is v, then two to five blanks, then v: a size of 4 to 7 leaves 2
                    // to 5 inner characters, all of which must be blanks.
                    EXPECT_TRUE(cap.size() >= 4 && cap.size() <= 7 && cap.front() == 'v' && cap.back() == 'v' &&
                                cap.substr(1, cap.size() - 2).find_first_not_of(' ') == std::string::npos)
                        << where << " \"" << cap << "\"";
                    std::string rest = codeLetters;
                    // For "v v c" the joined letters vvc lose their first vv, leaving c for the
                    // pictures to spell.
                    rest.erase(rest.find("vv"), 2);
                    EXPECT_EQ(picLetters, rest) << where;
                } else {
                    EXPECT_EQ(row.caption, nullptr) << where;
                    EXPECT_EQ(picLetters, codeLetters) << where;
                }
            }
        }
    }
}

TEST(PassageTables, RepeatedCharactersShowOneHintWithinAPassage) {
    for (int n = 1; n <= passageCount; ++n) {
        const Passage& p = *passage(n);
        for (int v : {1, 2}) {
            std::map<std::string, std::string> seen;
            for (std::size_t k = 0; k < p.codes.size(); ++k) {
                if (isMark(p.codes[k].character)) continue;  // captions differ in a trailing blank
                // Within one passage and variant, the first picture list seen for a character is
                // kept, and every repeat must show the same list.
                auto [it, fresh] = seen.emplace(p.codes[k].character, p.hints(v).rows[k].pictures);
                EXPECT_EQ(it->second, p.hints(v).rows[k].pictures) << p.hints(v).name << " " << p.codes[k].character;
            }
        }
    }
}

TEST(PassageTables, TheHintsUseSixtyOfTheLetterVariants) {
    std::set<std::string> used, fifth;
    for (int n = 1; n <= passageCount; ++n)
        for (int v : {1, 2})
            for (const HintEntry& row : passage(n)->hints(v).rows)
                for (const std::string& name : hintPictures(row)) {
                    used.insert(name);
                    if (n == 5) fifth.insert(name);
                }
    std::set<std::string> expected;
    for (const glyphs::Glyph& g : glyphs::all()) expected.insert(std::string(g.variant));
    // Every glyph variant except these five must appear somewhere in the hints, and set equality
    // also rules out any name outside the glyph table.
    for (const char* unused : {"b2", "q2", "u3", "w3", "x3"}) expected.erase(unused);
    EXPECT_EQ(used, expected);
    const auto listed = words("a1 a2 b3 b4 c1 c2 d1 d2 f1 f2 g1 g2 h1 h2 i1 j1 j2 k1 l3 m1 m2 n1 o1 o3 p1 p2 p3 q1 r1 r2 r3 s1 s3 "
                              "t1 t2 u1 u2 v1 w2 x4 y3 z1");
    // Passage five on its own must use exactly this listed set.
    EXPECT_EQ(fifth, std::set<std::string>(listed.begin(), listed.end()));
}

TEST(PassageTables, RoutineNames) {
    const char* expected[][4] = {
        {"assignnorths", "assignnorthq", "loadpicsubnorths", "loadpicsubnorthq"},
        {"assignskys", "assignskyq", "loadpicsubskys", "loadpicsubskyq"},
        {"assignorigials", "assignorigialq", "loadpicsuborigials", "loadpicsuborigialq"},
        {"assignyous", "assignyouq", "loadpicsubyous", "loadpicsubyouq"},
        {"assign5s", "assign5q", "loadpicsub5s", "loadpicsub5q"},
        {"assign6s", "assign6q", "loadpicsub6s", "loadpicsub6q"},
        {"assign108s", "assign108q", "loadpicsub7s", "loadpicsub7q"},
    };
    // The columns are the right and direct fill routines, then the right and direct hint tables;
    // passage 7's fill names carry 108 while its hint names carry 7, so the names cannot be built
    // from the passage number.
    for (int n = 1; n <= passageCount; ++n) {
        const Passage& p = *passage(n);
        EXPECT_STREQ(p.rightFill, expected[n - 1][0]);
        EXPECT_STREQ(p.directFill, expected[n - 1][1]);
        EXPECT_STREQ(p.rightHints.name, expected[n - 1][2]);
        EXPECT_STREQ(p.directHints.name, expected[n - 1][3]);
    }
}

TEST(PassageTables, TheStandInDiscHoldsEveryFileTheWindowReads) {
    const std::filesystem::path data = lx::testing::discDir() / "lxtyp";
    // The set gathers type.wav, one picture per key from a to z and every hint picture, each only
    // once however often the hints repeat it, and then each one is checked under the disc's lxtyp
    // folder.
    std::set<std::string> files{"type.wav"};
    for (char key = 'a'; key <= 'z'; ++key) files.insert(std::string(1, key) + ".bmp");
    for (int n = 1; n <= passageCount; ++n)
        for (int v : {1, 2})
            for (const HintEntry& row : passage(n)->hints(v).rows)
                for (const std::string& name : hintPictures(row)) files.insert(name + ".bmp");
    for (const std::string& f : files) EXPECT_TRUE(std::filesystem::exists(data / f)) << f;
}

}  // namespace
}  // namespace lx::mixdrill
