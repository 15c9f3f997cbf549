/*
 * Looks the id up in the text registry and applies the outline rule to that text.
 */
#include "presentation/text/LuminanceOutline.h"

#include "core/Colours.h"
#include "presentation/text/TextManager.h"

namespace Qor {

void setLuminanceOutline(int textId, sf::Color fill)
{
    setLuminanceOutline(TextManager::getInstance()->getText(textId), fill);
}

} // namespace Qor
