/*
 * Lays out, scrolls and draws the mission transcript's revealed lines and choice options. It also
 * turns mouse and key input into answers, text advances, time-control changes and the delayed
 * leave. Each draw first finishes a due leave. Then layOut rebuilds the placed list in design
 * units from the transcript's visible lines and sets, refreshGraphics extends the cached drawables
 * in pixels, and drawText draws what falls in the view, offset by scroll. Click hit tests and
 * hover highlighting reuse the boxes from the last layout, adding scroll to the pointer's y to get
 * back to unscrolled coordinates. The cached wraps and drawables grow by appending and are dropped
 * when the transcript shrinks.
 */
#include "screens/mission/MissionScreen.h"

#include "core/QorText.h"
#include "core/StateManager.h"
#include "missions/MissionManager.h"
#include "missions/ShipForScripts.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/FontManager.h"
#include "presentation/text/TextManager.h"
#include "presentation/views/SharedViews.h"
#include "screens/mission/MissionPalette.h"
#include "settings/SettingsStore.h"
#include "voyage/ShipRules.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Left margin of every line and option in design units; refreshGraphics multiplies it by the scale
// to get pixels.
constexpr float textLeft = 12;
// Wrapping width handed to Qor::getWrappedText for lines and options, and also the width of each
// option's click box.
constexpr int textWidth = 483;
constexpr float screenHeight = 360;
// Gap left under the newest shown element: once its bottom reaches 360 - 40 = 320 units, layOut
// holds it there by scrolling.
constexpr float scrollMargin = 40;
// Design units scrolled per wheel notch, multiplied by the event's delta.
constexpr float wheelStep = 20;

// Counts newline characters plus one, so an empty string still takes one row of height and "a\nb"
// takes two.
float lineCount(const std::string& text)
{
    return static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
}

// Decodes the UTF-8 bytes into an sf::String so multi-byte characters become single glyphs.
sf::Text makeText(const std::string& text, const sf::Font& font, unsigned pixelSize, sf::Color colour)
{
    sf::Text drawn(sf::String::fromUtf8(text.begin(), text.end()), font, pixelSize);
    drawn.setFillColor(colour);
    return drawn;
}

} // namespace

MissionScreen::MissionScreen(MissionManager& missions, SettingsStore& settings, ShipForScripts& ship)
    : missions(missions), transcript(missions.transcript()), settings(settings), ship(ship)
{
}

MissionScreen::~MissionScreen() = default;

// Copies the reading-pace and time-control settings into the mission manager, installs the
// transcript's line wrapper and resets scrolling and every cache, so the next draw lays out and
// builds graphics from scratch.
void MissionScreen::enter()
{
    MissionTextSettings& text = missions.settings;
    text.wordsPerSecond = settings.wordsPerSecond.load();
    text.missionPrint = settings.missionPrint.load();
    text.fastForwardText = settings.fastForwardText.load();
    text.pauseText = settings.pauseText.load();
    updateTextColors();
    // Lines are wrapped by the transcript with the same width, flag values and wrapper used for
    // options in layOut.
    transcript.wrapLine = [](const std::string& line) { return Qor::getWrappedText(line, textWidth, -1, true); };
    scroll = 0;
    lowestShownBottom = 0;
    leaving = false;
    furniture.hideTooltips();
    placed.clear();
    wrappedOptions.clear();
    lineGraphics.clear();
    optionGraphics.clear();
}

void MissionScreen::updateTextColors()
{
    // Negative modes are raised to 0 before the mission manager gets its copy.
    textMode = std::max(settings.textMode.load(), 0);
    missions.settings.textMode = textMode;
}

void MissionScreen::windowResized()
{
    // Positions are kept in design units and scaled at every draw; nothing to rebuild.
}

// Indexes without bounds checks: set and option must already exist in wrappedOptions, which layOut
// fills.
const std::string& MissionScreen::optionText(int set, int option)
{
    return wrappedOptions[static_cast<std::size_t>(set)][static_cast<std::size_t>(option)];
}

