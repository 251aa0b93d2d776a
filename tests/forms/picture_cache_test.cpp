// Decoded pictures are kept by file and file time; every load still gives its own picture object.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "forms/picture_cache.h"
#include "test_app.h"

using namespace lx::forms;

namespace {

// Decodes "W H" text files into W by H pictures and counts the decodes; "bad" fails.
class CountingDecoder final : public PictureDecoder {
public:
    DecodedPicture decode(const std::filesystem::path& hostPath) override {
        ++decodes;
        std::ifstream in(hostPath);
        std::string first;
        in >> first;
        if (first == "bad") throw PictureError("not a picture");
        DecodedPicture d;
        d.widthPx = std::stoi(first);
        in >> d.heightPx;
        d.native = std::make_shared<int>(decodes);
        return d;
    }
    int decodes = 0;
};

struct PictureCache : ::testing::Test {
    lx::testing::Harness h;
    CountingDecoder decoder;
    CachingPictureDecoder cache{decoder, 4 * 100};  // room for 100 pixels
    std::filesystem::path disc = h.mount('e', "disc");

    Picture load(const std::string& file) {
        Services s{&h.boxes, &h.clock, &h.random, &h.files, &h.sound, &h.starter, &cache};
        Application app("cache", s);
        return app.loadPicture("e:\\" + file);
    }
    void write(const std::string& file, const std::string& content) { std::ofstream(disc / file) << content; }
};

TEST_F(PictureCache, ALoadAgainSharesThePixelsButNotThePictureObject) {
    write("logo.bmp", "5 5");
    const Picture a = load("logo.bmp");
    const Picture b = load("LOGO.BMP");  // the same file under another spelling
    EXPECT_EQ(decoder.decodes, 1);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->image.native, b->image.native);
    EXPECT_EQ(b->image.widthPx, 5);
    EXPECT_EQ(b->sourcePath, "e:\\LOGO.BMP");
}

TEST_F(PictureCache, AChangedFileIsDecodedAgain) {
    write("logo.bmp", "5 5");
    const Picture first = load("logo.bmp");
    write("logo.bmp", "6 6 ");  // new content and size
    const Picture second = load("logo.bmp");
    EXPECT_EQ(decoder.decodes, 2);
    EXPECT_EQ(second->image.widthPx, 6);
    // The same size, only a newer time.
    write("logo.bmp", "7 6 ");
    std::filesystem::last_write_time(disc / "logo.bmp",
                                     std::filesystem::last_write_time(disc / "logo.bmp") + std::chrono::seconds(2));
    EXPECT_EQ(load("logo.bmp")->image.widthPx, 7);
    EXPECT_EQ(decoder.decodes, 3);
    EXPECT_EQ(first->image.widthPx, 5);  // a picture already loaded keeps its pixels
}

TEST_F(PictureCache, FailuresAreNotKeptAndEachLoadTriesAgain) {
    write("x.bmp", "bad");
    EXPECT_THROW(load("x.bmp"), PictureError);
    EXPECT_THROW(load("x.bmp"), PictureError);
    EXPECT_EQ(decoder.decodes, 2);
    write("x.bmp", "2 2 ");
    EXPECT_EQ(load("x.bmp")->image.widthPx, 2);
    EXPECT_THROW(load("gone.bmp"), PictureError);  // no file: the decoder is not asked
    EXPECT_EQ(decoder.decodes, 3);
}

TEST_F(PictureCache, TheLeastRecentlyLoadedGoFirstWhenTheBudgetIsFull) {
    write("a.bmp", "5 8");   // 40 pixels
    write("b.bmp", "5 8");   // 40
    write("c.bmp", "5 8");   // 40: with a and b over the budget of 100
    write("big.bmp", "20 20");  // 400: larger than the whole budget
    load("a.bmp");
    load("b.bmp");
    load("a.bmp");  // a is now the more recent
    load("c.bmp");  // b goes
    EXPECT_EQ(decoder.decodes, 3);
    EXPECT_EQ(cache.cachedPictures(), 2u);
    EXPECT_EQ(cache.cachedBytes(), 2u * 160u);
    load("a.bmp");
    EXPECT_EQ(decoder.decodes, 3);
    load("b.bmp");
    EXPECT_EQ(decoder.decodes, 4);
    load("big.bmp");
    load("big.bmp");
    EXPECT_EQ(decoder.decodes, 6);
    EXPECT_LE(cache.cachedBytes(), 400u);
}

}  // namespace
