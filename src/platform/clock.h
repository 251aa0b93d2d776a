#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace lx {

// Milliseconds on a monotonic scale; the real clock in the programs, a manual one in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
    // Seconds since local midnight, as the toolkit's Timer function gives; seeds random numbers.
    virtual double secondsSinceMidnight() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t nowMs() const override;
    double secondsSinceMidnight() const override;
};

class ManualClock final : public Clock {
public:
    std::int64_t nowMs() const override { return now_; }
    double secondsSinceMidnight() const override { return static_cast<double>(now_ % 86400000) / 1000.0; }
    void advance(std::int64_t ms) { now_ += ms; }
    void set(std::int64_t ms) { now_ = ms; }

private:
    std::int64_t now_ = 0;
};

// Random numbers in [0, 1), as the toolkit's Rnd gives them.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    virtual void seed(std::uint64_t s) = 0;
};

// Mersenne twister; seeded once per run from the clock by the programs.
std::unique_ptr<Random> makeRandom(std::uint64_t seed);

// Plays back a fixed list of values (cycling); for tests.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::initializer_list<double> values) : values_(values) {}
    double next() override {
        if (values_.empty()) return 0.0;
        double v = values_[pos_ % values_.size()];
        ++pos_;
        return v;
    }
    void seed(std::uint64_t) override {}

private:
    std::vector<double> values_;
    std::size_t pos_ = 0;
};

}  // namespace lx
