#pragma once

#include <SFML/System/Vector2.hpp>

// The sector map's grid in design units of the 640 x 360 view: 14 columns x 7 rows of 45-unit
// cells from (0, 25), stored column by column. Every pass over the grid visits it in that order.
namespace SectorGeometry {

constexpr int columns = 14;
constexpr int rows = 7;
constexpr int cellCount = columns * rows;
constexpr float cellSize = 45.0f;
constexpr float gridTop = 25.0f;

constexpr int tileIndex(int x, int y) { return x * rows + y; }
constexpr bool isOnGrid(int x, int y) { return x >= 0 && x < columns && y >= 0 && y < rows; }

// Where a new sector puts the ship: the corner shared by the cells (6, 2), (7, 2), (6, 3) and
// (7, 3); the inclusive right and bottom edges put it in (6, 2).
inline sf::Vector2f shipStart() { return {315.0f, 160.0f}; }

} // namespace SectorGeometry
