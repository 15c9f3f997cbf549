#pragma once

namespace sf {
class RenderTarget;
}

// Whatever shows a mission on screen. The mission manager brings the frame's text up to date
// (take-over, reveal, deaths, the closing line) and then lets the view draw it, so the two
// happen once per frame and in that order.
class MissionView {
public:
    virtual ~MissionView() = default;
    virtual void drawMission(sf::RenderTarget& target) = 0;
};
