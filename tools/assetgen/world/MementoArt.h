#pragma once

#include <filesystem>

// The memento pictures and card backgrounds (mementos/images/), the experience mementos included.
void writeMementoPictures(const std::filesystem::path& assetDir);
