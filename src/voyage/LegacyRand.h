#pragma once

#include <functional>

// The game's old-style random numbers (the encounter roll, a missing jump count, the jump log's
// figures): the C library's rand() unless a test installed a seeded source. Main thread only.
namespace LegacyRand {
// The next value, 0 to RAND_MAX.
int next();
// Installs a source (an empty function restores rand()).
void setSource(std::function<int()> source);
} // namespace LegacyRand
