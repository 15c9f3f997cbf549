// The message and error popups: layout of panel, message and "Open log", the log button going
// through the desktop opener, and closing the error popup sending the game to the title menu.
#include "PopupFixture.h"

#include "core/GameState.h"
#include "platform/LoggerManager.h"
#include "platform/SystemOpener.h"
#include "presentation/popups/BasicMessageWindowScreen.h"
#include "presentation/popups/ErrorMessageWindowScreen.h"
#include "presentation/resources/TextureManager.h"

#include "platform/Folders.h"
#include "presentation/views/SharedViews.h"
#include "presentation/views/WindowSizing.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using MessagePopup = PopupTest;

// The loop runs at scale 1 and 2, and every pixel bound is divided by the scale to get design
// units. At scale 2 a message 400 pixels wide counts as 200 units, so its x must be int(320 - 100)
// = 220.
TEST_F(MessagePopup, MessageIsCentredByItsWidestLineOnTheCentredPanel)
{
    for (const float scale : {1.0f, 2.0f}) {
        rescale(scale);
        // The second argument is the closable flag, which the manager tests set to true or false.
        popups->setWindowScreen("Short\nA much wider second line of the message", true);
        auto* popup = dynamic_cast<BasicMessageWindowScreen*>(popups->getWindowScreen());
        ASSERT_NE(popup, nullptr);

        const sfe::RichText& message = texts->getRichText(popup->getMessageTextId());
        ASSERT_EQ(message.getLines().size(), 2u);
        const float wide = message.getLines()[1].getLocalBounds().width / scale;
        EXPECT_GE(message.getLocalBounds().width / scale, wide);
        const float width = message.getLocalBounds().width / scale;
        // static_cast<int> truncates. A width of 201 gives 320 - 100.5 = 219.5, which is expected
        // as 219.
        EXPECT_EQ(texts->richTexts.at(popup->getMessageTextId()).x, static_cast<int>(320.0f - width / 2.0f));
        // This is 15 below the panel top checked further down.
        EXPECT_EQ(texts->richTexts.at(popup->getMessageTextId()).y, 155);
        EXPECT_EQ(message.getLines()[0].getTexts().at(0).getFillColor(), sf::Color::Green);

        const sf::Sprite& panel = popup->getPanel();
        EXPECT_EQ(panel.getTexture(), TextureManager::getInstance()->getTexture("general/small_panel_3.png"));
        // The panel is centred on x = 320 by its own global width, the same rule as the message.
        EXPECT_FLOAT_EQ(panel.getPosition().x, 320.0f - panel.getGlobalBounds().width / 2.0f);
        EXPECT_FLOAT_EQ(panel.getPosition().y, 140.0f);
        EXPECT_EQ(popup->resumeButton.getPosition(), sf::Vector2f(288.0f, 248.0f));
    }
}

// The opener spawner is swapped for a recorder that returns 0. A press on "Open log" then appends
// its argument list to opened, and no program is started.
class ErrorPopup : public PopupTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the popup manager is fresh before the error popup is
        // opened.
        PopupTest::SetUp();
        Qor::setOpenerSpawner([this](const std::vector<std::string>& arguments) {
            opened.push_back(arguments);
            return 0;
        });
        // The close callback only counts calls. The closing test shows when it is called.
        popups->setWindowScreen<ErrorMessageWindowScreen>("A script error was detected.", [this] { ++closedReports; });
        popup = dynamic_cast<ErrorMessageWindowScreen*>(popups->getWindowScreen());
        ASSERT_NE(popup, nullptr);
    }

    void TearDown() override
    {
        // The spawner lambda captures this. It is reset here so nothing can call into the fixture
        // after it is destroyed.
        Qor::setOpenerSpawner(nullptr);
        PopupTest::TearDown();
    }

    // Each entry is the argument list of one spawn. The tests check only its last element, which
    // is the path.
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
    // The label's right edge sits 6 units left of the button's x. A 50-unit label gives x =
    // int(340 - 50 - 6) = 284.
    EXPECT_EQ(texts->richTexts.at(popup->getOpenLogTextId()).x, static_cast<int>(340.0f - width - 6.0f));
    EXPECT_EQ(texts->richTexts.at(popup->getOpenLogTextId()).y, 208);

    const sf::Sprite& panel = popup->getPanel();
    const sf::Texture* wide = TextureManager::getInstance()->getTexture("general/small_panel_4.png");
    EXPECT_EQ(panel.getTexture(), wide);
    // The texture rect covers the whole texture, so the wider panel is drawn uncropped.
    EXPECT_EQ(panel.getTextureRect(), sf::IntRect(0, 0, static_cast<int>(wide->getSize().x), static_cast<int>(wide->getSize().y)));
    EXPECT_FLOAT_EQ(panel.getPosition().x, 320.0f - panel.getGlobalBounds().width / 2.0f);
}

