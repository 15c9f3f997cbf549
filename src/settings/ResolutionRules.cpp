/*
 * Formats and parses the "W x H" dropdown entries, builds the deduplicated resolution list from
 * the fullscreen modes, and judges a saved window size against that list and the VideoModeSource.
 * validate and fallback both work on the entries buildList produced, and validate may append one
 * entry to them. Every lookup is an exact text match on the formatted entry, so entryFor's format
 * ties all of them together.
 */
#include "settings/ResolutionRules.h"

#include "platform/LoggerManager.h"

#include <algorithm>
#include <sstream>

namespace ResolutionRules {

std::string entryFor(ScreenSize size)
{
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

std::optional<ScreenSize> parseEntry(const std::string& entry)
{
    // The separator is any single non-space character, so "1280x720" and "1280 x 720" both parse;
    // text after the height is ignored.
    std::istringstream stream(entry);
    unsigned width = 0;
    unsigned height = 0;
    char separator = 0;
    if (!(stream >> width >> separator >> height)) {
        return std::nullopt;
    }
    return ScreenSize{width, height};
}

int indexOf(const std::vector<std::string>& entries, const std::string& entry)
{
    const auto found = std::find(entries.begin(), entries.end(), entry);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

ResolutionList buildList(const std::vector<ScreenSize>& fullscreenModes)
{
    ResolutionList list;
    const std::string defaultEntry = entryFor(kDefaultResolution);
    for (const ScreenSize& mode : fullscreenModes) {
        const std::string entry = entryFor(mode);
        if (indexOf(list.entries, entry) >= 0) {
            continue; // the same size at another depth or refresh rate
        }
        list.entries.push_back(entry);
        if (entry == defaultEntry) {
            list.defaultIndex = static_cast<int>(list.entries.size()) - 1;
        }
    }
    // No mode had 1280 x 720, so it goes last: modes 1920x1080 at 60 Hz and at 75 Hz give [1920 x
    // 1080, 1280 x 720] with defaultIndex 1.
    if (list.defaultIndex < 0) {
        list.entries.push_back(defaultEntry);
        list.defaultIndex = static_cast<int>(list.entries.size()) - 1;
    }
    return list;
}

bool validate(const SavedResolution& saved, std::vector<std::string>& entries, const VideoModeSource& modes)
{
    const ScreenSize size = saved.size;
    // This check comes before the list lookup, so even a listed size is rejected when either side
    // is too small; 800 x 300 fails on its height.
    if (size.width < kSmallestWindow.width || size.height < kSmallestWindow.height) {
        return false;
    }
    const std::string entry = entryFor(size);
    if (indexOf(entries, entry) >= 0) {
        return true;
    }
    bool usable = false;
    // A windowed size only has to fit the desktop on both sides; a fullscreen size must be a mode
    // the source accepts.
    if (!saved.fullscreen) {
        const ScreenSize desktop = modes.desktopMode();
        usable = size.width <= desktop.width && size.height <= desktop.height;
    } else {
        usable = modes.isValidFullscreen(size);
    }
    if (usable) {
        entries.push_back(entry);
    }
    return usable;
}

SavedResolution fallback(const std::vector<std::string>& entries, const VideoModeSource& modes)
{
    const ScreenSize desktop = modes.desktopMode();
    if (indexOf(entries, entryFor(desktop)) >= 0) {
        return {desktop, true};
    }
    getStarlog() << "Saved resolution is not valid! Defaulting to windowed mode at " << kDefaultResolution.width << "x"
                 << kDefaultResolution.height << std::endl;
    return {kDefaultResolution, false};
}

} // namespace ResolutionRules
