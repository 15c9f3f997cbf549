/*
 * Keeps the game's characters as data. The shared instance is built on first use: it seeds its
 * random generator from the clock, registers the two picture folders with the crew image index,
 * reads the colour palette once per run and fills the pool from the built-in and mod character
 * files. generate() copies the non-secret pool into the roster for the new-game choosers, and
 * startRunFromSelection() replaces that roster with the chosen crew. During a mission deployChars
 * points into crewRoster: the kill methods mark members dead, and removeDeadChars later moves them
 * to deadCrew. Sounds go to the installed main-thread queue, or are dropped.
 */
#include "crew/CharacterManager.h"

#include "core/MainThreadQueue.h"
#include "core/Colours.h"
#include "core/QorText.h"
#include "crew/CrewFileReader.h"
#include "crew/CrewImageIndex.h"
#include "crew/CrewJson.h"
#include "core/CrewPalette.h"
#include "crew/CrewReports.h"
#include "crew/PictureCheck.h"
#include "platform/DirectoryListing.h"
#include "platform/Folders.h"
#include "platform/LoggerManager.h"
#include "presentation/resources/AudioManager.h"

#include <algorithm>
#include <chrono>

CharacterManager* CharacterManager::instance = nullptr;
// Shared by every manager, so a second manager built in the same process skips the palette read.
bool CharacterManager::colorsLoaded = false;

// The first call runs the whole disk load in the constructor. Later calls return the same object
// until destroyInstance.
CharacterManager* CharacterManager::getInstance()
{
    if (instance == nullptr) {
        instance = new CharacterManager();
    }
    return instance;
}

void CharacterManager::destroyInstance()
{
    delete instance;
    // Reset so that the next getInstance builds and loads a fresh manager instead of returning a
    // deleted one.
    instance = nullptr;
}

CharacterManager::CharacterManager()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // The tick count is cut to 32 bits for the seed. The full count is logged, and seedRandom can
    // replace the seed afterwards.
    rng.seed(static_cast<std::uint32_t>(ticks));
    getStarlog() << "Generated Characters [" << ticks << "]" << std::endl;
    CrewImageIndex& images = Crew::imageIndex();
    // Cleared first so that the index holds only these two folders, even when an earlier manager
    // added folders of its own.
    images.clear();
    images.addFolder(Qor::getAssetFolder() + "general/character_related/");
    images.addFolder(Qor::getCharImagesFolder());
    loadColors();
    loadCharactersFromDisk();
}

CharacterManager::~CharacterManager()
{
    getStarlog() << "Would have deleted character manager here" << std::endl;
}

void CharacterManager::loadColors()
{
    if (colorsLoaded) {
        return;
    }
    colorsLoaded = true; // once per run, also after a failure
    const std::string path = Qor::getAssetFolder() + "general/character_related/character_colors.json";
    // bytes is empty when the file could not be read. readColors then logs the failure and returns
    // no colours, and the palette is set to that empty list.
    const std::optional<std::string> bytes = Crew::readCrewFile(path, Qor::FileKind::Palette);
    Qor::setCrewPalette(readColors(bytes, path));
}

std::vector<sf::Color> CharacterManager::readColors(const std::optional<std::string>& bytes, const std::string& path)
{
    Json::Value document;
    std::string errors;
    // A missing file and a failed parse both log and fall through. When nothing was read, the
    // document stays null, which is neither array nor object, so an empty list comes back.
    if (!bytes || !Crew::parseJson(*bytes, document, errors)) {
        getStarlog() << errors << "Could not parse colours file " << path << " it will not be loaded!\n" << std::flush;
    }
    std::vector<sf::Color> colours;
    if (document.isArray()) {
        for (const Json::Value& entry : document) {
            // A nested array or object ends the read. The colours before it are kept, so two
            // strings followed by an array give two colours.
            if (entry.isArray() || entry.isObject()) {
                getStarlog() << "Failed to load colours file: " << path << " at: colors" << std::endl;
                break;
            }
            colours.push_back(Qor::getColorFromHexStr(entry.asString()));
        }
    } else if (document.isObject() && document.size() > 0) {
        getStarlog() << "Failed to load colours file: " << path << " at: colors" << std::endl;
    }
    return colours;
}

