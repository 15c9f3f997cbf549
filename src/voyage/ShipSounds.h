#pragma once

// The ship's three sound loops as the voyage uses them: the thrusters while it flies, the push of
// a light jump, and the ambience of space around it. The game's answers come from the audio
// manager; tests give their own. Main thread only.
class ShipSounds {
public:
    virtual ~ShipSounds() = default;

    virtual bool thrusterLoopPlaying() = 0;
    virtual bool jumpLoopPlaying() = 0;
    // The thrusters were stopped on purpose (a jump, a hand-over) and stay silent until the ship
    // plays them again.
    virtual bool thrustersMarkedStopped() = 0;
    virtual void playThrusterLoop() = 0;
    virtual void playJumpLoop() = 0;
    virtual void stopThrusterLoop() = 0;

    // The pause menu holds the thrusters where they are and lets them play on when it closes.
    virtual void pauseThrusterLoop() = 0;
    virtual void resumeThrusterLoop() = 0;

    virtual bool spaceLoopPlaying() = 0;
    virtual void stopSpaceLoop() = 0;

    // Stops thrusters that are running (a light jump begins or arrives).
    void silenceThrusters()
    {
        if (!thrustersMarkedStopped() && thrusterLoopPlaying()) {
            stopThrusterLoop();
        }
    }
};
