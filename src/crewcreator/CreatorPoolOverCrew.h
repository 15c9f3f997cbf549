#pragma once

#include "crewcreator/CreatorCharacterPool.h"

class CharacterManager;

// The crew creator's view of the crew's character pool: the names it must not hand out again,
// and the reload after a character file was written.
class CreatorPoolOverCrew : public CreatorCharacterPool {
public:
    explicit CreatorPoolOverCrew(CharacterManager& crew) : crew(crew) {}

    std::vector<std::string> characterNames() const override;
    void reload() override;

private:
    CharacterManager& crew;
};
