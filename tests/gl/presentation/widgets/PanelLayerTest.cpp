// Fixed panels drawn as one layer against the same panels drawn as sprites, over text they
// frame: the pixels must be the same, through a scaled view as the game draws them.
#include "presentation/widgets/PanelLayer.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <gtest/gtest.h>

namespace {

// A 60 x 40 frame, 3 units thick with a translucent inner line, around a transparent window.
sf::Image frameImage()
{
    sf::Image image;
    image.create(60, 40, sf::Color(30, 120, 160, 255));
    for (unsigned y = 3; y < 37; ++y) {
        for (unsigned x = 3; x < 57; ++x) {
            const bool innerLine = x == 3 || x == 56 || y == 3 || y == 36;
            image.setPixel(x, y, innerLine ? sf::Color(200, 220, 90, 120) : sf::Color::Transparent);
        }
    }
    return image;
}

// A translucent panel with a gradient, and nothing transparent in its centre.
sf::Image tintImage()
{
    sf::Image image;
    image.create(24, 30);
    for (unsigned y = 0; y < 30; ++y) {
        for (unsigned x = 0; x < 24; ++x) {
            image.setPixel(x, y, sf::Color(static_cast<sf::Uint8>(10 * x), static_cast<sf::Uint8>(8 * y), 90, 235));
        }
    }
    return image;
}

// What lies beneath: stripes the frame's window must leave untouched.
void drawBackdrop(sf::RenderTarget& target)
{
    target.clear(sf::Color(15, 25, 15));
    for (int i = 0; i < 10; ++i) {
        sf::RectangleShape stripe({100, 3});
        stripe.setPosition(0, static_cast<float>(4 + 5 * i));
        stripe.setFillColor(sf::Color(0, static_cast<sf::Uint8>(100 + 15 * i), 0));
        target.draw(stripe);
    }
}

TEST(PanelLayer, MatchesThePanelsDrawnAsSpritesThroughAScaledView)
{
    sf::Texture frame;
    sf::Texture tint;
    ASSERT_TRUE(frame.loadFromImage(frameImage()));
    ASSERT_TRUE(tint.loadFromImage(tintImage()));
    const sf::Vector2f framePlace(3, 2);
    const sf::Vector2f tintPlace(66, 5);
    const PanelLayer layer({{&frame, framePlace}, {&tint, tintPlace}});

    sf::RenderTexture sprites;
    sf::RenderTexture layered;
    ASSERT_TRUE(sprites.create(200, 100));
    ASSERT_TRUE(layered.create(200, 100));
    const sf::View twice(sf::FloatRect(0, 0, 100, 50)); // two pixels a unit
    sprites.setView(twice);
    layered.setView(twice);

    drawBackdrop(sprites);
    for (const auto& [texture, place] : {std::pair{&frame, framePlace}, std::pair{&tint, tintPlace}}) {
        sf::Sprite sprite(*texture);
        sprite.setPosition(place);
        sprites.draw(sprite);
    }
    drawBackdrop(layered);
    layer.draw(layered);

    sprites.display();
    layered.display();
    const sf::Image expected = sprites.getTexture().copyToImage();
    const sf::Image actual = layered.getTexture().copyToImage();
    int differing = 0;
    for (unsigned y = 0; y < 100; ++y) {
        for (unsigned x = 0; x < 200; ++x) {
            differing += expected.getPixel(x, y) != actual.getPixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    // The frame's border was drawn and its window shows the stripes.
    EXPECT_EQ(actual.getPixel(7, 4), sf::Color(30, 120, 160));
    EXPECT_EQ(actual.getPixel(60, 21), sf::Color(0, 115, 0)); // unit (30, 10.5): the second stripe
}

} // namespace
