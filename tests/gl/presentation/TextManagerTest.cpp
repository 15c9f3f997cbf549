// The text registry: ids, design units scaled to pixels, missing ids, fallbacks, drawing through
// the text view, and teardown.
#include "support/LogCapture.h"
#include "support/TextRegistryFixture.h"

#include "core/TextMeasure.h"
#include "presentation/text/LuminanceOutline.h"
#include "presentation/views/SharedViews.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using TextRegistry = TextRegistryTest;

// addText and addRichText draw from one shared counter, which starts at 0 in the fixture's
// registry; removing an entry never rewinds it.
TEST_F(TextRegistry, IdsComeFromOneCounterAndAreNeverReused)
{
    // The plain text takes 0, and the rich text then takes 1 from the same counter rather than
    // starting a rich count of its own.
    EXPECT_EQ(texts->addText("first", 0, 0, -1), 0);
    EXPECT_EQ(texts->addRichText(0, 0, -1), 1);
    texts->removeText(0);
    EXPECT_EQ(texts->addText("third", 0, 0, -1), 2) << "a removed id is not handed out again";

    std::set<int> seen = {0, 1, 2};
    int last = 2;
    // Each of the 300 rounds adds one plain and one rich text, so 600 more ids follow, 3 to 602.
    // Every id must be higher than the last and unseen, even while removals are mixed in.
    for (int round = 0; round < 300; ++round) {
        const int plain = texts->addText("p", round, round, 10);
        const int rich = texts->addRichText(round, round, 10);
        for (const int id : {plain, rich}) {
            EXPECT_GT(id, last);
            EXPECT_TRUE(seen.insert(id).second) << id;
            last = id;
        }
        // Rounds 0, 3, 6 … 297 remove both of their new entries, 100 rounds in all, so the maps
        // shrink while the counter keeps rising.
        if (round % 3 == 0) {
            texts->removeText(plain);
            texts->removeRichText(rich);
        }
    }
    // The last id handed out is 602, so nextId must be 603: one past the highest id, whatever was
    // removed.
    EXPECT_EQ(texts->nextId, last + 1);
    // Every surviving plain id is looked up in the rich map; since both kinds share the counter,
    // no id can be in both.
    for (const auto& [id, entry] : texts->texts) {
        EXPECT_EQ(texts->richTexts.count(id), 0u) << "a plain and a rich text never share an id";
    }
}

// A new entry takes the registry font and a white fill with no outline. A size of -1 selects the
// default size, which at the fixture's starting scale is 8 pixels.
TEST_F(TextRegistry, NewTextsTakeTheFontDesignValuesAndUtf8)
{
    // The string is given as UTF-8 bytes and must be decoded into code points, not stored byte by
    // byte.
    const int id = texts->addText("Zo\xC3\xAB", -3, 7, -1);
    const sf::Text& text = texts->getText(id);
    EXPECT_EQ(text.getFont(), &FontManager::getInstance()->font);
    EXPECT_EQ(text.getString().getSize(), 3u) << "the two bytes of the e with diaeresis are one character";
    EXPECT_EQ(text.getString()[2], 0xEBu);
    EXPECT_EQ(text.getFillColor(), sf::Color::White);
    EXPECT_EQ(text.getOutlineThickness(), 0.0f);
    EXPECT_EQ(text.getCharacterSize(), 8u);
    EXPECT_EQ(text.getPosition(), sf::Vector2f(-3.0f, 7.0f));

    // A rich text with an explicit size of 12 keeps 12 pixels at scale 1. It has no lines until
    // something is streamed into it.
    const int rich = texts->addRichText(12, 40, 12);
    EXPECT_EQ(texts->getRichText(rich).getFont(), &FontManager::getInstance()->font);
    EXPECT_EQ(texts->getRichText(rich).getCharacterSize(), 12u);
    EXPECT_TRUE(texts->getRichText(rich).getLines().empty());
    EXPECT_EQ(texts->getRichText(rich).getPosition(), sf::Vector2f(12.0f, 40.0f));
}

// One row of the scale table. It holds the scale, the design size (-1 for the default), one design
// coordinate used for both x and y, and the expected pixel size and pixel coordinate.
struct ScaleCase {
    float scale;
    float size;
    int x;
    unsigned int pixelSize;
    int pixelX;
};

