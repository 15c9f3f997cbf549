/*
 * Finds the first free name: with farwatch-100.png taken, farwatch-100-1.png is tried, then -2,
 * until no file exists.
 */
#include "app/ScreenshotFile.h"

#include <filesystem>

namespace Qor {

std::string uniqueScreenshotPath(const std::string& folder, std::time_t now)
{
    const std::string stem = folder + "farwatch-" + std::to_string(static_cast<long long>(now));
    std::string path = stem + ".png";
    for (int n = 1; std::filesystem::exists(path); ++n) {
        path = stem + "-" + std::to_string(n) + ".png";
    }
    return path;
}

} // namespace Qor
