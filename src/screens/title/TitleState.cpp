/*
 * Turns the title menu into a game state: entry resets the buttons, each step refreshes the focus
 * highlights, and every event goes to the menu before mouse presses are tested here against each
 * button. A hit switches state, opens the website or loads the saved voyage, swaps in the button's
 * pressed image and plays a click.
 */
#include "screens/title/TitleState.h"

#include "core/StateManager.h"
#include "platform/SystemOpener.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/views/SharedViews.h"
#include "screens/ScreenHost.h"
#include "screens/title/MainMenu.h"
#include "voyage/Voyage.h"

namespace {
// Plays button_click.wav unless another sound is named.
void playClick(const char* sound = "button_click.wav")
{
    AudioManager::getInstance()->playSound(sound);
}

void showPressed(Button& button, const std::string& key)
{
    button.setTexture(*TextureManager::getInstance()->getTexture(key));
}
} // namespace

TitleState::TitleState(mainMenu& menu, ScreenHost& host, Voyage& voyage) : menu(menu), host(host), voyage(voyage) {}

void TitleState::enter()
{
    menu.resetButtons();
}

void TitleState::fixedStep()
{
    menu.update();
}

StateScreen::EventOutcome TitleState::handleEvent(const sf::Event& event, sf::Vector2f cursor)
{
    menu.handleInput(event, host.getWindow(), SharedViews::getInstance().mainView);
    if (event.type == sf::Event::MouseButtonPressed) {
        // Only a press, not a release, triggers a button.
        press(cursor);
    }
    return EventOutcome::Continue;
}

void TitleState::draw(sf::RenderTarget& target)
{
    menu.draw(target);
}

void TitleState::press(sf::Vector2f cursor)
{
    StateManager* states = StateManager::getInstance();
    const float x = cursor.x;
    const float y = cursor.y;

    // Each button is tested on its own, not as an else chain; the state change is requested before
    // the pressed image and sound.
    if (menu.quitButton.isClicked(x, y)) {
        states->setGameState(Qor::QUIT, false, true);
        showPressed(menu.quitButton, "title_screen/button_quit.png_DOWN");
        playClick("quit.wav");
    }
    if (menu.newGameButton.isClicked(x, y)) {
        // No voyage runs any more; the setup screen deals the new one's roster.
        voyage.end();
        states->setGameState(Qor::SETUP, true, true);
        // The new game's pressed image is taken from a sub-rectangle of its texture, unlike the
        // other buttons.
        menu.newGameButton.setTexture(*TextureManager::getInstance()->getTexture(
            "title_screen/button_newgame.png_DOWN", sf::IntRect(0, 20, 51, 40)));
        playClick();
        AudioManager::getInstance()->FadeoutAllMusic(1.0f);
    }
    if (menu.optionsButton.isClicked(x, y)) {
        states->setGameState(Qor::OPTIONS, true, true);
        showPressed(menu.optionsButton, "title_screen/button_options.png_DOWN");
        playClick();
    }
    if (menu.charactersButton.isClicked(x, y)) {
        states->setGameState(Qor::CREW_CREATOR, true, true);
        showPressed(menu.charactersButton, "title_screen/button_characters.png_DOWN");
        playClick();
    }
    if (menu.creditsButton.isClicked(x, y)) {
        states->setGameState(Qor::CREDITS, true, true);
        showPressed(menu.creditsButton, "title_screen/button_credits.png_DOWN");
        playClick();
    }
    if (menu.websiteButton.isClicked(x, y)) {
        // The website changes no state and shows no pressed image.
        Qor::systemOpen(host.getWebsiteUrl());
        playClick();
    }
    if (menu.deedsButton.isClicked(x, y)) {
        states->setGameState(Qor::ACHIEVEMENTS, true, true);
        showPressed(menu.deedsButton, "title_screen/button_deeds.png_DOWN");
        playClick();
    }
    if (menu.continueButton.isClicked(x, y)) {
        showPressed(menu.continueButton, "title_screen/button_continue.png_DOWN");
        playClick();
        AudioManager::getInstance()->FadeoutAllMusic(1.0f);
        // The load blocks this frame: the pressed button stays on screen meanwhile.
        host.presentFrame();
        host.continueVoyage();
        // Back to the up image once the load returns, whether it succeeded or not.
        showPressed(menu.continueButton, "title_screen/button_continue.png_UP");
        if (!voyage.inProgress()) {
            // Refused: the save was set aside, so Continue has nothing left to offer.
            menu.resetButtons();
        }
    }
}
