// The deployment screen on its own: the briefing and the seat view, the ready rule, the buttons
// of mandatory and whole-crew missions, the picture's fallback, a second hand-over, the role
// tooltips, and a look at both views in every shipped font.
#include "crew/CharacterManager.h"
#include "crew/CrewLayout.h"
#include "missions/Mission.h"
#include "platform/DirectoryListing.h"
#include "platform/Folders.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"
#include "screens/CounterPlate.h"
#include "screens/deploy/DeployScreen.h"
#include "screens/settings/OptionsMenu.h"
#include "settings/FontEntries.h"
#include "support/ButtonPoints.h"
#include "support/LogCapture.h"
#include "support/MenuScreenFixture.h"
#include "support/MouseEvents.h"

#include <algorithm>
#include <filesystem>

namespace {

// The crew fixtures are read from the source tree. The macro must expand to a string literal,
// because it is joined to the literal next to it at compile time.
const std::string fixtures = FARWATCH_SOURCE_DIR "/tests/fixtures/";

class DeployScreenTest : public menus_test::MenuScreenTest {
protected:
    // Each test gets a fresh screen over a roster of five members loaded from the fixtures, and a
    // story mission that needs two to four of them.
    void SetUp() override
    {
        // The base fixture is set up first; the options singleton and the loaders below rely on
        // it.
        MenuScreenTest::SetUp();
        // The options menu is a singleton shared by every test, and later tests change the text
        // mode and the printing flag. Both are reset here so each test starts from the same
        // settings.
        OptionsMenu::getInstance()->textMode = 0;
        OptionsMenu::getInstance()->missionPrint = false;
        // Tests address members by roster index in this order: 0 is mira and 4 is tobin, as in
        // seat(4, 3).
        for (const char* name : {"mira", "oren", "kesh", "ilse", "tobin"}) {
            Character member;
            // An ASSERT inside SetUp returns from SetUp at once, so a missing fixture stops the
            // test before any screen is built.
            ASSERT_TRUE(member.loadFromFile(fixtures + "crew/" + name + ".json", std::string("char/") + name + ".json", false));
            member.addDynamicMementos();
            // Members are added in load order, so roster index i is the i-th name in the list
            // above.
            crew.crewRoster.add(member);
        }
        // The screen is built only after the roster is full, over this fixture's own
        // CharacterManager rather than the app's singleton.
        screen = std::make_unique<DeployScreen>(crew, *OptionsMenu::getInstance());
        // A fixed seed keeps any random pick the screen makes the same on every run, including the
        // role lines the printing test checks come first.
        screen->seedRandom(3);
        planet.details["Name"] = "Ostrel's Grave";
        planet.details["Image file"] = "gas_giant.png";
        planet.details["Mission Type"] = "story";
        planet.details["Briefing"] = "A relay went quiet two jumps ago. Its last packet named a crew we never sent.";
        planet.displayItems = {"Briefing"};
        // These two bounds give the "0/4" count on an empty seat view, and readiness from the
        // second seated member on.
        planet.minCrew = 2;
        planet.maxCrew = 4;
    }

    void TearDown() override
    {
        // The screen is destroyed before the base fixture tears down what the screen was drawn
        // with.
        screen.reset();
        MenuScreenTest::TearDown();
    }

    // The map's hand-over and the entering of the screen, as the app runs them.
    void handOver(Mission& mission, const std::string& picture = "mapscreen/planets/gas_giant.png", bool ship = false)
    {
        // The mission is passed by address, so it must outlive the screen's use of it; here it is
        // a fixture member. The flags are the ship picture flag and a false that these tests never
        // vary.
        screen->setMission({&mission, picture, ship, false});
        screen->resetButtons();
        // The roster cards are laid out so each card has a position for clicks and drags to start
        // from, and a home position to return to.
        CrewLayout::setPosition(crew, 40, 57, 4, 0, true);
        // One update and one draw stand in for the app's first frame on the screen.
        step();
        frame();
    }

