#include "screens/pause/PopupMenu.h"

#include "presentation/resources/TextureManager.h"

#include <string>

namespace {

const sf::Color kOffered(255, 255, 255, 255);
const sf::Color kNotOffered(255, 255, 255, 127);

sf::Texture& texture(const std::string& key)
{
    return *TextureManager::getInstance()->getTexture(key);
}

void lookAndPlace(Button& button, const std::string& sheet, float x, float y)
{
    button.setTexture(texture(sheet + "_UP"));
    button.setHighlightTexture(texture(sheet + "_HI"));
    button.setPosition(x, y);
}

} // namespace

PopupMenu* PopupMenu::getInstance()
{
    // Never deleted: the game may draw the menu up to the very end of the run.
    static PopupMenu* instance = new PopupMenu();
    return instance;
}

PopupMenu::PopupMenu()
{
    blackout.setTexture(texture("menu_popup/blackout_wholescreen.png"), true);
    blackout.setPosition(0.0f, 0.0f);
    menuPanel.setTexture(texture("menu_popup/menu.png"), true);
    menuPanel.setPosition(254.0f, 83.0f);

    lookAndPlace(mainMenuButton, "menu_popup/button_mainmenu.png", 295.0f, 222.0f);
    lookAndPlace(saveButton, "menu_popup/button_savegame.png", 295.0f, 146.0f);
    lookAndPlace(optionsButton, "title_screen/button_options.png", 295.0f, 174.0f);
    lookAndPlace(deedsButton, "title_screen/button_deeds.png", 295.0f, 198.0f);
    lookAndPlace(resumeButton, "menu_popup/button_resume.png", 288.0f, 257.0f);

    resumeButton.callback = [this] { resumeButton.setTexture(texture("menu_popup/button_resume.png_DOWN")); };

    focusList = {&saveButton, &optionsButton, &deedsButton, &mainMenuButton, &resumeButton};
    focusIndex = 0;

    setSaveAvailable(false);
}

void PopupMenu::draw(sf::RenderTarget& target)
{
    target.draw(blackout);
    target.draw(menuPanel);
    Button* const drawOrder[] = {&mainMenuButton, &saveButton, &optionsButton, &deedsButton, &resumeButton};
    for (Button* button : drawOrder) {
        button->draw(target, nullptr);
    }
}

void PopupMenu::setSaveAvailable(bool available)
{
    saveButton.setSpriteColor(available ? kOffered : kNotOffered);
    saveButton.enabled = available;
}
