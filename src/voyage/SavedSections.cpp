#include "voyage/SavedSections.h"

namespace {

bool nonEmptyArray(const Json::Value& value) { return value.isArray() && !value.empty(); }

std::string crewMissing(const Json::Value& section)
{
    // A voyage goes on only while someone is alive to fly it.
    if (!nonEmptyArray(section["Alive"])) {
        return "no living crew";
    }
    return "";
}

std::string campaignMissing(const Json::Value& section)
{
    const Json::Value& difficulty = section["Difficulty"];
    if (!difficulty.isUInt() || difficulty.asUInt() == 0) {
        return "no difficulty";
    }
    for (const char* list : {"StoryMissions", "SideMissions", "EventMissions", "RandomMissions"}) {
        if (nonEmptyArray(section[list])) {
            return "";
        }
    }
    return "no missions";
}

std::string sectorMissing(const Json::Value& section)
{
    // The map is generated again from its seed; without one it would be another sector.
    if (!section.isMember("Seed")) {
        return "no seed";
    }
    return "";
}

} // namespace

namespace SavedSections {

std::string missingOf(const Json::Value& document, const std::string& key)
{
    if (!document.isObject() || !document[key].isObject() || document[key].empty()) {
        return "missing or empty";
    }
    const Json::Value& section = document[key];
    if (key == "Characters") {
        return crewMissing(section);
    }
    if (key == "Missions") {
        return campaignMissing(section);
    }
    if (key == "Sector") {
        return sectorMissing(section);
    }
    return "";
}

} // namespace SavedSections
