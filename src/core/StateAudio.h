#pragma once

#include <string>

// The music and ambience a state change starts or stops. The audio manager implements it;
// StateManager only knows this much of it.
class StateAudio {
public:
    virtual ~StateAudio() = default;

    // Starts the space ambience loop.
    virtual void playSpaceSounds() = 0;
    // Fades every playing music track out over `seconds`.
    virtual void FadeoutAllMusic(float seconds) = 0;
    // Stops and forgets every music track at once.
    virtual void removeAllMusic() = 0;
    // Plays the music file at `path` (fading in over `seconds` when `fade`), from `offset`
    // seconds into the track.
    virtual void playMusic(std::string path, bool fade, float seconds, float offset) = 0;
};
