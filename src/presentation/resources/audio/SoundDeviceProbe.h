#pragma once

#include <SFML/Audio/SoundBuffer.hpp>

#include <memory>

// Finds out whether the audio library could open a sound device. The library opens its device
// with its first audio object and, when that fails, complains on every later call (from the
// streaming threads too); the probe asks once, with the library's error stream muted, so the
// audio manager can decide to stay silent instead. When the device opened, the probe keeps it
// open for as long as the probe lives, so it is not closed and opened again right after.
class SoundDeviceProbe {
public:
    SoundDeviceProbe();
    ~SoundDeviceProbe();
    SoundDeviceProbe(const SoundDeviceProbe&) = delete;
    SoundDeviceProbe& operator=(const SoundDeviceProbe&) = delete;

    bool deviceOpened() const { return opened; }

private:
    std::unique_ptr<sf::SoundBuffer> holder;
    bool opened = false;
};
