#include "screens/credits/CreditsState.h"

#include "presentation/views/SharedViews.h"
#include "screens/ScreenHost.h"
#include "screens/credits/CreditsScreen.h"

CreditsState::CreditsState(CreditsScreen& roll, ScreenHost& host) : roll(roll), host(host) {}

void CreditsState::enter()
{
    roll.setup();
    roll.setViews(host.getWindow());
}

void CreditsState::fixedStep()
{
    roll.update();
}

StateScreen::EventOutcome CreditsState::handleEvent(const sf::Event& event, sf::Vector2f)
{
    roll.handleInput(event, host.getWindow(), SharedViews::getInstance().mainView);
    return EventOutcome::Continue;
}

void CreditsState::draw(sf::RenderTarget& target)
{
    roll.draw(target);
}

void CreditsState::windowResized()
{
    // Only the letterbox changes: the roll stays where it has scrolled to, and the scroll view
    // of its texts keeps its place in logical units through the text rescaling.
    roll.rollView.setViewport(SharedViews::getInstance().mainView.getViewport());
}
