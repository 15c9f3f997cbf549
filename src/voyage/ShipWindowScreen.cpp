/*
 * Builds and runs the ship systems popup: the constructor lays out the table's buttons plus the
 * upgrade-log button, and input changes selected or logScroll and then calls refresh. refresh
 * repaints the buttons and fills either the single rich text detailsText with a description or the
 * list of text ids in logTexts with the log view. draw picks which of the two to show by the same
 * test refresh uses: the log button selected and the ship's upgradeLog non-empty.
 */
#include "voyage/ShipWindowScreen.h"

#include "core/Colours.h"
#include "core/QorText.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/TexturePlacement.h"
#include "presentation/text/TextManager.h"
#include "presentation/widgets/PressImage.h"
#include "voyage/Ship.h"
#include "voyage/ShipSystemsTable.h"

#include <cmath>
#include <utility>

namespace {
const char kLogSprite[] = "ship_systems/button_upgrade_log.png";
const char kLogDetails[] = "No ship systems have been upgraded or downgraded.";
const char kArrowUp[] = "ship_systems/button_arrow_up.png";
const char kArrowDown[] = "ship_systems/button_arrow_down.png";
const sf::Color kDimmedArrow(128, 128, 128, 255);
constexpr int kTextX = 25;
constexpr int kTextY = 174;
// Log entries are shown while they end within this many units below the text area's top.
constexpr float kLogHeight = 133.0f;

// Every system button's callback; refresh runs the chosen button's callback, so a change of
// selection plays the click.
void playWindowClick() { AudioManager::getInstance()->playSound("button_click.wav"); }
} // namespace

ShipWindowScreen::ShipWindowScreen(Ship& ship, std::function<void()> leftThroughResume)
    : ship(ship), leftThroughResume(std::move(leftThroughResume))
{
    resumeButton.setPosition(50.0f, 330.0f);
    blueprintSprite.setTexture(texture("ship_systems/ship_starboard_blueprints.png"), true);
    blueprintSprite.setPosition(43.0f, 17.0f);
    backgroundSprite.setTexture(texture("ship_systems/ship_systems_background.png"), true);
    backgroundSprite.setPosition(11.0f, 127.0f);
    connectorSprite.setTexture(texture("ship_systems/button_connectors.png"), true);
    connectorSprite.setPosition(87.0f, 140.0f);

    for (const ShipSystem& system : ShipSystemsTable::load().systems) {
        addButton(system.sprite, system.details);
    }
    // The log button is always added last, so there is at least one button even with an empty
    // table: count in handleInput is never zero and systemButtons[0] exists.
    addButton(kLogSprite, kLogDetails);
    upgradeLogIndex = static_cast<int>(systemButtons.size()) - 1;

    // The up arrow starts disabled, as a fresh log view stands at logScroll 0, the newest entry.
    arrowUpButton.setTexture(texture(std::string(kArrowUp) + "_DOWN"));
    arrowUpButton.setSpriteColor(kDimmedArrow);
    arrowUpButton.enabled = false;
    arrowUpButton.setPosition(596.0f, 180.0f);
    arrowUpButton.callback = [this] { pressArrow(arrowUpButton, kArrowUp, &ShipWindowScreen::upgradeLogScrollUp); };
    arrowDownButton.setTexture(texture(std::string(kArrowDown) + "_UP"));
    arrowDownButton.setPosition(596.0f, 210.0f);
    arrowDownButton.callback = [this] {
        pressArrow(arrowDownButton, kArrowDown, &ShipWindowScreen::upgradeLogScrollDown);
    };

    detailsText = TextManager::getInstance()->addRichText(kTextX, kTextY, -1);
    // Selection 0 is shown without going through refresh, so no click plays on opening.
    showDescription(0);
    selected = 0;
    logScroll = 0;
    systemButtons[0]->setTexture(texture(systemSprites[0] + "_DOWN"));
}

ShipWindowScreen::~ShipWindowScreen()
{
    // The arrows' restore timers are the base's and go with it.
    TextManager::removeRichTextIfAlive(detailsText);
    for (int id : logTexts) {
        TextManager::removeTextIfAlive(id);
    }
}

