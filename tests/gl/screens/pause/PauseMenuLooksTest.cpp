// The pause menu over a running voyage as the player meets it again and again: whatever was
// pressed the last time it was open (Resume, Save, Deeds), and whether it opens over the map or
// over the Deeds screen reached from it, every button shows its resting look and Save is as
// bright as its offer.
#include "support/GameScreenFixture.h"

#include "core/GameState.h"
#include "presentation/resources/TextureManager.h"
#include "screens/achievements/AchievementScreen.h"
#include "voyage/Voyage.h"
#include "screens/pause/PopupMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace {

struct MenuButton {
    Button PopupMenu::*member;
    const char* sheet;
};

const MenuButton kButtons[] = {
    {&PopupMenu::saveButton, "menu_popup/button_savegame.png"},
    {&PopupMenu::optionsButton, "title_screen/button_options.png"},
    {&PopupMenu::deedsButton, "title_screen/button_deeds.png"},
    {&PopupMenu::mainMenuButton, "menu_popup/button_mainmenu.png"},
    {&PopupMenu::resumeButton, "menu_popup/button_resume.png"},
};

class PauseMenuLooks : public GameScreenTest {
protected:
    void SetUp() override
    {
        GameScreenTest::SetUp();
        enlist({"mira", "oren", "kesh"});
        game->beginVoyage();
        enter(Qor::SECTOR);
        // The sector's recap opens with the map; it is read and closed first.
        if (WindowScreen* recap = WindowScreenManager::getInstance()->getWindowScreen()) {
            tap(centreOf(recap->resumeButton));
            frame();
        }
        ASSERT_EQ(WindowScreenManager::getInstance()->getWindowScreen(), nullptr);
    }

    static sf::Vector2f centreOf(const Button& button)
    {
        const sf::FloatRect box = button.getbBox(); // left, top, right, bottom
        return {(box.left + box.width) / 2.0f, (box.top + box.height) / 2.0f};
    }
    void pressKey(sf::Keyboard::Key key)
    {
        sf::Event event{};
        event.type = sf::Event::KeyPressed;
        event.key.code = key;
        send(event);
    }
    void tapMenu(Button PopupMenu::*member)
    {
        const sf::Vector2f point = centreOf(menu.*member);
        moveTo(point);
        tap(point);
        frame();
    }
    bool menuShown() const { return StateManager::getInstance()->shouldShowPopup(); }

    // The open menu as it must look: every button at rest, Save bright exactly when offered.
    void expectAtRest(bool saveOffered)
    {
        ASSERT_TRUE(menuShown());
        for (const MenuButton& entry : kButtons) {
            SCOPED_TRACE(entry.sheet);
            const Button& button = menu.*entry.member;
            EXPECT_EQ(button.getSprite().getTexture(),
                      TextureManager::getInstance()->getTexture(std::string(entry.sheet) + "_UP"));
            EXPECT_FALSE(button.getHighlight());
        }
        EXPECT_EQ(menu.isSaveAvailable(), saveOffered);
        EXPECT_EQ(menu.saveButton.getSprite().getColor().a, saveOffered ? 255 : 127);
    }

    PopupMenu& menu = *PopupMenu::getInstance();
};

} // namespace

TEST_F(PauseMenuLooks, EveryOpeningShowsTheButtonsAtRestWhateverWasPressedBefore)
{
    const auto openByEscape = [&] {
        pressKey(sf::Keyboard::Escape);
        frame();
    };
    const auto openByMenuButton = [&] {
        game->openPauseMenu();
        frame();
    };
    const struct {
        const char* label;
        std::function<void()> before; // what the player did since the menu was last open
        std::function<void()> open;
        int under; // the screen the menu opens over
    } steps[] = {
        {"first opening", [] {}, openByEscape, Qor::SECTOR},
        {"after Resume, by Escape", [&] { tapMenu(&PopupMenu::resumeButton); }, openByEscape, Qor::SECTOR},
        {"after Resume, by the menu button", [&] { tapMenu(&PopupMenu::resumeButton); }, openByMenuButton, Qor::SECTOR},
        {"after Save", [&] { tapMenu(&PopupMenu::saveButton); }, openByEscape, Qor::SECTOR},
        {"over the Deeds opened from it", [&] { tapMenu(&PopupMenu::deedsButton); }, openByEscape, Qor::ACHIEVEMENTS},
        {"after Save over the Deeds", [&] { tapMenu(&PopupMenu::saveButton); }, openByEscape, Qor::ACHIEVEMENTS},
        {"back on the map from the Deeds",
         [&] {
             pressKey(sf::Keyboard::Escape); // the menu closed again
             frame();
             auto* deeds = dynamic_cast<AchievementScreen*>(game->getScreenTable().screenFor(Qor::ACHIEVEMENTS));
             ASSERT_NE(deeds, nullptr);
             tap(centreOf(deeds->leaveButton));
             frames(3);
         },
         openByEscape, Qor::SECTOR},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        step.before();
        ASSERT_FALSE(menuShown());
        step.open();
        ASSERT_EQ(state(), step.under);
        expectAtRest(true);
        std::string shot = std::string("pause-menu-") + step.label;
        std::replace_if(shot.begin(), shot.end(), [](char c) { return c == ' ' || c == ','; }, '-');
        keepScreenshot("savefix", shot);
    }
}

TEST_F(PauseMenuLooks, SaveIsDimmedAndDeadOnceTheGameIsOver)
{
    // The game-ending mission's last line was read: no script acts, yet the voyage is over and
    // nothing of it is saved any more, so Save must not look as if it would.
    std::atomic<bool>& gameOver = game->getVoyage().getMissionManager().gameOver;
    gameOver = true;
    pressKey(sf::Keyboard::Escape);
    frame();
    expectAtRest(false);
    tapMenu(&PopupMenu::saveButton);
    EXPECT_TRUE(menuShown()) << "a press on the dimmed Save is no press";
    gameOver = false;
    frame();
    EXPECT_TRUE(menu.isSaveAvailable()) << "a voyage that goes on is offered again";
}
