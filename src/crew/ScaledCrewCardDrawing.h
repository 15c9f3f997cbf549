#pragma once

#include "crew/CrewCardDrawing.h"

#include <memory>

class CharacterManager;

// A screen's crew drawing at the window's current scale: made again whenever the scale has
// changed since the last frame, so names and details are always rasterised at their real size.
class ScaledCrewCardDrawing {
public:
    explicit ScaledCrewCardDrawing(CharacterManager& crew) : crew(crew) {}

    // The drawing for `pixelsPerUnit` (the text registry's scale now).
    CrewCardDrawing& at(float pixelsPerUnit)
    {
        if (!drawing || scale != pixelsPerUnit) {
            drawing = std::make_unique<CrewCardDrawing>(crew, pixelsPerUnit);
            scale = pixelsPerUnit;
        }
        return *drawing;
    }

private:
    CharacterManager& crew;
    std::unique_ptr<CrewCardDrawing> drawing;
    float scale = 0;
};
