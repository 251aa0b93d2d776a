// The course menu: start-up, the copy to the hard disk, the logo, the pages and their starts, the
// guide pop-ups.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>

#include "forms/errors.h"
#include "forms/text_controls.h"
#include "launcher/course_menu.h"
#include "launcher/course_pages.h"
#include "launcher/guides.h"
#include "disk_faults.h"
#include "launcher_world.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::launcher;
using lx::testing::LauncherWorld;

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A course disc with every file the copy names, each holding its own path.
void writeDisc(const lx::testing::TempDir& root, const std::string& folder) {
    auto put = [&](const std::string& rel) { root.write(folder + "/" + rel, rel); };
    put("晶格課程.exe");
    for (auto& g : dataFolderGroups())
        for (const char* f : g.files) put(std::string("lxtyp/") + f);
    for (auto& g : waveFolderGroups())
        for (const char* f : g.files) put(std::string("vedio/wave/") + f);
    for (const char* f : {"lxtyp/add/Gp101.bmp", "lxtyp/add/gp102.bmp", "lxtyp/add/more/wgp101.bmp", "lxtyp/p15bmp/matching.dat",
                          "lxtyp/p15bmp/p5a1.bmp", "lxtyp/速成聲音/速成1.wav", "lxtyp/once.txt", "lxtyp/matching.txt",
                          "lxtyp/LATX0.jpg", "lxtyp/LATX1.jpg", "lxtyp/jbackgd2.jpg", "lxtyp/keydrill.exe", "lxtyp/happy2s.bmp",
                          "lxtyp/rmp.wav", "vedio/ppview32.exe"})
        put(f);
}

struct CourseWorld : LauncherWorld {
    CourseModule module;
    CourseWorld() : LauncherWorld(courseTitle) {
        mount('e', "disc");
        writeDisc(root, "disc");
        registerCourse(app, module);
    }
    void start() { app.start("晶格介紹"); }
    Form& menu() { return app.form("晶格介紹"); }
    Form& form(const char* name) { return app.form(name); }
    void press(const char* formName, const char* control) { app.click(app.form(formName).get(control)); }
    int interval() { return menu().get<TimerControl>("Timer1").interval(); }
    std::string logo() {
        auto& p = menu().get("Image1").picture();
        return p ? p->sourcePath : std::string();
    }
    std::size_t filesOnC() {
        std::size_t n = 0;
        for (auto& e : fs::recursive_directory_iterator(c()))
            if (e.is_regular_file()) ++n;
        return n;
    }
};

struct Course : ::testing::Test, CourseWorld {};

std::vector<int> firstPassBar() { return {10, 20, 30, 40, 60, 100}; }
std::vector<int> secondPassBar() { return {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}; }

