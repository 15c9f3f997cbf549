#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// How long the lists that a mission script can grow may get. Each lies far above what any
// mission needs (a mission has some sixty lines, a few choice sets of up to ten options and a
// handful of quest items) and far below what would strain the game's memory.
namespace ScriptListLimits {

// Lines posted and not yet shown to the player.
inline constexpr std::size_t waitingLines = 10'000;
inline constexpr std::size_t questItems = 1'000;
// Options in one choice set (being built).
inline constexpr std::size_t choiceOptions = 100;
// Choice sets offered in one mission.
inline constexpr std::size_t choiceSets = 1'000;

// Throws (a script error for the calling script) when a list of `count` entries may not grow.
// Called before the list changes, so nothing already queued is dropped or reordered.
inline void requireRoom(std::size_t count, std::size_t limit, const char* what)
{
    if (count >= limit) {
        throw std::length_error("too many " + std::string(what) + " (at most " + std::to_string(limit) + ")");
    }
}

} // namespace ScriptListLimits
