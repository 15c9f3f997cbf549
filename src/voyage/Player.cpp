/*
 * Keeps the lifetime statistics in one process-wide Player, made on first use by getInstance and
 * destroyed by deleteInstance. Each report updates its figure: counts use a saturating add, and
 * names are added only once. When an achievement manager is set, the report then passes the new
 * total or list to the matching check. toJson writes the figures and lists under fixed keys, and
 * fromJson reads them back entry by entry through ProfileEntries while obeying the command-line
 * achievement flags. Both end with checkAllStats, so the achievement side sees the current
 * figures.
 */
#include "voyage/Player.h"

#include "achievements/AchievementManager.h"
#include "platform/CommandLine.h"
#include "voyage/ProfileEntries.h"
#include "voyage/SectorClock.h"
#include "voyage/ShipRules.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace {
// The profile getInstance hands out; it is null before the first call and again after
// deleteInstance.
Player* instance = nullptr;

// Appends name unless the list holds it; answers whether it was added.
bool addOnce(std::vector<std::string>& list, const std::string& name)
{
    // For example, adding "a" to {"a"} changes nothing and answers false, so the caller runs no
    // achievement check for a repeated name.
    if (std::find(list.begin(), list.end(), name) != list.end()) {
        return false;
    }
    list.push_back(name);
    return true;
}

void writeList(Json::Value& object, const char* key, const std::vector<std::string>& list)
{
    // An array comes into being with its first entry: an empty list leaves its key out.
    for (const std::string& entry : list) {
        // Appending to a missing key turns it into an array, so a list of two names stores a
        // two-element array under that key.
        object[key].append(entry);
    }
}

// Appends prefix + i for i from the list's size up to and including the target.
void fillUpTo(std::vector<std::string>& list, const std::string& prefix, AchievementManager& backend,
              const std::string& id)
{
    // The count starts at the list's current size, so a list of 2 with a target of 4 gains
    // prefix2, prefix3 and prefix4 and ends with 5 entries. A list already longer than the target
    // gains nothing.
    for (int i = static_cast<int>(list.size()); i <= backend.GetStatTarget(id); ++i) {
        list.push_back(prefix + std::to_string(i));
    }
}
} // namespace

Player* Player::getInstance()
{
    if (!instance) {
        // Built lazily, so after deleteInstance the next call builds a fresh profile of zeros.
        instance = new Player();
    }
    return instance;
}

void Player::deleteInstance()
{
    delete instance;
    instance = nullptr;
}

// The ship's constructor arguments are passed as they stand; its position and heading are set in
// the body.
Player::Player()
    : ship("mapscreen/ship_idle0.png",
           {"mapscreen/ship_moving0.png", "mapscreen/ship_moving1.png", "mapscreen/ship_moving2.png"},
           {"mapscreen/ship_idle0.png", "mapscreen/ship_idle1.png", "mapscreen/ship_idle2.png"}, 100, 100, 0.05f,
           10, 4.0f, 10)
{
    // The ship reports through this player's ShipStatistics side.
    ship.setStatistics(this);
    ship.setPosition({15.0f, 37.0f});
    ship.rotateShip(-160.712f);
}

Player::~Player()
{
    // The crew's report hook is cleared only when it still points at this player, so a different
    // reporter registered later is left in place.
    if (&Crew::reports() == this) {
        Crew::setReports(nullptr);
    }
}

void Player::setAchievementManager(AchievementManager* manager) { achievementManager = manager; }

void Player::addDistance(float distance)
{
    totalDistanceTravelled += distance;
    if (achievementManager) {
        achievementManager->checkDistance(totalDistanceTravelled);
    }
}

void Player::addFoodUsed(int units)
{
    // A saturating add keeps a large report from wrapping the stored count past the int range.
    totalFoodUsed = ShipRules::saturatingAdd(totalFoodUsed, units);
    if (achievementManager) {
        achievementManager->checkFood(totalFoodUsed);
    }
}

void Player::addFuelUsed(int units) { totalFuelUsed = ShipRules::saturatingAdd(totalFuelUsed, units); }

void Player::addJumps(int jumps)
{
    totalJumpsMade = ShipRules::saturatingAdd(totalJumpsMade, jumps);
    // A jump restarts the ship's day count and ends any clock speed-up built through
    // raiseClockSpeedUp.
    ship.jumpDays = 0.0f;
    clockSpeedUp = 0;
    if (achievementManager) {
        achievementManager->checkJumps(totalJumpsMade);
    }
}

// Capped one short of the clock's period, so that the clock still ticks at least every step.
void Player::raiseClockSpeedUp() { clockSpeedUp = std::min(clockSpeedUp + 1, SectorClock::clockPeriod - 1); }

void Player::addMemento(const std::string& name)
{
    if (addOnce(collectedMementos, name) && achievementManager) {
        achievementManager->checkUnlockedMementos(static_cast<int>(collectedMementos.size()));
    }
}

void Player::addPlanet(const std::string& name)
{
    // The name "null" is never recorded or counted. Any other name counts only on its first visit.
    if (name != "null" && addOnce(visitedPlanets, name) && achievementManager) {
        achievementManager->checkPlanets(static_cast<int>(visitedPlanets.size()));
    }
}

void Player::addSurvivingCrew(const std::string& name)
{
    if (addOnce(aliveEndingMembers, name) && achievementManager) {
        achievementManager->checkAliveCharacters(aliveEndingMembers);
    }
}