TEST_F(Course, FirstStartCopiesTheDataFolderAndShowsTheMenu) {
    start();
    ASSERT_FALSE(app.ended()) << app.fatalError();
    EXPECT_EQ(texts(), std::vector<std::string>{"現在開始執行晶格教學課程光碟？"});
    EXPECT_EQ(boxes.asked[0].title, "晶格輸入法光碟");
    EXPECT_EQ(boxes.asked[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(boxes.asked[0].icon, MsgIcon::Question);
    EXPECT_EQ(module.videoDir, "e:\\vedio\\");
    EXPECT_EQ(module.discRoot, "e:\\");
    EXPECT_EQ(module.discLetter, "e");

    // Tables A and B, file by file, each file its own.
    for (auto& g : dataFolderGroups())
        for (const char* f : g.files) EXPECT_EQ(readFile(c() / "lxtyp" / f), std::string("lxtyp/") + f) << f;
    for (auto& g : waveFolderGroups())
        for (const char* f : g.files) EXPECT_TRUE(onC(std::string("lxtyp/vedio/wave/") + f)) << f;
    // Table C: folders whole, the word list to the root, the marker and every picture.
    for (const char* f : {"lxtyp/add/Gp101.bmp", "lxtyp/add/gp102.bmp", "lxtyp/add/more/wgp101.bmp", "lxtyp/P15bmp/matching.dat",
                          "lxtyp/P15bmp/p5a1.bmp", "lxtyp/速成聲音/速成1.wav", "once.txt", "lxtyp/matching.txt", "lxtyp/LATX0.jpg",
                          "lxtyp/LATX1.jpg", "lxtyp/jbackgd2.jpg"})
        EXPECT_TRUE(onC(f)) << f;
    for (const char* f : {"lxtyp/keydrill.exe", "lxtyp/happy2s.bmp", "lxtyp/rmp.wav", "lxtyp/once.txt"}) EXPECT_FALSE(onC(f)) << f;
    EXPECT_EQ(filesOnC(), 143u + 40u + 11u);

    // The bar runs twice from 10 to 100 (the first pass skips 50), then stands at 100.
    std::vector<int> bar = firstPassBar();
    for (int v : secondPassBar()) bar.push_back(v);
    EXPECT_EQ(seen.barValues, bar);
    EXPECT_EQ(copies.copies.size(), 6u);
    EXPECT_EQ(copies.copies[0].from, "e:\\lxtyp\\add\\*.*");
    EXPECT_EQ(copies.copies[0].to, "c:\\lxtyp\\add\\");
    EXPECT_EQ(copies.copies[0].total, 2u) << "the mark is held back";
    EXPECT_EQ(copies.copies[3].to, "c:\\");

    EXPECT_FALSE(form("Form1").isVisible());
    EXPECT_EQ(seen.shown.front(), "Form1");
    EXPECT_TRUE(menu().isVisible());
    EXPECT_EQ(menu().windowState(), WindowState::Maximized);
    EXPECT_EQ(interval(), 850);
    // C's current directory is its root; the disc's drive is current, in its data folder.
    EXPECT_EQ(files.currentDirectory('c'), "c:\\");
    EXPECT_EQ(files.currentDrive(), 'e');
    EXPECT_EQ(files.currentDirectory('e'), "e:\\lxtyp");
}

TEST_F(Course, ProgressWindowIsHiddenAfterTheFirstFolderCopy) {
    std::vector<bool> visibleAtBegin;
    copies.onBegin = [&] { visibleAtBegin.push_back(form("Form1").isVisible()); };
    start();
    EXPECT_EQ(visibleAtBegin, (std::vector<bool>{true, false, false, false, false, false}));
}

TEST_F(Course, TheCopyLetsItsWindowsPaintAfterEveryFile) {
    // Many files: on a slow disc every file opened and folder listed costs time, so the windows
    // stay alive only when no step takes more than a few of them between two chances to paint.
    for (int k = 0; k < 300; ++k) root.write("disc/lxtyp/p15bmp/p" + std::to_string(k) + ".bmp", "picture");
    std::vector<std::size_t> filesAtChance;
    std::vector<int> discOpens;  // between one chance and the next
    int opensAtLast = 0;
    copies.onDraw = [&] {
        const int opens = lx::testing::FaultyDisks::opens();
        discOpens.push_back(opens - opensAtLast);
        opensAtLast = opens;
        filesAtChance.push_back(filesOnC());
    };
    {
        lx::testing::DiskFaults faults;
        faults.counted = root.path() / "disc";
        lx::testing::FaultyDisks counting(faults);
        start();
        discOpens.push_back(lx::testing::FaultyDisks::opens() - opensAtLast);
        EXPECT_GT(lx::testing::FaultyDisks::opens(), 500) << "every file of the disc was counted";
    }
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(filesOnC(), 143u + 40u + 11u + 300u);
    // Never more than one file between two chances to paint...
    ASSERT_FALSE(filesAtChance.empty());
    EXPECT_LE(filesAtChance.front(), 1u);
    for (std::size_t k = 1; k < filesAtChance.size(); ++k) ASSERT_LE(filesAtChance[k] - filesAtChance[k - 1], 1u) << "chance " << k;
    EXPECT_LE(filesOnC() - filesAtChance.back(), 1u);
    // ...and the disc is touched only a few times for it, from the search to the end of the copy:
    // no step lists or reads a folder's worth of files while the windows wait.
    const auto most = std::max_element(discOpens.begin(), discOpens.end());
    EXPECT_LE(*most, 8) << "between chances " << (most - discOpens.begin()) << " and " << (most - discOpens.begin() + 1);
}

TEST_F(Course, TheMarksDecideWhatIsCopied) {
    struct Case {
        bool first, second;
        bool filesCopied, foldersCopied;
    };
    const Case cases[] = {{false, false, true, true}, {true, false, false, true}, {false, true, true, false}, {true, true, false, false}};
    for (const Case& k : cases) {
        CourseWorld w;
        if (k.first) w.root.write("c/lxtyp/a.bmp", "old");
        if (k.second) w.root.write("c/lxtyp/add/Gp101.bmp", "old");
        w.start();
        SCOPED_TRACE(::testing::Message() << "first " << k.first << " second " << k.second);
        EXPECT_EQ(w.onC("lxtyp/b.bmp"), k.filesCopied);
        EXPECT_EQ(w.onC("lxtyp/vedio/wave/晶格.wav"), k.filesCopied);
        EXPECT_EQ(w.copies.copies.size(), k.foldersCopied ? 6u : 0u);
        EXPECT_EQ(w.onC("once.txt"), k.foldersCopied);
        if (!k.filesCopied) {
            EXPECT_EQ(w.seen.barValues, std::vector<int>{100});
        }
        EXPECT_EQ(readFile(w.c() / "lxtyp/add/Gp101.bmp") == "old", k.second) << "a present mark is left alone";
        EXPECT_FALSE(w.form("Form1").isVisible());
        EXPECT_EQ(w.interval(), 850);
        EXPECT_TRUE(w.menu().isVisible());
        EXPECT_EQ(w.texts().size(), 1u);
    }
}

TEST_F(Course, AnInterruptedFileCopyIsCompletedOnTheNextStart) {
    // The last run stopped halfway: the folders exist, a few files, no mark.
    root.write("c/lxtyp/a1.bmp", "half");
    fs::create_directories(c() / "lxtyp/速成聲音");
    fs::create_directories(c() / "lxtyp/vedio/wave");
    start();
    EXPECT_EQ(texts().size(), 1u) << "existing folders are no error";
    EXPECT_EQ(readFile(c() / "lxtyp/a1.bmp"), "lxtyp/a1.bmp");
    EXPECT_TRUE(onC("lxtyp/a.bmp"));
    EXPECT_TRUE(onC("lxtyp/vedio/wave/過目不~1.wav"));
}

// Whatever of the disc cannot be left there, or damaged on it, for the whole of a test case.
enum class Spoil { Remove, Empty, Folder, Unreadable, Unopenable, Corrupt, BrokenLink, LoopBack, Socket, ListingBreaks };

// A local socket at `where`, which no one can open as a file.
void makeSocket(const fs::path& where) {
    // Bound through the folder's descriptor, as the socket's address holds only a short path.
    const int folder = ::open(where.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d/%s", folder, where.filename().c_str());
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(s, 0);
    EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << where;
    ::close(s);
    ::close(folder);
}

std::optional<lx::testing::FaultyDisks> spoil(const fs::path& what, Spoil how) {
    using lx::testing::DiskFaults;
    DiskFaults faults;
    switch (how) {
        case Spoil::Remove: fs::remove_all(what); return std::nullopt;
        case Spoil::Empty:
            fs::remove_all(what);
            fs::create_directories(what);
            return std::nullopt;
        case Spoil::Folder:  // where a file should be
            fs::remove_all(what);
            fs::create_directories(what / "inside");
            return std::nullopt;
        case Spoil::BrokenLink:
            fs::remove_all(what);
            fs::create_symlink("nowhere", what);
            return std::nullopt;
        case Spoil::LoopBack:  // a folder link to the folder it is in
            fs::remove(what);
            fs::create_directory_symlink(".", what);
            return std::nullopt;
        case Spoil::Socket:
            fs::remove_all(what);
            makeSocket(what);
            return std::nullopt;
        case Spoil::ListingBreaks:  // midway, after the entry of the case's name
            faults.listingBreaks = what.parent_path();
            faults.breaksAfter = what.filename();
            break;
        case Spoil::Unreadable: faults.unreadable = what; break;
        case Spoil::Unopenable: faults.unopenable = what; break;
        case Spoil::Corrupt: faults.corrupt = what; break;
    }
    return std::optional<lx::testing::FaultyDisks>(std::in_place, faults);
}

// How many folders deep the deepest file or folder lies.
int depthOf(const fs::path& c) {
    int most = 0;
    for (auto it = fs::recursive_directory_iterator(c); it != fs::recursive_directory_iterator(); ++it) most = std::max(most, it.depth() + 1);
    return most;
}

bool leftoversOn(const fs::path& c) {
    for (auto& e : fs::recursive_directory_iterator(c))
        if (e.path().filename().string().rfind(".lxcopy-", 0) == 0) return true;
    return false;
}

// Whether a path below the disc is `spoilt` or lies in it.
bool within(const std::string& path, const std::string& spoilt) {
    return path == spoilt || (path.size() > spoilt.size() && path.compare(0, spoilt.size(), spoilt) == 0 && path[spoilt.size()] == '/');
}

TEST_F(Course, WhatTheDiscLacksOrCannotGiveIsSkippedNamedOnceAndHoldsNoMarkBack) {
    struct Case {
        const char* path;   // below the disc's folder
        Spoil how;
        const char* named;  // the line in the message, or nullptr for none
        bool firstNoted, secondNoted;  // a note stands for the mark the disc cannot give
    };
    const Case cases[] = {
        {"lxtyp/k2.bmp", Spoil::Remove, "e:\\lxtyp\\k2.bmp：找不到檔案", false, false},
        {"vedio/wave/sun.mpg", Spoil::Remove, "e:\\vedio\\wave\\sun.mpg：找不到檔案", false, false},
        {"lxtyp/速成聲音", Spoil::Remove, "e:\\lxtyp\\速成聲音：找不到資料夾", false, false},
        {"lxtyp/速成聲音", Spoil::Empty, nullptr, false, false},
        {"lxtyp/matching.txt", Spoil::Remove, "e:\\lxtyp\\matching.txt：找不到檔案", false, false},
        // A damaged disc: what cannot be read is passed over as what is not there.
        {"lxtyp/k2.bmp", Spoil::Folder, "e:\\lxtyp\\k2.bmp：這是資料夾，不是檔案", false, false},
        {"lxtyp/k2.bmp", Spoil::Unreadable, "e:\\lxtyp\\k2.bmp：資料讀取錯誤", false, false},
        {"vedio/wave/sun.mpg", Spoil::Unopenable, "e:\\vedio\\wave\\sun.mpg：沒有讀取的權限", false, false},
        {"lxtyp/add/gp102.bmp", Spoil::Unreadable, "e:\\lxtyp\\add\\gp102.bmp：資料讀取錯誤", false, false},
        {"lxtyp/p15bmp", Spoil::Unopenable, "e:\\lxtyp\\P15bmp：沒有讀取的權限", false, false},
        {"lxtyp/add/more", Spoil::Unopenable, "e:\\lxtyp\\add\\more：沒有讀取的權限", false, false},
        {"lxtyp/LATX0.jpg", Spoil::Unreadable, "e:\\lxtyp\\LATX0.jpg：資料讀取錯誤", false, false},
        // A damaged file system: the folder is listed, but looking into it fails.
        {"lxtyp/p15bmp", Spoil::Corrupt, "e:\\lxtyp\\P15bmp：光碟的檔案系統已損壞", false, false},
        {"lxtyp/add/more", Spoil::Corrupt, "e:\\lxtyp\\add\\more：光碟的檔案系統已損壞", false, false},
        {"lxtyp/k2.bmp", Spoil::Corrupt, "e:\\lxtyp\\k2.bmp：光碟的檔案系統已損壞", false, false},
        // Links that lead nowhere or round in a loop, named where they lie; a loop is copied once.
        {"lxtyp/k2.bmp", Spoil::BrokenLink, "e:\\lxtyp\\k2.bmp：這個連結指向不存在的檔案或資料夾", false, false},
        {"lxtyp/add/gp102.bmp", Spoil::BrokenLink, "e:\\lxtyp\\add\\gp102.bmp：這個連結指向不存在的檔案或資料夾", false, false},
        {"lxtyp/p15bmp/p5a1.bmp", Spoil::BrokenLink, "e:\\lxtyp\\P15bmp\\p5a1.bmp：這個連結指向不存在的檔案或資料夾", false, false},
        {"lxtyp/add/more/again", Spoil::LoopBack, "e:\\lxtyp\\add\\more\\again：這是繞成迴圈的連結", false, false},
        {"lxtyp/p15bmp/again", Spoil::LoopBack, "e:\\lxtyp\\P15bmp\\again：這是繞成迴圈的連結", false, false},
        // What cannot be opened as a file at all: a socket.
        {"lxtyp/k2.bmp", Spoil::Socket, "e:\\lxtyp\\k2.bmp：這不是一般的檔案", false, false},
        {"lxtyp/add/gp102.bmp", Spoil::Socket, "e:\\lxtyp\\add\\gp102.bmp：這不是一般的檔案", false, false},
        // A folder the file-by-file copy takes files from, missing: named once, not file by file.
        {"vedio/wave", Spoil::Remove, "e:\\vedio\\wave：找不到資料夾", false, false},
        {"vedio", Spoil::Remove, "e:\\vedio：找不到資料夾", false, false},
        // A listing that breaks off midway (after the entry named) is no listing: the folder is
        // named, not copied in part.
        {"lxtyp/add/gp102.bmp", Spoil::ListingBreaks, "e:\\lxtyp\\add：資料讀取錯誤", false, false},
        {"lxtyp/add/more/wgp101.bmp", Spoil::ListingBreaks, "e:\\lxtyp\\add\\more：資料讀取錯誤", false, false},
        {"lxtyp/p15bmp/matching.dat", Spoil::ListingBreaks, "e:\\lxtyp\\P15bmp：資料讀取錯誤", false, false},
        // The marks' own files: the copy is complete without them all the same.
        {"lxtyp/a.bmp", Spoil::Remove, "e:\\lxtyp\\a.bmp：找不到檔案", true, false},
        {"lxtyp/add/Gp101.bmp", Spoil::Remove, "e:\\lxtyp\\add\\Gp101.bmp：找不到檔案", false, true},
        {"lxtyp/add", Spoil::Remove, "e:\\lxtyp\\add：找不到資料夾", false, true},  // named once, not with its mark again
        {"lxtyp/a.bmp", Spoil::Unreadable, "e:\\lxtyp\\a.bmp：資料讀取錯誤", true, false},
        {"lxtyp/add/Gp101.bmp", Spoil::Folder, "e:\\lxtyp\\add\\Gp101.bmp：這是資料夾，不是檔案", false, true},
        {"lxtyp/add", Spoil::Unopenable, "e:\\lxtyp\\add：沒有讀取的權限", false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.path) + " spoilt " + std::to_string(static_cast<int>(k.how)));
        CourseWorld w;
        // The disc stays as it is for the next start.
        auto faults = spoil(w.root.path() / "disc" / k.path, k.how);
        w.start();
        if (faults) {
            EXPECT_GT(lx::testing::FaultyDisks::failures(), 0) << "the fault was met";
        }
        ASSERT_FALSE(w.app.ended()) << w.app.fatalError();
        auto t = w.texts();
        ASSERT_EQ(t.size(), k.named ? 2u : 1u);
        if (k.named) {
            EXPECT_EQ(t[1], std::string("光碟上下列檔案或資料夾未能複製，其餘的已經複製：\n") + k.named);
            EXPECT_EQ(w.boxes.asked[1].icon, MsgIcon::Exclamation);
        }
        EXPECT_EQ(w.onC("lxtyp/a.bmp"), !k.firstNoted);
        EXPECT_EQ(w.onC("lxtyp/.copied-a.bmp"), k.firstNoted);
        EXPECT_EQ(w.onC("lxtyp/add/Gp101.bmp"), !k.secondNoted);
        EXPECT_EQ(w.onC("lxtyp/.copied-add-Gp101.bmp"), k.secondNoted);
        EXPECT_FALSE(leftoversOn(w.c())) << "nothing half-written left";
        EXPECT_LE(depthOf(w.c()), 4) << "no folder copied into itself";
        // The copy went past what it skipped.
        for (const auto& [onC, fromDisc] : {std::pair{"lxtyp/mixdrill.exe", "lxtyp/mixdrill.exe"},
                                            {"lxtyp/vedio/wave/過目不~1.wav", "vedio/wave/過目不~1.wav"},
                                            {"lxtyp/LATX1.jpg", "lxtyp/LATX1.jpg"},
                                            {"once.txt", "lxtyp/once.txt"}})
            if (!within(fromDisc, k.path)) {
                EXPECT_TRUE(w.onC(onC)) << onC;
            }
        EXPECT_TRUE(w.menu().isVisible());
        // The practice starts work, and the next start copies nothing and asks only once.
        w.press("晶格介紹", "Command4");
        w.press("晶格練習", "Command1");
        EXPECT_EQ(w.starter.starts.size(), 1u);
        faults.reset();
        CourseWorld again;
        fs::remove_all(again.root.path());
        if (k.how == Spoil::Socket) fs::remove(w.root.path() / "disc" / k.path);  // made again below
        fs::copy(w.root.path(), again.root.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        auto stillSpoilt = spoil(again.root.path() / "disc" / k.path, k.how);
        again.start();
        EXPECT_EQ(again.texts().size(), 1u);
        EXPECT_TRUE(again.copies.copies.empty());
        EXPECT_EQ(again.seen.barValues, std::vector<int>{100});
    }
}

TEST_F(Course, ADataFolderWhoseListingBreaksOffIsNamedAndTheRestIsCopied) {
    // The disc's lxtyp itself: its pictures come through its listing, its named files do not.
    {
        auto faults = spoil(root.path() / "disc/lxtyp/LATX0.jpg", Spoil::ListingBreaks);
        start();
        EXPECT_GT(lx::testing::FaultyDisks::failures(), 0) << "the fault was met";
    }
    auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1], "光碟上下列檔案或資料夾未能複製，其餘的已經複製：\ne:\\lxtyp：資料讀取錯誤");
    EXPECT_FALSE(onC("lxtyp/LATX0.jpg")) << "not the pictures listed before the break, as if they were all";
    EXPECT_FALSE(onC("lxtyp/LATX1.jpg"));
    for (const char* f : {"lxtyp/a.bmp", "lxtyp/mixdrill.exe", "lxtyp/vedio/wave/晶格.wav", "lxtyp/add/Gp101.bmp", "lxtyp/add/more/wgp101.bmp"})
        EXPECT_TRUE(onC(f)) << f;
    EXPECT_TRUE(menu().isVisible());
    EXPECT_EQ(interval(), 850);
}

TEST_F(Course, ANoteStandsForItsMarkOnlyWhileTheDiscLacksTheMarksFile) {
    // Notes left by a copy from a disc without the marks' files, and a disc that has them again:
    // the copies run and the marks themselves arrive.
    root.write("c/lxtyp/.copied-a.bmp", "note");
    root.write("c/lxtyp/.copied-add-Gp101.bmp", "note");
    start();
    EXPECT_EQ(texts().size(), 1u);
    EXPECT_EQ(copies.copies.size(), 6u);
    EXPECT_EQ(readFile(c() / "lxtyp/a.bmp"), "lxtyp/a.bmp");
    EXPECT_EQ(readFile(c() / "lxtyp/add/Gp101.bmp"), "lxtyp/add/Gp101.bmp");
    EXPECT_FALSE(onC("lxtyp/.copied-a.bmp")) << "the mark replaces its note";
    EXPECT_FALSE(onC("lxtyp/.copied-add-Gp101.bmp"));
}

TEST(CourseMessages, AtMostTenMissingNamesThenHowManyMore) {
    std::vector<std::string> names;
    for (int k = 1; k <= 12; ++k) names.push_back("e:\\lxtyp\\f" + std::to_string(k) + ".bmp");
    const std::string text = missingFilesText(names);
    EXPECT_NE(text.find("\ne:\\lxtyp\\f10.bmp"), std::string::npos);
    EXPECT_EQ(text.find("f11.bmp"), std::string::npos);
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), "……及其他 2 項");
    names.resize(10);
    EXPECT_EQ(missingFilesText(names).find("其他"), std::string::npos);
}