    void step() { screen->update(); }
    // Without a name the frame is drawn and thrown away. With a name it is saved as
    // screenshots/deploy/<name>.png, relative to the working directory, and returned.
    sf::Image frame(const std::string& name = "")
    {
        target.clear();
        screen->draw(target);
        if (name.empty()) {
            target.display();
            return {};
        }
        std::filesystem::create_directories("screenshots/deploy");
        target.display();
        sf::Image image = target.getTexture().copyToImage();
        // EXPECT rather than ASSERT: a failed save is reported, but the checks after the
        // screenshot still run.
        EXPECT_TRUE(image.saveToFile("screenshots/deploy/" + name + ".png"));
        return image;
    }

    // Press and release at one point make a click. The button can be changed, and the right-button
    // test sends only a press.
    void pressAt(sf::Vector2f point, sf::Mouse::Button button = sf::Mouse::Left)
    {
        screen->handleEvent(mouseEvent(sf::Event::MouseButtonPressed, button), point);
        screen->handleEvent(mouseEvent(sf::Event::MouseButtonReleased, button), point);
    }
    // A pressed view button is seen for a quarter second before the view changes.
    void pressAndWait(const Button& button)
    {
        pressAt(centreOf(button));
        // The constant is in microseconds and the test clock advances in milliseconds. A remainder
        // below one millisecond is dropped by the integer division.
        clock.advanceMilliseconds(DeployScreen::kPressShowMicroseconds / 1000);
        step();
        frame();
    }
    // Drags roster member `member` onto seat `seat` with press, moves and release.
    void seat(int member, int seat)
    {
        Character& card = crew.crewRoster[static_cast<std::size_t>(member)];
        // The card is grabbed at its centre and dropped at the seat plus the same half picture.
        // The grab offset is kept, so the card's corner ends on the seat's position.
        const sf::Vector2f from = card.position + card.pictureSize / 2.0f;
        const sf::Vector2f to = screen->seats()[static_cast<std::size_t>(seat)].position + card.pictureSize / 2.0f;
        screen->handleEvent(mouseEvent(sf::Event::MouseButtonPressed), from);
        // Two moves, to the midpoint and then to the target, make the pointer travel as a real
        // drag does before the release.
        screen->handleEvent(mouseEvent(sf::Event::MouseMoved), (from + to) / 2.0f);
        screen->handleEvent(mouseEvent(sf::Event::MouseMoved), to);
        screen->handleEvent(mouseEvent(sf::Event::MouseButtonReleased), to);
        step();
        frame();
    }

