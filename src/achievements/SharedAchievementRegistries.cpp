/*
 * Forwards each registry call to the game's global texture, text and font managers, so the entries
 * use the same textures and texts the screens draw.
 */
#include "achievements/SharedAchievementRegistries.h"

#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"

SharedAchievementRegistries& SharedAchievementRegistries::get()
{
    // Function-local static, created on the first call and shared by every caller after it.
    static SharedAchievementRegistries registries;
    return registries;
}

void SharedAchievementRegistries::preload(const std::string& key)
{
    // The returned texture is discarded; the call only makes the manager load and keep it.
    TextureManager::getInstance()->getTexture(key);
}

void SharedAchievementRegistries::setIcon(sf::Sprite& icon, const std::string& key)
{
    // Passing true resets the texture rect to the whole new texture, so an icon of another size is
    // not cropped to the old one.
    icon.setTexture(*TextureManager::getInstance()->getTexture(key), true);
}

int SharedAchievementRegistries::addText(const std::string& text)
{
    return TextManager::getInstance()->addText(text, 0, 0, FontManager::getInstance()->defaultFontSize);
}

void SharedAchievementRegistries::setTextPosition(int id, int x, int y)
{
    TextManager::getInstance()->setTextPosition(id, x, y);
}

void SharedAchievementRegistries::setTextColour(int id, sf::Color colour)
{
    TextManager::getInstance()->getText(id).setFillColor(colour);
}
