/*
 * Gives a map cell its bounds and drawing anchors from its grid position, takes a mission's
 * picture and name when a planet is placed, and turns the cell's saved fields into JSON and back.
 */
#include "voyage/Tile.h"

#include "missions/Mission.h"
#include "voyage/SectorGeometry.h"

Tile::Tile(int x, int y) : gridPosition(x, y)
{
    bounds.left = SectorGeometry::cellSize * static_cast<float>(x);
    bounds.top = SectorGeometry::cellSize * static_cast<float>(y) + SectorGeometry::gridTop;
    bounds.right = bounds.left + SectorGeometry::cellSize;
    bounds.bottom = bounds.top + SectorGeometry::cellSize;
}

void Tile::placeMission(Mission& placed)
{
    // The mission is only pointed to; the cell's picture and label are copied from its details at
    // this moment.
    mission = &placed;
    textureName = placed.getDetails("Image file");
    name = placed.getDetails("Name");
    isMission = true;
}

sf::Vector2f Tile::planetPosition() const
{
    // Measured from the grid's origin without gridTop, unlike bounds and cellCorner.
    return {SectorGeometry::cellSize * static_cast<float>(gridPosition.x) + 4.0f,
            SectorGeometry::cellSize * static_cast<float>(gridPosition.y) + 29.0f};
}

sf::Vector2f Tile::planetOrigin() const
{
    if (textureName == "barren_moon.png") return {6.0f, 0.0f};
    if (textureName == "spacestation.png") return {8.0f, 0.0f};
    if (textureName == "spacestation_2.png") return {0.0f, -8.0f};
    return {0.0f, 0.0f};
}

sf::Vector2f Tile::cellCorner() const { return {bounds.left, bounds.top}; }

Json::Value Tile::toJson() const
{
    // Writes the grid position as a two-element array [x, y]; mission, hover and the asteroid
    // fields are not written.
    Json::Value value(Json::objectValue);
    value["TextureName"] = textureName;
    value["IsMission"] = isMission;
    value["ShouldDrawNameText"] = shouldDrawNameText;
    Json::Value grid(Json::arrayValue);
    grid.append(gridPosition.x);
    grid.append(gridPosition.y);
    value["GridPosition"] = grid;
    value["NameText"] = name;
    value["TileSpeed"] = tileSpeed;
    return value;
}

namespace {

// An absent key reads as the type's empty value; a present one must have the type.
template <typename T>
bool readOptional(const Json::Value& value, const char* key, T& out, bool (Json::Value::*is)() const,
                  T (Json::Value::*as)() const)
{
    // A const Value's operator[] gives null for a missing key, so an absent key and an explicit
    // null read alike.
    const Json::Value& member = value[key];
    if (member.isNull()) {
        out = T();
        return true;
    }
    if (!(member.*is)()) return false;
    out = (member.*as)();
    return true;
}

} // namespace

bool Tile::fromJson(const Json::Value& value)
{
    // Everything is read into locals first and only assigned once all five keys passed, so a
    // failure leaves the cell as it was; GridPosition is not read here.
    if (!value.isObject()) return false;
    std::string readTexture, readName;
    bool readIsMission = false, readDetected = false;
    int readSpeed = 0;
    using V = Json::Value;
    if (!readOptional<std::string>(value, "TextureName", readTexture, &V::isString, &V::asString) ||
        !readOptional<bool>(value, "IsMission", readIsMission, &V::isBool, &V::asBool) ||
        !readOptional<bool>(value, "ShouldDrawNameText", readDetected, &V::isBool, &V::asBool) ||
        !readOptional<int>(value, "TileSpeed", readSpeed, &V::isInt, &V::asInt) ||
        !readOptional<std::string>(value, "NameText", readName, &V::isString, &V::asString)) {
        return false;
    }
    textureName = readTexture;
    isMission = readIsMission;
    shouldDrawNameText = readDetected;
    tileSpeed = readSpeed;
    name = readName;
    return true;
}
