/*
 * Lays out the credits roll and scrolls it on each fixed step. setup walks creditsRoll, turning
 * images into owned sprites and headings and lines into rich texts in the TextManager registry,
 * while cursorY advances by each entry's gaps and height. setViews then aims rollView (for the
 * logos) and the shared scroll view (for the texts, in window pixels) so the first entry starts at
 * the bottom. update moves both views by the same CreditsMotion step and drifts the two star
 * views. draw layers stars, logos, texts and the leave button, then restores the window's view, so
 * enter must call setup before setViews.
 */
#include "screens/credits/CreditsScreen.h"

#include "core/GameState.h"
#include "core/StateManager.h"
#include "screens/credits/CreditsMotion.h"
#include "screens/credits/CreditsRoll.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/resources/TexturePlacement.h"
#include "presentation/text/TextManager.h"
#include "presentation/views/SharedViews.h"
#include "screens/ScreenHost.h"

#include <SFML/Window/Keyboard.hpp>

namespace {

// Both star sprites use this texture; the constructor marks it repeated before they take it.
const std::string kStarfield = "credits/starfield.png";
const sf::Color kBackdrop(15, 15, 20, 255);
const sf::Color kDimStarTint(255, 255, 255, 128);
// Half the 640-unit logical width: the vertical centre line for every image and text.
constexpr float kRollCentreX = 320.0f;
constexpr float kOutlineThickness = 2.0f;

// The ratio of window pixels to logical units for rich texts. It converts their pixel bounds to
// logical units and the logical scroll distance to pixels.
float textScale()
{
    return TextManager::getInstance()->scale.load();
}

bool isLeaveKey(sf::Keyboard::Key key)
{
    return key == sf::Keyboard::Escape || key == sf::Keyboard::Space || key == sf::Keyboard::Enter;
}

} // namespace

CreditsScreen::CreditsScreen(ScreenHost& host) : host(host)
{
    leavePanel.setTexture(texture("general/small_panel.png"), true);
    leavePanel.setPosition(15.0f, 304.0f);
    leaveButton.setTexture(texture("general/button_leave.png_Up"));
    leaveButton.setHighlightTexture(texture("general/button_leave.png_HI"));
    leaveButton.setPosition(24.0f, 312.0f);

    // Both layers tile the one starfield picture across rectangles far larger than it.
    TextureManager::getInstance()->setRepeated(kStarfield, true);
    stars.setTexture(texture(kStarfield));
    // Because the texture repeats, a 1920 x 1080 rectangle starting at -640, -360 covers three
    // screens each way around the visible area, so drifting views never run off the stars. The dim
    // layer is taller because its view starts lower.
    stars.setTextureRect(sf::IntRect(-640, -360, 1920, 1080));
    stars.setPosition(0.0f, 0.0f);
    dimStars.setTexture(texture(kStarfield));
    dimStars.setTextureRect(sf::IntRect(-640, -360, 1920, 1580));
    dimStars.setPosition(0.0f, 0.0f);
    dimStars.setColor(kDimStarTint);

    starView.setSize(640.0f, 360.0f);
    starView.setCenter(320.0f, 180.0f);
    dimStarView.setSize(640.0f, 360.0f);
    // A different centre from starView makes the two layers show different parts of the same
    // picture.
    dimStarView.setCenter(475.0f, 446.0f);
}

CreditsScreen::~CreditsScreen()
{
    for (std::int32_t id : textIds) {
        TextManager::removeRichTextIfAlive(id);
    }
}

// Dropping a unique_ptr frees its sprite. Each text is removed from the registry by its id, so no
// id outlives the roll that made it.
void CreditsScreen::removeRoll()
{
    while (!logos.empty()) {
        logos.pop_back();
    }
    TextManager* texts = TextManager::getInstance();
    while (!textIds.empty()) {
        texts->removeRichText(textIds.back());
        textIds.pop_back();
    }
}

// removeRoll runs first, so entering again rebuilds the roll instead of adding a second copy of
// every text to the registry.
void CreditsScreen::setup()
{
    leaveButton.setTexture(texture("general/button_leave.png_Up"));
    removeRoll();

    // The roll starts at kRollStartY (180), not at cursorY's default of 360.
    cursorY = kRollStartY;
    for (const CreditsEntry& entry : creditsRoll()) {
        switch (entry.kind) {
        case CreditsEntry::Kind::Image:
            addImage(entry.text, entry.scale, entry.xOffset, entry.extraGap);
            break;
        case CreditsEntry::Kind::Heading:
            addHeading(entry.text);
            break;
        case CreditsEntry::Kind::Line:
            addText(sf::String(entry.text));
            break;
        }
    }

    scrollPos = 0;
    // If the last entry ends at cursorY 2000, rollEnd is 2180. With the view starting 180 units
    // up, scrolling 2180 puts the view's top at y 2000, so the last entry has just left the
    // screen.
    rollEnd = cursorY + kRollStartY;
}

// getGlobalBounds already includes the scale. For example, a 100-wide image at scale 2 measures
// 200, so with xOffset 0 it is placed at x 320 - 100 = 220.
void CreditsScreen::addImage(std::string key, int scale, int xOffset, int extraGap)
{
    auto sprite = std::make_unique<sf::Sprite>(texture(key));
    if (scale != 1) {
        sprite->setScale(static_cast<float>(scale), static_cast<float>(scale));
    }
    // A negative extraGap can move cursorY back above the previous image's bottom.
    cursorY += imageGapBefore + extraGap;

    const sf::FloatRect size = sprite->getGlobalBounds();
    sprite->setPosition(kRollCentreX - (static_cast<float>(xOffset) + size.width / 2.0f), static_cast<float>(cursorY));
    logos.push_back(std::move(sprite));

    // The height is truncated to whole units before it is added to cursorY.
    cursorY += static_cast<std::int32_t>(size.height + static_cast<float>(imageGapAfter));
}

