#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

// A counter of a run screen ("0/6" seats taken, characters left to choose) on a small dark plate
// of its own that stands on the top edge of the panel it counts for, clear of the title plate
// painted into the panel. The plate is measured from the counter as drawn, so the counter stays
// inside it in every font. The screens draw the counter's text themselves, after the plate.
namespace CounterPlate {

// Places the counter so that its plate is centred on x `centreX` and stands on y `edge` (design
// units), the top edge of its panel, its foot over the panel's rim. Run it again whenever the
// counter's string or the font changes.
void standOn(int textId, float centreX, float edge);
// The plate around the counter as it is placed, in design units.
sf::FloatRect plateOf(int textId);
// The plate, outlined in `outline`; nothing for an empty counter.
void drawPlate(sf::RenderTarget& target, int textId, sf::Color outline);

} // namespace CounterPlate
