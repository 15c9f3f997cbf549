/*
 * Builds one InterfaceKit over assetDir, runs the five interface drawing groups against it in
 * turn, then prints how many images the kit saved and the elapsed steady-clock time.
 */
#include "images/InterfaceImages.h"

#include "interface/ImageGroups.h"
#include "interface/InterfaceKit.h"

#include <chrono>
#include <cstdio>

void generateInterfaceImages(const std::filesystem::path& assetDir)
{
    const auto start = std::chrono::steady_clock::now();
    InterfaceKit kit(assetDir);
    drawGeneralImages(kit);
    drawTitleImages(kit);
    drawCrewImages(kit);
    drawMissionImages(kit);
    drawShipImages(kit);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: %d interface images in %.2f s\n", kit.savedCount(), seconds);
}
