/*
 * Builds a text from streamed colours, styles and strings, kept as stacked lines of sf::Text
 * pieces. Each newline in a streamed string starts a new Line. Pieces within a line sit side by
 * side, each placed at the line's running width. Lines are stacked at the running height, and the
 * whole bounds are the widest line by the summed heights. Changes of size, font or outline
 * thickness remeasure and restack every line, while colour changes touch only the pieces.
 */
#include "presentation/text/RichText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sfe {

namespace {

constexpr unsigned int kNewline = 10;

bool sameColour(const sf::Color& a, const sf::Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The spacing between lines of a piece, in whole pixels. A piece without a font (nothing in the
// game streams into a rich text before giving it one) takes no room instead of crashing.
float lineSpacingOf(const sf::Text& text)
{
    const sf::Font* font = text.getFont();
    if (font == nullptr) {
        return 0.0f;
    }
    // Truncated, so a spacing of 18.7 pixels counts as 18.
    return std::trunc(font->getLineSpacing(text.getCharacterSize()));
}

} // namespace

// ---- Line --------------------------------------------------------------------------------

void RichText::Line::setCharacterSize(unsigned int size)
{
    for (sf::Text& text : texts) {
        text.setCharacterSize(size);
    }
    updateGeometry();
}

void RichText::Line::setFont(const sf::Font& font)
{
    for (sf::Text& text : texts) {
        text.setFont(font);
    }
    updateGeometry();
}

void RichText::Line::setOutlineThickness(float thickness)
{
    for (sf::Text& text : texts) {
        text.setOutlineThickness(thickness);
    }
    // The outline widens each glyph's bounds, so the pieces are laid out again.
    updateGeometry();
}

// Colour leaves the geometry as it is, so no layout pass follows.
void RichText::Line::setFillColor(sf::Color color)
{
    for (sf::Text& text : texts) {
        text.setFillColor(color);
    }
}

void RichText::Line::replaceFillColor(sf::Color from, sf::Color to)
{
    for (sf::Text& text : texts) {
        if (sameColour(text.getFillColor(), from)) {
            text.setFillColor(to);
        }
    }
}

void RichText::Line::setColorOutline(sf::Color color, sf::Color outline, float thickness)
{
    for (sf::Text& text : texts) {
        if (sameColour(text.getFillColor(), color)) {
            text.setOutlineColor(outline);
            text.setOutlineThickness(thickness);
        }
    }
}

void RichText::Line::setColorOutlineExcluding(sf::Color excluded, sf::Color outline, float thickness, int threshold)
{
    for (sf::Text& text : texts) {
        const sf::Color fill = text.getFillColor();
        if (sameColour(fill, excluded)) {
            continue;
        }
        // Weighted luminance from 0 to 255. White (255,255,255) gives 1530 / 6 = 255, and grey
        // (90,90,90) gives 540 / 6 = 90.
        const int luminance = (2 * fill.r + 3 * fill.g + fill.b) / 6;
        // A negative threshold outlines bright fills: -55 outlines those above 200. A positive one
        // outlines dark fills: with 100, the grey above is outlined.
        const bool outlined = threshold < 0 ? luminance > threshold + 255 : luminance < threshold;
        if (outlined) {
            text.setOutlineColor(outline);
            text.setOutlineThickness(thickness);
        } else {
            // A piece that fails the test loses any outline it had.
            text.setOutlineThickness(0.0f);
        }
    }
}

void RichText::Line::appendText(sf::Text text)
{
    // The piece is placed before it is stored, at the line's current width, which then grows by
    // the piece's own width.
    updateTextAndGeometry(text);
    texts.push_back(std::move(text));
}

void RichText::Line::updateGeometry()
{
    // Restarts from an empty box, so each piece is placed again from the left edge.
    bounds = sf::FloatRect();
    for (sf::Text& text : texts) {
        updateTextAndGeometry(text);
    }
}

void RichText::Line::updateTextAndGeometry(sf::Text& text)
{
    text.setPosition(bounds.width, 0.0f);
    // A line is as tall as its tallest piece's spacing, not its glyphs, so an empty piece with a
    // font still gives a full line height.
    bounds.height = std::max(bounds.height, lineSpacingOf(text));
    bounds.width += text.getGlobalBounds().width;
}

void RichText::Line::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    states.transform *= getTransform();
    for (const sf::Text& text : texts) {
        target.draw(text, states);
    }
}

// ---- RichText ----------------------------------------------------------------------------

RichText::RichText(const sf::Font* font) : font(font) {}

RichText::RichText(const sf::Font& font) : font(&font) {}

RichText& RichText::operator<<(const sf::Color& color)
{
    currentColor = color;
    return *this;
}

RichText& RichText::operator<<(sf::Text::Style style)
{
    currentStyle = style;
    return *this;
}

RichText& RichText::operator<<(const sf::String& string)
{
    // This return is needed: explode gives no pieces for an empty string, and pieces.front() below
    // would then be invalid.
    if (string.isEmpty()) {
        return *this;
    }
    // For example, "a\nb\n" gives "a", "b" and "", so a trailing newline leaves an empty line
    // below.
    const std::vector<sf::String> pieces = explode(string, kNewline);
    if (lines.empty()) {
        lines.emplace_back();
    }

    // The first piece continues the last line; only that line is measured again.
    Line& last = lines.back();
    // The last line's height is taken out here and added back after the append, because a piece
    // with a larger spacing makes the line taller.
    bounds.height -= last.getLocalBounds().height;
    last.appendText(createText(pieces.front()));
    bounds.height += last.getLocalBounds().height;
    bounds.width = std::max(bounds.width, last.getLocalBounds().width);

    // Every further piece starts a line of its own below.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        Line line;
        line.setPosition(0.0f, bounds.height);
        line.appendText(createText(pieces[i]));
        bounds.height += line.getLocalBounds().height;
        bounds.width = std::max(bounds.width, line.getLocalBounds().width);
        lines.push_back(std::move(line));
    }
    return *this;
}

