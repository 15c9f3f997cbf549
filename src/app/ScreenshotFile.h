#pragma once

#include <ctime>
#include <string>

namespace Qor {
// The file for a screenshot taken at `now`: folder + "farwatch-" + seconds + ".png"; when that
// name is taken (two shots in one second), "-1", "-2", ... is added so no shot replaces another.
std::string uniqueScreenshotPath(const std::string& folder, std::time_t now);
} // namespace Qor
