#pragma once

#include <filesystem>

void generateInterfaceImages(const std::filesystem::path& assetDir);