// Rebuilds placed on every draw: lines in transcript order, each choice set's options right under
// the line it belongs to, stacked downward from y = 8 in design units. It then moves scroll
// forward if the newest shown element passed the margin.
void MissionScreen::layOut(const sf::Font& font, unsigned pixelSize, float scale)
{
    const auto& lines = transcript.visibleLines();
    const auto& sets = transcript.visibleChoiceSets();
    // Fewer visible sets than cached ones means the transcript started over, so the cached wraps
    // and option drawables no longer match.
    if (sets.size() < wrappedOptions.size()) {
        wrappedOptions.clear(); // a new mission
        optionGraphics.clear();
    }
    // Only sets new since the last call are wrapped; earlier sets keep their cached texts.
    while (wrappedOptions.size() < sets.size()) {
        std::vector<std::string> texts;
        for (const ChoiceOption& option : sets[wrappedOptions.size()].set->options) {
            texts.push_back(Qor::getWrappedText(option.text, textWidth, -1, true));
        }
        wrappedOptions.push_back(std::move(texts));
    }

    // Font spacing is in pixels at the scaled size; dividing by scale gives design units, e.g. 24
    // px at scale 1.5 is 16 units.
    const float spacing = font.getLineSpacing(pixelSize) / scale;
    placed.clear();
    float y = 8;
    std::size_t nextSet = 0;
    // Places, in order, every remaining set whose messageIndex lies before linesPlaced; e.g. a set
    // with messageIndex 2 is placed once linesPlaced reaches 3, directly under the third line.
    const auto placeSetsAfter = [&](std::int64_t linesPlaced) {
        while (nextSet < sets.size() && sets[nextSet].set->messageIndex + 1 <= linesPlaced) {
            for (std::size_t o = 0; o < wrappedOptions[nextSet].size(); ++o) {
                const float height = lineCount(wrappedOptions[nextSet][o]) * spacing;
                placed.push_back(Placed{static_cast<int>(nextSet), static_cast<int>(o), 0, y, height,
                                        sf::FloatRect(textLeft, y, static_cast<float>(textWidth), height)});
                y += height;
            }
            ++nextSet;
        }
    };
    // Sets with a messageIndex below 0 go above the first line.
    placeSetsAfter(0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float height = lineCount(lines[i].text) * spacing;
        placed.push_back(Placed{-1, -1, i, y, height, {}});
        y += height;
        placeSetsAfter(static_cast<std::int64_t>(i) + 1);
    }
    // Any set still unplaced, such as one whose messageIndex is past the visible lines, goes at
    // the end.
    placeSetsAfter(INT64_MAX);

    // The newest shown element (the lowest top; blank lines never count) ends scrollMargin
    // above the lower edge; the text only ever scrolls onward.
    float maxTop = -1;
    float bottom = 0;
    for (const Placed& element : placed) {
        const bool shown = element.set < 0 ? lines[element.line].shown : sets[element.set].shown;
        // Empty or single-space lines never become the scroll target.
        const bool blank = element.set < 0 && (lines[element.line].text.empty() || lines[element.line].text == " ");
        if (shown && !blank && element.top > maxTop) {
            maxTop = element.top;
            bottom = element.top + element.height;
        }
    }
    // Example: a newest bottom at 350 sets scroll to 350 - 320 = 30. The wheel may later lower
    // scroll, but only a bottom beyond lowestShownBottom moves it forward again.
    if (bottom > lowestShownBottom && bottom >= screenHeight - scrollMargin) {
        scroll = bottom - (screenHeight - scrollMargin);
        lowestShownBottom = bottom;
    }
}

