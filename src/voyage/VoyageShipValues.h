#pragma once

#include "missions/ShipForScripts.h"

#include <string>
#include <vector>

// The running voyage's ship as plain values: what mission scripts read and change until the
// voyage's own ship takes its place. Nothing is drawn and nothing is saved from here.
class VoyageShipValues : public ShipForScripts {
public:
    int getHealth() override { return health; }
    float getSensors() override { return sensors; }
    int getShields() override { return shields; }
    float getEngineSpeed() override { return engineSpeed; }
    int getFood() override { return food; }
    int getFuel() override { return fuel; }
    int getDaysWithoutFood() override { return daysWithoutFood; }
    void adjustFood(int amount) override { food += amount; }
    void adjustFuel(int amount) override { fuel += amount; }
    void adjustHealth(int amount) override { health += amount; }
    void adjustSensors(float amount, const std::string&) override { sensors += amount; }
    void adjustShields(int amount) override { shields += amount; }
    void adjustEngineSpeed(float amount, const std::string&) override { engineSpeed += amount; }
    void addMissionMarker(const std::string& name) override { missionMarkers.push_back(name); }

    int health = 100;
    float sensors = 1.0f;
    int shields = 0;
    float engineSpeed = 1.0f;
    int food = 0;
    int fuel = 0;
    int daysWithoutFood = 0;
    std::vector<std::string> missionMarkers;
};
