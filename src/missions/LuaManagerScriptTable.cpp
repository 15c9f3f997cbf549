/*
 * Exposes just two LuaManager members to scripts, aliveCrewLeft and unlockAchievement, under the
 * global "luaMgr".
 */
#include "missions/LuaManagerScriptTable.h"

#include "missions/LuaManager.h"
#include "missions/scripting/ScriptState.h"

namespace ScriptTables {

void registerLuaManager(Scripting::ScriptState& state, LuaManager& host)
{
    state.addType<LuaManager>("LuaManager")
        .method("aliveCrewLeft", &LuaManager::aliveCrewLeft)
        .method("unlockAchievement", &LuaManager::unlockAchievement);
    state.setGlobal("luaMgr", &host);
}

} // namespace ScriptTables