void ShipWindowScreen::addButton(const std::string& sprite, const std::string& details)
{
    auto button = std::make_unique<Button>();
    button->setTexture(texture(sprite + "_UP"));
    button->setHighlightTexture(texture(sprite + "_HI"));
    // Buttons stand 60 units apart from x 46: index 2 is at 166, and the log button after eight
    // systems, index 8, at 526.
    button->setPosition(46.0f + 60.0f * static_cast<float>(systemButtons.size()), 144.0f);
    button->callback = playWindowClick;
    systemButtons.push_back(std::move(button));
    systemSprites.push_back(sprite);
    systemDetails.push_back(details);
}

void ShipWindowScreen::pressArrow(Button& arrow, const std::string& base, void (ShipWindowScreen::*scroll)())
{
    playWindowClick();
    // Shows the arrow's press picture for half a second under the base's timer owner, with the
    // WhileEnabled restore rule, before the scroll runs; handleInput calls refresh afterwards.
    PressImage::show(arrow, base, sf::milliseconds(500), timerOwner(), {PressImage::Restore::WhileEnabled, nullptr});
    (this->*scroll)();
}

// Disabling always shows the _DOWN picture in grey; enabling swaps to _UP only when the arrow was
// disabled, so an enabled arrow keeps the picture it shows, and then clears the tint.
void ShipWindowScreen::setArrow(Button& arrow, const std::string& base, bool enabled)
{
    if (!enabled) {
        arrow.enabled = false;
        arrow.setTexture(texture(base + "_DOWN"));
        arrow.setSpriteColor(kDimmedArrow);
        return;
    }
    if (!arrow.enabled) {
        arrow.setTexture(texture(base + "_UP"));
    }
    arrow.enabled = true;
    arrow.setSpriteColor(sf::Color::White);
}

void ShipWindowScreen::upgradeLogScrollDown()
{
    const int entries = static_cast<int>(ship.upgradeLog.size());
    logScroll += 1;
    // Clamped to the last entry: with 3 entries and logScroll 1, one press gives 2, which disables
    // the down arrow; further presses stay at 2.
    if (logScroll >= entries) {
        logScroll = entries - 1;
    }
    if (entries == logScroll + 1) {
        setArrow(arrowDownButton, kArrowDown, false);
    } else {
        arrowDownButton.enabled = true;
        arrowDownButton.setSpriteColor(sf::Color::White);
    }
    if (!arrowUpButton.enabled) {
        setArrow(arrowUpButton, kArrowUp, true);
    }
}

void ShipWindowScreen::upgradeLogScrollUp()
{
    // Never below 0, the newest entry; reaching 0 disables the up arrow.
    logScroll = std::max(logScroll - 1, 0);
    if (logScroll != 0) {
        arrowUpButton.enabled = true;
        arrowUpButton.setSpriteColor(sf::Color::White);
    } else {
        setArrow(arrowUpButton, kArrowUp, false);
    }
    if (!arrowDownButton.enabled) {
        setArrow(arrowDownButton, kArrowDown, true);
    }
}

void ShipWindowScreen::handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view)
{
    WindowScreen::handleInput(event, window, view);
    sf::Vector2f p;
    // A left press is tried against the system buttons, then the arrows, then the resume button,
    // and only the first hit acts.
    if (leftPressAt(event, window, view, p)) {
        for (int i = 0; i < static_cast<int>(systemButtons.size()); ++i) {
            Button& button = *systemButtons[static_cast<std::size_t>(i)];
            if (button.isClicked(p.x, p.y) && button.callback) {
                if (i != selected) {
                    select(i);
                }
                return;
            }
        }
        for (Button* arrow : {&arrowDownButton, &arrowUpButton}) {
            if (arrow->isClicked(p.x, p.y)) {
                // An arrow press always refreshes; if the log view is not what is shown, refresh
                // sets logScroll back to 0, so the scroll does not last.
                arrow->callback();
                refresh();
                return;
            }
        }
        if (resumeButton.isClicked(p.x, p.y) && leftThroughResume) {
            leftThroughResume();
        }
        return;
    }
    if (event.type != sf::Event::KeyPressed) {
        return;
    }
    const int count = static_cast<int>(systemButtons.size());
    switch (event.key.code) {
    case sf::Keyboard::A:
    case sf::Keyboard::Left:
        // Wraps around: with 4 buttons, left from 0 gives (0 + 3) % 4 = 3, the log button.
        select((selected + count - 1) % count);
        break;
    case sf::Keyboard::D:
    case sf::Keyboard::Right:
        select((selected + 1) % count);
        break;
    case sf::Keyboard::W:
    case sf::Keyboard::Up:
        arrowUpButton.callback();
        refresh();
        break;
    case sf::Keyboard::S:
    case sf::Keyboard::Down:
        arrowDownButton.callback();
        refresh();
        break;
    default:
        break;
    }
}

