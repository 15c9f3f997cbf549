// The message and error popups: layout of panel, message and "Open log", the log button going
// through the desktop opener, and closing the error popup sending the game to the title menu.
#include "PopupFixture.h"

#include "core/GameState.h"
#include "platform/LoggerManager.h"
#include "platform/SystemOpener.h"
#include "presentation/popups/BasicMessageWindowScreen.h"
#include "presentation/popups/ErrorMessageWindowScreen.h"
#include "presentation/resources/TextureManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MessagePopup = PopupTest;

TEST_F(MessagePopup, MessageIsCentredByItsWidestLineOnTheCentredPanel)
{
    for (const float scale : {1.0f, 2.0f}) {
        rescale(scale);
        popups->setWindowScreen("Short\nA much wider second line of the message", true);
        auto* popup = dynamic_cast<BasicMessageWindowScreen*>(popups->getWindowScreen());
        ASSERT_NE(popup, nullptr);

        const sfe::RichText& message = texts->getRichText(popup->getMessageTextId());
        ASSERT_EQ(message.getLines().size(), 2u);
        const float wide = message.getLines()[1].getLocalBounds().width / scale;
        EXPECT_GE(message.getLocalBounds().width / scale, wide);
        const float width = message.getLocalBounds().width / scale;
        EXPECT_EQ(texts->richTexts.at(popup->getMessageTextId()).x, static_cast<int>(320.0f - width / 2.0f));
        EXPECT_EQ(texts->richTexts.at(popup->getMessageTextId()).y, 155);
        EXPECT_EQ(message.getLines()[0].getTexts().at(0).getFillColor(), sf::Color::Green);

        const sf::Sprite& panel = popup->getPanel();
        EXPECT_EQ(panel.getTexture(), TextureManager::getInstance()->getTexture("general/small_panel_3.png"));
        EXPECT_FLOAT_EQ(panel.getPosition().x, 320.0f - panel.getGlobalBounds().width / 2.0f);
        EXPECT_FLOAT_EQ(panel.getPosition().y, 140.0f);
        EXPECT_EQ(popup->resumeButton.getPosition(), sf::Vector2f(288.0f, 248.0f));
    }
}

class ErrorPopup : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        Qor::setOpenerSpawner([this](const std::vector<std::string>& arguments) {
            opened.push_back(arguments);
            return 0;
        });
        popups->setWindowScreen<ErrorMessageWindowScreen>("A script error was detected.", [this] { ++closedReports; });
        popup = dynamic_cast<ErrorMessageWindowScreen*>(popups->getWindowScreen());
        ASSERT_NE(popup, nullptr);
    }

    void TearDown() override
    {
        Qor::setOpenerSpawner(nullptr);
        PopupTest::TearDown();
    }

    std::vector<std::vector<std::string>> opened;
    ErrorMessageWindowScreen* popup = nullptr;
    int closedReports = 0;
};

TEST_F(ErrorPopup, LabelEndsSixUnitsLeftOfTheButtonOnTheWiderPanel)
{
    EXPECT_EQ(popup->getOpenLogButton().getPosition(), sf::Vector2f(340.0f, 208.0f));
    const sfe::RichText& label = texts->getRichText(popup->getOpenLogTextId());
    ASSERT_EQ(label.getLines().size(), 1u);
    EXPECT_EQ(label.getLines()[0].getTexts().at(0).getString().toAnsiString(), "Open log");
    const float width = label.getLocalBounds().width / texts->scale;
    EXPECT_EQ(texts->richTexts.at(popup->getOpenLogTextId()).x, static_cast<int>(340.0f - width - 6.0f));
    EXPECT_EQ(texts->richTexts.at(popup->getOpenLogTextId()).y, 208);

    const sf::Sprite& panel = popup->getPanel();
    const sf::Texture* wide = TextureManager::getInstance()->getTexture("general/small_panel_4.png");
    EXPECT_EQ(panel.getTexture(), wide);
    EXPECT_EQ(panel.getTextureRect(), sf::IntRect(0, 0, static_cast<int>(wide->getSize().x), static_cast<int>(wide->getSize().y)));
    EXPECT_FLOAT_EQ(panel.getPosition().x, 320.0f - panel.getGlobalBounds().width / 2.0f);
}