TEST(CourseMessages, APathTooLongForABoxIsShownByItsStartAndEnd) {
    // 48 columns, a Chinese character taking two.
    const std::string whole = "e:\\lxtyp\\add\\" + std::string(48 - 13 - 4, 'a') + ".bmp";
    ASSERT_EQ(whole.size(), shownPathColumns);
    const auto times = [](int n, const std::string& s) {
        std::string out;
        for (int k = 0; k < n; ++k) out += s;
        return out;
    };
    struct Case {
        std::string path, shown;
    };
    const Case cases[] = {
        {"e:\\lxtyp\\k2.bmp", "e:\\lxtyp\\k2.bmp"},
        {"c:\\lxtyp\\vedio\\wave\\過目不~1.wav", "c:\\lxtyp\\vedio\\wave\\過目不~1.wav"},
        {"e:\\lxtyp\\速成聲音\\" + times(15, "資"), "e:\\lxtyp\\速成聲音\\" + times(15, "資")},
        {whole, whole},
        // Its start and its end, 23 columns each.
        {whole + "x", whole.substr(0, 23) + "…" + (whole + "x").substr(49 - 23)},
        {"e:\\" + std::string(3900 - 3, 'a'), "e:\\" + std::string(20, 'a') + "…" + std::string(23, 'a')},
        // Cut between characters, never inside one.
        {"e:\\" + times(1950, "資"), "e:\\" + times(10, "資") + "…" + times(11, "資")},
        {"e:\\lxtyp\\速成聲音\\" + times(16, "資"), "e:\\lxtyp\\速成聲音\\" + times(2, "資") + "…" + times(11, "資")},
    };
    for (const Case& k : cases) EXPECT_EQ(shownPath(k.path), k.shown) << k.path.size();
}

