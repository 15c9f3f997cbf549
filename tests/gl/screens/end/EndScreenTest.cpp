// The end screen: entering shows the ending the last mission chose, the fade-in follows the
// game's clock, the first click, Enter or Escape holds the picture for 0.5 s and fades it out
// over 1.5 s (frame by frame, at 30 frames a second of that clock) before asking for the
// credits, later inputs are ignored, and names that leave "end_screens/" are refused.
#include "support/MenuScreenFixture.h"

#include "core/GameState.h"
#include "screens/end/EndScreen.h"
#include "presentation/resources/TextureManager.h"
#include "support/FakeScreenHost.h"
#include "support/TempFolder.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using menus_test::MenuScreenTest;
using menus_test::Rgb;
using menus_test::rgbAt;

const std::string kEnding = "end_drake_twilight.png";

// A hand-driven clock that notes, whenever the exit waits for its next frame, the time and the
// grey level the frame was drawn with.
class FrameRecordingClock : public TimeSource {
public:
    struct Frame {
        std::int64_t micros;
        int grey;
    };

    explicit FrameRecordingClock(const EndScreen& screen) : screen(screen) {}

    std::int64_t nowMicroseconds() const override { return now; }
    void sleepMicroseconds(std::int64_t duration) override
    {
        frames.push_back({now, screen.image.getColor().r});
        now += duration;
    }
    void advance(std::int64_t duration) { now += duration; }

    std::vector<Frame> frames;

private:
    const EndScreen& screen;
    std::int64_t now = 0;
};

sf::Event mousePress()
{
    sf::Event event{};
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton.button = sf::Mouse::Left;
    return event;
}

sf::Event keyPressOf(sf::Keyboard::Key code)
{
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = code;
    return event;
}

class EndScreenTest : public MenuScreenTest {
protected:
    void SetUp() override
    {
        MenuScreenTest::SetUp();
        host.window.create(sf::VideoMode(640, 360), "end screen test", sf::Style::None);
        host.window.setView(SharedViews::getInstance().mainView);
    }
    void TearDown() override
    {
        host.window.close();
        MenuScreenTest::TearDown();
    }

    FakeScreenHost host;
    // The mission manager's choice of ending, as the screen reads it on entry.
    std::string chosenEnding = kEnding;
};

TEST_F(EndScreenTest, EnteringShowsTheEndingTheLastMissionChoseFromBlack)
{
    EndScreen screen(host, chosenEnding);
    screen.enter();
    EXPECT_EQ(screen.image.getTexture(), TextureManager::getInstance()->getTexture("end_screens/" + kEnding));
    EXPECT_EQ(screen.image.getColor(), sf::Color(0, 0, 0, 255));

    // A later game ends elsewhere: the next entry shows that ending, from black again.
    clock.advanceMilliseconds(2000);
    screen.fixedStep();
    ASSERT_EQ(screen.image.getColor().r, 255);
    chosenEnding = "end_lost_hull.png";
    screen.enter();
    EXPECT_EQ(screen.image.getTexture(), TextureManager::getInstance()->getTexture("end_screens/end_lost_hull.png"));
    EXPECT_EQ(screen.image.getColor(), sf::Color(0, 0, 0, 255));
    EXPECT_FALSE(screen.leaving);
}

TEST_F(EndScreenTest, OnlyAPressEnterOrEscapeStartsTheExit)
{
    struct Case {
        const char* name;
        sf::Event event;
        bool leaves;
    };
    sf::Event moved{};
    moved.type = sf::Event::MouseMoved;
    const Case cases[] = {
        {"a mouse press", mousePress(), true},
        {"Enter", keyPressOf(sf::Keyboard::Enter), true},
        {"Escape", keyPressOf(sf::Keyboard::Escape), true},
        {"Space", keyPressOf(sf::Keyboard::Space), false},
        {"a mouse move", moved, false},
    };
    for (const Case& c : cases) {
        EndScreen screen(host, chosenEnding);
        screen.enter();
        host.mutex.lock(); // as the frame loop holds it around input
        EXPECT_EQ(screen.handleEvent(c.event, {}), StateScreen::EventOutcome::Continue) << c.name;
        EXPECT_TRUE(host.mutex.heldByThisThread()) << "the exit gives the world back: " << c.name;
        host.mutex.unlock();
        EXPECT_EQ(screen.leaving, c.leaves) << c.name;
        EXPECT_EQ(takeRequestedState(), c.leaves ? Qor::CREDITS : -1) << c.name;
    }
}

