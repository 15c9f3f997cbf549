/*
 * Builds a sector from a seed. All values come from the sector's generator in a fixed order, so
 * one seed always yields the same sector. The order is: the space backgrounds, then the planet
 * count, the cells and the missions, then one or two draws per asteroid cell. Changing that order
 * or the number of draws changes every sector a seed produces. Story and side missions are removed
 * from their candidate lists as they are placed.
 */
#include "missions/MissionCampaign.h"
#include "voyage/Sector.h"

#include "missions/BaseMissionManager.h"
#include "platform/LoggerManager.h"
#include "voyage/PerlinNoise.h"
#include "voyage/SectorGeometry.h"
#include "voyage/SectorShip.h"
#include "voyage/SectorSurroundings.h"

#include <algorithm>

void Sector::generate(std::uint32_t newSeed, bool keep)
{
    seed = newSeed;
    rng.seed(newSeed);
    tiles.clear();
    ship.parkDestinationMarker();
    missionDelay = 2;
    fog.reset();
    missionClock.restart();
    for (int& cell : spaceTiles) {
        cell = static_cast<int>(rng() % spaceTextureCount);
    }
    tiles.reserve(SectorGeometry::cellCount);
    for (int x = 0; x < SectorGeometry::columns; ++x) {
        for (int y = 0; y < SectorGeometry::rows; ++y) {
            tiles.emplace_back(x, y);
        }
    }
    ++layoutVersion;
    // With keep, the sector stops at the bare grid: there are no planets or asteroids, the ship
    // does not move, no jump is counted and no recap is shown.
    if (keep) return;

    generateMissions();
    generateTileTypes();
    ship.clearMissionMarkers();
    ship.setPosition(SectorGeometry::shipStart());
    ship.countJump();
    surroundings.updateClock();
    updateSectorMessage(true);
    displaySectorMessage();
}

bool Sector::isValidMissionTile(const Tile& tile) const
{
    const int x = tile.gridPosition.x;
    const int y = tile.gridPosition.y;
    // Column 0, five top-row cells, the top-right corner and (12, 6) never hold a planet. The
    // neighbour check below keeps planets from touching, diagonals included.
    if (x == 0) return false;
    if (y == 0 && (x >= 5 && x <= 9)) return false;
    if (y == 0 && x == 13) return false;
    if (x == 12 && y == 6) return false;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const int nx = x + dx;
            const int ny = y + dy;
            if (!SectorGeometry::isOnGrid(nx, ny)) continue;
            const std::size_t index = static_cast<std::size_t>(SectorGeometry::tileIndex(nx, ny));
            if (index < tiles.size() && tiles[index].isMission) return false;
        }
    }
    return true;
}

bool Sector::anyFreeValidCell() const
{
    return std::any_of(tiles.begin(), tiles.end(),
                       [this](const Tile& tile) { return !tile.isMission && isValidMissionTile(tile); });
}

namespace {

Mission* takeCandidate(std::vector<Mission*>& candidates, std::mt19937& rng)
{
    // Callers check that the list is non-empty; erasing the pick keeps one mission from going to
    // two planets.
    const std::size_t i = rng() % candidates.size();
    Mission* chosen = candidates[i];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    return chosen;
}

} // namespace

void Sector::placeMissionOnCell(Tile& tile, std::vector<Mission*>& story, std::vector<Mission*>& side,
                                const std::vector<Mission*>& events, bool& storyPlaced)
{
    while (tile.mission == nullptr) {
        // A roll of 0-2 asks for a story mission and 3-7 for a side mission, which is refused once
        // a story mission is in this sector. A roll of 8-9 asks for an event. An unsuitable roll
        // is rolled again, so the caller must ensure some list can supply a mission.
        const std::uint32_t roll = rng() % 10;
        if (roll <= 2) {
            if (story.empty()) continue;
            storyPlaced = true;
            tile.mission = takeCandidate(story, rng);
        } else if (roll <= 7) {
            if (side.empty() || storyPlaced) continue;
            tile.mission = takeCandidate(side, rng);
        } else {
            if (events.empty()) continue;
            // Events are not consumed. The index advances before use and wraps, so with three
            // events a fresh start gives 1, 2, 0, 1 and so on.
            ++eventMissionIndex;
            if (eventMissionIndex >= static_cast<int>(events.size()) || eventMissionIndex < 0) {
                eventMissionIndex = 0;
            }
            tile.mission = events[static_cast<std::size_t>(eventMissionIndex)];
        }
    }
    tile.placeMission(*tile.mission);
}

