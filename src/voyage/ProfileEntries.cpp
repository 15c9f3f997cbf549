/*
 * Reads single profile entries defensively. A numeric helper returns a stored figure clamped into
 * a given range and names any fault, and the count and distance readers use it with the int and
 * float ranges. A name-list reader appends the string items and names each entry that cannot be
 * used.
 */
#include "voyage/ProfileEntries.h"

#include <algorithm>
#include <limits>

namespace {

// A stored number clamped into [low, high]; an entry that is no number reads as 0. Either fault
// names the entry in `setAside`.
double readNumber(const Json::Value& profile, const char* key, double low, double high,
                  std::vector<std::string>& setAside)
{
    // A key absent from the object reads as a null value.
    const Json::Value& value = profile[key];
    if (value.isNull()) {
        return 0;
    }
    // Booleans are excluded explicitly, so true or false is set aside rather than read as a
    // number.
    if (!value.isNumeric() || value.isBool()) {
        setAside.push_back(key);
        return 0;
    }
    const double stored = value.asDouble();
    // For example, a stored count of 3e9 becomes 2147483647, and its key is set aside.
    const double number = std::clamp(stored, low, high);
    if (number != stored) {
        setAside.push_back(key);
    }
    return number;
}

} // namespace

namespace ProfileEntries {

int readCount(const Json::Value& profile, const char* key, std::vector<std::string>& setAside)
{
    // After the clamp the cast cannot overflow. A fraction such as 2.7 is truncated to 2 without
    // being set aside.
    return static_cast<int>(
        readNumber(profile, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), setAside));
}

float readDistance(const Json::Value& profile, const char* key, std::vector<std::string>& setAside)
{
    // A stored 1e300 becomes the largest float and is named in setAside.
    const double largest = std::numeric_limits<float>::max();
    return static_cast<float>(readNumber(profile, key, -largest, largest, setAside));
}

void readNames(const Json::Value& profile, const char* key, std::vector<std::string>& list,
               std::vector<std::string>& setAside)
{
    const Json::Value& names = profile[key];
    if (names.isNull()) {
        return;
    }
    if (!names.isArray()) {
        setAside.push_back(key);
        return;
    }
    // Items are judged one by one: ["a", 5] keeps "a" and sets aside "key[1]".
    for (Json::ArrayIndex i = 0; i < names.size(); ++i) {
        if (names[i].isString()) {
            list.push_back(names[i].asString());
        } else {
            setAside.push_back(std::string(key) + "[" + std::to_string(i) + "]");
        }
    }
}

} // namespace ProfileEntries