TEST_F(ErrorPopup, OpenLogOpensTheRunLogEveryTimeAndStaysOpen)
{
    const std::string logPath = LoggerManager::getInstance()->logPath;
    ASSERT_FALSE(logPath.empty());
    // centreOf reads getbBox, whose width and height hold the right and bottom edges.
    const sf::Vector2f onButton = centreOf(popup->getOpenLogButton());

    feed(press(onButton, sf::Mouse::Right));
    EXPECT_TRUE(opened.empty()) << "only a left press counts";
    // Two left presses are made so the test shows the log opens again on each press, not only the
    // first.
    feed(press(onButton));
    feed(press(onButton));
    ASSERT_EQ(opened.size(), 2u);
    for (const auto& arguments : opened) {
        ASSERT_FALSE(arguments.empty());
        EXPECT_EQ(arguments.back(), logPath);
    }
    EXPECT_FALSE(popup->closed);
    // Opening the log must neither close the popup nor start a state switch.
    EXPECT_FALSE(StateManager::getInstance()->isSwitchingStates()) << "the game stays where it is";
}

// The message's lines as shown.
std::vector<std::string> linesOf(const sfe::RichText& text)
{
    std::vector<std::string> lines;
    for (const auto& line : text.getLines()) {
        std::string shown;
        for (const sf::Text& piece : line.getTexts()) {
            // Each piece is converted to UTF-8 so the joined line can be searched for kEllipsis
            // byte for byte. A line made of several coloured pieces reads as one string.
            const auto utf8 = piece.getString().toUtf8();
            shown.append(utf8.begin(), utf8.end());
        }
        lines.push_back(shown);
    }
    return lines;
}

const std::string kEllipsis = "\xE2\x80\xA6";

// Whether a shown path line is `path`, or `path` with its middle cut out for "…".
bool showsPath(const std::string& line, const std::string& path)
{
    // A line without the cut must equal the path exactly.
    const std::size_t cut = line.find(kEllipsis);
    if (cut == std::string::npos) {
        return line == path;
    }
    const std::string start = line.substr(0, cut);
    const std::string end = line.substr(cut + kEllipsis.size());
    // The size check is evaluated first, so path.size() - end.size() cannot wrap. The strict <
    // demands that something was really cut. For path "/a/bcdef/g.log" and line "/a/b" + cut +
    // "g.log", 4 + 5 < 14 and both ends match.
    return start.size() + end.size() < path.size() && path.compare(0, start.size(), start) == 0
           && path.compare(path.size() - end.size(), end.size(), end) == 0;
}

// The lines as one text, a wrapped line's break read as the space it replaced.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        // Only the first line gets no leading space, so {"a", "b"} gives "a b".
        text += (text.empty() ? "" : " ") + line;
    }
    return text;
}

