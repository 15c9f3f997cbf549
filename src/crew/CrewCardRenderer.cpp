/*
 * Draws the parts of crew cards, the details panel and the memento page with SFML, in world units.
 * Texts are rasterized at a size for pixelsPerUnit and scaled back down. Textures come through
 * TextureManager: asset-folder pictures by path, and embedded or player-folder pictures as bytes,
 * cached under their key by fromBlobOnce. drawLayers calls bindCard first on every draw, so a
 * card's pictureSize follows its current first layer or death icon. Positions are offsets from a
 * card's home or current position, or from the details panel's corner.
 */
#include "crew/CrewCardRenderer.h"

#include "core/Colours.h"
#include "core/QorText.h"
#include "crew/Character.h"
#include "crew/CrewFileReader.h"
#include "crew/CrewDetailsLayout.h"
#include "crew/CrewImageIndex.h"
#include "crew/DetailsTextColours.h"
#include "crew/FontLineMetrics.h"
#include "crew/MementoPages.h"
#include "platform/Folders.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/widgets/PositionObject.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

namespace {

const char kFreePlatform[] = "general/character_related/character_baseplatform_normal_online.png";
const char kTakenPlatform[] = "general/character_related/character_baseplatform_normal_offline.png";
const char kNameTag[] = "general/character_related/character_nametag.png";
const char kSelected[] = "general/character_related/character_baseplatform_selected.png";
const char kDeathIcon[] = "general/character_related/character_death_icon.png";
// The name tag sits this far below a card's home position, and plateBounds uses the same offset.
constexpr float kNametagOffsetY = 28.0f;
// Species traits that are never listed in the panel's trait rows.
const std::set<std::string> kHiddenTraits = {"Human", "Cygen", "Cephalopod", "Avian"};

// Pictures from bytes are loaded once under their key; the keys of embedded pictures carry a tag
// of the bytes, so a key that is already there already shows these bytes.
sf::Texture* fromBlobOnce(const std::string& key, const std::string& bytes)
{
    // Looks the key up first, so the bytes are decoded only for an unseen key. A later call with
    // other bytes under the same key returns the earlier texture.
    TextureManager& textures = *TextureManager::getInstance();
    const auto found = textures.textures.find(key);
    return found != textures.textures.end() ? &found->second : textures.getTextureFromBlob(key, bytes);
}

} // namespace

CrewCardRenderer::CrewCardRenderer(float pixelsPerUnit) : pixelsPerUnit(pixelsPerUnit) {}

sf::Texture* CrewCardRenderer::layerTexture(const Character& card, const std::string& key)
{
    // A key starting "imageBinary:" names the card's embedded picture, whatever the rest of the
    // key is.
    if (key.rfind("imageBinary:", 0) == 0) {
        return fromBlobOnce(key, card.imageData());
    }
    const std::string assets = Qor::getAssetFolder();
    const std::string path = Crew::characterImagePath(key);
    // A path under the asset folder is passed on without the asset-folder prefix, so
    // "<assets>general/x.png" becomes "general/x.png".
    if (path.rfind(assets, 0) == 0) {
        return TextureManager::getInstance()->getTexture(key, path.substr(assets.size()));
    }
    // The player's own images live outside the asset folder: read them through the crew's reader.
    const std::optional<std::string> bytes = Crew::readCrewFile(path, Qor::FileKind::Picture);
    // An unreadable file passes empty bytes, which are then cached under the key like any others.
    return fromBlobOnce(key, bytes ? *bytes : std::string());
}

void CrewCardRenderer::bindCard(Character& card)
{
    if (card.layers.empty()) {
        card.pictureSize = {0, 0};
        return;
    }
    // With deathIcon set, the size comes from the death icon, which is what drawLayers draws in
    // place of the first layer.
    const sf::Texture* first =
        card.deathIcon ? TextureManager::getInstance()->getTexture(kDeathIcon) : layerTexture(card, card.layers[0]);
    card.pictureSize = sf::Vector2f(first->getSize());
}

sf::Text CrewCardRenderer::text(const std::string& string, float x, float y, sf::Color colour) const
{
    sf::Text label(sf::String::fromUtf8(string.begin(), string.end()), FontManager::getInstance()->font,
                   CrewDetailsLayout::textSize(pixelsPerUnit));
    label.setScale(1.0f / pixelsPerUnit, 1.0f / pixelsPerUnit);
    // Truncated, so that text starts on whole units.
    label.setPosition(std::trunc(x), std::trunc(y));
    label.setFillColor(colour);
    // The outline colour follows the fill colour's luminance; when no thickness is given, the text
    // has no outline.
    const Qor::OutlineStyle outline = Qor::luminanceOutline(colour);
    label.setOutlineColor(outline.colour);
    label.setOutlineThickness(outline.thickness.value_or(0.0f));
    return label;
}

