#pragma once

#include "settings/VideoModeSource.h"

#include <optional>
#include <string>
#include <vector>

// The resolution list of the settings screen and the checks of a saved window size. Pure rules
// over a VideoModeSource, so any monitor can be simulated.
namespace ResolutionRules {

// The window size the game falls back to, and that the list always offers.
inline constexpr ScreenSize kDefaultResolution{1280, 720};
// Smaller windows are set back to this size, so a saved size below it is not usable.
inline constexpr ScreenSize kSmallestWindow{640, 360};

// "1280 x 720".
std::string entryFor(ScreenSize size);

// "W x H" read back as a number, one character and a number; none when that fails.
std::optional<ScreenSize> parseEntry(const std::string& entry);

struct ResolutionList {
    std::vector<std::string> entries;
    // The index of the entry for the default resolution.
    int defaultIndex = -1;
};

// One entry per distinct fullscreen size, in the system's order, with the default resolution
// appended when no mode has that size; so the list is never empty.
ResolutionList buildList(const std::vector<ScreenSize>& fullscreenModes);

struct SavedResolution {
    ScreenSize size;
    bool fullscreen = false;
};

// Whether a saved window size can be used: it is one of the listed sizes, or (windowed) it fits
// the desktop, or (fullscreen) the system accepts it as a mode. A size made valid by the last two
// tests is appended to `entries`. Sizes below the smallest window are never valid.
bool validate(const SavedResolution& saved, std::vector<std::string>& entries, const VideoModeSource& modes);

// What an unusable saved size becomes: fullscreen at the desktop size when that size is listed,
// otherwise windowed at the default resolution (logged).
SavedResolution fallback(const std::vector<std::string>& entries, const VideoModeSource& modes);

// The index of the first entry equal to `entry`, or -1.
int indexOf(const std::vector<std::string>& entries, const std::string& entry);

} // namespace ResolutionRules
