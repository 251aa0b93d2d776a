// Every program on a copy of the stand-in disc that lacks files or holds damaged ones, with the
// real picture decoder: each message about a file names it by its Windows path (e:\lxtyp\...),
// never by the host path, and says why in Chinese, never in a library's English. Sounds that are
// missing stay silent.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>

#include "build_paths.h"
#include "firstkey/firstkey.h"
#include "forms/picture_cache.h"
#include "keydrill/lessons/lessons.h"
#include "keydrill/shell.h"
#include "launcher/course_menu.h"
#include "launcher/launcher_world.h"
#include "match/level_data.h"
#include "match/level_form.h"
#include "mixdrill/coverpage.h"
#include "mixdrill/letter_pictures.h"
#include "test_app.h"
#include "view/pictures.h"

namespace lx::testing {
namespace {

namespace fs = std::filesystem;

// A copy of the stand-in disc in drive e, an empty hard disk c, and the services the programs
// run on, with the decoder the programs use.
struct DiscCopy {
    TempDir root;
    fs::path disc, c;
    forms::ScriptedMessageBoxes boxes;
    ManualClock clock;
    ScriptedRandom random{0.3};
    FileSystem files{DriveMap{}};
    RecordingSound sound;
    RecordingProgramStarter starter;
    RecordingCopyProgress copies;
    view::QtPictureDecoder decoder;
    forms::CachingPictureDecoder pictures{decoder};
    forms::Application app;

    explicit DiscCopy(std::string title)
        : app(std::move(title),
              forms::Services{&boxes, &clock, &random, &files, &sound, &starter, &pictures, &copies, nullptr}) {
        disc = root.path() / "disc";
        c = root.path() / "c";
        fs::copy(lx::testing::discDir(), disc, fs::copy_options::recursive);
        fs::create_directories(c);
        files.drives().mount('e', disc);
        files.drives().mount('c', c);
    }
    // Takes a file away, or leaves the first half of it, or replaces what it holds.
    void remove(const std::string& relative) { ASSERT_TRUE(fs::remove_all(disc / relative)) << relative; }
    void cut(const std::string& relative) {
        ASSERT_TRUE(fs::exists(disc / relative)) << relative;
        fs::resize_file(disc / relative, fs::file_size(disc / relative) / 2);
    }
    void replace(const std::string& relative, const std::string& content) { root.write("disc/" + relative, content); }
    void type(const std::string& keys) {
        for (char k : keys) app.typeKey(std::toupper(static_cast<unsigned char>(k)), k);
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (auto& b : boxes.asked) out.push_back(b.text);
        return out;
    }
};

// The text with every Windows path ("e:\lxtyp\p15bmp\p5a1十.bmp") taken out: a path runs from its
// drive to a blank, a line end or Chinese punctuation.
std::string withoutWindowsPaths(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const bool drive = i + 2 < text.size() && std::isalpha(static_cast<unsigned char>(text[i])) &&
                           text[i + 1] == ':' && text[i + 2] == '\\';
        if (!drive) {
            out += text[i++];
            continue;
        }
        while (i < text.size() && text[i] != ' ' && text[i] != '\n' && text.compare(i, 3, "：") != 0 &&
               text.compare(i, 3, "，") != 0 && text.compare(i, 3, "。") != 0)
            ++i;
    }
    return out;
}

// Each text names its file as the disc names it and explains in Chinese.
void expectPlainTexts(const DiscCopy& w) {
    for (const std::string& t : w.texts()) {
        EXPECT_EQ(t.find(w.root.path().string()), std::string::npos) << "a host path: " << t;
        EXPECT_EQ(t.find('/'), std::string::npos) << t;
        const std::string rest = withoutWindowsPaths(t);
        EXPECT_TRUE(std::none_of(rest.begin(), rest.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }))
            << "Latin text beside the paths: " << t;
    }
}

// One damaged disc: what is done to it, what the program is made to do, and the one message
// expected (empty for none), in full or as its beginning.
struct Case {
    const char* name;
    std::function<void(DiscCopy&)> damage;
    std::function<void(DiscCopy&)> run;
    std::string told;   // the message's beginning; "" for no message
    bool ends = false;  // the program ends once the learner has read it
    std::size_t before = 0;  // messages the program asks first, not about a file
    std::size_t count = 1;   // messages that begin so, one for each file
};

// Registers a program's windows; what it returns (the program's shared variables) outlives them.
using Program = std::function<std::shared_ptr<void>(forms::Application&)>;

template <class Module, class Register>
Program program(Register registerWindows) {
    return [registerWindows](forms::Application& app) {
        auto module = std::make_shared<Module>();
        registerWindows(app, *module);
        return std::shared_ptr<void>(module);
    };
}

