#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>
#include <vector>

class Character;
class Memento;
class MementoPages;
struct positionObject;

// Draws the crew records, one element at a time: a card's name plate, name, platform, selection
// marker, rank badge and picture; seats; the details panel's backgrounds, texts and role rows;
// the memento grid with the hovered memento's description. The crew's drawing operations
// (CrewCardDrawing) put these elements together for each screen. Main thread only: it binds the
// textures of pictures (from the asset folder, the player's image folder, or bytes embedded in a
// character or memento) at first use, and tells each card its picture's size so the data side
// can hit-test it.
//
// Draws into the logical 640 x 360 view of the target; `pixelsPerUnit` is the target's pixels per
// design unit, so that texts are rasterised at their real size.
class CrewCardRenderer {
public:
    explicit CrewCardRenderer(float pixelsPerUnit);

    // --- a card's elements, around its home cell -----------------------------------------
    // The name plate below a card's or seat's place.
    void drawNameTag(sf::RenderTarget& target, sf::Vector2f place);
    // The card's name (one word to a line) on the plate of that place.
    void drawName(sf::RenderTarget& target, const Character& card, sf::Vector2f place);
    // The name as drawn on its plate: first and last name on two lines in the middle of the
    // plate, made smaller when the font in use would let it run past the plate.
    sf::Text nameOnPlate(const Character& card, sf::Vector2f place) const;
    // The room inside the frame of the plate under a card at `place`, in design units.
    static sf::FloatRect plateBounds(sf::Vector2f place);
    // The platform under the home cell: free while the card stands at home, taken while it is
    // seated or picked up. A non-empty `texture` is used instead (a mission's role holders stand
    // on their role's platform).
    void drawPlatform(sf::RenderTarget& target, const Character& card, const std::string& texture = {});
    // The selection marker on the card's platform.
    void drawSelectionMarker(sf::RenderTarget& target, const Character& card);
    // The rank badge, for a card deployed at least once: beside the seat of a seated card, else
    // beside its home cell.
    void drawRankBadge(sf::RenderTarget& target, const Character& card);
    // The picture layers where the card stands. `grey` dims a dead card; with `flash` each layer
    // is drawn a second time with additive blending.
    void drawLayers(sf::RenderTarget& target, Character& card, bool grey, bool flash);

    // One card around its home cell, its picture where it stands. `grey` dims a dead card on the
    // crew screen; `highlight` shows the selection marker; `showName` false leaves the name to
    // the seat the card sits on; `platform` as for drawPlatform.
    void drawCard(sf::RenderTarget& target, Character& card, bool highlight, bool grey, bool showName,
                  const std::string& platform = {});
    // A seat: its platform, and the occupant's plate and name when taken.
    void drawSeat(sf::RenderTarget& target, const positionObject& seat, const Character* occupant);

    // --- the details panel, laid out from the name's place (x, y) -------------------------
    // The mission screen's backgrounds: behind the texts, and behind the role rows.
    void drawInfoPanel(sf::RenderTarget& target, float x, float y);
    void drawExperiencePanel(sf::RenderTarget& target, float x, float y);
    // The character's picture above the panel.
    void drawPortrait(sf::RenderTarget& target, const Character& card, float x, float y);
    // The name (with " (dead)") in the character's colour, and the history below it in the text
    // mode's colour.
    void drawDetailsTexts(sf::RenderTarget& target, const Character& card, float x, float y);
    // The traits in two columns, without the species, in two rows at the panel's foot.
    void drawTraits(sf::RenderTarget& target, const Character& card, float x, float y);
    // "Leader", "Medic" and "Engineer", each with four experience pips.
    void drawRoleRows(sf::RenderTarget& target, const Character& card, float x, float y);

    // The shown page of mementos and the hovered one's description.
    void drawMementoPage(sf::RenderTarget& target, MementoPages& pages);

    // The texture of a picture layer key of `card` (never null; an empty texture when missing).
    sf::Texture* layerTexture(const Character& card, const std::string& key);
    // Makes sure every layer of the card is bound and its picture size known.
    void bindCard(Character& card);

private:
    sf::Text text(const std::string& string, float x, float y, sf::Color colour) const;
    sf::Texture* mementoTexture(const std::string& file, const std::string& embedded, const std::string& bytes);
    void drawSprite(sf::RenderTarget& target, const std::string& texture, float x, float y);

    float pixelsPerUnit;
};
