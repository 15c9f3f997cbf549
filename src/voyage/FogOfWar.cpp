/*
 * Builds and updates the fog's vertex array. The constructor lays out every quad once; afterwards
 * only colours and texture coordinates change. reveal hands off to a shader pass or a plain pass,
 * reset restores the current mode's unexplored colour, and setShaderMode converts explored state
 * between the two encodings. isExplored, recordedRed and restore are the per-vertex bridge the fog
 * file uses, so what they mean depends on the mode at the time of the call.
 */
#include "voyage/FogOfWar.h"

#include <cmath>

const sf::Color FogOfWar::fogColor(0, 0, 0, 255);
const sf::Color FogOfWar::clearColor(0, 0, 0, 0);
const sf::Color FogOfWar::redColor(255, 0, 0, 0);

FogOfWar::FogOfWar() : array(sf::Quads, vertexCount)
{
    for (std::size_t X = 0; X < squareColumns; ++X) {
        for (std::size_t Y = 0; Y < squareRows; ++Y) {
            for (std::size_t A = 0; A < quadsPerSide; ++A) {
                for (std::size_t B = 0; B < quadsPerSide; ++B) {
                    // Squares sit 45 units apart and quads 7.5 apart within them. For example, X =
                    // 2 and A = 3 give left 90 + 22.5 = 112.5.
                    const float left = 45.0f * static_cast<float>(X) + quadSize * static_cast<float>(A);
                    const float top = 45.0f * static_cast<float>(Y) + quadSize * static_cast<float>(B);
                    // The four vertices go top-left, top-right, bottom-right, bottom-left, the
                    // same order as unitCorners.
                    const std::size_t first = firstVertexOf(X, Y, A, B);
                    array[first] = sf::Vertex({left, top}, fogColor);
                    array[first + 1] = sf::Vertex({left + quadSize, top}, fogColor);
                    array[first + 2] = sf::Vertex({left + quadSize, top + quadSize}, fogColor);
                    array[first + 3] = sf::Vertex({left, top + quadSize}, fogColor);
                }
            }
        }
    }
}

namespace {

// Texture coordinates in the constructor's corner order, so that in shader mode each quad spans
// the unit square.
const sf::Vector2f unitCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

} // namespace

void FogOfWar::setShaderMode(bool shader)
{
    if (shader == useShader) return;
    for (std::size_t first = 0; first < vertexCount; first += 4) {
        bool explored = false;
        // Read before useShader changes, so isExplored still decodes the old mode.
        for (std::size_t k = 0; k < 4; ++k) explored = explored || isExplored(first + k);
        for (std::size_t k = 0; k < 4; ++k) {
            if (shader) {
                // An explored vertex becomes red 0, the most explored value, with green, blue and
                // alpha taken from redColor.
                array[first + k].color = explored ? sf::Color(0, redColor.g, redColor.b, redColor.a) : redColor;
                array[first + k].texCoords = unitCorners[k];
            } else {
                // Plain mode works per quad, so the whole quad clears if any one corner was
                // explored.
                array[first + k].color = explored ? clearColor : fogColor;
            }
        }
    }
    useShader = shader;
}

void FogOfWar::reset()
{
    for (std::size_t first = 0; first < vertexCount; first += 4) {
        if (useShader) {
            for (std::size_t k = 0; k < 4; ++k) {
                array[first + k].color = redColor;
                array[first + k].texCoords = unitCorners[k];
            }
        } else if (array[first].color != fogColor) {
            for (std::size_t k = 0; k < 4; ++k) {
                array[first + k].color = fogColor;
            }
        }
    }
}

float FogOfWar::distance(sf::Vector2f from, sf::Vector2f to)
{
    const float dx = from.x - to.x;
    const float dy = from.y - to.y;
    const float sum = dx * dx + dy * dy;
    return static_cast<float>(std::sqrt(static_cast<double>(sum)));
}

void FogOfWar::reveal(sf::Vector2f ship, float radius)
{
    if (useShader) {
        revealWithShader(ship, radius);
    } else {
        revealPlain(ship, radius);
    }
}

void FogOfWar::revealWithShader(sf::Vector2f ship, float radius)
{
    for (std::size_t i = 0; i < vertexCount; ++i) {
        sf::Vertex& vertex = array[i];
        // With a radius of zero, t is infinite (clamped to 1) or NaN; either way the test below
        // skips the vertex.
        float t = distance(ship, vertex.position) / radius;
        if (t < 0.0f) t = 0.0f;
        if (t > 1.0f) t = 1.0f;
        if (!(t < 1.0f)) continue;
        // v = 0.2 × (1 - t), so red is 51 at the ship and 0 at the edge. For example, t = 0.5
        // gives 0.1 × 255 + 0.5 = 26 after flooring.
        const float v = 1.0f - (t * 0.2f + 0.8f);
        const auto red = static_cast<std::uint8_t>(static_cast<int>(std::floor(static_cast<double>(v) * 255.0 + 0.5)));
        // Red only ever falls, so a vertex keeps the most explored value it has reached, and
        // flying away never brings the fog back.
        if (vertex.color.r > red) {
            vertex.color = sf::Color(red, 0, 0, 0);
        }
    }
}

void FogOfWar::revealPlain(sf::Vector2f ship, float radius)
{
    for (std::size_t first = 0; first < vertexCount; first += 4) {
        // Only the top-left corner is measured, and quads that are already clear are not checked
        // again.
        if (array[first].color == fogColor && distance(ship, array[first].position) < radius) {
            for (std::size_t k = 0; k < 4; ++k) {
                array[first + k].color = clearColor;
            }
        }
    }
}

bool FogOfWar::isExplored(std::size_t vertex) const
{
    const sf::Color& color = array[vertex].color;
    // In shader mode any red other than 255 is explored; in plain mode a transparent alpha is.
    return useShader ? color.r != unexploredRed : color.a == 0;
}

// Plain mode records 0, which reads back as explored in either mode.
std::uint8_t FogOfWar::recordedRed(std::size_t vertex) const { return useShader ? array[vertex].color.r : 0; }

void FogOfWar::restore(std::size_t vertex, std::uint8_t red)
{
    if (useShader) {
        // Only the red channel is written, so a restored 255 leaves the vertex unexplored.
        array[vertex].color.r = red;
        return;
    }
    if (red == unexploredRed) return;
    // Rounds down to the quad's first vertex; for example, vertex 10 clears vertices 8 to 11.
    const std::size_t first = vertex - vertex % 4;
    for (std::size_t k = 0; k < 4; ++k) {
        array[first + k].color = clearColor;
    }
}
