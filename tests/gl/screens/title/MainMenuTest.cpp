// The title menu: the row of eight buttons, continue offered only with a running-game save, hit
// boxes with inclusive edges, up images restored on every entry, and what the frame shows.
#include "support/MenuScreenFixture.h"

#include "screens/title/MainMenu.h"
#include "platform/Folders.h"
#include "presentation/resources/TextureManager.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

namespace {

using menus_test::MenuScreenTest;
using menus_test::Rgb;
using menus_test::rgbAt;

// Every test writes, replaces or removes this one path, and the fixture deletes it before and
// after each test, so no test starts with another test's save.
std::string savePath()
{
    return Qor::getSaveFolder() + "sessionSave.json";
}

void writeSave(const std::string& content)
{
    // Binary mode writes the content byte for byte, and an empty string still leaves an empty
    // file. The temporary stream closes at the end of the statement, so the file is complete
    // before a menu is built.
    std::ofstream(savePath(), std::ios::binary) << content;
}

sf::Texture* titleTexture(const std::string& key)
{
    // Tests compare texture pointers, so a match means the sprite holds the very texture the
    // manager returns for that key.
    return TextureManager::getInstance()->getTexture(key);
}

// Pairs a pointer-to-member with its image name, so one loop can reach each Button field of a menu
// through menu.*member and build the "_UP" key from the name.
struct RowButton {
    Button mainMenu::*member;
    const char* sheet;
};

// Left to right along the bottom of the screen.
const std::vector<RowButton> kRow = {
    {&mainMenu::continueButton, "title_screen/button_continue.png"},
    {&mainMenu::newGameButton, "title_screen/button_newgame.png"},
    {&mainMenu::charactersButton, "title_screen/button_characters.png"},
    {&mainMenu::optionsButton, "title_screen/button_options.png"},
    {&mainMenu::deedsButton, "title_screen/button_deeds.png"},
    {&mainMenu::creditsButton, "title_screen/button_credits.png"},
    {&mainMenu::websiteButton, "title_screen/button_website.png"},
    {&mainMenu::quitButton, "title_screen/button_quit.png"},
};

class TitleMenuScreen : public MenuScreenTest {
protected:
    void SetUp() override
    {
        MenuScreenTest::SetUp();
        // Removing the save before any menu is built matters, because the menu decides Continue
        // from whatever file is there when it is constructed. std::remove only reports an error
        // when the file is missing.
        std::remove(savePath().c_str());
    }
    void TearDown() override
    {
        std::remove(savePath().c_str());
        MenuScreenTest::TearDown();
    }
};

TEST_F(TitleMenuScreen, EightButtonsStandInOneRowFiftyFiveUnitsApart)
{
    // The save is written so that all eight buttons are in their normal, enabled state.
    writeSave("{}");
    mainMenu menu;
    for (std::size_t i = 0; i < kRow.size(); ++i) {
        const Button& button = menu.*kRow[i].member;
        // Each button starts 55 units after the previous one. For example, i = 7 (quit) gives 103
        // + 385 = 488.
        const float x = 103.0f + 55.0f * static_cast<float>(i);
        SCOPED_TRACE(kRow[i].sheet);
        EXPECT_FLOAT_EQ(button.getPosition().x, x);
        EXPECT_FLOAT_EQ(button.getPosition().y, 332.0f);
        EXPECT_EQ(button.getSprite().getTexture(), titleTexture(std::string(kRow[i].sheet) + "_UP"));
        // The full up image is 53 wide, so with a 55 step there is a 2-unit gap between
        // neighbours.
        EXPECT_EQ(button.getSprite().getTextureRect(), sf::IntRect(0, 0, 53, 20));
    }
    EXPECT_EQ(menu.background.getPosition(), sf::Vector2f(0.0f, 0.0f));
    EXPECT_EQ(menu.background.getTexture(), titleTexture("title_screen/farwatch_title_screen2.png"));
    EXPECT_EQ(menu.panel.getPosition(), sf::Vector2f(90.0f, 318.0f));
    EXPECT_EQ(menu.panel.getTexture(), titleTexture("title_screen/title_panel_wide.png"));
}

TEST_F(TitleMenuScreen, HitBoxesIncludeTheirEdgesAndLeaveGapsBetweenButtons)
{
    writeSave("{}");
    mainMenu menu;
    for (std::size_t i = 0; i < kRow.size(); ++i) {
        Button& button = menu.*kRow[i].member;
        const float left = 103.0f + 55.0f * static_cast<float>(i);
        SCOPED_TRACE(kRow[i].sheet);
        EXPECT_TRUE(button.isClicked(left, 332.0f));
        // The far corner (left + 53, 352) still counts. A hit box is therefore closed on both
        // sides: x in [left, left + 53] and y in [332, 352]. Half a unit outside on any side
        // misses.
        EXPECT_TRUE(button.isClicked(left + 53.0f, 352.0f));
        EXPECT_TRUE(button.isClicked(left + 26.0f, 342.0f));
        EXPECT_FALSE(button.isClicked(left - 0.5f, 342.0f));
        EXPECT_FALSE(button.isClicked(left + 53.5f, 342.0f));
        EXPECT_FALSE(button.isClicked(left + 26.0f, 331.5f));
        EXPECT_FALSE(button.isClicked(left + 26.0f, 352.5f));
    }
    // The point between two buttons belongs to neither.
    int hits = 0;
    for (const RowButton& row : kRow) {
        // Button 0 spans 103 to 156 and button 1 starts at 158, so x = 157 falls in the gap.
        hits += (menu.*row.member).isClicked(157.0f, 342.0f) ? 1 : 0;
    }
    EXPECT_EQ(hits, 0);
}

TEST_F(TitleMenuScreen, ContinueIsGreyAndDeadWithoutARunningGameSave)
{
    mainMenu menu;
    EXPECT_FALSE(menu.continueButton.enabled);
    EXPECT_EQ(menu.continueButton.getSprite().getColor(), sf::Color(128, 128, 128, 255));
    // x = 129 is 103 + 26, the middle of the Continue button. It is inside the box, yet no click
    // registers while the button is disabled.
    EXPECT_FALSE(menu.continueButton.isClicked(129.0f, 342.0f));

    // Deeds and website never join the keyboard focus order. Only Continue enters or leaves it,
    // always as the first entry.
    const std::vector<FocusableUI*> expected = {&menu.newGameButton, &menu.charactersButton, &menu.optionsButton,
                                                &menu.creditsButton, &menu.quitButton};
    EXPECT_EQ(menu.focusList, expected);
}

TEST_F(TitleMenuScreen, AnySaveThatOpensOffersContinueWithoutReadingIt)
{
    // Only the file's existence counts: an empty file, broken JSON and partial data all enable
    // Continue.
    const std::string contents[] = {"", "not json {", "{\"Crew\": []}"};
    for (const std::string& content : contents) {
        SCOPED_TRACE("save holding \"" + content + "\"");
        writeSave(content);
        mainMenu menu;
        EXPECT_TRUE(menu.continueButton.enabled);
        EXPECT_EQ(menu.continueButton.getSprite().getColor(), sf::Color::White);
        EXPECT_TRUE(menu.continueButton.isClicked(129.0f, 342.0f));
        const std::vector<FocusableUI*> expected = {&menu.continueButton, &menu.newGameButton,
                                                    &menu.charactersButton, &menu.optionsButton,
                                                    &menu.creditsButton, &menu.quitButton};
        EXPECT_EQ(menu.focusList, expected);
    }
}

TEST_F(TitleMenuScreen, OnlyARegularFileOffersContinueAndNothingIsOpenedToDecide)
{
    // A FIFO would block whoever opens it until someone writes; a folder opens on some systems.
    const struct {
        const char* name;
        int (*make)(const char* path);
    } cases[] = {
        {"a FIFO", [](const char* path) { return mkfifo(path, 0600); }},
        {"a folder", [](const char* path) { return mkdir(path, 0700); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only resetButtons runs on the worker thread. A blocking open therefore shows up as a
        // timeout instead of hanging the whole run.
        mainMenu menu; // its pictures are loaded here, on the thread that owns the display
        ASSERT_EQ(c.make(savePath().c_str()), 0);
        auto decided = std::async(std::launch::async, [&menu] {
            menu.resetButtons();
            return menu.continueButton.enabled;
        });
        if (decided.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Opening the FIFO for writing releases a reader blocked in open. Without this, the
            // future's destructor, which waits for the async task, would hang when FAIL() returns.
            std::ofstream(savePath()) << "{}"; // lets the blocked open go before failing
            FAIL() << "deciding on Continue blocked";
        }
        EXPECT_FALSE(decided.get());
        // This clears the FIFO or the folder so that the next case can create the path again.
        std::filesystem::remove(savePath());
    }
}

TEST_F(TitleMenuScreen, ContinueIsDecidedAgainOnlyOnEntry)
{
    mainMenu menu;
    writeSave("{}");
    // The save appeared after construction and is not seen until resetButtons runs.
    EXPECT_FALSE(menu.continueButton.enabled) << "decided on entry, not while shown";
    menu.resetButtons();
    EXPECT_TRUE(menu.continueButton.enabled);

    std::remove(savePath().c_str());
    EXPECT_TRUE(menu.continueButton.enabled);
    menu.resetButtons();
    EXPECT_FALSE(menu.continueButton.enabled);
    // Disabling Continue again also restores its grey tint.
    EXPECT_EQ(menu.continueButton.getSprite().getColor(), sf::Color(128, 128, 128, 255));
}

TEST_F(TitleMenuScreen, FocusStaysInsideTheListWhenContinueDropsOut)
{
    writeSave("{}");
    mainMenu menu;
    // Index 5 is valid in the six-entry list. After Continue drops out only five entries remain,
    // so resetButtons must bring the index below 5.
    menu.focusIndex = 5; // quit, the last of six
    std::remove(savePath().c_str());
    menu.resetButtons();
    ASSERT_EQ(menu.focusList.size(), 5u);
    EXPECT_LT(menu.focusIndex, menu.focusList.size());
}

TEST_F(TitleMenuScreen, EveryEntryPutsPressedButtonsBackUp)
{
    writeSave("{}");
    mainMenu menu;
    for (const RowButton& row : kRow) {
        // The game shows a pressed image; the website button has none, any image will do.
        (menu.*row.member).setTexture(*titleTexture("title_screen/button_quit.png_DOWN"));
    }
    // Every button, including the website one, must get its "_UP" image back, whatever image it
    // showed before.
    menu.resetButtons();
    for (const RowButton& row : kRow) {
        SCOPED_TRACE(row.sheet);
        EXPECT_EQ((menu.*row.member).getSprite().getTexture(), titleTexture(std::string(row.sheet) + "_UP"));
    }
}

TEST_F(TitleMenuScreen, WithTheMouseNoButtonEverShowsItsFocusHighlight)
{
    writeSave("{}");
    mainMenu menu;
    for (FocusableUI* element : menu.focusList) {
        element->setHighlight(true);
    }
    // update clears any highlight that was set, so none survives a frame.
    menu.update();
    for (const RowButton& row : kRow) {
        EXPECT_FALSE((menu.*row.member).getHighlight()) << row.sheet;
    }

    // Keys do nothing in mouse mode.
    sf::Event key{};
    key.type = sf::Event::KeyPressed;
    key.key.code = sf::Keyboard::Down;
    // handleInput needs a window and a view. This window is never opened.
    sf::RenderWindow unusedWindow;
    sf::View view;
    menu.handleInput(key, unusedWindow, view);
    key.key.code = sf::Keyboard::Enter;
    menu.handleInput(key, unusedWindow, view);
    // Neither Down nor Enter has any effect: focus stays on entry 0 and activation is not flagged.
    EXPECT_EQ(menu.focusIndex, 0u);
    EXPECT_FALSE(menu.activatePressed);
}

TEST_F(TitleMenuScreen, FrameShowsTheRowWithContinueDimmedUntilASaveExists)
{
    mainMenu menu;
    target.clear();
    menu.draw(target);
    const sf::Image withoutSave = keepFrame("title_menu_no_save");

    writeSave("{}");
    menu.resetButtons();
    target.clear();
    menu.draw(target);
    const sf::Image withSave = keepFrame("title_menu");

    // Every pixel of the continue button is the available image times 128/255; the new-game
    // button beside it is the same in both frames.
    int compared = 0;
    // The target has two pixels per view unit. Continue spans 103 to 156 units, which is 206 to
    // 312 pixels. The loop stays 2 pixels inside the edges and samples every third pixel.
    for (unsigned int y = 332 * 2 + 2; y < 352 * 2 - 2; y += 3) {
        for (unsigned int x = 103 * 2 + 2; x < 156 * 2 - 2; x += 3) {
            const Rgb lit = rgbAt(withSave, x, y);
            const Rgb dim = rgbAt(withoutSave, x, y);
            // A dimmed channel is the lit value times 128/255. For example, lit 200 gives 25600 /
            // 255 = 100, and the tolerance of 2 absorbs rounding.
            ASSERT_NEAR(dim.r, lit.r * 128 / 255, 2) << x << "," << y;
            ASSERT_NEAR(dim.g, lit.g * 128 / 255, 2) << x << "," << y;
            ASSERT_NEAR(dim.b, lit.b * 128 / 255, 2) << x << "," << y;
            // 110 pixels is the 55-unit button step at two pixels per unit, which lands on the
            // same spot of the new-game button.
            const Rgb newGameLit = rgbAt(withSave, x + 110, y);
            const Rgb newGameDim = rgbAt(withoutSave, x + 110, y);
            ASSERT_EQ(newGameLit.r, newGameDim.r);
            ASSERT_EQ(newGameLit.g, newGameDim.g);
            ++compared;
        }
    }
    // The loops take 34 x values and 12 y values, 408 samples in all, so this only guards against
    // an empty sampling area.
    EXPECT_GT(compared, 100);
    // The picture behind fills the screen.
    const Rgb corner = rgbAt(withSave, 4, 4);
    // clear() fills with black, so a non-black corner shows that the background was drawn over it.
    EXPECT_GT(corner.r + corner.g + corner.b, 0);
}

} // namespace
