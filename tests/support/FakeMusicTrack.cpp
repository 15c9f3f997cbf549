/*
 * Each fake track takes its behaviour from a shared FakeAudioDevice and records its opens, stops
 * and lifetime there. A test can then script failures and check what the manager did with its
 * tracks.
 */
#include "support/FakeMusicTrack.h"

FakeMusicTrack::FakeMusicTrack(FakeAudioDevice& owner) : device(owner)
{
    // Together with the destructor, this makes liveTracks count the tracks not yet deleted.
    ++device.liveTracks;
}

FakeMusicTrack::~FakeMusicTrack()
{
    --device.liveTracks;
}

bool FakeMusicTrack::openFromFile(const std::string& path)
{
    filename = path;
    device.openAttempts.push_back(path);
    return device.unopenable.count(path) == 0;
}

void FakeMusicTrack::play()
{
    if (!device.dead) {
        status = sf::SoundSource::Playing;
    }
}

void FakeMusicTrack::pause()
{
    if (status == sf::SoundSource::Playing) {
        status = sf::SoundSource::Paused;
    }
}

void FakeMusicTrack::stop()
{
    status = sf::SoundSource::Stopped;
    offset = sf::Time::Zero;
    device.stopped.push_back(filename);
}

sf::Time FakeMusicTrack::getDuration() const
{
    const auto found = device.durations.find(filename);
    return found == device.durations.end() ? device.defaultDuration : found->second;
}