// Chinese only, never a letter of a library's English.
bool chineseOnly(const std::string& text) {
    return !text.empty() && std::none_of(text.begin(), text.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }) &&
           std::any_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; });
}

TEST(CourseMessages, EveryErrorCodeGivesAChineseCauseAndAdvice) {
    std::vector<std::error_code> codes;
    for (int e = 1; e < 140; ++e) {
        codes.emplace_back(e, std::generic_category());
        codes.emplace_back(e, std::system_category());
    }
    codes.push_back(LinkError::LeavesDrive);
    codes.push_back(LinkError::LeadsNowhere);
    codes.emplace_back(100000, std::generic_category());
    for (const std::error_code& why : codes) {
        SCOPED_TRACE(why.category().name() + std::string(" ") + std::to_string(why.value()) + " " + why.message());
        EXPECT_TRUE(chineseOnly(readCause(why, false))) << readCause(why, false);
        EXPECT_TRUE(chineseOnly(readCause(why, true))) << readCause(why, true);
        EXPECT_TRUE(chineseOnly(writeCause(why))) << writeCause(why);
        const std::string advice = writeAdvice(why);
        EXPECT_TRUE(chineseOnly(advice)) << advice;
        EXPECT_EQ(advice.substr(advice.size() - 3), "。");
    }
    // A later start copies by itself only where the cause may pass; else the advice says what to
    // do first, the same for a full disk as for a used-up quota.
    const std::string again = "下次開啟課程時會再複製。";
    for (int e : {EIO, EMFILE, ENFILE, ENOMEM, EAGAIN, ETIMEDOUT, 100000})
        EXPECT_EQ(writeAdvice(std::error_code(e, std::generic_category())), again) << e;
    for (int e : {ENOSPC, EDQUOT, EFBIG, EROFS, EACCES, EPERM, EEXIST, EISDIR, EUCLEAN, ELOOP, ENAMETOOLONG})
        EXPECT_NE(writeAdvice(std::error_code(e, std::generic_category())), again) << e;
    EXPECT_EQ(writeAdvice(std::error_code(EDQUOT, std::generic_category())), "請先清出磁碟空間，再開啟課程。");
    EXPECT_NE(writeCause(std::error_code(EDQUOT, std::generic_category())), writeCause(std::error_code(ENOSPC, std::generic_category())));
    // What is missing is named as a file or a folder; a folder that cannot be read is not missing.
    const std::error_code missing = std::make_error_code(std::errc::no_such_file_or_directory);
    EXPECT_EQ(readCause(missing, false), "找不到檔案");
    EXPECT_EQ(readCause(missing, true), "找不到資料夾");
    for (int e : {EACCES, EIO, EUCLEAN, ENOTDIR, ELOOP}) EXPECT_EQ(readCause(std::error_code(e, std::generic_category()), true).find("找不到"), std::string::npos) << e;
}

