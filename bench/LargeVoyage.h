#pragma once

// A running game at its largest, as the benchmarks of saving, Continue and the map's first frame
// want it: a long upgrade log, 200 mission markers over the map and a fully explored fog.

#include "voyage/FogOfWar.h"
#include "voyage/Ship.h"

#include <string>

inline void makeVoyageLarge(Ship& ship, FogOfWar& fog)
{
    for (int i = 0; i < 2000; ++i) {
        ship.upgradeLog.push_back("Sensors +0.25: a relay found in the wreck of jump " + std::to_string(i));
    }
    for (int i = 0; i < 200; ++i) {
        ship.missionMarkers.emplace_back("Marker " + std::to_string(i),
                                         sf::Vector2f(20.0f + static_cast<float>(i % 20) * 30.0f,
                                                      20.0f + static_cast<float>(i / 20) * 30.0f));
    }
    for (std::size_t vertex = 0; vertex < FogOfWar::vertexCount; ++vertex) {
        fog.restore(vertex, 0);
    }
}
