#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <cstdint>

// The fog of war over the sector map: 15 x 10 squares of 45 units from (0, 0), each cut into
// 6 x 6 quads of 7.5 units, 21,600 vertices in one array that is drawn in a single call. The
// positions never change; revealing rewrites colours in place.
//
// Two modes keep the explored state differently. With the fog shader only the red channel
// counts: 255 is unexplored, lower values explored (down to 0 at the edge of the sensors'
// reach), and the shader paints it. Without it, a quad is opaque black until its top-left
// corner comes within reach, then fully transparent.
class FogOfWar {
public:
    static constexpr std::size_t squareColumns = 15;
    static constexpr std::size_t squareRows = 10;
    static constexpr std::size_t quadsPerSide = 6;
    static constexpr float quadSize = 7.5f;
    static constexpr std::size_t quadCount = squareColumns * squareRows * quadsPerSide * quadsPerSide;
    static constexpr std::size_t vertexCount = quadCount * 4;
    static constexpr std::uint8_t unexploredRed = 255;

    // Unexplored fog in plain mode.
    static const sf::Color fogColor;
    // Explored fog in plain mode.
    static const sf::Color clearColor;
    // Unexplored fog in shader mode.
    static const sf::Color redColor;

    // The index of the first vertex of quad (A, B) in square (X, Y).
    static constexpr std::size_t firstVertexOf(std::size_t X, std::size_t Y, std::size_t A, std::size_t B)
    {
        return 4 * (((X * squareRows + Y) * quadsPerSide + A) * quadsPerSide + B);
    }

    // Every quad appended, square column by square column, every vertex opaque black.
    FogOfWar();

    bool shaderMode() const { return useShader; }
    // Chosen once the fog shader has (or has not) loaded. The map may learn that only after a
    // sector was made or loaded, so a change of mode carries the fog over: what was explored
    // stays explored, in the form the new mode reads (a quad is explored in plain mode when
    // any of its corners was).
    void setShaderMode(bool shader);

    // A new sector: everything unexplored again (in shader mode with each quad's texture
    // coordinates spanning the unit square).
    void reset();

    // Lifts the fog within `radius` units of `ship`. Shader mode: every vertex within reach takes
    // the lower of its red and a value that falls from 51 at the ship to 0 at the edge. Plain
    // mode: a still-opaque quad whose top-left corner is nearer than `radius` becomes clear.
    void reveal(sf::Vector2f ship, float radius);

    // The distance the sector's rules use: the root of the float sum of float squares, taken
    // in double precision and answered as a float.
    static float distance(sf::Vector2f from, sf::Vector2f to);

    // The explored state of a vertex in the meaning both modes share.
    bool isExplored(std::size_t vertex) const;
    // The red value the fog file records for an explored vertex (only meaningful when explored).
    std::uint8_t recordedRed(std::size_t vertex) const;
    // Marks a vertex explored as the fog file recorded it: shader mode takes the red value;
    // plain mode clears the vertex's whole quad when the value means explored.
    void restore(std::size_t vertex, std::uint8_t red);

    const sf::VertexArray& vertices() const { return array; }
    sf::VertexArray& vertices() { return array; }

private:
    void revealWithShader(sf::Vector2f ship, float radius);
    void revealPlain(sf::Vector2f ship, float radius);

    sf::VertexArray array;
    bool useShader = false;
};
