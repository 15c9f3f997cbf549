#pragma once

#include "voyage/TileBounds.h"

#include <SFML/System/Vector2.hpp>
#include <json/value.h>

#include <cstdint>
#include <string>

class Mission;

// One cell of the sector map as the game's rules see it: where it is, whether it holds a planet
// and which mission, whether the sensors found it, and whether it is an asteroid field. The map
// screen turns this into pictures; nothing here needs a texture, a font or a window.
class Tile {
public:
    // No asteroid picture on the cell.
    static constexpr int noPicture = -1;

    // A bare cell of the grid at column x, row y.
    Tile(int x, int y);

    // The planet dressing: the cell shows the mission's picture, marker and name.
    void placeMission(Mission& placed);

    // Where the planet picture and its marker stand, and the picture's origin (a few pictures
    // are drawn off the marker so that they sit on it).
    sf::Vector2f planetPosition() const;
    sf::Vector2f planetOrigin() const;
    // The top-left corner of the cell, where the asteroid pictures stand.
    sf::Vector2f cellCorner() const;

    // The save form of the cell (every key but the sector's "GridPosition" and "Mission").
    Json::Value toJson() const;
    // Reads "TextureName", "IsMission", "ShouldDrawNameText", "TileSpeed" and "NameText"; an
    // absent key reads as empty, false or 0. False, with the cell unchanged, when a present
    // key holds a value of another type.
    bool fromJson(const Json::Value& value);

    sf::Vector2i gridPosition;
    TileBounds bounds;
    // The planet picture's texture key (the mission's "Image file").
    std::string textureName;
    // The planet's name as its label shows it.
    std::string name;
    bool isMission = false;
    // The ship's sensors have found the planet.
    bool shouldDrawNameText = false;
    bool hover = false;
    // Points into one of the mission manager's working lists; never owned.
    Mission* mission = nullptr;
    // 1 in an asteroid field (the ship flies at half speed), else 0.
    int tileSpeed = 0;
    // Indices into the sector's asteroid pictures, or noPicture.
    int asteroidBgPicture = noPicture;
    int asteroidFgPicture = noPicture;
    // The sector's random values the pictures were picked by (the foreground's only off a
    // planet), so that they can be picked again once the number of pictures is known.
    std::uint32_t asteroidBgDraw = 0;
    std::uint32_t asteroidFgDraw = 0;
};
