/*
 * Draws the three crew-creator attribute values from a caller's Mersenne Twister, using one raw
 * draw per attribute.
 */
#include "crewcreator/RandomAttributes.h"

#include "core/ScreenMath.h"

#include <cstdint>

namespace {

int randomAttribute(std::mt19937& rng)
{
    const auto drawn = static_cast<std::uint32_t>(rng());
    // The sum spans 3 to 12 and the clamp folds 10 to 12 into 9. For example, a draw ending in 8
    // gives 11 and then 9.
    return Qor::clamp(static_cast<int>(drawn % 10 + 3), 0, 9);
}

} // namespace

AttributeValues randomAttributes(std::mt19937& rng)
{
    AttributeValues values;
    values.social = randomAttribute(rng);
    values.physical = randomAttribute(rng);
    values.mental = randomAttribute(rng);
    return values;
}
