/*
 * Checks how FileSystem turns Windows-style paths into host paths below the folders a DriveMap
 * assigns to drive letters. The tests cover case-insensitive matching of each component, matching
 * a UTF-8 name to a Big5 file name, refusing '..', and refusing links that leave the drive. They
 * also cover per-drive current directories, resolveForWrite for names that may not exist yet, and
 * the operations built on resolution: fileTime, makeDirectory, copyFile and fromRun's LXTYP_CWD.
 * joinWinPath is checked on its own and against resolution.
 */
#include "platform/filesystem.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/big5.h"
#include "platform/windows_path.h"
#include "platform/scratch.h"

namespace fs = std::filesystem;

namespace lx {
namespace {

using scratch::ScopedEnv;
using scratch::TempDir;
using scratch::readFile;
using scratch::writeFile;

// ---- FileSystem: path resolution ----

class FileSystemTest : public ::testing::Test {
protected:
    // Builds a drive e with names that differ only in case, a file whose name on disk is in Big5
    // bytes, and three links. One link leaves e for a sibling folder, one stays inside e, and one
    // points at nothing.
    FileSystemTest() {
        writeFile(e / "lxtyp" / "P15BMP" / "p5a1.bmp", "bmp");
        writeFile(e / "lxtyp" / "type.wav", "wav");
        writeFile(e / "晶格課程.exe", "");
        writeFile(e / "Ärger.TXT", "");
        writeFile(e / "Same.txt", "upper");
        writeFile(e / "same.txt", "lower");
        writeFile(e / "lxtyp" / "P15BMP" / ("p5a1" + utf8ToBig5("十") + ".bmp"), "big5 name");
        writeFile(outside / "secret.txt", "secret");
        // The target is relative to e/lxtyp, so it reaches the outside folder beside e.
        fs::create_directory_symlink("../../outside", e / "lxtyp" / "escape");
        fs::create_directory_symlink("P15BMP", e / "lxtyp" / "inner");
        fs::create_symlink(outside / "nothing.txt", e / "lxtyp" / "dangling");
        fs::create_directories(c);
    }

    // resolve returns canonical host paths, so the expected values are canonicalized the same way.
    std::optional<fs::path> inE(const fs::path& rel) const { return fs::canonical(e / rel); }

