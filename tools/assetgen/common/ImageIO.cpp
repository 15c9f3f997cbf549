/*
 * Writes an SFML image below the asset folder, creating its parent folders first and throwing if
 * saving fails.
 */
#include "common/ImageIO.h"

#include <stdexcept>

void saveImage(const sf::Image& image, const std::filesystem::path& assetDir, const std::string& relativePath)
{
    const std::filesystem::path target = assetDir / relativePath;
    std::filesystem::create_directories(target.parent_path());
    if (!image.saveToFile(target.string())) {
        throw std::runtime_error("could not write " + target.string());
    }
}
