#pragma once

#include "platform/Clock.h"

#include <SFML/System/Vector2.hpp>

class Sector;

// Steering the software cursor over the map with W, A, S, D or the arrow keys: it starts at 2
// units a step and speeds up the longer the keys are held (by 0.005 units per millisecond of
// steering, added every step), up to about 18. Both keys of an axis held from rest cancel that
// axis. The direction and speed are the sector's cursor members.
class KeyboardCursor {
public:
    struct HeldKeys {
        bool up = false;
        bool down = false;
        bool left = false;
        bool right = false;
        bool any() const { return up || down || left || right; }
    };

    explicit KeyboardCursor(Sector& sector) : sector(sector) {}

    // The keys held at this step; answers how far the cursor moves.
    sf::Vector2f step(const HeldKeys& keys);

private:
    Sector& sector;
    GameClock steeringClock;
};