    TempDir tmp;
    const fs::path c = tmp.path / "c", e = tmp.path / "e", outside = tmp.path / "outside";
    FileSystem files{DriveMap::parse("c=" + c.string() + ";e=" + e.string())};
};

TEST_F(FileSystemTest, ResolvesAbsolutePaths) {
    struct Case {
        const char* win;
        std::optional<fs::path> expected;  // relative to e
    };
    const std::optional<fs::path> none;
    const fs::path bmp = "lxtyp/P15BMP/p5a1.bmp";
    // Components match case-insensitively, either slash separates, and '.' and empty components
    // vanish. A UTF-8 name finds its Big5-spelled file, an exact spelling beats a case-only match,
    // and '..' is refused even where it would stay on the drive.
    const Case cases[] = {
        {"e:\\lxtyp\\P15BMP\\p5a1.bmp", bmp},
        {"E:\\LXTYP\\p15bmp\\P5A1.BMP", bmp},
        {"e:/lxtyp/p15bmp/p5a1.bmp", bmp},
        {"e:\\lxtyp\\.\\p15bmp\\\\p5a1.bmp", bmp},
        {"e:\\lxtyp\\inner\\p5a1.bmp", bmp},          // a link that stays on the drive
        {"e:\\lxtyp\\p15bmp\\P5A1十.BMP", "lxtyp/P15BMP/p5a1" + utf8ToBig5("十") + ".bmp"},
        {"e:\\晶格課程.EXE", "晶格課程.exe"},
        {"e:\\ärger.txt", "Ärger.TXT"},
        {"e:\\same.txt", "same.txt"},                  // the exact spelling wins
        {"e:\\Same.txt", "Same.txt"},
        {"e:\\", "."},
        {"e:", "."},
        {"e:\\lxtyp\\missing.bmp", none},
        {"e:\\lxtyp\\p15bmp\\p5a1.bmp\\x", none},
        {"e:\\lxtyp\\p5a1.bmp", none},
        {"x:\\lxtyp\\type.wav", none},                 // unmapped drive
        {"e:\\lxtyp\\..\\lxtyp\\type.wav", none},
        {"e:\\..\\e\\lxtyp", none},
        {"e:\\lxtyp\\escape\\secret.txt", none},       // a link out of the drive
        {"e:\\lxtyp\\escape", none},
        {"e:\\lxtyp\\dangling", none},
        {"\\\\server\\share\\type.wav", none},
    };
    for (const Case& k : cases) {
        std::optional<fs::path> want;
        if (k.expected) want = inE(*k.expected);
        EXPECT_EQ(files.resolve(k.win), want) << k.win;
    }
    // The view is 19 bytes long, with a NUL after type.wav followed by 'x'. The path is refused
    // outright rather than cut at the NUL.
    EXPECT_EQ(files.resolve(std::string_view("e:\\lxtyp\\type.wav\0x", 19)), std::nullopt);
    // A host path is just a path on the current drive.
    EXPECT_EQ(files.resolve(outside.string() + "/secret.txt"), std::nullopt);
}

TEST(WindowsPaths, ANameJoinsItsFolderWithOneSeparator) {
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
    };
    const Case cases[] = {
        {"c:\\lxtyp", "a.bmp", "c:\\lxtyp\\a.bmp"},
        {"c:\\lxtyp\\", "a.bmp", "c:\\lxtyp\\a.bmp"},
        {"c:\\", "once.txt", "c:\\once.txt"},  // the drive's root
        {"c:/", "once.txt", "c:/once.txt"},
        {"c:", "once.txt", "c:once.txt"},      // drive-relative, as written
        {"", "once.txt", "once.txt"},
    };
    for (const Case& k : cases) EXPECT_EQ(joinWinPath(k.folder, k.name), k.joined) << k.folder;
    // A name joined to a drive's root is found there.
    TempDir tmp;
    writeFile(tmp.path / "once.txt", "words");
    const FileSystem files(DriveMap::parse("c=" + tmp.path.string()));
    // Joining to "c:\\" must not produce a doubled separator that resolution would reject.
    EXPECT_EQ(files.resolve(joinWinPath("c:\\", "once.txt")), fs::canonical(tmp.path / "once.txt"));
    EXPECT_TRUE(files.resolveForWrite(joinWinPath("c:\\", "once.txt")));
}

TEST_F(FileSystemTest, ResolvesRelativePathsAgainstCurrentDriveAndDirectory) {
    ASSERT_TRUE(files.setCurrentDrive('e'));
    ASSERT_TRUE(files.setCurrentDirectory("e:\\LXTYP"));
    writeFile(c / "lxtyp" / "type.wav", "on c");
    struct Case {
        const char* win;
        fs::path expected;
    };
    const Case cases[] = {
        {"type.wav", e / "lxtyp/type.wav"},
        {"p15bmp\\p5a1.bmp", e / "lxtyp/P15BMP/p5a1.bmp"},
        {".\\p15bmp/p5a1.bmp", e / "lxtyp/P15BMP/p5a1.bmp"},
        {"\\lxtyp\\type.wav", e / "lxtyp/type.wav"},
        {"e:type.wav", e / "lxtyp/type.wav"},
        {"c:lxtyp\\type.wav", c / "lxtyp/type.wav"},   // c's current directory is its root
    };
    // A leading backslash is rooted on the current drive e. "e:" with no separator uses e's
    // current directory. c's current directory is still its root, because only e's was changed.
    for (const Case& k : cases) EXPECT_EQ(files.resolve(k.win), fs::canonical(k.expected)) << k.win;
    EXPECT_EQ(files.resolve("..\\e\\lxtyp\\type.wav"), std::nullopt);

    // absolute is textual: it keeps the spelling it was given, lowercases only the drive letter,
    // drops '.' and trailing slashes, and does not require b to exist. An empty path gives the
    // current directory.
    EXPECT_EQ(files.absolute("a.bmp"), "e:\\LXTYP\\a.bmp");
    EXPECT_EQ(files.absolute("\\x\\y"), "e:\\x\\y");
    EXPECT_EQ(files.absolute("C:x"), "c:\\x");
    EXPECT_EQ(files.absolute("E:/Lxtyp/./b/"), "e:\\Lxtyp\\b");
    EXPECT_EQ(files.absolute(""), "e:\\LXTYP");
}

TEST_F(FileSystemTest, ResolveForWriteKeepsNewNamesAndMatchesExistingOnes) {
    struct Case {
        const char* win;
        std::optional<fs::path> expected;  // host path below e's canonical folder
    };
    const std::optional<fs::path> none;
    // Existing components are matched case-insensitively and return their spelling on disk, while
    // a new last name keeps the caller's spelling. The parent must be an existing folder. The
    // root, '..', unmapped drives and links that would land outside are all refused.
    const Case cases[] = {
        {"e:\\lxtyp\\new.txt", "lxtyp/new.txt"},
        {"e:\\LXTYP\\NEW.Txt", "lxtyp/NEW.Txt"},
        {"e:\\lxtyp\\TYPE.WAV", "lxtyp/type.wav"},
        {"e:\\lxtyp\\p15bmp\\P5A1十.BMP", "lxtyp/P15BMP/p5a1" + utf8ToBig5("十") + ".bmp"},
        {"e:\\lxtyp\\p15bmp", "lxtyp/P15BMP"},
        {"e:\\nodir\\a.txt", none},
        {"e:\\lxtyp\\type.wav\\a.txt", none},
        {"e:\\lxtyp\\escape\\x.txt", none},
        {"e:\\lxtyp\\dangling", none},                 // writing would land outside
        {"e:\\lxtyp\\..\\x.txt", none},
        {"e:\\", none},
        {"x:\\a.txt", none},
    };
    const fs::path root = fs::canonical(e);
    for (const Case& k : cases) {
        std::optional<fs::path> want;
        if (k.expected) want = root / *k.expected;
        EXPECT_EQ(files.resolveForWrite(k.win), want) << k.win;
    }
}

TEST_F(FileSystemTest, FileTimeIsTheExistenceTest) {
    const fs::path wav = e / "lxtyp" / "type.wav";
    struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, wav.c_str(), times, 0), 0);
    // The modification time in seconds set by utimensat above comes back through a differently
    // cased path.
    EXPECT_EQ(files.fileTime("E:\\LXTYP\\TYPE.WAV"), 1000000000);
    EXPECT_TRUE(files.fileTime("e:\\lxtyp\\p15bmp\\p5a1十.bmp"));
    EXPECT_EQ(files.fileTime("e:\\lxtyp\\missing.wav"), std::nullopt);
    EXPECT_EQ(files.fileTime("x:\\lxtyp\\type.wav"), std::nullopt);
    EXPECT_EQ(files.fileTime("e:\\lxtyp\\escape\\secret.txt"), std::nullopt);
}

