#pragma once

class ShipForScripts;

namespace Scripting {
class ScriptState;
}

namespace ScriptTables {

// The table scripts reach as "ship" (type "Ship"): the ship's stores and systems, and the
// mission markers on the map.
//
// Registers the type with its methods and points the global at `ship`, which must outlive
// the state.
void registerShip(Scripting::ScriptState& state, ShipForScripts& ship);

} // namespace ScriptTables
