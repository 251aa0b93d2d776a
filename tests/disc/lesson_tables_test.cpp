// Every lesson table of this build is consistent, and the stand-in disc holds what it names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "build_paths.h"
#include "keydrill/lesson_data.h"
#include "platform/filesystem.h"

namespace fs = std::filesystem;
using namespace lx::keydrill;

namespace {

fs::path p15() { return lx::testing::discDir() / "lxtyp" / "p15bmp"; }

class LessonTables : public ::testing::TestWithParam<const LessonData*> {};

TEST_P(LessonTables, BoxesBelongToOneExerciseWithGaplessPositions) {
    const LessonData& l = *GetParam();
    // Maps each box name to the exercise that lists it; a second emplace of the same name returns
    // false.
    std::map<std::string_view, int> owner;
    for (std::size_t i = 0; i < l.exercises.size(); ++i) {
        const Exercise& e = l.exercises[i];
        // Exercises are numbered from the lesson's firstExercise, and each box's exercise field
        // must equal that number.
        const int number = l.firstExercise + static_cast<int>(i);
        ASSERT_FALSE(e.boxes.empty()) << e.character;
        EXPECT_FALSE(e.exampleImage.empty());
        EXPECT_FALSE(e.label.name.empty());
        for (std::size_t k = 0; k < e.boxes.size(); ++k) {
            const Box* b = findBox(l, e.boxes[k]);
            ASSERT_TRUE(b) << e.boxes[k];
            EXPECT_EQ(b->exercise, number) << b->name;
            // Positions are 1-based and follow the order in the exercise's list.
            EXPECT_EQ(b->position, static_cast<int>(k) + 1) << b->name;
            EXPECT_TRUE(owner.emplace(b->name, number).second) << b->name << " is in two exercises";
        }
        for (auto t : e.hiddenOnDrag) EXPECT_TRUE(findTile(l, t)) << t;
    }
    // The reverse check: every box in the lesson must be listed by some exercise.
    for (auto& b : l.boxes) {
        EXPECT_TRUE(owner.contains(b.name)) << b.name << " belongs to no exercise";
        EXPECT_TRUE(findTile(l, b.source)) << b.name;
        EXPECT_FALSE(b.accepts.empty()) << b.name;
        for (auto t : b.accepts) EXPECT_TRUE(findTile(l, t)) << b.name << " accepts " << t;
    }
}

TEST_P(LessonTables, RecordsMatchTheBoxes) {
    const LessonData& l = *GetParam();
    for (std::size_t i = 0; i < l.exercises.size(); ++i) {
        // exerciseKeys yields one character per box and '?' for a tile that shows no known letter.
        std::string keys = exerciseKeys(l, i);
        EXPECT_EQ(keys.size(), l.exercises[i].boxes.size());
        EXPECT_EQ(keys.find('?'), std::string::npos) << "a box's tile shows no known letter: " << l.exercises[i].character;
        std::string record = lessonRecord(l, i);
        ASSERT_EQ(record.size(), 20u);
        int letters = 0;
        // A record holds up to five three-byte letter slots starting at offset 5, which fills 20
        // bytes. Filled slots are counted up to the first "000".
        for (std::size_t p = 0; p < 5 && record.substr(5 + 3 * p, 3) != "000"; ++p) ++letters;
        EXPECT_EQ(letters, static_cast<int>(l.exercises[i].boxes.size()));
    }
}

TEST_P(LessonTables, EveryNamedPictureIsOnTheStandInDisc) {
    const LessonData& l = *GetParam();
    ASSERT_FALSE(p15().empty()) << "LX_DISC_DIR is not set";
    std::set<std::string_view> files;
    // Three names per exercise go into a set, so names shared between exercises are checked once.
    for (auto& e : l.exercises) files.insert({e.picture, e.completedByTyping, e.completedByDrag});
    for (auto& t : l.tiles) files.insert(t.picture);
    for (auto& p : l.pictures) files.insert(p.picture);
    files.insert(l.backPicture);
    // Fields left empty add "", which names no file.
    files.erase("");
    // The programs find names in any case, as on Windows; the lessons spell some in two cases.
    lx::DriveMap drives;
    drives.mount('e', p15());
    const lx::FileSystem disc(drives);
    for (auto f : files) EXPECT_TRUE(disc.resolve("e:\\" + std::string(f))) << f;
}

TEST(LessonRecordFile, HoldsEveryLessonsRecordsOnTheStandInDisc) {
    std::ifstream in(p15() / "matching.dat", std::ios::binary);
    std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The file must consist of whole 20-byte records.
    ASSERT_EQ(all.size() % 20, 0u);
    for (const LessonData* l : allLessons())
        for (std::size_t i = 0; i < l->exercises.size(); ++i)
            EXPECT_NE(all.find(lessonRecord(*l, i)), std::string::npos) << l->form << " " << i;
}

// Each instance is named after its lesson's form.
INSTANTIATE_TEST_SUITE_P(Built, LessonTables, ::testing::ValuesIn(allLessons().begin(), allLessons().end()),
                         [](const auto& info) { return std::string(info.param->form); });

}  // namespace
