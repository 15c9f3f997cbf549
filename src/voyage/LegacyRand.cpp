/*
 * Sends old-style random draws through a function-local static source, which falls back to
 * std::rand() while empty. setSource replaces it for every later draw.
 */
#include "voyage/LegacyRand.h"

#include <cstdlib>
#include <utility>

namespace {
std::function<int()>& installedSource()
{
    static std::function<int()> source;
    return source;
}
} // namespace

namespace LegacyRand {
int next()
{
    const auto& source = installedSource();
    return source ? source() : std::rand();
}

void setSource(std::function<int()> source) { installedSource() = std::move(source); }
} // namespace LegacyRand
