#pragma once

#include <cstdint>
#include <string>

// The status panel's sector clock: days spent in the current sector, which advance by 0.01
// every eight fixed steps at rest and ever faster while a light jump pushes the ship, and the
// two indicator lights that blink with it.
class SectorClock {
public:
    static constexpr int flashFrameCount = 16;

    // One fixed step. Answers true when the clock advanced (`jumpDays` grew and the lights
    // moved on), so the panel's text needs to be written again.
    bool step(float& jumpDays);

    // The panel's text: the jump count, a dash and the days with one decimal ("3-12.4").
    static std::string text(std::uint32_t jumpCount, float jumpDays);

    // Steps between two advances of the clock at rest.
    static constexpr int clockPeriod = 8;

    int clockTick = 0;
    // How far a light jump has sped the clock up (0 at rest): the profile keeps and raises it,
    // the panel copies it in before each step.
    int clockSpeedUp = 0;
    int flashIndexFast = 0;
    int flashIndexSlow = 0;
};
