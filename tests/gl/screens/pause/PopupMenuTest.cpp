// The pause menu: its panel and five buttons, the keyboard order, Save offered only when the
// game says so (dimmed and dead otherwise), the resume press image, and what the frame shows.
#include "support/MenuScreenFixture.h"

#include "screens/pause/PopupMenu.h"
#include "presentation/resources/TextureManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using menus_test::MenuScreenTest;
using menus_test::Rgb;
using menus_test::rgbAt;

// Tests compare texture pointers, so this returns the registry's own texture for a key such as a
// sheet name with "_UP" or "_DOWN" appended.
sf::Texture* registryTexture(const std::string& key)
{
    return TextureManager::getInstance()->getTexture(key);
}

// Ties a menu button, by member pointer, to its sheet name and the top-left position it must have
// in design units.
struct PopupButton {
    Button PopupMenu::*member;
    const char* sheet;
    sf::Vector2f position;
};

// Listed in the menu's keyboard order; Resume alone sits at x 288, the other four at x 295.
const std::vector<PopupButton> kPopupButtons = {
    {&PopupMenu::saveButton, "menu_popup/button_savegame.png", {295.0f, 146.0f}},
    {&PopupMenu::optionsButton, "title_screen/button_options.png", {295.0f, 174.0f}},
    {&PopupMenu::deedsButton, "title_screen/button_deeds.png", {295.0f, 198.0f}},
    {&PopupMenu::mainMenuButton, "menu_popup/button_mainmenu.png", {295.0f, 222.0f}},
    {&PopupMenu::resumeButton, "menu_popup/button_resume.png", {288.0f, 257.0f}},
};

using PauseMenu = MenuScreenTest;

TEST_F(PauseMenu, PanelAndButtonsStandWhereThePlayerLooks)
{
    // A menu built here rather than the shared instance, so each test starts from a fresh one.
    PopupMenu menu;
    EXPECT_EQ(menu.blackout.getPosition(), sf::Vector2f(0.0f, 0.0f));
    EXPECT_EQ(menu.blackout.getTexture(), registryTexture("menu_popup/blackout_wholescreen.png"));
    EXPECT_EQ(menu.menuPanel.getPosition(), sf::Vector2f(254.0f, 83.0f));
    EXPECT_EQ(menu.menuPanel.getTexture(), registryTexture("menu_popup/menu.png"));
    for (const PopupButton& expected : kPopupButtons) {
        const Button& button = menu.*expected.member;
        SCOPED_TRACE(expected.sheet);
        EXPECT_EQ(button.getPosition(), expected.position);
        EXPECT_EQ(button.getSprite().getTexture(), registryTexture(std::string(expected.sheet) + "_UP"));
    }
}

TEST_F(PauseMenu, KeyboardOrderIsSaveOptionsDeedsMainMenuResume)
{
    PopupMenu menu;
    const std::vector<FocusableUI*> expected = {&menu.saveButton, &menu.optionsButton, &menu.deedsButton,
                                                &menu.mainMenuButton, &menu.resumeButton};
    EXPECT_EQ(menu.focusList, expected);
    EXPECT_EQ(menu.focusIndex, 0u);
}

TEST_F(PauseMenu, SaveIsDimmedAndDeadUntilTheGameOffersIt)
{
    PopupMenu menu;
    // A point 20 right of and 10 below Save's top-left, inside Save, so only availability decides
    // whether it hits.
    const sf::Vector2f onSave(295.0f + 20.0f, 146.0f + 10.0f);
    EXPECT_FALSE(menu.isSaveAvailable());
    EXPECT_FALSE(menu.saveButton.isClicked(onSave.x, onSave.y));
    EXPECT_EQ(menu.saveButton.getSprite().getColor(), sf::Color(255, 255, 255, 127));

    menu.setSaveAvailable(true);
    EXPECT_TRUE(menu.isSaveAvailable());
    EXPECT_TRUE(menu.saveButton.isClicked(onSave.x, onSave.y));
    EXPECT_EQ(menu.saveButton.getSprite().getColor(), sf::Color(255, 255, 255, 255));

    menu.setSaveAvailable(false);
    EXPECT_FALSE(menu.saveButton.isClicked(onSave.x, onSave.y));
    EXPECT_EQ(menu.saveButton.getSprite().getColor(), sf::Color(255, 255, 255, 127));

    // The other four act whatever Save does.
    for (const PopupButton& entry : kPopupButtons) {
        // Member pointers compare equal only for the same member, which skips Save alone.
        if (entry.member == &PopupMenu::saveButton) {
            continue;
        }
        EXPECT_TRUE((menu.*entry.member).isClicked(entry.position.x + 10.0f, entry.position.y + 10.0f))
            << entry.sheet;
    }
}

