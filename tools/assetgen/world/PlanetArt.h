#pragma once

#include <filesystem>

// The planet and station pictures of the sector map (mapscreen/planets/).
void writePlanetPictures(const std::filesystem::path& assetDir);
