/*
 * Computes the shuttle's seat positions with no textures: at most Mission::largestCrew seats, two
 * to a row from the given platform corner, the first three taking the leader, medic and engineer
 * roles.
 */
#include "screens/deploy/ShuttleSeats.h"

#include "missions/Mission.h"

#include <algorithm>

namespace ShuttleSeats {

std::vector<positionObject> layOut(std::uint32_t maxCrew, float x, float y)
{
    const std::uint32_t count = std::min(maxCrew, Mission::largestCrew);
    std::vector<positionObject> seats;
    seats.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Seat i goes in column i % 2 and row i / 2; with the defaults, seat 3 has its platform at
        // (483 + 62, 84 + 58) = (545, 142).
        const float column = static_cast<float>(i % 2);
        const float row = static_cast<float>(i / 2);
        const sf::Vector2f platform(x + kColumnStep * column, y + kRowStep * row);
        // A card dropped on the seat stands here: the platform's inside corner.
        positionObject seat(platform + sf::Vector2f(8.0f, -1.0f), false, false);
        seat.platformSprite.setOrigin(6.0f, 6.0f);
        seat.platformSprite.setPosition(platform);
        seat.nameTagSprite.setPosition(seat.position.x - 20.0f, seat.position.y + kNameTagOffsetY);
        seat.leaderSeat = i == 0;
        seat.medicSeat = i == 1;
        seat.engineerSeat = i == 2;
        seats.push_back(seat);
    }
    return seats;
}

} // namespace ShuttleSeats