TEST_F(FileSystemTest, MakeDirectoryCreatesOneNewFolder) {
    // Only one new level is created, inside an existing parent. A folder that exists in any case
    // counts as a failure, and later paths reach it in any case.
    EXPECT_TRUE(files.makeDirectory("c:\\Windows"));
    EXPECT_TRUE(fs::is_directory(c / "Windows"));
    EXPECT_FALSE(files.makeDirectory("c:\\windows"));         // exists, in another case
    EXPECT_TRUE(files.makeDirectory("c:\\WINDOWS\\system"));
    EXPECT_TRUE(fs::is_directory(c / "Windows" / "system"));
    EXPECT_FALSE(files.makeDirectory("c:\\a\\b"));            // one level at a time
    EXPECT_FALSE(files.makeDirectory("c:\\"));
    EXPECT_FALSE(files.makeDirectory("x:\\new"));
    EXPECT_FALSE(files.makeDirectory("e:\\lxtyp\\escape\\new"));
    EXPECT_FALSE(fs::exists(outside / "new"));
}

TEST_F(FileSystemTest, CopyFileReplacesTargetsEvenReadOnlyOnes) {
    EXPECT_TRUE(files.copyFile("e:\\LXTYP\\type.wav", "c:\\copy.wav"));
    EXPECT_EQ(readFile(c / "copy.wav"), "wav");

    // A copy from a disc is read-only; copying again must still replace it.
    fs::permissions(c / "copy.wav", fs::perms::owner_read | fs::perms::group_read);
    // The target name is matched case-insensitively to the existing copy.wav, which is replaced
    // despite being read-only instead of being created as a second file.
    EXPECT_TRUE(files.copyFile("e:\\lxtyp\\p15bmp\\p5a1.bmp", "c:\\COPY.WAV"));
    EXPECT_EQ(readFile(c / "copy.wav"), "bmp");
    EXPECT_FALSE(fs::exists(c / "COPY.WAV"));

    // A missing or folder source, a folder target, a target with a missing parent and a target
    // through a link leaving the drive all fail.
    EXPECT_FALSE(files.copyFile("e:\\lxtyp\\missing.wav", "c:\\m.wav"));
    EXPECT_FALSE(files.copyFile("e:\\lxtyp", "c:\\dir"));
    fs::create_directories(c / "folder");
    EXPECT_FALSE(files.copyFile("e:\\lxtyp\\type.wav", "c:\\folder"));
    EXPECT_FALSE(files.copyFile("e:\\lxtyp\\type.wav", "c:\\nodir\\a.wav"));
    EXPECT_FALSE(files.copyFile("e:\\lxtyp\\type.wav", "e:\\lxtyp\\escape\\stolen.wav"));
    // Nothing but the copies is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(c), fs::directory_iterator()), 2);
}

