#pragma once

#include "crew/CharacterDeletion.h"
#include "crew/CharacterDetails.h"
#include "crew/CrewForScripts.h"
#include "crew/CrewList.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>
#include <json/json.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

class MainThreadQueue;

// The one owner of every character of a run: the pool of every character on disk, the run's
// roster, the new-game selection, the dead, and the landing party of the running mission with
// its three role holders. It answers the crew queries of mission scripts and reads and writes
// the "Characters" save section.
//
// Data only, so it works without a display: the cards that draw these members bind their
// textures and texts on the main thread. Side effects that need the display or the audio device
// (the death sound) are posted to the main-thread queue when one is installed.
//
// Threads: mission scripts change the lists (deaths, mementos, new crew) through the queries
// below on their own thread. Every such change happens under the world mutex, which the script
// binding takes for the duration of each call and the main thread holds while it steps, handles
// input and draws; nothing here takes a lock itself.
class CharacterManager : public CrewForScripts {
public:
    // The game's manager, built on the first call (main thread, during start-up).
    static CharacterManager* getInstance();
    // Deletes the game's manager (at shutdown).
    static void destroyInstance();

    // The game uses getInstance(); tests build their own managers.
    CharacterManager();
    ~CharacterManager() override;
    CharacterManager(const CharacterManager&) = delete;
    CharacterManager& operator=(const CharacterManager&) = delete;

    // Reads the palette file once per run (later calls do nothing).
    static void loadColors();
    // The colours of a palette file's content (`bytes`, nothing when the file could not be
    // read), logging under `path` what cannot be used; the colours read before a fault are kept.
    static std::vector<sf::Color> readColors(const std::optional<std::string>& bytes, const std::string& path);
    static bool colorsLoaded;

    // --- loading -------------------------------------------------------------------------
    // Rebuilds the pool: the built-in characters, then the player's mod characters. A file
    // that yields no name or no picture is left out, with a log line.
    void loadCharactersFromDisk();
    // "<sub-folder>/<file>" of every ".json" file one sub-folder deep in `folder`.
    static std::vector<std::string> getRecusivlyAllJsonFiles(const std::string& folder);
    // The new-game choosers' list: a copy of every non-secret pool character in the roster.
    // Empties the selection, the dead and the landing party.
    void generate();
    // The start of a run: the roster becomes a copy of the selection, each member with its
    // experience mementos. Empties the landing party.
    void startRunFromSelection();
    // Deletes the file of a player's character (never anything else, see OwnCharacterFolder)
    // and reloads the pool; answers whether it went and, if not, why.
    CharacterDeletion deleteCharacterFromDisk(const Character* character);

    // --- landing party and deaths --------------------------------------------------------
    void setDeploy(int rosterIndex);
    void removeDeploy(int rosterIndex);
    // Empties the landing party and its roles (a new mission).
    void clearDeploy();
    void killCrew(int crewNumber, const std::string& text, bool playSound);
    void killLivingCrew(bool showIcon, const std::string& text);
    void removeDeadChars();
    // The names of the living roster members, leaving out any equal to a dead landing-party
    // member, in roster order.
    std::vector<std::string> survivingRosterNames() const;

    // --- the script queries --------------------------------------------------------------
    std::string getCharDetail(int crewNumber, const std::string& key) override;
    int getCharAttr(int crewNumber, const std::string& attribute) override;
    std::string getCharName(int crewNumber) override;
    std::string getCharColoredName(int crewNumber) override;
    int getRandomCrewByPronoun(const std::string& pronoun) override;
    std::string getNominativePronoun(int crewNumber) override;
    std::string getObliquePronoun(int crewNumber) override;
    std::string getPossesivePronoun(int crewNumber) override;
    std::string getGender(int crewNumber) override;
    int getEng() override;
    int getMed() override;
    int getLead() override;
    int getCrewByName(const std::string& name) override;
    int getCrewTraits(const std::string& text) override;
    bool getCharTrait(int crewNumber, const std::string& text) override;
    void giveMemento(int crewNumber, const std::string& memento) override;
    bool hasMemento(int crewNumber, const std::string& memento) override;
    int randomCrew() override;
    int leastAttr(const std::string& attribute) override;
    int mostAttr(const std::string& attribute) override;
    int totalAttr(const std::string& attribute) override;
    int crewWithMost(const std::string& attribute) override;
    int crewWithLeast(const std::string& attribute) override;
    int depCrewLeft() override;
    void newCrew(const std::string& name) override;
    int randomCrewIgnoringCrew(int crewNumber) override;
    int depCrewTotal() override;
    bool crewOnShipLeft() override;
    bool crewIsAlive(int crewNumber) override;

