/*
 * Runs the map's fixed 50 ms step. While jumping, only the jump push runs. Otherwise a moving ship
 * keeps its thruster loop playing and burns fuel, a stopped ship silences the loop, and the meal
 * counter advances unless the surroundings restrict eating to movement.
 */
#include "voyage/Ship.h"

#include "voyage/LegacyRand.h"
#include "voyage/ShipRules.h"
#include "voyage/ShipStatistics.h"
#include "voyage/ShipSurroundings.h"

#include <cmath>

namespace {
constexpr double pi = 3.14159265358979323846;
} // namespace

void Ship::fixedUpdate()
{
    if (jumping) {
        pushJump();
        return;
    }
    if (moving) {
        // Starts the loop unless it is already playing and not marked stopped, so a loop marked
        // stopped is restarted.
        if (surroundings && !(surroundings->thrusterLoopPlaying() && !surroundings->thrustersMarkedStopped())) {
            surroundings->playThrusterLoop();
        }
        burnFuel();
    } else if (surroundings && !surroundings->thrustersMarkedStopped() && surroundings->thrusterLoopPlaying()) {
        surroundings->stopThrusterLoop();
    }

    if (!moving && surroundings && surroundings->eatOnlyWhenMoving()) {
        return;
    }
    // A meal sets the counter to 1 and it is raised straight to 2, so after the first meal at step
    // 400 meals come every 399 steps (about 20 s).
    if (foodCounter % 400 == 0) {
        serveMeal();
    }
    foodCounter = ShipRules::saturatingAdd(foodCounter, 1);
}

void Ship::pushJump()
{
    if (turning) {
        if (surroundings && !(surroundings->thrusterLoopPlaying() && !surroundings->thrustersMarkedStopped())) {
            surroundings->playThrusterLoop();
        }
        return;
    }
    if (surroundings && !(surroundings->jumpLoopPlaying() && !surroundings->thrustersMarkedStopped())) {
        surroundings->playJumpLoop();
    }
    // Only the picture flies off: the ship's own position stays for the next sector.
    const double heading = (static_cast<double>(sprite.getRotation()) + 180.0) * pi / 180.0;
    sprite.move(static_cast<float>(std::cos(heading)) * jumpSpeed, static_cast<float>(std::sin(heading)) * jumpSpeed);
    jumpSpeed *= 2.0f;
    if (statistics) {
        statistics->raiseClockSpeedUp();
    }
}

void Ship::burnFuel()
{
    if (fuelCounter % 100 == 0) {
        if (statistics) {
            statistics->addFuelUsed(1);
        }
        fuel = ShipRules::saturatingAdd(fuel, -1);
        fuelCounter = 1;
        // An encounter falls due when the fuel ticks since the last one exceed draw % 8 + 3, which
        // is 3 to 10 for a non-negative draw.
        if (randomCounter > LegacyRand::next() % 8 + 3) {
            randomEventDue = true;
            randomCounter = 1;
        }
        randomCounter = ShipRules::saturatingAdd(randomCounter, 1);
    }
    fuelCounter = ShipRules::saturatingAdd(fuelCounter, 1);
}

void Ship::serveMeal()
{
    if (food > 0) {
        daysWithoutFood = -1;
        // Each crew member eats one unit while food lasts; with no surroundings nobody eats, yet
        // the meal still resets the hunger count.
        const int mouths = surroundings ? surroundings->crewAboard() : 0;
        int eaten = 0;
        for (int member = 0; member < mouths && food > 0; ++member) {
            --food;
            ++eaten;
        }
        if (statistics) {
            statistics->addFoodUsed(eaten);
        }
    } else {
        daysWithoutFood = ShipRules::saturatingAdd(daysWithoutFood, 1);
        // An empty store drops one lower per missed meal, a count that the next food gain in
        // adjustFood discards.
        food = ShipRules::saturatingAdd(food, -1);
    }
    starving = ShipRules::isStarvationDay(daysWithoutFood);
    foodCounter = 1;
}
