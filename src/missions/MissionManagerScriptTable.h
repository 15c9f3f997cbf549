#pragma once

class MissionManager;

namespace Scripting {
class ScriptState;
}

namespace ScriptTables {

// The table scripts reach as "msnMgr" (type "MissionManager"): lines, choices, quest items,
// deaths and the end of the mission or the game.
//
// Registers the type with its methods and points the global at `manager`, which must outlive
// the state.
void registerMissionManager(Scripting::ScriptState& state, MissionManager& manager);

} // namespace ScriptTables
