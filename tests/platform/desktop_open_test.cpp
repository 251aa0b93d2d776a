// Opening a presentation with the desktop's handler: the first opener on PATH gets the file as its
// one argument; without one nothing is started.
#include "platform/desktop_open.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "eventually.h"

namespace fs = std::filesystem;

namespace lx {
namespace {

struct PathGuard {
    std::string old = std::getenv("PATH") ? std::getenv("PATH") : "";
    ~PathGuard() { ::setenv("PATH", old.c_str(), 1); }
};

TEST(DesktopOpener, GivesTheFileToTheOpenerOnPathOrSaysThereIsNone) {
    std::string t = (fs::temp_directory_path() / "lxopen-XXXXXX").string();
    const fs::path dir = ::mkdtemp(t.data());
    const fs::path out = dir / "args";
    fs::create_directories(dir / "failing");
    {
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << (dir / "args.part").string() << "' && /bin/mv '"
               << (dir / "args.part").string() << "' '" << out.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    PathGuard guard;
    ::setenv("PATH", dir.c_str(), 1);
    DesktopOpener opener;
    EXPECT_EQ(DesktopOpener::opener(), dir / "xdg-open");
    const fs::path doc = dir / "晶格 輸入法介紹.pdf";
    ASSERT_TRUE(opener.open(doc));
    ASSERT_TRUE(lx::testing::eventually([&] { return fs::exists(out); })) << "the opener never ran";
    std::ifstream in(out);
    std::string line, all;
    int lines = 0;
    while (std::getline(in, line)) all = line, ++lines;
    EXPECT_EQ(lines, 1) << "one argument, blank and all";
    EXPECT_EQ(all, doc.string());

    // An opener that finds no handler for the file ends with a failure at once.
    {
        std::ofstream script(dir / "failing" / "xdg-open");
        script << "#!/bin/sh\nexit 3\n";
    }
    fs::permissions(dir / "failing" / "xdg-open", fs::perms::owner_all);
    ::setenv("PATH", (dir / "failing").c_str(), 1);
    EXPECT_FALSE(opener.open(doc));

    ::setenv("PATH", (dir / "none").c_str(), 1);
    EXPECT_TRUE(DesktopOpener::opener().empty());
    EXPECT_FALSE(opener.open(doc));
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace lx
