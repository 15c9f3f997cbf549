#pragma once

class LuaManager;

namespace Scripting {
class ScriptState;
}

namespace ScriptTables {

// The table scripts reach as "luaMgr" (type "LuaManager"): the living members of the party
// and the deeds a script may unlock.
//
// Registers the type with its methods and points the global at `host`, which must outlive
// the state.
void registerLuaManager(Scripting::ScriptState& state, LuaManager& host);

} // namespace ScriptTables
