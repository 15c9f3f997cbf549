#pragma once

// What one frame of the game does, phase by phase. `Game` implements it; the frame loop decides
// when each phase runs, so that its timing rules can be tested without a window.
class FrameHost {
public:
    virtual ~FrameHost() = default;

    // Advances the music and effects by the seconds since the previous call.
    virtual void updateAudio(float seconds) = 0;
    // Runs the one-time setup of the state that just became current (ends with endSetup).
    virtual void setupState() = 0;
    // One 50 ms step of the current state's logic.
    virtual void fixedUpdate() = 0;
    // Handles every pending window event.
    virtual void handleInput() = 0;
    // Draws the current screen into the window's back buffer.
    virtual void draw() = 0;
    // Shows what draw() drew; the window's frame limiter sleeps here.
    virtual void display() = 0;
};