void CrewCardRenderer::drawSprite(sf::RenderTarget& target, const std::string& texture, float x, float y)
{
    sf::Sprite sprite(*TextureManager::getInstance()->getTexture(texture));
    sprite.setPosition(x, y);
    target.draw(sprite);
}

void CrewCardRenderer::drawNameTag(sf::RenderTarget& target, sf::Vector2f place)
{
    drawSprite(target, kNameTag, place.x - 20, place.y + kNametagOffsetY);
}

sf::FloatRect CrewCardRenderer::plateBounds(sf::Vector2f place)
{
    // Inside the plate's frame: three rows of frame and bevel at the top and three columns at
    // each side, and at the bottom a clear row above the green rim line and the frame below it.
    const sf::Vector2u size = TextureManager::getInstance()->getTexture(kNameTag)->getSize();
    // The frame takes 3 at the top, left and right and 4 at the bottom. A 40x20 tag therefore
    // gives a 34x13 box, starting 3 right of and 3 below the tag's corner at (place.x - 20,
    // place.y + 28).
    return {place.x - 20 + 3, place.y + kNametagOffsetY + 3, static_cast<float>(size.x) - 6.0f,
            static_cast<float>(size.y) - 7.0f};
}

sf::Text CrewCardRenderer::nameOnPlate(const Character& card, sf::Vector2f place) const
{
    // Every space becomes a line break, so a two-word name takes two lines; lines counts them.
    const std::string shown = Qor::replaceAll(card.name(), " ", "\n");
    const int lines = 1 + static_cast<int>(std::count(shown.begin(), shown.end(), '\n'));
    // The x starts 4 units inside the tag's left edge, which is at place.x - 20.
    sf::Text label = text(shown, place.x - 16, place.y, card.color); // its height is set below
    const sf::FloatRect plate = plateBounds(place);
    const sf::Font& font = *label.getFont();
    // The height is measured by the font's lines, not by the letters of this name: every name of
    // two words gets the same size in a font, whether or not a letter hangs below the line; only
    // a wider name is made smaller for its width. One pixel smaller at a time, down to about two
    // thirds of the usual size.
    const unsigned smallest = static_cast<unsigned>(std::lround(5.0f * pixelsPerUnit));
    // A dark name's light outline (in pixels) stands out around the letters on every side.
    const float outline = label.getOutlineThickness();
    // room is in pixels. A 13-unit plate at 3 pixels per unit with a 1-pixel outline gives 39 - 2
    // = 37.
    const float room = plate.height * pixelsPerUnit - 2.0f * outline;
    FontLineMetrics metrics = FontLineMetrics::of(font, label.getCharacterSize());
    // Shrinks one size at a time until both the width and the line block fit. At the smallest size
    // it stops, even if the text still does not fit.
    while (label.getCharacterSize() > smallest) {
        const sf::FloatRect drawn = label.getGlobalBounds();
        // Only the right edge is checked, in world units, against the plate's right edge.
        const bool narrowEnough = drawn.left + drawn.width <= plate.left + plate.width;
        if (narrowEnough && metrics.blockHeight(lines) <= room) {
            break;
        }
        label.setCharacterSize(label.getCharacterSize() - 1);
        metrics = FontLineMetrics::of(font, label.getCharacterSize());
    }
    // The lines in the middle of the plate's height, from the tallest letter's top to the deepest
    // descender, on whole pixels: the same lines for every name on the plate.
    const float spare = std::max(0.0f, room - metrics.blockHeight(lines));
    // With 5 pixels spare the block drops 2 pixels. Subtracting highest lifts the text's origin,
    // so the tallest letter's top, rather than the origin, lands at that offset.
    label.setPosition(label.getPosition().x,
                      plate.top + (outline + std::floor(spare / 2.0f) - metrics.highest) / pixelsPerUnit);
    return label;
}

void CrewCardRenderer::drawName(sf::RenderTarget& target, const Character& card, sf::Vector2f place)
{
    target.draw(nameOnPlate(card, place));
}

void CrewCardRenderer::drawPlatform(sf::RenderTarget& target, const Character& card, const std::string& texture)
{
    const sf::Vector2f home = card.homePosition;
    // A platform shows as free only when its card is neither seated nor moved away from home, so a
    // held or seated card leaves a taken platform behind.
    const bool free = !card.seated && card.position == home;
    // A non-empty texture from the caller overrides both the free and the taken platform.
    drawSprite(target, !texture.empty() ? texture : free ? kFreePlatform : kTakenPlatform, home.x - 14, home.y - 5);
}

