// The mission screen over a mission manager fed directly (the test plays the script): text
// revealed on the hand-moved clock, options answered by click and key, Space, the leave
// sequence with the time controls written back to the settings, scrolling, and one screenshot
// per text mode.
#include "support/ButtonPoints.h"
#include "support/MenuScreenFixture.h"
#include "support/MissionFakes.h"
#include "support/SettingsFakes.h"
#include "support/TempFolder.h"

#include "missions/MissionCampaign.h"
#include "missions/MissionManager.h"
#include "presentation/resources/TextureManager.h"
#include "screens/mission/MissionPalette.h"
#include "screens/mission/MissionScreen.h"
#include "settings/SettingsStore.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <gtest/gtest.h>

#include <json/reader.h>

namespace {

using menus_test::MenuScreenTest;

sf::Event press(sf::Vector2f) // the position comes with the cursor argument
{
    // Value-initialised, so every field other than the type and the button is zero, the press's
    // own coordinates included.
    sf::Event event{};
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton.button = sf::Mouse::Left;
    return event;
}

// A key press with only its code set; the modifier flags stay false from the zero initialisation.
sf::Event key(sf::Keyboard::Key code)
{
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = code;
    return event;
}

// The midpoint of a rectangle: a box at (10, 20) sized 40 by 10 gives (30, 25).
sf::Vector2f centre(const sf::FloatRect& box) { return {box.left + box.width / 2, box.top + box.height / 2}; }

// Gets the render target, the clock and keepFrame from MenuScreenTest; the members are built in
// the order declared, so the settings and the manager exist before the screen that takes them, and
// the campaign before the manager.
class MissionScreenTest : public MenuScreenTest {
protected:
    // The screen is entered before the mission starts and the party deploys, so each test begins
    // with a deployed mission whose transcript the test fills itself.
    void SetUp() override
    {
        MenuScreenTest::SetUp();
        crew = FakeCrew::withParty({"Ann", "Bo", "Cy"});
        mission.details["Name"] = "Threshold Relay";
        mission.details["Mission Type"] = "story";
        // Three 40 by 48 cards at x 536 and y 30, 86 and 142 (30 + 56 i), so the screenshots have
        // something in the party's column.
        screen.drawParty = [](sf::RenderTarget& target) {
            for (int i = 0; i < 3; ++i) { // stand-ins for the crew's cards
                sf::RectangleShape card({40, 48});
                card.setPosition(536, 30 + 56 * i);
                card.setFillColor(sf::Color(90, 70, 60));
                target.draw(card);
            }
        };
        screen.enter();
        manager.startMission(&mission);
        manager.deploy();
    }

    // One fixed step 50 ms after the last, and the frame drawn after it.
    void frame()
    {
        // The clock moves first, so the fixed step sees 50 ms more than the last one did.
        clock.advanceMilliseconds(50);
        manager.frame();
        target.clear();
        screen.draw(target);
    }
    // `count` fixed steps, and the frame drawn after the last: the text is stepped, not drawn,
    // onwards (drawing shows it as the last step left it).
    void frames(int count)
    {
        // Runs count - 1 undrawn steps and leaves the last to frame(): frames(1) is a single
        // frame(), and frames(200) moves the clock 10 s.
        for (int i = 1; i < count; ++i) {
            clock.advanceMilliseconds(50);
            manager.frame();
        }
        frame();
    }

    // A full page: a header, a long line with a colour tag around a name, a one-space spacer line,
    // a question, then three options whose middle one (index 1) is locked; finalizeChoice closes
    // the set, which the tests find as set 0.
    void postPage()
    {
        manager.addHeader("[COMMS] Threshold Relay answers on the old band.");
        manager.addLuaMessage("The relay's keeper has been alone for eleven years. <c=255,200,40>Ann</c> "
                              "listens to the voice and frowns: it repeats itself, word for word, every "
                              "ninety seconds.");
        manager.addLuaMessage(" ");
        manager.addLuaMessage("What do you do?");
        manager.buildChoice("Answer the voice");
        manager.buildLockedChoice("Trace the signal (needs an engineer)");
        manager.buildChoice("Leave the relay to its song");
        manager.finalizeChoice();
    }

    // On a miss the failure is recorded but the first laid-out element is still returned, so the
    // caller holds a valid reference as long as the layout is not empty.
    const MissionScreen::Placed& placedOption(int set, int option)
    {
        for (const auto& element : screen.layout()) {
            if (element.set == set && element.option == option) {
                return element;
            }
        }
        ADD_FAILURE() << "option not laid out";
        return screen.layout().front();
    }

