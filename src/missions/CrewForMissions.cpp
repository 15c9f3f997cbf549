/*
 * Gives mission code access to the landing party by slot number n. Counts, deaths and roles go to
 * the CharacterManager, and experience grants go to CrewExperience. member resolves n in
 * deployChars and throws for a bad or empty slot, so flagDead, the grants and showRolePlatform
 * fail loudly. crewIsAlive and killCrew pass n to the manager unchecked. Role platforms are kept
 * here, keyed by character address, until clearRolePlatforms.
 */
#include "missions/CrewForMissions.h"

#include "crew/Character.h"
#include "crew/CharacterManager.h"
#include "crew/CrewExperience.h"

#include <stdexcept>

CrewForMissions::CrewForMissions(CharacterManager& crew) : crew(crew) {}

Character& CrewForMissions::member(int n) const
{
    // Bounds are checked before indexing and null entries are rejected, so n equal to
    // deployChars.size() throws std::out_of_range.
    if (n < 0 || n >= static_cast<int>(crew.deployChars.size()) || crew.deployChars[static_cast<std::size_t>(n)] == nullptr) {
        throw std::out_of_range("no landing-party member " + std::to_string(n));
    }
    return *crew.deployChars[static_cast<std::size_t>(n)];
}

int CrewForMissions::depCrewTotal() { return crew.depCrewTotal(); }
int CrewForMissions::depCrewLeft() { return crew.depCrewLeft(); }
int CrewForMissions::getLead() { return crew.getLead(); }
int CrewForMissions::getMed() { return crew.getMed(); }
int CrewForMissions::getEng() { return crew.getEng(); }

void CrewForMissions::flagDead(int n)
{
    member(n).dead = true;
}

bool CrewForMissions::crewIsAlive(int n)
{
    return crew.crewIsAlive(n);
}

void CrewForMissions::killCrew(int n, const std::string& reason, bool playSound)
{
    crew.killCrew(n, reason, playSound);
}

void CrewForMissions::grantRank(int n, const std::string& missionName)
{
    CrewExperience::grantRank(member(n), missionName);
}

void CrewForMissions::grantRole(int n, CrewRole role, const std::string& missionName)
{
    CrewExperience::grantRole(member(n), role, missionName);
}

std::vector<std::string> CrewForMissions::survivingRosterNames()
{
    return crew.survivingRosterNames();
}

void CrewForMissions::showRolePlatform(int n, CrewRole role)
{
    // The key is the character's address, so rolePlatform finds it only for that same object. A
    // later call for the same member replaces the texture.
    platforms[&member(n)] = CrewExperience::rolePlatformTexture(role);
}

std::string CrewForMissions::rolePlatform(const Character& card) const
{
    const auto found = platforms.find(&card);
    // A character with no platform shown gets an empty string.
    return found != platforms.end() ? found->second : std::string();
}

void CrewForMissions::clearRolePlatforms()
{
    platforms.clear();
}
