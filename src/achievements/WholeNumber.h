#pragma once

#include <climits>
#include <cmath>

// A float truncated toward zero, held inside the int range (a value past it, or NaN, has no
// int value of its own: NaN reads 0).
inline int truncateToInt(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<float>(INT_MIN)) {
        return INT_MIN;
    }
    if (value >= static_cast<float>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(value);
}
