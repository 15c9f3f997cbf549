#pragma once

#include "presentation/widgets/FocusableUI.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <functional>
#include <string>

// A typed-text input box on a background image. The owning screen hands the focused field its
// window events (ProcessKeyEvents, virtual so that a NumberField applies its own rules), passes
// clicks to ProcessMouseEvents, and reads or replaces the content.
//
// Typing arrives as text-entered events; only printable ASCII is taken (plus backspace, Enter
// and Ctrl+V), so names and biographies never pick up control characters such as the DEL that
// X11 sends for the Delete key.
//
// The owner sets the public flags, the text inset, the margins and the background texture
// before placing the field. The field owns its text in the registry and removes it when
// destroyed; it cannot be copied.
class TextField : public FocusableUI {
public:
    TextField();
    // Starts with `s` as content, coloured with the name colour of `s` and outlined to stay
    // readable.
    explicit TextField(std::string s);
    virtual ~TextField();
    TextField(const TextField&) = delete;
    TextField& operator=(const TextField&) = delete;

    // Places background, text, text area and click box with the top-left corner at (x, y).
    void setPosition(float x, float y);
    void draw(sf::RenderTarget& target);

    // left <= x <= right and top <= y <= bottom of the background (edges included).
    bool isClicked(float x, float y) const;
    // Runs clickCallback when (x, y) is on the field.
    void ProcessMouseEvents(float x, float y);
    // Typing and pasting; every other event is ignored.
    virtual void ProcessKeyEvents(sf::Event event);

    // Replaces the content (wrapped to the text area when `wrap`).
    void setString(std::string s);
    std::string getString() const;
    // The stored name colour; storing it does not recolour the text.
    void setColor(sf::Color color);
    sf::Color getColor() const;
    // Text fields show no focus mark.
    void setHighlight(bool highlight) override;

    // Read-only views for owners and tests.
    sf::FloatRect getbBox() const { return bBox; }
    sf::FloatRect getTextArea() const { return textArea; }
    int getTextId() const { return textId; }

    // The box image; owners may give it another texture before placing the field.
    sf::Sprite background;
    // Offset of the text from the background's top-left corner.
    sf::Vector2f textInset{5.0f, 1.0f};
    std::function<void()> clickCallback;
    // Name mode: a typed space becomes a line break and the text takes the name's colour.
    bool nameField = false;
    // Enter adds a line break.
    bool multiLine = false;
    // Line breaks keep the content inside the text area, whose height then limits the length.
    bool wrap = false;
    // Right and bottom margins of the text area inside the background.
    sf::Vector2f margin;

protected:
    // Puts the content on screen.
    void showContent();
    void recolour();
    // Keeps the content inside the text area after one typed or pasted character.
    void wordWrap();
    // Width and height of `content` as this field draws it, in design units from the text's
    // position (the registry text's font, size and outline).
    sf::Vector2f drawnSize(const std::string& content) const;
    void paste();

    std::string string;

private:
    sf::FloatRect bBox; // left, top, right, bottom
    int textId = -1;
    // Where the text may go: left, top, width, height.
    sf::FloatRect textArea;
    sf::Color color = sf::Color::Green;
};
