#pragma once

#include <filesystem>

void writeContactSheet(const std::filesystem::path& assetDir);
