/*
 * Adapts a CharacterManager to the creator's pool interface by listing the named characters and
 * reloading from disk.
 */
#include "crewcreator/CreatorPoolOverCrew.h"

#include "crew/CharacterManager.h"

std::vector<std::string> CreatorPoolOverCrew::characterNames() const
{
    std::vector<std::string> names;
    // Reserves room for the whole pool; because unnamed characters are skipped, the result may be
    // shorter.
    names.reserve(crew.characterPool.size());
    for (const Character& character : crew.characterPool) {
        if (character.hasName()) {
            names.push_back(character.name());
        }
    }
    return names;
}

void CreatorPoolOverCrew::reload()
{
    crew.loadCharactersFromDisk();
}
