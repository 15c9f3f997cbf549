#pragma once

class CrewForScripts;

namespace Scripting {
class ScriptState;
}

namespace ScriptTables {

// The table scripts reach as "charMgr" (type "CharacterManager"): the landing party and the
// crew, their details, pronouns, traits and mementos.
//
// Registers the type with its methods and points the global at `crew`, which must outlive
// the state.
void registerCrew(Scripting::ScriptState& state, CrewForScripts& crew);

} // namespace ScriptTables
