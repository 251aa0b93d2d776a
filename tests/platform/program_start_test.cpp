/*
 * Checks a starter that maps program lines, in drive-letter form, to host binaries in a bin folder
 * and runs them. The fixture builds a disc tree on drive e and an empty drive c. It installs shell
 * scripts in bin that dump their environment to a file, and sets the current directory to
 * e:\lxtyp. Each test starts a program, then polls for the dump and parses it with
 * awaitEnvironment. It compares the LXTYP_ variables and PATH with what the starter was given, or
 * checks that refused lines, binary names and the process's children behave as expected.
 */
#include "platform/program_start.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "eventually.h"
#include "scratch.h"

namespace fs = std::filesystem;

namespace lx {
namespace {

using scratch::TempDir;

// Permissions default to owner read and write; the fixture passes owner_all where a binary must be
// executable.
void writeFile(const fs::path& p, const std::string& content, fs::perms perms = fs::perms::owner_read | fs::perms::owner_write) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
    fs::permissions(p, perms);
}

// The environment a started program saw, as NAME=value lines; empty if it never ran.
std::map<std::string, std::string> awaitEnvironment(const fs::path& file) {
    std::map<std::string, std::string> env;
    // The result of the wait is not checked: past the deadline the stream below fails to open and
    // the map comes back empty, which the tests assert on.
    lx::testing::eventually([&] { return fs::exists(file); });
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto eq = line.find('=');
        // Splits at the first equals sign, so a value may itself hold one; lines without it are
        // skipped, and a repeated name keeps its last value.
        if (eq != std::string::npos) env[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return env;
}

class ProgramStartTest : public ::testing::Test {
protected:
    ProgramStartTest() {
        // Disc entries that stand for programs. Only keydrill, the file with a blank in its name
        // and winnt get recorder binaries, so match.exe and setup.exe exist on the disc with no
        // working binary behind them.
        writeFile(disc / "lxtyp" / "KEYDRILL.EXE", "");
        writeFile(disc / "晶格輸入法 手冊.exe", "");
        writeFile(disc / "match.exe", "");
        writeFile(disc / "mixdrill.exe", "");
        writeFile(disc / "firstkey.exe", "");
        writeFile(disc / "seekdisc.exe", "");
        writeFile(disc / "setup.exe", "");
        // A folder with a program's name while a winnt binary is installed, so starting it must be
        // refused because of the disc entry, not the binary.
        fs::create_directories(disc / "winnt.exe");
        fs::create_directories(c);
        installRecorder("keydrill");
        installRecorder("book");
        installRecorder("winnt");
        // Present under the binary's name but without the execute bit.
        writeFile(bin / "mixdrill", "#!/bin/sh\n", fs::perms::owner_read | fs::perms::owner_write);  // not executable
        // Has the execute bit but is neither a script nor a machine binary, so the exec call
        // itself fails.
        writeFile(bin / "firstkey", "not a program", fs::perms::owner_all);  // exec fails
        // With these two calls, a bare line such as keydrill.exe resolves against e:\lxtyp.
        files.setCurrentDrive('e');
        files.setCurrentDirectory("e:\\lxtyp");
    }

    // A stand-in program that writes its environment to <name>.env.
    void installRecorder(const std::string& name) {
        // The script writes to a .part file and renames it, so the dump appears whole and the
        // existence poll never reads half of it.
        const fs::path out = tmp.path / (name + ".env");
        writeFile(bin / name, "#!/bin/sh\nenv > '" + out.string() + ".part' && mv '" + out.string() + ".part' '" + out.string() + "'\n",
                  fs::perms::owner_all);
    }
    fs::path envFile(const std::string& name) const { return tmp.path / (name + ".env"); }

    TempDir tmp;
    const fs::path disc = tmp.path / "disc", c = tmp.path / "c", bin = tmp.path / "bin";
    FileSystem files{DriveMap::parse("c=" + c.string() + ";e=" + disc.string())};
    HostProgramStarter starter{files, bin};
};

TEST_F(ProgramStartTest, StartedProgramGetsDrivesCurrentDirectoryAndStyle) {
    ::setenv("LXTYP_WINDOW_STYLE", "6", 1);  // our own start style must not leak through
    ASSERT_TRUE(starter.start({"keydrill.exe", WindowStyle::MaximizedFocus}));
    ::unsetenv("LXTYP_WINDOW_STYLE");
    auto env = awaitEnvironment(envFile("keydrill"));
    ASSERT_FALSE(env.empty());
    EXPECT_EQ(env["LXTYP_DRIVES"], files.drives().toSpec());
    EXPECT_EQ(env["LXTYP_CWD"], "e:\\lxtyp");
    // MaximizedFocus travels as 3.
    EXPECT_EQ(env["LXTYP_WINDOW_STYLE"], "3");
    // PATH reaches the child unchanged.
    EXPECT_EQ(env["PATH"], std::getenv("PATH"));
}

TEST_F(ProgramStartTest, SettingsPassedOnReplaceInheritedOnes) {
    ::setenv("LXTYP_SCALE", "3", 1);  // what this program itself inherited
    ASSERT_TRUE(starter.start({"keydrill.exe", WindowStyle::NormalFocus}));
    // Without passOn, a value inherited by this process passes through as it is.
    EXPECT_EQ(awaitEnvironment(envFile("keydrill"))["LXTYP_SCALE"], "3");

    fs::remove(envFile("keydrill"));
    // The passed-on value wins even though this process still holds 3 until the unsetenv below.
    starter.passOn("LXTYP_SCALE", "2");
    ASSERT_TRUE(starter.start({"keydrill.exe", WindowStyle::NormalFocus}));
    ::unsetenv("LXTYP_SCALE");
    auto env = awaitEnvironment(envFile("keydrill"));
    EXPECT_EQ(env["LXTYP_SCALE"], "2");
    EXPECT_EQ(env["LXTYP_DRIVES"], files.drives().toSpec());

    // Passed on to every later start, and given once.
    ASSERT_TRUE(starter.start({"\"E:\\晶格輸入法 手冊.EXE\"", WindowStyle::NormalFocus}));
    awaitEnvironment(envFile("book"));
    std::ifstream in(envFile("book"));
    int seen = 0;
    // rfind at position 0 tests for a prefix, so each line that begins with the name counts and a
    // duplicate entry would make 2.
    for (std::string line; std::getline(in, line);) seen += line.rfind("LXTYP_SCALE=", 0) == 0;
    EXPECT_EQ(seen, 1);
}

TEST_F(ProgramStartTest, PathsWithBlanksQuotedOrNot) {
    // Drive c has no directory set, so the child is expected to get its root, c:\, while the
    // program lies on e.
    files.setCurrentDrive('c');
    ASSERT_TRUE(starter.start({"\"E:\\晶格輸入法 手冊.EXE\"", WindowStyle::NormalFocus}));
    auto env = awaitEnvironment(envFile("book"));
    EXPECT_EQ(env["LXTYP_CWD"], "c:\\");
    // NormalFocus travels as 1.
    EXPECT_EQ(env["LXTYP_WINDOW_STYLE"], "1");

    fs::remove(envFile("book"));
    // Unquoted, lower-case drive and blanks around it: the outer blanks must be trimmed while the
    // one inside the name is kept.
    ASSERT_TRUE(starter.start({"  e:\\晶格輸入法 手冊.exe ", WindowStyle::Hide}));
    EXPECT_EQ(awaitEnvironment(envFile("book"))["LXTYP_WINDOW_STYLE"], "0");

    ASSERT_TRUE(starter.start({"E:\\LXTYP\\KEYDRILL", WindowStyle::NormalFocus}));  // .exe implied
    EXPECT_FALSE(awaitEnvironment(envFile("keydrill")).empty());
}

TEST_F(ProgramStartTest, RefusedStarts) {
    const char* refused[] = {
        "e:\\setup.exe",               // not one of ours
        "e:\\lxtyp\\missing.exe",
        "e:\\lxtyp\\..\\match.exe",
        "x:\\keydrill.exe",
        "e:\\match.exe",               // ours, but no binary installed
        "e:\\mixdrill.exe",            // binary not executable
        "e:\\firstkey.exe",            // exec fails
        "e:\\winnt.exe",               // a folder, not a program
        "e:\\lxtyp\\keydrill.exe -x",  // arguments are not split off an unquoted line
        "",
        "\"\"",
    };
    // Each line is printed when its start is not refused.
    for (const char* line : refused) EXPECT_FALSE(starter.start({line, WindowStyle::NormalFocus})) << line;
}

TEST_F(ProgramStartTest, LeavesNoChildBehind) {
    ASSERT_TRUE(starter.start({"keydrill.exe", WindowStyle::NormalFocus}));
    ASSERT_FALSE(awaitEnvironment(envFile("keydrill")).empty());
    // waitpid with -1 and WNOHANG fails with ECHILD only when this process has no children left,
    // running or unreaped.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(ProgramStartTest, BinaryNames) {
    // Matching ignores case and needs the .exe extension, as the bare keydrill below shows.
    EXPECT_EQ(starter.binaryFor("KeyDrill.EXE"), bin / "keydrill");
    EXPECT_EQ(starter.binaryFor("晶格輸入法 手冊.exe"), bin / "book");
    EXPECT_EQ(starter.binaryFor("keydrill"), std::nullopt);
    EXPECT_EQ(starter.binaryFor("course.exe"), std::nullopt);
    EXPECT_EQ(starter.binaryFor("晶格課程.exe"), std::nullopt);  // known, not installed here
}

TEST(StartStyle, ReadFromEnvironment) {
    struct Case {
        const char* value;
        WindowStyle style;
    };
    const Case cases[] = {
        {nullptr, WindowStyle::NormalFocus}, {"0", WindowStyle::Hide},           {"3", WindowStyle::MaximizedFocus},
        {"4", WindowStyle::NormalNoFocus},   {"6", WindowStyle::MinimizedNoFocus}, {"5", WindowStyle::NormalFocus},
        {"3x", WindowStyle::NormalFocus},    {"", WindowStyle::NormalFocus},
    };
    for (const Case& c : cases) {
        if (c.value)
            ::setenv("LXTYP_WINDOW_STYLE", c.value, 1);
        else
            ::unsetenv("LXTYP_WINDOW_STYLE");
        // Only 0, 3, 4 and 6 are read as styles; 5, trailing characters, an empty value and an
        // unset variable all fall back to NormalFocus.
        EXPECT_EQ(startStyleOfThisRun(), c.style) << (c.value ? c.value : "unset");
    }
    ::unsetenv("LXTYP_WINDOW_STYLE");
}

}  // namespace
}  // namespace lx
