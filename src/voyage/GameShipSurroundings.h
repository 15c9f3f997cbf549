#pragma once

#include "voyage/ShipSurroundings.h"

class CharacterManager;

// The ship's surroundings in the running game: the crew manager's roster and running mission,
// the active settings' "Only eat when moving", and the audio manager's ship sounds.
class GameShipSurroundings final : public ShipSurroundings {
public:
    explicit GameShipSurroundings(CharacterManager& crew);

    int crewAboard() override;
    bool eatOnlyWhenMoving() override;
    std::string currentMissionName() override;
    bool thrusterLoopPlaying() override;
    bool jumpLoopPlaying() override;
    bool thrustersMarkedStopped() override;
    void playThrusterLoop() override;
    void playJumpLoop() override;
    void stopThrusterLoop() override;
    void pauseThrusterLoop() override;
    void resumeThrusterLoop() override;
    bool spaceLoopPlaying() override;
    void stopSpaceLoop() override;

private:
    CharacterManager& crew;
};