TEST_F(TextRegistry, SizesAndPositionsFollowTheScale)
{
    // The rows round halves away from zero: 1.5 × 3 = 4.5 gives 5, 1.5 × -3 = -4.5 gives -5, and
    // 1.25 × 10 = 12.5 gives 13. The default-size rows expect 8, 15 and 23 pixels at scales 1, 2
    // and 3.
    const std::vector<ScaleCase> cases = {
        {1.0f, -1, 3, 8, 3},   {2.0f, -1, 3, 15, 6}, {3.0f, -1, 3, 23, 9},
        {1.25f, 10, 0, 13, 0}, {1.5f, 12, -3, 18, -5}, {1.5f, 12, 3, 18, 5},
    };
    for (const ScaleCase& c : cases) {
        // Each row rescales first and then adds its texts, so these entries take the current scale
        // when they are created.
        rescale(c.scale);
        const int plain = texts->addText("x", c.x, c.x, c.size);
        const int rich = texts->addRichText(c.x, c.x, c.size);
        EXPECT_EQ(texts->getText(plain).getCharacterSize(), c.pixelSize) << c.scale << " " << c.size;
        EXPECT_EQ(texts->getRichText(rich).getCharacterSize(), c.pixelSize) << c.scale << " " << c.size;
        // scaledX is the pixel x kept on the plain entry, and it must equal the rounded value the
        // drawable is placed at.
        EXPECT_EQ(texts->texts.at(plain).scaledX, c.pixelX);
        EXPECT_EQ(texts->getText(plain).getPosition(), sf::Vector2f(c.pixelX, c.pixelX));
        EXPECT_EQ(texts->getRichText(rich).getPosition(), sf::Vector2f(c.pixelX, c.pixelX));
    }
    // The warm-up texts follow the default size too.
    rescale(2.0f);
    // The warm-up texts use the default size, so at scale 2 they must show the same 15 pixels as
    // the default-size row.
    EXPECT_EQ(texts->warmupText.getCharacterSize(), 15u);
    EXPECT_EQ(texts->warmupOutlineText.getCharacterSize(), 15u);
}

TEST_F(TextRegistry, ScaleRoundTripGivesBackTheFirstPixels)
{
    std::vector<int> plain;
    std::vector<int> rich;
    for (int i = 0; i < 40; ++i) {
        // Every fourth text uses the default size; the others use fractional design sizes such as
        // 5.7 (i = 1) and 6.4 (i = 2). Positions start negative, at -200, -90 for i = 0.
        const float size = i % 4 == 0 ? -1.0f : 5.0f + 0.7f * static_cast<float>(i);
        plain.push_back(texts->addText("Crew manifest", 13 * i - 200, 7 * i - 90, size));
        rich.push_back(texts->addRichText(11 * i - 150, 3 * i, size));
        // Two streamed lines give each rich text bounds that depend on its scaled font size, so
        // the snapshot checks layout as well as size.
        texts->getRichText(rich.back()) << sf::String("Line one\nline two");
    }
    // The snapshot records the pixel size and position of each plain text, and the size, x and
    // bounds of each rich text, in id order so two snapshots compare element by element.
    const auto snapshot = [&] {
        std::vector<float> values;
        for (const int id : plain) {
            values.push_back(static_cast<float>(texts->getText(id).getCharacterSize()));
            values.push_back(texts->getText(id).getPosition().x);
            values.push_back(texts->getText(id).getPosition().y);
        }
        for (const int id : rich) {
            values.push_back(static_cast<float>(texts->getRichText(id).getCharacterSize()));
            values.push_back(texts->getRichText(id).getPosition().x);
            values.push_back(texts->getRichText(id).getLocalBounds().width);
            values.push_back(texts->getRichText(id).getLocalBounds().height);
        }
        return values;
    };
    const std::vector<float> atOne = snapshot();
    rescale(2.0f);
    const std::vector<float> atTwo = snapshot();
    // Scale 2 must change the snapshot, or the round-trip check below would pass without testing
    // anything.
    EXPECT_NE(atTwo, atOne);
    // Passing through an uneven scale before going back to 1 checks that rounding at one scale
    // does not carry over into the next.
    rescale(2.7765625f);
    rescale(1.0f);
    EXPECT_EQ(snapshot(), atOne);
}