TEST_F(EndScreenTest, PictureFadesInFromBlackOverOneAndAHalfSeconds)
{
    EndScreen screen(host, chosenEnding);
    screen.setup(kEnding);
    EXPECT_EQ(screen.image.getTexture(), TextureManager::getInstance()->getTexture("end_screens/" + kEnding));
    EXPECT_EQ(screen.image.getPosition(), sf::Vector2f(0.0f, 0.0f));
    EXPECT_EQ(screen.image.getColor(), sf::Color(0, 0, 0, 255));
    EXPECT_FALSE(screen.leaving);

    struct Step {
        std::int64_t afterMs;
        int grey;
    };
    const Step steps[] = {{0, 0}, {50, 8}, {800, 136}, {1000, 170}, {1499, 254}, {1500, 255}, {5000, 255}};
    std::int64_t elapsed = 0;
    for (const Step& step : steps) {
        clock.advanceMilliseconds(step.afterMs - elapsed);
        elapsed = step.afterMs;
        screen.update();
        EXPECT_EQ(screen.image.getColor(), sf::Color(step.grey, step.grey, step.grey, 255)) << "at " << step.afterMs;
    }
}

TEST_F(EndScreenTest, FadeFollowsTheClockNotTheNumberOfSteps)
{
    EndScreen screen(host, chosenEnding);
    screen.setup(kEnding);
    // The pause menu held the steps back for 0.9 s; the next step catches up at once.
    clock.advanceMilliseconds(900);
    screen.update();
    EXPECT_EQ(screen.image.getColor().r, 153);
}

TEST_F(EndScreenTest, ClickHoldsThePictureThenFadesItOutAndAsksForTheCredits)
{
    EndScreen screen(host, chosenEnding);
    FrameRecordingClock frames(screen);
    Qor::setTimeSource(&frames);
    screen.setup(kEnding);
    frames.advance(800000);
    screen.update();
    ASSERT_EQ(screen.image.getColor().r, 136);

    screen.handleEvent(mousePress(), {});
    EXPECT_TRUE(screen.leaving);

    // The hold: the picture as it was, for half a second.
    std::size_t index = 0;
    const std::int64_t clickAt = 800000;
    while (index < frames.frames.size() && frames.frames[index].micros - clickAt < 500000) {
        EXPECT_EQ(frames.frames[index].grey, 136) << "hold frame " << index;
        ++index;
    }
    EXPECT_NEAR(static_cast<double>(index), 15.0, 1.0) << "frames in the hold at 30 per second";

    // The fade-out: from the full picture down to black, never brightening again.
    ASSERT_LT(index, frames.frames.size());
    EXPECT_EQ(frames.frames[index].grey, 255) << "the fade-out starts from the full picture";
    int previous = 256;
    std::size_t fadeFrames = 0;
    for (; index < frames.frames.size(); ++index, ++fadeFrames) {
        EXPECT_LE(frames.frames[index].grey, previous);
        previous = frames.frames[index].grey;
    }
    EXPECT_NEAR(static_cast<double>(fadeFrames), 45.0, 1.0) << "frames in the fade at 30 per second";
    EXPECT_LE(previous, 6) << "ends nearly black";
    EXPECT_LE(screen.image.getColor().r, 6);

    const std::int64_t exitTook = frames.nowMicroseconds() - clickAt;
    EXPECT_GE(exitTook, 2000000);
    EXPECT_LT(exitTook, 2000000 + 2 * 33334);

    EXPECT_EQ(takeRequestedState(), Qor::CREDITS);
    EXPECT_TRUE(StateManager::getInstance()->shouldSetup());
    EXPECT_TRUE(StateManager::getInstance()->isSwitchingTimerNeeded());

    // A second input during or after the exit changes nothing.
    const std::size_t framesSoFar = frames.frames.size();
    screen.handleEvent(mousePress(), {});
    EXPECT_EQ(frames.frames.size(), framesSoFar);
    EXPECT_EQ(takeRequestedState(), -1);

    // The next ending starts afresh.
    screen.setup(kEnding);
    EXPECT_FALSE(screen.leaving);
    EXPECT_EQ(screen.image.getColor(), sf::Color(0, 0, 0, 255));
    Qor::setTimeSource(&clock);
}

