#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include <string>

// A small coloured box with a line or a few lines of text, shown just above the mouse while it
// rests on some control. The owner sets it up once, changes its text when the subject changes,
// and on every mouse movement either anchors it at the mouse point or hides it (-1, -1).
//
// Box coordinates are design units; the box draws through the target's current view, the text
// through the text registry. The tooltip owns its text and removes it when destroyed; it cannot
// be copied, so that no two tooltips ever share (and free) one text.
class Tooltip {
public:
    Tooltip();
    ~Tooltip();
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;

    // The box size, which is also the minimum the next setText grows from.
    void setSize(float width, float height);
    void setBackground(sf::Color color);
    // Sets the string and grows the box around it by the text offset (from its current size:
    // two calls in a row grow it twice).
    void setText(std::string text);
    // The text's design character size; the box is not measured again.
    void setFontSize(float size);
    void setTextColor(sf::Color color);
    void setOffsetY(float offset);
    void setTextOffset(float offset);

    // Shows the tooltip above (x, y), kept inside the 640-unit width and below the top edge; a
    // coordinate of -1 hides it.
    void updatePosition(float x, float y);
    void draw(sf::RenderTarget& target);

    bool isVisible() const { return visible; }
    const sf::RectangleShape& getBox() const { return box; }
    int getTextId() const { return textId; }

private:
    int textId = -1;
    sf::RectangleShape box;
    float offsetY = 0.0f;
    float textOffset = 0.0f;
    bool visible = false;
};
