// The shell's folder copy, the directory listing it rests on, and the system directory.
#include "platform/folder_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace lx {
namespace {

// Each test gets its own folder from mkdtemp, with c mapped to tmp/c and e to tmp/disc. files is
// first built from an empty DriveMap because the mapping can only be made once tmp exists.
struct Folders : ::testing::Test {
    fs::path tmp;
    FileSystem files{DriveMap{}};
    Folders() {
        std::string t = (fs::temp_directory_path() / "lxcopy-XXXXXX").string();
        tmp = ::mkdtemp(t.data());
        fs::create_directories(tmp / "c");
        fs::create_directories(tmp / "disc");
        files = FileSystem(DriveMap::parse("c=" + (tmp / "c").string() + ";e=" + (tmp / "disc").string()));
    }
    ~Folders() override {
        // The error_code form of remove_all keeps the destructor from throwing if removal fails.
        std::error_code ec;
        fs::remove_all(tmp, ec);
    }
    // Parent folders are created first, so any relative path below tmp can be written in one call.
    void write(const std::string& rel, const std::string& content = "x") {
        fs::create_directories((tmp / rel).parent_path());
        std::ofstream(tmp / rel, std::ios::binary) << content;
    }
    std::string read(const std::string& rel) {
        std::ifstream in(tmp / rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Records the reported total and every name passed to advance, and counts begin and end calls.
// advance returns false to cancel only when the count of files done equals cancelAt; a cancelAt of
// 0 never cancels.
class Counting final : public CopyProgress {
public:
    void begin(std::size_t t, const std::string&, const std::string&) override { total = t; ++begins; }
    bool advance(std::size_t done, const std::string& name) override {
        names.push_back(name);
        return !(cancelAt && done == cancelAt);
    }
    void end() override { ++ends; }
    std::size_t total = 0, cancelAt = 0;
    int begins = 0, ends = 0;
    std::vector<std::string> names;
};

TEST_F(Folders, CopiesAFolderWholeIntoANewFolderReplacingFiles) {
    write("disc/lxtyp/add/Gp101.bmp", "mark");
    write("disc/lxtyp/add/gp102.bmp", "new");
    write("disc/lxtyp/add/deep/er/w.bmp", "deep");
    write("c/lxtyp/add/gp102.bmp", "old");
    fs::permissions(tmp / "c/lxtyp/add/gp102.bmp", fs::perms::owner_read);
    Counting progress;
    // GP101.BMP is held back even though it is spelled Gp101.bmp on disc, so the held-back names
    // match case-insensitively. The read-only gp102.bmp in the destination is still replaced, and
    // the nested deep/er folders are recreated.
    auto out = copyMatching(files, "e:\\lxtyp\\add\\*.*", "c:\\lxtyp\\add\\", progress, {"GP101.BMP"});
    EXPECT_EQ(out.status, CopyOutcome::Status::Done);
    EXPECT_EQ(out.filesCopied, 2u);
    EXPECT_EQ(progress.total, 2u);
    EXPECT_EQ(progress.begins, 1);
    EXPECT_EQ(progress.ends, 1);
    EXPECT_EQ(read("c/lxtyp/add/gp102.bmp"), "new");
    EXPECT_EQ(read("c/lxtyp/add/deep/er/w.bmp"), "deep");
    EXPECT_FALSE(fs::exists(tmp / "c/lxtyp/add/Gp101.bmp")) << "held back";
    // Into a destination that does not exist yet, folders above it included.
    out = copyMatching(files, "e:\\LXTYP\\ADD\\*.*", "c:\\a\\b\\", progress);
    EXPECT_EQ(out.filesCopied, 3u);
    EXPECT_EQ(read("c/a/b/Gp101.bmp"), "mark");
}

TEST_F(Folders, PatternsAndSingleFiles) {
    write("disc/lxtyp/LATX0.jpg");
    write("disc/lxtyp/latx1.JPG");
    write("disc/lxtyp/a.bmp");
    write("disc/lxtyp/once.txt", "words");
    Counting progress;
    // "*.jpg" matches both extension spellings and nothing else.
    auto out = copyMatching(files, "e:\\lxtyp\\*.jpg", "c:\\lxtyp\\", progress);
    EXPECT_EQ(out.filesCopied, 2u);
    EXPECT_TRUE(fs::exists(tmp / "c/lxtyp/LATX0.jpg"));
    EXPECT_TRUE(fs::exists(tmp / "c/lxtyp/latx1.JPG"));
    EXPECT_FALSE(fs::exists(tmp / "c/lxtyp/a.bmp"));
    // A plain file name acts as a pattern that matches itself in any case, and the destination may
    // be a drive's root.
    out = copyMatching(files, "e:\\lxtyp\\ONCE.TXT", "c:\\", progress);
    EXPECT_EQ(out.status, CopyOutcome::Status::Done);
    EXPECT_EQ(read("c/once.txt"), "words");
}

TEST_F(Folders, WhatIsNotThereIsMissingAndAnEmptyMatchIsNoFailure) {
    struct Case {
        const char* source;
        CopyOutcome::Status status;
        const char* named;
    };
    // The empty folder holds only a dot-file, which is not copied, so it counts as an empty match.
    write("disc/lxtyp/empty/.hidden");
    const Case cases[] = {
        {"e:\\pictures\\*.jpg", CopyOutcome::Status::Missing, "e:\\pictures"},
        {"e:\\lxtyp\\none\\*.*", CopyOutcome::Status::Missing, "e:\\lxtyp\\none"},
        {"e:\\lxtyp\\none\\deeper\\*.*", CopyOutcome::Status::Missing, "e:\\lxtyp\\none"},  // the folder that is not there
        {"e:\\pictures\\once.txt", CopyOutcome::Status::Missing, "e:\\pictures"},
        {"e:\\lxtyp\\matching.txt", CopyOutcome::Status::Missing, "e:\\lxtyp\\matching.txt"},
        {"e:\\lxtyp\\empty\\*.*", CopyOutcome::Status::Done, ""},
        {"e:\\lxtyp\\empty\\*.jpg", CopyOutcome::Status::Done, ""},
    };
    for (const Case& k : cases) {
        Counting progress;
        // Whether the source is missing or matches nothing, begin is never called and nothing is
        // copied. Missing names the highest folder on the way that is absent, or the file itself
        // when its folder exists. An empty match is Done with no failedPath.
        auto out = copyMatching(files, k.source, "c:\\lxtyp\\", progress);
        EXPECT_EQ(out.status, k.status) << k.source;
        EXPECT_EQ(out.failedPath, k.named) << k.source;
        EXPECT_EQ(out.filesCopied, 0u);
        EXPECT_EQ(progress.begins, 0) << k.source;
    }
}

TEST_F(Folders, LeftoversOfKilledCopiesAreRemoved) {
    // Leftovers are files whose names start with .lxcopy-, at any depth below the folder given.
    write("c/lxtyp/.lxcopy-Ab12Cd", "half");
    write("c/lxtyp/add/deep/.lxcopy-Ef34Gh", "half");
    write("c/lxtyp/.other", "kept");
    write("c/lxtyp/a.bmp", "kept");
    write("outside/.lxcopy-Ij56Kl", "not below the folder");
    // The link to outside is not followed, so the leftover there survives, as do dot-files with
    // other names and ordinary files.
    fs::create_directory_symlink(tmp / "outside", tmp / "c/lxtyp/link");
    removeCopyLeftovers(files, "c:\\LXTYP");
    EXPECT_FALSE(fs::exists(tmp / "c/lxtyp/.lxcopy-Ab12Cd"));
    EXPECT_FALSE(fs::exists(tmp / "c/lxtyp/add/deep/.lxcopy-Ef34Gh"));
    EXPECT_TRUE(fs::exists(tmp / "c/lxtyp/.other"));
    EXPECT_TRUE(fs::exists(tmp / "c/lxtyp/a.bmp"));
    EXPECT_TRUE(fs::exists(tmp / "outside/.lxcopy-Ij56Kl"));
}

TEST_F(Folders, FailuresNameWhatFailed) {
    Counting progress;
    CopyOutcome out;

    write("disc/src/a.bmp");
    write("disc/src/sub/b.bmp");
    // A plain file already holds the place where the copy needs folder sub. The failure names that
    // destination path, marks it as folder-making, keeps what was copied before it, and still ends
    // the progress once.
    write("c/dst/sub", "a file where the folder goes");
    out = copyMatching(files, "e:\\src\\*.*", "c:\\dst", progress);
    EXPECT_EQ(out.status, CopyOutcome::Status::Failed);
    EXPECT_EQ(out.failedPath, "c:\\dst\\sub");
    EXPECT_TRUE(out.makingFolder);
    EXPECT_TRUE(fs::exists(tmp / "c/dst/a.bmp")) << "what came before stays";
    EXPECT_EQ(progress.ends, 1);
}

TEST_F(Folders, ASourceThatIsNoPlainFileIsLeftOutAndNamedWithItsCause) {
    write("disc/src/a.bmp");
    // A named pipe in the source is not a plain file. It is skipped and listed in unread with
    // invalid_argument, while the copy goes on to c.bmp.
    ASSERT_EQ(::mkfifo((tmp / "disc/src/b.bmp").c_str(), 0644), 0);
    write("disc/src/c.bmp");
    Counting progress;
    auto out = copyMatching(files, "e:\\src\\*.*", "c:\\dst", progress);
    EXPECT_EQ(out.status, CopyOutcome::Status::Done);
    EXPECT_EQ(out.filesCopied, 2u);
    ASSERT_EQ(out.unread.size(), 1u);
    EXPECT_EQ(out.unread[0].winPath, "e:\\src\\b.bmp");
    EXPECT_FALSE(out.unread[0].folder);
    EXPECT_EQ(out.unread[0].why, std::errc::invalid_argument);
    EXPECT_EQ(read("c/dst/a.bmp"), "x");
    EXPECT_EQ(read("c/dst/c.bmp"), "x") << "the copy went past it";
    EXPECT_FALSE(fs::exists(tmp / "c/dst/b.bmp"));

    // Read as files: a folder, a pipe, a file that reads, one that is not there.
    EXPECT_EQ(fileReadFailure(tmp / "disc/src"), std::errc::is_a_directory);
    EXPECT_EQ(fileReadFailure(tmp / "disc/src/b.bmp"), std::errc::invalid_argument);
    EXPECT_FALSE(fileReadFailure(tmp / "disc/src/a.bmp"));
    EXPECT_EQ(fileReadFailure(tmp / "disc/src/none.bmp"), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(folderReadFailure(tmp / "disc/src"));
    EXPECT_EQ(folderReadFailure(tmp / "disc/none"), std::errc::no_such_file_or_directory);
    EXPECT_EQ(folderReadFailure(tmp / "disc/src/a.bmp"), std::errc::not_a_directory);
    // Above a source that is not there lies a folder that reads: then it is simply missing.
    EXPECT_FALSE(unreadableFolderAbove(files, "e:\\src\\none.bmp"));
    EXPECT_FALSE(unreadableFolderAbove(files, "e:\\none\\deeper\\none.bmp"));
    // What is absent is named where it lies: the highest folder on the way that is not there.
    struct Absent {
        const char* source;
        bool folder;
        const char* named;
        bool namedFolder;
        std::errc why;
    };
    const std::errc missing = std::errc::no_such_file_or_directory;
    for (const Absent& k : {Absent{"e:\\src\\none.bmp", false, "e:\\src\\none.bmp", false, missing},
                            Absent{"e:\\src\\none", true, "e:\\src\\none", true, missing},
                            Absent{"e:\\none\\deeper\\none.bmp", false, "e:\\none", true, missing},
                            Absent{"e:\\src\\a.bmp\\none.bmp", false, "e:\\src\\a.bmp", true, std::errc::not_a_directory}}) {
        const UnreadSource absent = absentSource(files, k.source, k.folder);
        EXPECT_EQ(absent.winPath, k.named) << k.source;
        EXPECT_EQ(absent.folder, k.namedFolder) << k.source;
        EXPECT_EQ(absent.why, k.why) << k.source;
    }
}

TEST_F(Folders, CancellingStopsAfterTheCurrentFile) {
    for (const char* f : {"a", "b", "c", "d"}) write(std::string("disc/src/") + f + ".bmp");
    Counting progress;
    progress.cancelAt = 2;
    // advance returns false when the second file is done. Only a.bmp and b.bmp are copied, which
    // relies on files being copied in name order.
    auto out = copyMatching(files, "e:\\src\\*.*", "c:\\dst\\", progress);
    EXPECT_EQ(out.status, CopyOutcome::Status::Cancelled);
    EXPECT_EQ(out.filesCopied, 2u);
    EXPECT_TRUE(fs::exists(tmp / "c/dst/b.bmp"));
    EXPECT_FALSE(fs::exists(tmp / "c/dst/c.bmp"));
}

TEST_F(Folders, LinksThatCannotBeFollowedAreNamedAndNoFolderIsCopiedIntoItself) {
    write("outside/secret.txt");
    write("disc/src/a.bmp");
    write("disc/src/sub/b.bmp");
    // The cases below are a link leaving the drive, a dangling link, a two-link ring, links back
    // to the parent and to the folder itself, and a link to a sibling folder.
    fs::create_directory_symlink(tmp / "outside", tmp / "disc/src/out");
    fs::create_symlink("nothing.bmp", tmp / "disc/src/gone.bmp");
    fs::create_symlink("ring2", tmp / "disc/src/ring1");
    fs::create_symlink("ring1", tmp / "disc/src/ring2");
    // Back to the folder being copied, and to itself: a walk through them never ends.
    fs::create_directory_symlink("..", tmp / "disc/src/sub/back");
    fs::create_directory_symlink(".", tmp / "disc/src/sub/self");
    // A link to a folder beside it is no loop: copied as a folder.
    fs::create_directory_symlink("sub", tmp / "disc/src/twin");
    Counting progress;
    auto out = copyMatching(files, "e:\\src\\*.*", "c:\\dst\\", progress);
    EXPECT_EQ(out.status, CopyOutcome::Status::Done);
    std::vector<std::pair<std::string, std::error_code>> unread;
    for (const UnreadSource& u : out.unread) unread.emplace_back(u.winPath, u.why);
    const std::error_code loop = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    // Unread entries come in walk order. A dangling link leads nowhere, a link leaving the drive
    // says so, and rings and back-links report too_many_symbolic_link_levels. twin is walked as a
    // copy of sub, so its back and self links appear a second time.
    EXPECT_EQ(unread, (std::vector<std::pair<std::string, std::error_code>>{
                          {"e:\\src\\gone.bmp", LinkError::LeadsNowhere},
                          {"e:\\src\\out", LinkError::LeavesDrive},
                          {"e:\\src\\ring1", loop},
                          {"e:\\src\\ring2", loop},
                          {"e:\\src\\sub\\back", loop},
                          {"e:\\src\\sub\\self", loop},
                          {"e:\\src\\twin\\back", loop},
                          {"e:\\src\\twin\\self", loop},
                      }));
    // The three files are a.bmp, sub/b.bmp and twin/b.bmp.
    EXPECT_EQ(out.filesCopied, 3u);
    EXPECT_EQ(read("c/dst/sub/b.bmp"), "x");
    EXPECT_EQ(read("c/dst/twin/b.bmp"), "x");
    std::vector<std::string> made;
    for (auto& e : fs::recursive_directory_iterator(tmp / "c/dst"))
        if (e.is_directory()) made.push_back(fs::relative(e.path(), tmp / "c/dst").string());
    std::sort(made.begin(), made.end());
    // Only the two real walks create folders. No link is recreated as a link, and nothing from
    // outside is copied.
    EXPECT_EQ(made, (std::vector<std::string>{"sub", "twin"})) << "each folder once, no link copied";
    EXPECT_FALSE(fs::exists(tmp / "c/dst/out"));

    // The same links named as sources of their own.
    struct Case {
        const char* source;
        std::error_code why;
    };
    const Case cases[] = {{"e:\\src\\gone.bmp", LinkError::LeadsNowhere},
                          {"e:\\src\\out\\*.*", LinkError::LeavesDrive},
                          {"e:\\src\\ring1\\*.*", loop}};
    for (const Case& k : cases) {
        // A problem link given directly as the source still ends Done, with exactly one unread
        // entry carrying the same cause.
        out = copyMatching(files, k.source, "c:\\dst2\\", progress);
        EXPECT_EQ(out.status, CopyOutcome::Status::Done) << k.source;
        ASSERT_EQ(out.unread.size(), 1u) << k.source;
        EXPECT_EQ(out.unread[0].why, k.why) << k.source;
    }
}

TEST_F(Folders, ReplacesWhateverTheCaseAndNeverWritesThroughALink) {
    write("disc/src/a.bmp", "new a");
    write("disc/src/b.bmp", "new b");
    write("c/dst/A.BMP", "old a");
    write("outside/b.txt", "outside");
    fs::create_directories(tmp / "c/dst");
    fs::create_symlink(tmp / "outside/b.txt", tmp / "c/dst/B.bmp");
    Counting progress;
    auto out = copyMatching(files, "e:\\src\\*.*", "c:\\dst\\", progress);
    // The existing A.BMP is overwritten under its own spelling, and no lowercase twin is created.
    EXPECT_EQ(read("c/dst/A.BMP"), "new a");
    EXPECT_FALSE(fs::exists(tmp / "c/dst/a.bmp"));
    // B.bmp in the destination links out of the drive, so the copy fails at that file with
    // LeavesDrive. The failure names it as the source spelled it, and the outside file keeps its
    // content.
    EXPECT_EQ(out.status, CopyOutcome::Status::Failed);
    EXPECT_EQ(out.failedPath, "c:\\dst\\b.bmp");
    EXPECT_EQ(out.why, LinkError::LeavesDrive);
    EXPECT_EQ(read("outside/b.txt"), "outside");
}

TEST(Patterns, MatchAsTheSystemDid) {
    struct Case { const char* name; const char* pattern; bool match; };
    const Case cases[] = {
        {"a.bmp", "*.*", true},        {"README", "*.*", true},       {"x.JPG", "*.jpg", true},
        {"x.jpg.bak", "*.jpg", false}, {"jbackgd2.jpg", "j*.jpg", true}, {"a1.bmp", "a?.bmp", true},
        {"a11.bmp", "a?.bmp", false},  {"晶格.wav", "??.wav", true},   {"once.txt", "ONCE.TXT", true},
    };
    for (auto& k : cases) EXPECT_EQ(matchesPattern(k.name, k.pattern), k.match) << k.name << " " << k.pattern;
}

TEST_F(Folders, ListingDisplayPathsAndDriveReadiness) {
    write("c/lxtyp/P15bmp/x.bmp");
    write("c/lxtyp/.lxcopy-1");
    // displayPath returns the spelling found on disk, with the drive letter lowercased and the
    // trailing backslash dropped. A drive root keeps its backslash, and a missing folder gives
    // nothing.
    auto shown = files.displayPath("C:\\LXTYP\\p15BMP\\");
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, "c:\\lxtyp\\P15bmp");
    EXPECT_EQ(files.displayPath("c:\\"), std::optional<std::string>("c:\\"));
    EXPECT_FALSE(files.displayPath("c:\\nowhere"));
    auto list = files.listDirectory("c:\\lxtyp");
    ASSERT_TRUE(list);
    // The .lxcopy-1 file is left out of the listing along with any other dot-file.
    ASSERT_EQ(list->size(), 1u) << "dot-files stay hidden";
    EXPECT_EQ((*list)[0].name, "P15bmp");
    EXPECT_TRUE((*list)[0].isDirectory);
    EXPECT_TRUE(files.driveReady('c'));
    EXPECT_FALSE(files.driveReady('q'));
    // A drive that is mapped but whose folder does not exist is still not ready.
    files.drives().mount('q', tmp / "not-there");
    EXPECT_FALSE(files.driveReady('q'));
    EXPECT_EQ(files.volumeLabel('e'), "disc");
    EXPECT_EQ(files.volumeLabel('c'), "");
}

}  // namespace
}  // namespace lx
