#pragma once

#include "crew/CrewRole.h"

#include <string>

class Character;

// What a mission leaves on a member's record: one more level of rank for every mission, one
// more level of a role for a mission in that role. Each level rises to at most four, and the
// experience memento that shows it (carried first, in the order rank, leader, medic, engineer)
// takes the mission's name as a new line, its picture and its name. A mission named "null"
// adds no line.
//
// Threads: changes the member's records, so under the world mutex.
class CrewExperience {
public:
    static void grantRank(Character& member, const std::string& missionName);
    // Also raises the role's bonus, to at most four.
    static void grantRole(Character& member, CrewRole role, const std::string& missionName);
    // The texture of the platform a member stands on while holding `role` on a mission.
    static std::string rolePlatformTexture(CrewRole role);
};
