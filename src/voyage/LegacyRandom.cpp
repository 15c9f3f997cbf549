/*
 * Keeps one replaceable random source in a function-local static. next calls it when set and
 * std::rand otherwise; setSource swaps it for all later draws.
 */
#include "voyage/LegacyRandom.h"

#include <cstdlib>
#include <utility>

namespace LegacyRandom {
namespace {

std::function<int()>& source()
{
    static std::function<int()> installed;
    return installed;
}

} // namespace

int next()
{
    const std::function<int()>& installed = source();
    return installed ? installed() : std::rand();
}

void setSource(std::function<int()> replacement) { source() = std::move(replacement); }

} // namespace LegacyRandom
