// The stand-in course disc as the generator writes it (LX_DISC_DIR), and the generator's care
// with the folder it is given.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "build_paths.h"
#include "common/glyphs.h"
#include "platform/filesystem.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector, which the
// size assertions then catch.
std::vector<std::uint8_t> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian unsigned value of 1 to 4 bytes, built from the highest byte down: bytes 0x2C 0x01
// give 0x012C = 300; at() throws past the end.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + static_cast<std::size_t>(i));
    return v;
}

// The four bytes from at as text, for chunk names such as "RIFF" and "fmt ".
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

QImage loadPicture(const fs::path& path) { return QImage(QString::fromStdString(path.string())); }

class Disc : public ::testing::Test {
protected:
    void SetUp() override {
        // Every Disc test reads the disc already generated in the folder discDir gives.
        root = lx::testing::discDir();
    }
    fs::path root;
};

TEST_F(Disc, HoldsTheMarkTheProgramMarksAndTheFolders) {
    for (const char* file : {"晶格課程.exe", "lxtyp/keydrill.exe", "lxtyp/mixdrill.exe", "lxtyp/match.exe",
                             "lxtyp/firstkey.exe", "lxtyp/seekdisc.exe", "lxtyp/matching.txt"}) {
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
        EXPECT_GT(fs::file_size(root / file), 0u) << file;
    }
    for (const char* folder : {"vedio/wave", "windows/media", "lxtyp/p15bmp", "lxtyp/add"})
        EXPECT_TRUE(fs::is_directory(root / folder)) << folder;
    EXPECT_TRUE(fs::is_regular_file(root / "lxtyp/p15bmp/matching.dat"));
}

TEST_F(Disc, SoundsAreShortDistinctPcmWaves) {
    const char* sounds[] = {"lxtyp/type.wav", "lxtyp/rmp.wav", "lxtyp/smc.wav",  "lxtyp/mer.wav",
                            "lxtyp/tada.wav", "lxtyp/ucs.wav", "lxtyp/usc.wav",  "lxtyp/mat.wav",
                            "lxtyp/sup.wav",  "lxtyp/clap.wav", "windows/media/chord.wav"};
    std::set<std::vector<std::uint8_t>> seen;
    for (const char* name : sounds) {
        SCOPED_TRACE(name);
        // The checks follow the 44-byte canonical WAVE header: RIFF size, format chunk, then one
        // data chunk directly after it.
        const auto b = readAll(root / name);
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(tag(b, 0), "RIFF");
        // The RIFF size excludes the 8 bytes of its own tag and size field.
        EXPECT_EQ(le(b, 4, 4), b.size() - 8);
        EXPECT_EQ(tag(b, 8), "WAVE");
        EXPECT_EQ(tag(b, 12), "fmt ");
        EXPECT_EQ(le(b, 16, 4), 16u);
        EXPECT_EQ(le(b, 20, 2), 1u);      // PCM
        EXPECT_EQ(le(b, 22, 2), 1u);      // mono
        EXPECT_EQ(le(b, 24, 4), 22050u);  // rate
        EXPECT_EQ(le(b, 28, 4), 44100u);  // bytes per second
        EXPECT_EQ(le(b, 32, 2), 2u);      // block align
        EXPECT_EQ(le(b, 34, 2), 16u);     // bits
        EXPECT_EQ(tag(b, 36), "data");
        const std::uint32_t dataBytes = le(b, 40, 4);
        EXPECT_EQ(dataBytes, b.size() - 44);
        // Mono 16-bit at 22050 Hz is 44100 bytes per second, so 22050 data bytes last 0.5 s.
        const double seconds = dataBytes / 44100.0;
        EXPECT_GE(seconds, 0.1);
        EXPECT_LE(seconds, 0.8);
        int peak = 0;
        // Each 16-bit sample is cast to int16_t so values past 0x7FFF read as negative before
        // taking the magnitude.
        for (std::size_t i = 44; i + 1 < b.size(); i += 2)
            peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(le(b, i, 2)))));
        EXPECT_GT(peak, 3000);   // audible
        EXPECT_LT(peak, 32767);  // not clipped
        // Samples fade in and out, so no note starts or ends with a click.
        EXPECT_LT(std::abs(static_cast<std::int16_t>(le(b, 44, 2))), 200);
        EXPECT_LT(std::abs(static_cast<std::int16_t>(le(b, b.size() - 2, 2))), 200);
        // Comparing whole files catches two sounds written with identical bytes.
        EXPECT_TRUE(seen.insert(b).second) << "same as another sound";
    }
}

