/*
 * Holds the ship's arithmetic helpers: angle gaps, starvation days, saturating int32 addition,
 * value clamps and the map-nearness test, none of which touch ship state.
 */
#include "voyage/ShipRules.h"

#include "core/ScreenMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace ShipRules {
int angleGap(float a, float b)
{
    const double difference = std::trunc(static_cast<double>(a) - static_cast<double>(b));
    // Rotations are finite and below a few turns apart; anything else counts as opposite.
    if (!(std::fabs(difference) < 1.0e6)) {
        return 180;
    }
    const int t = static_cast<int>(difference);
    return std::abs(180 - std::abs(std::abs(t) - 180));
}

bool isStarvationDay(int daysWithoutFood)
{
    switch (daysWithoutFood) {
    case 0:
    case 5:
    case 10:
    case 20:
    case 40:
        return true;
    default:
        // Negative counts, such as -1 when fed, fall to the default and return false.
        return daysWithoutFood >= 80;
    }
}

int foodOnBoard(int food)
{
    return std::max(food, 0);
}

std::int32_t saturatingAdd(std::int32_t a, std::int64_t b)
{
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    // A b beyond the whole int32 span returns the end at once, which keeps a + b within int64.
    if (b > high - low) {
        return static_cast<std::int32_t>(high);
    }
    if (b < low - high) {
        return static_cast<std::int32_t>(low);
    }
    return static_cast<std::int32_t>(Qor::clamp<std::int64_t>(a + b, low, high));
}

float clampEngineSpeed(float speed) { return Qor::clamp(speed, minEngineSpeed, maxEngineSpeed); }

float clampSensors(float sensors) { return Qor::clamp(sensors, minSensors, maxSensors); }

bool isNearTheMap(float x, float y)
{
    constexpr float width = 640.0f;
    constexpr float height = 360.0f;
    return x >= -width && x <= 2.0f * width && y >= -height && y <= 2.0f * height;
}
} // namespace ShipRules