TEST_F(TextRegistry, WarmupTextsHoldEveryPrintableCharacter)
{
    const sf::String& characters = texts->warmupText.getString();
    // The 95 characters run from space to tilde, the printable ASCII range, and both warm-up
    // variants hold the same string.
    ASSERT_EQ(characters.getSize(), 95u);
    EXPECT_EQ(characters[0], static_cast<sf::Uint32>(' '));
    EXPECT_EQ(characters[94], static_cast<sf::Uint32>('~'));
    EXPECT_EQ(texts->warmupOutlineText.getString(), characters);
    EXPECT_EQ(texts->warmupText.getPosition(), sf::Vector2f(650.0f, 450.0f));
    EXPECT_EQ(texts->warmupText.getCharacterSize(), 8u);
    // Only the outline variant has an outline: light grey and 1 pixel thick. The plain variant has
    // none.
    EXPECT_EQ(texts->warmupOutlineText.getOutlineColor(), sf::Color(200, 200, 200, 255));
    EXPECT_EQ(texts->warmupOutlineText.getOutlineThickness(), 1.0f);
    EXPECT_EQ(texts->warmupText.getOutlineThickness(), 0.0f);
}

TEST_F(TextRegistry, MissingIdsAreLoggedAndChangeNothing)
{
    const int plain = texts->addText("kept", 5, 5, 10);
    const int rich = texts->addRichText(5, 5, 10);
    const int missing = 77;
    // The counts and counter are taken before the misses, to show that no failing call adds an
    // entry, removes one or advances nextId.
    const std::size_t plainCount = texts->texts.size();
    const std::size_t richCount = texts->richTexts.size();
    const int next = texts->nextId;

    // Each case pairs a call with the single log line it must produce, matched exactly.
    struct Case {
        std::function<void()> call;
        std::string line;
    };
    const std::string id = std::to_string(missing);
    const std::vector<Case> cases = {
        {[&] { texts->setTextSize(missing, 9); }, "Unable to find text with id " + id + ". Not setting size."},
        {[&] { texts->setRichTextSize(missing, 9); }, "Unable to find text with id " + id + ". Not setting size."},
        {[&] { texts->setTextPosition(missing, 1, 1); }, "Unable to find text with id " + id + ". Not setting position."},
        {[&] { texts->setRichTextPosition(missing, 1, 1); },
         "Unable to find rich text with id " + id + ". Not setting position."},
        {[&] { texts->removeText(missing); }, "Unable to find text with id " + id + ". Not removing."},
        {[&] { texts->removeRichText(missing); }, "Unable to find rich text with id " + id + ". Not removing."},
        {[&] { texts->getText(missing); }, "Unable to find text with id " + id + ". Returning empty Text object."},
        {[&] { texts->getRichText(missing); },
         "Unable to find rich text with id " + id + ". Returning empty Rich Text object."},
        {[&] { EXPECT_EQ(texts->getUnscaledTextSize(missing), -1); },
         "Unable to find text with id " + id + ". Returning -1."},
        // The rich id of a plain text, and the plain id of a rich one, are missing ids too.
        {[&] { texts->removeRichText(plain); }, "Unable to find rich text with id " + std::to_string(plain) + ". Not removing."},
        {[&] { EXPECT_EQ(&texts->getText(rich), &texts->emptyText); },
         "Unable to find text with id " + std::to_string(rich) + ". Returning empty Text object."},
    };
    // A new LogCapture is made for each case, so every case sees only its own lines.
    for (const Case& c : cases) {
        LogCapture log;
        c.call();
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    }
    EXPECT_EQ(texts->texts.size(), plainCount);
    EXPECT_EQ(texts->richTexts.size(), richCount);
    EXPECT_EQ(texts->nextId, next);
    // The surviving plain text still has its 10 pixels and its string, so none of the misses
    // touched a real entry.
    EXPECT_EQ(texts->getText(plain).getCharacterSize(), 10u);
    EXPECT_EQ(texts->getText(plain).getString(), "kept");
}

TEST_F(TextRegistry, UnscaledSizesAndTheNextIdNotice)
{
    // The default size reports 7 design units. A size of 12.9 reports 12, so the stored value is
    // cut down, not rounded up.
    EXPECT_EQ(texts->getUnscaledTextSize(texts->addText("d", 0, 0, -1)), 7);
    EXPECT_EQ(texts->getUnscaledTextSize(texts->addText("s", 0, 0, 12.9f)), 12);
    EXPECT_EQ(texts->getUnscaledRichTextSize(texts->addRichText(0, 0, -1)), 7);

    LogCapture log;
    const int next = texts->nextId;
    // An id beyond nextId logs an extra notice before the usual miss line. For example, with
    // nextId 3, asking for 8 logs "Next ID was smaller than this ID 8. Next ID:3".
    EXPECT_EQ(texts->getUnscaledRichTextSize(next + 5), -1);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"Next ID was smaller than this ID " + std::to_string(next + 5) +
                                            ". Next ID:" + std::to_string(next),
                                        "Unable to find rich text with id " + std::to_string(next + 5) +
                                            ". Returning -1."}));
}

