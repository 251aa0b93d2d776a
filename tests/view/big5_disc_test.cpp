// The stand-in disc copied with its names stored as Big5 bytes, read by the programs with the real
// picture decoder: every picture and record they load is found and decoded.
#include <gtest/gtest.h>

#include "build_paths.h"
#include "big5_disc.h"
#include "keydrill/lesson_data.h"
#include "keydrill/shell.h"
#include "match/level_form.h"
#include "mixdrill/coverpage.h"
#include "test_app.h"
#include "view/pictures.h"

namespace lx::view {
namespace {

namespace fs = std::filesystem;

// Shares one copy of the disc, its names stored as Big5, across the whole suite and mounts it as
// E:. Each test gets its own empty C:, its own services and an application that decodes pictures
// for real with QtPictureDecoder.
class Big5Disc : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A TempDir deletes its folder when it is destroyed, so the copy is held through a static
        // pointer and deleted only after the suite's last test.
        copy_ = new lx::testing::TempDir;
        lx::testing::copyWithBig5Names(lx::testing::discDir(), copy_->path() / "disc");
    }
    static void TearDownTestSuite() {
        delete copy_;
        copy_ = nullptr;
    }

    Big5Disc() {
        fs::create_directories(c_.path() / "c");
        files_.drives().mount('c', c_.path() / "c");
        files_.drives().mount('e', copy_->path() / "disc");
    }
    // Every message box asked so far, in one text.
    std::string boxes() const {
        std::string out;
        for (const auto& r : boxes_.asked) out += r.text + "\n";
        return out;
    }
    static std::size_t picturesShown(const forms::Form& f) {
        std::size_t n = 0;
        // Counts controls whose picture decoded to a native image. A control with no picture, or
        // whose picture has no native image, adds nothing: two decoded pictures among five
        // controls give 2.
        for (const auto& c : f.controls()) n += c->picture() && c->picture()->image.native ? 1 : 0;
        return n;
    }

    static lx::testing::TempDir* copy_;
    lx::testing::TempDir c_;
    forms::ScriptedMessageBoxes boxes_;
    ManualClock clock_;
    ScriptedRandom random_{0.3};
    FileSystem files_{DriveMap{}};
    lx::testing::RecordingSound sound_;
    RecordingProgramStarter starter_;
    QtPictureDecoder decoder_;
    // Declared last, so every service it points to is built before it and destroyed after it.
    forms::Application app_{"test", forms::Services{&boxes_, &clock_, &random_, &files_, &sound_, &starter_, &decoder_}};
};
lx::testing::TempDir* Big5Disc::copy_ = nullptr;

TEST_F(Big5Disc, TheNamesAreStoredAsBig5) {
    const fs::path root = copy_->path() / "disc";
    // The UTF-8 name must not exist on disk, only its Big5 bytes. The resolve below then shows
    // that a Windows path still finds a file in the Big5 copy.
    EXPECT_FALSE(fs::exists(root / "晶格課程.exe"));
    EXPECT_TRUE(fs::exists(root / utf8ToBig5("晶格課程.exe")));
    EXPECT_TRUE(files_.resolve("e:\\lxtyp\\p15bmp\\matching.dat"));
}

TEST_F(Big5Disc, EveryLessonOpensWithItsPictures) {
    keydrill::Module module;
    keydrill::registerKeydrill(app_, module);
    app_.start("Form58");
    for (const keydrill::LessonData* l : keydrill::allLessons()) {
        const std::string name(l->form);
        // Each lesson is shown and then unloaded, so the next one starts fresh. An ended program
        // stops the loop, printing the messages it showed.
        app_.dispatch([&] { app_.form(name).show(); });
        ASSERT_FALSE(app_.ended()) << name << "\n" << boxes();
        EXPECT_GT(picturesShown(app_.form(name)), 0u) << name;
        app_.dispatch([&] { app_.form(name).unload(); });
    }
    EXPECT_EQ(boxes(), "");
}

TEST_F(Big5Disc, MixdrillFindsTheDiscAndShowsItsPictures) {
    mixdrill::Module1 module;
    mixdrill::registerMixdrill(app_, module);
    app_.start("coverpage");
    ASSERT_EQ(module.discRoot, "e:\\");
    const struct {
        const char* option;
        const char* form;
    } drills[] = {{"Option1", "Form1"}, {"Option2", "Form3"}, {"Option6", "Parap"}};
    for (const auto& d : drills) {
        // Choosing an option and then Command1 opens that drill's form. The form is unloaded and
        // the cover page shown again before the next drill.
        app_.click(app_.form("coverpage").get(d.option));
        app_.click(app_.form("coverpage").get("Command1"));
        ASSERT_FALSE(app_.ended()) << d.form << "\n" << boxes();
        EXPECT_GT(picturesShown(app_.form(d.form)), 0u) << d.form;
        app_.dispatch([&] {
            app_.form(d.form).unload();
            app_.form("coverpage").show();
        });
    }
    EXPECT_EQ(boxes(), "");
}

TEST_F(Big5Disc, MatchReadsItsWordListAndTiles) {
    match::Module module;
    match::registerMatch(app_, module);
    app_.start("Form2");
    const char* next = "Form2";
    // next trails the loop by one form. Each pass checks the form now shown, then clicks its
    // Command2 to move on, so Form2 to Form5 are checked.
    for (const char* form : {"Form3", "Form4", "Form5", "Form6"}) {
        ASSERT_FALSE(app_.ended()) << boxes();
        EXPECT_GT(picturesShown(app_.form(next)), 4u) << next;
        EXPECT_GT(module.wordCount, 1) << next;
        app_.click(app_.form(next).get("Command2"));
        next = form;
    }
    EXPECT_EQ(boxes(), "");
}

}  // namespace
}  // namespace lx::view
