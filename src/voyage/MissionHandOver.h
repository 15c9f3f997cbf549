#pragma once

#include <string>

class Mission;

// A mission the sector map hands to the deployment screen: the mission, the big picture's
// texture key, whether the ship's own picture stands in for a planet, and whether the mission
// counts toward progress.
struct MissionHandOver {
    Mission* mission = nullptr;
    std::string imageKey;
    bool useShipPicture = false;
    bool noProgress = false;
};
