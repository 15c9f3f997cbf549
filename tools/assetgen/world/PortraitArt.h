#pragma once

#include <filesystem>

// The crew portraits (general/character_related/characters/) and the origin badges
// (general/character_related/character_origin/).
void writePortraits(const std::filesystem::path& assetDir);
void writeOriginBadges(const std::filesystem::path& assetDir);
