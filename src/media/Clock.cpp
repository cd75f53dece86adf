/*
 * Returns the time in seconds from time(), unless a test has installed its own clock through
 * SetClockForTesting.
 */
#include "media/Clock.h"

namespace {
std::function<time_t()>& Override() {
    static std::function<time_t()> clock;
    return clock;
}
}  // namespace

time_t ClockSeconds() {
    const auto& clock = Override();
    return clock ? clock() : time(nullptr);
}

void SetClockForTesting(std::function<time_t()> clock) { Override() = std::move(clock); }
