#pragma once

#include "voyage/MissionHandOver.h"

#include <string>

// What the sector map needs of the game around it, beyond the ship and the mission catalogue:
// the deployment screen to brief a triggered mission, the status panel's clock, the recap popup
// and the crew count. The game's map screen answers; every body here does nothing, so a test
// overrides only what it checks.
class SectorSurroundings {
public:
    virtual ~SectorSurroundings() = default;

    // A planet or event mission is handed over (the deployment screen's setMission).
    virtual void setMission(const MissionHandOver&) {}
    // A sector was entered or loaded: the status panel shows the new jump count, and the stores
    // of the voyage now in place.
    virtual void updateClock() {}
    // The recap popup opens with these texts, in this order.
    virtual void openSectorRecap(const std::string& /*jumpLog*/, const std::string& /*pointsOfInterest*/,
                                 const std::string& /*recap*/, const std::string& /*lifeSupport*/)
    {
    }
    // Crew members of the roster who are alive.
    virtual int activeCrewCount() { return 0; }
};
