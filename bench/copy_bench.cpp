// The course menu's copy of the data folder to the hard disk (the shell copy of "lxtyp\*.*" from
// the stand-in disc) against `cp -r` of the same folder. The counter vs_cp is our time over cp's.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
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

double cpSeconds(const fs::path& target) {
    const std::string from = (disc / "lxtyp").string(), to = (target / "c" / "lxtyp").string();
    char cp[] = "cp", r[] = "-r";
    std::vector<char*> argv{cp, r, const_cast<char*>(from.c_str()), const_cast<char*>(to.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawnp(&pid, "cp", nullptr, nullptr, argv.data(), environ) != 0) return 0;
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double oursSeconds(const fs::path& target) {
    lx::FileSystem files(lx::DriveMap::parse("c=" + (target / "c").string() + ";e=" + disc.string()));
    lx::SilentCopyProgress progress;
    const auto start = std::chrono::steady_clock::now();
    auto out = lx::copyMatching(files, "e:\\lxtyp\\*.*", "c:\\lxtyp\\", progress);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return out.status == lx::CopyOutcome::Status::Done ? s : 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void CopyDataFolder(benchmark::State& state) {
    std::vector<double> cp;
    for (int k = 0; k < 3; ++k) cp.push_back(cpSeconds(freshTarget()));
    std::vector<double> ours;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path target = freshTarget();
        state.ResumeTiming();
        const double s = oursSeconds(target);
        if (s == 0) state.SkipWithError("the copy failed");
        ours.push_back(s);
    }
    state.counters["vs_cp"] = median(ours) / std::max(1e-9, median(cp));
    freshTarget();
}
BENCHMARK(CopyDataFolder)->Unit(benchmark::kMillisecond)->Iterations(5);

void CpR(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path target = freshTarget();
        state.ResumeTiming();
        cpSeconds(target);
    }
    freshTarget();
}
BENCHMARK(CpR)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