TEST_F(TextRegistry, FallbacksAreHandedOutClean)
{
    // Id 1000 is unused, so the shared fallback object comes back, and the caller is free to
    // change it.
    sf::Text& fallback = texts->getText(1000);
    fallback.setString("stale");
    fallback.setCharacterSize(30);
    fallback.setFillColor(sf::Color::Red);
    // A later miss hands out the same object reset: empty string, size 0, white fill and the
    // registry font again.
    sf::Text& again = texts->getText(1001);
    EXPECT_EQ(&again, &fallback);
    EXPECT_TRUE(again.getString().isEmpty()) << "a caller's change on a miss does not leak into the next one";
    EXPECT_EQ(again.getCharacterSize(), 0u);
    EXPECT_EQ(again.getFillColor(), sf::Color::White);
    EXPECT_EQ(again.getFont(), &FontManager::getInstance()->font);

    // The rich fallback is reset the same way: no lines, position 0,0 and size 0. Even the red
    // colour streamed earlier is gone, so new text comes out white.
    sfe::RichText& richFallback = texts->getRichText(1000);
    richFallback << sf::Color::Red << sf::String("stale\nlines");
    richFallback.setPosition(40.0f, 40.0f);
    sfe::RichText& richAgain = texts->getRichText(1001);
    EXPECT_TRUE(richAgain.getLines().empty());
    EXPECT_EQ(richAgain.getPosition(), sf::Vector2f(0.0f, 0.0f));
    EXPECT_EQ(richAgain.getCharacterSize(), 0u);
    richAgain << sf::String("x");
    EXPECT_EQ(richAgain.getLines().front().getTexts().front().getFillColor(), sf::Color::White);
}

TEST_F(TextRegistry, LuminanceOutlineByRegistryId)
{
    const int dark = texts->addText("Night", 0, 0, -1);
    const int light = texts->addText("Day", 0, 0, -1);
    texts->getText(light).setOutlineThickness(2.0f);
    // A dark fill gets the light grey 1-pixel outline. A light fill gets a transparent outline and
    // keeps the thickness of 2 set before.
    Qor::setLuminanceOutline(dark, sf::Color(20, 20, 60));
    Qor::setLuminanceOutline(light, sf::Color(240, 230, 200));
    EXPECT_EQ(texts->getText(dark).getOutlineColor(), sf::Color(200, 200, 200, 255));
    EXPECT_EQ(texts->getText(dark).getOutlineThickness(), 1.0f);
    EXPECT_EQ(texts->getText(light).getOutlineColor(), sf::Color::Transparent);
    EXPECT_EQ(texts->getText(light).getOutlineThickness(), 2.0f) << "a light fill keeps its thickness";

    LogCapture log;
    // A missing id goes through getText's miss path, so the only line logged is getText's own
    // message.
    Qor::setLuminanceOutline(99, sf::Color::Black);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Unable to find text with id 99. Returning empty Text object."});
}