// A picture as the original programs read it: an uncompressed 24-bit Windows BMP with some ink.
void expectPicture(const fs::path& path, QSize size) {
    // File size is read at offset 2, the info header size at 14, bits per pixel at 28 and
    // compression at 30; the file is then decoded to check its size and that it holds more than
    // one colour and over ten pixels darker than grey 100.
    SCOPED_TRACE(path.string());
    const auto b = readAll(path);
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le(b, 2, 4), b.size());
    EXPECT_EQ(le(b, 14, 4), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(le(b, 28, 2), 24u);  // bits per pixel
    EXPECT_EQ(le(b, 30, 4), 0u);   // BI_RGB
    const QImage img = loadPicture(path);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), size);
    std::set<QRgb> colours;
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            colours.insert(img.pixel(x, y));
            dark += qGray(img.pixel(x, y)) < 100;
        }
    EXPECT_GT(colours.size(), 1u) << "blank";
    EXPECT_GT(dark, 10) << "no ink";
}

TEST_F(Disc, LetterPicturesShowEachVariantOnWhite) {
    // Pictures are converted to RGB32 so equal pixels give equal bytes whatever format QImage
    // loaded; the map keeps the first variant per pixel content, and a failed emplace names the
    // earlier look-alike.
    std::map<std::string, std::string> firstWithPixels;  // pixels -> variant
    for (const auto& g : lx::glyphs::all()) {
        const fs::path path = root / "lxtyp" / (std::string(g.variant) + ".bmp");
        expectPicture(path, QSize(40, 40));
        const QImage img = loadPicture(path).convertToFormat(QImage::Format_RGB32);
        // A picture that does not load has already failed in expectPicture and is not compared.
        if (img.isNull()) continue;
        EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255)) << g.variant;
        const std::string pixels(reinterpret_cast<const char*>(img.constBits()), static_cast<std::size_t>(img.sizeInBytes()));
        const auto [it, fresh] = firstWithPixels.emplace(pixels, std::string(g.variant));
        EXPECT_TRUE(fresh) << g.variant << " looks the same as " << it->second;
    }
}

TEST_F(Disc, KeyPicturesExistForEveryLetterAndDiffer) {
    std::set<std::string> distinct;
    for (char key = 'a'; key <= 'z'; ++key) {
        const fs::path path = root / "lxtyp" / (std::string(1, key) + ".bmp");
        expectPicture(path, QSize(40, 40));
        const QImage img = loadPicture(path).convertToFormat(QImage::Format_RGB32);
        if (!img.isNull())
            distinct.insert(std::string(reinterpret_cast<const char*>(img.constBits()), static_cast<std::size_t>(img.sizeInBytes())));
    }
    // All 26 key pictures must differ in their pixels, not just exist.
    EXPECT_EQ(distinct.size(), 26u);
}

TEST_F(Disc, FeedbackPicturesAreASmileAndARedCross) {
    expectPicture(root / "lxtyp/happy2s.bmp", QSize(32, 32));
    expectPicture(root / "lxtyp/cross.bmp", QSize(32, 32));
    const QImage cross = loadPicture(root / "lxtyp/cross.bmp");
    ASSERT_FALSE(cross.isNull());
    // The centre pixel of the 32 by 32 cross must be strongly red and low in green.
    const QColor centre = cross.pixelColor(16, 16);
    EXPECT_GT(centre.red(), 180);
    EXPECT_LT(centre.green(), 60);
    const QImage happy = loadPicture(root / "lxtyp/happy2s.bmp");
    ASSERT_FALSE(happy.isNull());
    const QColor face = happy.pixelColor(16, 6);  // above the eyes: the yellow of the face
    EXPECT_GT(face.red(), 200);
    EXPECT_GT(face.green(), 180);
    EXPECT_LT(face.blue(), 80);
}

