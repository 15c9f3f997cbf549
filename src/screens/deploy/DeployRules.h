#pragma once

#include <cstddef>
#include <string>

class Mission;
struct positionObject;

// The deployment screen's rules that decide what the player may do, apart from any drawing.
namespace DeployRules {

// The landing party may go: its living members number at least the mission's minimum crew
// (compared as signed numbers, so a minimum of 0 or less is met by an empty party).
bool isReady(int livingParty, int minCrew);

// The briefing offers its crew (or proceed) button: a mission is set and the roster is large
// enough for it. Otherwise the briefing says that the crew is too small.
bool offersCrewButton(const Mission* mission, std::size_t rosterSize);

// The leave button works: always on the crew screen (no mission) and for a mission that may be
// declined; for a mandatory one only while the crew (or the mission's own seats) cannot take it
// on, so that the player is never held on a screen that offers no way on and no way back.
bool mayLeave(const Mission* mission, std::size_t rosterSize);

// The platform texture of a seat: its role's, or the crew or plain one, online while someone
// sits there.
std::string seatPlatform(const positionObject& seat, bool showRoleNames);

} // namespace DeployRules
