/*
 * Decides what the deployment screen allows from a mission and counts alone, with no drawing and
 * no state.
 */
#include "screens/deploy/DeployRules.h"

#include "missions/Mission.h"
#include "presentation/widgets/PositionObject.h"

#include <cstdint>

namespace DeployRules {

bool isReady(int livingParty, int minCrew)
{
    return livingParty >= minCrew;
}

bool offersCrewButton(const Mission* mission, std::size_t rosterSize)
{
    if (mission == nullptr) {
        return false;
    }
    // A minimum of 0 or less needs no crew; otherwise a minCrew of 3 with a roster of 2 gives
    // false.
    return mission->minCrew <= 0 || rosterSize >= static_cast<std::size_t>(mission->minCrew);
}

bool mayLeave(const Mission* mission, std::size_t rosterSize)
{
    if (mission == nullptr || !mission->mandatory) {
        return true;
    }
    // A mission whose seats hold fewer than its minimum crew can never be deployed either.
    const bool seatsSuffice = mission->minCrew <= 0 || mission->maxCrew >= static_cast<std::uint32_t>(mission->minCrew);
    // Example: a mandatory mission with minCrew 4 and maxCrew 3 may be left even with a large
    // roster.
    return !offersCrewButton(mission, rosterSize) || !seatsSuffice;
}

std::string seatPlatform(const positionObject& seat, bool showRoleNames)
{
    std::string role = showRoleNames ? "crew" : "normal";
    // Leader is checked before engineer and medic, so a seat with several role flags shows the
    // first of them.
    if (seat.leaderSeat) {
        role = "leader";
    } else if (seat.engineerSeat) {
        role = "engineer";
    } else if (seat.medicSeat) {
        role = "medic";
    }
    return "general/character_related/character_baseplatform_" + role + (seat.occupied ? "_online.png" : "_offline.png");
}

} // namespace DeployRules
