#pragma once

#include "world/Canvas.h"

#include <cstdint>

// What covers a world's surface; each kind has its own surface recipe.
enum class Surface {
    Rocky,   // cratered stone
    Ice,     // white plains with blue cracks
    Bands,   // gas giant: latitude bands with storms
    Lava,    // dark crust with glowing cracks
    Ocean,   // water with islands and clouds
    Desert,  // dunes and mesas
    Jungle,  // green continents, thick clouds
    Swamp,   // murky green-brown mottling and mist
    Crystal, // facets that catch light
    Dying,   // Earth in the Emberfall: brown land, grey seas, fires and smoke
    Twilight, // tidally locked: burnt day side, living ring, frozen night side
    Ruin,    // grey world with dead cities
};

struct PlanetLook {
    Surface surface = Surface::Rocky;
    Rgba low = rgb(70, 60, 55);    // dark surface tone
    Rgba mid = rgb(120, 105, 90);  // main surface tone
    Rgba high = rgb(190, 175, 150); // light surface tone
    Rgba atmosphere = rgb(120, 170, 255);
    float atmosphereStrength = 0.f; // 0 = airless
    std::uint32_t seed = 1;
    float rotation = 0.f;      // turns the surface (radians)
    float featureScale = 3.f;  // noise cells across the disc
    float lightX = -0.62f;     // light direction (toward the light), normalised by the painter
    float lightY = -0.48f;
    float ambient = 0.06f;
    bool ring = false;
    Rgba ringColour = rgb(200, 180, 140);
    float ringTilt = 0.28f;     // ring ellipse height / width
    float ringInner = 1.35f;    // ring radii in planet radii
    float ringOuter = 2.0f;
    float ringAngle = -0.35f;   // tilt of the ring plane on screen (radians)
    bool nightLights = false;   // city lights on the dark side
    Rgba nightLightColour = rgb(255, 200, 110);
    float dither = 1.f;         // strength of the ordered-dither banding of the light
};

// Paints a lit sphere of radius r centred on (cx, cy), with atmosphere halo and ring if asked.
void paintPlanet(Canvas& canvas, float cx, float cy, float r, const PlanetLook& look);
