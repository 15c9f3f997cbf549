/*
 * Builds the title menu's sprites and its row of eight buttons, refreshes their looks and the
 * focus order on each entry, and turns keyboard and controller events into focus moves or an
 * activate flag. resetButtons decides from a file check whether continue is offered and rebuilds
 * focusList around that; update then highlights focusList[focusIndex] unless the mouse is in use,
 * and moveFocus keeps the index wrapping inside the list. Mouse presses are not handled here.
 */
#include "screens/title/MainMenu.h"

#include "core/InputManager.h"
#include "platform/Folders.h"
#include "presentation/resources/TexturePlacement.h"

#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <string>

namespace {

// Continue is untinted when offered and drawn at half brightness when greyed.
const sf::Color kContinueOffered(255, 255, 255, 255);
const sf::Color kContinueGreyed(128, 128, 128, 255);

// A controller's direction pad reports full deflection as 100 on its two hat axes.
constexpr float kPadDeflection = 100.0f;

// Up image and focus highlight of a title-screen button; `sheet` is the key's stem.
void giveUpLook(Button& button, const std::string& sheet)
{
    button.setTexture(texture(sheet + "_UP"));
    button.setHighlightTexture(texture(sheet + "_HI"));
}

} // namespace

mainMenu::mainMenu()
{
    background.setTexture(texture("title_screen/farwatch_title_screen2.png"), true);
    background.setPosition(0.0f, 0.0f);
    panel.setTexture(texture("title_screen/title_panel_wide.png"), true);
    panel.setPosition(90.0f, 318.0f);

    Button* const row[] = {&continueButton, &newGameButton, &charactersButton, &optionsButton,
                           &deedsButton,    &creditsButton, &websiteButton,    &quitButton};
    // Left edges step by 55 in row order: continue at 103, new game at 158, quit at 103 + 7 × 55 =
    // 488.
    float x = kFirstButtonX;
    for (Button* button : row) {
        button->setPosition(x, kButtonY);
        x += kButtonSpacing;
    }
    resetButtons();
}

void mainMenu::resetButtons()
{
    // Cleared first so repeated entries do not append the buttons again.
    focusList.clear();

    giveUpLook(quitButton, "title_screen/button_quit.png");
    giveUpLook(newGameButton, "title_screen/button_newgame.png");
    giveUpLook(optionsButton, "title_screen/button_options.png");
    giveUpLook(charactersButton, "title_screen/button_characters.png");
    giveUpLook(deedsButton, "title_screen/button_deeds.png");
    giveUpLook(creditsButton, "title_screen/button_credits.png");
    giveUpLook(websiteButton, "title_screen/button_website.png");
    giveUpLook(continueButton, "title_screen/button_continue.png");

    // Focus order is continue (only when offered), new game, characters, options, credits, quit:
    // six entries or five, with deeds and website not in it.
    if (sessionSaveOpens()) {
        continueButton.setSpriteColor(kContinueOffered);
        continueButton.enabled = true;
        focusList.push_back(&continueButton);
    } else {
        continueButton.setSpriteColor(kContinueGreyed);
        continueButton.enabled = false;
    }
    focusList.push_back(&newGameButton);
    focusList.push_back(&charactersButton);
    focusList.push_back(&optionsButton);
    focusList.push_back(&creditsButton);
    focusList.push_back(&quitButton);

    // The list is one shorter when continue drops out; the focus must stay on an entry.
    if (focusIndex >= focusList.size()) {
        focusIndex = static_cast<std::uint32_t>(focusList.size() - 1);
    }
}

bool mainMenu::sessionSaveOpens()
{
    // Looked at, never opened: opening a FIFO named like the save would block the title until
    // something wrote to it. Continue reads only regular files, so only those enable it.
    const std::string path = Qor::getSaveFolder() + "sessionSave.json";
    struct stat status {};
    // All three must hold: the path exists, is a regular file, and the process may read it.
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), R_OK) == 0;
}

void mainMenu::draw(sf::RenderTarget& target)
{
    target.draw(background);
    target.draw(panel);
    // The drawing order differs from the row order; all eight are drawn, greyed continue included.
    Button* const drawOrder[] = {&newGameButton, &quitButton,    &optionsButton, &charactersButton,
                                 &deedsButton,   &creditsButton, &websiteButton, &continueButton};
    for (Button* button : drawOrder) {
        button->draw(target, nullptr);
    }
}

void mainMenu::update()
{
    const int inputType = InputManager::getInstance()->getInputType();
    for (std::size_t i = 0; i < focusList.size(); ++i) {
        // Every other entry's highlight is cleared, so at most one shows.
        focusList[i]->setHighlight(inputType != InputManager::kMouseInput && i == focusIndex);
    }
}

void mainMenu::moveFocus(int direction)
{
    const auto size = static_cast<std::uint32_t>(focusList.size());
    if (size == 0) {
        return;
    }
    if (direction > 0) {
        // Wraps: forward from the last entry goes to 0, back from 0 goes to the last; an index
        // past the end also lands on the last.
        focusIndex = (focusIndex + 1 >= size) ? 0 : focusIndex + 1;
    } else {
        focusIndex = (focusIndex == 0 || focusIndex > size) ? size - 1 : focusIndex - 1;
    }
}

void mainMenu::handleInput(sf::Event event, sf::RenderWindow& /*window*/, sf::View& /*view*/)
{
    const int inputType = InputManager::getInstance()->getInputType();
    // Each branch acts only when the input manager reports that device as current, so a key
    // pressed while the controller is the input type does nothing.
    if (inputType == InputManager::kKeyboardInput && event.type == sf::Event::KeyPressed) {
        switch (event.key.code) {
        case sf::Keyboard::S:
        case sf::Keyboard::Tab:
        case sf::Keyboard::Down:
            moveFocus(1);
            break;
        case sf::Keyboard::W:
        case sf::Keyboard::Up:
            moveFocus(-1);
            break;
        case sf::Keyboard::Space:
        case sf::Keyboard::Enter:
            activatePressed = true;
            break;
        default:
            break;
        }
    } else if (inputType == InputManager::kControllerInput && event.type == sf::Event::JoystickMoved) {
        const auto& move = event.joystickMove;
        std::cout << "id: " << move.joystickId << "\naxis: " << move.axis << "\npos: " << move.position
                  << std::endl;
        const bool padX = move.axis == sf::Joystick::PovX;
        const bool padY = move.axis == sf::Joystick::PovY;
        // Only exact full deflection counts: X at -100 or Y at +100 moves back, X at +100 or Y at
        // -100 moves forward; partial values do nothing.
        if ((padX && move.position == -kPadDeflection) || (padY && move.position == kPadDeflection)) {
            moveFocus(-1);
        } else if ((padX && move.position == kPadDeflection) || (padY && move.position == -kPadDeflection)) {
            moveFocus(1);
        }
    } else if (inputType == InputManager::kControllerInput && event.type == sf::Event::JoystickButtonPressed) {
        std::cout << "id: " << event.joystickButton.joystickId << "\nbutton: " << event.joystickButton.button
                  << std::endl;
        // Button 0 is the only controller button that activates.
        if (event.joystickButton.button == 0) {
            activatePressed = true;
        }
    }
}
