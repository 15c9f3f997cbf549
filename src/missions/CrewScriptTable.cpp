/*
 * Builds the script-side "CharacterManager" type by binding members of CrewForScripts, then
 * publishes the object as the global "charMgr". LuaManager calls this for each fresh state, after
 * the library script has run, so every mission's state gets the table anew. Each script-side
 * method name is spelled exactly as its C++ member. Renaming a member or a string here changes
 * what mission scripts can call, and the lint declarations of the script API have to follow.
 */
#include "missions/CrewScriptTable.h"

#include "crew/CrewForScripts.h"
#include "missions/scripting/ScriptState.h"

namespace ScriptTables {

void registerCrew(Scripting::ScriptState& state, CrewForScripts& crew)
{
    // The type name scripts see ("CharacterManager") is not the bound C++ class. Only the members
    // listed in this chain are reachable from a script; anything else on CrewForScripts stays
    // hidden from Lua.
    state.addType<CrewForScripts>("CharacterManager")
        .method("getCharDetail", &CrewForScripts::getCharDetail)
        .method("getCharAttr", &CrewForScripts::getCharAttr)
        .method("getCharName", &CrewForScripts::getCharName)
        .method("getCharColoredName", &CrewForScripts::getCharColoredName)
        .method("getRandomCrewByPronoun", &CrewForScripts::getRandomCrewByPronoun)
        .method("getNominativePronoun", &CrewForScripts::getNominativePronoun)
        .method("getObliquePronoun", &CrewForScripts::getObliquePronoun)
        .method("getPossesivePronoun", &CrewForScripts::getPossesivePronoun)
        .method("getGender", &CrewForScripts::getGender)
        .method("getEng", &CrewForScripts::getEng)
        .method("getMed", &CrewForScripts::getMed)
        .method("getLead", &CrewForScripts::getLead)
        .method("getCrewByName", &CrewForScripts::getCrewByName)
        .method("getCrewTraits", &CrewForScripts::getCrewTraits)
        .method("getCharTrait", &CrewForScripts::getCharTrait)
        .method("giveMemento", &CrewForScripts::giveMemento)
        .method("hasMemento", &CrewForScripts::hasMemento)
        .method("randomCrew", &CrewForScripts::randomCrew)
        .method("leastAttr", &CrewForScripts::leastAttr)
        .method("mostAttr", &CrewForScripts::mostAttr)
        .method("totalAttr", &CrewForScripts::totalAttr)
        .method("crewWithMost", &CrewForScripts::crewWithMost)
        .method("crewWithLeast", &CrewForScripts::crewWithLeast)
        .method("depCrewLeft", &CrewForScripts::depCrewLeft)
        .method("newCrew", &CrewForScripts::newCrew)
        .method("randomCrewIgnoringCrew", &CrewForScripts::randomCrewIgnoringCrew)
        .method("depCrewTotal", &CrewForScripts::depCrewTotal)
        .method("crewOnShipLeft", &CrewForScripts::crewOnShipLeft)
        .method("crewIsAlive", &CrewForScripts::crewIsAlive);
    // The global receives the address of `crew`, not a copy. Every call a script makes on charMgr
    // therefore reaches that one object.
    state.setGlobal("charMgr", &crew);
}

} // namespace ScriptTables