void Player::addDeadCrew(const std::string& name)
{
    if (addOnce(killedCrew, name) && achievementManager) {
        achievementManager->checkKilledCharacters(killedCrew);
    }
}

void Player::addResearch(const std::string& name)
{
    if (addOnce(research, name) && achievementManager) {
        achievementManager->checkUnlockedResearch(research);
    }
}

// This is the ship's own counter, raised by the sector map's countJump, not the lifetime
// totalJumpsMade.
int Player::jumpCount() const { return static_cast<int>(ship.jumpCount); }

// Returned by reference, so the achievement side adds its unlocked ids to this list directly, and
// toJson saves them under "unlockedAchievements".
std::vector<std::string>& Player::unlockedAchievements() { return unlockedAchievementIds; }

void Player::checkAllStats()
{
    if (!achievementManager) {
        return;
    }
    achievementManager->checkDistance(totalDistanceTravelled);
    achievementManager->checkFood(totalFoodUsed);
    achievementManager->checkJumps(totalJumpsMade);
    achievementManager->checkUnlockedMementos(static_cast<int>(collectedMementos.size()));
    achievementManager->checkPlanets(static_cast<int>(visitedPlanets.size()));
    achievementManager->checkAliveCharacters(aliveEndingMembers);
    achievementManager->checkKilledCharacters(killedCrew);
    achievementManager->checkUnlockedResearch(research);
}

Json::Value Player::toJson()
{
    std::cout << "Saving player data" << std::endl;
    Json::Value profile(Json::objectValue);
    profile["TotalFoodUsed"] = totalFoodUsed;
    profile["TotalFuelUsed"] = totalFuelUsed;
    profile["TotalDistanceTravelled"] = static_cast<double>(totalDistanceTravelled);
    profile["TotalJumpsMade"] = totalJumpsMade;
    writeList(profile, "TotalCollectedMementos", collectedMementos);
    writeList(profile, "TotalVisitedPlanets", visitedPlanets);
    writeList(profile, "AllAliveEndingMembers", aliveEndingMembers);
    writeList(profile, "AllKilledCrew", killedCrew);
    writeList(profile, "AllResearch", research);
    writeList(profile, "unlockedAchievements", unlockedAchievementIds);
    // The checks run after the profile object is built, so they read the same figures that were
    // just written.
    checkAllStats();
    return profile;
}

bool Player::fromJson(const Json::Value& value, std::vector<std::string>* setAside)
{
    // No file at all reads as null: a profile of zeros.
    if (!value.isObject() && !value.isNull()) {
        return false;
    }
    std::vector<std::string> dropped;
    // With "--achievements-clear" nothing stored is read and nothing is set aside, so the player
    // keeps the figures it already held.
    if (!Qor::containsArgFlag("--achievements-clear")) {
        readFigures(value, dropped);
        // With "--achievements-unlock" the stored unlocked ids are skipped, and the figures are
        // raised to the achievement targets instead.
        if (Qor::containsArgFlag("--achievements-unlock")) {
            raiseToTargets();
        } else {
            ProfileEntries::readNames(value, "unlockedAchievements", unlockedAchievementIds, dropped);
        }
    }
    if (setAside != nullptr) {
        *setAside = std::move(dropped);
    }
    // This runs on every accepted load, including a null profile and the clear flag.
    checkAllStats();
    return true;
}

// Each entry is read on its own, so one bad entry does not stop the rest. The name lists are
// appended to, not replaced.
void Player::readFigures(const Json::Value& value, std::vector<std::string>& setAside)
{
    totalFoodUsed = ProfileEntries::readCount(value, "TotalFoodUsed", setAside);
    totalFuelUsed = ProfileEntries::readCount(value, "TotalFuelUsed", setAside);
    totalDistanceTravelled = ProfileEntries::readDistance(value, "TotalDistanceTravelled", setAside);
    totalJumpsMade = ProfileEntries::readCount(value, "TotalJumpsMade", setAside);
    ProfileEntries::readNames(value, "TotalCollectedMementos", collectedMementos, setAside);
    ProfileEntries::readNames(value, "TotalVisitedPlanets", visitedPlanets, setAside);
    ProfileEntries::readNames(value, "AllAliveEndingMembers", aliveEndingMembers, setAside);
    ProfileEntries::readNames(value, "AllKilledCrew", killedCrew, setAside);
    ProfileEntries::readNames(value, "AllResearch", research, setAside);
}

void Player::raiseToTargets()
{
    // The targets come from the manager, so without one nothing is raised.
    if (!achievementManager) {
        return;
    }
    AchievementManager& backend = *achievementManager;
    // std::max keeps any stored figure that is already above the target.
    totalFoodUsed = std::max(totalFoodUsed, backend.GetStatTarget("food_glutton"));
    totalFuelUsed = std::max(totalFuelUsed, 999);
    totalDistanceTravelled =
        std::max(totalDistanceTravelled, static_cast<float>(backend.GetStatTarget("space_traveller")));
    totalJumpsMade = std::max(totalJumpsMade, backend.GetStatTarget("space_jumper"));
    fillUpTo(collectedMementos, "memento", backend, "memento_collector2");
    fillUpTo(visitedPlanets, "planet", backend, "space_explorer");
    // Every known character is put in both the survivor and the dead lists, so both character
    // checks see the full roster.
    for (const std::string& name : backend.characterNames) {
        addOnce(aliveEndingMembers, name);
        addOnce(killedCrew, name);
    }
    for (const std::string& id : backend.researchIds) {
        addOnce(research, id);
    }
}
