#pragma once

#include <filesystem>

// Writes one PNG beside the asset folder (assetDir/../contact-sheet.png) showing every PNG and JPEG
// of the folder, sorted by path, each with its path printed under it; images larger than a cell are
// scaled down, small ones enlarged by a whole factor so that their pixels stay visible.
void writeContactSheet(const std::filesystem::path& assetDir);

// Where writeContactSheet puts the sheet for this asset folder.
std::filesystem::path contactSheetPath(const std::filesystem::path& assetDir);
