#pragma once

#include "presentation/resources/audio/MusicTrack.h"

#include <SFML/Audio/Music.hpp>

#include <string>

// A music file streamed from disk that carries its own fade state: the game's real track.
class LumoMusic : public sf::Music, public MusicTrack {
public:
    LumoMusic() = default;
    ~LumoMusic() override = default;

    bool openFromFile(const std::string& path) override;

    void play() override;
    void pause() override;
    void stop() override;
    sf::SoundSource::Status getStatus() const override;
    void setVolume(float volume) override;
    // The volume last set, not a read-back from the device: without a working audio device the
    // device's answer is meaningless, and the fades must still run from sensible numbers.
    float getVolume() const override;
    void setPlayingOffset(sf::Time offset) override;
    sf::Time getPlayingOffset() const override;
    sf::Time getDuration() const override;
    void setLoop(bool loop) override;

private:
    float volume = 100.0f; // the library's initial volume
};
