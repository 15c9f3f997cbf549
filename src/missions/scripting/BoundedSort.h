#pragma once

#include <lua.hpp>

namespace Scripting {

// table.sort(t [, comp]) with Lua 5.1's arguments, order and errors, as a heap sort: at most
// about 2 n log2 n comparisons whatever the input (Lua's quicksort can be driven to n^2 by a
// crafted table or comparator), and a look at the stop request every few thousand comparisons,
// so that one call on a large table cannot outlive a stop. Like Lua's, it is not stable, reads
// and writes t[1..#t] raw, and compares with '<' (metamethods included) or with comp(a, b).
int boundedTableSort(lua_State* L);

} // namespace Scripting
