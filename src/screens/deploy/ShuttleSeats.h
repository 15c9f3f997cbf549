#pragma once

#include "presentation/widgets/PositionObject.h"

#include <cstdint>
#include <vector>

// The deployment screen's shuttle: one seat per crew place the mission offers, two to a row. The
// first three seats carry the roles (leader, medic, engineer); any further seat is a plain one.
// Positions only (no textures), so the layout is the same with or without a display.
namespace ShuttleSeats {

// Where the deployment screen lays its shuttle out: the first seat's platform.
constexpr float kLeft = 483.0f;
constexpr float kTop = 84.0f;
// Steps between the two seats of a row and between rows.
constexpr float kColumnStep = 62.0f;
constexpr float kRowStep = 58.0f;
// The name plate's drop below a seat.
constexpr float kNameTagOffsetY = 28.0f;

// `maxCrew` seats from the platform corner (x, y), each free, unlocked and empty. More seats than
// the largest crew never fit beside the roster, so a larger count gives the largest crew's seats.
std::vector<positionObject> layOut(std::uint32_t maxCrew, float x = kLeft, float y = kTop);

} // namespace ShuttleSeats
