// Draws the crew cards through the crew's drawing operations on the three kinds of screen (the
// new-game setup page with a seated and a dragged card, the crew screen with a dead and a
// flashing card, the mission column with the hover panel in each text mode) from the generated
// art, checks what arrives on the pixels, and keeps the pictures in the build folder
// ("screenshots/crew/*.png") for a look by eye.
#include "crew/CardDragAndDrop.h"
#include "crew/CharacterManager.h"
#include "crew/CrewCardDrawing.h"
#include "crew/CrewLayout.h"
#include "crew/MementoPages.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"
#include "settings/SettingsStore.h"
#include "support/SettingsFakes.h"
#include "support/TempFolder.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Character and memento JSON files are read from the source tree, not from the built assets.
const std::string kFixtures = std::string(FARWATCH_SOURCE_DIR) + "/tests/fixtures/crew/";
const sf::Color kBackground(8, 10, 14);
// growRoster cycles through these five by index modulo 5.
const char* const kNames[] = {"ilse", "oren", "kesh", "mira", "tobin"};

class CrewScreenshots : public ::testing::Test {
protected:
    // The 640 x 360 view on a 1280 x 720 texture makes one logical unit two pixels, which pixel()
    // relies on. The active settings are swapped for the test's own and restored by the
    // destructor.
    CrewScreenshots()
    {
        TextManager::getInstance(); // installs the font measure the wrapping uses
        target.create(1280, 720);
        target.setView(sf::View(sf::FloatRect(0, 0, 640, 360)));
        previousSettings = SettingsStore::getActive();
        SettingsStore::setActive(&settings);
        crew.crewRoster.clear();
        for (const char* name : kNames) {
            crew.crewRoster.add(load(name)).addDynamicMementos();
        }
        // Only the first member gets service counts and the glass rose memento, so the memento
        // page has a hoverable item in its second row.
        crew.crewRoster[0].timesDeployed = 2;
        crew.crewRoster[0].timesLeader = 2;
        crew.crewRoster[0].timesMedic = 1;
        auto rose = std::make_shared<Memento>();
        EXPECT_TRUE(rose->loadFromFile(kFixtures + "glass_rose.json", "glass_rose.json"));
        rose->processDescription(crew.crewRoster[0], 3, "Ember Reach");
        crew.crewRoster[0].mementos.push_back(rose);
    }
    ~CrewScreenshots() override { SettingsStore::setActive(previousSettings); }

    static Character load(const std::string& name)
    {
        Character character;
        EXPECT_TRUE(character.loadFromFile(kFixtures + name + ".json", name + ".json", false));
        return character;
    }

    // Fills the roster up to `count` with further members of the same looks, each a member of
    // its own (a file of its own).
    void growRoster(std::size_t count)
    {
        // Starts at the current roster size, so nothing is added when `count` is not above it.
        // growRoster(18) over five members adds indices 5 to 17 with looks 0 to 4 repeated. The
        // "#i" suffix gives each added member a distinct file path.
        for (std::size_t i = crew.crewRoster.size(); i < count; ++i) {
            Character member = load(kNames[i % 5]);
            member.filePath += "#" + std::to_string(i);
            crew.crewRoster.add(member);
        }
    }

    void background(const std::string& texture, sf::Vector2f at = {0, 0}, sf::Color clear = kBackground)
    {
        target.clear(clear);
        sf::Sprite sprite(*TextureManager::getInstance()->getTexture(texture));
        sprite.setPosition(at);
        target.draw(sprite);
    }

    // display() must come before the copy or the image can miss the last draws. The image is both
    // written to disk and returned for pixel checks.
    sf::Image save(const std::string& name)
    {
        target.display();
        const sf::Image image = target.getTexture().copyToImage();
        const std::filesystem::path folder = std::filesystem::path(FARWATCH_BINARY_DIR) / "screenshots" / "crew";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(image.saveToFile((folder / name).string()));
        return image;
    }

    // Doubles logical coordinates to reach the 1280 x 720 pixel; fractions are truncated, so
    // (20.5, 10) reads pixel (41, 20).
    static sf::Color pixel(const sf::Image& image, sf::Vector2f at)
    {
        return image.getPixel(static_cast<unsigned>(at.x * 2), static_cast<unsigned>(at.y * 2));
    }
    static sf::Vector2f centre(const Character& card) { return card.position + card.pictureSize / 2.0f; }