    // --- the "Characters" save section ---------------------------------------------------
    Json::Value toJson() const;
    // Rebuilds the roster and the dead from a section. Answers false, leaving every list as it
    // was, when any member cannot be read, so that a good save is never replaced by part of a
    // crew.
    bool fromJson(const Json::Value& section);

    // --- the cards on screen --------------------------------------------------------------
    // The roster cards on one page of a grid, and the landing-party cards the mission screen
    // shows.
    static constexpr int kPageCards = 16;
    static constexpr int kMissionCards = 8;
    // Shows `card`'s details with its name at (x, y), truncated, with or without the role rows.
    void fillCharacterDetails(Character* card, float x, float y, bool showRoles);
    // An empty panel without role rows.
    void clearCharacterDetails();
    // A pointer move over the mission screen: the landing-party card under `point` becomes the
    // hovered one (heldIndex) and its details fill the panel beside the pointer, moved up as far
    // as needed to keep the role background (`experiencePanelHeight` high) on the screen; no
    // card there clears both.
    void hoverInMission(sf::Vector2f point, float experiencePanelHeight);

    // The unseen-memento flash. One fixed step (50 ms) of a screen that shows it: the counter
    // goes round 0 to 5 x blinkPeriod, and the flash shows while it is below blinkPeriod.
    void advanceBlink();
    // Sets anyUnseenMementos exactly when some roster member has unseen mementos (the sector
    // map's fixed step, which drives the crew button's notice from it).
    void refreshUnseenMementos();
    // Whether `card`'s picture flashes now: its own unseen mementos, the flash part of the cycle
    // and anyUnseenMementos, all three.
    bool flashes(const Character& card) const;

    // --- effects and randomness ----------------------------------------------------------
    // The queue that runs display and audio work on the main thread; nullptr drops that work.
    void setMainThreadQueue(MainThreadQueue* queue);
    void seedRandom(std::uint32_t seed);

    std::mt19937 rng;
    CrewList characterPool;
    CrewList crewRoster;
    CrewList selectedCrew;
    CrewList deadCrew;
    // The landing party: members of crewRoster. A crew number is an index into it.
    std::vector<Character*> deployChars;
    int secretCount = 0;
    int medIndex = 0;
    int engIndex = 0;
    int leadIndex = 0;
    // The roster index of the card being dragged; on the mission screen the landing-party index
    // of the card under the pointer. -1 for none.
    int heldIndex = -1;
    bool anyUnseenMementos = false;
    int blinkCounter = 0;
    int blinkPeriod = 5;
    CharacterDetails details;
    // The running mission's name: the origin of every memento handed out during it.
    std::string currentMissionName;

private:
    static CharacterManager* instance;

    // The member at crewNumber, or nullptr when the number is not in the landing party.
    Character* deployed(int crewNumber) const;
    Character* deployedOrWarn(int crewNumber, const char* member) const;
    Character* deployedOrWarnId(int crewNumber, const char* member) const;
    void killMember(Character& member, const std::string& text);
    int pickRandom(const std::function<bool(int, Character&)>& qualifies);
    int bestLiving(const std::string& attribute, bool highest);
    void postEffect(std::function<void()> effect);

    MainThreadQueue* mainThreadQueue = nullptr;
};
