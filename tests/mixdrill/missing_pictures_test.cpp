// Pictures missing from the disc or damaged: the drills go on, and the learner is told once per
// run and file which file it was.
#include "mix_world.h"
#include "mixdrill/article.h"
#include "mixdrill/fingering.h"
#include "mixdrill/keyboard_drill.h"

namespace lx::mixdrill::testing {
namespace {

std::size_t countNaming(const std::vector<std::string>& messages, const std::string& file) {
    std::size_t n = 0;
    for (const std::string& m : messages) n += m.find(file) != std::string::npos ? 1 : 0;
    return n;
}

TEST(MissingPictures, TheKeyboardDrillTellsOnceAndAsksOn) {
    MixWorld w;
    std::filesystem::remove(w.disc / "lxtyp" / "o2.bmp");
    w.start();
    w.nextVariants({MixWorld::variantDraw(33), MixWorld::variantDraw(33)});  // o2, twice
    w.choose("Option1");
    auto& drill = w.h.app.form<Form1>("Form1");
    std::vector<std::string> told = w.takeMessages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(countNaming(told, "e:\\lxtyp\\o2.bmp"), 1u) << told[0];
    EXPECT_NE(told[0].find("找不到檔案"), std::string::npos) << told[0];
    EXPECT_EQ(w.h.boxes.asked.size(), 0u);
    EXPECT_EQ(MixWorld::source(drill.get("Picture1")), "");
    EXPECT_EQ(drill.targetLetter(), 15);  // the question stands: key o

    w.type('o');
    w.advance(20);  // the same picture for the next question: no second box
    EXPECT_EQ(drill.targetLetter(), 15);
    EXPECT_TRUE(w.takeMessages().empty());
    EXPECT_FALSE(w.h.app.ended());
}

TEST(MissingPictures, AHintWithoutItsPictureIsToldOnceAndTheRestShows) {
    MixWorld w;
    std::filesystem::remove(w.disc / "lxtyp" / "b3.bmp");
    w.start();
    w.choose("Option6");
    Form& parap = w.form("Parap");
    EXPECT_TRUE(w.takeMessages().empty());
    w.h.app.menuClick(parap, "five");  // 書: b3 s1 b3
    const std::vector<std::string> told = w.takeMessages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(countNaming(told, "e:\\lxtyp\\b3.bmp"), 1u) << told[0];
    EXPECT_EQ(MixWorld::source(parap.get("Image1")), "");
    EXPECT_EQ(MixWorld::source(parap.get("Image2")), "e:\\lxtyp\\s1.bmp");
    EXPECT_EQ(MixWorld::source(parap.get("Image3")), "");
    w.h.app.menuClick(parap, "five");  // the same hint again: told already
    EXPECT_TRUE(w.takeMessages().empty());
}

TEST(MissingPictures, DamagedPicturesAreToldLikeMissingOnesAcrossWindows) {
    MixWorld w;
    w.h.root.write("disc/lxtyp/o2.bmp", "");  // a picture the decoder refuses: empty
    struct Refusing final : forms::PictureDecoder {
        forms::DecodedPicture decode(const std::filesystem::path& p) override {
            if (std::filesystem::file_size(p) == 0) throw forms::PictureError("圖片檔不完整或已損壞");
            return {32, 32, nullptr, nullptr};
        }
    } decoder;
    forms::Application app("mixdrill", forms::Services{&w.h.boxes, &w.h.clock, &w.h.random, &w.h.files, &w.h.sound,
                                                       &w.h.starter, &decoder});
    Module1 module;
    registerMixdrill(app, module);
    app.start("coverpage");
    w.nextVariants({MixWorld::variantDraw(33)});
    app.click(app.form("coverpage").get("Option1"));
    app.click(app.form("coverpage").get("Command1"));
    const std::vector<std::string> told = w.takeMessages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("無法載入圖片 e:\\lxtyp\\o2.bmp：圖片檔不完整或已損壞", 0), 0u) << told[0];
}

TEST(MissingPictures, TheFingeringDrillTellsEachFileOnce) {
    MixWorld w;
    for (const char* f : {"mat.wav", "tada.wav"}) w.h.root.write(std::string("disc/lxtyp/") + f);
    w.start();
    w.choose("Option2");
    auto& drill = w.h.app.form<FingeringDrill>("Form3");
    // The level one sets show letter pictures, which the disc has; the other levels' pictures of
    // the add folder are all missing here.
    EXPECT_TRUE(w.takeMessages().empty());
    w.h.app.menuClick(drill, "level2");
    const std::vector<std::string> told = w.takeMessages();
    EXPECT_EQ(told.size(), 5u);  // one for each column's picture
    for (const std::string& m : told) EXPECT_NE(m.find("e:\\lxtyp\\add\\"), std::string::npos) << m;
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(MixWorld::source(drill.picture(n)), "");
    EXPECT_FALSE(w.h.app.ended());
}

}  // namespace
}  // namespace lx::mixdrill::testing
