// The display tests rely on an OpenGL context under Xvfb; this one fails loudly, with a clear
// message, when the environment cannot give one, instead of letting every other test fail obscurely.
#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

TEST(DisplayEnvironment, RendersIntoAnOffscreenTarget)
{
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(8, 8)) << "no OpenGL context: run display tests under xvfb-run";
    target.clear(sf::Color(185, 128, 0));
    target.display();
    const sf::Image pixels = target.getTexture().copyToImage();
    EXPECT_EQ(pixels.getPixel(3, 3), sf::Color(185, 128, 0));
}
