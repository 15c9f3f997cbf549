/*
 * Registers the "MissionManager" script type and points the global "msnMgr" at the given manager.
 * Most methods are bound through BaseMissionManager and the rest through MissionManager.
 */
#include "missions/MissionManagerScriptTable.h"

#include "missions/MissionManager.h"
#include "missions/scripting/ScriptState.h"
#include "missions/scripting/TextLimits.h"

namespace ScriptTables {

void registerMissionManager(Scripting::ScriptState& state, MissionManager& manager)
{
    // Scripts use the table's names, not the C++ ones. "addMessage" is addLuaMessage, so a script
    // line meets the waiting-lines limit; "addQuestItem" is addScriptQuestItem, which keeps the
    // quest-item limit; "checkEveryoneLives" is checkFullTeamAchievement. addMessage and addHeader
    // are also bound with Scripting::maxLineBytes.
    state.addType<MissionManager>("MissionManager")
        .method("addMessage", &BaseMissionManager::addLuaMessage, Scripting::maxLineBytes)
        .method("addHeader", &BaseMissionManager::addHeader, Scripting::maxLineBytes)
        .method("addQuestItem", &MissionManager::addScriptQuestItem)
        .method("removeQuestItem", &BaseMissionManager::removeQuestItem)
        .method("hasQuestItem", &BaseMissionManager::hasQuestItem)
        .method("buildChoice", &BaseMissionManager::buildChoice)
        .method("buildLockedChoice", &BaseMissionManager::buildLockedChoice)
        .method("finalizeChoice", &BaseMissionManager::finalizeChoice)
        .method("getChoiceResponse", &BaseMissionManager::getChoiceResponse)
        .method("endMission", &BaseMissionManager::endMission)
        .method("setEndScreen", &BaseMissionManager::setEndScreen)
        .method("endGame", &BaseMissionManager::endGame)
        .method("getDeployStatus", &BaseMissionManager::getDeployStatus)
        .method("random", &BaseMissionManager::random)
        .method("getDifficulty", &BaseMissionManager::getDifficulty)
        .method("getDiffScale", &BaseMissionManager::getDiffScale)
        .method("rechoice", &BaseMissionManager::rechoice)
        .method("checkEveryoneLives", &MissionManager::checkFullTeamAchievement)
        .method("hasLead", &MissionManager::hasLead)
        .method("hasMed", &MissionManager::hasMed)
        .method("hasEng", &MissionManager::hasEng)
        .method("killCrew", &MissionManager::killCrew);
    state.setGlobal("msnMgr", &manager);
}

} // namespace ScriptTables
