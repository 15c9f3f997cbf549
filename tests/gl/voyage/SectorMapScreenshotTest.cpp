// Draws a played sector as the map shows it, with the fog shader and in plain mode, from the
// generated art: what the ship has seen is open, the rest lies under the fog, a detected planet's
// marker shows above it. The pictures stay in the build folder ("screenshots/voyage/*.png") for
// a look by eye.
#include "voyage/SectorView.h"

#include "presentation/text/TextManager.h"
#include "support/LogCapture.h"
#include "support/SectorWorld.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class SectorMapScreenshots : public ::testing::TestWithParam<bool> {
protected:
    SectorMapScreenshots()
    {
        TextManager::getInstance();
        // Pictures the generated art has.
        const char* const pictures[] = {"gas_giant.png", "ice_moon.png", "spacestation.png", "lava_world.png"};
        std::size_t next = 0;
        for (std::vector<Mission>* list : {&world.campaign.storyMissions, &world.campaign.allSideMissions,
                                           &world.campaign.sideMissions, &world.campaign.eventMissions}) {
            for (Mission& mission : *list) mission.details["Image file"] = pictures[next++ % 4];
        }
        target.create(1280, 720);
        target.setView(sf::View(sf::FloatRect(0, 0, 640, 360)));
    }

    // A flight from the start point to the lower left, over the two planets of this seed.
    void play()
    {
        world.sector.generate(555010, false); // planets on (4, 3) and (6, 4)
        for (float t = 0; t <= 1.0f; t += 0.02f) {
            world.ship.setPosition({315 - 230 * t, 160 + 120 * t});
            world.sector.update(50000);
        }
    }

    sf::Image render(SectorView& view, bool withFog)
    {
        target.clear(sf::Color::Magenta);
        view.drawBackground(target);
        sf::CircleShape ship(6);
        ship.setOrigin(6, 6);
        ship.setFillColor(sf::Color(240, 240, 240));
        ship.setPosition(world.ship.getPosition());
        target.draw(ship);
        view.drawForeground(target);
        if (withFog) view.drawFog(target, nullptr, false);
        target.display();
        return target.getTexture().copyToImage();
    }

    static sf::Color at(const sf::Image& image, float x, float y)
    {
        return image.getPixel(static_cast<unsigned>(x * 2), static_cast<unsigned>(y * 2));
    }

    SectorWorld world;
    sf::RenderTexture target;
};

TEST_P(SectorMapScreenshots, FogCoversWhatTheShipHasNotSeen)
{
    const bool shader = GetParam();
    LogCapture log;
    SectorView view(world.sector, shader);
    ASSERT_EQ(world.sector.fog.shaderMode(), shader);
    EXPECT_EQ(log.contains("Shader Warning: Is not using ShaderFOW"), !shader);
    play();

    const sf::Image open = render(view, false);
    const sf::Image fogged = render(view, true);
    std::filesystem::create_directories("screenshots/voyage");
    ASSERT_TRUE(fogged.saveToFile(std::string("screenshots/voyage/sector_") + (shader ? "shader" : "plain") + ".png"));

    // Along the course the picture is the open map; far from it the fog hides it.
    EXPECT_EQ(at(fogged, 200, 220), at(open, 200, 220));
    EXPECT_EQ(at(fogged, 315, 165), at(open, 315, 165));
    int hidden = 0;
    for (float x = 500; x < 640; x += 10) {
        for (float y = 30; y < 120; y += 10) hidden += at(fogged, x, y) != at(open, x, y) ? 1 : 0;
    }
    EXPECT_GT(hidden, 100) << "the far corner lies under the fog";
    if (!shader) EXPECT_EQ(at(fogged, 620, 20), sf::Color::Black);

    // The planet on (6, 4) was detected on the way: its marker shows above the fog.
    const Tile& planet = world.sector.tiles[static_cast<std::size_t>(SectorGeometry::tileIndex(6, 4))];
    ASSERT_TRUE(planet.isMission);
    EXPECT_TRUE(planet.shouldDrawNameText);
}

TEST_P(SectorMapScreenshots, ANewSectorRebuildsThePicturesAndTheFog)
{
    SectorView view(world.sector, GetParam());
    play();
    const sf::Image before = render(view, true);
    world.sector.generate(13, false);
    const sf::Image after = render(view, true);
    // Everything is unexplored again but the ship's own surroundings after one step.
    world.sector.update(50000);
    const sf::Image stepped = render(view, true);
    EXPECT_NE(at(after, 200, 220), at(before, 200, 220)) << "the old course is fogged again";
    EXPECT_EQ(at(stepped, 316, 161), at(render(view, false), 316, 161)) << "the fog lifts around the ship";
}

INSTANTIATE_TEST_SUITE_P(FogModes, SectorMapScreenshots, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Shader" : "Plain"; });

} // namespace
