// mkdisc <outdir>: writes the stand-in course disc, drawn and synthesised by this project, with
// the folder layout and file names of the original course disc.
#include <QGuiApplication>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "disc.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkdisc <outdir>\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // The build runs us without a session; a private runtime folder keeps Qt from warning.
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const auto runtime = std::filesystem::temp_directory_path() / ("mkdisc-runtime-" + std::to_string(getuid()));
        std::error_code ec;
        std::filesystem::create_directories(runtime, ec);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, ec);
        if (!ec) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    QGuiApplication app(argc, argv);  // fonts for the pictures
    try {
        const mkdisc::Disc disc(out);
        disc.reset();
        mkdisc::writeMarks(disc);
        mkdisc::writeFolders(disc);
        mkdisc::writeSounds(disc);
        mkdisc::writeLetterPictures(disc);
        mkdisc::writeKeyPictures(disc);
        mkdisc::writeFeedbackPictures(disc);
        mkdisc::writeLessons(disc);
        mkdisc::writeMixdrillFiles(disc);
        mkdisc::writeArticleFiles(disc);
        mkdisc::writeMatchFiles(disc);
        mkdisc::writeFingeringFiles(disc);
        mkdisc::writeLauncherFiles(disc);
        std::printf("mkdisc: %zu files written to %s\n", disc.filesWritten(), out.string().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkdisc: %s\n", e.what());
        return 1;
    }
    return 0;
}
