/*
 * Draws the sector map from a Sector's state. It reads that state, and writes to it only the fog's
 * shader mode plus the asteroid picture counts and marker size given at construction. The
 * constructor loads every picture once. Each draw call first runs follow, which rebuilds the
 * per-cell sprites and name labels only when the sector's layoutVersion has moved or the cell
 * count differs. cells[i] shows sector.tiles[i]. The name labels live in the shared TextManager
 * and are removed on each rebuild and in the destructor.
 */
#include "voyage/SectorView.h"

#include "core/TextMeasure.h"
#include "platform/DirectoryListing.h"
#include "platform/Folders.h"
#include "platform/LoggerManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"
#include "voyage/Sector.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

namespace {

const char* const planetFolder = "mapscreen/planets/";
const char* const environmentFolder = "mapscreen/environment/";
const char* const baseMarker = "mapscreen/mapscreen_base.png";
const char* const completedBaseMarker = "mapscreen/mapscreen_base_red.png";

// The folder-relative paths of the folder's pictures whose names contain `pattern`.
std::vector<std::string> matchingSprites(const std::string& folder, const std::string& pattern)
{
    std::vector<std::string> paths;
    for (const std::string& name : Qor::getPNGFiles(Qor::getAssetFolder() + folder)) {
        // The match is on a substring, so "asteroids_bg_2.png" counts for the pattern
        // "asteroids_bg". The path keeps its folder so that the TextureManager can find it.
        if (name.find(pattern) != std::string::npos) paths.push_back(folder + name);
    }
    return paths;
}

} // namespace

SectorView::SectorView(Sector& sector, bool shaderWanted) : sector(sector)
{
    loadSpaceTextures();
    loadAsteroidTextures();
    loadPlanetImages();
    loadFogShader(shaderWanted);
    // The sector picks asteroid picture indices below these counts, and follow uses those indices
    // directly on the texture vectors.
    sector.setAsteroidPictureCounts(static_cast<int>(asteroidBgTextures.size()),
                                    static_cast<int>(asteroidFgTextures.size()));
    const sf::Vector2u markerSize = TextureManager::getInstance()->getTexture(baseMarker)->getSize();
    sector.setBaseMarkerSize({static_cast<float>(markerSize.x), static_cast<float>(markerSize.y)});
    for (std::size_t i = 0; i < spaceSprites.size(); ++i) {
        // 15 tiles of 128 units are laid out in columns of three: sprite 7 sits at (7 / 3 * 128, 7
        // % 3 * 128) = (256, 128).
        spaceSprites[i].setPosition(static_cast<float>(i / 3 * 128), static_cast<float>(i % 3 * 128));
    }
}

SectorView::~SectorView() { removeLabels(); }

void SectorView::loadSpaceTextures()
{
    const std::string file = Qor::getAssetFolder() + "mapscreen/space_tiles.png";
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The sheet holds 4 x 4 tiles with i as the column: texture 6 (i = 1, j = 2) is cut
            // from (128, 256).
            spaceTextures[static_cast<std::size_t>(i * 4 + j)].loadFromFile(file, sf::IntRect(i * 128, j * 128, 128, 128));
        }
    }
}

void SectorView::loadAsteroidTextures()
{
    for (const std::string& path : matchingSprites(environmentFolder, "asteroids_bg")) {
        // Each texture is copied into the vector.
        asteroidBgTextures.push_back(*TextureManager::getInstance()->getTexture(path));
    }
    for (const std::string& path : matchingSprites(environmentFolder, "asteroids_fg")) {
        asteroidFgTextures.push_back(*TextureManager::getInstance()->getTexture(path));
    }
}

void SectorView::loadPlanetImages()
{
    // The planets' pictures go by their bare file names, which is how missions name them.
    for (const std::string& name : Qor::getPNGFiles(Qor::getAssetFolder() + planetFolder)) {
        TextureManager::getInstance()->getTexture(name, planetFolder + name);
    }
}

void SectorView::loadFogShader(bool shaderWanted)
{
    const bool available = sf::Shader::isAvailable();
    if (!available) {
        getStarlog() << "Shader Error: Shaders are not supported!" << std::endl;
    }
    // Without shader support, or when the shader is not wanted, the fog is drawn as plain
    // vertices.
    if (!available || !shaderWanted) {
        getStarlog() << "Shader Warning: Is not using ShaderFOW" << std::endl;
        sector.fog.setShaderMode(false);
        return;
    }
    const std::string folder = Qor::getAssetFolder() + "FOW/";
    // A shader that fails to load also falls back to the plain fog.
    if (!fogShader.loadFromFile(folder + "fowShader.vert", folder + "fowShader.frag")) {
        sector.fog.setShaderMode(false);
        return;
    }
    // Shader mode is turned on before the textures load. A texture that fails only logs, and the
    // shader stays in use without that uniform.
    sector.fog.setShaderMode(true);
    struct Uniform {
        sf::Texture& texture;
        const char* file;
        const char* name;
        const char* failure;
    };
    for (const Uniform& uniform : {Uniform{edgeMaskTexture, "EdgeMask.png", "EdgeMask", "Shader Error: EdgeMaskTexture failed to load"},
                                   Uniform{unexploredTexture, "Unexplored.png", "Unexplored",
                                           "Shader Error: UnexploredTexture failed to load"}}) {
        if (uniform.texture.loadFromFile(folder + uniform.file)) {
            uniform.texture.setRepeated(true);
            uniform.texture.setSmooth(false);
            // The shader keeps a reference to the texture, which lives as a member of this view
            // alongside the shader.
            fogShader.setUniform(uniform.name, uniform.texture);
        } else {
            getStarlog() << uniform.failure << std::endl;
        }
    }
}