void CharacterManager::loadCharactersFromDisk()
{
    characterPool.clear();
    // Recounted from scratch, because it counts only the secret characters that are admitted to
    // the pool.
    secretCount = 0;
    const auto load = [this](const std::string& path, const std::string& relativeName, bool isMod) {
        Character character;
        character.loadFromFile(path, relativeName, isMod);
        // The log line names what is missing, and checks the name first: a file with neither a
        // name nor layers is reported as having no name.
        if (!character.hasName() || character.layers.empty()) {
            getStarlog() << "Leaving out character file " << path << ": it has no "
                         << (character.hasName() ? "picture" : "name") << std::endl;
            return;
        }
        // Only the pool is strict about pictures: a crew member of a running game keeps its place
        // whatever its picture.
        if (character.hasEmbeddedPicture()) {
            // pictureProblem gives a reason when the embedded bytes cannot be shown, and nothing
            // when they can.
            if (const std::optional<std::string> problem = Crew::pictureProblem(character.imageData())) {
                getStarlog() << "Leaving out character file " << path << ": its embedded picture cannot be shown ("
                             << *problem << ")" << std::endl;
                return;
            }
        }
        if (character.secret) {
            ++secretCount;
        }
        characterPool.add(std::move(character));
    };
    const std::string builtIns = Qor::getAssetFolder() + "char/";
    for (const std::string& file : Qor::getJsonFiles(builtIns)) {
        // Built-in files get a relative name starting "char/" and isMod false. Mod files keep
        // their path relative to the mod characters folder.
        load(builtIns + file, "char/" + file, false);
    }
    const std::string mods = Qor::getModFolder() + "characters/";
    // Only files exactly one sub-folder deep are found, so a JSON file placed directly in the mod
    // characters folder is not loaded.
    for (const std::string& relative : getRecusivlyAllJsonFiles(mods)) {
        load(mods + relative, relative, true);
    }
}

// Goes one level only: for each plain sub-folder, its JSON files, each named "sub/file.json".
std::vector<std::string> CharacterManager::getRecusivlyAllJsonFiles(const std::string& folder)
{
    std::vector<std::string> files;
    for (const std::string& sub : Crew::plainSubFolders(folder)) {
        for (const std::string& file : Qor::getJsonFiles(folder + sub)) {
            files.push_back(sub + "/" + file);
        }
    }
    return files;
}

void CharacterManager::generate()
{
    selectedCrew.clear();
    // The landing party is emptied along with the roster because its pointers address roster
    // members.
    clearDeploy();
    crewRoster.clear();
    deadCrew.clear();
    for (const Character& character : characterPool) {
        // Secret characters stay in the pool but never reach the choosers' roster.
        if (!character.secret) {
            crewRoster.add(character);
        }
    }
}

void CharacterManager::startRunFromSelection()
{
    // selectedCrew is left as it is. Each roster member is a fresh copy, and addDynamicMementos
    // changes only that copy.
    clearDeploy();
    crewRoster.clear();
    for (const Character& chosen : selectedCrew) {
        crewRoster.add(chosen).addDynamicMementos();
    }
}

void CharacterManager::setDeploy(int rosterIndex)
{
    // An index out of range is logged and ignored. Adding a member who is already in the party
    // leaves a single entry.
    if (rosterIndex < 0 || static_cast<std::size_t>(rosterIndex) >= crewRoster.size()) {
        getStarlog() << "Warning: CharacterManager::setDeploy, no roster member " << rosterIndex << std::endl;
        return;
    }
    // Stores an address, so the party stays valid only while roster members keep their place in
    // memory.
    Character* member = &crewRoster[static_cast<std::size_t>(rosterIndex)];
    if (std::find(deployChars.begin(), deployChars.end(), member) == deployChars.end()) {
        deployChars.push_back(member);
    }
}

void CharacterManager::removeDeploy(int rosterIndex)
{
    // An index out of range is ignored without a log line, unlike in setDeploy. Every entry that
    // points to the member is removed.
    if (rosterIndex < 0 || static_cast<std::size_t>(rosterIndex) >= crewRoster.size()) {
        return;
    }
    Character* member = &crewRoster[static_cast<std::size_t>(rosterIndex)];
    deployChars.erase(std::remove(deployChars.begin(), deployChars.end(), member), deployChars.end());
}