TEST_F(EndScreenTest, ClickAfterTheFadeInHoldsTheFullPicture)
{
    EndScreen screen(host, chosenEnding);
    FrameRecordingClock frames(screen);
    Qor::setTimeSource(&frames);
    screen.setup(kEnding);
    frames.advance(3000000);
    screen.update();
    screen.handleEvent(mousePress(), {});
    ASSERT_FALSE(frames.frames.empty());
    EXPECT_EQ(frames.frames.front().grey, 255);
    EXPECT_EQ(takeRequestedState(), Qor::CREDITS);
    Qor::setTimeSource(&clock);
}

TEST_F(EndScreenTest, NamesThatLeaveTheEndingsFolderAreRefusedAndShowBlack)
{
    const std::string names[] = {"../options.json", "/etc/passwd", "sub/end.png", "..", "a\\b.png", ""};
    for (const std::string& name : names) {
        SCOPED_TRACE("name \"" + name + "\"");
        EndScreen screen(host, chosenEnding);
        screen.setup(name);
        EXPECT_EQ(screen.image.getTexture(), nullptr);
        EXPECT_FALSE(screen.leaving);
    }

    // The exit still leads to the credits.
    EndScreen screen(host, chosenEnding);
    screen.setup("../options.json");
    clock.advanceMilliseconds(2000);
    target.clear(sf::Color::Black);
    screen.draw(target);
    const sf::Image frame = keepFrame("end_screen_refused");
    const Rgb middle = rgbAt(frame, 640, 360);
    EXPECT_EQ(middle.r + middle.g + middle.b, 0);
    screen.handleEvent(mousePress(), {});
    EXPECT_EQ(takeRequestedState(), Qor::CREDITS);
}

TEST_F(EndScreenTest, EachPictureIsShownWhole)
{
    EndScreen screen(host, chosenEnding);
    screen.setup(kEnding);
    EXPECT_EQ(screen.image.getTextureRect(), sf::IntRect(0, 0, 640, 360));

    // An ending of another size is shown at its own size, not cut to the first one's.
    TempFolder temp;
    sf::Image small;
    small.create(100, 50, sf::Color(10, 200, 30));
    std::filesystem::create_directories(temp.path() / "assets" / "end_screens");
    ASSERT_TRUE(small.saveToFile((temp.path() / "assets" / "end_screens" / "small.png").string()));
    ScopedWorkingDirectory inTemp(temp.path());
    screen.setup("small.png");
    EXPECT_EQ(screen.image.getTextureRect(), sf::IntRect(0, 0, 100, 50));
}

TEST_F(EndScreenTest, FrameShowsThePictureAtItsFadeLevel)
{
    EndScreen screen(host, chosenEnding);
    screen.setup(kEnding);
    clock.advanceMilliseconds(800);
    screen.update();
    target.clear(sf::Color::Black);
    screen.draw(target);
    const sf::Image fading = keepFrame("end_screen_fading");

    clock.advanceMilliseconds(1000);
    screen.update();
    target.clear(sf::Color::Black);
    screen.draw(target);
    const sf::Image shown = keepFrame("end_screen");

    int compared = 0;
    for (unsigned int y = 10; y < 720; y += 37) {
        for (unsigned int x = 10; x < 1280; x += 41) {
            const Rgb full = rgbAt(shown, x, y);
            const Rgb dim = rgbAt(fading, x, y);
            ASSERT_NEAR(dim.r, full.r * 136 / 255, 2);
            ASSERT_NEAR(dim.g, full.g * 136 / 255, 2);
            ASSERT_NEAR(dim.b, full.b * 136 / 255, 2);
            compared += (full.r + full.g + full.b > 60) ? 1 : 0;
        }
    }
    EXPECT_GT(compared, 50) << "the picture is not black";
}

} // namespace
