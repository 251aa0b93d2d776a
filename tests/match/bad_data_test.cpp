// A damaged disc under match: word lists that hold nothing usable for a level and missing
// pictures are told once, naming the file; the levels stay playable.
#include "match_world.h"

namespace lx::match::testing {
namespace {

// The word list with CR LF after every record, as a text editor would save it.
std::string withLineEnds(const std::string& records) {
    std::string out;
    for (std::size_t at = 0; at < records.size(); at += onceRecordLength) out += records.substr(at, onceRecordLength) + "\r\n";
    return out;
}

TEST(BadWordList, ToldOncePerLevelNamingTheFileAndTheLevelGoesOn) {
    const struct {
        const char* name;
        std::string content;
        bool folder;
    } cases[] = {
        {"empty", "", false},
        {"cut in level two", wordList.substr(0, 13 * 3 + 6), false},
        {"garbage", "\x89PNG\r\n garbage garbage garbage garbage garbage garbage", false},
        {"letters in the key fields", "201ab52525550" "202xx535152  ", false},
        {"line ends", withLineEnds(wordList), false},
        {"a folder of that name", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchWorld w;
        std::filesystem::remove(w.disc / "lxtyp" / "once.txt");
        if (c.folder) std::filesystem::create_directories(w.disc / "lxtyp" / "once.txt");
        else w.h.root.write("disc/lxtyp/once.txt", c.content);
        w.start();
        ASSERT_FALSE(w.h.app.ended());
        std::vector<std::string> told = w.takeMessages();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("e:\\lxtyp\\once.txt"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("第 2 關"), std::string::npos) << told[0];
        // The next reading of the same level (Esc) tells nothing again; the tiles stay.
        w.h.app.typeKey(keys::Escape);
        EXPECT_TRUE(w.takeMessages().empty());
        EXPECT_TRUE(w.form("Form2").get(level('2').tiles[0].name).visible());
    }
}

TEST(BadWordList, EachLevelWithoutRecordsIsToldWhenReached) {
    MatchWorld w(wordList.substr(0, 13 * 4));  // levels one and two only
    w.start();
    EXPECT_TRUE(w.takeMessages().empty());
    w.reach('3');
    std::vector<std::string> told = w.takeMessages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("第 3 關"), std::string::npos) << told[0];
    w.h.app.click(w.form("Form3").get("Command2"));  // on to level four
    told = w.takeMessages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("第 4 關"), std::string::npos) << told[0];
}

// The notice names what cannot be typed, and what it leaves out still types in full.
TEST(BadWordList, TheNoticeNamesOnlyTheWordsThatCannotBeTyped) {
    auto without = [](const std::string& record) {
        std::string out = wordList;
        return out.erase(out.find(record), onceRecordLength);
    };
    const std::string one = wordList.substr(13 * 2, 13), two = wordList.substr(13 * 3, 13);
    std::string swapped = wordList;
    swapped.replace(13 * 2, 26, two + one);
    const struct {
        const char* name;
        std::string words;
        const char* named;  // the words the notice names as missing
        const char* untyped;
        bool firstTypes;
    } cases[] = {
        {"word 02 left out", without(two), "關「校」可用", "：「校」不能用數字鍵拼字", true},
        {"word 01 left out", without(one), "關「學」可用", "：這一關不能用數字鍵拼字", false},
        {"both left out", without(one).erase(13 * 2, 13), "關「學」、「校」可用", "：這一關不能用數字鍵拼字", false},
        {"02 before 01", swapped, "關「學」、「校」可用", "：這一關不能用數字鍵拼字", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchWorld w(c.words);
        w.start();
        const std::vector<std::string> told = w.takeMessages();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(c.named), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(c.untyped), std::string::npos) << told[0];
        // 學 typed by its tile numbers: all five slots fill only where the notice let it be.
        w.type("14472");
        LevelForm& f = w.form("Form2");
        for (const char* slot : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"})
            EXPECT_EQ(!f.get(slot).enabled(), c.firstTypes) << slot;
        EXPECT_TRUE(w.takeMessages().empty());
    }
}

TEST(BadWordList, AMissingWordListStillEndsTheProgram) {
    MatchWorld w;
    std::filesystem::remove(w.disc / "lxtyp" / "once.txt");
    w.start();
    EXPECT_TRUE(w.h.app.ended());
}

TEST(MissingTilePictures, ToldOnceEachAndTheLevelIsPlayable) {
    MatchWorld w;
    const TileSpec& first = level('2').tiles[0];
    std::filesystem::remove(w.disc / "lxtyp" / first.picture);
    std::filesystem::remove(w.disc / "lxtyp" / "leftpen.bmp");
    w.start();
    std::vector<std::string> told = w.takeMessages();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[0].find("e:\\lxtyp\\leftpen.bmp"), std::string::npos) << told[0];
    EXPECT_NE(told[1].find(std::string("e:\\lxtyp\\") + first.picture), std::string::npos) << told[1];
    EXPECT_EQ(MatchWorld::source(w.form("Form2").get(first.name)), "");
    w.h.app.typeKey(keys::Escape);  // the level is set up again: nothing told twice
    EXPECT_TRUE(w.takeMessages().empty());
    EXPECT_FALSE(w.h.app.ended());
}

}  // namespace
}  // namespace lx::match::testing
