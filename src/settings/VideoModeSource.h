#pragma once

#include <vector>

// The screen sizes the system offers, asked through one small interface so that the settings
// can be tested against any monitor (Xvfb offers a single mode).
struct ScreenSize {
    unsigned width = 0;
    unsigned height = 0;
    bool operator==(const ScreenSize&) const = default;
};

class VideoModeSource {
public:
    virtual ~VideoModeSource() = default;
    // Every fullscreen mode, in the system's order (a size may repeat at other depths).
    virtual std::vector<ScreenSize> fullscreenModes() const = 0;
    // The desktop's current size.
    virtual ScreenSize desktopMode() const = 0;
    // Whether a fullscreen window of this size at 32 bits per pixel can be made.
    virtual bool isValidFullscreen(ScreenSize size) const = 0;
};

// The real answers, from SFML's video-mode queries.
class SfmlVideoModeSource : public VideoModeSource {
public:
    std::vector<ScreenSize> fullscreenModes() const override;
    ScreenSize desktopMode() const override;
    bool isValidFullscreen(ScreenSize size) const override;
};