void CharacterManager::clearDeploy()
{
    deployChars.clear();
    medIndex = -1;
    engIndex = -1;
    leadIndex = -1;
    heldIndex = -1;
}

void CharacterManager::killMember(Character& member, const std::string& text)
{
    member.dead = true;
    // A member who already has the death memento is marked dead again but gets no second memento.
    if (!member.hasMemento("death")) {
        const std::size_t before = member.mementos.size();
        member.giveMemento("death", Crew::reports().jumpCount(), currentMissionName);
        // The description is replaced only when giveMemento actually added a memento (the count
        // grew), with <charName> replaced by the member's name. An empty text keeps the memento's
        // own description.
        if (!text.empty() && member.mementos.size() > before) {
            member.mementos.back()->updateDescription(Qor::replaceAll(text, "<charName>", member.name()));
        }
    }
}

void CharacterManager::killCrew(int crewNumber, const std::string& text, bool playSound)
{
    // crewNumber indexes the landing party, not the roster.
    Character* member = deployed(crewNumber);
    if (member == nullptr) {
        getStarlog() << "Warning: CharacterManager::killCrew, couldn't find character with id of: " << crewNumber
                     << std::endl;
        return;
    }
    // Makes the card draw the death icon in place of its first layer.
    member->deathIcon = true;
    killMember(*member, text);
    if (playSound) {
        // Without a queue the sound is dropped, but the death still counts and is reported.
        postEffect([] { AudioManager::getInstance()->playSound("death.wav"); });
    }
    Crew::reports().addDeadCrew(member->name());
}

void CharacterManager::killLivingCrew(bool showIcon, const std::string& text)
{
    // Walks the whole roster, not just the landing party. Members who are already dead are
    // skipped, so they are neither reported nor given the icon again.
    for (Character& member : crewRoster) {
        if (member.dead) {
            continue;
        }
        if (showIcon) {
            member.deathIcon = true;
        }
        killMember(member, text);
        Crew::reports().addDeadCrew(member.name());
    }
}

void CharacterManager::removeDeadChars()
{
    // i advances only past living members, because take(i) shifts the next member into slot i.
    for (std::size_t i = 0; i < crewRoster.size();) {
        if (!crewRoster[i].dead) {
            ++i;
            continue;
        }
        // The member moves with its address, so a landing party still naming it stays valid.
        Character& moved = deadCrew.adopt(crewRoster.take(i));
        // Clears the icon and restores the first layer from the first sprite name, so the dead
        // card shows its own picture again.
        moved.deathIcon = false;
        if (!moved.layers.empty() && !moved.spriteNames.empty()) {
            moved.layers.front() = moved.spriteNames.front();
        }
    }
}

std::vector<std::string> CharacterManager::survivingRosterNames() const
{
    std::vector<std::string> names;
    for (const Character& candidate : crewRoster) {
        if (candidate.dead) {
            continue;
        }
        // Compares by Character equality rather than by address, so a living roster member that
        // equals a dead party member is also left out.
        const bool diedInParty = std::any_of(deployChars.begin(), deployChars.end(), [&](const Character* m) {
            return m != nullptr && m->dead && *m == candidate;
        });
        if (!diedInParty) {
            names.push_back(candidate.name());
        }
    }
    return names;
}

void CharacterManager::newCrew(const std::string& name)
{
    for (const Character& candidate : characterPool) {
        // The first pool entry with that name that also passes hasName() is copied into the
        // roster. When no entry matches, nothing is added.
        if (candidate.name() != name || !candidate.hasName()) {
            continue;
        }
        Character& member = crewRoster.add(candidate);
        member.addDynamicMementos();
        // This one character also gets a family photo memento, with -1 and an empty origin in
        // place of the jump count and the mission name.
        if (name == "Darud Zorud") {
            member.giveMemento("darud_family_photo", -1, "");
        }
        return;
    }
}

void CharacterManager::setMainThreadQueue(MainThreadQueue* queue)
{
    mainThreadQueue = queue;
}

void CharacterManager::seedRandom(std::uint32_t seed)
{
    rng.seed(seed);
}

void CharacterManager::postEffect(std::function<void()> effect)
{
    // With no queue the effect is dropped instead of being run on the calling thread, which may be
    // a script's thread.
    if (mainThreadQueue != nullptr) {
        mainThreadQueue->post(std::move(effect));
    }
}
