// Draws the settings screen as a 1280 x 720 window shows it and keeps the picture in the build
// folder ("screenshots/settings.png", and with the text-mode list open), for a look by eye.
#include "SettingsScreenFixture.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <filesystem>

namespace {

bool hasLabelGreen(const sf::Image& image, sf::IntRect area)
{
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            const sf::Color c = image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (c.g > 200 && c.r < 80 && c.b < 80) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(SettingsScreenTest, ScreenshotShowsLabelsInGreenBesideTheirControls)
{
    build();
    const std::filesystem::path folder = std::filesystem::path(FARWATCH_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);

    const sf::Image closed = render(*menu);
    ASSERT_TRUE(closed.saveToFile((folder / "settings.png").string()));
    // "Fullscreen" at design (106, 130) and "Sound Volume" at (256, 202), two pixels per unit.
    EXPECT_TRUE(hasLabelGreen(closed, {212, 260, 80, 16}));
    EXPECT_TRUE(hasLabelGreen(closed, {512, 404, 100, 16}));
    // Nothing green where no label stands: the background left of the panel.
    EXPECT_FALSE(hasLabelGreen(closed, {20, 400, 120, 100}));

    const sf::Vector2f head = centreOf(menu->textModeDropdown->getDropdownButton());
    press(head.x, head.y);
    ASSERT_TRUE(menu->textModeDropdown->getExtended());
    const sf::Image open = render(*menu);
    ASSERT_TRUE(open.saveToFile((folder / "settings-text-mode-open.png").string()));
    // The open list's black box covers the "Text Speed" slider beneath it.
    const sf::FloatRect box = menu->textModeDropdown->getListBox().getGlobalBounds();
    const sf::Color inside = open.getPixel(static_cast<unsigned>((box.left + box.width - 4) * 2),
                                           static_cast<unsigned>((box.top + box.height - 3) * 2));
    EXPECT_EQ(inside, sf::Color::Black);
}

} // namespace