void MissionScreen::draw(sf::RenderTarget& target)
{
    // The leave delay is checked here, once per draw.
    finishLeavingWhenDue();
    const sf::Font& font = FontManager::getInstance()->font;
    const float scale = TextManager::getInstance()->scale.load();
    // Pixel size is the default font size times the scale, rounded, e.g. 16 × 1.5 = 24.
    const auto pixelSize = static_cast<unsigned>(std::lround(FontManager::getInstance()->defaultFontSize * scale));
    layOut(font, pixelSize, scale);

    MissionHud::Looks looks;
    looks.textMode = textMode;
    looks.paused = transcript.isPaused();
    looks.fastForward = transcript.isFastForward();
    looks.pauseMenuShown = StateManager::getInstance()->shouldShowPopup();
    looks.deployed = missions.deployed.load();
    looks.leaveEnabled = missions.isLeaveEnabled();
    // The button shows pressed from the click through the delay, and for as long as the manager's
    // leave request stands.
    looks.leavePressed = leaving || missions.leaveRequested.load();
    furniture.applyLooks(looks);

    furniture.drawTextBackground(target);
    drawText(target, font, pixelSize, scale);
    furniture.drawFurniture(target);
    furniture.drawReadouts(target, readouts());
    // The party cards disappear once the mission manager has a leave request.
    if (drawParty && !missions.leaveRequested.load()) {
        drawParty(target);
    }
}

MissionHud::Readouts MissionScreen::readouts()
{
    MissionHud::Readouts shown;
    // The stores as they stand: a script's change shows at once, as the icon does.
    const int food = ship.getFood();
    // The readout shows ShipRules::foodOnBoard of the stored food, while starving tests the stored
    // value itself.
    shown.food = std::to_string(ShipRules::foodOnBoard(food));
    shown.fuel = std::to_string(ship.getFuel());
    shown.starving = food <= 0;
    shown.cannibal = missions.hasQuestItem("cannibal");
    shown.cannibalFuel = missions.hasQuestItem("cannibal_fuel");
    shown.location = missions.locationLabel;
    return shown;
}

// Drops every cached drawable when the text mode, the scale or the manager's lines revision
// changes, or when the transcript has fewer lines or sets than are cached. Otherwise it only
// builds the new ones. Positions are in pixels, with y relative to each element's top.
void MissionScreen::refreshGraphics(const sf::Font& font, unsigned pixelSize, float scale)
{
    const auto& lines = transcript.visibleLines();
    if (graphicsMode != textMode || graphicsScale != scale || lines.size() < lineGraphics.size() ||
        wrappedOptions.size() < optionGraphics.size() || graphicsRevision != missions.linesRevision()) {
        lineGraphics.clear();
        optionGraphics.clear();
        graphicsMode = textMode;
        graphicsScale = scale;
        graphicsRevision = missions.linesRevision();
    }
    const sf::Color plain = MissionPalette::text(textMode);
    while (lineGraphics.size() < lines.size()) {
        std::vector<sf::Text> pieces;
        float x = textLeft * scale;
        float y = 0;
        for (const ColourTags::Run& run : lines[lineGraphics.size()].runs) {
            // Tag colours take only red, green and blue, so the run is drawn opaque.
            const sf::Color colour = run.plain ? plain : sf::Color(run.colour.r, run.colour.g, run.colour.b);
            // A run in the text's own colour needs no outline.
            const sf::Color outline =
                colour == plain ? sf::Color::Transparent : MissionPalette::runOutline(textMode, colour);
            std::size_t start = 0;
            // Splits each run at newlines. The <= test makes a run ending in '\n' yield a final
            // empty piece one row lower, e.g. "ab\n" gives "ab" and then "", so the next run
            // starts on the new row.
            while (start <= run.text.size()) {
                // find gives npos when no newline is left; min turns that into the run's end.
                const std::size_t end = std::min(run.text.find('\n', start), run.text.size());
                sf::Text piece = makeText(run.text.substr(start, end - start), font, pixelSize, colour);
                if (outline != sf::Color::Transparent) {
                    piece.setOutlineColor(outline);
                    piece.setOutlineThickness(1);
                }
                // Pieces start on whole pixels; x carries over to the next run so a colour change
                // continues the same row.
                piece.setPosition(std::floor(x), y);
                // The position of the index one past the last character is where this piece ends
                // and the next begins.
                x = piece.findCharacterPos(piece.getString().getSize()).x;
                pieces.push_back(std::move(piece));
                if (end == run.text.size()) {
                    break;
                }
                x = textLeft * scale;
                // Rows inside a line step by the font's pixel spacing, matching the height layOut
                // gave the line.
                y += font.getLineSpacing(pixelSize);
                start = end + 1;
            }
        }
        lineGraphics.push_back(std::move(pieces));
    }
    while (optionGraphics.size() < wrappedOptions.size()) {
        std::vector<sf::Text> options;
        for (const std::string& text : wrappedOptions[optionGraphics.size()]) {
            // Options are built in the plain colour; drawText sets each option's fill every frame
            // from its state.
            sf::Text option = makeText(text, font, pixelSize, plain);
            option.setPosition(std::floor(textLeft * scale), 0);
            options.push_back(std::move(option));
        }
        optionGraphics.push_back(std::move(options));
    }
}

