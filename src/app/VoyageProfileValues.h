#pragma once

#include "missions/MissionProfile.h"

#include <set>
#include <string>

// The running voyage's profile statistics as plain values: the planets, survivors and
// research the missions report, each name once, until the player profile takes its place.
class VoyageProfileValues : public MissionProfile {
public:
    void addPlanet(const std::string& name) override { planets.insert(name); }
    void addSurvivingCrew(const std::string& name) override { survivingCrew.insert(name); }
    void addResearch(const std::string& name) override { research.insert(name); }

    std::set<std::string> planets;
    std::set<std::string> survivingCrew;
    std::set<std::string> research;
};
