#pragma once
// The timer controls of one program's loaded forms, fired in the order they fall due on the
// application clock.
#include <optional>

#include "platform/clock.h"

namespace lx::forms {

class Application;

class TimerQueue {
public:
    explicit TimerQueue(Application& app) : app_(app) {}
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    void runDue();
    std::optional<long long> nextDue() const;
    void advance(ManualClock& clock, long long ms);

private:
    Application& app_;
};

}  // namespace lx::forms
