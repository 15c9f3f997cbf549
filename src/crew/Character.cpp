/*
 * Implements a crew member's identity test, detail and attribute access, the pointer hit test and
 * memento handling. Attribute reads add a role bonus scaled by bonusMultiplier. Mementos are
 * either built from the fixed experience table or loaded by name from the asset folder's mementos
 * directory, after the name has passed a path check; each memento is given the character to fill
 * in its description.
 */
#include "crew/Character.h"

#include "crew/CrewReports.h"
#include "platform/Folders.h"
#include "platform/LogText.h"
#include "platform/LoggerManager.h"

#include <cmath>

namespace {

// One experience memento: its name, the description text handed to processDescription, and its
// picture file.
struct ExperienceMemento {
    const char* name;
    const char* description;
    const char* picture;
};

// addDynamicMementos appends these in this order: rank, leader, medic, engineer.
const ExperienceMemento kExperienceMementos[] = {
    {"Rank 0", "All Missions:", "rank0.png"},
    {"Level 0 Leader",
     "Experienced Leaders perform better in situations requiring social interaction.\n\nLeader Missions:",
     "leader0.png"},
    {"Level 0 Medic",
     "Experienced Medics perform better in situations requiring physcial awareness and control.\n\nMedic Missions:",
     "medic0.png"},
    {"Level 0 Engineer",
     "Experienced Engineers perform better in situations requiring understanding and calculation.\n\nEngineer "
     "Missions:",
     "engineer0.png"},
};

// Memento names come from mission scripts; one that could leave "mementos/" is refused.
bool isPlainMementoName(const std::string& name)
{
    // The leading-dot test refuses both ".." and hidden names; "a/b" and "a\b" are refused by the
    // separator tests.
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

Character::Character()
{
    // A file's own "pronouns" key replaces this default when fromJson copies it into details.
    details["pronouns"] = "They/Them/Theirs";
}

// The tests are tried in order, and each applies only when both sides have the field, so a save
// copy with no file path falls through to the workshop id or the name. Two unnamed characters
// without a path or id never compare equal, not even a character with itself.
bool Character::operator==(const Character& other) const
{
    if (!filePath.empty() && !other.filePath.empty()) {
        return filePath == other.filePath;
    }
    if (workshopId != 0 && other.workshopId != 0) {
        return workshopId == other.workshopId;
    }
    return hasName() && other.hasName() && name() == other.name() && isMod == other.isMod;
}

std::string Character::getDetails(const std::string& key) const
{
    return details.at(key);
}

void Character::setDetails(const std::string& key, const std::string& value)
{
    details[key] = value;
}

void Character::addDetails(const std::string& key, const std::string& value)
{
    details[key] = value;
}

bool Character::hasName() const
{
    return details.count("name") != 0;
}

std::string Character::name() const
{
    const auto found = details.find("name");
    return found != details.end() ? found->second : std::string();
}

void Character::modifyAttribute(const std::string& attribute, int delta)
{
    // operator[] inserts a missing attribute as 0 before the addition.
    attributes[attribute] += delta;
}

int Character::getAttribute(const std::string& attribute)
{
    std::uint32_t bonus = 0;
    if (attribute == "physical") {
        bonus = bonusMedic;
    } else if (attribute == "mental") {
        bonus = bonusEngineer;
    } else if (attribute == "social") {
        bonus = bonusLeader;
    }
    // Example: bonusMedic 3 with multiplier 1.5 gives 4.5, floored to 4 on top of the base
    // "physical" value; any other attribute gets no bonus.
    const float scaled = static_cast<float>(bonus) * bonusMultiplier;
    return attributes[attribute] + static_cast<int>(std::floor(scaled));
}

bool Character::isClicked(float x, float y) const
{
    if (pictureSize.x <= 0 || pictureSize.y <= 0) {
        return false;
    }
    // Edges are inclusive on all four sides.
    return x >= position.x && x <= position.x + pictureSize.x && y >= position.y && y <= position.y + pictureSize.y;
}

bool Character::hasTrait(const std::string& text) const
{
    for (const std::string& trait : traits) {
        // A substring match: "brave" matches the trait "Very brave".
        if (trait.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Character::addDynamicMementos()
{
    for (const ExperienceMemento& row : kExperienceMementos) {
        auto memento = std::make_shared<Memento>();
        mementos.push_back(memento);
        memento->updateName(row.name);
        memento->updateDescription(row.description);
        // Experience mementos are described with jump -1 and an empty origin.
        memento->processDescription(*this, -1, "");
        memento->updateInsetTexture("rank_inset.png");
        memento->updateMementoTexture(row.picture);
    }
}

void Character::giveMemento(const std::string& mementoName, int jump, const std::string& origin)
{
    getStarlog() << "Giving memento " << Qor::logSafe(mementoName) << " to: " << name() << std::endl;
    auto memento = std::make_shared<Memento>();
    // The name check comes first, so a refused name never reaches the file system. The second
    // argument, name plus ".json", is what hasMemento later compares against.
    const bool loaded = isPlainMementoName(mementoName) &&
                        memento->loadFromFile(Qor::getAssetFolder() + "mementos/" + mementoName + ".json",
                                              mementoName + ".json");
    if (loaded) {
        memento->processDescription(*this, jump, origin);
        mementos.push_back(memento);
        // Only a memento that loaded marks the character as having unseen mementos.
        unseenMementos = true;
    } else {
        getStarlog() << "Unable to load memento " << Qor::logSafe(mementoName) << "!\n" << std::flush;
    }
    if (mementoName != "death") {
        // The profile records the name even when the file failed to load.
        Crew::reports().addMemento(mementoName);
    }
}

bool Character::hasMemento(const std::string& mementoName) const
{
    const std::string fileName = mementoName + ".json";
    for (const auto& memento : mementos) {
        if (memento->loadedFilename == fileName) {
            return true;
        }
    }
    return false;
}
