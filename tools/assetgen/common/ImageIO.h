#pragma once

#include <SFML/Graphics/Image.hpp>

#include <filesystem>
#include <string>

// Saves `image` as assetDir/relativePath (PNG or JPEG by extension), creating the folders.
// Throws std::runtime_error naming the path when the file cannot be written.
void saveImage(const sf::Image& image, const std::filesystem::path& assetDir, const std::string& relativePath);
