#pragma once

#include <lua.hpp>

#include <cstddef>

namespace Scripting {

// The library functions that could make one C call run for a very long time or build a huge
// string, replaced by versions with the same results for every sensible use:
// - string.rep and table.concat refuse a result longer than maxScriptStringBytes before
//   building it (string.rep('abcdefgh', 2^28) would otherwise build 2 GB), and look at the stop
//   request while they work;
// - string.find, match, gmatch (gfind) and gsub use a matcher that the stop request reaches
//   (see PatternMatcher);
// - table.sort is a heap sort that the stop request reaches (see BoundedSort);
// - print refuses a line longer than a line of mission text (maxLineBytes).
// What remains bounded by the state's memory limit alone: string.format and the '..' operator
// (each step at most as long as the limit allows) and string.upper, lower, reverse, byte and
// sub (linear in a string that already exists).
inline constexpr std::size_t maxScriptStringBytes = std::size_t{64} * 1024 * 1024;

// Replaces the functions above in the base, string and table libraries (which must be open).
// Must run inside a protected call.
void installBoundedLibrary(lua_State* L);

} // namespace Scripting
