/*
 * Picks the details panel's text colours and reads the text mode from the active settings store
 * when there is one.
 */
#include "crew/DetailsTextColours.h"

#include "core/Colours.h"
#include "settings/SettingsStore.h"

namespace DetailsTextColours {

sf::Color history(int textMode)
{
    // Mode 1 gives amber, and every other mode gives green.
    return textMode == 1 ? Qor::AMBER : sf::Color::Green;
}

sf::Color plain()
{
    return sf::Color::White;
}

int activeTextMode()
{
    const SettingsStore* settings = SettingsStore::getActive();
    const int mode = settings != nullptr ? settings->textMode.load() : 0;
    return mode < 0 ? 0 : mode;
}

} // namespace DetailsTextColours