    TempFolder folder;
    // Options are written to the temporary folder, so the test writes no options file of the
    // player's.
    SettingsStore settings{FakeVideoModes::fullHd(), std::make_unique<FakeVolumes>(),
                           (folder.path() / "options.json").string()};
    SettingsStore* previousSettings = nullptr;
    sf::RenderTexture target;
    CharacterManager crew;
    // The drawing scale 2 matches the target's two pixels per logical unit.
    CrewCardDrawing drawing{crew, 2.0f};
};

// Only the type and the left button matter; the pointer position is passed to handleEvent
// separately.
sf::Event mouse(sf::Event::EventType type)
{
    sf::Event event{};
    event.type = type;
    event.mouseButton = {sf::Mouse::Left, 0, 0};
    return event;
}

} // namespace

TEST_F(CrewScreenshots, SetupPageWithASeatedAndAHeldCard)
{
    growRoster(18);
    CardDragAndDrop board(crew, CardDragAndDrop::Screen::Setup);
    board.cardPicked = [this](Character& card) { crew.fillCharacterDetails(&card, 302, 143, false); };
    // Eight seats in two columns 57 apart and rows 51 apart; the last two get both flags set. For
    // example, i = 5 sits at (530, 156).
    for (int i = 0; i < 8; ++i) {
        board.seats.emplace_back(sf::Vector2f(465 + 8 + 57 * (i % 2), 55 - 1 + 51 * (i / 2)), i >= 6, i >= 6);
    }
    CrewLayout::setPosition(crew, 41, 67, 4, 0, true);
    // Only the first 16 cards are bound for drawing.
    for (int i = 0; i < 16; ++i) {
        drawing.renderer().bindCard(crew.crewRoster[static_cast<std::size_t>(i)]);
    }
    // Seat card 1 the way the player does (press, drag, release), then pick card 3 up and hold it
    // over card 6.
    Character& seatedCard = crew.crewRoster[1];
    const sf::Vector2f seat = board.seats[0].position;
    // Press on the card, move to the seat's matching point, release, then update, as a drag by the
    // player would.
    board.handleEvent(mouse(sf::Event::MouseButtonPressed), centre(seatedCard));
    board.handleEvent(mouse(sf::Event::MouseMoved), seat + seatedCard.pictureSize / 2.0f);
    board.handleEvent(mouse(sf::Event::MouseButtonReleased), seat + seatedCard.pictureSize / 2.0f);
    board.update();
    ASSERT_TRUE(seatedCard.seated);
    Character& heldCard = crew.crewRoster[3];
    board.handleEvent(mouse(sf::Event::MouseButtonPressed), centre(heldCard));
    // Holds card 3 offset by (12, 10) from card 6's home, so the two pictures overlap.
    const sf::Vector2f over = crew.crewRoster[6].homePosition + sf::Vector2f(12, 10);
    board.handleEvent(mouse(sf::Event::MouseMoved), over + heldCard.pictureSize / 2.0f);
    board.update();
    ASSERT_EQ(crew.heldIndex, 3);
    ASSERT_EQ(crew.details.character, &heldCard);

    // The background alone is kept as the reference for "nothing drawn here".
    background("crewselection_screen/crew_bg.png");
    target.display();
    const sf::Image empty = target.getTexture().copyToImage();
    // A negative occupant means an empty seat and is drawn with no card.
    for (const positionObject& seatPlace : board.seats) {
        drawing.renderer().drawSeat(
            target, seatPlace,
            seatPlace.occupant >= 0 ? &crew.crewRoster[static_cast<std::size_t>(seatPlace.occupant)] : nullptr);
    }
    drawing.drawInSetup(target, 0);
    const sf::Image image = save("setup.png");

    EXPECT_NE(pixel(image, centre(seatedCard)), pixel(empty, centre(seatedCard))); // on its seat
    EXPECT_NE(pixel(image, centre(heldCard)), pixel(empty, centre(heldCard)));     // under the pointer
    // The held card covers card 6: its picture is the held card's, not card 6's.
    const Character& covered = crew.crewRoster[6];
    // Draws the held card alone on a second target with the same view, as a reference for the
    // overlap point.
    sf::RenderTexture alone;
    alone.create(1280, 720);
    alone.setView(target.getView());
    alone.clear(kBackground);
    drawing.renderer().drawLayers(alone, heldCard, false, false);
    alone.display();
    const sf::Image heldOnly = alone.getTexture().copyToImage();
    const sf::Vector2f inBoth = covered.position + sf::Vector2f(20, 20);
    EXPECT_EQ(pixel(image, inBoth), pixel(heldOnly, inBoth));
    // The 17th card and later lie below the page and are not drawn.
    const Character& seventeenth = crew.crewRoster[16];
    // Index 16 is expected on the fifth row, at 67 + 4 * 53 = 279.
    EXPECT_EQ(seventeenth.homePosition.y, 67 + 4 * 53);
    EXPECT_EQ(pixel(image, seventeenth.position + sf::Vector2f(16, 16)),
              pixel(empty, seventeenth.position + sf::Vector2f(16, 16)));
}