void play(const Case& k, const Program& registerProgram, const char* title) {
    SCOPED_TRACE(k.name);
    std::shared_ptr<void> module;
    DiscCopy w(title);
    k.damage(w);
    module = registerProgram(w.app);
    k.run(w);
    const std::vector<std::string> told = w.texts();
    const std::size_t count = k.told.empty() ? 0 : k.count;
    ASSERT_EQ(told.size(), k.before + count) << (told.empty() ? "" : told.back());
    for (std::size_t i = k.before; i < told.size(); ++i) EXPECT_EQ(told[i].rfind(k.told, 0), 0u) << told[i];
    EXPECT_EQ(w.app.ended(), k.ends) << w.app.fatalError();
    expectPlainTexts(w);
}

TEST(DamagedDiscMessages, Keydrill) {
    const auto openFirstLesson = [](DiscCopy& w) {
        w.app.start("Form58");
        w.app.dispatch([&] { w.app.form("Form1").show(); });
    };
    const std::string lesson = "lxtyp/p15bmp/";
    const Case cases[] = {
        {"a missing example picture", [&](DiscCopy& w) { w.remove(lesson + "p5a1十.bmp"); }, openFirstLesson,
         "無法載入圖片 e:\\lxtyp\\p15bmp\\p5a1十.bmp：找不到檔案", true},
        {"a cut example picture", [&](DiscCopy& w) { w.cut(lesson + "p5a1十.bmp"); }, openFirstLesson,
         "無法載入圖片 e:\\lxtyp\\p15bmp\\p5a1十.bmp：圖片檔不完整或已損壞", true},
        {"a cut tile picture", [&](DiscCopy& w) { w.cut(lesson + "p5a1.bmp"); }, openFirstLesson,
         "無法載入圖片 e:\\lxtyp\\p15bmp\\p5a1.bmp：圖片檔不完整或已損壞", true},
        {"no lesson record file", [&](DiscCopy& w) { w.remove(lesson + "matching.dat"); }, openFirstLesson,
         "無法開啟課程記錄檔 e:\\lxtyp\\p15bmp\\matching.dat：", true},
        {"an empty lesson record file", [&](DiscCopy& w) { w.replace(lesson + "matching.dat", ""); }, openFirstLesson,
         "課程記錄檔 e:\\lxtyp\\p15bmp\\matching.dat 中找不到本課練習 01、", false},
        {"no sounds",
         [](DiscCopy& w) {
             for (const char* s : {"rmp.wav", "type.wav", "smc.wav", "mer.wav", "tada.wav"}) w.remove(std::string("lxtyp/") + s);
         },
         [&](DiscCopy& w) {
             openFirstLesson(w);
             w.type(" " + keydrill::exerciseKeys(keydrill::lessons::form1, 0));
         },
         "", false},
    };
    for (const Case& k : cases)
        play(k, program<keydrill::Module>([](forms::Application& app, keydrill::Module& m) { keydrill::registerKeydrill(app, m); }), "vivo");
}

TEST(DamagedDiscMessages, Mixdrill) {
    // The article window's hint of 書 (passage five) shows b3, s1 and b3.
    const auto hintOfShu = [](DiscCopy& w) {
        w.app.start("coverpage");
        w.app.click(w.app.form("coverpage").get("Option6"));
        w.app.click(w.app.form("coverpage").get("Command1"));
        w.app.menuClick(w.app.form("Parap"), "five");
        w.app.menuClick(w.app.form("Parap"), "five");
    };
    const Case cases[] = {
        {"a missing hint picture", [](DiscCopy& w) { w.remove("lxtyp/b3.bmp"); }, hintOfShu,
         "無法載入圖片 e:\\lxtyp\\b3.bmp：找不到檔案"},
        {"a cut hint picture", [](DiscCopy& w) { w.cut("lxtyp/s1.bmp"); }, hintOfShu,
         "無法載入圖片 e:\\lxtyp\\s1.bmp：圖片檔不完整或已損壞"},
        {"a hint picture that is no picture", [](DiscCopy& w) { w.replace("lxtyp/s1.bmp", "hello, world\n"); },
         hintOfShu, "無法載入圖片 e:\\lxtyp\\s1.bmp：不是能顯示的圖片格式"},
        {"the keyboard drill's letter pictures cut",
         [](DiscCopy& w) {
             for (int n = 1; n <= mixdrill::variantCount; ++n) w.cut("lxtyp/" + mixdrill::letterVariant(n) + ".bmp");
         },
         [](DiscCopy& w) {
             w.app.start("coverpage");
             w.app.click(w.app.form("coverpage").get("Option1"));
             w.app.click(w.app.form("coverpage").get("Command1"));
         },
         "無法載入圖片 e:\\lxtyp\\"},
        {"the fingering drill's pictures missing", [](DiscCopy& w) { w.remove("lxtyp/add"); },
         [](DiscCopy& w) {
             w.app.start("coverpage");
             w.app.click(w.app.form("coverpage").get("Option2"));
             w.app.click(w.app.form("coverpage").get("Command1"));
             w.app.menuClick(w.app.form("Form3"), "level2");
         },
         "無法載入圖片 e:\\lxtyp\\add\\", false, 0, 5},
        {"no sounds",
         [](DiscCopy& w) {
             for (const char* s : {"ucs.wav", "usc.wav", "type.wav", "mer.wav", "clap.wav", "sup.wav"})
                 w.remove(std::string("lxtyp/") + s);
         },
         [&](DiscCopy& w) {
             hintOfShu(w);
             w.type("bsbzz");
         },
         ""},
    };
    for (const Case& k : cases)
        play(k, program<mixdrill::Module1>([](forms::Application& app, mixdrill::Module1& m) { mixdrill::registerMixdrill(app, m); }), "mixdrill");
}

