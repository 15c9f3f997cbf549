// Draws the crew cards in the three layouts (new-game setup with seats, crew screen with the
// details panel and a memento page, mission column with the hover panel) from the generated art,
// checks that the pictures really arrive, and keeps the pictures in the build folder
// ("screenshots/crew/*.png") for a look by eye.
#include "crew/CardDragAndDrop.h"
#include "crew/CharacterManager.h"
#include "crew/CrewCardRenderer.h"
#include "crew/CrewLayout.h"
#include "crew/MementoPages.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string kFixtures = std::string(FARWATCH_SOURCE_DIR) + "/tests/fixtures/crew/";

class CrewScreenshots : public ::testing::Test {
protected:
    CrewScreenshots()
    {
        TextManager::getInstance(); // installs the font measure the wrapping uses
        target.create(1280, 720);
        target.setView(sf::View(sf::FloatRect(0, 0, 640, 360)));
        crew.crewRoster.clear();
        for (const char* name : {"ilse", "oren", "kesh", "mira", "tobin"}) {
            Character character;
            EXPECT_TRUE(character.loadFromFile(kFixtures + name + ".json", std::string(name) + ".json", false));
            crew.crewRoster.add(character).addDynamicMementos();
        }
        crew.crewRoster[0].timesDeployed = 2;
        crew.crewRoster[0].timesLeader = 2;
        crew.crewRoster[0].timesMedic = 1;
        auto rose = std::make_shared<Memento>();
        EXPECT_TRUE(rose->loadFromFile(kFixtures + "glass_rose.json", "glass_rose.json"));
        rose->processDescription(crew.crewRoster[0], 3, "Ember Reach");
        crew.crewRoster[0].mementos.push_back(rose);
    }

    void background(const std::string& texture, sf::Vector2f at = {0, 0})
    {
        target.clear(sf::Color(8, 10, 14));
        sf::Sprite sprite(*TextureManager::getInstance()->getTexture(texture));
        sprite.setPosition(at);
        target.draw(sprite);
    }

    sf::Image save(const std::string& name)
    {
        target.display();
        const sf::Image image = target.getTexture().copyToImage();
        const std::filesystem::path folder = std::filesystem::path(FARWATCH_BINARY_DIR) / "screenshots" / "crew";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(image.saveToFile((folder / name).string()));
        return image;
    }

    // Whether the picture at design point (x, y) differs from the plain background colour.
    static bool drawnAt(const sf::Image& image, float x, float y)
    {
        return image.getPixel(static_cast<unsigned>(x * 2), static_cast<unsigned>(y * 2)) != sf::Color(8, 10, 14);
    }

    sf::RenderTexture target;
    CharacterManager crew;
    CrewCardRenderer renderer{2.0f};
};

} // namespace

TEST_F(CrewScreenshots, SetupScreenWithSeatsAndDetails)
{
    CardDragAndDrop board(crew, CardDragAndDrop::Screen::Setup);
    for (int i = 0; i < 8; ++i) {
        board.seats.emplace_back(sf::Vector2f(465 + 8 + 57 * (i % 2), 55 - 1 + 51 * (i / 2)), i >= 6, i >= 6);
    }
    CrewLayout::setPosition(crew, 41, 67, 4, 0, true);
    for (Character& card : crew.crewRoster) {
        renderer.bindCard(card);
        EXPECT_GT(card.pictureSize.x, 0) << card.name();
    }
    // Seat two cards the way the player does: press, drag, release.
    for (int i : {1, 3}) {
        Character& card = crew.crewRoster[static_cast<std::size_t>(i)];
        const sf::Vector2f seat = board.seats[static_cast<std::size_t>(i == 1 ? 0 : 1)].position;
        sf::Event event{};
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton = {sf::Mouse::Left, 0, 0};
        board.handleEvent(event, card.position + card.pictureSize / 2.0f);
        event.type = sf::Event::MouseMoved;
        board.handleEvent(event, seat + card.pictureSize / 2.0f);
        event.type = sf::Event::MouseButtonReleased;
        board.handleEvent(event, seat + card.pictureSize / 2.0f);
        board.update();
    }
    ASSERT_EQ(crew.selectedCrew.size(), 2u);

    background("crewselection_screen/crew_bg.png");
    for (const positionObject& seat : board.seats) {
        renderer.drawSeat(target, seat,
                          seat.occupant >= 0 ? &crew.crewRoster[static_cast<std::size_t>(seat.occupant)] : nullptr);
    }
    for (std::size_t i = 0; i < crew.crewRoster.size(); ++i) {
        Character& card = crew.crewRoster[i];
        renderer.drawCard(target, card, i == 0, false, !card.seated);
    }
    renderer.drawDetails(target, crew.crewRoster[0], 302, 143, false);
    save("setup.png");
}

TEST_F(CrewScreenshots, CrewScreenWithDetailsAndMementoPage)
{
    crew.deadCrew.add(crew.crewRoster[4]);
    crew.crewRoster.take(4);
    crew.deadCrew[0].dead = true;
    CrewLayout::setPositionInCrew(crew, 40, 57, 4, 0, true);
    MementoPages pages;
    pages.select(&crew.crewRoster[0]);
    pages.pointerMoved({459 + 10, 109 + 10}, {32, 32}); // the glass rose, first of the second row
    ASSERT_EQ(pages.hovered(), 4);

    target.clear(sf::Color(8, 10, 14));
    for (std::size_t i = 0; i < crew.crewRoster.size(); ++i) {
        renderer.drawCard(target, crew.crewRoster[i], i == 0, false, true);
    }
    renderer.drawCard(target, crew.deadCrew[0], false, true, true);
    renderer.drawDetails(target, crew.crewRoster[0], 307, 105, false);
    renderer.drawMementoPage(target, pages);
    const sf::Image image = save("crew_screen.png");
    const Character& first = crew.crewRoster[0];
    EXPECT_TRUE(drawnAt(image, first.position.x + first.pictureSize.x / 2, first.position.y + first.pictureSize.y / 2));
    EXPECT_TRUE(drawnAt(image, 459 + 16, 64 + 16)); // the first memento card
    EXPECT_FALSE(crew.crewRoster[0].unseenMementos);
}

TEST_F(CrewScreenshots, MissionColumnWithHoverPanel)
{
    for (int i = 0; i < 5; ++i) {
        crew.setDeploy(i);
    }
    crew.deployChars[2]->dead = true;
    crew.deployChars[2]->deathIcon = true;
    CrewLayout::setPositionInMission(crew, 536, 15);
    background("ingamescreen/ingamescreen_panel_character.png", {506, 7});
    for (Character* member : crew.deployChars) {
        renderer.drawCard(target, *member, false, false, true);
    }
    const sf::Vector2f pointer = crew.deployChars[0]->position + sf::Vector2f(20, 20);
    ASSERT_EQ(CrewLayout::hoveredMember(crew, pointer), 0);
    const CrewLayout::HoverPanel panel = CrewLayout::hoverPanel(pointer, 40);
    renderer.drawDetails(target, *crew.deployChars[0], panel.details.x, panel.details.y, true);
    const sf::Image image = save("mission.png");
    const Character& second = *crew.deployChars[1];
    EXPECT_TRUE(drawnAt(image, second.position.x + second.pictureSize.x / 2, second.position.y + second.pictureSize.y / 2));
}
