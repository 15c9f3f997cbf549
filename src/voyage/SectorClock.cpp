/*
 * Advances the sector clock and its two blinking lights once per fixed step, and formats the
 * panel's text.
 */
#include "voyage/SectorClock.h"

#include <cstdio>

bool SectorClock::step(float& jumpDays)
{
    bool advanced = false;
    // The period shrinks as the jump speeds up. At clockSpeedUp 2 the clock advances by 0.05 days
    // every 6 steps; at rest it advances by 0.01 every 8.
    if (clockTick % (clockPeriod - clockSpeedUp) == 0) {
        jumpDays = static_cast<float>(static_cast<double>(jumpDays) + 0.01 + 0.01 * clockSpeedUp * clockSpeedUp);
        clockTick = 0;
        if (++flashIndexFast == flashFrameCount) {
            flashIndexFast = 0;
            if (++flashIndexSlow == flashFrameCount) {
                flashIndexSlow = 0;
            }
        }
        advanced = true;
    }
    ++clockTick;
    return advanced;
}

std::string SectorClock::text(std::uint32_t jumpCount, float jumpDays)
{
    char days[64];
    std::snprintf(days, sizeof days, "%.1f", static_cast<double>(jumpDays));
    return std::to_string(jumpCount) + "-" + days;
}
