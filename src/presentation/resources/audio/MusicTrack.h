#pragma once

#include <SFML/Audio/SoundSource.hpp>
#include <SFML/System/Time.hpp>

#include <string>

// One streamed track as the audio manager drives it: the playback controls of a streamed music
// file plus the fade state the manager keeps with each track. The game's tracks are LumoMusic
// (a real stream); the manager's rules are also run against stand-ins that need no audio device.
//
// fadeOut and fadeIn are never both set: switching one on switches the other off.
class MusicTrack {
public:
    virtual ~MusicTrack() = default;

    // Remembers `path` as the track's file name, then opens it; false when it cannot be opened.
    virtual bool openFromFile(const std::string& path) = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual sf::SoundSource::Status getStatus() const = 0;
    // Volume on the library's scale, 0 to 100.
    virtual void setVolume(float volume) = 0;
    virtual float getVolume() const = 0;
    virtual void setPlayingOffset(sf::Time offset) = 0;
    virtual sf::Time getPlayingOffset() const = 0;
    virtual sf::Time getDuration() const = 0;
    virtual void setLoop(bool loop) = 0;

    // Starts or ends a fade-out toward `level` (a factor of a volume) over `seconds`. Starting
    // one ends a fade-in. Either way the fade clock restarts and the present volume is noted as
    // the volume the fade began at.
    void setFadeOut(bool on, float seconds, float level);
    // The same for a fade-in.
    void setFadeIn(bool on, float seconds, float level);

    bool getFadeOut() const { return fadeOut; }
    bool getFadeIn() const { return fadeIn; }
    float getFadeTime() const { return fadeTime; }
    float getFadeLevel() const { return fadeLevel; }
    float getCurrentFadeVolume() const { return currentFadeVolume; }
    float getCurrentFadeTime() const { return currentFadeTime; }
    void setCurrentFadeTime(float seconds) { currentFadeTime = seconds; }
    // How long the manager has counted the track as playing: where it resumes after a pause.
    float getPlayTime() const { return playTime; }
    void setPlayTime(float seconds) { playTime = seconds; }
    void adjustPlayTime(float seconds) { playTime += seconds; }
    std::string getFilename() const { return filename; }

    // Set by the manager: delete the track once it no longer plays.
    bool removeWhenStopped = false;

protected:
    std::string filename;

private:
    void startFade(float seconds, float level);

    bool fadeOut = false;
    bool fadeIn = false;
    float currentFadeTime = 0.0f;
    float fadeTime = 0.0f;
    float fadeLevel = 1.0f;
    float playTime = 0.0f;
    float currentFadeVolume = 0.0f;
};
