/*
 * Runs the drill cycle as a table of numbered steps; each tick performs steps until one returns
 * false. An audio cycle goes 1 draw, 2, 3 sound, 4 wait for the player, 5 delay, 6 show, then 7
 * and 8 wait three seconds and clear. A video cycle goes 1, 2, 11 show, 12 and 13 delay then
 * sound, 14 wait for the player, 15 three seconds then clear, and 16 and 17 two more seconds.
 */
#include "reference/DrillSteps.h"

#include "media/Clock.h"

void DrillSteps::Tick() {
    // Every step either ends the tick or moves on; no chain is longer than
    // three (2 -> 11 -> 12).
    while (PerformStep()) {
    }
}

// Milliseconds are cut to whole seconds: 4000 gives now + 4, and 2500 gives now + 2.
void DrillSteps::SetDeadline(long milliseconds) { deadline = ClockSeconds() + time_t(milliseconds / 1000); }

// Example: with a deadline of now + 4 the wait ends only when the clock reads now + 5, so a
// 4-second wait lasts between 4 and 5 seconds, rounded up to a tick.
bool DrillSteps::WaitPassed() const { return ClockSeconds() > deadline; }

bool DrillSteps::PerformStep() {
    switch (drillStep) {
        case 1:
            host.DrawCharacter();
            drillStep = 2;
            return false;
        case 2:
            // This step returns true, so step 3 or step 11 runs in the same tick.
            drillStep = skill == kVideo ? 11 : 3;
            return true;
        case 3:
            host.Sound();
            drillStep = 4;
            return false;
        case 4:
            if (host.PlayerStopped()) {
                // The delay starts only once the player has stopped, so a long recording stretches
                // the cycle.
                SetDeadline(delaySpan);
                drillStep = 5;
            }
            return false;
        case 5:
            if (WaitPassed()) drillStep = 6;
            return false;
        case 6:
            host.ShowCharacter();
            drillStep = 7;
            return false;
        case 7:
            SetDeadline(3000);
            drillStep = 8;
            return false;
        case 8:
            if (WaitPassed()) {
                host.ClearDisplay();
                drillStep = 1;
            }
            return false;
        case 11:
            host.ShowCharacter();
            drillStep = 12;
            return true;
        case 12:
            SetDeadline(delaySpan);
            drillStep = 13;
            return false;
        case 13:
            if (WaitPassed()) {
                host.Sound();
                drillStep = 14;
            }
            return false;
        case 14:
            if (host.PlayerStopped()) {
                SetDeadline(3000);
                drillStep = 15;
            }
            return false;
        case 15:
            if (WaitPassed()) {
                host.ClearDisplay();
                drillStep = 16;
                // Returning true lets step 16 set its deadline in the same tick as the clear.
                return true;
            }
            return false;
        case 16:
            SetDeadline(2000);
            drillStep = 17;
            return false;
        case 17:
            if (WaitPassed()) drillStep = 1;
            return false;
        default:
            drillStep = 1;  // not a step of the table: start a cycle afresh
            return false;
    }
}
