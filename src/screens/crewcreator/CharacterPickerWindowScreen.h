#pragma once

#include "crewcreator/PickerPaging.h"
#include "presentation/popups/WindowScreen.h"
#include "presentation/widgets/Button.h"
#include "screens/crewcreator/PickerRoster.h"

#include <SFML/Graphics/Sprite.hpp>

class CrewCreatorScreen;

// The popup that opens each time the crew creator is entered: every character that is not
// secret, 16 cards to a page, and the commands New (a random character), Edit and Copy (of the
// selected card), Delete (a character the player made; its folder goes, without a question)
// and Leave (back to the title menu). New, Edit and Copy hand their choice to the editor and
// close the popup.
class CharacterPickerWindowScreen : public WindowScreen {
public:
    CharacterPickerWindowScreen(PickerRoster& roster, CrewCreatorScreen& editor, std::string modFolder);
    ~CharacterPickerWindowScreen() override;

    void draw(sf::RenderTarget& target) override;
    void handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view) override;

    // Page text and arrows for the page shown.
    void calculatePageButtons();

    int getSelectedCard() const { return selected; }
    const PickerPaging& getPaging() const { return paging; }
    int getPageTextId() const { return pageText; }

    Button copyButton, editButton, newButton, deleteButton, leaveButton, prevPageButton, nextPageButton;

private:
    void setOriginBadges();
    void setAvailable(Button& button, bool available);
    void clearSelection();
    // Handles a left press; true when it was used up by a command.
    bool pressCommand(float x, float y);
    void pressCard(float x, float y);
    void turnPage(bool forward);

    PickerRoster& roster;
    CrewCreatorScreen& editor;
    std::string modFolder;
    PickerPaging paging;
    int selected = -1;
    int pageText = -1;
    sf::Sprite leavePanel, listBackground, commandBackground;
};