TEST_F(Course, AHardDiskFailureStopsTheCopyWithOneMessageAndNoMark) {
    // Where a file of the data folder goes, there is a folder.
    fs::create_directories(c() / "lxtyp/k2.bmp");
    start();
    ASSERT_FALSE(app.ended());
    auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1], "無法複製 c:\\lxtyp\\k2.bmp：已有同名的檔案或資料夾。請先將它移走或改名，再開啟課程。");
    EXPECT_FALSE(onC("lxtyp/a.bmp"));
    EXPECT_FALSE(onC("lxtyp/l.bmp")) << "the copy stopped there";
    EXPECT_TRUE(copies.copies.empty()) << "no folder copy after a failure";
    EXPECT_FALSE(onC("lxtyp/add/Gp101.bmp"));
    EXPECT_TRUE(menu().isVisible());
    EXPECT_FALSE(form("Form1").isVisible());
    EXPECT_EQ(interval(), 850);

    // Mended, the next start completes the copy and writes both marks.
    fs::remove(c() / "lxtyp/k2.bmp");
    CourseWorld again;
    fs::remove_all(again.root.path());
    fs::copy(root.path(), again.root.path(), fs::copy_options::recursive);
    again.start();
    EXPECT_EQ(again.texts().size(), 1u);
    EXPECT_TRUE(again.onC("lxtyp/a.bmp"));
    EXPECT_TRUE(again.onC("lxtyp/k2.bmp"));
    EXPECT_TRUE(again.onC("lxtyp/add/Gp101.bmp"));
}