TEST(DamagedDiscMessages, Match) {
    const auto start = [](DiscCopy& w) {
        w.app.start("Form2");
        w.app.typeKey(forms::keys::Escape);  // the level is read again
    };
    const Case cases[] = {
        {"no word list", [](DiscCopy& w) { w.remove("lxtyp/once.txt"); }, start, "無法開啟字表 e:\\lxtyp\\once.txt：", true},
        {"a word list of garbage", [](DiscCopy& w) { w.replace("lxtyp/once.txt", "\x89PNG garbage garbage"); }, start,
         "字表 e:\\lxtyp\\once.txt 沒有第 2 關「學」、「校」可用的完整紀錄：這一關不能用數字鍵拼字"},
        {"a cut pen picture", [](DiscCopy& w) { w.cut("lxtyp/leftpen.bmp"); }, start,
         "無法載入圖片 e:\\lxtyp\\leftpen.bmp：圖片檔不完整或已損壞"},
        {"a missing tile picture", [](DiscCopy& w) { w.remove("lxtyp/" + std::string(match::level('2').tiles[0].picture)); },
         start, "無法載入圖片 e:\\lxtyp\\" + std::string(match::level('2').tiles[0].picture) + "：找不到檔案"},
    };
    for (const Case& k : cases)
        play(k, program<match::Module>([](forms::Application& app, match::Module& m) { match::registerMatch(app, m); }), "match");
}

TEST(DamagedDiscMessages, FirstkeyAndTheCourseMenu) {
    // firstkey plays its two sounds from the hard disk's copy; without them it is silent.
    play({"firstkey without its sounds", [](DiscCopy&) {},
          [](DiscCopy& w) {
              w.app.start("form1");
              w.type("abc");
          },
          ""},
         program<int>([](forms::Application& app, int&) { firstkey::registerFirstkey(app); }), "firstkey");
    // The course menu copies the disc's data folder to the hard disk.
    const Case cases[] = {
        {"a file the disc lacks", [](DiscCopy& w) { w.remove("lxtyp/k2.bmp"); },
         [](DiscCopy& w) { w.app.start("晶格介紹"); }, "光碟上下列檔案或資料夾未能複製，其餘的已經複製：\ne:\\lxtyp\\k2.bmp：找不到檔案", false, 1},
        {"a folder where a file of the disc should be",
         [](DiscCopy& w) {
             w.remove("lxtyp/k2.bmp");
             fs::create_directories(w.disc / "lxtyp/k2.bmp");
         },
         [](DiscCopy& w) { w.app.start("晶格介紹"); }, "光碟上下列檔案或資料夾未能複製，其餘的已經複製：\ne:\\lxtyp\\k2.bmp：這是資料夾，不是檔案", false, 1},
        {"a file where the hard disk's folder goes", [](DiscCopy& w) { w.root.write("c/lxtyp", "x"); },
         [](DiscCopy& w) { w.app.start("晶格介紹"); }, "無法建立資料夾 c:\\lxtyp：", false, 1},
        {"a link on the disc that leads nowhere", [](DiscCopy& w) { fs::create_symlink("nowhere.bmp", w.disc / "lxtyp/p15bmp/lost.bmp"); },
         [](DiscCopy& w) { w.app.start("晶格介紹"); },
         "光碟上下列檔案或資料夾未能複製，其餘的已經複製：\ne:\\lxtyp\\P15bmp\\lost.bmp：這個連結指向不存在的檔案或資料夾", false, 1},
        {"a folder link on the disc back to its own folder", [](DiscCopy& w) { fs::create_directory_symlink(".", w.disc / "lxtyp/add/again"); },
         [](DiscCopy& w) { w.app.start("晶格介紹"); },
         "光碟上下列檔案或資料夾未能複製，其餘的已經複製：\ne:\\lxtyp\\add\\again：這是繞成迴圈的連結", false, 1},
        {"a hard disk's folder that is a link out of drive c",
         [](DiscCopy& w) {
             fs::create_directories(w.root.path() / "elsewhere");
             fs::create_directory_symlink(w.root.path() / "elsewhere", w.c / "lxtyp");
         },
         [](DiscCopy& w) { w.app.start("晶格介紹"); },
         "無法建立資料夾 c:\\lxtyp：這是指向這個磁碟以外的連結。請先移走這個連結，再開啟課程。", false, 1},
    };
    for (const Case& k : cases)
        play(k, program<launcher::CourseModule>([](forms::Application& app, launcher::CourseModule& m) { launcher::registerCourse(app, m); }), launcher::courseTitle);
}

}  // namespace
}  // namespace lx::testing