    // Declared before the settings, so the folder exists when the store is built with a file path
    // inside it.
    TempFolder folder;
    // The store keeps its options in options.json inside the temporary folder; the leaving test
    // parses that file back.
    SettingsStore settings{FakeVideoModes::fullHd(), std::make_unique<FakeVolumes>(),
                           (folder.path() / "options.json").string()};
    FakeCrew crew;
    FakeShip ship;
    FakeProfile profile;
    FakeAchievements achievements;
    Mission mission;
    MissionCampaign campaign{profile};
    MissionManager manager{campaign, achievements, crew, profile, ship};
    MissionScreen screen{manager, settings, ship};
};

TEST_F(MissionScreenTest, PageInEachTextMode)
{
    postPage();
    frames(200); // the header's 7 words, then the long line's 23: 1 s + 3 s
    ASSERT_TRUE(manager.transcript().visibleChoiceSets().at(0).shown);
    const struct {
        int mode;
        const char* name;
    } modes[] = {{0, "mission_green"}, {1, "mission_amber"}, {2, "mission_inverted"}};
    for (const auto& m : modes) {
        // The mode is set and the colours taken over before the next frame, so the kept image
        // shows the new mode.
        settings.textMode = m.mode;
        screen.updateTextColors();
        frame();
        const sf::Image image = keepFrame(m.name);
        // The text panel (at (8, 7), drawn at twice its size) in the mode's own image.
        const sf::Image panel =
            TextureManager::getInstance()->getTexture(m.mode == 2 ? "mission_bg_light" : "mission_bg_dark")->copyToImage();
        // The sample at (292, 333) must lie inside the panel image.
        ASSERT_GT(panel.getSize().x, 300u);
        const sf::Color ink = MissionPalette::text(m.mode);
        const sf::Color open = MissionPalette::option(m.mode, MissionPalette::OptionState::Open);
        // Counts only pixels that equal the palette colours exactly.
        int inkPixels = 0, optionPixels = 0;
        for (unsigned y = 0; y < 720; ++y) {
            for (unsigned x = 0; x < 1000; ++x) {
                const sf::Color c = image.getPixel(x, y);
                inkPixels += c == ink;
                optionPixels += c == open;
            }
        }
        // The panel sits at (8, 7) at twice its size, so its screen offset is (16, 14): screen
        // (600, 680) shows panel pixel ((600 - 16) / 2, (680 - 14) / 2) = (292, 333).
        EXPECT_EQ(image.getPixel(600, 680), panel.getPixel(292, 333)) << m.name;
        // Glyphs are smoothed, so only their cores have the exact colours.
        EXPECT_GT(inkPixels, 50) << m.name;
        EXPECT_GT(optionPixels, 20) << m.name;
    }
}

TEST_F(MissionScreenTest, DrawingShowsTheTextAsTheLastStepLeftItAndRevealsNothing)
{
    manager.addLuaMessage("The hatch opens.");
    manager.addLuaMessage("Cold air.");
    // A draw before any fixed step.
    screen.draw(target);
    EXPECT_TRUE(manager.transcript().visibleLines().empty()) << "nothing is taken over by drawing";
    // One step takes both lines over into the transcript, neither of them revealed yet.
    manager.frame();
    ASSERT_EQ(manager.transcript().visibleLines().size(), 2u);
    for (int i = 0; i < 10; ++i) { // half a second of frames drawn with no step between them
        clock.advanceMilliseconds(50);
        screen.draw(target);
    }
    EXPECT_EQ(shownTexts(manager), std::vector<std::string>{}) << "the first line is due, but only a step shows it";
    manager.frame();
    EXPECT_EQ(shownTexts(manager), std::vector<std::string>{"The hatch opens."});
}

TEST_F(MissionScreenTest, OptionsAnswerByClickAndKeysAndSpaceAdvances)
{
    postPage();
    frames(200); // the header's 7 words, then the long line's 23: 1 s + 3 s
    const MissionScreen::Placed& locked = placedOption(0, 1);
    // A click on the middle of the locked option.
    screen.handleEvent(press({}), centre(locked.box));
    EXPECT_EQ(manager.transcript().visibleChoiceSets()[0].set->response(), -1); // a locked option is not chosen
    // Num2 names the second option, index 1, which is the locked one, so nothing is answered by
    // key either.
    screen.handleEvent(key(sf::Keyboard::Num2), {});
    EXPECT_EQ(manager.transcript().visibleChoiceSets()[0].set->response(), -1);

    const MissionScreen::Placed& last = placedOption(0, 2);
    // The last option, index 2, is open and answers the set.
    screen.handleEvent(press({}), centre(last.box));
    EXPECT_EQ(manager.transcript().visibleChoiceSets()[0].set->response(), 2);

    // A second set of two options, given five steps before it is answered.
    manager.buildChoice("One");
    manager.buildChoice("Two");
    manager.finalizeChoice();
    frames(5);
    // The numeric keypad acts like the number row: Numpad2 answers index 1.
    screen.handleEvent(key(sf::Keyboard::Numpad2), {});
    EXPECT_EQ(manager.transcript().visibleChoiceSets()[1].set->response(), 1);

    screen.handleEvent(press({}), centreOf(screen.hud().pauseButton));
    EXPECT_TRUE(manager.transcript().isPaused());
    // While paused, time alone reveals nothing: after 10 steps (500 ms) the last line is still
    // hidden, and Space shows it within three steps.
    manager.addLuaMessage("takes the request the answer left");
    manager.addLuaMessage("waits for the player");
    frames(10);
    EXPECT_FALSE(manager.transcript().visibleLines().back().shown);
    screen.handleEvent(key(sf::Keyboard::Space), {});
    frames(3);
    EXPECT_TRUE(manager.transcript().visibleLines().back().shown);
}

TEST_F(MissionScreenTest, LeavingHoldsTheButtonDownAQuarterSecondThenWritesTheTimeControlsBack)
{
    manager.addLuaMessage("Short.");
    // The mission is ended before any step has run, so the script's end is not yet taken over.
    manager.endMission(true);
    const sf::Vector2f leave = centreOf(screen.hud().leaveButton);
    screen.handleEvent(press({}), centreOf(screen.hud().fastForwardButton));
    screen.handleEvent(press({}), leave);
    EXPECT_FALSE(screen.isLeaving()) << "refused while the mission runs";
    // Twenty steps, one second, end the mission and enable the leave button.
    frames(20);
    ASSERT_FALSE(manager.deployed.load());
    ASSERT_TRUE(manager.isLeaveEnabled());
    EXPECT_FALSE(settings.fastForwardText.load());

    screen.handleEvent(press({}), leave);
    ASSERT_TRUE(screen.isLeaving());
    frames(4); // 200 ms
    EXPECT_FALSE(manager.leaveRequested.load());
    screen.handleEvent(press({}), centreOf(screen.hud().pauseButton));
    EXPECT_FALSE(manager.transcript().isPaused()) << "input is ignored while the button is down";
    EXPECT_FALSE(settings.fastForwardText.load());
    frame(); // 250 ms
    EXPECT_TRUE(manager.leaveRequested.load());
    EXPECT_FALSE(screen.isLeaving());
    EXPECT_TRUE(settings.fastForwardText.load());
    Json::Value saved;
    // The options file is read back from disk, so what is checked is what the leave sequence
    // wrote.
    ASSERT_TRUE(Json::Reader().parse(readWholeFile(folder.path() / "options.json"), saved));
    EXPECT_TRUE(saved["Options"]["FastForwardText"].asBool());
    EXPECT_FALSE(saved["Options"]["PauseText"].asBool());
}

TEST_F(MissionScreenTest, TextScrollsOnwardToKeepTheNewestLineInSight)
{
    // Fast-forward is set on the transcript itself, not through the settings.
    manager.transcript().setFastForward(true);
    for (int i = 0; i < 60; ++i) {
        manager.addLuaMessage("Line " + std::to_string(i) + " of a long report from the scanners.");
    }
    frames(400); // 150 ms a line at 50 ms frames
    ASSERT_TRUE(manager.transcript().visibleLines().back().shown);
    const MissionScreen::Placed& lastLine = screen.layout().back();
    EXPECT_GT(screen.scrollOffset(), 0.f);
    // The offset puts the bottom of the last laid-out element at y 320 on screen: its top plus its
    // height, minus the offset.
    EXPECT_FLOAT_EQ(lastLine.top + lastLine.height - screen.scrollOffset(), 320.f);
    keepFrame("mission_scrolled");

    sf::Event wheel{};
    wheel.type = sf::Event::MouseWheelScrolled;
    // Each notch moves the text back by 20: a delta of 3 gives before - 60. The delta of -100
    // would go 2000 onwards, but the offset stops at `before`, where the newest line already sits
    // at the bottom.
    wheel.mouseWheelScroll.delta = 3;
    const float before = screen.scrollOffset();
    screen.handleEvent(wheel, {});
    EXPECT_FLOAT_EQ(screen.scrollOffset(), before - 60);
    wheel.mouseWheelScroll.delta = -100;
    screen.handleEvent(wheel, {});
    EXPECT_FLOAT_EQ(screen.scrollOffset(), before);
}

} // namespace
