#pragma once

#include <functional>

// The C library's random numbers, which a few voyage rules draw from (the jump log's figures,
// the encounter roll, the jump count of a save that lacks one). They go through here so that a
// test can put a known sequence in their place.
namespace LegacyRandom {

// The next number: std::rand() unless a test installed another source.
int next();
// Installs a source (an empty function restores std::rand).
void setSource(std::function<int()> source);

} // namespace LegacyRandom