// Switches to the shared text view and restores the caller's view afterwards; element tops in
// design units become whole-pixel translations.
void MissionScreen::drawText(sf::RenderTarget& target, const sf::Font& font, unsigned pixelSize, float scale)
{
    refreshGraphics(font, pixelSize, scale);
    const sf::View logical = target.getView();
    target.setView(SharedViews::getInstance().textView);
    const auto& lines = transcript.visibleLines();
    const auto& sets = transcript.visibleChoiceSets();

    for (const Placed& element : placed) {
        const float top = element.top - scroll;
        // An element is skipped only when it lies wholly above 0 or below 360. For example, a top
        // of -5 with a height of 16 is still drawn.
        if (top + element.height < 0 || top > screenHeight) {
            continue; // outside the view
        }
        sf::RenderStates at;
        at.transform.translate(0, std::floor(top * scale));
        if (element.set < 0) {
            if (lines[element.line].shown) {
                for (const sf::Text& piece : lineGraphics[element.line]) {
                    target.draw(piece, at);
                }
            }
            continue;
        }
        const VisibleChoiceSet& visible = sets[element.set];
        if (!visible.shown) {
            continue;
        }
        const ChoiceOption& option = visible.set->options[element.option];
        using MissionPalette::OptionState;
        const sf::Color base = MissionPalette::option(textMode, option.locked ? OptionState::Locked : OptionState::Open);
        sf::Color colour = base;
        // In an answered set, the chosen option is highlighted and the others dimmed. Hover only
        // highlights open options of unanswered sets, with the pointer's y shifted by scroll into
        // the boxes' unscrolled space.
        if (visible.set->answered()) {
            colour = visible.set->response() == element.option ? MissionPalette::option(textMode, OptionState::Highlighted)
                                                               : MissionPalette::dimmed(base);
        } else if (!option.locked && element.box.contains(pointer.x, pointer.y + scroll)) {
            colour = MissionPalette::option(textMode, OptionState::Highlighted);
        }
        sf::Text& text = optionGraphics[element.set][element.option];
        // The cached option text is recoloured in place on each draw.
        text.setFillColor(colour);
        target.draw(text, at);
    }
    target.setView(logical);
}

StateScreen::EventOutcome MissionScreen::handleEvent(const sf::Event& event, sf::Vector2f cursor)
{
    if (leaving || missions.leaveRequested.load()) {
        return EventOutcome::Continue; // the leave button is down: nothing else counts now
    }
    switch (event.type) {
    case sf::Event::MouseMoved:
        pointer = cursor;
        furniture.hover(cursor);
        break;
    case sf::Event::MouseButtonPressed:
        if (event.mouseButton.button == sf::Mouse::Left) {
            pointer = cursor;
            clickAt(cursor);
        }
        break;
    case sf::Event::MouseWheelScrolled: {
        // The wheel is clamped between the top and the furthest point the layout has reached; with
        // lowestShownBottom at 350 the limit is 30. A positive delta moves back up by 20 units per
        // notch.
        const float bottomScroll = std::max(lowestShownBottom - (screenHeight - scrollMargin), 0.f);
        scroll = std::clamp(scroll - event.mouseWheelScroll.delta * wheelStep, 0.f, bottomScroll);
        break;
    }
    case sf::Event::KeyPressed: {
        const int code = static_cast<int>(event.key.code);
        int digit = -1;
        // Top-row and keypad digits both map to 0-9; the transcript decides which option a digit
        // answers.
        if (code >= sf::Keyboard::Num0 && code <= sf::Keyboard::Num9) {
            digit = code - sf::Keyboard::Num0;
        } else if (code >= sf::Keyboard::Numpad0 && code <= sf::Keyboard::Numpad9) {
            digit = code - sf::Keyboard::Numpad0;
        }
        // Space only advances the text when no digit answer was taken.
        if (digit >= 0 && transcript.answerByDigit(digit)) {
            AudioManager::getInstance()->playSound("button_click.wav");
        } else if (event.key.code == sf::Keyboard::Space) {
            transcript.requestAdvance();
        }
        break;
    }
    default:
        break;
    }
    return EventOutcome::Continue;
}

