// The jump-recap popup over a generated sector's texts: drawn (kept as
// "screenshots/voyage/sector_recap.png"), left open by any click but one on its resume button,
// which closes it and gives the map's sector button its up picture again.
#include "voyage/SectorWindowScreen.h"

#include "gl/presentation/popups/PopupFixture.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/views/SharedViews.h"
#include "support/ButtonPoints.h"
#include "support/SectorWorld.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <filesystem>

namespace {

class SectorRecapPopupTest : public PopupTest {
protected:
    sf::Texture* texture(const std::string& key) { return TextureManager::getInstance()->getTexture(key); }
};

TEST_F(SectorRecapPopupTest, ShowsTheSectorsTextsAndClosesOnlyThroughResume)
{
    // Texts at the scale of a 1280 x 720 window, as the picture below is.
    rescale(2.0f);
    SharedViews::getInstance().rescale(1.0f, 2.0f);
    struct ViewsBack {
        ~ViewsBack() { SharedViews::getInstance().rescale(2.0f, 1.0f); }
    } viewsBack;
    SectorWorld world;
    world.sector.generate(123456789, false);
    ASSERT_EQ(world.surroundings.recaps.size(), 1u);
    const std::vector<std::string>& texts = world.surroundings.recaps[0];

    Button sectorButton;
    sectorButton.setTexture(*texture("mapscreen/button_sector.png_Down"));
    auto* popup = popups->replaceWindowScreen<SectorWindowScreen>(texts[0], texts[1], texts[2], texts[3], &sectorButton);
    EXPECT_FALSE(popup->closed);
    EXPECT_FALSE(popup->updateOnce);
    EXPECT_TRUE(popup->closable);
    EXPECT_EQ(popup->resumeButton.getPosition(), sf::Vector2f(62, 300));

    sf::RenderTexture target;
    ASSERT_TRUE(target.create(1280, 720));
    target.setView(view);
    target.clear(sf::Color(20, 24, 40));
    popup->draw(target);
    target.display();
    const sf::Image picture = target.getTexture().copyToImage();
    std::filesystem::create_directories("screenshots/voyage");
    ASSERT_TRUE(picture.saveToFile("screenshots/voyage/sector_recap.png"));
    // The amber jump log stands on the panel.
    bool amber = false;
    for (unsigned x = 146; x < 330 && !amber; ++x) {
        for (unsigned y = 412; y < 440 && !amber; ++y) {
            const sf::Color c = picture.getPixel(x, y);
            amber = c.r > 150 && c.g > 90 && c.g < 160 && c.b < 60;
        }
    }
    EXPECT_TRUE(amber) << "no amber text where the jump log stands";

    popup->handleInput(press({320, 180}), *window, view);
    popup->handleInput(press(centreOf(popup->resumeButton), sf::Mouse::Right), *window, view);
    EXPECT_FALSE(popup->closed);
    EXPECT_EQ(sectorButton.getSprite().getTexture(), texture("mapscreen/button_sector.png_Down"));

    popup->handleInput(press(centreOf(popup->resumeButton)), *window, view);
    EXPECT_TRUE(popup->closed);
    EXPECT_EQ(sectorButton.getSprite().getTexture(), texture("mapscreen/button_sector.png_Up"));
}

} // namespace
