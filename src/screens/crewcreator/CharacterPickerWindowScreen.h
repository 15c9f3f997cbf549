#pragma once

#include "crewcreator/PickerPaging.h"
#include "presentation/popups/WindowScreen.h"
#include "presentation/widgets/Button.h"
#include "screens/crewcreator/PickerRoster.h"

#include <SFML/Graphics/Sprite.hpp>

class CrewCreatorScreen;

// The popup that opens each time the crew creator is entered: every character that is not
// secret, 16 cards to a page, and the commands New (a random character), Edit and Copy (of the
// selected card), Delete (a character the player made; its file goes, without a question;
// offered only while such a character is selected, and a delete that fails says why)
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
    // The line that tells the player why a delete did not happen; empty while there is none.
    int getDeleteProblemTextId() const { return deleteProblemText; }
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
    void deleteSelected();
    // Says on the picker itself why the character was not deleted (the picker stays open), or
    // clears the line with an empty reason.
    void showDeleteProblem(const std::string& reason);

    PickerRoster& roster;
    CrewCreatorScreen& editor;
    std::string modFolder;
    PickerPaging paging;
    int selected = -1;
    int pageText = -1;
    int deleteProblemText = -1;
    sf::Sprite leavePanel, listBackground, commandBackground;
};