TEST_F(ErrorPopup, TheMessageEndsWithWhereTheLogReallyIsOrThatThereIsNone)
{
    const std::vector<std::string> runLog = linesOf(texts->getRichText(popup->getMessageTextId()));
    // The popup from SetUp shows three lines: the message, the heading, and this run's log path.
    ASSERT_EQ(runLog.size(), 3u);
    EXPECT_EQ(runLog[0], "A script error was detected.");
    EXPECT_EQ(runLog[1], "The log is at:");
    EXPECT_TRUE(showsPath(runLog[2], LoggerManager::getInstance()->logPath)) << runLog[2] << ": this run's log";
    // SetUp's popup is deleted so each case opens its own.
    popups->deleteWindowScreen();

    const struct {
        LogWhereabouts log;
        std::string message;
        std::string pathLine;
    } cases[] = {
        {{"", "Not a directory"}, "A script error was detected. No log could be written this run (Not a directory).", ""},
        {{"/home/u/logs/starlog.log", "No space left on device"},
         "A script error was detected. The log, missing some lines (No space left on device), is at:",
         "/home/u/logs/starlog.log"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log.problem);
        // opened is cleared so the count below sees only this case's press.
        opened.clear();
        popups->setWindowScreen<ErrorMessageWindowScreen>("A script error was detected.", nullptr, c.log);
        auto* shown = dynamic_cast<ErrorMessageWindowScreen*>(popups->getWindowScreen());
        ASSERT_NE(shown, nullptr);
        std::vector<std::string> lines = linesOf(texts->getRichText(shown->getMessageTextId()));
        // When a log exists, its path line is checked and then removed. The rest is compared as
        // one sentence.
        if (c.log.exists()) {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), c.pathLine) << "a short path is shown whole, on a line of its own";
            lines.pop_back();
        }
        // Wraps are read as spaces, so the comparison does not depend on where the font broke the
        // lines.
        EXPECT_EQ(joined(lines), c.message);
        feed(press(centreOf(shown->getOpenLogButton())));
        // A press on the button must call the opener only when exists() is true.
        EXPECT_EQ(opened.size(), c.log.exists() ? 1u : 0u) << "no log, nothing to open";
        if (!opened.empty()) {
            EXPECT_EQ(opened.back().back(), c.log.path);
        }
        popups->deleteWindowScreen();
    }
}

// A press on resume closes the popup and calls the callback once. A later mouse move calls it
// again. No state switch is started by the popup.
TEST_F(ErrorPopup, ClosingIsReportedToTheOwnerOnEveryLaterEventTooAndPicksNoStateItself)
{
    StateManager* states = StateManager::getInstance();
    EXPECT_EQ(closedReports, 0);
    feed(press(centreOf(popup->resumeButton)));
    ASSERT_TRUE(popup->closed);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(closedReports, 1);
    EXPECT_FALSE(states->isSwitchingStates()) << "the owner picks the state";

    // The event is value-initialised, so every field except type is zero.
    sf::Event moved{};
    moved.type = sf::Event::MouseMoved;
    feed(moved);
    EXPECT_EQ(closedReports, 2) << "a closed error popup reports every event it still gets";
}

// A box in design units from window pixels.
sf::FloatRect inDesignUnits(const sf::FloatRect& pixels, float scale)
{
    // Each field is divided by the scale. At scale 2, pixels (100, 40, 300, 60) become (50, 20,
    // 150, 30).
    return {pixels.left / scale, pixels.top / scale, pixels.width / scale, pixels.height / scale};
}

bool insideBox(const sf::FloatRect& inner, const sf::FloatRect& outer)
{
    // Here width and height are extents, unlike getbBox. The edges are inclusive, so a box
    // touching the outer edge still counts as inside.
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width
           && inner.top + inner.height <= outer.top + outer.height;
}

