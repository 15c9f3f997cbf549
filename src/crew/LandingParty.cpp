#include "crew/LandingParty.h"

#include "crew/Character.h"
#include "crew/CharacterManager.h"
#include "platform/LoggerManager.h"

#include <cstddef>

namespace {

// Gives a free role to one of the party, preferring a member who holds neither of the other two
// roles; with nobody left unassigned the whole party is drawn from.
void fillRole(CharacterManager& crew, int& role, const int& other1, const int& other2, const char* roleName,
              std::mt19937& rng)
{
    if (role != -1) {
        return;
    }
    const int partySize = static_cast<int>(crew.deployChars.size());
    std::vector<int> candidates;
    for (int d = 0; d < partySize; ++d) {
        if (d != other1 && d != other2) {
            candidates.push_back(d);
        }
    }
    const auto draw = static_cast<std::size_t>(rng());
    role = candidates.empty() ? static_cast<int>(draw % static_cast<std::size_t>(partySize))
                              : candidates[draw % candidates.size()];
    getStarlog() << "No " << roleName << " found for deploy, granting role to " << role << "("
                 << crew.deployChars[static_cast<std::size_t>(role)]->getDetails("name") << ")" << std::endl;
}

} // namespace

namespace LandingParty {

void takeWholeCrew(CharacterManager& crew)
{
    for (std::size_t i = 0; i < crew.crewRoster.size(); ++i) {
        crew.setDeploy(static_cast<int>(i));
    }
}

void takeSeated(CharacterManager& crew, const std::vector<positionObject>& seats, std::mt19937& rng)
{
    crew.deployChars.clear();
    for (const positionObject& seat : seats) {
        if (seat.occupant >= 0 && static_cast<std::size_t>(seat.occupant) < crew.crewRoster.size()) {
            crew.deployChars.push_back(&crew.crewRoster[static_cast<std::size_t>(seat.occupant)]);
        }
    }
    // A seated card stands exactly on its seat: that is how a role seat names its holder.
    for (std::size_t d = 0; d < crew.deployChars.size(); ++d) {
        const sf::Vector2f at = crew.deployChars[d]->position;
        for (const positionObject& seat : seats) {
            if (seat.position != at) {
                continue;
            }
            if (seat.leaderSeat) {
                crew.leadIndex = static_cast<int>(d);
            }
            if (seat.engineerSeat) {
                crew.engIndex = static_cast<int>(d);
            }
            if (seat.medicSeat) {
                crew.medIndex = static_cast<int>(d);
            }
        }
    }
    if (crew.deployChars.empty()) {
        return; // nobody to give a role to
    }
    if (crew.engIndex == -1) {
        getStarlog() << ". Picking a new one..." << std::endl;
    }
    fillRole(crew, crew.engIndex, crew.medIndex, crew.leadIndex, "engineer", rng);
    fillRole(crew, crew.medIndex, crew.leadIndex, crew.engIndex, "medic", rng);
    fillRole(crew, crew.leadIndex, crew.medIndex, crew.engIndex, "leader", rng);
}

} // namespace LandingParty
