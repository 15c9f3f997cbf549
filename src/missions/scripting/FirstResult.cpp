/*
 * Converts a script's double result to an int, rounding halves away from zero, and gives nothing
 * for NaN, infinities or values outside int's range.
 */
#include "missions/scripting/FirstResult.h"

#include <climits>
#include <cmath>

namespace Scripting {

std::optional<int> wholeScriptResult(double value)
{
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double rounded = std::round(value); // halves go away from zero
    if (rounded < static_cast<double>(INT_MIN) || rounded > static_cast<double>(INT_MAX)) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

} // namespace Scripting
