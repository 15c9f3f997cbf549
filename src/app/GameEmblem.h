#pragma once

#include <string>
#include <vector>

namespace Qor {
// The emblem written at the head of every run log: 31 lines of 80 characters, a dying world
// with the colony ship leaving it.
std::vector<std::string> gameEmblem();
} // namespace Qor
