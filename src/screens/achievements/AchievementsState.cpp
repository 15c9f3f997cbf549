/*
 * Serves the shared AchievementScreen in the state table: enter and draw are passed straight to
 * it, while presses are handled here. A left-button press is mapped from window pixels to design
 * units through the main view, then checked against the screen's leave button before the screen's
 * own handlePress.
 */
#include "screens/achievements/AchievementsState.h"

#include "core/StateManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/views/SharedViews.h"
#include "screens/achievements/AchievementScreen.h"
#include "screens/achievements/AchievementsLeave.h"
#include "screens/settings/OptionsMenu.h"

#include <SFML/Window/Mouse.hpp>

// Holds references only; the screen and the target stay owned elsewhere.
AchievementsState::AchievementsState(AchievementScreen& screen, sf::RenderTarget& pixelSpace)
    : screen(screen), pixelSpace(pixelSpace)
{
}

void AchievementsState::enter()
{
    screen.resetButtons();
}

StateScreen::EventOutcome AchievementsState::handleEvent(const sf::Event& event, sf::Vector2f)
{
    // Only left-button presses act; every other event passes through unchanged.
    if (event.type != sf::Event::MouseButtonPressed || event.mouseButton.button != sf::Mouse::Left) {
        return EventOutcome::Continue;
    }
    // The press's own position: a quick click need not follow a motion event.
    const sf::Vector2f point = pixelSpace.mapPixelToCoords(sf::Vector2i(event.mouseButton.x, event.mouseButton.y),
                                                           SharedViews::getInstance().mainView);
    if (screen.leaveButton.isClicked(point.x, point.y)) {
        leave();
    } else {
        screen.handlePress(point);
    }
    return EventOutcome::Continue;
}

void AchievementsState::leave()
{
    AudioManager::getInstance()->playSound("deploy_leave_1.wav");
    screen.leaveButton.setTexture(*TextureManager::getInstance()->getTexture("general/button_leave.png_Down"));
    // The options menu keeps the return state as a stored value, cast here to Qor::GameState.
    const AchievementsLeave where =
        achievementsLeaveFor(static_cast<Qor::GameState>(OptionsMenu::getInstance()->returnState));
    StateManager::getInstance()->setGameState(where.state, where.setup, where.hold);
}

void AchievementsState::draw(sf::RenderTarget& target)
{
    screen.draw(target);
}