void RichText::setCharacterSize(unsigned int size)
{
    if (size == characterSize) {
        return;
    }
    characterSize = size;
    for (Line& line : lines) {
        line.setCharacterSize(size);
    }
    // Line heights changed with the size, so every line is stacked again from the top.
    updateGeometry();
}

void RichText::setFont(const sf::Font& newFont)
{
    if (&newFont == font) {
        return;
    }
    font = &newFont;
    for (Line& line : lines) {
        line.setFont(newFont);
    }
    updateGeometry();
}

void RichText::setOutlineThickness(float thickness)
{
    if (thickness == outlineThickness) {
        return;
    }
    outlineThickness = thickness;
    for (Line& line : lines) {
        line.setOutlineThickness(thickness);
    }
    updateGeometry();
}

void RichText::setFillColor(sf::Color color)
{
    if (sameColour(color, currentColor)) {
        return;
    }
    currentColor = color;
    for (Line& line : lines) {
        line.setFillColor(color);
    }
}

void RichText::replaceFillColor(sf::Color from, sf::Color to)
{
    // Text streamed afterwards takes `to` as well, whatever colour was current before.
    currentColor = to;
    for (Line& line : lines) {
        line.replaceFillColor(from, to);
    }
}

void RichText::setColorOutline(sf::Color color, sf::Color outline, float thickness)
{
    for (Line& line : lines) {
        line.setColorOutline(color, outline, thickness);
    }
}

void RichText::setColorOutlineExcluding(sf::Color excluded, sf::Color outline, float thickness, int threshold)
{
    for (Line& line : lines) {
        line.setColorOutlineExcluding(excluded, outline, thickness, threshold);
    }
}

void RichText::clear()
{
    lines.clear();
    // Bounds go back to empty, so the next streamed string starts a fresh first line at the top.
    bounds = sf::FloatRect();
}

sf::Text RichText::createText(const sf::String& string) const
{
    sf::Text text;
    text.setString(string);
    text.setFillColor(currentColor);
    text.setStyle(currentStyle);
    text.setCharacterSize(characterSize);
    text.setOutlineThickness(outlineThickness);
    // Without a font, the piece is still built and stored, and lineSpacingOf gives it no height.
    if (font != nullptr) {
        text.setFont(*font);
    }
    return text;
}

void RichText::updateGeometry()
{
    bounds = sf::FloatRect();
    for (Line& line : lines) {
        // Each line sits at the sum of the heights above it: lines of 18 and 24 pixels sit at y =
        // 0 and y = 18, for a total height of 42.
        line.setPosition(0.0f, bounds.height);
        bounds.height += line.getLocalBounds().height;
        bounds.width = std::max(bounds.width, line.getLocalBounds().width);
    }
}

void RichText::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    states.transform *= getTransform();
    for (const Line& line : lines) {
        target.draw(line, states);
    }
}

std::vector<sf::String> explode(const sf::String& string, unsigned int delimiter)
{
    std::vector<sf::String> pieces;
    if (string.isEmpty()) {
        return pieces;
    }
    std::basic_string<sf::Uint32> current;
    for (const sf::Uint32 character : string) {
        if (character == delimiter) {
            pieces.emplace_back(current);
            current.clear();
        } else {
            current.push_back(character);
        }
    }
    // The text after the last delimiter is always a piece, even when empty, so "\n" gives two
    // empty pieces.
    pieces.emplace_back(current);
    return pieces;
}

} // namespace sfe
