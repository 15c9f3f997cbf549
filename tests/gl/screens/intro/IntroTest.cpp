// The opening sequence drawn with the game's art: the lines clicked through, no text left behind
// by a reset, and every line on the screen with each shipped font. Pictures of the revealed
// sequence are kept in "screenshots/setup/" for a look by eye.
#include "support/MenuScreenFixture.h"

#include "platform/Folders.h"
#include "presentation/resources/FontManager.h"
#include "screens/intro/Intro.h"

#include <filesystem>

namespace {

using menus_test::MenuScreenTest;

// Builds a release of the right button at pixel (0,0). The tests send it as the click that moves
// the opening on, so its button and position are fixed and never varied.
sf::Event released()
{
    sf::Event event{};
    event.type = sf::Event::MouseButtonReleased;
    event.mouseButton = {sf::Mouse::Right, 0, 0};
    return event;
}

class Opening : public MenuScreenTest {
protected:
    // Each frame clears to black before the intro draws, so any pixel that is not black afterwards
    // was put there by the intro.
    void frame()
    {
        target.clear(sf::Color::Black);
        intro.draw(target);
    }

    Intro intro{nullptr};
};

} // namespace

TEST_F(Opening, ClickedThroughItFinishesAndAResetStartsOverWithoutGrowingTheTexts)
{
    frame();
    // The text count after the first drawn frame of a fresh run is the baseline that the check
    // after the reset compares against.
    const std::size_t textsOfOneRun = TextManager::getInstance()->texts.size();

    // Eleven clicks, each followed by two drawn frames and a large update, reveal the whole
    // sequence: all 25 lines are expected on show at the end.
    for (int click = 0; click < 11; ++click) {
        intro.handleInput(released());
        frame();
        frame();
        intro.update(50000);
    }
    EXPECT_EQ(intro.getCrawl().shownLines(), 25);
    EXPECT_TRUE(intro.isFinished());
    TextManager& texts = *TextManager::getInstance();

    intro.reset();
    EXPECT_FALSE(intro.isFinished());
    frame();
    EXPECT_EQ(texts.texts.size(), textsOfOneRun) << "the last run's lines went with the reset";
    EXPECT_EQ(intro.getCrawl().shownLines(), 1);
}

TEST_F(Opening, WithEveryShippedFontEveryLineStaysOnTheScreen)
{
    for (const char* font : {"monofur", "gtfo", "hack", "inconsolata"}) {
        SCOPED_TRACE(font);
        // ASSERT_TRUE ends the test when a font file fails to load, so no later font is measured
        // with the previous one still in place.
        ASSERT_TRUE(FontManager::getInstance()->font.loadFromFile(Qor::getAssetFolder() + "fonts/" + font + ".ttf"));
        // Text sizes are recomputed after each font swap, since glyph widths differ from font to
        // font.
        TextManager::getInstance()->updateTextSizes();
        intro.reset();
        for (int click = 0; click < 11; ++click) {
            intro.handleInput(released());
            frame();
            frame();
        }
        const sf::Image revealed = keepFrame("opening-" + std::string(font), "setup");
        EXPECT_NE(revealed.getPixel(640, 360), sf::Color::Black) << "the field of tiles";
        TextManager& texts = *TextManager::getInstance();
        for (int id : intro.getTextIds()) {
            const sf::FloatRect box = texts.getText(id).getGlobalBounds();
            const std::string line = texts.getText(id).getString().toAnsiString();
            // Global bounds are in scaled pixels, so dividing by the registry's scale gives design
            // units; each line's right edge must stay within 640 and its bottom within 360.
            EXPECT_LE((box.left + box.width) / texts.scale.load(), 640.0f) << line;
            EXPECT_LE((box.top + box.height) / texts.scale.load(), 360.0f) << line;
        }
    }
    // The first font in the list is loaded again at the end, so tests run after this one do not
    // inherit the last font.
    ASSERT_TRUE(FontManager::getInstance()->font.loadFromFile(Qor::getAssetFolder() + "fonts/monofur.ttf"));
}
