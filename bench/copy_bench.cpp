// The course menu's copy of the data folder to the hard disk (the shell copy of "lxtyp\*.*" from
// the stand-in disc) against `cp -r` of the same folder, and the same for 20,000 small files in
// nested folders. The counter vs_cp is our time over cp's.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/folder_copy.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
const fs::path disc = LX_DISC_DIR;

fs::path freshTarget() {
    static const fs::path base = fs::temp_directory_path() / ("lxcopy-bench-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(base, ec);
    fs::create_directories(base / "c");
    return base;
}

// What is copied: a folder of a disc, mounted as drive e.
struct Source {
    fs::path disc;
    std::string folder;  // below the disc's root
};

// 20,000 files of 1 KB in 20 folders of 10 folders each, made once.
const Source& nestedFiles() {
    static const Source source = [] {
        const fs::path root = fs::temp_directory_path() / ("lxcopy-bench-tree-" + std::to_string(::getpid()));
        const std::string bytes(1024, 'x');
        for (int a = 0; a < 20; ++a)
            for (int b = 0; b < 10; ++b) {
                const fs::path folder = root / "tree" / ("a" + std::to_string(a)) / ("b" + std::to_string(b));
                fs::create_directories(folder);
                for (int k = 0; k < 100; ++k) std::ofstream(folder / ("f" + std::to_string(k) + ".bmp"), std::ios::binary) << bytes;
            }
        return Source{root, "tree"};
    }();
    return source;
}

const Source& sourceOf(const benchmark::State& state) {
    static const Source dataFolder{disc, "lxtyp"};
    return state.range(0) == 0 ? dataFolder : nestedFiles();
}

double cpSeconds(const Source& source, const fs::path& target) {
    const std::string from = (source.disc / source.folder).string(), to = (target / "c" / source.folder).string();
    char cp[] = "cp", r[] = "-r";
    std::vector<char*> argv{cp, r, const_cast<char*>(from.c_str()), const_cast<char*>(to.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawnp(&pid, "cp", nullptr, nullptr, argv.data(), environ) != 0) return 0;
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double oursSeconds(const Source& source, const fs::path& target) {
    lx::FileSystem files(lx::DriveMap::parse("c=" + (target / "c").string() + ";e=" + source.disc.string()));
    lx::SilentCopyProgress progress;
    const auto start = std::chrono::steady_clock::now();
    auto out = lx::copyMatching(files, "e:\\" + source.folder + "\\*.*", "c:\\" + source.folder + "\\", progress);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return out.status == lx::CopyOutcome::Status::Done ? s : 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Argument 0: the stand-in disc's data folder; 1: the 20,000 nested files.
void CopyFolder(benchmark::State& state) {
    const Source& source = sourceOf(state);
    std::vector<double> cp;
    for (int k = 0; k < 3; ++k) cp.push_back(cpSeconds(source, freshTarget()));
    std::vector<double> ours;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path target = freshTarget();
        state.ResumeTiming();
        const double s = oursSeconds(source, target);
        if (s == 0) state.SkipWithError("the copy failed");
        ours.push_back(s);
    }
    state.counters["vs_cp"] = median(ours) / std::max(1e-9, median(cp));
    freshTarget();
}
BENCHMARK(CopyFolder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void CpR(benchmark::State& state) {
    const Source& source = sourceOf(state);
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path target = freshTarget();
        state.ResumeTiming();
        cpSeconds(source, target);
    }
    freshTarget();
}
BENCHMARK(CpR)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The nested files are made in the temporary folder; they go with the program.
struct RemoveNested {
    ~RemoveNested() {
        std::error_code ec;
        fs::remove_all(fs::temp_directory_path() / ("lxcopy-bench-tree-" + std::to_string(::getpid())), ec);
    }
} removeNested;

}  // namespace

BENCHMARK_MAIN();
