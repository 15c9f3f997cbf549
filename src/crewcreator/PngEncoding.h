#pragma once

#include <SFML/Graphics/Image.hpp>

#include <optional>
#include <string>

// The bytes of a PNG file of `image`. The image library writes PNG only to files, so the picture
// passes through "CharTemp.png" in `tempFolder` (which ends in "/"): removed before, so that an
// older picture can never be taken for this one, and removed after. Nothing for an empty image
// or when the file cannot be written or read back.
std::optional<std::string> encodePng(const sf::Image& image, const std::string& tempFolder);
