#pragma once

#include "presentation/resources/audio/MusicTrack.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// What the fake tracks share: how the pretend device behaves, and what happened to the tracks.
struct FakeAudioDevice {
    // Files that refuse to open.
    std::set<std::string> unopenable;
    // No working device: play() never gets a track to the playing state.
    bool dead = false;
    sf::Time defaultDuration = sf::seconds(120.0f);
    std::map<std::string, sf::Time> durations;

    // Every path an open was attempted for, in order.
    std::vector<std::string> openAttempts;
    // Files of the tracks stopped, in order (the manager stops a track before deleting it).
    std::vector<std::string> stopped;
    int liveTracks = 0;
};

// A track that plays nothing: status, volume and offset change only when told, like a stream
// whose time is frozen between updates.
class FakeMusicTrack : public MusicTrack {
public:
    explicit FakeMusicTrack(FakeAudioDevice& device);
    ~FakeMusicTrack() override;

    bool openFromFile(const std::string& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    sf::SoundSource::Status getStatus() const override { return status; }
    void setVolume(float newVolume) override { volume = newVolume; }
    float getVolume() const override { return volume; }
    void setPlayingOffset(sf::Time newOffset) override { offset = newOffset; }
    sf::Time getPlayingOffset() const override { return offset; }
    sf::Time getDuration() const override;
    void setLoop(bool newLoop) override { loop = newLoop; }
    bool getLoop() const { return loop; }

private:
    FakeAudioDevice& device;
    sf::SoundSource::Status status = sf::SoundSource::Stopped;
    float volume = 100.0f;
    sf::Time offset;
    bool loop = false;
};
