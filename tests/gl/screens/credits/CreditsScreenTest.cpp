// The credits roll on screen: the roll built from the studio's content (and rebuilt cleanly on
// every entry), its layout, the endless scroll and the star drift step by step, leaving by the
// button or the keys, and what the frame shows, letterbox bars included.
#include "support/FakeScreenHost.h"
#include "support/MenuScreenFixture.h"

#include "core/GameState.h"
#include "screens/credits/CreditsRoll.h"
#include "screens/credits/CreditsScreen.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using menus_test::MenuScreenTest;
using menus_test::Rgb;
using menus_test::rgbAt;

// Counts the roll's entries of one kind, so the checks below follow the content rather than fixed
// numbers alone.
std::size_t countEntries(CreditsEntry::Kind kind)
{
    std::size_t count = 0;
    for (const CreditsEntry& entry : creditsRoll()) {
        count += entry.kind == kind ? 1 : 0;
    }
    return count;
}

sf::Vector2u textureSize(const std::string& key)
{
    // Dereferences the manager's texture, so the key must be loaded.
    return TextureManager::getInstance()->getTexture(key)->getSize();
}

// Everything streamed into a rich text, with its fill colour (all pieces share one here).
struct Streamed {
    // The pieces' words are joined in line order with nothing between them.
    std::string words;
    // The colour and outline keep the last piece's values, which stands for the whole text only
    // because all pieces share them.
    sf::Color colour;
    const sf::Font* font = nullptr;
    float outline = 0.0f;
};

Streamed streamed(const sfe::RichText& text)
{
    Streamed result;
    result.font = text.getFont();
    for (const sfe::RichText::Line& line : text.getLines()) {
        for (const sf::Text& piece : line.getTexts()) {
            result.words += piece.getString().toAnsiString();
            result.colour = piece.getFillColor();
            result.outline = piece.getOutlineThickness();
        }
    }
    return result;
}

sf::Event keyPress(sf::Keyboard::Key key)
{
    // Value-initialised, so the fields a key press does not set stay zero.
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = key;
    return event;
}

sf::Event mouse(sf::Event::EventType type, sf::Mouse::Button button, int x, int y)
{
    sf::Event event{};
    event.type = type;
    event.mouseButton.button = button;
    event.mouseButton.x = x;
    event.mouseButton.y = y;
    return event;
}

class CreditsRollScreen : public MenuScreenTest {
protected:
    void enter(CreditsScreen& credits)
    {
        // This is a full entry as the tests use it. Tests that check only layout call setup alone.
        credits.setup();
        credits.setViews(target);
    }

    float scrollCentreY() const { return SharedViews::getInstance().scrollView.getCenter().y; }

    FakeScreenHost host;
};

TEST_F(CreditsRollScreen, EveryEntryBecomesOneLogoOrOneText)
{
    CreditsScreen credits(host);
    credits.setup();
    // Each Image entry gives one logo, and each Heading or Line gives one text. The fixed counts
    // of 7 and 51 catch changes to the content.
    EXPECT_EQ(credits.logos.size(), countEntries(CreditsEntry::Kind::Image));
    EXPECT_EQ(credits.textIds.size(),
              countEntries(CreditsEntry::Kind::Heading) + countEntries(CreditsEntry::Kind::Line));
    EXPECT_EQ(credits.logos.size(), 7u);
    EXPECT_EQ(credits.textIds.size(), 51u);

    TextManager* texts = TextManager::getInstance();
    std::size_t textIndex = 0;
    for (const CreditsEntry& entry : creditsRoll()) {
        if (entry.kind == CreditsEntry::Kind::Image) {
            continue;
        }
        // textIds follow roll order with images skipped, so the index advances only on text
        // entries.
        const int id = credits.textIds[textIndex++];
        SCOPED_TRACE(entry.text);
        const bool heading = entry.kind == CreditsEntry::Kind::Heading;
        const Streamed shown = streamed(texts->getRichText(id));
        EXPECT_EQ(shown.words, entry.text);
        // Headings are white at size 17 and lines are green at size 8. All of them use the credits
        // font with an outline of 2.
        EXPECT_EQ(shown.colour, heading ? sf::Color::White : sf::Color::Green);
        EXPECT_EQ(shown.font, &FontManager::getInstance()->creditsFont);
        EXPECT_FLOAT_EQ(shown.outline, 2.0f);
        EXPECT_EQ(texts->getUnscaledRichTextSize(id), heading ? 17 : 8);
    }
}