// Whether any pixel of the area has exactly this colour.
bool hasPixel(const sf::Image& image, sf::IntRect area, sf::Color colour)
{
    // Top and left are inclusive, bottom and right exclusive. The search returns at the first
    // pixel of exactly this colour.
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            if (image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(TextRegistry, DrawsListedTextsInListOrderThroughTheTextViewAndRestoresTheView)
{
    sf::RenderTexture target;
    // An off-screen 640×360 target lets the test read back the pixels that were drawn.
    ASSERT_TRUE(target.create(640, 360));
    SharedViews& views = SharedViews::getInstance();
    // With the letterbox for the same 640×360 size and a 1:1 rescale, the pixel areas below can be
    // given in the texts' own coordinates.
    views.applyLetterbox(Qor::letterboxFor(640, 360));
    views.rescale(1.0f, 1.0f);

    // Two texts on the same spot, then a third apart: the one drawn last is on top.
    const int red = texts->addText("MMMM", 20, 20, 40);
    // Red and green overlap exactly, so the colour found at the spot shows which one was drawn
    // later.
    const int green = texts->addText("MMMM", 20, 20, 40);
    const int apart = texts->addText("MMMM", 300, 200, 40);
    texts->getText(red).setFillColor(sf::Color::Red);
    texts->getText(green).setFillColor(sf::Color::Green);
    texts->getText(apart).setFillColor(sf::Color::Blue);

    // The caller's 100×100 view is set beforehand, and after every draw the target must hold it
    // again.
    sf::View callerView(sf::FloatRect(0.0f, 0.0f, 100.0f, 100.0f));
    target.setView(callerView);
    const sf::IntRect spot(20, 20, 120, 60);
    const sf::IntRect apartSpot(300, 200, 120, 60);
    for (const bool greenLast : {true, false}) {
        target.clear(sf::Color::Black);
        LogCapture log;
        // The unregistered id 4242 sits in the middle of the list. It must be logged and skipped
        // while the ids after it are still drawn.
        const std::vector<int> order = greenLast ? std::vector<int>{red, 4242, green, apart}
                                                 : std::vector<int>{green, 4242, red, apart};
        texts->drawTexts(order, target, nullptr, nullptr);
        target.display();
        EXPECT_EQ(log.lines(), std::vector<std::string>{"Unable to find text with id 4242. Not drawing."});
        EXPECT_EQ(target.getView().getViewport(), callerView.getViewport());
        EXPECT_EQ(target.getView().getSize(), callerView.getSize());
        EXPECT_EQ(target.getView().getCenter(), callerView.getCenter());

        const sf::Image pixels = target.getTexture().copyToImage();
        // Only the colour drawn last can be found at the spot: green on the first pass and red on
        // the second.
        EXPECT_EQ(hasPixel(pixels, spot, sf::Color::Green), greenLast);
        EXPECT_EQ(hasPixel(pixels, spot, sf::Color::Red), !greenLast);
        EXPECT_TRUE(hasPixel(pixels, apartSpot, sf::Color::Blue));
    }

    // A view named by the caller is used instead: shifted by 300 pixels, nothing lands at the spot.
    target.clear(sf::Color::Black);
    // This view begins at x = 300, so the text at x = 20 maps to -280, off the target.
    sf::View shifted(sf::FloatRect(300.0f, 0.0f, 640.0f, 360.0f));
    texts->drawText(green, target, nullptr, &shifted);
    target.display();
    EXPECT_FALSE(hasPixel(target.getTexture().copyToImage(), spot, sf::Color::Green));

    // drawRichText with no view named must also draw through the text view, putting yellow at the
    // same spot.
    const int rich = texts->addRichText(20, 20, 40);
    texts->getRichText(rich) << sf::Color::Yellow << sf::String("MMMM\nMMMM");
    target.clear(sf::Color::Black);
    texts->drawRichText(rich, target, nullptr, nullptr);
    target.display();
    EXPECT_TRUE(hasPixel(target.getTexture().copyToImage(), spot, sf::Color::Yellow));
}

TEST_F(TextRegistry, RemovalAfterTheRegistryIsGoneIsSafe)
{
    const int plain = texts->addText("owned by a widget", 0, 0, -1);
    const int rich = texts->addRichText(0, 0, -1);
    // While the registry is alive, removeTextIfAlive removes the entry like removeText.
    TextManager::removeTextIfAlive(plain);
    EXPECT_EQ(texts->texts.count(plain), 0u);

    // While the registry exists, the global text measure is a FontTextMeasure; deleting the
    // registry must replace it.
    EXPECT_NE(dynamic_cast<const FontTextMeasure*>(&Qor::textMeasure()), nullptr)
        << "the registry installs the font measure";
    // Deleting the registry must also clear the static instance pointer, which the static IfAlive
    // calls below rely on.
    delete texts;
    EXPECT_EQ(TextManager::instance, nullptr);
    EXPECT_EQ(dynamic_cast<const FontTextMeasure*>(&Qor::textMeasure()), nullptr)
        << "the wrapper no longer measures through the dead registry";

    // A widget destroyed after teardown: nothing happens and no registry is built again.
    TextManager::removeTextIfAlive(plain);
    TextManager::removeRichTextIfAlive(rich);
    EXPECT_EQ(TextManager::instance, nullptr);

    // nullInstance empties the static pointer, and the test deletes the new object itself.
    TextManager* again = TextManager::getInstance();
    TextManager::nullInstance();
    EXPECT_EQ(TextManager::instance, nullptr);
    delete again;
}

} // namespace
