/*
 * Runs both image generators, then the contact sheet last, so it shows every image they wrote.
 */
#include "images/ImageAssets.h"

#include "images/ContactSheet.h"
#include "images/InterfaceImages.h"
#include "images/WorldImages.h"

void generateImages(const std::filesystem::path& assetDir)
{
    generateInterfaceImages(assetDir);
    generateWorldImages(assetDir);
    writeContactSheet(assetDir);
}
