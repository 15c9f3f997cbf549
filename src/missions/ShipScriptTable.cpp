/*
 * Exposes the player's ship to mission scripts as the global "ship" of type "Ship".
 */
#include "missions/ShipScriptTable.h"

#include "missions/ShipForScripts.h"
#include "missions/scripting/ScriptState.h"

namespace ScriptTables {

void registerShip(Scripting::ScriptState& state, ShipForScripts& ship)
{
    // Each method is bound under the same name it has in ShipForScripts, so the names scripts use
    // match the interface one for one.
    state.addType<ShipForScripts>("Ship")
        .method("getHealth", &ShipForScripts::getHealth)
        .method("getSensors", &ShipForScripts::getSensors)
        .method("getShields", &ShipForScripts::getShields)
        .method("getEngineSpeed", &ShipForScripts::getEngineSpeed)
        .method("getFood", &ShipForScripts::getFood)
        .method("getFuel", &ShipForScripts::getFuel)
        .method("getDaysWithoutFood", &ShipForScripts::getDaysWithoutFood)
        .method("adjustFood", &ShipForScripts::adjustFood)
        .method("adjustFuel", &ShipForScripts::adjustFuel)
        .method("adjustHealth", &ShipForScripts::adjustHealth)
        .method("adjustSensors", &ShipForScripts::adjustSensors)
        .method("adjustShields", &ShipForScripts::adjustShields)
        .method("adjustEngineSpeed", &ShipForScripts::adjustEngineSpeed)
        .method("addMissionMarker", &ShipForScripts::addMissionMarker);
    // The global holds a pointer, not a copy, so every script call reaches the object the caller
    // passed in.
    state.setGlobal("ship", &ship);
}

} // namespace ScriptTables