void CrewCardRenderer::drawSelectionMarker(sf::RenderTarget& target, const Character& card)
{
    // The marker's origin is (-4, -5) from the platform's corner.
    drawSprite(target, kSelected, card.homePosition.x - 14 + 4, card.homePosition.y - 5 + 5);
}

void CrewCardRenderer::drawRankBadge(sf::RenderTarget& target, const Character& card)
{
    // A card that was never deployed gets no badge. Otherwise the count picks the file, so 2 draws
    // rank_2.png.
    if (card.timesDeployed == 0) {
        return;
    }
    // A seated card shows its badge beside its seat position; any other card shows it beside its
    // home.
    const sf::Vector2f beside = card.seated ? card.position : card.homePosition;
    drawSprite(target, "general/ranks/rank_" + std::to_string(card.timesDeployed) + ".png", beside.x + 14, beside.y);
}

void CrewCardRenderer::drawLayers(sf::RenderTarget& target, Character& card, bool grey, bool flash)
{
    bindCard(card);
    for (std::size_t i = 0; i < card.layers.size(); ++i) {
        sf::Sprite layer;
        // The death icon replaces only layer 0, and the other layers are still drawn over it.
        // Layers with empty names are skipped.
        if (i == 0 && card.deathIcon) {
            layer.setTexture(*TextureManager::getInstance()->getTexture(kDeathIcon), true);
            layer.setOrigin(8, -2);
        } else if (!card.layers[i].empty()) {
            layer.setTexture(*layerTexture(card, card.layers[i]), true);
        } else {
            continue;
        }
        layer.setPosition(card.position);
        // Modulating by 128 draws each colour channel at about half strength.
        if (grey) {
            layer.setColor(sf::Color(128, 128, 128, 255));
        }
        target.draw(layer);
        if (flash) {
            // The same layer is drawn a second time with additive blending, which brightens the
            // picture while the flash is on.
            target.draw(layer, sf::BlendAdd);
        }
    }
}

// Later draws cover earlier ones, so the picture lands on top of the platform, the marker and the
// badge. This path never flashes.
void CrewCardRenderer::drawCard(sf::RenderTarget& target, Character& card, bool highlight, bool grey, bool showName,
                                const std::string& platform)
{
    drawNameTag(target, card.homePosition);
    if (showName) {
        drawName(target, card, card.homePosition);
    }
    drawPlatform(target, card, platform);
    if (highlight) {
        drawSelectionMarker(target, card);
    }
    drawRankBadge(target, card);
    drawLayers(target, card, grey, false);
}

void CrewCardRenderer::drawSeat(sf::RenderTarget& target, const positionObject& seat, const Character* occupant)
{
    sf::Sprite platform(*TextureManager::getInstance()->getTexture(seat.occupied ? kFreePlatform : kTakenPlatform));
    platform.setOrigin(6, 6);
    platform.setPosition(seat.position);
    // A locked seat is modulated by 90, which darkens its platform to about a third of its
    // colours.
    if (seat.locked) {
        platform.setColor(sf::Color(90, 90, 90, 255));
    }
    target.draw(platform);
    if (occupant != nullptr) {
        drawNameTag(target, seat.position);
        drawName(target, *occupant, seat.position);
    }
}

void CrewCardRenderer::drawInfoPanel(sf::RenderTarget& target, float x, float y)
{
    drawSprite(target, "general/character_infoscreen.png", x - 10, y - 14);
}

void CrewCardRenderer::drawExperiencePanel(sf::RenderTarget& target, float x, float y)
{
    drawSprite(target, "deploymanager/experience_panel_bg.png", x - 10, y + 152);
}

void CrewCardRenderer::drawPortrait(sf::RenderTarget& target, const Character& card, float x, float y)
{
    if (card.layers.empty()) {
        return;
    }
    // Prefers the first sprite name and falls back to the first layer, so the portrait ignores the
    // death icon.
    sf::Sprite portrait(*layerTexture(card, card.spriteNames.empty() ? card.layers[0] : card.spriteNames[0]));
    portrait.setPosition(x + 43, y - 38);
    target.draw(portrait);
}

void CrewCardRenderer::drawDetailsTexts(sf::RenderTarget& target, const Character& card, float x, float y)
{
    // A dead member gets " (dead)" after the name. The history is wrapped at width 108 and drawn
    // at the layout's history row.
    target.draw(text(card.name() + (card.dead ? " (dead)" : ""), x, y, card.color));
    target.draw(text(Qor::getWrappedText(card.history, 108, -1, false), x, CrewDetailsLayout::historyTop(y),
                     DetailsTextColours::history(DetailsTextColours::activeTextMode())));
}

