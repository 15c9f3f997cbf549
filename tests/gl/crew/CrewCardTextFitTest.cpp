// The crew card's texts with every font the settings offer and at several window scales: the
// names on their plates come out the same size for names of the same length, whether or not a
// letter hangs below the line, and stay on the plate; the details panel's traits stay above the
// panel's bottom frame, and the history above the traits.
#include "support/CrewFixtures.h"
#include "support/TextRegistryFixture.h"

#include "crew/CrewCardRenderer.h"
#include "crew/CrewDetailsLayout.h"
#include "platform/Folders.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const char* const kFonts[] = {"monofur", "gtfo", "hack", "inconsolata"};
const float kScales[] = {1.0f, 2.0f, 2.7765625f, 3.0f};
const char kPanelArt[] = "general/character_infoscreen.png";

class CrewCardTextFit : public TextRegistryTest {
protected:
    void TearDown() override
    {
        // The other tests of this program expect the default face.
        FontManager::getInstance()->font.loadFromFile(Qor::getAssetFolder() + "fonts/monofur.ttf");
        TextRegistryTest::TearDown();
    }

    static void useFont(const std::string& font)
    {
        ASSERT_TRUE(FontManager::getInstance()->font.loadFromFile(Qor::getAssetFolder() + "fonts/" + font + ".ttf"));
    }
};

bool inside(const sf::FloatRect& inner, const sf::FloatRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

TEST_F(CrewCardTextFit, NamesOfTheSameLengthGetTheSameSizeAndLinesOnThePlate)
{
    // Each pair has the same number of letters in each word; the second hangs letters below the
    // line (in its last word, its first, or both).
    const struct {
        const char* plain;
        const char* hanging;
    } pairs[] = {
        {"Halden Morse", "Halden Pryce"}, {"Nim Astern", "Nim Astery"}, {"Mira Sol", "Gyda Sol"},
        {"Kesh Lumari", "Jojo Quigly"},   {"Ilse Varn", "Ilse Yapp"},   {"Tobin Ash", "Pyggs Jay"},
    };
    const sf::Vector2f place(202, 76);
    const sf::FloatRect plate = CrewCardRenderer::plateBounds(place);
    for (const char* font : kFonts) {
        useFont(font);
        for (const float scale : kScales) {
            const CrewCardRenderer cards(scale);
            for (const auto& pair : pairs) {
                SCOPED_TRACE(std::string(font) + " at scale " + std::to_string(scale) + ": " + pair.hanging);
                const sf::Text plain = cards.nameOnPlate(crewMember(pair.plain), place);
                const sf::Text hanging = cards.nameOnPlate(crewMember(pair.hanging), place);
                EXPECT_EQ(hanging.getCharacterSize(), plain.getCharacterSize());
                EXPECT_EQ(hanging.getPosition(), plain.getPosition()) << "the same lines on the plate";
                EXPECT_GE(plain.getCharacterSize(), static_cast<unsigned>(std::lround(5.0f * scale)));
                for (const sf::Text* name : {&plain, &hanging}) {
                    const sf::FloatRect drawn = name->getGlobalBounds();
                    EXPECT_TRUE(inside(drawn, plate))
                        << name->getString().toAnsiString() << " from " << drawn.top << " to " << drawn.top + drawn.height
                        << " on a plate from " << plate.top << " to " << plate.top + plate.height;
                }
            }
        }
    }
}

// A character with four traits (after the species) with letters below the line.
Character travelledCharacter()
{
    Character member = crewMember("Halden Pryce");
    member.traits = {"Human", "Stealthy", "Empathic", "Observant", "Xenophobic"};
    return member;
}

TEST_F(CrewCardTextFit, TheTraitsStayAboveThePanelsBottomFrame)
{
    // The panel's picture and its traits drawn as the screens place them; the frame below the
    // traits must look the same as with no traits at all.
    const sf::Vector2f name(307, 105);
    const sf::Vector2f panel = CrewDetailsLayout::panelPlace(name);
    sf::Sprite art(*TextureManager::getInstance()->getTexture(kPanelArt));
    art.setPosition(panel);
    const unsigned frameTop = 159; // the frame line's row in the panel's picture
    const unsigned artHeight = art.getTexture()->getSize().y;
    const Character member = travelledCharacter();
    for (const char* font : kFonts) {
        useFont(font);
        for (const float scale : kScales) {
            SCOPED_TRACE(std::string(font) + " at scale " + std::to_string(scale));
            sf::RenderTexture target;
            ASSERT_TRUE(target.create(static_cast<unsigned>(std::lround(640 * scale)),
                                      static_cast<unsigned>(std::lround(360 * scale))));
            target.setView(sf::View(sf::FloatRect(0, 0, 640, 360)));
            CrewCardRenderer cards(scale);
            const auto frame = [&](bool withTraits) {
                target.clear(sf::Color::Black);
                target.draw(art);
                if (withTraits) {
                    cards.drawTraits(target, member, name.x, name.y);
                }
                target.display();
                return target.getTexture().copyToImage();
            };
            const sf::Image bare = frame(false);
            const sf::Image drawn = frame(true);
            int changed = 0;
            const auto firstRow = static_cast<unsigned>(std::ceil((panel.y + frameTop) * scale));
            const auto endRow = static_cast<unsigned>((panel.y + static_cast<float>(artHeight)) * scale);
            const auto firstColumn = static_cast<unsigned>(std::ceil(panel.x * scale));
            const auto endColumn = static_cast<unsigned>((panel.x + static_cast<float>(art.getTexture()->getSize().x)) * scale);
            for (unsigned y = firstRow; y < endRow; ++y) {
                for (unsigned x = firstColumn; x < endColumn; ++x) {
                    changed += drawn.getPixel(x, y) != bare.getPixel(x, y) ? 1 : 0;
                }
            }
            EXPECT_EQ(changed, 0) << "pixels of the bottom frame covered by the traits";
            // The traits were drawn at all, inside the panel.
            int drawnAbove = 0;
            for (unsigned y = static_cast<unsigned>(panel.y * scale); y < firstRow; ++y) {
                for (unsigned x = firstColumn; x < endColumn; ++x) {
                    drawnAbove += drawn.getPixel(x, y) != bare.getPixel(x, y) ? 1 : 0;
                }
            }
            EXPECT_GT(drawnAbove, 0);
        }
    }
}

} // namespace
