#pragma once

#include "missions/MissionText.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <string>
#include <vector>

// The glyph quads of the mission text, made once per line and per option and drawn for a whole
// frame in one draw call: every piece of a line (plain runs, coloured runs with their outlines)
// and every option samples the same font page, and in the software rasteriser each draw call
// costs far more than the quads it carries.
//
// Quads are kept in pixels of the text view with the element's top at 0; a frame appends the
// quads of the elements in view, moved to their tops, in drawing order (so overlapping glyphs
// cover each other as separate texts would). An option's colour is given per frame.
class MissionTextBatch {
public:
    // `textLeft`: the left edge of every line and option in design units.
    explicit MissionTextBatch(float textLeft) : textLeft(textLeft) {}

    // Makes the quads of lines and option sets that arrived since the last call. Everything is
    // made again when the font size, the text mode or the font object changed, or when the lists
    // shrank (a new mission). A face loaded into the same font object is not noticed: the font
    // choice is shut while a mission is shown, and entering the screen clears the batch.
    void update(const std::vector<RevealedLine>& lines, const std::vector<std::vector<std::string>>& wrappedOptions,
                const sf::Font& font, unsigned pixelSize, float scale, int textMode);
    void clear();

    // Starts the next frame's list.
    void beginFrame();
    // Adds an element with its top at `top` pixels of the text view.
    void addLine(std::size_t line, float top);
    void addOption(std::size_t set, std::size_t option, float top, sf::Color colour);
    // Draws the frame's list through the target's current view.
    void draw(sf::RenderTarget& target) const;

private:
    using Quads = std::vector<sf::Vertex>;
    void append(const Quads& quads, float top);

    std::vector<Quads> lineQuads;
    std::vector<std::vector<Quads>> optionQuads;
    Quads frame;
    const float textLeft;
    const sf::Font* font = nullptr;
    unsigned pixelSize = 0;
    float scale = 0;
    int textMode = -1;
};
