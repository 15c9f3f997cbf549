#pragma once

#include <SFML/Graphics/Color.hpp>

// The interface colours: deep-space blues and blacks for surfaces, terminal green and amber for
// everything that speaks to the player.
namespace Palette {
inline const sf::Color green{0, 255, 0};
inline const sf::Color greenMid{0, 170, 60};
inline const sf::Color greenDim{0, 96, 44};
inline const sf::Color greenDeep{4, 40, 20};
inline const sf::Color amber{185, 128, 0};
inline const sf::Color amberBright{255, 190, 60};
inline const sf::Color amberDim{96, 64, 8};
inline const sf::Color red{210, 52, 40};
inline const sf::Color redDim{100, 22, 20};
inline const sf::Color ink{4, 6, 12};
inline const sf::Color void_{8, 11, 20};
inline const sf::Color navy{16, 22, 38};
inline const sf::Color steel{34, 46, 68};
inline const sf::Color steelLight{78, 98, 130};
inline const sf::Color steelPale{132, 152, 182};
inline const sf::Color shadow{10, 13, 22};
inline const sf::Color white{230, 238, 246};
} // namespace Palette