    CharacterManager crew;
    std::unique_ptr<DeployScreen> screen;
    Mission planet;
};

TEST_F(DeployScreenTest, BriefingSeatsReadyRuleAndOneLaunch)
{
    handOver(planet);
    EXPECT_FALSE(screen->isSeatView());
    // The briefing shows each display item with its key as a label, so the "Briefing: " prefix
    // comes from displayItems.
    EXPECT_NE(screen->briefing().find("Briefing: A relay went quiet"), std::string::npos);

    screen->handleEvent(mouseEvent(sf::Event::MouseButtonPressed, sf::Mouse::Right), centreOf(screen->crewButton));
    clock.advanceMilliseconds(DeployScreen::kPressShowMicroseconds / 1000);
    step();
    // A right press, even after the show delay and a step, leaves the briefing in place.
    EXPECT_FALSE(screen->isSeatView()); // only the left button presses

    pressAt(centreOf(screen->crewButton));
    step();
    // A left click alone is not enough: the view changes only on the first step after the delay
    // has passed.
    EXPECT_FALSE(screen->isSeatView()); // the pressed button is seen first
    clock.advanceMilliseconds(DeployScreen::kPressShowMicroseconds / 1000);
    step();
    ASSERT_TRUE(screen->isSeatView());
    frame();
    EXPECT_EQ(screen->seatCountString(), "0/4");
    EXPECT_FALSE(screen->isReady());

    // One seated member is below minCrew 2, so the screen is not ready, and the deploy press at
    // 267 is ignored.
    seat(1, 3);
    EXPECT_EQ(screen->seatCountString(), "1/4");
    EXPECT_FALSE(screen->isReady());
    pressAt(centreOf(screen->deployButton));
    EXPECT_FALSE(screen->deployed); // not ready: the deploy button does nothing

    seat(0, 0);
    EXPECT_EQ(screen->seatCountString(), "2/4");
    EXPECT_TRUE(screen->isReady());
    const sf::Vector2f deployPoint = centreOf(screen->deployButton);
    pressAt(deployPoint);
    ASSERT_TRUE(screen->deployed);
    ASSERT_EQ(crew.deployChars.size(), 2u);
    // Roster 0 was seated second, but it sits on seat 0, the leader seat. The party is therefore
    // ordered by seat, not by seating order.
    EXPECT_EQ(crew.deployChars[0], &crew.crewRoster[0]); // the leader seat comes first
    EXPECT_EQ(crew.leadIndex, 0);
    const std::vector<Character*> party = crew.deployChars;
    const int medic = crew.medIndex;
    // A second deploy press keeps the same party and medic and finds the button disabled, so the
    // mission launches once.
    pressAt(deployPoint);
    EXPECT_EQ(crew.deployChars, party);
    EXPECT_EQ(crew.medIndex, medic);
    EXPECT_FALSE(screen->deployButton.enabled);
}

TEST_F(DeployScreenTest, TheLeaveButtonOfMandatoryMissionsAndTooSmallCrews)
{
    const struct {
        bool mandatory;
        int minCrew;
        bool leaves;
        bool crewButton;
    } cases[] = {{false, 2, true, true}, {true, 2, false, true}, {true, 6, true, false}, {false, 6, true, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.mandatory ? "mandatory, " : "") + "min " + std::to_string(row.minCrew));
        planet.mandatory = row.mandatory;
        planet.minCrew = row.minCrew;
        handOver(planet);
        EXPECT_EQ(screen->leaveButton.enabled, row.leaves);
        // A disabled leave button is drawn grey with its "Down" picture; an enabled one is white
        // with "Up".
        EXPECT_EQ(screen->leaveButton.getSprite().getColor(),
                  row.leaves ? sf::Color::White : sf::Color(128, 128, 128, 255));
        EXPECT_EQ(screen->leaveButton.getSprite().getTexture(),
                  TextureManager::getInstance()->getTexture(row.leaves ? "general/button_leave.png_Up"
                                                                       : "general/button_leave.png_Down"));
        pressAt(centreOf(screen->crewButton));
        clock.advanceMilliseconds(DeployScreen::kPressShowMicroseconds / 1000);
        step();
        EXPECT_EQ(screen->isSeatView(), row.crewButton);
        pressAt(centreOf(screen->leaveButton));
        EXPECT_EQ(screen->leaveRequested, row.leaves);
    }
}

TEST_F(DeployScreenTest, AWholeCrewMissionProceedsAtOnceWithoutRoles)
{
    planet.noDeploy = true;
    planet.details["Mission Type"] = "outofgas";
    handOver(planet, "mapscreen/spaceship_big_dim.png", true);
    EXPECT_EQ(screen->crewButton.getSprite().getTexture(),
              TextureManager::getInstance()->getTexture("briefing/button_proceed.png_Up"));
    // A whole-crew mission deploys on the click itself, with no press-show delay and no seat view.
    pressAt(centreOf(screen->crewButton));
    EXPECT_TRUE(screen->deployed);
    EXPECT_FALSE(screen->isSeatView());
    EXPECT_EQ(crew.deployChars.size(), crew.crewRoster.size());
    // The whole roster goes, in roster order, and no member is given a role, so all three role
    // indices stay at -1.
    EXPECT_EQ(crew.deployChars.front(), &crew.crewRoster[0]);
    EXPECT_EQ(crew.leadIndex, -1);
    EXPECT_EQ(crew.medIndex, -1);
    EXPECT_EQ(crew.engIndex, -1);
}

TEST_F(DeployScreenTest, APictureThatDoesNotLoadShowsTheShip)
{
    // Both the literal "null" and a missing file fall back to the ship. The log capture lives
    // inside the loop, so the message is counted once per hand-over.
    for (const std::string picture : {"null", "mapscreen/planets/no_such_world.png"}) {
        SCOPED_TRACE(picture);
        LogCapture log;
        handOver(planet, picture);
        EXPECT_TRUE(screen->showsPictureOfShip());
        EXPECT_EQ(log.count("Using ship as deploy screen big texture."), 1);
    }
    handOver(planet);
    EXPECT_FALSE(screen->showsPictureOfShip());
}

