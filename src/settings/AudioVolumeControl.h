#pragma once

#include "settings/VolumeControl.h"

// The volumes of the game's audio manager (brought up on first use).
class AudioVolumeControl : public VolumeControl {
public:
    unsigned getMusicVolume() const override;
    unsigned getSoundFXVolume() const override;
    void setMusicVolume(unsigned volume) override;
    void setSoundFXVolume(unsigned volume) override;
};
