// Inputs that once broke a reader of disc data (fuzz/regressions/<target>/), fed again through the
// same entries as the fuzz programs, with the empty input of every target besides.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "build_paths.h"
#include "entries.h"

namespace lx::fuzz {

void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }

namespace {

std::vector<std::uint8_t> readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Replay : public ::testing::TestWithParam<Target> {};

TEST_P(Replay, EveryKeptInputPassesCleanly) {
    const Target& target = GetParam();
    EXPECT_NO_THROW(target.run(nullptr, 0)) << "the empty input";
    const auto folder = lx::testing::sourceDir() / "fuzz" / "regressions" / std::string(target.name);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        const std::vector<std::uint8_t> input = readAll(entry.path());
        EXPECT_NO_THROW(target.run(input.data(), input.size())) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, ::testing::ValuesIn(targets().begin(), targets().end()),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lx::fuzz