TEST_F(CrewScreenshots, CrewScreenWithADeadAndAFlashingCard)
{
    // Copies member 4 into the dead crew, then takes it out of the roster; only the copy is marked
    // dead.
    crew.deadCrew.add(crew.crewRoster[4]);
    crew.crewRoster.take(4);
    crew.deadCrew[0].dead = true;
    // The unseen-memento flag is what makes card 2 flash; refreshUnseenMementos raises the
    // crew-wide flag from it.
    crew.crewRoster[2].unseenMementos = true;
    crew.refreshUnseenMementos();
    ASSERT_TRUE(crew.anyUnseenMementos);
    CrewLayout::setPositionInCrew(crew, 40, 57, 4, 0, true);
    crew.crewRoster[0].setHighlight(true);
    crew.fillCharacterDetails(&crew.crewRoster[0], 307, 105, false);
    MementoPages pages;
    pages.select(&crew.crewRoster[0]);
    // The pointer at (469, 119) with 32 x 32 items falls on item index 4.
    pages.pointerMoved({459 + 10, 109 + 10}, {32, 32}); // the glass rose, first of the second row
    ASSERT_EQ(pages.hovered(), 4);

    // The crew screen's frame: the cards, the portrait, the details and the memento page.
    const auto frame = [&](int blinkCounter) {
        crew.blinkCounter = blinkCounter;
        background("crew_screen/crew_screen_bg.png");
        drawing.drawInCrewScreen(target);
        drawing.drawPortrait(target);
        drawing.drawInSetup(target, 0);
        drawing.renderer().drawMementoPage(target, pages);
    };
    // A counter of blinkPeriod gives the steady frame and 0 the flash frame, so the same scene is
    // saved in both.
    frame(crew.blinkPeriod); // between flashes
    const sf::Image steady = save("crew_screen_steady.png");
    frame(0);
    const sf::Image flashing = save("crew_screen.png");

    const Character& flasher = crew.crewRoster[2];
    const Character& plain = crew.crewRoster[1];
    const sf::Color lit = pixel(flashing, centre(flasher));
    const sf::Color unlit = pixel(steady, centre(flasher));
    // Compares summed channel brightness at the flashing card's centre; the plain card must be
    // identical in both frames.
    EXPECT_GT(lit.r + lit.g + lit.b, unlit.r + unlit.g + unlit.b);
    EXPECT_EQ(pixel(flashing, centre(plain)), pixel(steady, centre(plain)));

    // The dead card is drawn at half brightness.
    const Character& dead = crew.deadCrew[0];
    sf::RenderTexture alone;
    alone.create(1280, 720);
    alone.setView(target.getView());
    alone.clear(sf::Color::Black);
    // The reference drawing of the dead card uses drawLayers alone on black. Each channel of the
    // crew screen is then expected at 128/255 of it, so a channel of 200 should read 100, within
    // 2.
    Character living = dead;
    drawing.renderer().drawLayers(alone, living, false, false);
    alone.display();
    const sf::Color normal = pixel(alone.getTexture().copyToImage(), centre(dead));
    const sf::Color grey = pixel(flashing, centre(dead));
    EXPECT_NEAR(grey.r, normal.r * 128 / 255, 2);
    EXPECT_NEAR(grey.g, normal.g * 128 / 255, 2);
    EXPECT_NEAR(grey.b, normal.b * 128 / 255, 2);
    EXPECT_FALSE(crew.crewRoster[0].unseenMementos); // shown on the memento page
}