TEST_F(Disc, NamesAreUniqueWithoutRegardToCase) {
    // A Windows disc cannot hold two names that differ only in letter case.
    std::map<std::string, std::string> seen;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string rel = fs::relative(e.path(), root).generic_string();
        // Only A to Z are folded; other characters, including the Chinese file names, are compared
        // as they stand.
        std::string folded = rel;
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        const auto [at, added] = seen.emplace(folded, rel);
        EXPECT_TRUE(added) << rel << " and " << at->second;
    }
}

TEST_F(Disc, TheProgramsFindItsFilesUnderEitherCase) {
    // The lessons name some pictures in two cases (the picture of 冬 as p5s1 when typed, p5S1 when
    // dragged); the disc holds one file, which both spellings reach.
    lx::DriveMap drives;
    // The disc is mounted as e: and resolve takes Windows paths, so the lowercase and uppercase
    // spellings must reach the same file.
    drives.mount('e', root);
    const lx::FileSystem files(drives);
    for (const char* pair : {"冬", "冰", "水"}) {
        const std::string name = std::string(pair) + "2.bmp";
        const auto typed = files.resolve("e:\\lxtyp\\p15bmp\\p5s1" + name);
        const auto dragged = files.resolve("E:\\LXTYP\\P15BMP\\p5S1" + name);
        ASSERT_TRUE(typed && dragged) << name;
        EXPECT_EQ(*typed, *dragged);
    }
    EXPECT_TRUE(files.resolve("e:\\lxtyp\\add\\gp101.bmp"));
    EXPECT_TRUE(files.resolve("e:\\lxtyp\\ADD\\GP101.BMP"));
}

// --- The generator's handling of its output folder ---

class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        mkdisc = lx::testing::binDir() / "mkdisc";
        ASSERT_TRUE(fs::exists(mkdisc)) << mkdisc;
        // The output folder is named from the run's random seed and the test name, and cleared
        // before use so earlier leftovers change nothing.
        out = fs::temp_directory_path() / ("mkdisc_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(out);
        fs::create_directories(out);
    }
    void TearDown() override { fs::remove_all(out); }

    // Runs mkdisc on the folder with output merged; a run that passes 30 seconds or does not exit
    // normally counts as -1, otherwise the exit code is returned.
    int run() {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QString::fromStdString(mkdisc.string()), {QString::fromStdString(out.string())});
        if (!p.waitForFinished(30000)) return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    fs::path mkdisc;
    fs::path out;
};

TEST_F(Generator, RewritingADiscRemovesFilesOfEarlierRuns) {
    ASSERT_EQ(run(), 0);
    // A stray file and folder are added between two runs; the second run must remove them and
    // still write the disc.
    std::ofstream(out / "lxtyp" / "stale.bmp") << "old";
    fs::create_directories(out / "old folder");
    ASSERT_EQ(run(), 0);
    EXPECT_FALSE(fs::exists(out / "lxtyp" / "stale.bmp"));
    EXPECT_FALSE(fs::exists(out / "old folder"));
    EXPECT_TRUE(fs::exists(out / "晶格課程.exe"));
    EXPECT_TRUE(fs::exists(out / "lxtyp" / "a1.bmp"));
}

TEST_F(Generator, RefusesToClearAFolderThatHoldsNoDisc) {
    // A folder with an unrelated file and no disc makes the generator fail without deleting that
    // file or writing lxtyp.
    std::ofstream(out / "notes.txt") << "keep me";
    EXPECT_NE(run(), 0);
    EXPECT_TRUE(fs::exists(out / "notes.txt"));
    EXPECT_FALSE(fs::exists(out / "lxtyp"));
}

}  // namespace