TEST_F(Course, AHardDiskFailureIsOneMessageWithItsCauseAndWhatToDo) {
    using lx::testing::DiskFaults;
    struct Case {
        const char* what;
        fs::path DiskFaults::* kind;  // on all of drive c
        bool filesDone;  // the first mark is there from an earlier start
        bool halfDone;   // an earlier start stopped after making the folders
        const char* text;
        std::size_t partway = 0;  // each file takes this many bytes before the fault
    };
    // A later start succeeds by itself only where the cause may pass; else the learner is told
    // what to do first.
    const Case cases[] = {
        {"read-only hard disk", &DiskFaults::readOnly, false, false,
         "無法建立資料夾 c:\\lxtyp：磁碟有防寫保護。請先解除磁碟的防寫保護，再開啟課程。"},
        {"read-only hard disk, folders there", &DiskFaults::readOnly, false, true,
         "無法複製 c:\\lxtyp\\a1.bmp：磁碟有防寫保護。請先解除磁碟的防寫保護，再開啟課程。"},
        {"read-only hard disk, folder copies", &DiskFaults::readOnly, true, false,
         "無法建立資料夾 c:\\lxtyp\\add：磁碟有防寫保護。請先解除磁碟的防寫保護，再開啟課程。"},
        {"full hard disk", &DiskFaults::full, false, false, "無法複製 c:\\lxtyp\\a1.bmp：磁碟已滿。請先清出磁碟空間，再開啟課程。"},
        {"hard disk over its quota", &DiskFaults::overQuota, false, false,
         "無法複製 c:\\lxtyp\\a1.bmp：磁碟配額已用完。請先清出磁碟空間，再開啟課程。"},
        {"full hard disk, folder copies", &DiskFaults::full, true, false,
         "無法複製 c:\\lxtyp\\add\\gp102.bmp：磁碟已滿。請先清出磁碟空間，再開啟課程。"},
        {"hard disk that cannot be opened", &DiskFaults::unopenable, true, false,
         "無法複製 c:\\lxtyp\\add：沒有寫入的權限。請先取得寫入磁碟的權限，再開啟課程。"},
        {"damaged hard disk", &DiskFaults::damaged, false, false, "無法複製 c:\\lxtyp\\a1.bmp：磁碟讀寫錯誤。下次開啟課程時會再複製。"},
        // Failing partway through a file, as a disk that fills up does: the same cause as at the
        // first byte.
        {"hard disk full midway through a file", &DiskFaults::full, false, false,
         "無法複製 c:\\lxtyp\\a1.bmp：磁碟已滿。請先清出磁碟空間，再開啟課程。", 20000},
        {"quota used up midway through a file", &DiskFaults::overQuota, false, false,
         "無法複製 c:\\lxtyp\\a1.bmp：磁碟配額已用完。請先清出磁碟空間，再開啟課程。", 20000},
        {"file too large for the hard disk", &DiskFaults::tooLarge, false, false,
         "無法複製 c:\\lxtyp\\a1.bmp：檔案超過磁碟允許的大小。請先改用能存放這些檔案的磁碟，再開啟課程。", 20000},
        {"hard disk damaged midway through a file", &DiskFaults::damaged, false, false,
         "無法複製 c:\\lxtyp\\a1.bmp：磁碟讀寫錯誤。下次開啟課程時會再複製。", 20000},
        {"hard disk full midway, folder copies", &DiskFaults::full, true, false,
         "無法複製 c:\\lxtyp\\add\\gp102.bmp：磁碟已滿。請先清出磁碟空間，再開啟課程。", 20000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CourseWorld w;
        if (k.filesDone) w.root.write("c/lxtyp/a.bmp", "old");
        if (k.partway) {
            // Pictures of some size, so that the fault comes midway through one.
            for (const char* f : {"disc/lxtyp/a1.bmp", "disc/lxtyp/add/gp102.bmp"}) w.root.write(f, std::string(3 * k.partway, 'p'));
        }
        if (k.halfDone) {
            fs::create_directories(w.c() / "lxtyp/速成聲音");
            fs::create_directories(w.c() / "lxtyp/vedio/wave");
        }
        const std::size_t before = w.filesOnC();
        {
            DiskFaults faults;
            faults.*k.kind = w.c();
            faults.bytesBeforeFault = k.partway;
            lx::testing::FaultyDisks disks(faults);
            w.start();
            EXPECT_GT(lx::testing::FaultyDisks::failures(), 0) << "the fault was met";
        }
        ASSERT_FALSE(w.app.ended()) << w.app.fatalError();
        auto t = w.texts();
        ASSERT_EQ(t.size(), 2u) << "one message after the question";
        EXPECT_EQ(t[1], k.text);
        EXPECT_EQ(w.boxes.asked[1].icon, MsgIcon::Exclamation);
        // No mark and no note stands for a copy that stopped.
        EXPECT_EQ(w.onC("lxtyp/a.bmp"), k.filesDone);
        EXPECT_FALSE(w.onC("lxtyp/add/Gp101.bmp"));
        EXPECT_FALSE(w.onC("lxtyp/.copied-a.bmp"));
        EXPECT_FALSE(w.onC("lxtyp/.copied-add-Gp101.bmp"));
        EXPECT_EQ(w.filesOnC(), before) << "nothing written, nothing half-written left";
        EXPECT_TRUE(w.menu().isVisible());
        EXPECT_FALSE(w.form("Form1").isVisible());
        EXPECT_EQ(w.interval(), 850);

        // The next start, the fault gone, completes the copy and writes both marks.
        CourseWorld next;
        fs::remove_all(next.root.path());
        fs::copy(w.root.path(), next.root.path(), fs::copy_options::recursive);
        next.start();
        EXPECT_EQ(next.texts().size(), 1u);
        EXPECT_TRUE(next.onC("lxtyp/a.bmp"));
        EXPECT_TRUE(next.onC("lxtyp/add/Gp101.bmp"));
        EXPECT_TRUE(next.onC("lxtyp/add/more/wgp101.bmp"));
        EXPECT_TRUE(next.onC("lxtyp/P15bmp/p5a1.bmp"));
        EXPECT_TRUE(next.onC("lxtyp/LATX1.jpg"));
        if (!k.filesDone) {
            EXPECT_TRUE(next.onC("lxtyp/k2.bmp"));
            EXPECT_TRUE(next.onC("lxtyp/vedio/wave/sun.mpg"));
        }
    }
}

TEST_F(Course, WhatStandsInTheWayOnTheHardDiskIsNamedWithWhatToDo) {
    struct Case {
        const char* inTheWay;
        bool linkOut;    // a link that leads out of drive c, else a file
        bool firstMark;  // the file-by-file copy was done before
        const char* text;
    };
    const Case cases[] = {
        {"lxtyp", false, false, "無法建立資料夾 c:\\lxtyp：已有同名的檔案或資料夾。請先將它移走或改名，再開啟課程。"},
        {"lxtyp/vedio", false, false, "無法建立資料夾 c:\\lxtyp\\vedio：已有同名的檔案或資料夾。請先將它移走或改名，再開啟課程。"},
        {"lxtyp/P15bmp", false, true, "無法建立資料夾 c:\\lxtyp\\P15bmp：已有同名的檔案或資料夾。請先將它移走或改名，再開啟課程。"},
        {"lxtyp", true, false, "無法建立資料夾 c:\\lxtyp：這是指向這個磁碟以外的連結。請先移走這個連結，再開啟課程。"},
        {"lxtyp/add", true, true, "無法建立資料夾 c:\\lxtyp\\add：這是指向這個磁碟以外的連結。請先移走這個連結，再開啟課程。"},
        {"lxtyp/k2.bmp", true, false, "無法複製 c:\\lxtyp\\k2.bmp：這是指向這個磁碟以外的連結。請先移走這個連結，再開啟課程。"},
        // In the drive's root, as anywhere else.
        {"once.txt", true, false, "無法複製 c:\\once.txt：這是指向這個磁碟以外的連結。請先移走這個連結，再開啟課程。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.inTheWay);
        CourseWorld w;
        if (k.firstMark) w.root.write("c/lxtyp/a.bmp", "old");
        const fs::path place = w.c() / k.inTheWay;
        if (k.linkOut) {
            w.root.write("outside/k2.bmp", "not drive c's");
            fs::create_directories(place.parent_path());
            if (place.has_extension()) fs::create_symlink(w.root.path() / "outside/k2.bmp", place);
            else fs::create_directory_symlink(w.root.path() / "outside", place);
        } else {
            w.root.write(std::string("c/") + k.inTheWay, "a file");
        }
        w.start();
        auto t = w.texts();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[1], k.text);
        EXPECT_FALSE(w.onC("lxtyp/add/Gp101.bmp"));
        EXPECT_TRUE(w.menu().isVisible());
        if (k.linkOut) {
            EXPECT_EQ(readFile(w.root.path() / "outside/k2.bmp"), "not drive c's");
            EXPECT_EQ(std::distance(fs::directory_iterator(w.root.path() / "outside"), fs::directory_iterator()), 1)
                << "nothing written outside drive c";
        }
    }
}

TEST_F(Course, APathOfThousandsOfCharactersIsShortenedInItsBox) {
    // Fifteen folders of 240 characters in the first folder copy, first in its order.
    std::string rel = "lxtyp/add";
    for (int k = 0; k < 15; ++k) rel += "/" + std::string(239, 'a') + std::to_string(k % 10);
    rel += "/deep.bmp";
    std::string win = rel;
    std::replace(win.begin(), win.end(), '/', '\\');
    ASSERT_GT(win.size(), 3600u);
    struct Case {
        const char* what;
        bool onTheDisc;  // the disc cannot give the file, else the hard disk cannot take it
        std::string text;
    };
    const Case cases[] = {
        {"unreadable on the disc", true, "光碟上下列檔案或資料夾未能複製，其餘的已經複製：\n" + shownPath("e:\\" + win) + "：資料讀取錯誤"},
        {"full hard disk", false, "無法複製 " + shownPath("c:\\" + win) + "：磁碟已滿。請先清出磁碟空間，再開啟課程。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CourseWorld w;
        w.root.write("disc/" + rel, "far down");
        if (!k.onTheDisc) w.root.write("c/lxtyp/a.bmp", "old");
        {
            lx::testing::DiskFaults faults;
            if (k.onTheDisc) faults.unreadable = w.root.path() / "disc" / rel;
            else faults.full = w.c();
            lx::testing::FaultyDisks disks(faults);
            w.start();
            EXPECT_GT(lx::testing::FaultyDisks::failures(), 0) << "the fault was met";
        }
        auto t = w.texts();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[1], k.text);
        // Its drive and first folders, and its end with the file's name.
        EXPECT_NE(t[1].find(":\\lxtyp\\add\\aaa"), std::string::npos);
        EXPECT_NE(t[1].find("a4\\deep.bmp："), std::string::npos);
        EXPECT_LT(t[1].size(), 300u);
    }
}

TEST_F(Course, ALinkOnDriveCThatStaysOnItIsReplacedAsAFileIs) {
    // Files of the copy that are links to another file of drive c, in the root too.
    for (const char* f : {"once.txt", "lxtyp/k2.bmp", "lxtyp/LATX1.jpg", "lxtyp/add/gp102.bmp"}) {
        SCOPED_TRACE(f);
        CourseWorld w;
        w.root.write("c/kept.txt", "drive c's own");
        fs::create_directories((w.c() / f).parent_path());
        fs::create_symlink(w.c() / "kept.txt", w.c() / f);
        w.start();
        EXPECT_EQ(w.texts().size(), 1u) << (w.texts().size() > 1 ? w.texts()[1] : "");
        EXPECT_FALSE(fs::is_symlink(w.c() / f)) << "the link itself is replaced";
        EXPECT_EQ(readFile(w.c() / f), f == std::string("once.txt") ? "lxtyp/once.txt" : f);
        EXPECT_EQ(readFile(w.c() / "kept.txt"), "drive c's own");
        EXPECT_TRUE(w.onC("lxtyp/matching.txt"));
        EXPECT_TRUE(w.onC("lxtyp/LATX0.jpg"));
        EXPECT_TRUE(w.onC("lxtyp/add/Gp101.bmp"));
    }
}

TEST_F(Course, TemporaryFilesOfAKilledCopyAreRemovedByTheNextCopy) {
    root.write("c/lxtyp/.lxcopy-a1b2c3", "half");
    root.write("c/lxtyp/add/.lxcopy-d4e5f6", "half");
    root.write("c/lxtyp/.keep", "not ours");
    start();
    EXPECT_FALSE(onC("lxtyp/.lxcopy-a1b2c3"));
    EXPECT_FALSE(onC("lxtyp/add/.lxcopy-d4e5f6"));
    EXPECT_TRUE(onC("lxtyp/.keep"));
    EXPECT_TRUE(onC("lxtyp/add/Gp101.bmp"));
}

TEST_F(Course, ACancelledFolderCopyEndsThatCopyOnlyAndLeavesNoMark) {
    copies.cancelCopy = 1;
    start();
    EXPECT_EQ(copies.copies.size(), 6u);
    EXPECT_EQ(copies.copies[0].done, 1u);
    EXPECT_FALSE(onC("lxtyp/add/more/wgp101.bmp"));
    EXPECT_TRUE(onC("once.txt"));
    EXPECT_FALSE(onC("lxtyp/add/Gp101.bmp"));
    EXPECT_EQ(texts().size(), 1u) << "cancelling is no failure";
}

TEST_F(Course, AnsweringNoEndsBeforeAnyDiscAccess) {
    boxes.answer(MsgResult::No);
    start();
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(seen.shown, std::vector<std::string>{"Form1"});
    EXPECT_FALSE(fs::exists(c() / "lxtyp"));
    EXPECT_EQ(module.videoDir, "");
    EXPECT_EQ(texts().size(), 1u);
}

TEST_F(Course, TheLogoAlternatesAndGoesOnWhereItStopped) {
    start();
    std::vector<std::string> logos;
    auto tick = [&](long long ms) {
        app.advanceTime(clock, ms);
        logos.push_back(logo());
    };
    tick(849);
    EXPECT_EQ(logos.back(), "menu-logo") << "the design's picture until the first tick";
    tick(1);
    tick(850);
    tick(850);
    EXPECT_EQ(logos, (std::vector<std::string>{"menu-logo", "c:\\lxtyp\\LATX1.jpg", "c:\\lxtyp\\LATX0.jpg", "c:\\lxtyp\\LATX1.jpg"}));
    press("晶格介紹", "Command1");
    EXPECT_EQ(interval(), 0);
    app.advanceTime(clock, 10000);
    EXPECT_EQ(logo(), "c:\\lxtyp\\LATX1.jpg");
    press("輸入法介紹", "Command1");  // 完成
    EXPECT_EQ(interval(), 2000);
    app.advanceTime(clock, 1999);
    EXPECT_EQ(logo(), "c:\\lxtyp\\LATX1.jpg");
    app.advanceTime(clock, 1);
    EXPECT_EQ(logo(), "c:\\lxtyp\\LATX0.jpg");
}

TEST_F(Course, AMissingLogoLeavesTheImageEmpty) {
    fs::remove(root.path() / "disc/lxtyp/LATX1.jpg");
    start();
    app.advanceTime(clock, 850);
    EXPECT_EQ(menu().get("Image1").picture(), nullptr);
    app.advanceTime(clock, 850);
    EXPECT_EQ(logo(), "c:\\lxtyp\\LATX0.jpg");
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(texts().size(), 1u);
}

TEST_F(Course, GuideButtonTogglesAndEveryOtherWayHidesIt) {
    start();
    Form& guide = form("opinfrm");
    press("晶格介紹", "Command5");
    EXPECT_TRUE(guide.isVisible());
    EXPECT_EQ(module.guideHidden, 0);
    press("晶格介紹", "Command5");
    EXPECT_FALSE(guide.isVisible());
    EXPECT_EQ(module.guideHidden, -1);
    press("晶格介紹", "Command5");
    EXPECT_TRUE(guide.isVisible());
    // Labels, the logo and the icon take no clicks.
    for (const char* c : {"Label7", "Label10", "Image1", "Image3"}) press("晶格介紹", c);
    EXPECT_TRUE(guide.isVisible());
    press("晶格介紹", "Image2");
    EXPECT_FALSE(guide.isVisible());
    EXPECT_EQ(module.guideHidden, -1);
    press("晶格介紹", "Image2");
    EXPECT_EQ(module.guideHidden, -1);
    // A page button on the way hides it too.
    press("晶格介紹", "Command5");
    press("晶格介紹", "Command4");
    EXPECT_FALSE(guide.isVisible());
    EXPECT_EQ(module.guideHidden, -1);
    EXPECT_TRUE(form("晶格練習").isVisible());
}

TEST_F(Course, PageButtonsCreateThePagesTheyHide) {
    start();
    // Another disc, found first, tells whether a page's load searched again.
    mount('d', "disc");
    press("晶格介紹", "Command3");
    EXPECT_TRUE(form("學習課程").isVisible());
    EXPECT_FALSE(menu().isVisible());
    EXPECT_TRUE(form("輸入法介紹").isLoaded());
    EXPECT_FALSE(form("輸入法介紹").isVisible());
    EXPECT_EQ(module.videoDir, "d:\\vedio\\");
    EXPECT_EQ(module.discLetter, "d");
    press("學習課程", "Command2");  // 完成
    EXPECT_TRUE(menu().isVisible());
    EXPECT_FALSE(form("學習課程").isVisible());
    // 輸入法練習 hides both slide-show pages first; the practice page searches nothing.
    press("晶格介紹", "Command4");
    EXPECT_TRUE(form("晶格練習").isVisible());
    EXPECT_EQ(form("輸入法介紹").loadCount(), 1u);
}

TEST_F(Course, FinishOnEveryPageReturnsToTheMenu) {
    for (auto [button, page, finish] : {std::tuple{"Command1", "輸入法介紹", "Command1"}, std::tuple{"Command3", "學習課程", "Command2"},
                                        std::tuple{"Command4", "晶格練習", "Command3"}}) {
        CourseWorld w;
        w.start();
        w.press("晶格介紹", button);
        const char* guideButton = std::string(page) == "晶格練習" ? "Command6" : "Command3";
        w.press(page, guideButton);
        Form& guide = w.form(pageDesign(page).guide);
        EXPECT_TRUE(guide.isVisible()) << page;
        w.press(page, finish);
        EXPECT_FALSE(guide.isVisible()) << page;
        EXPECT_EQ(w.module.guideHidden, -1);
        for (const char* p : {"輸入法介紹", "學習課程", "晶格練習"}) EXPECT_FALSE(w.form(p).isVisible()) << page << " " << p;
        EXPECT_TRUE(w.menu().isVisible());
        EXPECT_EQ(w.interval(), 2000);
        // After 完成 the menu's own guide shows at the first press.
        w.press("晶格介紹", "Command5");
        EXPECT_TRUE(w.form("opinfrm").isVisible());
    }
}

TEST_F(Course, ClosingWindowsThroughTheirFrames) {
    start();
    press("晶格介紹", "Command4");
    press("晶格練習", "Command6");
    app.closeByUser(form("infrm"));  // as a click on it
    EXPECT_FALSE(form("infrm").isVisible());
    EXPECT_EQ(module.guideHidden, -1);
    EXPECT_TRUE(form("infrm").isLoaded());
    app.closeByUser(form("晶格練習"));  // as its 完成
    EXPECT_TRUE(form("晶格練習").isLoaded());
    EXPECT_FALSE(form("晶格練習").isVisible());
    EXPECT_TRUE(menu().isVisible());
    EXPECT_EQ(interval(), 2000);
    EXPECT_FALSE(app.ended());
    app.closeByUser(menu());
    EXPECT_TRUE(app.ended());
}

TEST_F(Course, SlideShowPagesStartTheViewerFromTheDisc) {
    start();
    press("晶格介紹", "Command1");
    press("輸入法介紹", "Command3");
    press("輸入法介紹", "Command2");  // 繼續
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].commandLine, "e:\\vedio\\ppview32.exe");
    EXPECT_EQ(starter.starts[0].style, WindowStyle::NormalFocus);
    EXPECT_EQ(starter.starts[0].currentDirectory, "e:\\vedio");
    EXPECT_FALSE(form("IntroInfrm").isVisible());
    EXPECT_TRUE(form("輸入法介紹").isVisible());
    // Without a viewer nothing is said.
    fs::remove(root.path() / "disc/vedio/ppview32.exe");
    press("輸入法介紹", "Command1");
    press("晶格介紹", "Command3");
    press("學習課程", "Command1");  // 開   始
    EXPECT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(texts().size(), 1u);
    EXPECT_TRUE(form("學習課程").isVisible());
}

