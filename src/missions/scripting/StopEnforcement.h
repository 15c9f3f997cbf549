#pragma once

#include <lua.hpp>

namespace Scripting {

class ScriptStopControl;

// Stopping a script by force once its stop request's grace period is over.
//
// A hook raises the stop error, a sentinel no script can create, and from then on raises it
// again at every instruction, so a pcall that catches it returns into code that is stopped at
// once. The hook runs every thousand instructions and at every function call, so a script that
// loops over slow library calls (a few instructions each) is stopped at its next call; the
// library functions that can run long by themselves (see BoundedLibrary) look at the stop
// while they work. Lua 5.1 runs some Lua code with hooks switched off, where a script could
// loop beyond reach; those ways in are closed here:
// - an xpcall handler called for an error raised inside a hook: xpcall is replaced by a
//   version whose handler passes the stop through without running the script's handler;
// - __gc metamethods: the base library's newproxy (the only way for a script to make a
//   userdata of its own) is removed; bound types hide their metatables (see ScriptState).

// A library function that may run long calls this now and then: once the stop is due, it
// raises the stop error (and never returns), so the stop reaches a script inside one long call.
void raiseStopIfDue(lua_State* L);

// The stop error value.
void* stopSentinel();
bool isStopSentinel(lua_State* L, int index);

// Installs the hook and the safe xpcall and removes newproxy. The stop control must outlive
// the state. Must run inside a protected call.
void installStopEnforcement(lua_State* L, const ScriptStopControl& stopControl);

} // namespace Scripting
