#pragma once

#include <SFML/Graphics/Color.hpp>

// What the deployment screen and the crew screen share of their look: the colours of usable and
// unusable buttons.
namespace DeployScreenLook {

const sf::Color kAvailable(255, 255, 255, 255);
const sf::Color kUnavailable(128, 128, 128, 255);

} // namespace DeployScreenLook