TEST_F(ErrorPopup, OpenLogOpensTheRunLogEveryTimeAndStaysOpen)
{
    const std::string logPath = LoggerManager::getInstance()->logPath;
    ASSERT_FALSE(logPath.empty());
    const sf::Vector2f onButton = centreOf(popup->getOpenLogButton());

    feed(press(onButton, sf::Mouse::Right));
    EXPECT_TRUE(opened.empty()) << "only a left press counts";
    feed(press(onButton));
    feed(press(onButton));
    ASSERT_EQ(opened.size(), 2u);
    for (const auto& arguments : opened) {
        ASSERT_FALSE(arguments.empty());
        EXPECT_EQ(arguments.back(), logPath);
    }
    EXPECT_FALSE(popup->closed);
    EXPECT_FALSE(StateManager::getInstance()->isSwitchingStates()) << "the game stays where it is";
}

// The message's lines as shown.
std::vector<std::string> linesOf(const sfe::RichText& text)
{
    std::vector<std::string> lines;
    for (const auto& line : text.getLines()) {
        std::string shown;
        for (const sf::Text& piece : line.getTexts()) {
            shown += piece.getString().toAnsiString();
        }
        lines.push_back(shown);
    }
    return lines;
}

TEST_F(ErrorPopup, TheMessageEndsWithWhereTheLogReallyIsOrThatThereIsNone)
{
    EXPECT_EQ(linesOf(texts->getRichText(popup->getMessageTextId())),
              (std::vector<std::string>{"A script error was detected.", "The log is at:", LoggerManager::getInstance()->logPath}))
        << "this run's log";
    popups->deleteWindowScreen();

    const struct {
        LogWhereabouts log;
        std::vector<std::string> lines;
    } cases[] = {
        {{"", "Not a directory"}, {"A script error was detected.", "No log could be written this run (Not a directory)."}},
        {{"/home/u/logs/starlog.log", "No space left on device"},
         {"A script error was detected.", "The log, missing some lines (No space left on device), is at:",
          "/home/u/logs/starlog.log"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log.problem);
        opened.clear();
        popups->setWindowScreen<ErrorMessageWindowScreen>("A script error was detected.", nullptr, c.log);
        auto* shown = dynamic_cast<ErrorMessageWindowScreen*>(popups->getWindowScreen());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(linesOf(texts->getRichText(shown->getMessageTextId())), c.lines);
        feed(press(centreOf(shown->getOpenLogButton())));
        EXPECT_EQ(opened.size(), c.log.exists() ? 1u : 0u) << "no log, nothing to open";
        if (!opened.empty()) {
            EXPECT_EQ(opened.back().back(), c.log.path);
        }
        popups->deleteWindowScreen();
    }
}

TEST_F(ErrorPopup, ClosingIsReportedToTheOwnerOnEveryLaterEventTooAndPicksNoStateItself)
{
    StateManager* states = StateManager::getInstance();
    EXPECT_EQ(closedReports, 0);
    feed(press(centreOf(popup->resumeButton)));
    ASSERT_TRUE(popup->closed);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(closedReports, 1);
    EXPECT_FALSE(states->isSwitchingStates()) << "the owner picks the state";

    sf::Event moved{};
    moved.type = sf::Event::MouseMoved;
    feed(moved);
    EXPECT_EQ(closedReports, 2) << "a closed error popup reports every event it still gets";
}

TEST_F(ErrorPopup, DestroyingLeavesNoTextBehind)
{
    popups->deleteWindowScreen();
    EXPECT_TRUE(texts->richTexts.empty());
    EXPECT_TRUE(texts->texts.empty());
}

} // namespace
