#pragma once

#include <json/value.h>

#include <string>
#include <vector>

// Reading the profile's entries one by one, so that one bad entry costs only itself: a figure
// past its range is clamped, an entry of the wrong type (or a name that is not text) is dropped,
// and each is named in `setAside` ("TotalFoodUsed", "AllResearch[3]") for the player's notice.
// A missing entry is no fault: it reads as zero or as an empty list.
namespace ProfileEntries {

int readCount(const Json::Value& profile, const char* key, std::vector<std::string>& setAside);
float readDistance(const Json::Value& profile, const char* key, std::vector<std::string>& setAside);
// Appends the list's names to `list`.
void readNames(const Json::Value& profile, const char* key, std::vector<std::string>& list,
               std::vector<std::string>& setAside);

} // namespace ProfileEntries
