#pragma once

#include <string>

class CharacterManager;
class MissionManager;
class VoyageProfileValues;

// The mission end's save: the running game's "Missions" and "Characters" sections in the
// session save, and what the missions reported added to the player profile. Each file keeps the
// sections and members this does not write.
//
// Main thread, with no script acting (both refuse while a landing party is deployed).
class RunningGameSave {
public:
    RunningGameSave(CharacterManager& crew, MissionManager& missions, const VoyageProfileValues& profile)
        : crew(crew), missions(missions), profile(profile)
    {
    }

    // False when the file could not be written, and refused (false) while a landing party is
    // deployed or after the game is over.
    bool saveRunningGame();
    // Adds the reported planets, survivors and research to "playerSave.json"; refused (false)
    // while a landing party is deployed.
    bool saveProfile();

private:
    CharacterManager& crew;
    MissionManager& missions;
    const VoyageProfileValues& profile;
};
