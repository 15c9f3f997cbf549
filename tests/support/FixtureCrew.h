#pragma once

// The game's crew made of the fixture characters in tests/fixtures/crew/, for tests that run the
// real game object.

#include "crew/Character.h"
#include "crew/CharacterManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Empties the roster and the dead, then enlists the named fixture characters in that order.
inline void enlistFixtureCrew(CharacterManager& crew, const std::vector<std::string>& names)
{
    crew.crewRoster.clear();
    crew.deadCrew.clear();
    for (const std::string& name : names) {
        Character member;
        ASSERT_TRUE(member.loadFromFile(FARWATCH_SOURCE_DIR "/tests/fixtures/crew/" + name + ".json",
                                        "char/" + name + ".json", false));
        crew.crewRoster.add(member);
    }
}
