#pragma once

#include <cstdint>
#include <functional>

class Player;
class Sector;

// The light jump as the map carries it out once the light-jump button set `Sector::jumping`:
// the ship stops, starts its jump push and turns toward the sector's edge if it points too far
// away; once the turn is over, `Sector::jumpDelayMs` later the jump arrives. Should the turn
// not end within five seconds, the jump arrives then all the same.
//
// Both waits are timers owned by this object: destroying it, or leaving the voyage, cancels
// them. Each jump has its own serial, so a timer of a jump that was called off never completes
// a later one.
class LightJump {
public:
    // `arrive` builds the new sector and saves the voyage, once the jump's own state is reset.
    LightJump(Sector& sector, Player& player, std::function<void()> arrive);
    ~LightJump();
    LightJump(const LightJump&) = delete;
    LightJump& operator=(const LightJump&) = delete;

    // The jump's share of the map step, after the sector's step.
    void step();
    // Calls a jump under way off: its timers are cancelled and the sector and ship are idle.
    void cancel();

    static constexpr int fallbackMs = 5000;

private:
    void start();
    void complete(std::uint64_t jump);
    void stopThrusters();
    void resetFlags();

    Sector& sector;
    Player& player;
    std::function<void()> arrive;
    std::uint64_t serial = 0;
};
