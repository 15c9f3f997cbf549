/*
 * Forwards each volume read and write to the audio manager's single instance, so settings code
 * reaches the game's audio only through the VolumeControl interface.
 */
#include "settings/AudioVolumeControl.h"

#include "presentation/resources/AudioManager.h"

unsigned AudioVolumeControl::getMusicVolume() const
{
    return AudioManager::getInstance()->getMusicVolume();
}

unsigned AudioVolumeControl::getSoundFXVolume() const
{
    return AudioManager::getInstance()->getSoundFXVolume();
}

void AudioVolumeControl::setMusicVolume(unsigned volume)
{
    AudioManager::getInstance()->setMusicVolume(volume);
}

void AudioVolumeControl::setSoundFXVolume(unsigned volume)
{
    AudioManager::getInstance()->setSoundFXVolume(volume);
}