void CreditsScreen::addHeading(std::string text)
{
    // Headings use twice a line's size.
    const float size = (FontManager::getInstance()->defaultFontSize + 1.0f) * 2.0f;
    addCentredText(sf::String(text), size, sf::Color::White, headingGapBefore, headingGapAfter);
}

void CreditsScreen::addText(sf::String text)
{
    const float size = FontManager::getInstance()->defaultFontSize + 1.0f;
    addCentredText(text, size, sf::Color::Green, textGapBefore, textGapAfter);
}

void CreditsScreen::addCentredText(const sf::String& text, float size, sf::Color colour, int gapBefore, int gapAfter)
{
    cursorY += gapBefore;

    TextManager* texts = TextManager::getInstance();
    const int id = texts->addRichText(0, 0, -1);
    sfe::RichText& richText = texts->getRichText(id);
    richText.setFont(FontManager::getInstance()->creditsFont);
    texts->setRichTextSize(id, size);
    richText.setOutlineThickness(kOutlineThickness);
    richText << colour << text;

    // The rich text's bounds are in window pixels. Dividing by the text scale turns them into
    // logical units. For example, 300 px at scale 2 is 150 units, which gives x = 320 - 75 = 245.
    const float scale = textScale();
    const sf::FloatRect bounds = richText.getGlobalBounds();
    texts->setRichTextPosition(id, static_cast<int>(kRollCentreX - bounds.width / scale / 2.0f), cursorY);
    textIds.push_back(id);

    cursorY += static_cast<std::int32_t>(bounds.height / scale + static_cast<float>(gapAfter));
}

void CreditsScreen::setViews(sf::RenderTarget& window)
{
    // Copying the window's logical view and moving it up 180 units puts the first entry (at y 180)
    // at the bottom edge.
    rollView = window.getView();
    rollView.move(0.0f, -static_cast<float>(kRollStartY));

    SharedViews& views = SharedViews::getInstance();
    const float width = static_cast<float>(views.drawableSize.x);
    const float height = static_cast<float>(views.drawableSize.y);
    // The scroll view is in pixels, so the same 180-unit offset is multiplied by the text scale.
    views.scrollView.setCenter(width / 2.0f, height / 2.0f - static_cast<float>(kRollStartY) * textScale());
}

// The logo view and the text view move by the same logical step, the text view scaled into pixels.
// A step that restarts the roll therefore moves both together.
void CreditsScreen::update()
{
    const int step = CreditsMotion::rollStep(scrollPos, rollEnd);
    scrollPos += step;
    rollView.move(0.0f, static_cast<float>(step));
    SharedViews::getInstance().scrollView.move(0.0f, static_cast<float>(step) * textScale());

    // The bright layer drifts at half the dim layer's pace.
    if (scrollPos % 2 == 0) {
        starView.setCenter(starView.getCenter().x, CreditsMotion::starCentreAfterMove(starView.getCenter().y));
    }
    dimStarView.setCenter(dimStarView.getCenter().x, CreditsMotion::starCentreAfterMove(dimStarView.getCenter().y));

    // The highlight is cleared on every step.
    leaveButton.setHighlight(false);
}

void CreditsScreen::draw(sf::RenderTarget& window)
{
    // The view saved here is set again before the leave panel and button are drawn, so they stay
    // in logical units.
    const sf::View logicalView = window.getView();
    window.clear(kBackdrop);

    // The star views keep the whole window, so stars fill the letterbox bars too.
    window.setView(dimStarView);
    window.draw(dimStars);
    window.setView(starView);
    window.draw(stars);

    window.setView(rollView);
    for (const auto& logo : logos) {
        window.draw(*logo);
    }

    // The registry takes a vector of int, so the int32 ids are copied into a new one on every
    // draw.
    TextManager::getInstance()->drawRichTexts(
        std::vector<int>(textIds.begin(), textIds.end()), window, nullptr, &SharedViews::getInstance().scrollView);

    window.setView(logicalView);
    window.draw(leavePanel);
    leaveButton.draw(window, nullptr);
}

void CreditsScreen::enter()
{
    setup();
    setViews(host.getWindow());
}

// The cursor argument is not used; handleInput maps the pixel position itself through mainView.
StateScreen::EventOutcome CreditsScreen::handleEvent(const sf::Event& event, sf::Vector2f)
{
    handleInput(event, host.getWindow(), SharedViews::getInstance().mainView);
    return EventOutcome::Continue;
}

void CreditsScreen::windowResized()
{
    // Only the viewport is refreshed, so the view's centre, and with it the scrolled position, is
    // kept.
    rollView.setViewport(SharedViews::getInstance().mainView.getViewport());
}

void CreditsScreen::handleInput(sf::Event event, sf::RenderTarget& window, sf::View& view)
{
    bool leave = false;
    if (event.type == sf::Event::MouseButtonPressed) {
        const sf::Vector2f point =
            window.mapPixelToCoords(sf::Vector2i(event.mouseButton.x, event.mouseButton.y), view);
        // Any mouse button counts, as long as the press lands on the leave button.
        leave = leaveButton.isClicked(point.x, point.y);
    } else if (event.type == sf::Event::KeyPressed) {
        leave = isLeaveKey(event.key.code);
    }

    if (leave) {
        AudioManager::getInstance()->playSound("deploy_leave_1.wav");
        StateManager::getInstance()->setGameState(Qor::MAIN_MENU, true, true);
    }
    // The highlight is cleared after every event, whether or not it was a leave.
    leaveButton.setHighlight(false);
}
