#pragma once

#include <lua.hpp>

namespace Scripting {

// string.find, string.match, string.gmatch (also under its old name gfind, where Lua keeps it)
// and string.gsub with Lua 5.1's pattern language and results, in a matcher of our own that a
// stop request can reach.
//
// Lua's matcher backtracks: a pattern such as ('a?'):rep(30)..('a'):rep(30), or many '.-' in a
// row, takes exponential or high polynomial time inside one C call that no hook interrupts.
// Refusing such patterns up front cannot be done soundly (legitimate patterns look alike), so
// this matcher keeps Lua's semantics and instead looks at the stop request every few thousand
// steps: once the stop is due the call ends with the stop error like any other script code.
// Two limits are added: patterns may nest their quantifiers and captures at most 200 levels
// deep ("pattern too complex", as later Lua versions say), which keeps the matcher's recursion
// far from the end of the thread's stack.
void installPatternFunctions(lua_State* L);

} // namespace Scripting
