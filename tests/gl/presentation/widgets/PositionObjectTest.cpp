// The seat record: a new seat is empty and plain, and copies keep every field.
#include "presentation/widgets/PositionObject.h"

#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Seat, NewSeatIsEmptyWithNoRole)
{
    // The constructor takes the position, the occupied flag and the locked flag; occupant and
    // nameTextId start at -1, and every role flag starts false.
    const positionObject seat(sf::Vector2f(120.0f, 80.0f), false, false);
    EXPECT_EQ(seat.occupant, -1);
    EXPECT_EQ(seat.nameTextId, -1);
    EXPECT_EQ(seat.position, sf::Vector2f(120.0f, 80.0f));
    EXPECT_FALSE(seat.occupied);
    EXPECT_FALSE(seat.locked);
    EXPECT_FALSE(seat.engineerSeat);
    EXPECT_FALSE(seat.medicSeat);
    EXPECT_FALSE(seat.leaderSeat);
    EXPECT_EQ(seat.platformSprite.getTexture(), nullptr);

    const positionObject flagged(sf::Vector2f(0.0f, 0.0f), true, true);
    EXPECT_TRUE(flagged.occupied);
    EXPECT_TRUE(flagged.locked);
}

// Twenty emplace_backs after the first push force reallocations, so the first seat is relocated
// several times. The textures are default-constructed because only their addresses are compared.
TEST(Seat, CopiesKeepFlagsTextsAndSpriteTexturesAsTheVectorGrows)
{
    const sf::Texture platform;
    const sf::Texture nameTag;
    std::vector<positionObject> seats;
    positionObject first(sf::Vector2f(10.0f, 20.0f), false, false);
    first.occupant = 3;
    first.occupied = true;
    first.medicSeat = true;
    first.nameTextId = 17;
    first.platformSprite.setTexture(platform);
    first.nameTagSprite.setTexture(nameTag);
    seats.push_back(first);
    for (int i = 0; i < 20; ++i) {
        seats.emplace_back(sf::Vector2f(static_cast<float>(i), 0.0f), false, false);
    }

    // The reference is taken after all the insertions, so no reallocation can invalidate it.
    const positionObject& moved = seats.front();
    EXPECT_EQ(moved.occupant, 3);
    EXPECT_TRUE(moved.occupied);
    EXPECT_TRUE(moved.medicSeat);
    EXPECT_FALSE(moved.leaderSeat);
    EXPECT_EQ(moved.nameTextId, 17);
    EXPECT_EQ(moved.position, sf::Vector2f(10.0f, 20.0f));
    // The sprites still point at the original textures after the seat was relocated.
    EXPECT_EQ(moved.platformSprite.getTexture(), &platform);
    EXPECT_EQ(moved.nameTagSprite.getTexture(), &nameTag);
}

} // namespace
