#pragma once

#include <string>

class CharacterManager;
class MissionManager;
class Player;

// The running game's saves: the session save's "Characters", "Missions" and "Ship" sections
// (keeping the sections it does not write), and the player profile, which is read once at start
// before anything may write it, so that no stored statistic or unlocked achievement is lost.
//
// Main thread, with no script acting (the saves refuse while a landing party is deployed).
class RunningGameSave {
public:
    RunningGameSave(CharacterManager& crew, MissionManager& missions, Player& player)
        : crew(crew), missions(missions), player(player)
    {
    }

    // False when the file could not be written, and refused (false) while a landing party is
    // deployed or after the game is over.
    bool saveRunningGame();
    // Reads "playerSave.json" into the player (a damaged file is moved aside first).
    void loadProfile();
    // Writes "playerSave.json"; refused (false) while a landing party is deployed or before the
    // stored profile was read.
    bool saveProfile();

private:
    CharacterManager& crew;
    MissionManager& missions;
    Player& player;
    bool profileRead = false;
};