TEST_F(FileSystemTest, CurrentDriveAndDirectories) {
    // Drive c is current by default and every drive starts at its root.
    EXPECT_EQ(files.currentDrive(), 'c');
    EXPECT_EQ(files.currentDirectory('c'), "c:\\");
    EXPECT_FALSE(files.setCurrentDrive('x'));
    EXPECT_EQ(files.currentDrive(), 'c');

    // Changing e's directory does not change the current drive.
    EXPECT_TRUE(files.setCurrentDirectory("e:\\lxtyp\\p15bmp"));
    EXPECT_EQ(files.currentDrive(), 'c');
    EXPECT_EQ(files.currentDirectory('e'), "e:\\lxtyp\\p15bmp");
    EXPECT_EQ(files.currentDirectory('E'), "e:\\lxtyp\\p15bmp");

    // Each refused path leaves e's directory where it was: a missing folder, a file, '..', an
    // unmapped drive and a link leaving the drive.
    for (const char* refused : {"e:\\missing", "e:\\lxtyp\\type.wav", "e:\\lxtyp\\..", "x:\\", "e:\\lxtyp\\escape"}) {
        EXPECT_FALSE(files.setCurrentDirectory(refused)) << refused;
        EXPECT_EQ(files.currentDirectory('e'), "e:\\lxtyp\\p15bmp") << refused;
    }

    EXPECT_TRUE(files.setCurrentDrive('E'));
    EXPECT_EQ(files.currentDrive(), 'e');
    // Once e is the current drive, "\\" and bare names apply to e, and c keeps its own directory.
    EXPECT_TRUE(files.setCurrentDirectory("\\"));
    EXPECT_EQ(files.currentDirectory('e'), "e:\\");
    EXPECT_TRUE(files.setCurrentDirectory("lxtyp"));
    EXPECT_EQ(files.currentDirectory('e'), "e:\\lxtyp");
    EXPECT_EQ(files.currentDirectory('c'), "c:\\");
}

TEST_F(FileSystemTest, FromRunTakesCurrentDirectoryFromEnvironment) {
    ScopedEnv xdg("XDG_DATA_HOME", tmp.path.c_str());
    ScopedEnv drives("LXTYP_DRIVES", ("e=" + e.string()).c_str());
    char prog[] = "prog";
    char* argv[] = {prog, nullptr};
    int argc = 1;
    {
        ScopedEnv cwd("LXTYP_CWD", "E:\\LXTYP");
        FileSystem run = FileSystem::fromRun(argc, argv);
        EXPECT_EQ(run.currentDrive(), 'e');
        EXPECT_EQ(run.currentDirectory('e'), "e:\\LXTYP");
        EXPECT_EQ(run.resolve("type.wav"), inE("lxtyp/type.wav"));
    }
    // A missing folder, an unmapped drive, a path without a drive letter, and an empty value all
    // fall back to drive c with e at its root.
    for (const char* bad : {"e:\\missing", "x:\\", "\\lxtyp", ""}) {
        ScopedEnv cwd("LXTYP_CWD", bad);
        FileSystem run = FileSystem::fromRun(argc, argv);
        EXPECT_EQ(run.currentDrive(), 'c') << bad;
        EXPECT_EQ(run.currentDirectory('e'), "e:\\") << bad;
    }
}

}  // namespace
}  // namespace lx
