// What the stand-in disc holds for Start, the course menu and seekdisc: every file the copy to the
// hard disk names, the programs under their disc names, pictures the programs can load.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "build_paths.h"
#include "launcher/course_menu.h"
#include "platform/filesystem.h"

namespace fs = std::filesystem;

namespace {

// Checks the course disc directory as the launcher and the courses see it: every file the copy
// groups of lx::launcher name, the programs under their disc names, and the pictures those
// programs load. The LauncherDisc fixture maps that directory to drive e through lx::FileSystem.
// has() therefore tests a Windows path through the programs' own resolution, in any case, while
// bytes() reads a file straight from the directory.
struct LauncherDisc : ::testing::Test {
    fs::path root;
    // Starts with an empty drive map; SetUp replaces it with one that maps drive e to the disc
    // directory.
    lx::FileSystem files{lx::DriveMap{}};
    void SetUp() override {
        root = lx::testing::discDir();
        files = lx::FileSystem(lx::DriveMap::parse("e=" + root.string()));
    }
    // Through the programs' own path resolution, any case.
    bool has(const std::string& winPath) { return files.fileTime("e:\\" + winPath).has_value(); }
    // Reads the whole file as raw bytes; a missing file gives an empty vector.
    std::vector<char> bytes(const std::string& rel) {
        std::ifstream in(root / rel, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(LauncherDisc, HoldsEveryFileTheCopyNames) {
    std::size_t a = 0, b = 0;
    for (const auto& g : lx::launcher::dataFolderGroups())
        for (const char* f : g.files) {
            // Counts each name, so a group list that gains or loses a file fails the totals below.
            EXPECT_TRUE(has(std::string("lxtyp\\") + f)) << f;
            ++a;
        }
    for (const auto& g : lx::launcher::waveFolderGroups())
        for (const char* f : g.files) {
            EXPECT_TRUE(has(std::string("vedio\\wave\\") + f)) << f;
            ++b;
        }
    // Totals over all groups: 143 data files under lxtyp and 40 under vedio\wave.
    EXPECT_EQ(a, 143u);
    EXPECT_EQ(b, 40u);
    for (const char* f : {"lxtyp\\add\\Gp101.bmp", "lxtyp\\P15bmp\\matching.dat", "lxtyp\\once.txt", "lxtyp\\matching.txt",
                          "lxtyp\\LATX0.jpg", "lxtyp\\LATX1.jpg", "lxtyp\\jbackgd2.jpg", "lxtyp\\keydrill.exe"})
        EXPECT_TRUE(has(f)) << f;
    // The sound folder is only listed and must not be empty; its files are not named.
    auto sounds = files.listDirectory("e:\\lxtyp\\速成聲音");
    ASSERT_TRUE(sounds);
    EXPECT_FALSE(sounds->empty());
}

TEST_F(LauncherDisc, HoldsTheProgramsUnderTheirDiscNames) {
    for (const char* f : {"晶格課程.exe", "Start.exe", "Win9x.exe", "Winnt.exe", "Winme.exe", "vedio\\ppview32.exe",
                          "lxtyp\\晶格輸入法 手冊.exe", "lxtyp\\seekdisc.exe", "lxtyp\\mixdrill.exe", "lxtyp\\firstkey.exe",
                          "lxtyp\\match.exe"})
        EXPECT_TRUE(has(f)) << f;
    auto vedio = files.listDirectory("e:\\vedio");
    ASSERT_TRUE(vedio);
    int presentations = 0;
    // ends_with is case-sensitive, so only names ending in lower-case .pdf are counted.
    for (auto& e : *vedio) presentations += e.name.ends_with(".pdf");
    EXPECT_EQ(presentations, 2) << "the two the slide-show pages name";
}

TEST_F(LauncherDisc, PicturesAreWhatTheirNamesSay) {
    for (const char* f : {"lxtyp/LATX0.jpg", "lxtyp/LATX1.jpg"}) {
        QImage logo(QString::fromStdString((root / f).string()));
        EXPECT_EQ(logo.size(), QSize(164, 157)) << f;
    }
    QImage a(QString::fromStdString((root / "lxtyp/LATX0.jpg").string())), b(QString::fromStdString((root / "lxtyp/LATX1.jpg").string()));
    EXPECT_NE(a, b) << "two frames of an animation";
    for (const auto& g : lx::launcher::dataFolderGroups())
        for (const char* f : g.files) {
            const std::string name(f);
            // Only .ico and .bmp files are loaded as images, .wmf files get a header check, and
            // other names are skipped.
            if (name.ends_with(".ico") || name.ends_with(".bmp")) {
                QImage img(QString::fromStdString((root / "lxtyp" / name).string()));
                EXPECT_FALSE(img.isNull()) << name;
            } else if (name.ends_with(".wmf")) {
                auto data = bytes("lxtyp/" + name);
                ASSERT_GE(data.size(), 40u) << name;
                // A placeable metafile starts with the key 0x9AC6CDD7 stored little-endian, so
                // byte 0 is D7 and byte 3 is 9A.
                EXPECT_EQ(static_cast<unsigned char>(data[0]), 0xD7u) << name;  // the placeable key
                EXPECT_EQ(static_cast<unsigned char>(data[3]), 0x9Au) << name;
            }
        }
}

}  // namespace
