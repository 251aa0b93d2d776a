/*
 * Supplies the programs' real clock and random numbers: a monotonic millisecond count, the local
 * time of day in seconds, and a Mersenne-twister Random handed out by makeRandom.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <random>

namespace lx {

std::int64_t SystemClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double SystemClock::secondsSinceMidnight() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Only the millisecond fraction of the wall clock; a time before the epoch gives a negative
    // remainder, lifted back into 0..999.
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    if (ms < 0) ms += 1000;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(ms) / 1000.0;
}

namespace {

class MersenneRandom final : public Random {
public:
    explicit MersenneRandom(std::uint64_t s) { seed(s); }
    double next() override {
        // 53 random bits scaled into [0, 1); uniform_real_distribution may round up to 1.0.
        std::uint64_t bits = ((static_cast<std::uint64_t>(gen_()) << 32) | gen_()) >> 11;
        // Dividing by 2^53 keeps the largest value, (2^53-1)/2^53, below 1.
        return static_cast<double>(bits) * (1.0 / 9007199254740992.0);
    }
    void seed(std::uint64_t s) override {
        // Both halves of the seed go in, so seeds that differ only above bit 31 give different
        // streams.
        std::seed_seq seq{static_cast<std::uint32_t>(s), static_cast<std::uint32_t>(s >> 32)};
        gen_.seed(seq);
    }

private:
    std::mt19937 gen_;
};

}  // namespace

std::unique_ptr<Random> makeRandom(std::uint64_t seed) { return std::make_unique<MersenneRandom>(seed); }

}  // namespace lx
