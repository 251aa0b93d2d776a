/*
 * Fuzzes the drive map and the Windows path functions of FileSystem against a fixed scratch world.
 * The first input line is only parsed and printed back. Up to sixteen further lines are each
 * resolved on a FileSystem whose current drive is e. Every host path made for reading or writing
 * must stay under the real folder of the drive the path names. A path must resolve like its
 * absolute form, and it must be displayable exactly when it resolves.
 */
#include <system_error>

#include "entries.h"
#include "platform/big5.h"
#include "platform/filesystem.h"

namespace lx::fuzz {

namespace fs = std::filesystem;

namespace {

// Drive e: a disc with names in UTF-8 and in Big5, links inside, out of and around the drive;
// drive c: the hard disk with its data folder. Beside them a folder no path may reach.
struct PathWorld {
    fs::path e, c;
    PathWorld() {
        const fs::path base = scratch() / "paths";
        e = base / "e";
        c = base / "c";
        writeFile(e / "晶格課程.exe", "x");
        writeFile(e / "lxtyp" / "p15bmp" / "p5x1氏.bmp", "x");
        writeFile(e / "lxtyp" / (utf8ToBig5("晶格") + ".bmp"), "x");
        writeFile(e / "lxtyp" / "Once.TXT", "x");
        writeFile(c / "lxtyp" / "once.txt", "x");
        writeFile(base / "outside" / "secret.txt", "x");
        std::error_code ec;
        // Errors are ignored, so a host without symlinks still gets the plain files; the links
        // test escape, inward redirection, a self-loop and a dangling target.
        fs::create_directory_symlink("../outside", e / "out", ec);
        fs::create_directory_symlink("lxtyp", e / "inlink", ec);
        fs::create_symlink("loop", e / "loop", ec);
        fs::create_symlink("../../outside/secret.txt", e / "lxtyp" / "secret.txt", ec);
        fs::create_symlink("../outside/nothing.txt", e / "dangling.txt", ec);
    }
};

const PathWorld& pathWorld() {
    static const PathWorld world;
    return world;
}

void mustStayInside(const fs::path& host, const fs::path& root, const std::string& winPath, const char* what) {
    std::error_code ec;
    // Both sides are canonicalised so that links and '..' are followed before comparing; the path
    // is inside when the root's components are its prefix, e.g. root /t/e holds /t/e/lxtyp/x.bmp
    // but not /t/outside/secret.txt.
    const fs::path real = fs::weakly_canonical(host, ec);
    const fs::path canonicalRoot = fs::canonical(root, ec);
    auto [r, p] = std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), real.begin(), real.end());
    if (r != canonicalRoot.end())
        throw Violation(std::string(what) + " of '" + winPath + "' leaves its drive: " + real.string());
}

}  // namespace

void windowsPath(const std::uint8_t* data, std::size_t size) {
    const PathWorld& world = pathWorld();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t firstEnd = input.find('\n');
    const std::string_view spec = input.substr(0, firstEnd);
    input = firstEnd == std::string_view::npos ? std::string_view() : input.substr(firstEnd + 1);

    // A drive map given on a command line or in the environment, as text only.
    const std::string once = DriveMap::parse(spec).toSpec();
    // The first parse may normalise the text; only the second round trip must give it back
    // exactly.
    if (DriveMap::parse(once).toSpec() != once) throw Violation("a drive map does not read back as written: " + once);

    DriveMap drives;
    drives.mount('e', world.e);
    drives.mount('c', world.c);
    FileSystem files(drives);
    files.setCurrentDrive('e');
    for (int lines = 0; !input.empty() && lines < 16; ++lines) {
        const std::size_t end = input.find('\n');
        const std::string path(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);

        const std::string absolute = files.absolute(path);
        // A path without a drive letter belongs to the current drive, e.
        const char drive = absolute.size() >= 2 && absolute[1] == ':' ? absolute[0] : files.currentDrive();
        const fs::path root = drive == 'c' ? world.c : world.e;
        const auto host = files.resolve(path);
        if (host) mustStayInside(*host, root, path, "the file");
        if (files.resolve(absolute) != host) throw Violation("'" + path + "' and its absolute form '" + absolute + "' differ");
        if (auto forWrite = files.resolveForWrite(path)) mustStayInside(*forWrite, root, path, "the file to write");
        if (files.displayPath(path).has_value() != host.has_value())
            throw Violation("'" + path + "' is shown although it cannot be found, or not shown although it is");
        (void)files.fileTime(path);
        (void)files.listDirectory(path);
        (void)files.openWriteFolder(path);
        (void)files.driveReady(path.empty() ? 'e' : path[0]);
        (void)files.setCurrentDirectory(path);
    }
}

}  // namespace lx::fuzz
