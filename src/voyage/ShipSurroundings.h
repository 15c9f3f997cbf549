#pragma once

#include <string>

// What the ship asks of the game around it while it steps: how many mouths the crew has, the
// "Only eat when moving" setting, the running mission's name for the upgrade log, and the
// thruster and jump loops. The game's own answers come from the crew manager, the settings and
// the audio; tests give their own.
class ShipSurroundings {
public:
    virtual ~ShipSurroundings() = default;

    // Members of the crew roster: each eats one unit at a meal while food lasts.
    virtual int crewAboard() = 0;
    // The "FoodCheat" setting: a ship that stands still does not count meals.
    virtual bool eatOnlyWhenMoving() = 0;
    // The running mission's name, empty (or "null") between missions.
    virtual std::string currentMissionName() = 0;

    virtual bool thrusterLoopPlaying() = 0;
    virtual bool jumpLoopPlaying() = 0;
    virtual bool thrustersMarkedStopped() = 0;
    virtual void playThrusterLoop() = 0;
    virtual void playJumpLoop() = 0;
    virtual void stopThrusterLoop() = 0;
};
