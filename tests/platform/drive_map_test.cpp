/*
 * Checks how DriveMap builds its letter-to-folder table: parsing and printing a spec string,
 * taking entries from the environment and from --drive options that are removed from argv,
 * creating a default drive c under XDG_DATA_HOME, and offering media folders on free letters.
 * toSpec serves as the canonical form that every case is compared against.
 */
#include "platform/drive_map.h"

#include <gtest/gtest.h>

#include "platform/scratch.h"

namespace fs = std::filesystem;

namespace lx {
namespace {

using scratch::ScopedEnv;
using scratch::TempDir;
using scratch::writeFile;

TEST(DriveMap, ParseAndSpec) {
    struct Case {
        const char* spec;
        std::string expected;  // toSpec() of the result
    };
    const Case cases[] = {
        {"c=/a;e=/b", "c=/a;e=/b"},
        {"E=/b;C=/a", "c=/a;e=/b"},
        {"c=/a=b", "c=/a=b"},            // only the first '=' separates
        {"e=/a;e=/b", "e=/b"},           // later entries win
        {"bad;=x;cc=/x;d=;;1=/y;f=/z", "f=/z"},
        {"", ""},
    };
    // Letters come out lowercased and sorted. An entry is dropped if it has no '=', no letter,
    // more than one letter, a digit, or an empty folder.
    for (const Case& c : cases) EXPECT_EQ(DriveMap::parse(c.spec).toSpec(), c.expected) << c.spec;
    EXPECT_EQ(DriveMap::parse("C=/a").folder('c'), fs::path("/a"));
    EXPECT_EQ(DriveMap::parse("c=/a").folder('C'), fs::path("/a"));
    EXPECT_FALSE(DriveMap::parse("c=/a").folder('d'));
}

class DriveMapRun : public ::testing::Test {
protected:
    TempDir tmp;
    // XDG_DATA_HOME points at the temporary folder and LXTYP_DRIVES is passed nullptr, so the
    // default drive c lands below the temporary folder and only what a test sets adds drives.
    ScopedEnv xdg{"XDG_DATA_HOME", tmp.path.c_str()};
    ScopedEnv drives{"LXTYP_DRIVES", nullptr};
};

TEST_F(DriveMapRun, DefaultDriveCIsCreatedUnderXdgDataHome) {
    fs::path c = DriveMap::defaultDriveC();
    EXPECT_EQ(c, tmp.path / "lxtyp-suite" / "c");
    EXPECT_TRUE(fs::is_directory(c));
}

TEST_F(DriveMapRun, OptionsOverrideEnvironmentAndAreRemovedFromArgv) {
    ScopedEnv env("LXTYP_DRIVES", "c=/env-c;d=/env-d;e=/env-e");
    // Covers both the separate and the joined form of --drive, plus a trailing --drive with no
    // value. All three are removed, leaving prog, keep and -x, with argv[3] set to null.
    std::string a[] = {"prog", "--drive", "e=/opt-e", "keep", "--drive=F=/opt-f", "-x", "--drive"};
    char* argv[] = {a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(), a[5].data(), a[6].data(), nullptr};
    int argc = 7;
    DriveMap map = DriveMap::fromRun(argc, argv);
    ASSERT_EQ(argc, 3);
    EXPECT_STREQ(argv[0], "prog");
    EXPECT_STREQ(argv[1], "keep");
    EXPECT_STREQ(argv[2], "-x");
    EXPECT_EQ(argv[3], nullptr);
    // The option for e replaces the environment's e, f is added, and c and d stay as the
    // environment gave them.
    EXPECT_EQ(map.toSpec(), "c=/env-c;d=/env-d;e=/opt-e;f=/opt-f");
}

TEST_F(DriveMapRun, DefaultCAndRelativeOptionPathsMadeAbsolute) {
    std::string a[] = {"prog", "--drive", "d=rel/disc"};
    char* argv[] = {a[0].data(), a[1].data(), a[2].data(), nullptr};
    int argc = 3;
    DriveMap map = DriveMap::fromRun(argc, argv);
    EXPECT_EQ(argc, 1);
    EXPECT_EQ(map.folder('c'), tmp.path / "lxtyp-suite" / "c");
    // A relative folder in an option is taken from the process's current directory.
    EXPECT_EQ(map.folder('d'), fs::current_path() / "rel/disc");
}

TEST(DriveMapMedia, OffersMediaOnFreeLettersOncePerFolder) {
    TempDir tmp;
    const fs::path user = tmp.path / "media" / "learner", mnt = tmp.path / "mnt";
    writeFile(user / "DISC" / "lxtyp" / "type.wav", "x");
    fs::create_directories(user / "empty");
    // The link repeats DISC under another name, and the offer must see through it to the same
    // canonical folder.
    fs::create_directory_symlink(user / "DISC", user / "cdrom");
    writeFile(mnt / "usb" / "a.txt", "x");
    writeFile(user / "not-a-folder", "x");

    DriveMap map = DriveMap::parse("c=/c;d=/d;f=/f");
    // Every subfolder of each base is a candidate: the empty folder and the plain file give
    // nothing, and a missing base is skipped. e is the first free letter and f is taken, so the
    // second medium lands on g.
    map.offerMedia({user, tmp.path / "media", mnt, tmp.path / "missing"});
    // /media/<user> itself is a base, not a medium; the cdrom link repeats DISC.
    EXPECT_EQ(map.toSpec(), "c=/c;d=/d;e=" + fs::canonical(user / "DISC").string() + ";f=/f;g=" +
                                fs::canonical(mnt / "usb").string());
}

}  // namespace
}  // namespace lx
