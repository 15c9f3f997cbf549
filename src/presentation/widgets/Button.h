#pragma once

#include "presentation/widgets/FocusableUI.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

#include <functional>
#include <string>

// Every clickable control: an image button (textured mode, once a texture is set) or a text
// label on a coloured rectangle (text mode). Positions and sizes are design units of the
// 640 x 360 logical screen; sprites and the rectangle draw through the target's current view,
// the text through the text registry.
//
// The button only holds its look, its hover box, two overlay flags and a press callback. The
// owning screen decides when it was pressed, runs the callback and gives the press feedback
// (down texture, sound, timer back to the up texture): a button holds no sound and no timer.
//
// The button owns one text in the text registry. Copies get a text of their own, so no two
// buttons ever share (and free) the same text id; a moved-from button owns no text any more.
class Button final : public FocusableUI {
public:
    // Text mode, enabled, an empty black text, no callback, no highlight, no notification.
    Button();
    // A new text of its own with the source's string; the background rectangle, the box and
    // the textured and enabled flags are copied; sprites, callback and the overlay flags start
    // as in a new button. The box is then recomputed.
    Button(const Button& other);
    // As the copy constructor, into this button's own text.
    Button& operator=(const Button& other);
    // Takes everything, the text included; the source is left without a text.
    Button(Button&& other) noexcept;
    Button& operator=(Button&& other) noexcept;
    // Removes the text from the registry while the registry still exists.
    ~Button();

    // Textured mode with the whole texture; recomputes the box. Textures stay the registry's.
    void setTexture(sf::Texture& texture);
    // The highlight image (origin (2, 0), at the sprite's position).
    void setHighlightTexture(sf::Texture& texture);

    // The label's string (each byte one character); recomputes the box.
    void setText(std::string text);
    std::string getText();

    // Moves sprites and background rectangle; recomputes the box.
    void setPosition(float x, float y);
    sf::Vector2f getPosition() const;
    void setScale(float x, float y);

    void setSpriteColor(sf::Color color);
    void setBackground(sf::Color color);
    void setOutline(sf::Color color);
    // Another font for the label; a null font is ignored.
    void setFont(sf::Font* font);
    void setFontColor(sf::Color color);
    sf::Color getFontColor();
    // The label's design character size; the box is not recomputed.
    void setFontSize(float size);

    void setHighlight(bool highlight) override;
    void setNotification(bool notification);

    // False while disabled; otherwise recomputes the box and answers isHovered.
    bool isClicked(float x, float y);
    // left <= x <= right and top <= y <= bottom of the stored box (edges included).
    bool isHovered(float x, float y) const;
    // The box as left, top, right, bottom (not width and height).
    sf::FloatRect getbBox() const;
    void calcbBox();

    // The view is used for the label only (null: the registry's text view).
    void draw(sf::RenderTarget& target, sf::View* view);
    void draw(sf::RenderTarget& target, sf::Shader& shader, sf::View* view);

    // Id of the label in the text registry; -1 after the button was moved from.
    int getTextId() const { return textId; }
    bool isTextured() const { return textured; }
    bool getHighlight() const { return highlight; }
    bool getNotification() const { return notification; }
    const sf::Sprite& getSprite() const { return sprite; }

    // While false, isClicked answers false. Toggled by the owning screen.
    bool enabled = true;
    // Run by the owning screen when it decides the button was pressed.
    std::function<void()> callback;

private:
    static int createOwnText();
    void releaseText();
    // Copies what a copy carries over (see the copy constructor) into this button.
    void copyLookFrom(const Button& other);
    void calcTextBox();

    int textId = -1;
    sf::RectangleShape background;
    sf::FloatRect bBox;
    sf::Sprite sprite;
    sf::Sprite highlightSprite;
    bool hasHighlightTexture = false;
    bool textured = false;
    bool highlight = false;
    bool notification = false;
};
