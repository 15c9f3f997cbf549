// The new-game screen's shuttle without a display: where the seats stand, what a difficulty
// change does to the chosen crew, and the random fill with all, some or no seats free, with
// fewer characters than seats and with none at all.
#include "crew/CardDragAndDrop.h"
#include "crew/CharacterManager.h"
#include "platform/Clock.h"
#include "screens/setup/RandomCrewFill.h"
#include "screens/setup/SetupSeating.h"
#include "support/CrewFixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

// Members are built in declaration order: clock, crew, board from crew, seating from crew and
// board, then randomFill from all three. Each therefore receives objects that already exist.
class SetupShuttle : public ::testing::Test {
protected:
    // Presses a second apart: none of them is a double click.
    SetupShuttle() { Qor::setTimeSource(&clock); }
    // Clears the global time source so it never points at this fixture's clock after the clock is
    // destroyed.
    ~SetupShuttle() override { Qor::setTimeSource(nullptr); }

    // A list of `count` characters laid out four to a row, as the screen lays them out.
    void list(int count)
    {
        // Clears both the roster and the selection, so calling list again inside a loop starts
        // from nothing.
        crew.crewRoster.clear();
        crew.selectedCrew.clear();
        for (int i = 0; i < count; ++i) {
            Character& card = crew.crewRoster.add(crewMember("Member " + std::to_string(i)));
            // Card i goes in column i % 4 and row i / 4. For example, card 5 is at (41 + 57, 67 +
            // 53) = (98, 120).
            card.homePosition = {41.0f + 57.0f * static_cast<float>(i % 4), 67.0f + 53.0f * static_cast<float>(i / 4)};
            card.position = card.homePosition;
            card.pictureSize = {40.0f, 48.0f};
        }
    }

    // The player's way: card i on seat s (through the crew's drag and drop).
    void seatByHand(int card, int seat)
    {
        clock.advanceMilliseconds(1000);
        Character& member = crew.crewRoster[static_cast<std::size_t>(card)];
        // The press lands at the picture's centre, and the same offset is added at the seat. The
        // pointer therefore holds the card at the same spot at press and drop.
        const sf::Vector2f grip = member.pictureSize / 2.0f;
        sf::Event press{};
        press.type = sf::Event::MouseButtonPressed;
        // The event's own coordinates stay zero; handleEvent takes the pointer position as its
        // second argument.
        press.mouseButton = {sf::Mouse::Left, 0, 0};
        board.handleEvent(press, member.position + grip);
        sf::Event move{};
        move.type = sf::Event::MouseMoved;
        board.handleEvent(move, board.seats[static_cast<std::size_t>(seat)].position + grip);
        // Copying the press keeps the left button, and only the type changes.
        sf::Event release = press;
        release.type = sf::Event::MouseButtonReleased;
        board.handleEvent(release, board.seats[static_cast<std::size_t>(seat)].position + grip);
        // update runs before seated is read. A failed ASSERT here ends only this helper, and the
        // calling test goes on.
        board.update();
        ASSERT_TRUE(member.seated) << "card " << card << " on seat " << seat;
    }

    // Every chosen member matches exactly one seated card on an open seat, and every seated card
    // is chosen once.
    void expectSelectionMatchesSeats() const
    {
        std::set<int> seatedCards;
        for (std::size_t i = 0; i < crew.crewRoster.size(); ++i) {
            if (crew.crewRoster[i].seated) {
                seatedCards.insert(static_cast<int>(i));
            }
        }
        std::set<int> occupants;
        for (const positionObject& seat : board.seats) {
            // An occupant of zero or more is the roster index of the card on that seat.
            if (seat.occupant >= 0) {
                EXPECT_FALSE(seat.locked) << "someone sits on a locked seat";
                EXPECT_EQ(crew.crewRoster[static_cast<std::size_t>(seat.occupant)].position, seat.position);
                occupants.insert(seat.occupant);
            }
        }
        EXPECT_EQ(occupants, seatedCards);
        // Sizes are checked first. Then each seated card is counted in the selection with
        // Character's ==, and must appear exactly once.
        ASSERT_EQ(crew.selectedCrew.size(), seatedCards.size());
        for (int index : seatedCards) {
            int copies = 0;
            for (const Character& chosen : crew.selectedCrew) {
                copies += chosen == crew.crewRoster[static_cast<std::size_t>(index)] ? 1 : 0;
            }
            EXPECT_EQ(copies, 1) << "card " << index;
        }
    }

    int occupiedOpenSeats() const
    {
        int count = 0;
        for (const positionObject& seat : board.seats) {
            // layOut marks locked seats as occupied, so they are left out here.
            count += seat.occupied && !seat.locked ? 1 : 0;
        }
        return count;
    }