void Sector::generateMissions()
{
    const auto r = static_cast<std::int32_t>(rng());
    const int J = jumpsSinceLastMultiplanetSector;
    // Each sector in a row with fewer than two planets widens the range. With maxPlanets 2,
    // minPlanets 1 and J 3, m is 5: k of 0 or 1 gives one planet, and 2 to 4 give two. A negative
    // draw leaves a negative k, which takes minPlanets.
    const int m = maxPlanets + 1 + std::max(0, J - 1);
    const int k = m > 0 ? r % m : 0;
    const int planets = k < minPlanets ? minPlanets : k < maxPlanets ? k : maxPlanets;
    jumpsSinceLastMultiplanetSector = planets < 2 ? J + 1 : 0;

    const std::uint32_t next = missionManager.getNextStoryOrder();
    std::vector<Mission*> story;
    for (Mission& mission : missionManager.getCampaign().storyMissions) {
        if (!mission.isCompleted && mission.storyOrder == next) story.push_back(&mission);
    }
    // An emptied side list is refilled from the full one before candidates are taken.
    if (missionManager.getCampaign().sideMissions.empty()) {
        missionManager.getCampaign().sideMissions = missionManager.getCampaign().allSideMissions;
    }
    std::vector<Mission*> side;
    for (Mission& mission : missionManager.getCampaign().sideMissions) {
        if (!mission.isCompleted) side.push_back(&mission);
    }
    std::vector<Mission*> events;
    for (Mission& mission : missionManager.getCampaign().eventMissions) {
        // Every generation marks the event missions not completed again, so they can be replayed.
        mission.isCompleted = false;
        events.push_back(&mission);
    }

    bool storyPlaced = false;
    for (int placed = 0; placed < planets; ++placed) {
        // With no list able to supply a mission the rolls would never end: the sector keeps the
        // planets it has.
        const bool canSupply = !story.empty() || (!side.empty() && !storyPlaced) || !events.empty();
        if (!canSupply || !anyFreeValidCell()) {
            getStarlog() << "No mission is left to place on planet " << placed + 1 << " of " << planets
                         << "; the sector has " << placed << "." << std::endl;
            break;
        }
        std::size_t cell = 0;
        do {
            // Random cells are tried until one is free and valid; the anyFreeValidCell() check
            // above keeps this loop finite.
            cell = rng() % static_cast<std::uint32_t>(SectorGeometry::cellCount);
        } while (tiles[cell].isMission || !isValidMissionTile(tiles[cell]));
        placeMissionOnCell(tiles[cell], story, side, events, storyPlaced);
    }
}

void Sector::pickAsteroidPictures(Tile& tile)
{
    // A value is drawn even when there is no picture to pick, so that the draws after it, and
    // with them the rest of the sector, stay those of the seed.
    tile.asteroidBgDraw = rng();
    // Mission cells take no foreground draw, so the draws for later tiles depend on which cells
    // hold planets.
    if (!tile.isMission) {
        tile.asteroidFgDraw = rng();
    }
    showAsteroidPictures(tile);
}

void Sector::showAsteroidPictures(Tile& tile) const
{
    const auto pick = [](std::uint32_t draw, int count) {
        // The raw draws stay in the tile, so counts set later by setAsteroidPictureCounts() pick
        // the same pictures from them.
        return count > 0 ? static_cast<int>(draw % static_cast<std::uint32_t>(count)) : Tile::noPicture;
    };
    tile.asteroidBgPicture = pick(tile.asteroidBgDraw, asteroidBgCount);
    tile.asteroidFgPicture = tile.isMission ? Tile::noPicture : pick(tile.asteroidFgDraw, asteroidFgCount);
}

void Sector::generateTileTypes()
{
    // The seed shifts the noise window by 0 to 12 cells. With seed 27 the offset is 1, and cell
    // (3, 2) samples the noise at about (0.62, 0.46). A value above 0.2 makes the cell an asteroid
    // field.
    const std::uint32_t offset = seed % 13;
    for (Tile& tile : tiles) {
        const float u = static_cast<float>(offset + static_cast<std::uint32_t>(tile.gridPosition.x)) / 6.5f;
        const float v = static_cast<float>(offset + static_cast<std::uint32_t>(tile.gridPosition.y)) / 6.5f;
        if (perlin::noise(u, v, 0.0f) > 0.2f) {
            tile.tileSpeed = 1;
            pickAsteroidPictures(tile);
        }
    }
    // The cells (0, 2) and (0, 3) never slow the ship, whatever pictures they show.
    for (int y : {2, 3}) {
        const auto index = static_cast<std::size_t>(SectorGeometry::tileIndex(0, y));
        if (index < tiles.size()) tiles[index].tileSpeed = 0;
    }
}
