#pragma once

#include <ctime>
#include <functional>

// "Now" in whole seconds for every timed sequence; tests set it.
time_t ClockSeconds();

// Replaces the wall clock; an empty function restores it.
void SetClockForTesting(std::function<time_t()> clock);
