/*
 * Builds pieces from the texture registry by key: placeButton joins a sheet key with the state
 * suffix for the image and with "_HI" for the highlight. showImage compares texture addresses, so
 * asking again for the picture already shown leaves the button untouched.
 */
#include "screens/SheetPieces.h"

#include "presentation/resources/TexturePlacement.h"
#include "presentation/widgets/Button.h"

namespace SheetPieces {

sf::Sprite spriteAt(const std::string& key, float x, float y)
{
    sf::Sprite sprite(texture(key));
    sprite.setPosition(x, y);
    return sprite;
}

void placeButton(Button& button, const std::string& sheet, const char* state, float x, float y)
{
    button.setTexture(texture(sheet + state));
    button.setHighlightTexture(texture(sheet + "_HI"));
    button.setPosition(x, y);
}

void showImage(Button& button, const std::string& key)
{
    sf::Texture& image = texture(key);
    if (button.getSprite().getTexture() != &image) {
        button.setTexture(image);
    }
}

} // namespace SheetPieces