TEST_F(CreditsRollScreen, EnteringAgainRebuildsTheSameRollWithNothingLeftOver)
{
    TextManager* texts = TextManager::getInstance();
    // The registry is counted before the screen exists, so only the screen's own rich texts are
    // measured.
    const std::size_t before = texts->richTexts.size();
    CreditsScreen credits(host);
    enter(credits);
    const int firstEnd = credits.rollEnd;
    const std::vector<std::int32_t> firstIds = credits.textIds;
    // Scrolling first shows that a new entry also puts the scroll back to its start.
    for (int step = 0; step < 300; ++step) {
        credits.update();
    }

    enter(credits);
    // After re-entry the registry holds just the new ids, and none of the first entry's ids
    // remain.
    EXPECT_EQ(texts->richTexts.size(), before + credits.textIds.size());
    for (std::int32_t id : firstIds) {
        EXPECT_EQ(texts->richTexts.count(id), 0u) << "text " << id << " of the first entry is still there";
    }
    EXPECT_EQ(credits.rollEnd, firstEnd);
    EXPECT_EQ(credits.scrollPos, 0);
    EXPECT_FLOAT_EQ(credits.rollView.getCenter().y, 0.0f);
}

TEST_F(CreditsRollScreen, LogosAreCentredAndStackedWithTheirGaps)
{
    CreditsScreen credits(host);
    credits.setup();
    ASSERT_EQ(credits.logos.size(), 7u);

    const sf::Vector2u studio = textureSize("credits/brightkeel.png");
    const sf::Vector2u logo = textureSize("title_screen/title_logo.png");
    const sf::Sprite& first = *credits.logos[0];
    const sf::Sprite& second = *credits.logos[1];
    // The roll is centred on x 320 and starts 12 below y 180, the bottom of the logical band from
    // -180 to 180 that the roll view shows at its start.
    EXPECT_FLOAT_EQ(first.getPosition().x, 320.0f - studio.x / 2.0f);
    EXPECT_FLOAT_EQ(first.getPosition().y, 180.0f + 12.0f);
    // Below the studio logo: its height and gap after, then the gap before and 12 more.
    EXPECT_FLOAT_EQ(second.getPosition().y, first.getPosition().y + studio.y + 12.0f + 12.0f + 12.0f);
    // The title logo is drawn at scale 2, so its left edge is its full texture width left of the
    // centre.
    EXPECT_FLOAT_EQ(second.getPosition().x, 320.0f - logo.x);
    EXPECT_EQ(second.getScale(), sf::Vector2f(2.0f, 2.0f));

    // The last three logos share one row: the second left of the centre line, the third right.
    const sf::Sprite& sfml = *credits.logos[4];
    const sf::Sprite& json = *credits.logos[5];
    const sf::Sprite& lua = *credits.logos[6];
    const sf::Vector2u sfmlSize = textureSize("thirdpartylogos/sfml-logo-small.png");
    const sf::Vector2u jsonSize = textureSize("thirdpartylogos/jsoncpp.png");
    const sf::Vector2u luaSize = textureSize("thirdpartylogos/powered-by-lua.png");
    const float belowSfml = sfml.getPosition().y + static_cast<float>(sfmlSize.y) + 12.0f;
    // Negative lifts of 96 and 98 pull the last two logos up level with the SFML logo's row. Their
    // centres sit 221 left and 220 right of 320, that is at 99 and 540.
    EXPECT_FLOAT_EQ(json.getPosition().y, belowSfml + 12.0f - 96.0f);
    EXPECT_FLOAT_EQ(json.getPosition().x, 320.0f - (221.0f + jsonSize.x / 2.0f));
    const float belowJson = json.getPosition().y + static_cast<float>(jsonSize.y) + 12.0f;
    EXPECT_FLOAT_EQ(lua.getPosition().y, belowJson + 12.0f - 98.0f);
    EXPECT_FLOAT_EQ(lua.getPosition().x, 320.0f - (-220.0f + luaSize.x / 2.0f));
    // Side by side: no overlap.
    EXPECT_LE(json.getGlobalBounds().left + json.getGlobalBounds().width, sfml.getGlobalBounds().left);
    EXPECT_LE(sfml.getGlobalBounds().left + sfml.getGlobalBounds().width, lua.getGlobalBounds().left);
    // The row stands centred on the screen, every logo within the width a third of the row allows.
    const float leftMargin = json.getGlobalBounds().left;
    const float rightMargin = 640.0f - (lua.getGlobalBounds().left + lua.getGlobalBounds().width);
    // The row's outer margins match within half a unit.
    EXPECT_NEAR(leftMargin, rightMargin, 0.5f);
    EXPECT_GT(leftMargin, 0.0f);
    for (const sf::Vector2u size : {sfmlSize, jsonSize, luaSize}) {
        EXPECT_LE(size.x, 198u);
    }
}

