/*
 * Streams music through the audio library's music type behind the MusicTrack interface, passing
 * each call straight to it. It also records the path last opened and the last volume set.
 */
#include "presentation/resources/LumoMusic.h"

bool LumoMusic::openFromFile(const std::string& path)
{
    // Stored before the open is tried, so the path is kept even when opening fails.
    filename = path;
    return sf::Music::openFromFile(path);
}

void LumoMusic::play()
{
    sf::Music::play();
}

void LumoMusic::pause()
{
    sf::Music::pause();
}

void LumoMusic::stop()
{
    sf::Music::stop();
}

sf::SoundSource::Status LumoMusic::getStatus() const
{
    return sf::Music::getStatus();
}

void LumoMusic::setVolume(float newVolume)
{
    volume = newVolume;
    sf::Music::setVolume(newVolume);
}

float LumoMusic::getVolume() const
{
    // Answers the stored value, exactly what setVolume was last given, without asking the library.
    return volume;
}

void LumoMusic::setPlayingOffset(sf::Time offset)
{
    sf::Music::setPlayingOffset(offset);
}

sf::Time LumoMusic::getPlayingOffset() const
{
    return sf::Music::getPlayingOffset();
}

sf::Time LumoMusic::getDuration() const
{
    return sf::Music::getDuration();
}

void LumoMusic::setLoop(bool loop)
{
    sf::Music::setLoop(loop);
}
