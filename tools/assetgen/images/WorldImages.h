/*
 * Declares the single entry point that writes all world art.
 */
#pragma once

#include <filesystem>

void generateWorldImages(const std::filesystem::path& assetDir);
