#pragma once

// The two volumes the settings hold, 0 to 100. The game's are the audio manager's
// (AudioVolumeControl); tests give their own.
class VolumeControl {
public:
    virtual ~VolumeControl() = default;
    virtual unsigned getMusicVolume() const = 0;
    virtual unsigned getSoundFXVolume() const = 0;
    virtual void setMusicVolume(unsigned volume) = 0;
    virtual void setSoundFXVolume(unsigned volume) = 0;
};
