#pragma once

#include "voyage/ShipSounds.h"

#include <string>

// What the ship asks of the game around it while it steps: how many mouths the crew has, the
// "Only eat when moving" setting, the running mission's name for the upgrade log, and its sound
// loops. The game's own answers come from the crew manager, the settings and the audio; tests
// give their own.
class ShipSurroundings : public ShipSounds {
public:
    virtual ~ShipSurroundings() = default;

    // Members of the crew roster: each eats one unit at a meal while food lasts.
    virtual int crewAboard() = 0;
    // The "FoodCheat" setting: a ship that stands still does not count meals.
    virtual bool eatOnlyWhenMoving() = 0;
    // The running mission's name, empty (or "null") between missions.
    virtual std::string currentMissionName() = 0;
};
