/*
 * Caches glyph quads for mission lines and options, and merges the visible ones into one vertex
 * array drawn with the font's texture in a single call. update extends the caches from the
 * revealed lines and wrapped options. It rebuilds them when the font, pixel size, scale or text
 * mode changes, or when the input shrinks. Each frame then calls beginFrame, adds lines and
 * options at their tops, and draws. Quads are stored with y relative to the element's top, so
 * placing them only shifts y.
 */
#include "screens/mission/MissionTextBatch.h"

#include "presentation/text/GlyphQuads.h"
#include "screens/mission/MissionPalette.h"

#include <cmath>

namespace {

sf::String fromUtf8(const std::string& text) { return sf::String::fromUtf8(text.begin(), text.end()); }

} // namespace

void MissionTextBatch::clear()
{
    lineQuads.clear();
    optionQuads.clear();
    frame.clear();
}

void MissionTextBatch::update(const std::vector<RevealedLine>& lines,
                              const std::vector<std::vector<std::string>>& wrappedOptions, const sf::Font& newFont,
                              unsigned newPixelSize, float newScale, int newTextMode)
{
    // The font is compared by address, so passing a different font object rebuilds everything.
    if (&newFont != font || newPixelSize != pixelSize || newScale != scale || newTextMode != textMode ||
        lines.size() < lineQuads.size() || wrappedOptions.size() < optionQuads.size()) {
        clear();
        font = &newFont;
        pixelSize = newPixelSize;
        scale = newScale;
        textMode = newTextMode;
    }
    const sf::Color plain = MissionPalette::text(textMode);
    const float left = textLeft * scale;
    GlyphStyle style;
    style.font = font;
    style.pixelSize = pixelSize;
    while (lineQuads.size() < lines.size()) {
        // Each run starts at the whole pixel left of where the previous one ended, and each broken
        // line of a run at the left edge one line lower, as separate texts would be placed.
        Quads quads;
        sf::Vector2f pen(left, 0);
        for (const ColourTags::Run& run : lines[lineQuads.size()].runs) {
            style.fill = run.plain ? plain : sf::Color(run.colour.r, run.colour.g, run.colour.b);
            // A run in the text's own colour needs no outline.
            style.outline = style.fill == plain ? sf::Color::Transparent : MissionPalette::runOutline(textMode, style.fill);
            style.outlineThickness = style.outline == sf::Color::Transparent ? 0 : 1;
            std::size_t start = 0;
            while (start <= run.text.size()) {
                const std::size_t end = std::min(run.text.find('\n', start), run.text.size());
                // The x of the position appendGlyphQuads returns becomes the pen for the next
                // piece.
                pen.x = appendGlyphQuads(quads, fromUtf8(run.text.substr(start, end - start)), style,
                                         {std::floor(pen.x), pen.y})
                            .x;
                if (end == run.text.size()) {
                    break;
                }
                pen = {left, pen.y + font->getLineSpacing(pixelSize)};
                start = end + 1;
            }
        }
        lineQuads.push_back(std::move(quads));
    }
    // Options get no outline, so addOption can recolour every one of their vertices.
    style.outline = sf::Color::Transparent;
    style.outlineThickness = 0;
    style.fill = plain; // replaced by the option's colour of the frame
    while (optionQuads.size() < wrappedOptions.size()) {
        std::vector<Quads> options;
        for (const std::string& text : wrappedOptions[optionQuads.size()]) {
            Quads quads;
            appendGlyphQuads(quads, fromUtf8(text), style, {std::floor(left), 0});
            options.push_back(std::move(quads));
        }
        optionQuads.push_back(std::move(options));
    }
}

void MissionTextBatch::beginFrame()
{
    frame.clear();
}

void MissionTextBatch::append(const Quads& quads, float top)
{
    // Only the vertices just added are shifted by top; earlier ones stay in place.
    const std::size_t first = frame.size();
    frame.insert(frame.end(), quads.begin(), quads.end());
    for (std::size_t v = first; v < frame.size(); ++v) {
        frame[v].position.y += top;
    }
}

void MissionTextBatch::addLine(std::size_t line, float top)
{
    append(lineQuads[line], top);
}

void MissionTextBatch::addOption(std::size_t set, std::size_t option, float top, sf::Color colour)
{
    const std::size_t first = frame.size();
    append(optionQuads[set][option], top);
    for (std::size_t v = first; v < frame.size(); ++v) {
        frame[v].color = colour;
    }
}

void MissionTextBatch::draw(sf::RenderTarget& target) const
{
    // An empty frame returns before the font's texture is asked for.
    if (frame.empty()) {
        return;
    }
    sf::RenderStates states;
    // Every quad was built at pixelSize, so the font's texture for that size holds all of their
    // glyphs.
    states.texture = &font->getTexture(pixelSize);
    target.draw(frame.data(), frame.size(), sf::Triangles, states);
}
