#pragma once

#include "presentation/resources/audio/MusicTrack.h"

// A track that never sounds: what the audio manager uses when there is no sound device. It keeps
// the values it is given (volume, offset, loop) so that callers reading them back see sense, and
// it never plays, so nothing waits on it.
class SilentMusicTrack : public MusicTrack {
public:
    bool openFromFile(const std::string& path) override;
    void play() override {}
    void pause() override {}
    void stop() override {}
    sf::SoundSource::Status getStatus() const override { return sf::SoundSource::Stopped; }
    void setVolume(float value) override { volume = value; }
    float getVolume() const override { return volume; }
    void setPlayingOffset(sf::Time value) override { offset = value; }
    sf::Time getPlayingOffset() const override { return offset; }
    sf::Time getDuration() const override { return sf::Time::Zero; }
    void setLoop(bool) override {}

private:
    float volume = 100.0f;
    sf::Time offset;
};