TEST_F(Course, PracticeStartsRunFromTheHardDiskCopy) {
    start();
    press("晶格介紹", "Command4");
    struct Case { const char* button; const char* commandLine; };
    const Case cases[] = {{"Command1", "C:\\lxtyp\\mixdrill.exe"}, {"Command2", "C:\\lxtyp\\firstkey.exe"}, {"Command4", "C:\\lxtyp\\Match.exe"}};
    for (auto& k : cases) {
        starter.starts.clear();
        press("晶格練習", k.button);
        ASSERT_EQ(starter.starts.size(), 1u) << k.button;
        EXPECT_EQ(starter.starts[0].commandLine, k.commandLine);
        EXPECT_EQ(starter.starts[0].currentDirectory, "c:\\lxtyp");
        EXPECT_EQ(files.currentDrive(), 'c');
        EXPECT_EQ(files.currentDirectory('c'), "c:\\lxtyp");
        EXPECT_EQ(files.currentDirectory('e'), "e:\\");
    }
    // Twice pressed, twice started.
    press("晶格練習", "Command1");
    press("晶格練習", "Command1");
    EXPECT_EQ(starter.starts.size(), 3u);
}

TEST_F(Course, SeekdiscStartsRelativeToDriveCThenByItsFullPath) {
    start();
    press("晶格介紹", "Command4");
    press("晶格練習", "Command5");
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].commandLine, "lxtyp\\seekdisc.exe");
    EXPECT_EQ(starter.starts[0].currentDirectory, "c:\\");
    press("晶格練習", "Command1");  // c:\lxtyp becomes C's directory
    starter.starts.clear();
    press("晶格練習", "Command5");
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].commandLine, "C:\\lxtyp\\seekdisc.exe");
    EXPECT_EQ(texts().size(), 1u);
}