TEST_F(CreditsRollScreen, TextsAreCentredAndFollowEachOtherDownTheRoll)
{
    CreditsScreen credits(host);
    credits.setup();
    TextManager* texts = TextManager::getInstance();
    const float scale = texts->scale.load();
    float previousBottom = 0.0f;
    for (std::int32_t id : credits.textIds) {
        const sf::FloatRect bounds = texts->getRichText(id).getGlobalBounds();
        // Global bounds are in scaled units, so dividing by the scale gives logical ones. Each
        // text is centred on 320 within 1.5.
        const float centre = (bounds.left + bounds.width / 2.0f) / scale;
        EXPECT_NEAR(centre, 320.0f, 1.5f) << streamed(texts->getRichText(id)).words;
        const float top = texts->getRichText(id).getPosition().y / scale;
        // A text may start at most half a unit above the bottom of the one before it.
        EXPECT_GE(top + 0.5f, previousBottom) << streamed(texts->getRichText(id)).words;
        previousBottom = top + bounds.height / scale;
    }
    // The cursor ends below the last text, and the roll ends 180 further on. With the view centred
    // at rollEnd, the band runs from cursorY down to cursorY + 360, so the last text has left the
    // screen by then.
    EXPECT_EQ(credits.rollEnd, credits.cursorY + 180);
    EXPECT_GT(credits.cursorY, static_cast<std::int32_t>(previousBottom));
}

TEST_F(CreditsRollScreen, RollScrollsOneUnitPerStepAndStartsAgainAfterItsEnd)
{
    CreditsScreen credits(host);
    enter(credits);
    const float rollStart = credits.rollView.getCenter().y;
    const float scrollStart = scrollCentreY();
    const float scale = TextManager::getInstance()->scale.load();
    EXPECT_FLOAT_EQ(rollStart, 0.0f) << "the logical band from -180 to 180: the roll enters from below";
    // The scroll view moves in window pixels, scale pixels for each logical unit. At scale 2 it
    // starts at 360 - 360 = 0.
    EXPECT_FLOAT_EQ(scrollStart, 360.0f - 180.0f * scale);

    // Each step moves the roll by exactly one unit, so after rollEnd steps scrollPos equals
    // rollEnd.
    for (int step = 1; step <= credits.rollEnd; ++step) {
        credits.update();
        ASSERT_EQ(credits.scrollPos, step);
    }
    EXPECT_FLOAT_EQ(credits.rollView.getCenter().y, rollStart + static_cast<float>(credits.rollEnd));
    EXPECT_FLOAT_EQ(scrollCentreY(), scrollStart + static_cast<float>(credits.rollEnd) * scale);

    // The step that finds the end goes back to where the views started, without advancing.
    credits.update();
    EXPECT_EQ(credits.scrollPos, 0);
    EXPECT_FLOAT_EQ(credits.rollView.getCenter().y, rollStart);
    EXPECT_FLOAT_EQ(scrollCentreY(), scrollStart);
    credits.update();
    EXPECT_EQ(credits.scrollPos, 1);
}