TEST_F(PauseMenu, AClickBesideTheButtonsHitsNone)
{
    PopupMenu menu;
    menu.setSaveAvailable(true);
    // Each miss tests one edge: (294, 150) is one unit left of Save's x of 295, (320, 172) lies
    // between Save at 146 and Options at 174, (320, 250) between Main Menu at 222 and Resume at
    // 257.
    const sf::Vector2f misses[] = {{100.0f, 100.0f}, {294.0f, 150.0f}, {320.0f, 250.0f}, {320.0f, 172.0f}};
    for (const sf::Vector2f& point : misses) {
        for (const PopupButton& entry : kPopupButtons) {
            EXPECT_FALSE((menu.*entry.member).isClicked(point.x, point.y))
                << entry.sheet << " at " << point.x << "," << point.y;
        }
    }
}

TEST_F(PauseMenu, ResumeShowsItsPressedImageAndNothingElseChanges)
{
    PopupMenu menu;
    // Resume is the only button given a callback of its own; the loop below checks that the other
    // four have none.
    ASSERT_TRUE(menu.resumeButton.callback);
    for (const PopupButton& entry : kPopupButtons) {
        if (entry.member != &PopupMenu::resumeButton) {
            EXPECT_FALSE((menu.*entry.member).callback) << entry.sheet;
        }
    }
    // Calling the callback directly shows its one visible effect, Resume's down image, with no
    // input event needed.
    menu.resumeButton.callback();
    EXPECT_EQ(menu.resumeButton.getSprite().getTexture(), registryTexture("menu_popup/button_resume.png_DOWN"));
    EXPECT_EQ(menu.saveButton.getSprite().getTexture(), registryTexture("menu_popup/button_savegame.png_UP"));

    // An opener puts the up image back before showing the menu again.
    menu.resumeButton.setTexture(*registryTexture("menu_popup/button_resume.png_UP"));
    EXPECT_EQ(menu.resumeButton.getSprite().getTexture(), registryTexture("menu_popup/button_resume.png_UP"));
}

TEST_F(PauseMenu, OneMenuForTheWholeRun)
{
    // Two calls must give the same pointer, so every caller shares one menu.
    PopupMenu* first = PopupMenu::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PopupMenu::getInstance(), first);
}

TEST_F(PauseMenu, FrameShowsTheMenuOverTheScreenWithSaveHalfTransparent)
{
    PopupMenu menu;
    const sf::Color under(200, 40, 40);

    target.clear(under);
    menu.setSaveAvailable(true);
    menu.draw(target);
    const sf::Image offered = keepFrame("pause_menu_save_offered");

    target.clear(under);
    menu.setSaveAvailable(false);
    menu.draw(target);
    const sf::Image dimmed = keepFrame("pause_menu");

    // Outside the panel the blackout darkens the screen under it.
    const Rgb outside = rgbAt(dimmed, 40, 40);
    // The screen under the menu was cleared to red 200, so a smaller red at (40, 40) means the
    // blackout was drawn over it.
    EXPECT_LT(outside.r, 200);

    // Save's pixels differ between the two frames; the options button's do not.
    int saveDiffers = 0;
    int optionsDiffers = 0;
    // The target holds two pixels per design unit, so Save's top at 146 becomes row 292; sampling
    // every second pixel from 4 to 40 rows and 4 to 96 columns in gives 18 by 46, 828 samples.
    for (unsigned int y = 146 * 2 + 4; y < 146 * 2 + 40; y += 2) {
        for (unsigned int x = 295 * 2 + 4; x < 295 * 2 + 96; x += 2) {
            const Rgb a = rgbAt(offered, x, y);
            const Rgb b = rgbAt(dimmed, x, y);
            saveDiffers += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
            // Adding 56 pixels moves down 28 design units, from Save's 146 to Options at 174, so
            // the same grid samples Options.
            const Rgb c = rgbAt(offered, x, y + 56);
            const Rgb d = rgbAt(dimmed, x, y + 56);
            optionsDiffers += (c.r != d.r || c.g != d.g || c.b != d.b) ? 1 : 0;
        }
    }
    // Of Save's 828 samples, more than 100 must change with its alpha, while none of Options' may.
    EXPECT_GT(saveDiffers, 100);
    EXPECT_EQ(optionsDiffers, 0);
}

} // namespace
