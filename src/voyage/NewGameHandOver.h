#pragma once

class CharacterManager;
class MissionManager;
class Ship;

// What a new game starts with once the new-game screen's crew is chosen: the missions begin
// anew at the chosen difficulty (the number of crew seats), the voyage's ship is the ship of a
// fresh start with the difficulty's food, fuel and sensors, nobody has died yet, and every chosen
// member's role bonus counts fully on easy, half on medium and a quarter on hard.
class NewGameHandOver {
public:
    NewGameHandOver(MissionManager& missions, Ship& ship, CharacterManager& crew);

    // The role-bonus multiplier of a crew chosen for `seatCount` seats.
    static float bonusMultiplier(int seatCount);

    void start(int seatCount);

private:
    MissionManager& missions;
    Ship& ship;
    CharacterManager& crew;
};
