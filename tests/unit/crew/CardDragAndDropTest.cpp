#include "crew/CardDragAndDrop.h"
#include "crew/CharacterManager.h"
#include "support/CrewFixtures.h"
#include "support/MouseEvents.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class CardDrag : public ::testing::TestWithParam<CardDragAndDrop::Screen> {
protected:
    CardDrag() : board(manager, GetParam())
    {
        manager.crewRoster.clear();
        for (int i = 0; i < 4; ++i) {
            Character& card = manager.crewRoster.add(crewMember("Card " + std::to_string(i)));
            card.homePosition = {41.0f + 57.0f * static_cast<float>(i), 67.0f};
            card.position = card.homePosition;
            card.pictureSize = {40.0f, 48.0f};
        }
        // Two seats 62 apart, as the deployment screen lays them out, and a locked third.
        board.seats = {positionObject({473, 54}, false, false), positionObject({535, 54}, false, false),
                       positionObject({473, 112}, false, true)};
        if (GetParam() == CardDragAndDrop::Screen::Setup) {
            board.seats[2].occupied = true; // the setup screen closes seats past the difficulty
        }
    }

    Character& card(int i) { return manager.crewRoster[static_cast<std::size_t>(i)]; }
    sf::Vector2f centre(int i) { return card(i).position + card(i).pictureSize / 2.0f; }

    void press(sf::Vector2f at) { board.handleEvent(mouseEvent(sf::Event::MouseButtonPressed), at); }
    void release(sf::Vector2f at) { board.handleEvent(mouseEvent(sf::Event::MouseButtonReleased), at); }
    void move(sf::Vector2f at) { board.handleEvent(mouseEvent(sf::Event::MouseMoved), at); }
    // Drags card i so that its picture's top-left corner lands on `corner`, and lets go.
    void dragTo(int i, sf::Vector2f corner)
    {
        press(centre(i));
        move(corner + card(i).pictureSize / 2.0f);
        release(corner + card(i).pictureSize / 2.0f);
        step();
    }
    // A press and release on card i in one frame, then the fixed step.
    void click(int i)
    {
        const sf::Vector2f at = centre(i);
        press(at);
        release(at);
        step();
    }
    void step()
    {
        board.update();
        checkPartyIsTheSeatedCards();
    }

    // The landing party (or the new-game selection) holds exactly the seated cards, and every
    // occupied seat holds a seated card standing on it.
    void checkPartyIsTheSeatedCards()
    {
        std::set<std::string> seated;
        for (const Character& member : manager.crewRoster) {
            if (member.seated) {
                seated.insert(member.name());
            }
        }
        std::multiset<std::string> party;
        if (GetParam() == CardDragAndDrop::Screen::Deployment) {
            for (const Character* member : manager.deployChars) {
                party.insert(member->name());
            }
        } else {
            for (const Character& member : manager.selectedCrew) {
                party.insert(member.name());
            }
        }
        EXPECT_EQ(party, std::multiset<std::string>(seated.begin(), seated.end()));
        for (const positionObject& place : board.seats) {
            if (place.occupied && place.occupant >= 0) {
                EXPECT_TRUE(card(place.occupant).seated);
                EXPECT_EQ(card(place.occupant).position, place.position);
            }
        }
    }

    // Installs the test's clock before the board starts its own clock, and removes it after.
    struct ClockInstall {
        explicit ClockInstall(TimeSource& clock) { Qor::setTimeSource(&clock); }
        ~ClockInstall() { Qor::setTimeSource(nullptr); }
    };

    CrewWorld world;
    ManualTimeSource clock;
    ClockInstall clockInstall{clock};
    CharacterManager manager;
    CardDragAndDrop board;
};

} // namespace

TEST_P(CardDrag, InstantPressAndReleaseInOneFrame)
{
    click(0); // both events arrived before the fixed step
    EXPECT_EQ(board.heldIndex(), -1);
    EXPECT_FALSE(card(0).seated);
    EXPECT_EQ(card(0).position, card(0).homePosition);

    dragTo(0, {473, 54});
    EXPECT_TRUE(card(0).seated);
    EXPECT_EQ(board.seats[0].occupant, 0);
}

TEST_P(CardDrag, ReachIsThirtyTruncated)
{
    const struct {
        sf::Vector2f corner;
        bool seated;
    } cases[] = {
        {{473 + 30.9f, 54}, true}, {{473 - 30.9f, 54 + 30.9f}, true}, {{473 + 31, 54}, false}, {{473, 54 - 31}, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.corner.x) + "," + std::to_string(row.corner.y));
        dragTo(0, row.corner);
        EXPECT_EQ(card(0).seated, row.seated);
        EXPECT_EQ(card(0).position, row.seated ? board.seats[0].position : card(0).homePosition);
        // Back home for the next row.
        clock.advanceMilliseconds(600);
        dragTo(0, card(0).homePosition);
        EXPECT_FALSE(card(0).seated);
        clock.advanceMilliseconds(600);
    }
}

