/*
 * Merges the voyage's reported planet, survivor and research names into the matching arrays of a
 * stored profile, appending only names the array lacks.
 */
#include "voyage/VoyageProfileValues.h"

namespace {

void addNames(Json::Value& profile, const char* key, const std::set<std::string>& names)
{
    if (names.empty()) {
        return; // an empty list is not written
    }
    Json::Value& list = profile[key];
    if (list.isNull()) {
        list = Json::Value(Json::arrayValue);
    }
    // A member stored as an object, number or string is left untouched.
    if (!list.isArray()) {
        return;
    }
    std::set<std::string> held;
    for (const Json::Value& entry : list) {
        if (entry.isString()) {
            held.insert(entry.asString());
        }
    }
    for (const std::string& name : names) {
        // Each name is appended only when it is new to the stored list; stored ["A"] with names
        // {"A","B"} appends just "B".
        if (held.insert(name).second) {
            list.append(name);
        }
    }
}

} // namespace

void VoyageProfileValues::addTo(Json::Value& profile) const
{
    addNames(profile, "TotalVisitedPlanets", planets);
    addNames(profile, "AllAliveEndingMembers", survivingCrew);
    addNames(profile, "AllResearch", research);
}
