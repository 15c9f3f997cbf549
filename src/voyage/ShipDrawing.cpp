/*
 * Does the ship's graphics work on the main thread. prepareDrawing runs once, at the first draw or
 * drawUI, to request the frame textures, set up the destination shader and create the ship's
 * rich-text label. draw paints marker icons beneath the ship sprite, using the texture key that
 * update left in shownTexture. drawUI paints the destination marker, through the shader when it
 * loaded, and then the labels flagged for showing.
 */
#include "voyage/Ship.h"

#include "platform/CommandLine.h"
#include "platform/Folders.h"
#include "platform/LoggerManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <cmath>

void Ship::prepareDrawing()
{
    // Set first, so everything below, including a shader that fails to load, is attempted only
    // once.
    if (drawingPrepared) {
        return;
    }
    drawingPrepared = true;
    TextureManager& textures = *TextureManager::getInstance();
    for (const std::string& key : movingFrames) {
        textures.getTexture(key);
    }
    for (const std::string& key : idleFrames) {
        textures.getTexture(key);
    }
    textures.getTexture(idleTexture);

    useShader = false;
    // The shader is used only without --no-shader, with shader support and a file that loads;
    // otherwise it is dropped, a warning is logged, and drawUI draws the marker plainly.
    if (!Qor::containsArgFlag("--no-shader") && sf::Shader::isAvailable()) {
        destShader = std::make_unique<sf::Shader>();
        useShader = destShader->loadFromFile(Qor::getAssetFolder() + "mapscreen/destShader.frag", sf::Shader::Fragment);
    }
    if (useShader) {
        destShader->setUniform("spriteTexture", sf::Shader::CurrentTexture);
    } else {
        destShader.reset();
        getStarlog() << "Shader Warning: Is not using ShaderDest" << std::endl;
    }

    TextManager& texts = *TextManager::getInstance();
    labelTextId = texts.addRichText(0, 0, -1);
    sfe::RichText& label = texts.getRichText(labelTextId);
    label << sf::Color::Green << sf::String("Duvi");
    label.setColorOutline(sf::Color::Green, sf::Color::Black, 1.0f);
}

void Ship::placeLabel()
{
    TextManager& texts = *TextManager::getInstance();
    // Right-aligns the label so its right edge sits 10 units right of the ship and 30 above; the
    // width is brought back to map units by the text scale. A 40-wide label with the ship at (100,
    // 50) goes to (70, 20).
    const float width = texts.getRichText(labelTextId).getGlobalBounds().width / texts.scale.load();
    const sf::Vector2f at = sprite.getPosition();
    texts.setRichTextPosition(labelTextId, static_cast<int>(std::trunc(at.x - width + 10.0f)),
                              static_cast<int>(std::trunc(at.y - 30.0f)));
}

void Ship::draw(sf::RenderTarget& target)
{
    prepareDrawing();
    makeMissionMarkerLabels();
    for (const MissionMarkerObject& marker : missionMarkers) {
        target.draw(marker.icon);
    }
    // resetRect is true so the sprite's rectangle follows each frame texture's size.
    sprite.setTexture(*TextureManager::getInstance()->getTexture(shownTexture), true);
    target.draw(sprite);
}

void Ship::drawUI(sf::RenderWindow& window)
{
    prepareDrawing();
    makeMissionMarkerLabels();
    destinationMarker.setTexture(*TextureManager::getInstance()->getTexture(markerFrames[markerFrameIndex]), true);
    if (useShader) {
        const sf::Vector2i pixel = window.mapCoordsToPixel(sprite.getPosition());
        // y is flipped because fragment coordinates count from the window's bottom: pixel y 100 in
        // a 720-high window gives 620.
        destShader->setUniform("shipPos", sf::Vector2f(static_cast<float>(pixel.x),
                                                      static_cast<float>(window.getSize().y) - pixel.y));
        window.draw(destinationMarker, destShader.get());
    } else {
        window.draw(destinationMarker);
    }

    placeLabel();
    std::vector<int> labels;
    for (const MissionMarkerObject& marker : missionMarkers) {
        if (marker.showLabel) {
            labels.push_back(marker.labelTextId);
        }
    }
    if (showLabel) {
        labels.push_back(labelTextId);
    }
    TextManager::getInstance()->drawRichTexts(labels, window, nullptr, nullptr);
}
