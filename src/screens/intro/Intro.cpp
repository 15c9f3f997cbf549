/*
 * Runs the opening scene. The constructor picks the fifteen background tiles once and resets;
 * reset rewinds the crawl and ship and drops the texts; draw builds whatever is missing before
 * showing the frame. Tiles are cut only at the object's first draw, while texts are made again
 * after every reset because reset leaves textIds empty.
 */
#include "screens/intro/Intro.h"

#include "platform/Folders.h"
#include "presentation/resources/FontManager.h"
#include "presentation/text/TextManager.h"

#include <cmath>

namespace {
constexpr int kTileSize = 128;
constexpr int kSheetTiles = 16;
} // namespace

Intro::Intro(ShipStatistics* statistics)
    : ship("mapscreen/ship_idle0.png", {"mapscreen/ship_moving0.png", "mapscreen/ship_moving1.png", "mapscreen/ship_moving2.png"},
           {"mapscreen/ship_idle0.png", "mapscreen/ship_idle1.png", "mapscreen/ship_idle2.png"}, 100, 100, 0.025f, 10,
           4.0f, 10)
{
    ship.setStatistics(statistics);
    pickTiles();
    reset();
}

Intro::~Intro()
{
    removeTexts();
}

void Intro::pickTiles()
{
    // The picks come from a generator seeded with 42: the same field in every run.
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Picks are stored column by column, so pick i belongs to column i / 3 and row i % 3,
            // the order loadTiles places them in; the field stays the same across resets because
            // nothing picks again.
            tilePicks.push_back(static_cast<int>(rng() % kSheetTiles));
        }
    }
}

void Intro::loadTiles()
{
    tilesLoaded = true;
    // The sheet's tiles are the sequence's own, cut column by column: tile k is at column k / 4,
    // row k % 4. A sheet that cannot be read leaves them empty and the field black.
    const std::string sheet = Qor::getAssetFolder() + "mapscreen/space_tiles.png";
    // Sized before any sprite is made: each sprite points at a texture in this vector, so the
    // vector must not grow afterwards.
    tileTextures.resize(kSheetTiles);
    for (int k = 0; k < kSheetTiles; ++k) {
        // For k = 6 the cut starts at (128, 256).
        const sf::IntRect cut((k / 4) * kTileSize, (k % 4) * kTileSize, kTileSize, kTileSize);
        if (!tileTextures[static_cast<std::size_t>(k)].loadFromFile(sheet, cut)) {
            tileTextures[static_cast<std::size_t>(k)] = sf::Texture();
        }
    }
    for (std::size_t i = 0; i < tilePicks.size(); ++i) {
        sf::Sprite tile(tileTextures[static_cast<std::size_t>(tilePicks[i])], sf::IntRect(0, 0, kTileSize, kTileSize));
        // Pick 7 lands at (256, 128): column 2, row 1.
        tile.setPosition(static_cast<float>(static_cast<int>(i / 3) * kTileSize),
                         static_cast<float>(static_cast<int>(i % 3) * kTileSize));
        tileSprites.push_back(tile);
    }
}

void Intro::removeTexts()
{
    for (int id : textIds) {
        TextManager::removeTextIfAlive(id);
    }
    // Emptied so the next draw finds no texts and makes a fresh set.
    textIds.clear();
}

void Intro::makeTexts()
{
    TextManager& texts = *TextManager::getInstance();
    FontManager& fonts = *FontManager::getInstance();
    const auto fontSize = static_cast<unsigned>(fonts.defaultFontSize);
    const int lineSpacing = static_cast<int>(fonts.font.getLineSpacing(fontSize));
    int y = kTextTop;
    for (const OpeningCrawl::Message& message : crawl.getMessages()) {
        // Every message gets a text now, shown or not; draw picks the shown ones.
        const int id = texts.addText(message.text, kTextLeft, y, -1);
        texts.getText(id).setOutlineThickness(1.0f);
        textIds.push_back(id);
        // A wrapped message pushes the following ones down by its line count: with a spacing of
        // 12, a two-line message moves the next one 24 lower.
        y += lineSpacing * message.lineCount;
    }
}

void Intro::reset()
{
    crawl.reset();
    removeTexts();
    ship.setPosition({kStartX, kStartY});
    ship.moveShip({kTargetX, kTargetY});
    const sf::Vector2f at = ship.getPosition();
    // The angle of the vector from the target back to the ship; with the ship still at its start
    // this is atan2(-453, -930), about -2.69.
    const auto heading = static_cast<float>(std::atan2(at.y - kTargetY, at.x - kTargetX));
    ship.rotateShip(heading * 57.32484f);
}

void Intro::update(int elapsedMicroseconds)
{
    ship.update(elapsedMicroseconds);
    // The crawl's step only turns allShown into finished, so the finish lands one fixed step after
    // the frame that found every message shown.
    crawl.step();
}

void Intro::handleInput(const sf::Event& event)
{
    if (event.type == sf::Event::MouseButtonReleased) {
        crawl.requestAdvance();
    }
}

void Intro::draw(sf::RenderTarget& target)
{
    if (!tilesLoaded) {
        loadTiles();
    }
    if (textIds.empty()) {
        makeTexts();
    }
    // Revealed before drawing, so a line asked for by a click appears in this very frame.
    crawl.revealForFrame();
    for (const sf::Sprite& tile : tileSprites) {
        target.draw(tile);
    }
    ship.draw(target);
    TextManager& texts = *TextManager::getInstance();
    const std::vector<OpeningCrawl::Message>& messages = crawl.getMessages();
    // Bounded by both lists, since the texts are made at a draw while the messages already exist.
    for (std::size_t i = 0; i < messages.size() && i < textIds.size(); ++i) {
        if (messages[i].shown) {
            texts.drawText(textIds[i], target, nullptr, nullptr);
        }
    }
}
