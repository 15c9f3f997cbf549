#pragma once

#include "platform/Clock.h"
#include "voyage/FogOfWar.h"
#include "voyage/Tile.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <json/value.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

class BaseMissionManager;
class Mission;
class SectorShip;
class SectorSurroundings;

// The sector map's state and rules: the grid of 14 x 7 tiles, the fog of war, the sector's own
// random generator and seed, the planets and their missions, the fixed step that flies the ship,
// lifts the fog and triggers missions, the recap texts and the "Sector" save section with its
// fog file. It needs no texture, font or window: the map screen draws it (background cells and
// asteroid pictures by the indices kept here) and handles its clicks.
//
// Main thread only. The same object serves every sector of every run.
class Sector {
public:
    static constexpr int spaceSpriteCount = 15;
    static constexpr int spaceTextureCount = 16;

    Sector(BaseMissionManager& missionManager, SectorShip& ship, SectorSurroundings& surroundings);

    // How many asteroid pictures of each layer the asset folder holds (the map screen counts
    // them when it loads them). With none, asteroid cells show no picture of that layer; cells
    // laid out before the count get their pictures when it comes.
    void setAsteroidPictureCounts(int background, int foreground);
    // The size of the planet marker's picture: the sensors detect a planet by its corners.
    void setBaseMarkerSize(sf::Vector2f size) { baseMarkerSize = size; }

    // A fresh seed: the low 32 bits of the steady clock's tick count.
    static std::uint32_t freshSeed();

    // A new sector from `seed` (keep false), or only the bare grid, the reset fog and the
    // background for the loader to complete (keep true).
    void generate(std::uint32_t seed, bool keep);
    // Places the planets of a freshly built grid and their missions.
    void generateMissions();
    // Whether a planet may stand on the cell, given the planets already placed.
    bool isValidMissionTile(const Tile& tile) const;
    // Lays the asteroid fields out over the grid (after the missions).
    void generateTileTypes();

    // One 50 ms step of the map (elapsed time in microseconds).
    void update(int elapsedMicroseconds);
    // The distance from the ship to a point.
    float Distance(sf::Vector2f point) const;

    // Rebuilds the recap texts; the jump log only for a new jump or when it is empty.
    void updateSectorMessage(bool newJump);
    // Opens the recap popup with the texts as last built.
    void displaySectorMessage();
    // Opens the recap popup on the voyage as it stands now: food eaten, fuel burnt, crew lost or
    // systems changed since the texts were last built must not contradict the HUD beside it.
    // The jump log stays the sector's own.
    void displayCurrentSectorMessage();

    // The "Sector" save section. The fog goes to its own file, whose text fogFileText() gives
    // at the same moment; the game writes it once the section itself is safely on disk.
    Json::Value toJson() const;
    std::string fogFileText() const;
    // Restores a saved sector, reading the fog file from `saveFolder`. False when the section
    // cannot be read; the grid is then left empty so that no tile points at a mission list
    // the failed load may have replaced.
    bool fromJson(const Json::Value& value, const std::string& saveFolder);
    // The section alone, without the fog file and without opening the recap popup.
    bool restoreSection(const Json::Value& value);
    // Lays a fog file's lines over the fog; damaged lines are skipped with one log line.
    void restoreFog(const std::string& fogText);
    // Empties the grid: no tile may point into mission lists that are about to be replaced.
    void clearGrid();

    // The pointer moved to (x, y): the cell under it is hovered, no other.
    void onMouseMoved(float x, float y);

    // The planet marker a mission's cell shows: completed missions turn it red.
    static bool showsCompletedMarker(const Tile& tile);

    BaseMissionManager& missionManager;
    SectorShip& ship;
    SectorSurroundings& surroundings;

    std::vector<Tile> tiles;
    FogOfWar fog;
    // For each of the 15 background sprites, which of the 16 space cells it shows.
    std::array<int, spaceSpriteCount> spaceTiles{};
    std::mt19937 rng;
    std::string pointsOfInterestText;
    std::string jumpLog;
    std::string lifeSupportText;
    std::string recapText;
    int eventMissionIndex = 0;
    int maxPlanets = 2;
    int minPlanets = 1;
    int jumpsSinceLastMultiplanetSector = 0;
    std::uint32_t seed = 0;
    sf::Vector2f cursorDirection{0, 0};
    float cursorSpeed = 2;
    float cursorMaxSpeed = 18;
    bool cursorAccelerating = false;
    // While the ship is inside it the light jump is unavailable.
    sf::FloatRect jumpArea{45, 45, 550, 270};
    bool deployRequested = false;
    bool jumping = false;
    bool jumpTurnStarted = false;
    bool jumpTimerStarted = false;
    int jumpDelayMs = 1500;
    GameClock missionClock;
    float missionDelay = 0;
    // Set by each step: the light-jump button is enabled.
    bool lightJumpAvailable = false;
    // Counts generations and loads, so the map screen knows when to rebuild its pictures.
    std::uint64_t layoutVersion = 0;

private:
    bool jumpAreaContains(sf::Vector2f point) const;
    void stepTiles();
    void startEventMission();
    void handOver(Mission& mission, const std::string& imageKey, bool useShipPicture);
    void placeMissionOnCell(Tile& tile, std::vector<Mission*>& story, std::vector<Mission*>& side,
                            const std::vector<Mission*>& events, bool& storyPlaced);
    bool anyFreeValidCell() const;
    void pickAsteroidPictures(Tile& tile);
    void showAsteroidPictures(Tile& tile) const;
    Mission* savedMission(const std::string& loadedFilename) const;
    bool restoreTile(const Json::Value& entry);

    int asteroidBgCount = 0;
    int asteroidFgCount = 0;
    sf::Vector2f baseMarkerSize{16, 16};
};