    ManualTimeSource clock;
    CharacterManager crew;
    CardDragAndDrop board{crew, CardDragAndDrop::Screen::Setup};
    SetupSeating seating{crew, board};
    RandomCrewFill randomFill{crew, board, seating};
};

} // namespace

TEST(SetupSeatGeometry, TheEightSeatsTheirLocksAndTheLockPlates)
{
    struct Row {
        int seat;
        sf::Vector2f position, lock, lockTag;
    };
    const Row rows[] = {
        {0, {473, 54}, {476, 60}, {456, 85}},     {1, {530, 54}, {532, 60}, {513, 85}},
        {2, {473, 105}, {476, 111}, {456, 136}},  {3, {530, 105}, {532, 111}, {513, 136}},
        {4, {473, 156}, {476, 162}, {456, 187}},  {5, {530, 156}, {532, 162}, {513, 187}},
        {6, {473, 207}, {476, 213}, {456, 238}},  {7, {530, 207}, {532, 213}, {513, 238}},
    };
    // Seats sit in two columns (x 473 and 530) with rows 51 apart. Each lock plate is seat + (-17,
    // 31). The lock is seat + (3, 6) on the left and seat + (2, 6) on the right.
    for (const Row& row : rows) {
        EXPECT_EQ(SetupSeating::seatPosition(row.seat), row.position) << "seat " << row.seat;
        EXPECT_EQ(SetupSeating::lockPosition(row.seat), row.lock) << "seat " << row.seat;
        EXPECT_EQ(SetupSeating::lockTagPosition(row.seat), row.lockTag) << "seat " << row.seat;
    }
}

TEST_F(SetupShuttle, EachDifficultyOpensItsSeatsAndLocksTheRest)
{
    list(10);
    for (int seatCount : {8, 6, 4}) {
        seating.layOut(seatCount);
        // There are always eight seats; the seat count only decides which of them are locked.
        ASSERT_EQ(board.seats.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            const positionObject& seat = board.seats[static_cast<std::size_t>(i)];
            EXPECT_EQ(seat.locked, i >= seatCount) << seatCount << " seats, seat " << i;
            // Locked seats are reported as occupied, so no card can be dropped on them.
            EXPECT_EQ(seat.occupied, i >= seatCount) << "a locked seat takes no card";
        }
        EXPECT_EQ(seating.freeSeats(), seatCount);
        // No card is seated yet, so no seat count is filled.
        EXPECT_FALSE(seating.allSeatsFilled(seatCount));
    }
}

TEST_F(SetupShuttle, ChoosingHardSendsHomeExactlyTheMembersOnSeatsThatClose)
{
    list(10);
    seating.layOut(8);
    for (int seat = 0; seat < 8; ++seat) {
        seatByHand(seat, seat);
    }
    ASSERT_EQ(crew.selectedCrew.size(), 8u);
    ASSERT_TRUE(seating.allSeatsFilled(8));

    // Seats 4 to 7 close. Cards 4 to 7 go back to their home positions, and cards 0 to 3 keep
    // seats 0 to 3.
    seating.layOut(4);
    for (int card = 0; card < 8; ++card) {
        const Character& member = crew.crewRoster[static_cast<std::size_t>(card)];
        EXPECT_EQ(member.seated, card < 4) << "card " << card;
        EXPECT_EQ(member.position, card < 4 ? SetupSeating::seatPosition(card) : member.homePosition) << "card " << card;
    }
    EXPECT_EQ(seating.chosenCount(), 4);
    // Six remain: the ten listed minus the four chosen.
    EXPECT_EQ(seating.remainingCount(), 6);
    EXPECT_TRUE(seating.allSeatsFilled(4));
    expectSelectionMatchesSeats();

    // Back to easy: everybody keeps a seat, the four closed ones open again and stay free.
    seating.layOut(8);
    EXPECT_EQ(seating.chosenCount(), 4);
    EXPECT_EQ(seating.freeSeats(), 4);
    EXPECT_FALSE(seating.allSeatsFilled(8));
    expectSelectionMatchesSeats();
}

TEST_F(SetupShuttle, ASwapOnTheSeatsIsKeptByTheNextLayout)
{
    list(6);
    seating.layOut(6);
    seatByHand(0, 0);
    // Card 1 starts on seat 4, so the trade below sends card 0 there.
    seatByHand(1, 4);
    // Card 1 dropped on seat 0 trades places with card 0.
    Character& moved = crew.crewRoster[1];
    sf::Event press{};
    press.type = sf::Event::MouseButtonPressed;
    press.mouseButton = {sf::Mouse::Left, 0, 0};
    clock.advanceMilliseconds(1000);
    board.handleEvent(press, moved.position + moved.pictureSize / 2.0f);
    sf::Event release = press;
    release.type = sf::Event::MouseButtonReleased;
    sf::Event move{};
    move.type = sf::Event::MouseMoved;
    board.handleEvent(move, board.seats[0].position + moved.pictureSize / 2.0f);
    board.handleEvent(release, board.seats[0].position + moved.pictureSize / 2.0f);
    board.update();
    // Card 0 now stands on seat 4, where card 1 came from.
    ASSERT_EQ(crew.crewRoster[0].position, SetupSeating::seatPosition(4));

    seating.layOut(4); // seat 4 closes: card 0, now there, goes home; card 1 stays on seat 0
    EXPECT_FALSE(crew.crewRoster[0].seated);
    EXPECT_TRUE(crew.crewRoster[1].seated);
    EXPECT_EQ(crew.crewRoster[1].position, SetupSeating::seatPosition(0));
    expectSelectionMatchesSeats();
}

