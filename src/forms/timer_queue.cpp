/*
 * Fires the timer controls of the application's loaded forms as they fall due on the application
 * clock, and steps a manual clock through every firing up to a target time. runDue gathers the due
 * timers, orders them by due time, and checks each again just before firing it, because an earlier
 * handler may have changed or unloaded it. Each firing sets the timer's next due time one period
 * after now and then dispatches its Timer handler through the application. nextDue gives the
 * earliest due time of any running timer. advance moves the clock to each due time in turn and has
 * the application run the timers due there.
 */
#include "forms/timer_queue.h"

#include <algorithm>
#include <vector>

#include "forms/application.h"

namespace lx::forms {

namespace {

// The timer controls of the loaded forms.
std::vector<TimerControl*> loadedTimers(const std::map<std::string, std::unique_ptr<Form>, std::less<>>& forms) {
    std::vector<TimerControl*> out;
    for (auto& [n, f] : forms) {
        if (!f->isLoaded()) continue;
        for (auto& c : f->controls())
            if (c->kind() == ControlKind::Timer) out.push_back(static_cast<TimerControl*>(c.get()));
    }
    return out;
}

// A timer runs only while it is enabled and its interval is above 0, so an interval of 0 stops it
// without disabling it.
bool running(const TimerControl& t) { return t.timerEnabled() && t.interval() > 0; }

}  // namespace

void TimerQueue::runDue() {
    if (app_.ended()) return;
    const long long now = app_.clock().nowMs();
    std::vector<TimerControl*> due = loadedTimers(app_.forms_);
    // Sorting by due time fires the most overdue timer first, and each timer appears once, so it
    // fires at most once per round.
    std::erase_if(due, [now](TimerControl* t) { return !running(*t) || t->due() > now; });
    std::sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->due() < b->due(); });
    for (TimerControl* t : due) {
        // A handler may have stopped, rescheduled or unloaded later timers of this round.
        const auto live = loadedTimers(app_.forms_);
        if (std::find(live.begin(), live.end(), t) == live.end() || !running(*t) || t->due() > now) continue;
        // The next due time counts from now, not from the old due time, so a timer that fell
        // several periods behind fires once and does not catch up.
        t->due_ = now + t->period();
        app_.dispatch([t] {
            if (t->Timer) t->Timer();
        });
        if (app_.ended()) return;
    }
}

std::optional<long long> TimerQueue::nextDue() const {
    std::optional<long long> best;
    for (TimerControl* t : loadedTimers(app_.forms_))
        if (running(*t) && (!best || t->due() < *best)) best = t->due();
    return best;
}

void TimerQueue::advance(ManualClock& clk, long long ms) {
    const long long target = clk.nowMs() + ms;
    // Through the application, which holds the timers while the program is busy.
    while (!app_.ended()) {
        auto due = app_.nextTimerDue();
        if (!due || *due > target) break;
        // The clock never moves back: a timer that is already overdue runs at the current time.
        if (*due > clk.nowMs()) clk.set(*due);
        app_.runDueTimers();
    }
    if (clk.nowMs() < target) clk.set(target);
}

}  // namespace lx::forms
