#pragma once

#include "missions/MissionProfile.h"

#include <json/value.h>

#include <set>
#include <string>

// The running voyage's profile statistics as plain values: the planets, survivors and
// research the missions report, each name once, until the player profile takes its place.
class VoyageProfileValues : public MissionProfile {
public:
    // A mission without a name reads "null": that is no planet.
    void addPlanet(const std::string& name) override
    {
        if (name != "null") {
            planets.insert(name);
        }
    }
    void addSurvivingCrew(const std::string& name) override { survivingCrew.insert(name); }
    void addResearch(const std::string& name) override { research.insert(name); }

    // Adds the names reported here to the lists of a stored profile ("TotalVisitedPlanets",
    // "AllAliveEndingMembers", "AllResearch"), each name once, after the names it already
    // holds; every other member, and a list stored in a form this cannot extend, stays as it is.
    void addTo(Json::Value& profile) const;

    std::set<std::string> planets;
    std::set<std::string> survivingCrew;
    std::set<std::string> research;
};
