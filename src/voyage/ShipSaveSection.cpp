#include "voyage/Ship.h"

#include "voyage/LegacyRand.h"
#include "voyage/ShipRules.h"

#include "core/ScreenMath.h"

#include <cmath>
#include <stdexcept>

namespace {
// The counters run from 1 up to the step that ticks; a saved value outside that range would
// delay a tick for ever or run past the end of the int range.
constexpr int fuelTickSteps = 100;
constexpr int mealSteps = 400;

Json::Value pair(sf::Vector2f point)
{
    Json::Value value(Json::arrayValue);
    value.append(static_cast<double>(point.x));
    value.append(static_cast<double>(point.y));
    return value;
}

// A number the ship can fly with: the library's conversion, refusing what is not finite.
float finiteFloat(const Json::Value& value)
{
    const float number = value.asFloat();
    if (!std::isfinite(number)) {
        throw std::runtime_error("not a finite number");
    }
    return number;
}

sf::Vector2f readPair(const Json::Value& value)
{
    if (!value.isArray()) {
        throw std::runtime_error("not a pair of numbers");
    }
    return {finiteFloat(value[0]), finiteFloat(value[1])};
}

// A point on the map: the ship's position or a marker's.
sf::Vector2f readMapPoint(const Json::Value& value)
{
    const sf::Vector2f point = readPair(value);
    if (!ShipRules::isNearTheMap(point.x, point.y)) {
        throw std::runtime_error("a point far off the map");
    }
    return point;
}
} // namespace

Json::Value Ship::toJson() const
{
    Json::Value section(Json::objectValue);
    section["Position"] = pair(position);
    section["Rotation"] = static_cast<double>(sprite.getRotation());
    section["Health"] = health;
    section["EngineSpeed"] = static_cast<double>(engineSpeed);
    section["Shields"] = shields;
    section["Food"] = food;
    section["Fuel"] = fuel;
    section["Sensor"] = static_cast<double>(sensors);
    section["FoodUpdate"] = foodCounter;
    section["FuelUpdate"] = fuelCounter;
    section["daysWithoutFood"] = daysWithoutFood;
    section["JumpCount"] = jumpCount;
    section["JumpDays"] = static_cast<double>(jumpDays);
    for (const std::string& line : upgradeLog) {
        section["UpgradeLog"].append(line);
    }
    section["UpgradesSeen"] = unseenUpgrades;
    for (const MissionMarkerObject& marker : missionMarkers) {
        Json::Value entry(Json::objectValue);
        entry["Name"] = marker.name;
        entry["Position"] = pair(marker.position);
        section["MissionMarkers"].append(entry);
    }
    // Kept so that a loaded game neither replays a starvation event nor forgets its start values.
    section["Starving"] = starving;
    section["BaseEngineSpeed"] = static_cast<double>(baseEngineSpeed);
    section["BaseSensor"] = static_cast<double>(baseSensors);
    return section;
}

bool Ship::fromJson(const Json::Value& section)
{
    // A section without its position is not one this game wrote (or was cut short): loading it
    // would put an empty, fuel-less ship at the corner and save that over the voyage.
    if (!section.isObject() || !section.isMember("Position")) {
        return false;
    }
    bool storedStarving = false;
    try {
        setPosition(readMapPoint(section["Position"]));
        rotateShip(finiteFloat(section["Rotation"]));
        health = section["Health"].asInt();
        shields = section["Shields"].asInt();
        food = section["Food"].asInt();
        fuel = section["Fuel"].asInt();
        foodCounter = Qor::clamp(section["FoodUpdate"].asInt(), 1, mealSteps);
        fuelCounter = Qor::clamp(section["FuelUpdate"].asInt(), 1, fuelTickSteps);
        daysWithoutFood = Qor::clamp(section["daysWithoutFood"].asInt(), -1, 1000000);
        sensors = ShipRules::clampSensors(finiteFloat(section["Sensor"]));
        engineSpeed = ShipRules::clampEngineSpeed(finiteFloat(section["EngineSpeed"]));
        if (section.isMember("JumpDays")) {
            jumpDays = std::fmax(0.0f, finiteFloat(section["JumpDays"]));
        }
        upgradeLog.clear();
        for (const Json::Value& line : section["UpgradeLog"]) {
            upgradeLog.push_back(line.asString());
        }
        unseenUpgrades = section.isMember("UpgradesSeen") && section["UpgradesSeen"].asBool();
        clearMissionMarkers();
        for (const Json::Value& entry : section["MissionMarkers"]) {
            missionMarkers.emplace_back(entry["Name"].asString(), readMapPoint(entry["Position"]));
        }
        jumpCount = section.isMember("JumpCount") ? section["JumpCount"].asUInt()
                                                  : static_cast<std::uint32_t>(LegacyRand::next() % 5);
        baseValuesRead = section.isMember("BaseEngineSpeed") && section.isMember("BaseSensor");
        if (baseValuesRead) {
            baseEngineSpeed = ShipRules::clampEngineSpeed(finiteFloat(section["BaseEngineSpeed"]));
            baseSensors = ShipRules::clampSensors(finiteFloat(section["BaseSensor"]));
        } else {
            baseEngineSpeed = 0.05f;
        }
        storedStarving = section.isMember("Starving") ? section["Starving"].asBool()
                                                      : ShipRules::isStarvationDay(daysWithoutFood);
    } catch (const std::exception&) {
        return false;
    }
    starving = storedStarving;
    return true;
}
