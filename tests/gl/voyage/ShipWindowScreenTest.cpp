// The ship systems popup: its row of buttons from the shipped table, the description and the
// upgrade log view with its arrows and keys, and a restore timer that outlives the popup.
#include "gl/presentation/popups/PopupFixture.h"

#include "platform/Clock.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/views/SharedViews.h"
#include "voyage/Ship.h"
#include "voyage/ShipWindowScreen.h"

#include <SFML/Graphics/Texture.hpp>

#include <filesystem>

namespace {

// The fixture installs a manual clock as the time source, so timers advance only when a test moves
// the clock. TearDown unsets it so the global source never points at a destroyed member.
class ShipWindowScreenTest : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        Qor::setTimeSource(&clock);
    }

    void TearDown() override
    {
        PopupTest::TearDown();
        Qor::setTimeSource(nullptr);
    }

    ShipWindowScreen& open()
    {
        // Replaces any current popup with a new ship systems popup for this ship. The callback
        // counts how often the popup is left through resume.
        return *popups->replaceWindowScreen<ShipWindowScreen>(ship, [this] { ++leftThroughResume; });
    }

    static sf::Event key(sf::Keyboard::Key code)
    {
        // Value-initialised, so every event field other than the type and key code is zero.
        sf::Event event{};
        event.type = sf::Event::KeyPressed;
        event.key.code = code;
        return event;
    }

    static const sf::Texture* shown(const Button& button) { return button.getSprite().getTexture(); }
    static const sf::Texture* look(const std::string& key) { return TextureManager::getInstance()->getTexture(key); }

    std::string logText(const ShipWindowScreen& popup, std::size_t i)
    {
        // at() throws if i is beyond the log lines currently shown.
        return texts->getText(popup.logTexts.at(i)).getString().toAnsiString();
    }

    ManualTimeSource clock;
    Ship ship{"mapscreen/ship_idle0.png",
              {"mapscreen/ship_moving0.png", "mapscreen/ship_moving1.png", "mapscreen/ship_moving2.png"},
              {"mapscreen/ship_idle0.png", "mapscreen/ship_idle1.png", "mapscreen/ship_idle2.png"},
              100, 100, 0.05f, 10, 4.0f, 10};
    int leftThroughResume = 0;
};

TEST_F(ShipWindowScreenTest, TheRowHoldsEverySystemThenTheLogWithTheFirstChosen)
{
    ShipWindowScreen& popup = open();
    // Nine buttons step 60 units from x = 46, so the last one, the upgrade log, sits at 46 + 480 =
    // 526.
    ASSERT_EQ(popup.systemButtons.size(), 9u);
    for (std::size_t i = 0; i < popup.systemButtons.size(); ++i) {
        EXPECT_EQ(popup.systemButtons[i]->getPosition(), sf::Vector2f(46.0f + 60.0f * static_cast<float>(i), 144.0f));
    }
    EXPECT_EQ(popup.upgradeLogIndex, 8);
    EXPECT_EQ(popup.systemSprites.back(), "ship_systems/button_upgrade_log.png");
    // The chosen system shows its "_DOWN" image and every other button shows "_UP".
    EXPECT_EQ(shown(*popup.systemButtons[0]), look(popup.systemSprites[0] + "_DOWN"));
    EXPECT_EQ(shown(*popup.systemButtons[1]), look(popup.systemSprites[1] + "_UP"));
    EXPECT_FALSE(popup.arrowUpButton.enabled);
    EXPECT_EQ(popup.resumeButton.getPosition(), sf::Vector2f(50.0f, 330.0f));
    EXPECT_FALSE(texts->getRichText(popup.detailsText).getLines().empty());
}