// Hit tests run in order: menu, fast-forward, pause, play, then leave (only while not deployed),
// then the text panel. An option that answerChoice accepts plays the click and ends there. Any
// other click in the panel, including one on an option answerChoice refuses, asks the transcript
// for the next line.
void MissionScreen::clickAt(sf::Vector2f point)
{
    if (furniture.menuButton.isClicked(point.x, point.y)) {
        openPauseMenu(); // nothing else lies under it
        return;
    }
    if (furniture.fastForwardButton.isClicked(point.x, point.y)) {
        // Fast-forward toggles and keeps the pause as it is; pause and play keep fast-forward as
        // it is.
        setTimeControls(!transcript.isFastForward(), transcript.isPaused());
        return;
    }
    if (furniture.pauseButton.isClicked(point.x, point.y)) {
        setTimeControls(transcript.isFastForward(), true);
        return;
    }
    if (furniture.playButton.isClicked(point.x, point.y)) {
        setTimeControls(transcript.isFastForward(), false);
        return;
    }
    if (!missions.deployed.load() && furniture.leaveButton.isClicked(point.x, point.y)) {
        startLeaving();
        return;
    }
    if (!furniture.inTextPanel(point)) {
        return;
    }
    for (const Placed& element : placed) {
        if (element.set >= 0 && element.box.contains(point.x, point.y + scroll)) {
            if (transcript.answerChoice(element.set, element.option, true)) {
                AudioManager::getInstance()->playSound("button_click.wav");
                return;
            }
        }
    }
    transcript.requestAdvance();
}

void MissionScreen::openPauseMenu()
{
    AudioManager::getInstance()->playSound("button_click.wav");
    if (onMenu) {
        onMenu();
    }
}

// Presses the leave button, then waits; finishLeavingWhenDue completes the leave from draw once
// leaveMicroseconds have passed.
void MissionScreen::startLeaving()
{
    AudioManager::getInstance()->playSound("deploy_leave_1.wav");
    furniture.leaveButton.callback();
    furniture.hideTooltips();
    leaving = true;
    leaveClock.restart();
}

void MissionScreen::finishLeavingWhenDue()
{
    // Returns until 250000 microseconds have passed since startLeaving restarted the clock.
    if (!leaving || leaveClock.elapsedMicroseconds() < leaveMicroseconds) {
        return;
    }
    leaving = false;
    if (!missions.leave()) {
        return; // a mission deployed in the meantime is not left
    }
    // The time controls are written back to the settings only when they differ, so a leave with
    // unchanged controls saves nothing.
    if (settings.fastForwardText != transcript.isFastForward() || settings.pauseText != transcript.isPaused()) {
        settings.fastForwardText = transcript.isFastForward();
        settings.pauseText = transcript.isPaused();
        settings.saveSettings();
    }
}

// Plays the time-control click, then sets both controls together.
void MissionScreen::setTimeControls(bool fastForward, bool paused)
{
    AudioManager::getInstance()->playSound("button_click_time_controls.wav");
    transcript.setFastForward(fastForward);
    transcript.setPaused(paused);
}
