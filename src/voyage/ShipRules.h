#pragma once

#include <cstdint>

// The small arithmetic rules of the ship, kept apart so that they can be checked on their own.
namespace ShipRules {
// The smaller angle between two rotations in whole degrees: |180 - ||t| - 180|| with t the
// difference truncated toward zero (exact for differences between -540 and 540).
int angleGap(float a, float b);
// Whether a meal with this many days without food raises a starvation event: day 0, 5, 10, 20,
// 40 and every day from 80.
bool isStarvationDay(int daysWithoutFood);
// The food a player is shown: what is on board, never below 0. Each meal missed while the stores
// are empty takes the ship's food one lower, but that count of missed meals is no debt: the next
// food found is stored in full (Ship::adjustFood). The stores and every text about them, the
// hunger events' "Food 0" included, therefore read 0 while the crew goes hungry.
int foodOnBoard(int food);
// a + b, held at the ends of the int32 range instead of wrapping: scripts may pass any figure.
std::int32_t saturatingAdd(std::int32_t a, std::int64_t b);
// The engine speed and sensor ranges that adjustments and loaded saves are kept within.
constexpr float minEngineSpeed = 0.0015f;
constexpr float maxEngineSpeed = 0.1f;
constexpr float minSensors = 2.0f;
constexpr float maxSensors = 7.0f;
float clampEngineSpeed(float speed);
float clampSensors(float sensors);
// Whether a point may be where a ship or a map marker stands: on the 640 x 360 map or within one
// map's breadth of it. A ship only flies to points clicked on the map and a marker is set beside
// it, so a saved point farther out is damage (and too far out for the whole pixels it is drawn at).
bool isNearTheMap(float x, float y);
} // namespace ShipRules
