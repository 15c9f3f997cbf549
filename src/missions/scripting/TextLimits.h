#pragma once

#include <cstddef>

namespace Scripting {

// The longest string a bound method takes from a script. Lua's memory cap counts only Lua's
// own heap: a string handed to the game is copied into game memory (and often into the log),
// so its length is bounded where it crosses. Both bounds lie far above what a mission writes.

// Names, ids, keys, reasons and choice texts.
inline constexpr std::size_t maxNameBytes = 4 * 1024;
// One line of mission text (a paragraph with its colour tags) and one printed line.
inline constexpr std::size_t maxLineBytes = 16 * 1024;

} // namespace Scripting
