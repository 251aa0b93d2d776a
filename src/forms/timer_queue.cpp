#include "forms/timer_queue.h"

#include <algorithm>
#include <vector>

#include "forms/application.h"

namespace lx::forms {

void TimerQueue::runDue() {
    if (app_.ended()) return;
    const long long now = app_.clock().nowMs();
    std::vector<TimerControl*> due;
    for (auto& [n, f] : app_.forms_) {
        if (!f->isLoaded()) continue;
        for (auto& c : f->controls())
            if (c->kind() == ControlKind::Timer) {
                auto* t = static_cast<TimerControl*>(c.get());
                if (t->timerEnabled() && t->interval() > 0 && t->due() <= now) due.push_back(t);
            }
    }
    std::sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->due() < b->due(); });
    for (TimerControl* t : due) {
        // A handler may have stopped, rescheduled or unloaded later timers of this round.
        bool alive = false;
        for (auto& [n, f] : app_.forms_)
            if (f->isLoaded())
                for (auto& c : f->controls())
                    if (c.get() == t) alive = true;
        if (!alive || !t->timerEnabled() || t->interval() <= 0 || t->due() > now) continue;
        t->due_ = now + t->period();
        app_.dispatch([t] {
            if (t->Timer) t->Timer();
        });
        if (app_.ended()) return;
    }
}

std::optional<long long> TimerQueue::nextDue() const {
    std::optional<long long> best;
    for (auto& [n, f] : app_.forms_) {
        if (!f->isLoaded()) continue;
        for (auto& c : f->controls())
            if (c->kind() == ControlKind::Timer) {
                auto* t = static_cast<TimerControl*>(c.get());
                if (t->timerEnabled() && t->interval() > 0 && (!best || t->due() < *best)) best = t->due();
            }
    }
    return best;
}

void TimerQueue::advance(ManualClock& clk, long long ms) {
    const long long target = clk.nowMs() + ms;
    while (!app_.ended()) {
        auto due = nextDue();
        if (!due || *due > target) break;
        if (*due > clk.nowMs()) clk.set(*due);
        runDue();
    }
    if (clk.nowMs() < target) clk.set(target);
}

}  // namespace lx::forms