TEST_F(Course, AFailingStartNamesTheProgramAndTheMenuStays) {
    start();
    fs::remove(c() / "lxtyp/晶格輸入法 手冊.exe");
    fs::remove(c() / "lxtyp/match.exe");
    press("晶格介紹", "Command6");
    press("晶格介紹", "Command4");
    press("晶格練習", "Command4");
    press("晶格練習", "Command7");
    auto t = texts();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[1], "無法執行程式 c:\\lxtyp\\晶格輸入法 手冊.exe");
    EXPECT_EQ(t[2], "無法執行程式 C:\\lxtyp\\Match.exe");
    EXPECT_EQ(t[3], t[1]);
    EXPECT_EQ(boxes.asked[1].title, courseTitle);
    EXPECT_FALSE(app.ended());
    EXPECT_TRUE(form("晶格練習").isVisible());
    // With the program there, the handbook starts in a normal window, the menu going on.
    root.write("c/lxtyp/晶格輸入法 手冊.exe");
    press("晶格練習", "Command7");
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].commandLine, "c:\\lxtyp\\晶格輸入法 手冊.exe");
    EXPECT_EQ(starter.starts[0].style, WindowStyle::NormalFocus);
}

TEST_F(Course, PagesAreDesignedAsTheirTables) {
    start();
    press("晶格介紹", "Command4");
    Form& intro = form("輸入法介紹");
    EXPECT_EQ(intro.borderStyle(), 0);
    EXPECT_FALSE(intro.showInTaskbar());
    EXPECT_EQ(intro.tabOrder().size() >= 3, true);
    std::vector<std::string> tabs;
    for (Control* c : form("晶格練習").tabOrder())
        if (c->kind() == ControlKind::CommandButton) tabs.push_back(c->name());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Command1", "Command4", "Command2", "Command3", "Command5", "Command6", "Command7"}));
    EXPECT_EQ(form("學習課程").caption(), "晶格教學課程");
    EXPECT_EQ(form("學習課程").get("Command1").caption(), "開   始");
    EXPECT_EQ(form("晶格練習").get("Command7").backColor(), 0xC0C0FFu);
    EXPECT_EQ(menu().get("Command2").caption(), "結       束");
    EXPECT_EQ(menu().get("Image2").picture()->widthTwips(), 573 * 15);
}

TEST_F(Course, GuidePopupsStandBesideTheButtonsTheyTalkAbout) {
    start();
    const std::pair<const char*, const char*> guides[] = {
        {"opinfrm", "晶格介紹"}, {"IntroInfrm", "輸入法介紹"}, {"CrsInfrm", "學習課程"}, {"infrm", "晶格練習"}};
    // The owner is maximised at the screen's top-left corner; the pop-up stands where it says. Both
    // have the same frame: none (no window manager), or a title bar with borders of 4 pixels, the
    // owner's perhaps without side borders when maximised.
    struct Frame {
        int titleBar, border, ownerSide;
    };
    const Frame frames[] = {{0, 0, 0}, {375, 60, 0}, {375, 60, 60}};
    for (const auto& [name, owner] : guides) {
        Form& guide = form(name);
        guide.load();
        EXPECT_EQ(guide.startPosition(), StartPosition::Manual) << name;
        EXPECT_GE(guide.left(), 0) << name;
        EXPECT_GE(guide.top(), 0) << name;
        for (const Frame& f : frames) {
            const int l = guide.left(), t = guide.top();
            const int r = l + guide.clientWidth() + 2 * f.border, b = t + f.titleBar + guide.clientHeight() + f.border;
            EXPECT_LE(r, 12000) << name << " stays on the 800 by 600 screen";
            EXPECT_LE(b, 9000) << name << " stays on the 800 by 600 screen";
            for (const auto& c : form(owner).controls()) {
                if (c->kind() != ControlKind::CommandButton) continue;
                const int cl = f.ownerSide + c->left(), ct = f.titleBar + c->top();
                const bool apart = cl + c->width() <= l || cl >= r || ct + c->height() <= t || ct >= b;
                EXPECT_TRUE(apart) << name << " covers " << c->name() << " of " << owner << " with a frame of " << f.border;
            }
        }
    }
}

TEST_F(Course, GuidePopupsHideOnTheirClickableControlsOnly) {
    start();
    press("晶格介紹", "Command4");
    struct Case { const char* control; bool hides; };
    const Case cases[] = {{"Label9", false}, {"Label10", false}, {"Text1", false}, {"Label1", true}, {"Label5", true},
                          {"Label7", true},  {"Label8", true},   {"Image1", true}};
    for (auto& k : cases) {
        press("晶格練習", "Command6");
        ASSERT_TRUE(form("infrm").isVisible());
        press("infrm", k.control);
        EXPECT_EQ(form("infrm").isVisible(), !k.hides) << k.control;
        EXPECT_EQ(module.guideHidden, k.hides ? -1 : 0) << k.control;
        if (!k.hides) press("晶格練習", "Command6");
    }
    auto& steps = form("infrm").get<TextBox>("Text1");
    EXPECT_TRUE(steps.multiLine());
    EXPECT_EQ(steps.text().substr(0, 17), "學習步驟：\r\n");
    steps.setFocus();
    app.typeText("x");
    EXPECT_EQ(steps.text().find('x'), std::string::npos) << "the order of study is only shown";

    // A click on a line lands on the picture beneath it.
    press("晶格練習", "Command3");
    press("晶格介紹", "Command1");
    press("輸入法介紹", "Command3");
    Form& intro = form("IntroInfrm");
    const Control& line = intro.get("Line1");
    EXPECT_EQ(intro.controlAt(line.left() + line.width() / 2, line.top() + line.height() / 2), &intro.get("Image1"));
    app.mouseDown(intro, intro.controlAt(2160, 1380), buttons::Left, 0, 2160, 1380);
    app.mouseUp(intro, intro.controlAt(2160, 1380), buttons::Left, 0, 2160, 1380);
    EXPECT_FALSE(intro.isVisible());
    EXPECT_EQ(module.guideHidden, -1);
}

}  // namespace
