#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>
#include <vector>

class Character;
class Memento;
class MementoPages;
struct positionObject;

// Draws the crew records: cards with their platform, rank badge, name plate and name; seats; the
// details panel; the memento grid with the hovered memento's description. Main thread only: it
// binds the textures of pictures (from the asset folder, the player's image folder, or bytes
// embedded in a character or memento) at first use, and tells each card its picture's size so
// the data side can hit-test it.
//
// Draws into the logical 640 x 360 view of the target; `pixelsPerUnit` is the target's pixels per
// design unit, so that texts are rasterised at their real size.
class CrewCardRenderer {
public:
    explicit CrewCardRenderer(float pixelsPerUnit);

    // One card around its home cell, its picture where it stands. `grey` dims a dead card on the
    // crew screen; `highlight` shows the selection marker; `showName` false leaves the name to
    // the seat the card sits on. A non-empty `platform` is the texture of the platform instead
    // of the free or taken one (a mission's role holders stand on their role's platform).
    void drawCard(sf::RenderTarget& target, Character& card, bool highlight, bool grey, bool showName,
                  const std::string& platform = {});
    // A seat: its platform, and the occupant's plate and name when taken.
    void drawSeat(sf::RenderTarget& target, const positionObject& seat, const Character* occupant);
    // The details panel with its background, name at (x, y) (with " (dead)"), portrait, history,
    // traits without the species, and the role rows when asked.
    void drawDetails(sf::RenderTarget& target, Character& card, float x, float y, bool showRoles);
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
