// Waiting for what another process does (a file it writes): the condition is polled until it holds
// or a deadline passes that no real wait comes near, so a busy machine makes the test slower,
// never failed.
#pragma once
#include <chrono>
#include <functional>
#include <thread>

namespace lx::testing {

inline bool eventually(const std::function<bool()>& holds, std::chrono::seconds deadline = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace lx::testing
