#pragma once

#include "screens/StateScreen.h"

class AudioManager;
class CharacterManager;
class Intro;

// The state INTRO: the chosen crew becomes the run's roster, the opening sequence starts over,
// and the sector map follows once the player has clicked through it or skipped it with Enter.
// The space ambience, started by the switch to this state, plays under it.
class IntroState : public StateScreen {
public:
    // A fixed step's length in microseconds.
    static constexpr int kStepMicroseconds = 50000;

    IntroState(Intro& intro, CharacterManager& crew, AudioManager& audio);

    void enter() override;
    void fixedStep() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    void draw(sf::RenderTarget& target) override;
    bool allowsPauseMenu() const override { return false; }

private:
    Intro& intro;
    CharacterManager& crew;
    AudioManager& audio;
    // The map has been asked for; nothing more to request.
    bool leaving = false;
};
