/*
 * Builds the pause menu's sprites and five buttons from named textures at fixed design-unit
 * positions. It records each button's sheet name so showAtRest can put the up images back. The
 * single instance comes from getInstance, and setSaveAvailable changes the save button's tint and
 * its enabled flag together.
 */
#include "screens/pause/PopupMenu.h"

#include "presentation/resources/TexturePlacement.h"

#include <string>

namespace {

const sf::Color kOffered(255, 255, 255, 255);
// An alpha of 127 makes the save button half transparent when it is not offered.
const sf::Color kNotOffered(255, 255, 255, 127);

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

    // This table sets the order of `looks` and the positions; the draw order and the focus order
    // are set separately below.
    const struct {
        Button* button;
        const char* sheet;
        sf::Vector2f position;
    } layout[] = {
        {&mainMenuButton, "menu_popup/button_mainmenu.png", {295.0f, 222.0f}},
        {&saveButton, "menu_popup/button_savegame.png", {295.0f, 146.0f}},
        {&optionsButton, "title_screen/button_options.png", {295.0f, 174.0f}},
        {&deedsButton, "title_screen/button_deeds.png", {295.0f, 198.0f}},
        {&resumeButton, "menu_popup/button_resume.png", {288.0f, 257.0f}},
    };
    for (const auto& entry : layout) {
        looks.push_back({entry.button, entry.sheet});
        // Each key is the sheet plus a suffix, e.g. "menu_popup/button_resume.png" gives
        // "menu_popup/button_resume.png_UP" and "..._HI".
        entry.button->setTexture(texture(std::string(entry.sheet) + "_UP"));
        entry.button->setHighlightTexture(texture(std::string(entry.sheet) + "_HI"));
        entry.button->setPosition(entry.position.x, entry.position.y);
    }

    resumeButton.callback = [this] { resumeButton.setTexture(texture("menu_popup/button_resume.png_DOWN")); };

    // The focus order differs from the layout, so focusIndex 0 is the save button.
    focusList = {&saveButton, &optionsButton, &deedsButton, &mainMenuButton, &resumeButton};
    focusIndex = 0;

    // Every new menu starts with save unavailable, until the game offers it.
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

void PopupMenu::showAtRest()
{
    for (const Look& look : looks) {
        look.button->setTexture(texture(look.sheet + "_UP"));
        look.button->setHighlight(false);
    }
}

void PopupMenu::setSaveAvailable(bool available)
{
    // The tint and the enabled flag change together, so a dimmed button is never clickable and a
    // clickable one is never dimmed.
    saveButton.setSpriteColor(available ? kOffered : kNotOffered);
    saveButton.enabled = available;
}