TEST_F(DeployScreenTest, HandingTheSameMissionOverAgainStartsAfresh)
{
    handOver(planet);
    const std::string briefing = screen->briefing();
    pressAndWait(screen->crewButton);
    seat(2, 0);
    seat(3, 1);
    // The party fills as members are seated, before any deploy press; the second hand-over must
    // clear it.
    ASSERT_EQ(crew.deployChars.size(), 2u);

    handOver(planet);
    EXPECT_FALSE(screen->isSeatView());
    EXPECT_EQ(screen->briefing(), briefing);
    EXPECT_TRUE(crew.deployChars.empty());
    EXPECT_EQ(crew.leadIndex, -1);
    for (const positionObject& place : screen->seats()) {
        EXPECT_FALSE(place.occupied);
        EXPECT_EQ(place.occupant, -1);
    }
    for (const Character& member : crew.crewRoster) {
        EXPECT_EQ(member.position, member.homePosition);
        EXPECT_FALSE(member.seated);
    }
    // And a member can be seated again on the seat it sat on before.
    pressAndWait(screen->crewButton);
    // Seat 0 was taken before the second hand-over; seating on it again counts as 1/4, so that
    // seat really was freed.
    seat(2, 0);
    EXPECT_EQ(screen->seatCountString(), "1/4");
}

TEST_F(DeployScreenTest, RoleTooltipsFollowThePointerAndStayOnAClick)
{
    handOver(planet);
    pressAndWait(screen->crewButton);
    // The pointer goes to the seat platform's own position, its top-left corner, so hovering over
    // the leader seat shows only the leader tooltip.
    const sf::Vector2f leaderSeat = screen->seats()[0].platformSprite.getPosition();
    screen->handleEvent(mouseEvent(sf::Event::MouseMoved), leaderSeat);
    EXPECT_TRUE(screen->leaderTooltip.isVisible());
    EXPECT_FALSE(screen->medicTooltip.isVisible());
    // A click elsewhere keeps the tooltip shown; only a move away from the seat hides it.
    pressAt({300, 20});
    EXPECT_TRUE(screen->leaderTooltip.isVisible());
    screen->handleEvent(mouseEvent(sf::Event::MouseMoved), {300, 20});
    EXPECT_FALSE(screen->leaderTooltip.isVisible());
}

TEST_F(DeployScreenTest, DrawnBeforeAnyMissionItOffersNothingButLeave)
{
    // No setMission here, so the screen has no mission: the crew button does nothing and only
    // leave works.
    screen->resetButtons();
    step();
    frame();
    pressAt(centreOf(screen->crewButton));
    clock.advanceMilliseconds(DeployScreen::kPressShowMicroseconds / 1000);
    step();
    EXPECT_FALSE(screen->isSeatView());
    EXPECT_FALSE(screen->deployed);
    EXPECT_TRUE(screen->leaveButton.enabled);
}

TEST_F(DeployScreenTest, AMissionNeedingNobodyDeploysAnEmptyPartyWithoutRoles)
{
    // With minCrew 0 an empty seat view is already ready, and the deploy sends nobody.
    planet.minCrew = 0;
    handOver(planet);
    pressAndWait(screen->crewButton);
    EXPECT_TRUE(screen->isReady());
    pressAt(centreOf(screen->deployButton));
    EXPECT_TRUE(screen->deployed);
    EXPECT_TRUE(crew.deployChars.empty());
    EXPECT_EQ(crew.leadIndex, -1);
    EXPECT_EQ(crew.medIndex, -1);
    EXPECT_EQ(crew.engIndex, -1);
}

