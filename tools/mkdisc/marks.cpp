#include "disc.h"

#include <string>

namespace mkdisc {
namespace {

// The programs of the data folder. The files only mark where the programs lie on the disc: the
// program starter runs this suite's own binaries for these names.
constexpr std::string_view programs[] = {"keydrill.exe", "mixdrill.exe", "match.exe", "firstkey.exe", "seekdisc.exe"};

std::string programMark(std::string_view name, std::string_view what) {
    return std::string(name) + ": stand-in for " + std::string(what) +
           " on the stand-in course disc; the course runs its own program of this name.\n";
}

}  // namespace

void writeMarks(const Disc& disc) {
    disc.text(Disc::markName, programMark(Disc::markName, "the course menu program (the mark of the course disc)"));
    for (std::string_view name : programs)
        disc.text(std::string(Disc::dataFolder) + '/' + std::string(name), programMark(name, "a course program"));
    disc.text("lxtyp/matching.txt", "matching.txt: marker of the course data folder on the stand-in course disc.\n");
}

void writeFolders(const Disc& disc) {
    disc.folder("vedio/wave");
    disc.folder("windows/media");
    disc.folder("lxtyp/add");
}

}  // namespace mkdisc
