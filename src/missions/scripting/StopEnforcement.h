#pragma once

#include <lua.hpp>

namespace Scripting {

class ScriptStopControl;

// Stopping a script by force once its stop request's grace period is over.
//
// A count hook raises the stop error, a sentinel no script can create, and from then on
// raises it again at every instruction, so a pcall that catches it returns into code that is
// stopped at once. Lua 5.1 runs some Lua code with hooks switched off, where a script could
// loop beyond reach; those ways in are closed here:
// - an xpcall handler called for an error raised inside a hook: xpcall is replaced by a
//   version whose handler passes the stop through without running the script's handler;
// - __gc metamethods: the base library's newproxy (the only way for a script to make a
//   userdata of its own) is removed; bound types hide their metatables (see ScriptState).

// The stop error value.
void* stopSentinel();
bool isStopSentinel(lua_State* L, int index);

// Installs the hook and the safe xpcall and removes newproxy. The stop control must outlive
// the state. Must run inside a protected call.
void installStopEnforcement(lua_State* L, const ScriptStopControl& stopControl);

} // namespace Scripting