TEST_F(CreditsRollScreen, StarsDriftAtTwoSpeedsAndCarryOnAcrossEntries)
{
    CreditsScreen credits(host);
    enter(credits);
    EXPECT_EQ(credits.starView.getCenter(), sf::Vector2f(320.0f, 180.0f));
    // The dim layer moves one unit up on every step. The bright layer moves only on steps with an
    // even scrollPos.
    EXPECT_EQ(credits.dimStarView.getCenter(), sf::Vector2f(475.0f, 446.0f));

    credits.update(); // scrollPos 1: only the dim layer moves
    EXPECT_FLOAT_EQ(credits.starView.getCenter().y, 180.0f);
    EXPECT_FLOAT_EQ(credits.dimStarView.getCenter().y, 445.0f);
    credits.update(); // scrollPos 2: both move
    EXPECT_FLOAT_EQ(credits.starView.getCenter().y, 179.0f);
    EXPECT_FLOAT_EQ(credits.dimStarView.getCenter().y, 444.0f);
    credits.update();
    credits.update(); // the bright layer wraps below 180 before moving
    // The bright layer sits at 179 after the second step and ends the fourth at 690. The 2000
    // steps that follow keep both layers between 179 and 690.
    EXPECT_FLOAT_EQ(credits.starView.getCenter().y, 690.0f);

    for (int step = 0; step < 2000; ++step) {
        credits.update();
        ASSERT_GE(credits.starView.getCenter().y, 179.0f);
        ASSERT_LE(credits.starView.getCenter().y, 690.0f);
    }
    ASSERT_GE(credits.dimStarView.getCenter().y, 179.0f);
    ASSERT_LE(credits.dimStarView.getCenter().y, 690.0f);

    const sf::Vector2f starsBefore = credits.starView.getCenter();
    // Entering again rebuilds the roll but leaves the star views where they were.
    enter(credits);
    EXPECT_EQ(credits.starView.getCenter(), starsBefore);
}

