#pragma once

// Where the ship reports what counts toward the player's lifetime statistics: the distance it
// flew, the food eaten and the fuel burnt, and the sector clock's speed-up while it jumps. The
// player profile implements it; a ship without one (a test, a ship before the profile exists)
// reports nowhere.
class ShipStatistics {
public:
    virtual ~ShipStatistics() = default;

    virtual void addDistance(float distance) = 0;
    virtual void addFoodUsed(int units) = 0;
    virtual void addFuelUsed(int units) = 0;
    // One more step of clock speed-up during a light jump, kept below the clock's period.
    virtual void raiseClockSpeedUp() = 0;
};
