// The new-game screen with the game's art and characters: the page arrows at 0, 16 and 17 listed
// characters, the press images and their return, difficulty and counters, the start request,
// and with each shipped font every text inside its frame. Pictures of the screen in each font
// are kept in "screenshots/setup/" for a look by eye.
#include "support/ButtonPoints.h"
#include "support/MenuScreenFixture.h"

#include "core/TimerManager.h"
#include "crew/CharacterManager.h"
#include "crew/CrewDetailsLayout.h"
#include "platform/Folders.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"
#include "screens/CounterPlate.h"
#include "screens/setup/SetupMenu.h"

#include <filesystem>
#include <memory>

namespace {

using menus_test::MenuScreenTest;

sf::Event press(sf::Mouse::Button button = sf::Mouse::Left)
{
    sf::Event event{};
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton = {button, 0, 0};
    return event;
}

const sf::Texture* shown(const Button& button)
{
    return button.getSprite().getTexture();
}

const sf::Texture* keyed(const std::string& key)
{
    return TextureManager::getInstance()->getTexture(key);
}

// A text's drawn box in design units.
sf::FloatRect drawnBox(int id)
{
    TextManager& texts = *TextManager::getInstance();
    const sf::FloatRect pixels = texts.getText(id).getGlobalBounds();
    const float scale = texts.scale.load();
    return {pixels.left / scale, pixels.top / scale, pixels.width / scale, pixels.height / scale};
}

// The box of an asset picture standing at `at`.
sf::FloatRect pictureBox(const std::string& key, sf::Vector2f at)
{
    const sf::Vector2u size = TextureManager::getInstance()->getTexture(key)->getSize();
    return {at.x, at.y, static_cast<float>(size.x), static_cast<float>(size.y)};
}

bool insideMenu(const sf::FloatRect& inner, const sf::FloatRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

class SetupScreen : public MenuScreenTest {
protected:
    void SetUp() override
    {
        MenuScreenTest::SetUp();
        crew.loadCharactersFromDisk();
        menu = std::make_unique<SetupMenu>(crew, 11);
    }

    void TearDown() override
    {
        menu.reset();
        MenuScreenTest::TearDown();
    }

    // A pool of `listed` characters and `secret` more that are never listed.
    void poolOf(int listed, int secret)
    {
        const Character model = crew.characterPool[0];
        crew.characterPool.clear();
        for (int i = 0; i < listed + secret; ++i) {
            Character member = model;
            member.filePath += "#" + std::to_string(i);
            member.setDetails("name", "Crew " + std::to_string(i));
            member.secret = i >= listed;
            crew.characterPool.add(member);
        }
        crew.secretCount = secret;
    }

    void click(const Button& button, sf::Mouse::Button mouse = sf::Mouse::Left)
    {
        menu->handleInput(press(mouse), centreOf(button));
    }

    // The quarter second of a press image, then a fixed step as the game runs it (timers first).
    void letPressImagesGo()
    {
        clock.advanceMilliseconds(300);
        TimerManager::getInstance()->updateTimers();
        menu->fixedStep();
    }

    std::string text(int id) { return TextManager::getInstance()->getText(id).getString().toAnsiString(); }

    void render()
    {
        target.clear(sf::Color::Black);
        menu->draw(target);
    }

    CharacterManager crew;
    std::unique_ptr<SetupMenu> menu;
};

} // namespace

TEST_F(SetupScreen, PageArrowsWithSixteenAndSeventeenListedCharacters)
{
    struct Case {
        int listed;
        const char* pageText;
        bool nextOnward;
    };
    for (const Case& c : {Case{0, "PAGE 1/0", false}, Case{16, "PAGE 1/1", false}, Case{17, "PAGE 1/2", true}}) {
        SCOPED_TRACE(c.listed);
        poolOf(c.listed, 3);
        menu->enter();
        EXPECT_EQ(crew.crewRoster.size(), static_cast<std::size_t>(c.listed)) << "secret characters are not listed";
        EXPECT_EQ(text(menu->pageText), c.pageText);
        EXPECT_EQ(shown(menu->nextPageButton),
                  keyed(c.nextOnward ? "crewselection_screen/button_arrow_right.png_UP"
                                     : "crewselection_screen/button_arrow_right.png_DOWN"));
        EXPECT_EQ(menu->nextPageButton.getSprite().getColor(),
                  c.nextOnward ? sf::Color::White : sf::Color(128, 128, 128));
        EXPECT_EQ(shown(menu->prevPageButton), keyed("crewselection_screen/button_arrow_left.png_DOWN"));

        // On the first page the left arrow does nothing, not even its press image; with nothing
        // listed neither arrow does.
        click(menu->prevPageButton);
        EXPECT_EQ(menu->page, 0);
        if (c.listed == 0) {
            click(menu->nextPageButton);
            EXPECT_EQ(menu->page, 0);
            EXPECT_EQ(shown(menu->nextPageButton), keyed("crewselection_screen/button_arrow_right.png_DOWN"));
        }
        EXPECT_EQ(shown(menu->prevPageButton), keyed("crewselection_screen/button_arrow_left.png_DOWN"));
        EXPECT_EQ(menu->prevPageButton.getSprite().getColor(), sf::Color(128, 128, 128));
    }

    // Seventeen: the next arrow turns to the page with card 16 alone, pressed for a moment.
    click(menu->nextPageButton, sf::Mouse::Right);
    EXPECT_EQ(menu->page, 1);
    EXPECT_EQ(menu->pageStart, 16);
    EXPECT_EQ(shown(menu->nextPageButton), keyed("crewselection_screen/button_arrow_right.png_DOWN"));
    menu->fixedStep();
    EXPECT_EQ(menu->nextPageButton.getSprite().getColor(), sf::Color::White) << "the step leaves the press image";
    EXPECT_EQ(text(menu->pageText), "PAGE 2/2");
    EXPECT_EQ(crew.crewRoster[16].position, sf::Vector2f(SetupMenu::kListX, SetupMenu::kListY));
    letPressImagesGo();
    EXPECT_EQ(menu->nextPageButton.getSprite().getColor(), sf::Color(128, 128, 128));
    EXPECT_EQ(shown(menu->prevPageButton), keyed("crewselection_screen/button_arrow_left.png_UP"));
    EXPECT_EQ(menu->prevPageButton.getSprite().getColor(), sf::Color::White);

    click(menu->nextPageButton); // the last page: nothing
    EXPECT_EQ(menu->page, 1);
    EXPECT_EQ(shown(menu->nextPageButton), keyed("crewselection_screen/button_arrow_right.png_DOWN"));
    click(menu->prevPageButton);
    EXPECT_EQ(menu->page, 0);
    EXPECT_EQ(menu->pageStart, 0);
    letPressImagesGo();
    EXPECT_EQ(text(menu->pageText), "PAGE 1/2");

    // Entering again starts on page one.
    click(menu->nextPageButton);
    menu->enter();
    EXPECT_EQ(menu->page, 0);
    EXPECT_EQ(text(menu->pageText), "PAGE 1/2");
}

TEST_F(SetupScreen, DifficultyCountersRandomCrewAndTheStartRequest)
{
    poolOf(12, 0);
    menu->enter();
    EXPECT_EQ(menu->seatCount, 6);
    EXPECT_EQ(text(menu->chosenCountText), "0/6");
    EXPECT_EQ(text(menu->shuttleCountText), "0/6");
    EXPECT_EQ(text(menu->remainingCountText), "12");
    EXPECT_EQ(shown(menu->mediumButton), keyed("crewselection_screen/button_medium.png_DOWN"));
    EXPECT_EQ(shown(menu->easyButton), keyed("crewselection_screen/button_easy.png_UP"));
    EXPECT_EQ(menu->deployButton.getSprite().getColor(), sf::Color(128, 128, 128));

    // Start with a free seat: only the sound.
    click(menu->deployButton);
    EXPECT_FALSE(menu->deployRequested);

    click(menu->randomizeButton, sf::Mouse::Middle);
    EXPECT_EQ(shown(menu->randomizeButton), keyed("crewselection_screen/randomize_button.png_Down"));
    EXPECT_EQ(text(menu->chosenCountText), "6/6");
    EXPECT_EQ(text(menu->remainingCountText), "6");
    EXPECT_TRUE(menu->allSeatsFilled);
    EXPECT_EQ(shown(menu->deployButton), keyed("deploymanager/button_deploy.png_UP"));
    EXPECT_EQ(menu->deployButton.getSprite().getColor(), sf::Color::White);
    letPressImagesGo();
    EXPECT_EQ(shown(menu->randomizeButton), keyed("crewselection_screen/randomize_button.png_Up"));

    click(menu->hardButton);
    EXPECT_EQ(menu->seatCount, 4);
    EXPECT_EQ(text(menu->chosenCountText), "4/4");
    EXPECT_EQ(text(menu->remainingCountText), "8");
    EXPECT_TRUE(menu->allSeatsFilled);
    EXPECT_EQ(shown(menu->hardButton), keyed("crewselection_screen/button_hard.png_DOWN"));

    click(menu->easyButton);
    EXPECT_EQ(text(menu->chosenCountText), "4/8");
    EXPECT_FALSE(menu->allSeatsFilled);
    click(menu->randomizeButton);
    EXPECT_EQ(text(menu->chosenCountText), "8/8");

    click(menu->deployButton);
    EXPECT_TRUE(menu->deployRequested);
    menu->fixedStep();
    EXPECT_TRUE(menu->deployRequested) << "the game answers it";

    // The difficulty stays for the next visit, everything else starts over.
    menu->enter();
    EXPECT_EQ(menu->seatCount, 8);
    EXPECT_FALSE(menu->deployRequested);
    EXPECT_EQ(text(menu->chosenCountText), "0/8");
    EXPECT_TRUE(crew.selectedCrew.empty());
}

TEST_F(SetupScreen, WithEveryShippedFontEveryTextStaysInItsFrame)
{
    const sf::FloatRect heading = pictureBox("general/topborder_screen.png", {279, 0});
    for (const char* font : {"monofur", "gtfo", "hack", "inconsolata"}) {
        SCOPED_TRACE(font);
        ASSERT_TRUE(FontManager::getInstance()->font.loadFromFile(Qor::getAssetFolder() + "fonts/" + font + ".ttf"));
        TextManager::getInstance()->updateTextSizes();
        menu = std::make_unique<SetupMenu>(crew, 5);
        menu->enter();
        click(menu->randomizeButton);
        letPressImagesGo();
        menu->fixedStep();
        // A list card picked up shows its details beside the list.
        for (Character& card : crew.crewRoster) {
            if (!card.seated) {
                render(); // binds the cards' pictures, so they can be hit
                menu->handleInput(press(), card.position + card.pictureSize / 2.0f);
                break;
            }
        }
        ASSERT_NE(crew.details.character, nullptr);
        // Two rows of traits with letters below the line, above the details panel's bottom frame:
        // the frame looks the same as with no traits at all.
        std::vector<std::string>& traits = crew.details.character->traits;
        const std::vector<std::string> ownTraits = traits;
        traits = {"Human"};
        render();
        target.display();
        const sf::Image withoutTraits = target.getTexture().copyToImage();
        traits = {"Human", "Stealthy", "Empathic", "Observant", "Xenophobic"};
        render();
        const sf::Image frame = keepFrame("setup-" + std::string(font), "setup");
        traits = ownTraits;
        const sf::FloatRect panel =
            pictureBox("general/character_infoscreen.png", CrewDetailsLayout::panelPlace(crew.details.position));
        int onTheFrame = 0;
        int inThePanel = 0;
        for (auto y = static_cast<unsigned>(panel.top * 2); y < static_cast<unsigned>((panel.top + panel.height) * 2); ++y) {
            for (auto x = static_cast<unsigned>(panel.left * 2); x < static_cast<unsigned>((panel.left + panel.width) * 2); ++x) {
                const bool changed = frame.getPixel(x, y) != withoutTraits.getPixel(x, y);
                // The frame line runs along the panel picture's row 159.
                (static_cast<float>(y) >= (panel.top + 159) * 2 ? onTheFrame : inThePanel) += changed ? 1 : 0;
            }
        }
        EXPECT_EQ(onTheFrame, 0) << "pixels of the details panel's bottom frame covered by the traits";
        EXPECT_GT(inThePanel, 0) << "the traits are drawn";

        EXPECT_TRUE(insideMenu(menu->titleTab.titleBox(), heading)) << "heading";
        // Each counter stands inside a dark plate of its own, and the plate on the top edge of
        // its panel, clear of the title plate painted into the panel's top.
        const struct {
            const char* name;
            int counter;
            sf::FloatRect panel;
        } counters[] = {
            {"characters left", menu->remainingCountText, pictureBox("crewselection_screen/libary_screen.png", {12, 25})},
            {"seats, over the party", menu->chosenCountText,
             pictureBox("crewselection_screen/choosen_crew_screen.png", {442, 32})},
            {"seats, over deploy", menu->shuttleCountText, pictureBox("general/small_panel_2.png", {465, 291})},
        };
        for (const auto& c : counters) {
            SCOPED_TRACE(c.name);
            const sf::FloatRect box = drawnBox(c.counter);
            const sf::FloatRect plate = CounterPlate::plateOf(c.counter);
            EXPECT_GT(box.width, 3.0f) << text(c.counter) << " is drawn";
            EXPECT_LE(box.height, 9.0f) << text(c.counter);
            EXPECT_TRUE(insideMenu(box, plate)) << text(c.counter);
            const float bottom = plate.top + plate.height;
            // The panels' pictures paint their title plates from their fourth row down.
            EXPECT_LE(bottom, c.panel.top + 3.0f) << "over the panel's title plate";
            EXPECT_GE(bottom, c.panel.top) << "resting on the panel";
            EXPECT_GE(plate.left, c.panel.left);
            EXPECT_LE(plate.left + plate.width, c.panel.left + c.panel.width);
            EXPECT_FALSE(plate.intersects(heading)) << "clear of the title tab";
            const sf::Color beside = frame.getPixel(static_cast<unsigned>((box.left - 2) * 2),
                                                    static_cast<unsigned>((box.top + box.height / 2) * 2));
            EXPECT_LT(beside.r + beside.g + beside.b, 90) << text(c.counter);
        }
        const sf::FloatRect page = drawnBox(menu->pageText);
        const sf::FloatRect left = menu->prevPageButton.getbBox();
        const sf::FloatRect right = menu->nextPageButton.getbBox();
        EXPECT_GT(page.left, left.width) << "clear of the left arrow";
        EXPECT_LT(page.left + page.width, right.left) << "clear of the right arrow";
        EXPECT_NE(frame.getPixel(200, 200), sf::Color::Black) << "the screen is drawn";
    }
    ASSERT_TRUE(FontManager::getInstance()->font.loadFromFile(Qor::getAssetFolder() + "fonts/monofur.ttf"));
}

TEST_F(SetupScreen, ThePlayersOwnAndWorkshopCharactersShowWhereTheyCameFrom)
{
    poolOf(3, 0);
    crew.characterPool[1].isMod = true;
    crew.characterPool[2].workshopId = 5;
    menu->enter();
    render();
    const sf::Image marked = keepFrame("setup-origin-badges", "setup");

    for (Character& card : crew.crewRoster) {
        card.isMod = false;
        card.workshopId = 0;
    }
    render();
    target.display();
    const sf::Image plain = target.getTexture().copyToImage();
    // The badge's top-left pixel beside each card (2 pixels to a unit).
    const auto badgeCorner = [](const Character& card) {
        return sf::Vector2u(static_cast<unsigned>((card.position.x + 14) * 2 + 2), static_cast<unsigned>(card.position.y * 2 + 2));
    };
    const auto differs = [&](const Character& card) {
        const sf::Vector2u at = badgeCorner(card);
        int changed = 0;
        for (unsigned dx = 0; dx < 12; ++dx) {
            for (unsigned dy = 0; dy < 12; ++dy) {
                changed += marked.getPixel(at.x + dx, at.y + dy) != plain.getPixel(at.x + dx, at.y + dy) ? 1 : 0;
            }
        }
        return changed;
    };
    EXPECT_EQ(differs(crew.crewRoster[0]), 0) << "a built-in character has no badge";
    EXPECT_GT(differs(crew.crewRoster[1]), 0) << "the player's own";
    EXPECT_GT(differs(crew.crewRoster[2]), 0) << "from the workshop";
}