void SectorView::removeLabels()
{
    for (CellSprites& cell : cells) {
        // A nameText of -1 means the cell never got a label.
        if (cell.nameText >= 0) TextManager::removeTextIfAlive(cell.nameText);
    }
    cells.clear();
}

void SectorView::follow()
{
    // Both checks must hold to skip the rebuild; a cell count that differs forces a rebuild even
    // when the version matches.
    if (shownLayout == sector.layoutVersion && cells.size() == sector.tiles.size()) return;
    shownLayout = sector.layoutVersion;
    removeLabels();
    for (std::size_t i = 0; i < spaceSprites.size(); ++i) {
        // The modulo keeps any spaceTiles value within the 16 textures.
        spaceSprites[i].setTexture(spaceTextures[static_cast<std::size_t>(sector.spaceTiles[i]) % spaceTextures.size()]);
    }
    TextureManager& textures = *TextureManager::getInstance();
    TextManager& texts = *TextManager::getInstance();
    const TextMeasure& measure = Qor::textMeasure();
    // cells were emptied by removeLabels, so every entry here is new and starts with nameText -1.
    cells.resize(sector.tiles.size());
    for (std::size_t i = 0; i < sector.tiles.size(); ++i) {
        const Tile& tile = sector.tiles[i];
        CellSprites& cell = cells[i];
        if (tile.asteroidBgPicture != Tile::noPicture) {
            // Passing true resets the texture rectangle to the new picture's full size.
            cell.asteroidBg.setTexture(asteroidBgTextures[static_cast<std::size_t>(tile.asteroidBgPicture)], true);
            cell.asteroidBg.setPosition(tile.cellCorner());
        }
        if (tile.asteroidFgPicture != Tile::noPicture) {
            cell.asteroidFg.setTexture(asteroidFgTextures[static_cast<std::size_t>(tile.asteroidFgPicture)], true);
            cell.asteroidFg.setPosition(tile.cellCorner());
        }
        // Cells without a planet keep only their asteroid sprites and get no label.
        if (!tile.isMission) continue;
        // A saved planet whose mission is gone keeps its name but shows no picture or marker.
        if (tile.mission != nullptr) {
            cell.planet.setTexture(*textures.getTexture(tile.textureName), true);
            cell.planet.setOrigin(tile.planetOrigin());
            cell.planet.setPosition(tile.planetPosition());
            cell.base.setTexture(*textures.getTexture(baseMarker), true);
            cell.base.setOrigin(8, 8);
            cell.base.setPosition(tile.planetPosition());
        }
        // The name stands centred over the cell, just above its top edge.
        cell.nameText = texts.addText(tile.name, 0, 0, -1);
        sf::Text& label = texts.getText(cell.nameText);
        label.setFillColor(sf::Color::Green);
        label.setOutlineColor(sf::Color::Black);
        label.setOutlineThickness(1);
        // The width is converted to design units. A 40-unit label is placed at planet x + 18 - 20.
        const float width = label.getGlobalBounds().width / measure.scale();
        texts.setTextPosition(cell.nameText, static_cast<int>(tile.planetPosition().x + 18.0f - width / 2.0f),
                              static_cast<int>(tile.cellCorner().y - measure.defaultCharacterSize()));
    }
}

void SectorView::showMarkerState(std::size_t cell)
{
    if (Sector::showsCompletedMarker(sector.tiles[cell])) {
        // Only the red marker is set here; follow's rebuild gives every cell the plain marker
        // again.
        cells[cell].base.setTexture(*TextureManager::getInstance()->getTexture(completedBaseMarker));
    }
}

void SectorView::drawBackground(sf::RenderTarget& target)
{
    // follow runs first in every draw call, so a layout change is picked up whichever layer is
    // drawn first.
    follow();
    for (const sf::Sprite& sprite : spaceSprites) target.draw(sprite);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Tile& tile = sector.tiles[i];
        if (tile.asteroidBgPicture != Tile::noPicture) target.draw(cells[i].asteroidBg);
        // A planet is drawn only when its mission exists, because only then did follow give it a
        // texture.
        if (tile.isMission && tile.mission != nullptr) target.draw(cells[i].planet);
        if (tile.isMission && tile.shouldDrawNameText) {
            showMarkerState(i);
            target.draw(cells[i].base);
        }
    }
}

void SectorView::drawForeground(sf::RenderTarget& target)
{
    follow();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (sector.tiles[i].asteroidFgPicture != Tile::noPicture) target.draw(cells[i].asteroidFg);
    }
}

void SectorView::drawFog(sf::RenderTarget& target, const sf::Shader* markerShader, bool alwaysShowPlanets)
{
    follow();
    sf::RenderStates fogStates;
    if (sector.fog.shaderMode()) fogStates.shader = &fogShader;
    target.draw(sector.fog.vertices(), fogStates);

    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Tile& tile = sector.tiles[i];
        // alwaysShowPlanets shows the markers of planets the ship has not detected yet.
        if (!tile.isMission || !(tile.shouldDrawNameText || alwaysShowPlanets)) continue;
        CellSprites& cell = cells[i];
        showMarkerState(i);
        sf::RenderStates markerStates;
        markerStates.shader = markerShader;
        target.draw(cell.base, markerStates);
        // The name is drawn only for the hovered planet, above the fog.
        if (tile.hover) {
            TextManager::getInstance()->drawText(cell.nameText, target, nullptr, nullptr);
        }
    }
}
