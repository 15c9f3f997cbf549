#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/System/String.hpp>

#include <vector>

namespace sfe {

// A drawable text of several colours and styles over several lines, built by streaming: a
// colour or a style sets the state for what follows, a string appends pieces in that state, and
// each newline in a string starts a new line. No markup is parsed here (the mission screen turns
// its colour tags into colour changes before streaming).
//
// Layout: line i stands at (0, sum of the heights of lines 0..i-1); a piece stands at the top of
// its line at x = the sum of the widths of the pieces before it. Appending measures only the new
// pieces; the whole text is laid out again only when the size, font or outline thickness
// changes. Recolouring and outlines never measure again.
class RichText : public sf::Drawable, public sf::Transformable {
public:
    // One line of pieces.
    class Line : public sf::Transformable, public sf::Drawable {
    public:
        ~Line() override = default;
        Line() = default;
        Line(Line&&) = default;
        Line& operator=(Line&&) = default;
        Line(const Line&) = delete;
        Line& operator=(const Line&) = delete;

        void setCharacterSize(unsigned int size);
        void setFont(const sf::Font& font);
        void setOutlineThickness(float thickness);
        void setFillColor(sf::Color color);
        void replaceFillColor(sf::Color from, sf::Color to);
        void setColorOutline(sf::Color color, sf::Color outline, float thickness);
        void setColorOutlineExcluding(sf::Color excluded, sf::Color outline, float thickness, int threshold);

        // Places the piece after the others and keeps it.
        void appendText(sf::Text text);
        // Places every piece again, in order, from an empty line.
        void updateGeometry();

        const std::vector<sf::Text>& getTexts() const { return texts; }
        sf::FloatRect getLocalBounds() const { return bounds; }
        sf::FloatRect getGlobalBounds() const { return getTransform().transformRect(bounds); }

    protected:
        void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    private:
        // Puts one piece at the line's current width and grows the line by it.
        void updateTextAndGeometry(sf::Text& text);

        std::vector<sf::Text> texts;
        sf::FloatRect bounds;
    };

    ~RichText() override = default;
    RichText() = default;
    explicit RichText(const sf::Font* font);
    explicit RichText(const sf::Font& font);
    RichText(const RichText&) = delete;
    RichText& operator=(const RichText&) = delete;

    RichText& operator<<(const sf::Color& color);
    RichText& operator<<(sf::Text::Style style);
    RichText& operator<<(const sf::String& string);

    // Applied to every piece and to later ones; an unchanged value does nothing.
    void setCharacterSize(unsigned int size);
    void setFont(const sf::Font& font);
    void setOutlineThickness(float thickness);
    // Does nothing when the colour is already the current one, whatever the pieces' colours.
    void setFillColor(sf::Color color);

    // Every piece of colour `from` becomes `to`, and `to` becomes the current colour.
    void replaceFillColor(sf::Color from, sf::Color to);
    // Every piece of fill `color` gets the outline.
    void setColorOutline(sf::Color color, sf::Color outline, float thickness);
    // Outlines or un-outlines every piece not of `excluded` by its luminance (2R + 3G + B) / 6:
    // a threshold of 0 or more outlines pieces darker than it; a negative threshold outlines
    // pieces lighter than threshold + 255. The others lose their outline.
    void setColorOutlineExcluding(sf::Color excluded, sf::Color outline, float thickness, int threshold);

    // Removes every line; font, size, colour, style and outline thickness stay.
    void clear();

    const std::vector<Line>& getLines() const { return lines; }
    unsigned int getCharacterSize() const { return characterSize; }
    const sf::Font* getFont() const { return font; }
    sf::FloatRect getLocalBounds() const { return bounds; }
    sf::FloatRect getGlobalBounds() const { return getTransform().transformRect(bounds); }

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    // A piece in the current streaming state.
    sf::Text createText(const sf::String& string) const;
    // Stacks the lines again from the top.
    void updateGeometry();

    std::vector<Line> lines;
    const sf::Font* font = nullptr;
    unsigned int characterSize = 30;
    sf::FloatRect bounds;
    sf::Color currentColor = sf::Color::White;
    sf::Text::Style currentStyle = sf::Text::Regular;
    float outlineThickness = 0.0f;
};

// The pieces of `string` between delimiters: k delimiters give k + 1 pieces (empty ones
// included); an empty string gives none.
std::vector<sf::String> explode(const sf::String& string, unsigned int delimiter);

} // namespace sfe
