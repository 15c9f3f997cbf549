#pragma once

#include "world/Canvas.h"

// How the Duvi looks in one picture.
struct ShipPose {
    float centreX = 0.f;   // canvas position of the hull's middle
    float centreY = 0.f;
    float length = 36.f;   // nose to nozzles, in pixels
    float angle = 0.f;     // radians; 0 = flying toward −x (nose on the left)
    float flame = 0.f;     // exhaust length in hull lengths (0 = engines cold)
    float flicker = 0.f;   // 0..1, varies the flame between animation frames
    float lights = 1.f;    // 1 = every window lit, 0 = a dark hull
    float damage = 0.f;    // 0..1: gaps, scorch marks and missing plates
};

// Paints the colony ship Duvi: command module and bridge, the cryo drum, seed vault, docked shuttle,
// engine block with two nacelles, and (when flame > 0) its exhaust.
void paintShip(Canvas& canvas, const ShipPose& pose);