void ShipWindowScreen::select(int index)
{
    selected = index;
    refresh();
}

void ShipWindowScreen::refresh()
{
    // Every button is reset to _UP, then the selected one gets _DOWN and its callback runs, which
    // plays the click.
    for (std::size_t i = 0; i < systemButtons.size(); ++i) {
        systemButtons[i]->setTexture(texture(systemSprites[i] + "_UP"));
    }
    Button& chosen = *systemButtons[static_cast<std::size_t>(selected)];
    chosen.setTexture(texture(systemSprites[static_cast<std::size_t>(selected)] + "_DOWN"));
    if (chosen.callback) {
        chosen.callback();
    }
    // The log view needs both conditions; an empty log falls through and shows the log button's
    // fixed text instead.
    if (selected == upgradeLogIndex && !ship.upgradeLog.empty()) {
        sfe::RichText& details = TextManager::getInstance()->getRichText(detailsText);
        details.clear();
        details << Qor::AMBER;
        buildLogView();
        return;
    }
    // Any refresh outside the log view resets the scroll, so the log reopens at its newest entry.
    logScroll = 0;
    showDescription(selected);
}

void ShipWindowScreen::showDescription(int index)
{
    sfe::RichText& details = TextManager::getInstance()->getRichText(detailsText);
    details.clear();
    const std::string wrapped = Qor::getWrappedText(systemDetails[static_cast<std::size_t>(index)], 593, -1, false);
    details << Qor::AMBER << sf::String::fromUtf8(wrapped.begin(), wrapped.end());
}

void ShipWindowScreen::clearLogTexts()
{
    for (int id : logTexts) {
        TextManager::getInstance()->removeText(id);
    }
    logTexts.clear();
}

void ShipWindowScreen::buildLogView()
{
    // Building the log view is what marks the upgrades seen, which ends the log button's
    // notification in draw.
    ship.unseenUpgrades = false;
    clearLogTexts();
    TextManager& texts = *TextManager::getInstance();
    const int entries = static_cast<int>(ship.upgradeLog.size());
    float y = 0.0f;
    // Newest entry first: with 5 entries and logScroll 1 the view starts at index 3 and runs down
    // towards 0.
    for (int i = entries - 1 - logScroll; i >= 0; --i) {
        const std::string text =
            Qor::getWrappedText("> " + ship.upgradeLog[static_cast<std::size_t>(i)], 562, -1, false) + "\n\n";
        const int id = texts.addText(text, kTextX, kTextY + static_cast<int>(y), -1);
        texts.getText(id).setFillColor(Qor::AMBER);
        // y is the running bottom of the shown entries in unscaled units, cut to whole units after
        // each entry.
        y = std::trunc(y + texts.getText(id).getLocalBounds().height / texts.scale.load());
        // An entry that would end below kLogHeight is removed and ends the list, so a single entry
        // taller than the area shows nothing.
        if (y > kLogHeight) {
            texts.removeText(id);
            break;
        }
        logTexts.push_back(id);
    }
    // Down stays enabled while an older entry is left to start from, up while logScroll is past
    // the newest.
    setArrow(arrowDownButton, kArrowDown, logScroll < entries - 1);
    setArrow(arrowUpButton, kArrowUp, logScroll >= 1);
}

void ShipWindowScreen::draw(sf::RenderTarget& target)
{
    WindowScreen::draw(target);
    target.draw(blueprintSprite);
    target.draw(backgroundSprite);
    resumeButton.draw(target, nullptr);
    TextManager& texts = *TextManager::getInstance();
    if (selected == upgradeLogIndex && !ship.upgradeLog.empty()) {
        texts.drawTexts(logTexts, target, nullptr, nullptr);
        arrowUpButton.draw(target, nullptr);
        arrowDownButton.draw(target, nullptr);
    } else {
        texts.drawRichText(detailsText, target, nullptr, nullptr);
    }
    systemButtons[static_cast<std::size_t>(upgradeLogIndex)]->setNotification(ship.notifyCounter < ship.notifyPeriod &&
                                                                              ship.unseenUpgrades);
    for (const auto& button : systemButtons) {
        button->draw(target, nullptr);
    }
    target.draw(connectorSprite);
}
