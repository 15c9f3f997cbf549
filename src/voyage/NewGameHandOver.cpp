#include "voyage/NewGameHandOver.h"

#include "crew/CharacterManager.h"
#include "missions/MissionManager.h"
#include "voyage/Ship.h"

NewGameHandOver::NewGameHandOver(MissionManager& missions, Ship& ship, CharacterManager& crew)
    : missions(missions), ship(ship), crew(crew)
{
}

float NewGameHandOver::bonusMultiplier(int seatCount)
{
    if (seatCount == 8) {
        return 1.0f;
    }
    return seatCount == 6 ? 0.5f : 0.25f;
}

void NewGameHandOver::start(int seatCount)
{
    missions.startNewGame(static_cast<std::uint32_t>(seatCount));
    // A second game in the same run starts from the ship of the first game after launch, not
    // with the hull, clock and counters the last voyage left behind.
    ship.beginNewGame(seatCount);
    crew.deadCrew.clear();
    for (Character& chosen : crew.selectedCrew) {
        chosen.bonusMultiplier = bonusMultiplier(seatCount);
    }
}
