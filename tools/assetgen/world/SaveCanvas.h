/*
 * Converts a canvas to an image and writes it under the asset directory at the given relative
 * path.
 */
#pragma once

#include "common/ImageIO.h"
#include "world/Canvas.h"

#include <filesystem>
#include <string>

inline void saveCanvas(const Canvas& canvas, const std::filesystem::path& assetDir, const std::string& relativePath)
{
    saveImage(canvas.toImage(), assetDir, relativePath);
}