TEST_F(ShipWindowScreenTest, TheLogShowsNewestFirstAndScrollsWithinItsEntries)
{
    ship.upgradeLog = {"Engine upgrade - Jump 1: oldest", "Sensor downgrade - Jump 2: middle",
                       "Engine upgrade - Jump 3: newest"};
    ship.unseenUpgrades = true;
    ShipWindowScreen& popup = open();
    // A moves left from index 0 and wraps round to the last button, index 8.
    feed(key(sf::Keyboard::A)); // from the first system round to the log
    ASSERT_EQ(popup.selected, popup.upgradeLogIndex);
    // Showing a non-empty log clears the unseen flag.
    EXPECT_FALSE(ship.unseenUpgrades) << "shown, so seen";
    ASSERT_EQ(popup.logTexts.size(), 3u);
    // rfind(..., 0) == 0 checks that the line starts with the marker and the newest entry, so the
    // order is reversed from the stored log.
    EXPECT_EQ(logText(popup, 0).rfind("> Engine upgrade - Jump 3: newest", 0), 0u);
    EXPECT_EQ(texts->texts.at(popup.logTexts[0]).y, 174);
    EXPECT_GT(texts->texts.at(popup.logTexts[1]).y, 174);
    EXPECT_TRUE(popup.arrowDownButton.enabled);
    EXPECT_FALSE(popup.arrowUpButton.enabled);

    for (int i = 0; i < 4; ++i) {
        feed(key(sf::Keyboard::S));
    }
    // Four presses, but with three entries the scroll stops at index 2, leaving only the oldest
    // entry in view.
    EXPECT_EQ(popup.logScroll, 2) << "held at the oldest entry";
    ASSERT_EQ(popup.logTexts.size(), 1u);
    EXPECT_EQ(logText(popup, 0).rfind("> Engine upgrade - Jump 1: oldest", 0), 0u);
    EXPECT_FALSE(popup.arrowDownButton.enabled);
    // A disabled arrow is drawn tinted grey at 128.
    EXPECT_EQ(popup.arrowDownButton.getSprite().getColor(), sf::Color(128, 128, 128, 255));
    EXPECT_TRUE(popup.arrowUpButton.enabled);

    feed(key(sf::Keyboard::Up));
    feed(key(sf::Keyboard::W));
    feed(key(sf::Keyboard::W));
    EXPECT_EQ(popup.logScroll, 0);
    EXPECT_FALSE(popup.arrowUpButton.enabled);

    feed(key(sf::Keyboard::Right)); // from the log round to the first system
    EXPECT_EQ(popup.selected, 0);
    feed(key(sf::Keyboard::Escape));
    // Escape does not close this popup; only resume does.
    EXPECT_FALSE(popup.closed);
}

TEST_F(ShipWindowScreenTest, AnEmptyLogShowsItsSentenceAndLeavesTheFlagAlone)
{
    ship.unseenUpgrades = true; // as loaded from an older save
    ShipWindowScreen& popup = open();
    feed(key(sf::Keyboard::Left));
    EXPECT_EQ(popup.selected, popup.upgradeLogIndex);
    EXPECT_TRUE(popup.logTexts.empty());
    // An empty log leaves the unseen flag as it was, even though the log view was shown.
    EXPECT_TRUE(ship.unseenUpgrades);
    const auto& lines = texts->getRichText(popup.detailsText).getLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].getTexts().at(0).getString().toAnsiString(), "No ship systems have been upgraded or downgraded.");
}

TEST_F(ShipWindowScreenTest, ResumeLeavesThroughTheMapsCallbackAndPendingTimersDieWithThePopup)
{
    ship.upgradeLog = {"a", "b", "c"};
    ShipWindowScreen& popup = open();
    feed(key(sf::Keyboard::A));
    // The down arrow starts a timer that later restores its image.
    feed(key(sf::Keyboard::S)); // starts the down arrow's restore timer
    feed(press(centreOf(popup.resumeButton)));
    EXPECT_TRUE(popup.closed);
    EXPECT_EQ(leftThroughResume, 1);
    popups->deleteWindowScreen();
    // 600 ms is assumed to be past the arrow's restore delay, so the timer fires on the next
    // update after the popup is deleted.
    clock.advanceMilliseconds(600);
    TimerManager::getInstance()->updateTimers(); // must not reach the destroyed popup
}

TEST_F(ShipWindowScreenTest, ScreenshotOfTheLogView)
{
    ship.upgradeLog = {"Engine upgrade - Jump 1: Spliced the spare coil into the drive",
                       "Sensor downgrade - Jump 2, Beacon: The dish took a hit"};
    ShipWindowScreen& popup = open();
    feed(key(sf::Keyboard::A));
    // Texts draw through the shared pixel view: here the 640 x 360 window at scale 1.
    SharedViews& views = SharedViews::getInstance();
    // The text view is saved and put back right after drawing, so later tests see it unchanged.
    const sf::View savedTextView = views.textView;
    views.textView = sf::View(sf::FloatRect(0.0f, 0.0f, 640.0f, 360.0f));
    window->clear(sf::Color(20, 30, 60));
    window->setView(view);
    popup.draw(*window);
    views.textView = savedTextView;
    sf::Texture frame;
    ASSERT_TRUE(frame.create(window->getSize().x, window->getSize().y));
    frame.update(*window);
    // The picture is kept under the build folder's test-artefacts directory, to be checked by eye.
    const std::filesystem::path folder = std::filesystem::path(FARWATCH_BINARY_DIR) / "test-artefacts";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(frame.copyToImage().saveToFile((folder / "ship_systems_popup.png").string()));
}

} // namespace