TEST_F(CreditsRollScreen, LeaveButtonAndLeaveKeysReturnToTheTitleMenu)
{
    CreditsScreen credits(host);
    enter(credits);
    // Pixels map to logical units through this view at 2 pixels per unit, so the leave button
    // spans pixels (48, 624) to (148, 672). The right press at (147, 671) lies just inside its far
    // corner, and the press at (160, 640) lies beside it.
    sf::View& logical = SharedViews::getInstance().mainView;
    // The leave button spans (24, 312) to (74, 336) in logical units: twice that in pixels.
    struct Case {
        const char* name;
        sf::Event event;
        bool leaves;
    };
    const Case cases[] = {
        {"Escape", keyPress(sf::Keyboard::Escape), true},
        {"Space", keyPress(sf::Keyboard::Space), true},
        {"Enter", keyPress(sf::Keyboard::Enter), true},
        {"another key", keyPress(sf::Keyboard::A), false},
        {"left press on leave", mouse(sf::Event::MouseButtonPressed, sf::Mouse::Left, 60, 640), true},
        {"right press on leave", mouse(sf::Event::MouseButtonPressed, sf::Mouse::Right, 147, 671), true},
        {"press on leave's corner", mouse(sf::Event::MouseButtonPressed, sf::Mouse::Left, 48, 624), true},
        {"press beside leave", mouse(sf::Event::MouseButtonPressed, sf::Mouse::Left, 160, 640), false},
        {"press on the roll", mouse(sf::Event::MouseButtonPressed, sf::Mouse::Left, 640, 360), false},
        {"release on leave", mouse(sf::Event::MouseButtonReleased, sf::Mouse::Left, 60, 640), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Deleting the StateManager in every case keeps an earlier case's request from being read
        // by a later one.
        delete StateManager::getInstance();
        credits.handleInput(c.event, target, logical);
        if (c.leaves) {
            EXPECT_EQ(takeRequestedState(), Qor::MAIN_MENU);
            EXPECT_TRUE(StateManager::getInstance()->shouldSetup());
            EXPECT_TRUE(StateManager::getInstance()->isSwitchingTimerNeeded());
        } else {
            EXPECT_EQ(takeRequestedState(), -1);
        }
        // In every case, leaving or not, the leave button ends without its highlight.
        EXPECT_FALSE(credits.leaveButton.getHighlight());
    }
}

TEST_F(CreditsRollScreen, FrameShowsTheRollOverTheStars)
{
    CreditsScreen credits(host);
    enter(credits);
    // 260 steps bring the logos into view, and the 560 that follow bring up the testers.
    for (int step = 0; step < 260; ++step) {
        credits.update();
    }
    credits.draw(target);
    const sf::Image early = keepFrame("credits_logos");
    EXPECT_EQ(target.getView().getCenter(), SharedViews::getInstance().mainView.getCenter())
        << "the logical view is put back";

    for (int step = 0; step < 560; ++step) {
        credits.update();
    }
    credits.draw(target);
    const sf::Image later = keepFrame("credits_testers");

    // Somewhere in the middle of the screen the green credit lines show.
    int green = 0;
    // The central columns 300 to 980 are sampled every 2 pixels, counting strongly green pixels
    // with little red or blue.
    for (unsigned int y = 0; y < 720; y += 2) {
        for (unsigned int x = 300; x < 980; x += 2) {
            const Rgb pixel = rgbAt(later, x, y);
            green += (pixel.g > 200 && pixel.r < 80 && pixel.b < 80) ? 1 : 0;
        }
    }
    EXPECT_GT(green, 200);

    // Near the end: the technology logos side by side, the notices under them.
    while (credits.scrollPos < credits.rollEnd - 300) {
        credits.update();
    }
    credits.draw(target);
    const sf::Image last = keepFrame("credits_technologies");

    // Each frame differs from the others: the roll moved between them.
    int changed = 0;
    // The centre column is sampled every 5 pixels from 100 to 600, and more than 10 samples must
    // differ between the first and last frames.
    for (unsigned int y = 100; y < 600; y += 5) {
        const Rgb a = rgbAt(early, 640, y);
        const Rgb b = rgbAt(last, 640, y);
        changed += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
    }
    EXPECT_GT(changed, 10);
}

TEST_F(CreditsRollScreen, StarsAndBackdropFillTheLetterboxBars)
{
    // A 4:3 window: bars of 120 pixels above and below the 16:9 area.
    menus_test::configureWindowSize(1280, 960);
    sf::RenderTexture tall;
    ASSERT_TRUE(tall.create(1280, 960));
    tall.setView(SharedViews::getInstance().mainView);
    CreditsScreen credits(host);
    credits.setup();
    credits.setViews(tall);
    credits.draw(tall);
    tall.display();
    const sf::Image frame = tall.getTexture().copyToImage();
    std::filesystem::create_directories("screenshots/menus");
    EXPECT_TRUE(frame.saveToFile("screenshots/menus/credits_letterboxed.png"));

    int black = 0;
    // The top bar is sampled every 3 pixels, and none of the samples may be pure black.
    for (unsigned int y = 0; y < 120; y += 3) {
        for (unsigned int x = 0; x < 1280; x += 3) {
            const Rgb pixel = rgbAt(frame, x, y);
            black += (pixel.r + pixel.g + pixel.b == 0) ? 1 : 0;
        }
    }
    EXPECT_EQ(black, 0) << "the top bar shows the backdrop and stars, not black";

    // The leave button stays inside the letterboxed area: at logical (24, 312).
    const sf::Vector2i leavePixel = tall.mapCoordsToPixel(sf::Vector2f(24.0f, 312.0f));
    EXPECT_NEAR(leavePixel.x, 48, 1);
    EXPECT_NEAR(leavePixel.y, 120 + 624, 1);
}

} // namespace
