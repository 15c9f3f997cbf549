/*
 * Answers the ship-surroundings interface from three sources: the crew manager held by reference,
 * the active settings store and the audio manager singleton. Each sound query compares a track's
 * SFML status with Playing. Each sound command goes to an audio manager method, or straight to its
 * thruster track.
 */
#include "voyage/GameShipSurroundings.h"

#include "crew/CharacterManager.h"
#include "presentation/resources/AudioManager.h"
#include "settings/SettingsStore.h"

GameShipSurroundings::GameShipSurroundings(CharacterManager& crew) : crew(crew) {}

int GameShipSurroundings::crewAboard() { return static_cast<int>(crew.crewRoster.size()); }

bool GameShipSurroundings::eatOnlyWhenMoving()
{
    const SettingsStore* settings = SettingsStore::getActive();
    // With no active settings store, the food cheat counts as off.
    return settings && settings->foodCheat;
}

// Returned by value, so the caller holds its own copy of the mission name.
std::string GameShipSurroundings::currentMissionName() { return crew.currentMissionName; }

bool GameShipSurroundings::thrusterLoopPlaying()
{
    // A paused or stopped track both count as not playing.
    return AudioManager::getInstance()->thrusterTrack.getStatus() == sf::SoundSource::Playing;
}

bool GameShipSurroundings::jumpLoopPlaying()
{
    return AudioManager::getInstance()->jumpTrack.getStatus() == sf::SoundSource::Playing;
}

bool GameShipSurroundings::thrustersMarkedStopped() { return AudioManager::getInstance()->thrustersStopped; }

void GameShipSurroundings::playThrusterLoop() { AudioManager::getInstance()->playThrusterSounds(); }

void GameShipSurroundings::playJumpLoop() { AudioManager::getInstance()->playJumpSounds(); }

void GameShipSurroundings::stopThrusterLoop() { AudioManager::getInstance()->stopThrusterSounds(); }

// Pause and resume act on the track itself, without going through playThrusterSounds or
// stopThrusterSounds.
void GameShipSurroundings::pauseThrusterLoop() { AudioManager::getInstance()->thrusterTrack.pause(); }

void GameShipSurroundings::resumeThrusterLoop() { AudioManager::getInstance()->thrusterTrack.play(); }

bool GameShipSurroundings::spaceLoopPlaying()
{
    return AudioManager::getInstance()->spaceTrack.getStatus() == sf::SoundSource::Playing;
}

void GameShipSurroundings::stopSpaceLoop() { AudioManager::getInstance()->stopSpaceSounds(); }
