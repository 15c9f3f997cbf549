#pragma once

#include <string>

// The player profile's statistics that missions report (each records a name once and runs
// its achievement check). Implemented by the voyage (VoyageProfileValues, the reported names
// as plain sets). Called with the world mutex held.
class MissionProfile {
public:
    virtual ~MissionProfile() = default;

    virtual void addPlanet(const std::string& name) = 0;
    virtual void addSurvivingCrew(const std::string& name) = 0;
    virtual void addResearch(const std::string& name) = 0;
};