TEST_F(SetupShuttle, RandomCrewFillsOnlyTheFreeOpenSeatsWithCardsNotYetSeated)
{
    struct Case {
        const char* name;
        int listed;
        int seatCount;
        int seatedByHand; // on seats 0, 1, ...
        int expectFilled;
        int expectChosen;
    };
    // When every open seat is already taken, fill draws them all again. So it reports six filled
    // even with six seated by hand.
    const Case cases[] = {
        {"all six free", 20, 6, 0, 6, 6},
        {"two of six taken", 20, 6, 2, 4, 6},
        {"every seat taken: all drawn again", 20, 6, 6, 6, 6},
        {"hard fills four, never the locked ones", 20, 4, 0, 4, 4},
        {"easy with exactly eight listed", 8, 8, 0, 8, 8},
        {"fewer characters than seats", 3, 8, 0, 3, 3},
        {"fewer, some already seated", 5, 8, 2, 3, 5},
        {"nobody listed", 0, 6, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list(c.listed);
        seating.layOut(c.seatCount);
        for (int i = 0; i < c.seatedByHand; ++i) {
            seatByHand(i, i);
        }
        std::set<int> seatedBefore;
        for (int i = 0; i < c.seatedByHand; ++i) {
            seatedBefore.insert(i);
        }
        // A fresh generator with a fixed seed in each case keeps the draws repeatable.
        std::mt19937 rng(7);
        EXPECT_EQ(randomFill.fill(rng, c.seatCount), c.expectFilled);
        EXPECT_EQ(seating.chosenCount(), c.expectChosen);
        EXPECT_EQ(occupiedOpenSeats(), c.expectChosen);
        // With 3 listed and 8 seats, only 3 can be chosen, so the seats are not all filled.
        EXPECT_EQ(seating.allSeatsFilled(c.seatCount), c.expectChosen == c.seatCount);
        // Seats from the seat count upward are locked and must stay empty.
        for (std::size_t s = static_cast<std::size_t>(c.seatCount); s < board.seats.size(); ++s) {
            EXPECT_EQ(board.seats[s].occupant, -1) << "locked seat " << s;
        }
        // When every open seat was seated by hand, fill redraws all of them. Hand-seated members
        // are then not expected to keep their places.
        if (c.seatedByHand < c.seatCount) {
            for (int kept : seatedBefore) {
                EXPECT_EQ(crew.crewRoster[static_cast<std::size_t>(kept)].position, SetupSeating::seatPosition(kept))
                    << "a member seated by hand keeps the seat";
            }
        }
        expectSelectionMatchesSeats();
    }
}

TEST_F(SetupShuttle, TheDrawsAreThoseOfTheRejectingDrawWhileEnoughCardsRemain)
{
    list(12);
    seating.layOut(6);
    // Card 5 holds seat 2, so fill draws only for seats 0, 1, 3, 4 and 5, in that order.
    seatByHand(5, 2);
    std::mt19937 rng(99);
    std::mt19937 expected(99);
    randomFill.fill(rng, 6);

    std::set<int> taken{5};
    for (int seat : {0, 1, 3, 4, 5}) {
        int index = 0;
        do {
            // Each draw is the generator's value mod 12, redrawn while it names a card already
            // taken. With 12 cards and 6 seats there are always enough cards to draw.
            index = static_cast<int>(expected() % 12u);
        } while (taken.count(index) != 0);
        taken.insert(index);
        EXPECT_EQ(board.seats[static_cast<std::size_t>(seat)].occupant, index) << "seat " << seat;
    }
    // One more value from each generator must match, so fill consumed exactly as many values as
    // the reference loop.
    EXPECT_EQ(rng(), expected()) << "no draw more, no draw less";
}

TEST_F(SetupShuttle, TheCardInThePlayersHandIsNeverDrawn)
{
    list(4);
    seating.layOut(4);
    crew.heldIndex = 2;
    std::mt19937 rng(3);
    // With four cards and card 2 held, only three can be drawn for the four seats.
    EXPECT_EQ(randomFill.fill(rng, 4), 3);
    EXPECT_FALSE(crew.crewRoster[2].seated);
    // Set back to -1, the value the test uses for no card in hand.
    crew.heldIndex = -1;
}
