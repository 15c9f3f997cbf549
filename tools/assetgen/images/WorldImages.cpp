/*
 * Writes the world art into assetDir by calling seven writers in a fixed order, each given only
 * the directory, then prints the elapsed steady-clock time; unlike the interface step it reports
 * no image count.
 */
#include "images/WorldImages.h"

#include "world/AchievementArt.h"
#include "world/MapArt.h"
#include "world/MementoArt.h"
#include "world/PlanetArt.h"
#include "world/PortraitArt.h"
#include "world/SceneArt.h"

#include <chrono>
#include <cstdio>

void generateWorldImages(const std::filesystem::path& assetDir)
{
    const auto start = std::chrono::steady_clock::now();
    writeMapArt(assetDir);
    writePlanetPictures(assetDir);
    writePortraits(assetDir);
    writeOriginBadges(assetDir);
    writeMementoPictures(assetDir);
    writeScenes(assetDir);
    writeAchievementIcons(assetDir);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: world images in %.2f s\n", seconds);
}