TEST_F(CrewScreenshots, MissionColumnWithTheHoverPanelInEachTextMode)
{
    growRoster(9);
    // Deploys nine members and marks the third dead with its death icon.
    for (int i = 0; i < 9; ++i) {
        crew.setDeploy(i);
    }
    crew.deployChars[2]->dead = true;
    crew.deployChars[2]->deathIcon = true;
    CrewLayout::setPositionInMission(crew, 536, 15);
    for (Character* member : crew.deployChars) {
        drawing.renderer().bindCard(*member);
    }
    // The experience panel's texture height is passed to the hover test.
    const float experienceHeight =
        static_cast<float>(TextureManager::getInstance()->getTexture("deploymanager/experience_panel_bg.png")->getSize().y);
    const sf::Vector2f pointer = centre(*crew.deployChars[0]);
    crew.hoverInMission(pointer, experienceHeight);
    ASSERT_EQ(crew.heldIndex, 0);

    const struct {
        int textMode;
        const char* file;
    } modes[] = {{0, "mission_green.png"}, {1, "mission_amber.png"}, {2, "mission_inverted.png"}};
    std::vector<sf::Image> images;
    for (const auto& mode : modes) {
        settings.textMode = mode.textMode;
        background("ingamescreen/ingamescreen_panel_character.png", {506, 7});
        drawing.drawInMission(target);
        images.push_back(save(mode.file));
    }
    // The history is green in the Green and Inverted modes and amber in the Amber mode.
    const sf::Vector2f history = crew.details.position + sf::Vector2f(0, 18);
    // Scans a 108 x 40 logical block from the history's place in half-unit steps, which visits
    // every pixel of the 216 x 80 block. Each pixel is counted against the amber or the green
    // thresholds.
    const auto count = [&history](const sf::Image& image, bool wantAmber) {
        int found = 0;
        for (float y = history.y; y < history.y + 40; y += 0.5f) {
            for (float x = history.x; x < history.x + 108; x += 0.5f) {
                const sf::Color c = pixel(image, {x, y});
                const bool amber = c.r > 120 && c.g > 70 && c.g < c.r && c.b < 40;
                const bool green = c.g > 150 && c.r < 60;
                found += (wantAmber ? amber : green) ? 1 : 0;
            }
        }
        return found;
    };
    // Each mode must show more than 20 pixels of its own colour and none of the other.
    EXPECT_GT(count(images[0], false), 20);
    EXPECT_EQ(count(images[0], true), 0);
    EXPECT_GT(count(images[1], true), 20);
    EXPECT_EQ(count(images[1], false), 0);
    EXPECT_GT(count(images[2], false), 20);
    EXPECT_EQ(count(images[2], true), 0);

    // No card hovered: no panel, and the ninth member is not drawn.
    settings.textMode = 0;
    // A pointer at (10, 10) is over no card, so the hover panel is cleared.
    crew.hoverInMission({10, 10}, experienceHeight);
    background("ingamescreen/ingamescreen_panel_character.png", {506, 7});
    target.display();
    const sf::Image empty = target.getTexture().copyToImage();
    drawing.drawInMission(target);
    const sf::Image plain = save("mission_no_hover.png");
    const sf::Vector2f historyMiddle = history + sf::Vector2f(30, 5);
    EXPECT_EQ(pixel(plain, historyMiddle), pixel(empty, historyMiddle));
    // The ninth deployed member (index 8) must leave the background untouched, while the eighth is
    // drawn.
    EXPECT_EQ(pixel(plain, centre(*crew.deployChars[8])), pixel(empty, centre(*crew.deployChars[8])));
    EXPECT_NE(pixel(plain, centre(*crew.deployChars[7])), pixel(empty, centre(*crew.deployChars[7])));
}
