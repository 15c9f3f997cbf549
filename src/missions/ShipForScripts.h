#pragma once

#include <string>

// The player's ship as mission scripts reach it through the global "ship". The voyage
// implements it: its Ship, and VoyageShipValues (plain values) where the mission state still
// runs without a voyage's ship; the script host binds every member under its own name. Called
// on the script thread while the world mutex is held (and on the main thread at a mission's
// start).
class ShipForScripts {
public:
    virtual ~ShipForScripts() = default;

    virtual int getHealth() = 0;
    virtual float getSensors() = 0;
    virtual int getShields() = 0;
    virtual float getEngineSpeed() = 0;
    virtual int getFood() = 0;
    virtual int getFuel() = 0;
    virtual int getDaysWithoutFood() = 0;
    virtual void adjustFood(int amount) = 0;
    virtual void adjustFuel(int amount) = 0;
    virtual void adjustHealth(int amount) = 0;
    virtual void adjustSensors(float amount, const std::string& reason) = 0;
    virtual void adjustShields(int amount) = 0;
    virtual void adjustEngineSpeed(float amount, const std::string& reason) = 0;
    virtual void addMissionMarker(const std::string& name) = 0;
};