TEST_F(DeployScreenTest, PressesInOddOrdersChangeNothingTheyShouldNot)
{
    handOver(planet);
    // The deploy and details buttons belong to views not shown, so pressing them on the briefing
    // changes nothing.
    pressAt(centreOf(screen->deployButton)); // the seat view's button, not shown yet
    pressAt(centreOf(screen->detailsButton));
    EXPECT_FALSE(screen->deployed);
    pressAt(centreOf(screen->crewButton));
    // The leave press comes while the pressed crew button is still shown. It waits its turn and is
    // not taken as a leave request.
    pressAt(centreOf(screen->leaveButton)); // while the pressed button is shown: waits its turn
    pressAt(centreOf(screen->crewButton));
    EXPECT_FALSE(screen->leaveRequested);
    clock.advanceMilliseconds(DeployScreen::kPressShowMicroseconds / 1000);
    step();
    ASSERT_TRUE(screen->isSeatView());
    frame();
    // Back to the briefing and on to the seats again: the seats are as they were left.
    seat(0, 0);
    pressAndWait(screen->detailsButton);
    EXPECT_FALSE(screen->isSeatView());
    pressAndWait(screen->crewButton);
    EXPECT_EQ(screen->seatCountString(), "1/4");
    // A quick double click on a seated card sends it home.
    Character& seated = crew.crewRoster[0];
    // Two clicks with no clock advance between them count as a quick double click.
    pressAt(seated.position + seated.pictureSize / 2.0f);
    pressAt(seated.position + seated.pictureSize / 2.0f);
    step();
    EXPECT_EQ(screen->seatCountString(), "0/4");
    EXPECT_EQ(seated.position, seated.homePosition);
}

TEST_F(DeployScreenTest, TheBriefingIsAmberOnlyInTheAmberTextModeAndPrintedOncePerDeploy)
{
    const struct {
        int textMode;
        sf::Color colour;
    } modes[] = {{0, sf::Color::Green}, {1, sf::Color(185, 128, 0)}, {2, sf::Color::Green}};
    for (const auto& row : modes) {
        SCOPED_TRACE(row.textMode);
        OptionsMenu::getInstance()->textMode = row.textMode;
        handOver(planet);
        const sfe::RichText& rich = TextManager::getInstance()->getRichText(screen->briefingTextId());
        ASSERT_FALSE(rich.getLines().empty());
        ASSERT_FALSE(rich.getLines()[0].getTexts().empty());
        EXPECT_EQ(rich.getLines()[0].getTexts()[0].getFillColor(), row.colour);
    }
    OptionsMenu::getInstance()->missionPrint = true;
    // One seated member is enough for this deploy, so a single seat(2, 3) makes the screen ready.
    planet.minCrew = 1;
    handOver(planet);
    pressAndWait(screen->crewButton);
    seat(2, 3);
    // The capture starts after the seating, so it holds only the lines logged by the deploy press.
    LogCapture log;
    pressAt(centreOf(screen->deployButton));
    const std::vector<std::string> lines = log.lines();
    const std::string rule(98, '-');
    const auto name = std::find(lines.begin(), lines.end(), "Ostrel's Grave");
    ASSERT_NE(name, lines.end());
    EXPECT_EQ(log.count("Ostrel's Grave"), 1);
    // The block runs from the rule just above the mission name to the last captured line: rule,
    // name, rule, each display item, rule and an empty line.
    const std::vector<std::string> block(name - 1, lines.end());
    EXPECT_EQ(block, (std::vector<std::string>{rule, "Ostrel's Grave", rule,
                                               "Briefing: A relay went quiet two jumps ago. Its last packet named a crew "
                                               "we never sent.",
                                               rule, ""}));
    EXPECT_NE(lines[0].find("Picking a new one"), std::string::npos); // the role lines come first
}

std::vector<std::string> shippedFonts()
{
    // The font files found in the assets' "fonts/" folder are turned into the entries the options
    // menu offers.
    return FontEntries::entriesFor(Qor::getFontFiles(Qor::getAssetFolder() + "fonts/"));
}

// The extent of a sprite in design units.
sf::FloatRect boxOf(const std::string& texture, sf::Vector2f at)
{
    // Texture pixels are taken as design units, so the box is the texture's size placed at the
    // given point.
    const sf::Vector2u size = TextureManager::getInstance()->getTexture(texture)->getSize();
    return {at.x, at.y, static_cast<float>(size.x), static_cast<float>(size.y)};
}