TEST_F(ErrorPopup, ALongLogPathAndProblemStayInsideThePanelInEveryShippedFont)
{
    // The 40-character folder name makes the path too long for the panel, so it has to be cut.
    const std::string deepFolder = "/home/" + std::string(40, 'q') + "/.local/share/farwatch-emberfall/logs/";
    const std::string path = deepFolder + "starlog-2026-12-13_06-47-45.log";
    const std::string problem = "No space left on device, the rest of this run's lines were dropped";
    Qor::applyWindowSize(1280, 720);
    const float scale = texts->scale;
    // The 1280×720 size must give scale 2, which the later division relies on.
    ASSERT_FLOAT_EQ(scale, 2.0f);
    for (const char* font : {"monofur", "gtfo", "hack", "inconsolata"}) {
        SCOPED_TRACE(font);
        ASSERT_TRUE(FontManager::getInstance()->font.loadFromFile(Qor::getAssetFolder() + "fonts/" + font + ".ttf"));
        // updateTextSizes runs after each font swap and before the popup opens, so the layout
        // checked below uses this font.
        texts->updateTextSizes();
        // Each font is tried both with no problem and with a long problem that lengthens the
        // message.
        for (const std::string& trouble : {std::string(), problem}) {
            SCOPED_TRACE(trouble);
            opened.clear();
            popups->setWindowScreen<ErrorMessageWindowScreen>("A script error was detected.", nullptr,
                                                              LogWhereabouts{path, trouble});
            auto* shown = dynamic_cast<ErrorMessageWindowScreen*>(popups->getWindowScreen());
            ASSERT_NE(shown, nullptr);
            const sf::FloatRect panel = shown->getPanel().getGlobalBounds();
            // The rich text reports window pixels and the panel reports design units, so only the
            // message is divided by the scale.
            const sf::FloatRect message = inDesignUnits(texts->getRichText(shown->getMessageTextId()).getGlobalBounds(), scale);
            // The message must keep a 10-unit margin on every side: the box is inset by 10 and
            // shrunk by 20.
            EXPECT_TRUE(insideBox(message, {panel.left + 10, panel.top + 10, panel.width - 20, panel.height - 20}))
                << "message " << message.left << "+" << message.width << " in panel " << panel.left << "+" << panel.width;
            const std::vector<std::string> lines = linesOf(texts->getRichText(shown->getMessageTextId()));
            ASSERT_FALSE(lines.empty());
            const std::string& last = lines.back();
            // rfind with start 0 can only match at 0, so this is a starts-with check.
            EXPECT_EQ(last.rfind("/home/q", 0), 0u) << last << ": the start of the path stays";
            EXPECT_NE(last.find("starlog-2026-12-13_06-47-45.log"), std::string::npos) << last << ": the file name stays";
            EXPECT_NE(last.find(kEllipsis), std::string::npos) << last << ": the cut is shown";
            EXPECT_TRUE(showsPath(last, path)) << last;
            feed(press(centreOf(shown->getOpenLogButton())));
            ASSERT_EQ(opened.size(), 1u);
            // The shown line is cut, but the opener gets the whole path.
            EXPECT_EQ(opened.back().back(), path) << "the whole path is opened";
            // Only the case with no problem is saved, giving one picture per font.
            if (trouble.empty()) {
                sf::RenderTexture picture;
                ASSERT_TRUE(picture.create(1280, 720));
                picture.setView(SharedViews::getInstance().mainView);
                picture.clear();
                shown->draw(picture);
                picture.display();
                // create_directories does not fail when the folder already exists.
                std::filesystem::create_directories("screenshots/popup");
                EXPECT_TRUE(picture.getTexture().copyToImage().saveToFile(std::string("screenshots/popup/error-long-path-") + font + ".png"));
            }
            popups->deleteWindowScreen();
        }
    }
}

TEST_F(ErrorPopup, DestroyingLeavesNoTextBehind)
{
    // After this single delete both registries must be empty, so the popup's message, label and
    // button texts were all removed.
    popups->deleteWindowScreen();
    EXPECT_TRUE(texts->richTexts.empty());
    EXPECT_TRUE(texts->texts.empty());
}

} // namespace
