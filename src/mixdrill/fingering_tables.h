#pragma once
// The data of the falling-picture fingering drills: the fixed letter sets of level one, the
// picture numbers each column draws at levels two to five, and the letter each numbered picture
// stands for. Plain constants, so that the disc generator draws its pictures from the same tables.
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

namespace lx::mixdrill::fingering {

// One level-one set: a letter variant for each of the five columns; its key is the variant's letter.
using LetterSet = std::array<std::string_view, 5>;

// The cycle of the mixed drill; its three stretches are the cycles of the group drills.
inline constexpr LetterSet allLetterSets[] = {
    // Group one.
    {"a1", "g1", "h1", "o1", "p1"}, {"u1", "g2", "d1", "a1", "h1"}, {"g1", "h1", "u1", "d1", "g2"},
    {"g1", "h1", "a1", "o1", "p1"}, {"h1", "o1", "a1", "p1", "g1"}, {"p1", "o1", "u1", "d1", "g2"},
    {"p1", "d1", "o1", "g2", "u1"}, {"p1", "o1", "d1", "a1", "g2"}, {"p1", "o1", "a1", "g1", "h1"},
    // Group two.
    {"t1", "y1", "b1", "n1", "u1"}, {"u1", "n1", "t1", "b1", "y1"}, {"j1", "m1", "l1", "i1", "k1"},
    {"k2", "i2", "m2", "j2", "l2"}, {"j2", "k2", "m2", "l2", "i2"}, {"s1", "e1", "d1", "f1", "c1"},
    {"t2", "y2", "b2", "n2", "v2"}, {"n2", "t2", "v2", "y2", "b2"}, {"t2", "n2", "y2", "b2", "n2"},
    {"t1", "y1", "b1", "n1", "y1"}, {"b1", "y1", "n1", "t1", "u1"}, {"i1", "m1", "j1", "l1", "k1"},
    {"k1", "m1", "j1", "i1", "l1"}, {"k2", "j2", "i2", "m2", "l2"}, {"e1", "c1", "s1", "f1", "d1"},
    {"c1", "f1", "e1", "d1", "s1"}, {"y2", "v2", "t2", "n2", "b2"}, {"t2", "y2", "b2", "n2", "t2"},
    {"b1", "n1", "t1", "y1", "t1"},
    // Group three.
    {"b3", "d2", "k1", "x3", "u2"}, {"u2", "d2", "b3", "k2", "x3"}, {"f2", "d2", "s2", "b3", "u2"},
    {"w2", "k2", "f2", "s2", "f2"}, {"z1", "z2", "z3", "l3", "s3"}, {"b4", "k2", "d2", "x1", "u3"},
    {"s2", "f2", "x2", "b4", "k2"}, {"s2", "k1", "k2", "x3", "x2"}, {"o2", "c2", "q1", "z1", "l3"},
    {"q2", "c2", "o2", "p2", "w3"}, {"q1", "y3", "p3", "a2", "z1"}, {"v2", "z1", "v1", "w1", "x1"},
    {"x1", "r1", "p3", "o2", "c2"}, {"u1", "q1", "z1", "u2", "a2"}, {"s2", "c2", "f2", "e2", "s3"},
    {"w3", "v2", "x2", "w2", "r3"}, {"v2", "w2", "x2", "r2", "x4"}, {"o2", "p2", "o3", "p3", "l3"},
    {"g2", "b3", "h2", "y3", "b4"}, {"u1", "q1", "z1", "q1", "u1"}, {"z1", "q1", "u1", "z1", "q1"},
    {"w1", "r1", "x1", "v1", "o3"}, {"s3", "z2", "q2", "w3", "p2"}, {"x1", "x2", "w1", "w2", "v2"},
    {"q1", "a2", "z2", "u3", "q2"}, {"e2", "s2", "f2", "c2", "s2"}, {"x4", "r2", "v2", "x3", "w2"},
    {"o3", "p3", "l3", "o2", "p2"}, {"b4", "y3", "b3", "g2", "h2"}, {"w1", "r1", "x1", "v1", "w1"},
    {"w1", "x1", "r1", "v1", "w1"},
};
inline constexpr std::span<const LetterSet> groupOneSets{allLetterSets, 9};
inline constexpr std::span<const LetterSet> groupTwoSets{allLetterSets + 9, 19};
inline constexpr std::span<const LetterSet> groupThreeSets{allLetterSets + 28, 31};
inline constexpr std::span<const LetterSet> mixedSets{allLetterSets};

// A column's draw at levels two to five: picture group, and the numbers first .. first + span - 1.
struct ColumnDraw {
    int group;
    int span;
    int first;
};

// A run of picture numbers of one group that stand for one letter.
struct KeyRun {
    int group, first, last;
    char key;
};

// The letters of the numbered pictures of groups one to five, one letter per picture file.
inline constexpr KeyRun mixedCatalogue[] = {
    {1, 1, 10, 'a'}, {1, 11, 13, 'g'}, {1, 14, 24, 'h'}, {1, 25, 26, 'o'}, {1, 27, 27, 'p'}, {1, 28, 30, 'u'},
    {1, 31, 31, 'd'}, {1, 32, 39, 'g'},
    {2, 1, 1, 't'}, {2, 2, 4, 'y'}, {2, 5, 8, 'b'}, {2, 9, 12, 'n'}, {2, 13, 17, 't'}, {2, 18, 19, 'y'},
    {2, 20, 20, 'b'}, {2, 21, 24, 'n'}, {2, 25, 32, 'e'}, {2, 33, 37, 'c'}, {2, 38, 41, 's'}, {2, 42, 45, 'f'},
    {2, 46, 54, 'i'}, {2, 55, 58, 'm'}, {2, 59, 65, 'j'}, {2, 66, 70, 'l'}, {2, 71, 75, 'i'}, {2, 76, 79, 'm'},
    {2, 80, 85, 'j'}, {2, 86, 89, 'l'},
    {3, 1, 9, 'b'}, {3, 10, 15, 'd'}, {3, 16, 27, 'k'}, {3, 28, 28, 'x'}, {3, 29, 37, 'u'}, {3, 38, 40, 's'},
    {3, 41, 43, 'f'},
    {4, 1, 6, 'o'}, {4, 7, 13, 'c'}, {4, 14, 16, 'q'}, {4, 17, 19, 'z'}, {4, 20, 26, 'l'}, {4, 27, 36, 'r'},
    {4, 37, 48, 'o'},
    {5, 0, 0, 'z'}, {5, 1, 4, 'h'}, {5, 5, 7, 'r'}, {5, 8, 10, 'e'}, {5, 11, 17, 'x'}, {5, 18, 23, 'b'},
    {5, 24, 27, 'k'}, {5, 28, 38, 'w'}, {5, 39, 39, 'x'}, {5, 40, 40, 'u'}, {5, 41, 43, 'p'}, {5, 44, 44, 'w'},
    {5, 45, 46, 'q'}, {5, 47, 50, 'y'}, {5, 51, 57, 'p'}, {5, 58, 59, 'z'}, {5, 60, 71, 'v'}, {5, 72, 75, 's'},
    {5, 76, 81, 'w'}, {5, 82, 93, 'x'}, {5, 94, 97, 'v'}, {5, 98, 99, 'a'},
};

// The third-group drill reads the same picture files of groups three to five, so it takes the same
// letters: one picture, one key, whichever drill shows it.
inline constexpr std::size_t firstGroupThreeRun = 28;
inline constexpr std::span<const KeyRun> thirdGroupCatalogue{mixedCatalogue + firstGroupThreeRun,
                                                             std::size(mixedCatalogue) - firstGroupThreeRun};
static_assert(mixedCatalogue[firstGroupThreeRun - 1].group == 2 && mixedCatalogue[firstGroupThreeRun].group == 3);

// The letter of picture `number` of `group`; 0 when the catalogue has none.
constexpr char keyOf(std::span<const KeyRun> catalogue, int group, int number) {
    for (const KeyRun& r : catalogue)
        if (r.group == group && number >= r.first && number <= r.last) return r.key;
    return 0;
}

// The numbers the disc holds for each picture group (index 1 to 5).
struct NumberRange {
    int first, last;
};
inline constexpr NumberRange pictureNumbers[6] = {{0, -1}, {1, 39}, {1, 89}, {1, 43}, {1, 48}, {0, 99}};

// "lxtyp\add\gp109w.bmp": levels two and four show the letter hint, four and five whole characters.
inline std::string_view picturePrefix(int level) { return level >= 4 ? "wgp" : "gp"; }
inline bool pictureHinted(int level) { return level == 2 || level == 4; }

}  // namespace lx::mixdrill::fingering