sf::FloatRect inDesignUnits(const sf::FloatRect& pixels)
{
    // Pixel bounds are divided by the text scale. For example, at scale 2 a rectangle left 100 and
    // width 60 becomes left 50 and width 30.
    const float scale = TextManager::getInstance()->scale.load();
    return {pixels.left / scale, pixels.top / scale, pixels.width / scale, pixels.height / scale};
}

bool insidePanel(const sf::FloatRect& inner, const sf::FloatRect& outer)
{
    // Edges are inclusive: a box touching the panel's border still counts as inside.
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width
           && inner.top + inner.height <= outer.top + outer.height;
}

TEST_F(DeployScreenTest, BothViewsInEveryFont)
{
    const std::vector<std::string> fonts = shippedFonts();
    ASSERT_GE(fonts.size(), 4u);
    planet.details["Objective"] = "Find out who sent the packet, and why it names us.";
    planet.displayItems = {"Briefing", "Objective"};
    // A long name checks that the name still fits its frame and stays clear of the marker.
    planet.details["Name"] = "The Auction of Echoes"; // as long as the longest shipped mission name
    for (const std::string& font : fonts) {
        SCOPED_TRACE(font);
        OptionsMenu::getInstance()->onFontChosen(font);
        handOver(planet);
        frame("briefing-" + font);
        // The briefing lies inside its panel and the heading on its border.
        const sf::FloatRect briefing = screen->briefingTextBox();
        EXPECT_GT(briefing.height, 10);
        EXPECT_TRUE(insidePanel(briefing, boxOf("briefing/missiondetails_panel_mainscreen.png", {37, 18})));
        const sf::FloatRect border = boxOf("general/topborder_screen.png", {279, 0});
        // The allowed box starts 3 units above the screen's top edge, so the heading may rise up
        // to 3 units past the border's top.
        EXPECT_TRUE(insidePanel(screen->headingBox(), {border.left, -3, border.width, border.height + 3}));
        // The planet's name and its marker both inside the picture frame, neither over the other.
        const sf::FloatRect frameBox = screen->pictureFrameBox();
        for (const sf::FloatRect& part : {screen->planetNameBox(), screen->planetMarkerBox()}) {
            EXPECT_TRUE(insidePanel(part, frameBox)) << part.left << "," << part.top;
        }
        EXPECT_GT(screen->planetNameBox().width, 20.0f) << "the name is shown";
        EXPECT_FALSE(screen->planetNameBox().intersects(screen->planetMarkerBox()));
        pressAndWait(screen->crewButton);
        seat(0, 0);
        seat(4, 3);
        // A click on roster 1 without a move only picks the card: the count stays at 2/4.
        Character& picked = crew.crewRoster[1];
        screen->handleEvent(mouseEvent(sf::Event::MouseButtonPressed), picked.position + picked.pictureSize / 2.0f);
        screen->handleEvent(mouseEvent(sf::Event::MouseButtonReleased), picked.position + picked.pictureSize / 2.0f);
        step();
        frame("seats-" + font);
        EXPECT_TRUE(insidePanel(screen->headingBox(), {border.left, -3, border.width, border.height + 3}));
        // The seat count inside its plate, the plate on the landing party panel's top edge, off
        // the title plate painted into the panel, and the count at least body text size.
        const sf::FloatRect count = inDesignUnits(TextManager::getInstance()->getText(screen->seatCountTextId()).getGlobalBounds());
        const sf::FloatRect plate = CounterPlate::plateOf(screen->seatCountTextId());
        const sf::FloatRect panel = screen->landingPartyPanelBox();
        EXPECT_EQ(screen->seatCountString(), "2/4");
        EXPECT_GT(count.width, 10.0f) << "the count is drawn";
        EXPECT_GE(count.height, 5.0f) << "readable digits";
        EXPECT_TRUE(insidePanel(count, plate));
        // The panel's picture paints its title plate from its fourth row down.
        EXPECT_LE(plate.top + plate.height, panel.top + 3.0f);
        EXPECT_GE(plate.top + plate.height, panel.top);
        EXPECT_GE(plate.left, panel.left);
        EXPECT_LE(plate.left + plate.width, panel.left + panel.width);
    }
    OptionsMenu::getInstance()->onFontChosen(fonts.front());
}

} // namespace