TEST_P(CardDrag, LiftAndDropOnTheSameSeatRejoins)
{
    dragTo(1, {535, 54});
    clock.advanceMilliseconds(600);
    press(centre(1));
    EXPECT_FALSE(board.seats[1].occupied); // lifted
    release(centre(1));
    step();
    EXPECT_TRUE(card(1).seated);
    EXPECT_EQ(board.seats[1].occupant, 1);
}

TEST_P(CardDrag, SwapBetweenSeatsAndDisplaceFromTheGrid)
{
    dragTo(0, {473, 54});
    clock.advanceMilliseconds(600);
    dragTo(1, {535, 54});
    clock.advanceMilliseconds(600);
    // Card 0 from seat A onto seat B: card 1 moves to A and stays.
    dragTo(0, {535, 54});
    EXPECT_EQ(board.seats[1].occupant, 0);
    EXPECT_EQ(board.seats[0].occupant, 1);
    EXPECT_TRUE(card(1).seated);
    EXPECT_EQ(card(1).position, board.seats[0].position);
    clock.advanceMilliseconds(600);
    // Card 2 from the grid onto seat A: card 1 goes home and leaves.
    dragTo(2, {475, 56});
    EXPECT_EQ(board.seats[0].occupant, 2);
    EXPECT_FALSE(card(1).seated);
    EXPECT_EQ(card(1).position, card(1).homePosition);
}

TEST_P(CardDrag, LockedSeatsAreNeverTaken)
{
    dragTo(3, {473, 112});
    EXPECT_NE(board.seats[2].occupant, 3);
    EXPECT_FALSE(card(3).seated);
    // A double click skips the locked seat too.
    clock.advanceMilliseconds(600);
    dragTo(0, {473, 54});
    dragTo(1, {535, 54});
    clock.advanceMilliseconds(600);
    click(2);
    clock.advanceMilliseconds(100);
    click(2);
    EXPECT_NE(board.seats[2].occupant, 2);
}

TEST_P(CardDrag, DoubleClickWithinFiveHundredMilliseconds)
{
    click(0);
    clock.advanceMilliseconds(500);
    press(centre(0));
    EXPECT_EQ(board.heldIndex(), -1); // seated at once: nothing left to release
    EXPECT_TRUE(card(0).seated);
    EXPECT_EQ(board.seats[0].occupant, 0);
    release(centre(0));
    step();

    // A double click on a seated card sends it home.
    clock.advanceMilliseconds(600);
    click(0);
    EXPECT_TRUE(card(0).seated); // a single press and release puts it back on its seat
    clock.advanceMilliseconds(200);
    click(0);
    EXPECT_FALSE(card(0).seated);
    EXPECT_EQ(card(0).position, card(0).homePosition);
}

TEST_P(CardDrag, SlowOrDifferentCardsAreNoDoubleClick)
{
    click(0);
    clock.advanceMilliseconds(501);
    click(0);
    EXPECT_FALSE(card(0).seated);

    clock.advanceMilliseconds(600);
    click(1);
    clock.advanceMilliseconds(100);
    click(2);
    EXPECT_FALSE(card(2).seated);
}

TEST_P(CardDrag, APressOnNothingChangesNothing)
{
    std::vector<std::string> sounds;
    board.playSound = [&](const std::string& name) { sounds.push_back(name); };
    press({5, 5});
    release({5, 5});
    step();
    EXPECT_EQ(board.heldIndex(), -1);
    EXPECT_TRUE(sounds.empty());
    click(0);
    EXPECT_EQ(sounds, (std::vector<std::string>{"character_interact_3.wav", "character_interact_1.wav"}));
}

TEST_P(CardDrag, TheHeldCardIsTheCrewManagersAndALeftOverIndexDragsNothing)
{
    press(centre(1));
    EXPECT_EQ(manager.heldIndex, 1); // the crew's drawing draws this card over the others
    release(centre(1));
    step();
    EXPECT_EQ(manager.heldIndex, -1);

    // The mission screen's hover index left behind names no roster card.
    manager.heldIndex = 7;
    move({100, 100});
    release({100, 100});
    step();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(card(i).position, card(i).homePosition);
    }
    dragTo(2, board.seats[0].position);
    EXPECT_TRUE(card(2).seated);
}

INSTANTIATE_TEST_SUITE_P(Screens, CardDrag,
                         ::testing::Values(CardDragAndDrop::Screen::Deployment, CardDragAndDrop::Screen::Setup),
                         [](const auto& info) {
                             return info.param == CardDragAndDrop::Screen::Deployment ? "Deployment" : "Setup";
                         });