void CrewCardRenderer::drawTraits(sf::RenderTarget& target, const Character& card, float x, float y)
{
    const sf::Font& font = FontManager::getInstance()->font;
    const float upper = CrewDetailsLayout::traitRowTop(y, 0, font, pixelsPerUnit);
    const float pitch = CrewDetailsLayout::traitRowTop(y, 1, font, pixelsPerUnit) - upper;
    int shown = 0;
    for (std::size_t i = 1; i < card.traits.size(); ++i) { // the first trait is the species
        if (kHiddenTraits.count(card.traits[i]) != 0) {
            continue;
        }
        // Two columns 57 units apart, filled left then right before the next row, so the third
        // trait shown goes to column 0 of row 1. Hidden species traits take no slot.
        target.draw(text(card.traits[i], x + 57.0f * static_cast<float>(shown % 2),
                         upper + pitch * static_cast<float>(shown / 2), DetailsTextColours::plain()));
        ++shown;
    }
}

void CrewCardRenderer::drawRoleRows(sf::RenderTarget& target, const Character& card, float x, float y)
{
    const std::pair<const char*, std::uint32_t> roles[] = {
        {"Leader", card.timesLeader}, {"Medic", card.timesMedic}, {"Engineer", card.timesEngineer}};
    // The rows start 161 below the panel's corner and step down by 10, with the pips starting 57
    // to the right.
    float row = std::trunc(y + 161);
    for (const auto& [title, count] : roles) {
        target.draw(text(title, x, row, DetailsTextColours::plain()));
        for (std::uint32_t k = 0; k < 4; ++k) {
            drawSprite(target,
                       k < count ? "deploymanager/experience_pip_full.png" : "deploymanager/experience_pip_empty.png",
                       std::trunc(x + 57) + 10.0f * static_cast<float>(k), row + 3);
        }
        row += 10;
    }
}

sf::Texture* CrewCardRenderer::mementoTexture(const std::string& file, const std::string& embedded,
                                              const std::string& bytes)
{
    if (!embedded.empty()) {
        // Embedded pictures get a key of their own so they never replace the file's texture.
        return fromBlobOnce("memento:" + file + ":" + std::to_string(std::hash<std::string>{}(embedded)), bytes);
    }
    // File pictures are cached under the file name itself and loaded from the mementos/images
    // folder.
    return TextureManager::getInstance()->getTexture(file, "mementos/images/" + file);
}

void CrewCardRenderer::drawMementoPage(sf::RenderTarget& target, MementoPages& pages)
{
    // holder is dereferenced for every card, so a page that shows cards needs a selected
    // character.
    Character* holder = pages.selected();
    const std::vector<MementoPages::Card> cards = pages.showPage();
    for (const MementoPages::Card& card : cards) {
        const Memento& memento = *holder->mementos[static_cast<std::size_t>(card.index)];
        sf::Sprite inset(*mementoTexture(memento.insetSpriteFile, memento.insetImageBinary, memento.insetImageData));
        inset.setPosition(card.position);
        target.draw(inset);
        sf::Sprite picture(
            *mementoTexture(memento.mementoSpriteFile, memento.mementoImageBinary, memento.mementoImageData));
        picture.setPosition(card.position.x, card.position.y - (card.hovered ? 3.0f : 0.0f));
        target.draw(picture);
    }
    const int hovered = pages.hovered();
    if (hovered < 0) {
        return;
    }
    const Memento& memento = *holder->mementos[static_cast<std::size_t>(hovered)];
    // hovered indexes all of the holder's mementos, and modulo kPerPage gives its slot among the
    // cards shown, so the hovered memento must be on the page shown.
    const float top = std::trunc(cards[static_cast<std::size_t>(hovered % MementoPages::kPerPage)].position.y);
    sf::Text origin = text(Qor::getWrappedText(memento.origin, 162, -1, false), 458, top + 38, sf::Color::White);
    sf::Text description =
        text(Qor::getWrappedText(memento.description, 162, -1, false), 458, 0, Qor::AMBER);
    const float originHeight = origin.getGlobalBounds().height;
    const float descriptionHeight = description.getGlobalBounds().height;
    // The height is the origin text, gaps of 3 and 4, the description, and 5 below it.
    sf::RectangleShape panel({167, originHeight + 3 + 4 + descriptionHeight + 5});
    panel.setFillColor(sf::Color(20, 20, 20, 220));
    panel.setPosition(456, top + 38);
    // When the panel would reach past y = 300, it moves to end 12 units above the card's top, and
    // the origin text moves with it. The description is placed afterwards, so it follows the
    // origin text in either case.
    if (panel.getPosition().y + panel.getSize().y > 300) {
        panel.setPosition(456, top - 8 - 4 - panel.getSize().y);
        origin.setPosition(458, std::trunc(panel.getPosition().y));
    }
    description.setPosition(458, std::trunc(origin.getGlobalBounds().top + originHeight + 4));
    target.draw(panel);
    target.draw(origin);
    target.draw(description);
}
