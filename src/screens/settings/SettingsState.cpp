#include "screens/settings/SettingsState.h"

#include "screens/ScreenHost.h"
#include "screens/settings/OptionsMenu.h"

SettingsState::SettingsState(OptionsMenu& menu, ScreenHost& host) : menu(menu), host(host) {}

void SettingsState::enter()
{
    leftHeld = false;
    menu.resetButtons();
}

void SettingsState::fixedStep()
{
    if (menu.resolutionChanged) {
        menu.resolutionChanged = false;
        host.rebuildWindow();
    }
    // The text colours are re-applied (and the flag cleared) by the mission screen when it is
    // shown again.
}

StateScreen::EventOutcome SettingsState::handleEvent(const sf::Event& event, sf::Vector2f cursor)
{
    // A press and its release may arrive in the same frame: the button's state is read from the
    // events in order, so a quick tap still counts as a press with the button down.
    const bool leftEvent = (event.type == sf::Event::MouseButtonPressed || event.type == sf::Event::MouseButtonReleased)
                           && event.mouseButton.button == sf::Mouse::Left;
    if (leftEvent) {
        leftHeld = event.type == sf::Event::MouseButtonPressed;
    }
    const OptionsMenu::InputOutcome outcome = menu.handleEvent(event, cursor, leftHeld);
    passRequestsToHost();
    return outcome == OptionsMenu::InputOutcome::EndInputPass ? EventOutcome::EndInputPass : EventOutcome::Continue;
}

void SettingsState::passRequestsToHost()
{
    if (menu.windowRebuildRequested) {
        menu.windowRebuildRequested = false;
        host.rebuildWindow();
    }
    if (menu.cursorVisibilityChanged) {
        menu.cursorVisibilityChanged = false;
        host.applyCursorVisibility();
    }
}

void SettingsState::draw(sf::RenderTarget& target)
{
    menu.draw(target);
}
