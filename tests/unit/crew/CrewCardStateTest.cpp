// The crew manager's state behind the cards on screen: the unseen-memento flash, the mission
// hover that fills the details panel, and the focus highlight.
#include "crew/CharacterManager.h"
#include "crew/CrewLayout.h"
#include "crew/DetailsTextColours.h"
#include "core/Colours.h"
#include "settings/SettingsStore.h"
#include "support/CrewFixtures.h"
#include "support/SettingsFakes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

// advanceBlink counts blinkCounter up and sets it back to 0 once the next value would pass five
// periods, so with blinkPeriod 5 it runs 0 to 25; flashes holds only for counters 0 to 4 and needs
// both the member's and the manager's unseen flags, which is why both are raised first.
TEST(CrewCardState, FlashCycleRunsTwentySixStepsAndShowsInTheFirstFive)
{
    CrewWorld world;
    CharacterManager crew;
    EXPECT_EQ(crew.blinkCounter, 0);
    EXPECT_EQ(crew.blinkPeriod, 5);
    EXPECT_FALSE(crew.anyUnseenMementos);
    crew.crewRoster.add(crewMember("Ilse")).unseenMementos = true;
    crew.anyUnseenMementos = true;

    std::vector<int> counters;
    int flashing = 0;
    // Three full cycles of 26 steps, so the counter recorded at step i must be i mod 26.
    for (int step = 0; step < 26 * 3; ++step) {
        flashing += crew.flashes(crew.crewRoster[0]) ? 1 : 0;
        counters.push_back(crew.blinkCounter);
        crew.advanceBlink();
    }
    EXPECT_EQ(flashing, 5 * 3); // 250 ms in every 1.3 s
    for (std::size_t i = 0; i < counters.size(); ++i) {
        EXPECT_EQ(counters[i], static_cast<int>(i % 26)) << "step " << i;
    }
    // Another period keeps the same rule: back to 0 once above five periods.
    crew.blinkPeriod = 2;
    // With period 2, five periods is 10, so advancing past 10 resets to 0.
    crew.blinkCounter = 10;
    crew.advanceBlink();
    EXPECT_EQ(crew.blinkCounter, 0);
}

// refreshUnseenMementos recomputes the manager flag from crewRoster alone, overwriting a stale
// true or false; each row adds one dead member whose flag must be ignored.
TEST(CrewCardState, AnyUnseenMementosFollowsTheRoster)
{
    const struct {
        std::vector<bool> unseen;
        bool deadUnseen;
        bool before;
        bool after;
    } cases[] = {
        {{}, false, true, false},
        {{false, false}, false, true, false},
        {{false, true}, false, false, true},
        {{true, true}, false, false, true},
        {{false}, true, true, false}, // only the roster counts
    };
    CrewWorld world;
    CharacterManager crew;
    for (const auto& row : cases) {
        crew.crewRoster.clear();
        crew.deadCrew.clear();
        for (bool unseen : row.unseen) {
            crew.crewRoster.add(crewMember("M")).unseenMementos = unseen;
        }
        crew.deadCrew.add(crewMember("Gone")).unseenMementos = row.deadUnseen;
        crew.anyUnseenMementos = row.before;
        crew.refreshUnseenMementos();
        EXPECT_EQ(crew.anyUnseenMementos, row.after) << row.unseen.size() << " members";
    }
}

// Only the first eight deployed members can be hovered: a hit sets heldIndex, points the details
// panel at that member with roles shown and places it where CrewLayout::hoverPanel puts it for the
// same point and argument; a miss, on the ninth card's place or empty space, clears both.
TEST(CrewCardState, MissionHoverFillsThePanelOfTheFirstEightOnly)
{
    CrewWorld world;
    CharacterManager crew;
    crew.crewRoster.clear();
    for (int i = 0; i < 9; ++i) {
        crew.crewRoster.add(crewMember("M" + std::to_string(i))).pictureSize = {40, 48};
        crew.setDeploy(i);
    }
    // Lays out the deployed cards so the hover points below can be taken from their positions.
    CrewLayout::setPositionInMission(crew, 536, 15);

    const sf::Vector2f onSecond = crew.deployChars[1]->position + sf::Vector2f(5, 5);
    crew.hoverInMission(onSecond, 40);
    EXPECT_EQ(crew.heldIndex, 1);
    EXPECT_EQ(crew.details.character, crew.deployChars[1]);
    EXPECT_TRUE(crew.details.showRoles);
    EXPECT_EQ(crew.details.position, CrewLayout::hoverPanel(onSecond, 40).details);

    // The ninth member is not drawn, so pointing at its place shows nothing.
    crew.hoverInMission(crew.deployChars[8]->position + sf::Vector2f(5, 5), 40);
    EXPECT_EQ(crew.heldIndex, -1);
    EXPECT_EQ(crew.details.character, nullptr);

    crew.hoverInMission(onSecond, 40);
    crew.hoverInMission({10, 10}, 40);
    EXPECT_EQ(crew.heldIndex, -1);
    EXPECT_EQ(crew.details.character, nullptr);
}

// The focus highlight is dropped by copy construction and copy assignment, while the rest of the
// record, such as the name, is copied.
TEST(CrewCardState, CopiesStartWithoutTheFocusHighlight)
{
    Character shown = crewMember("Ilse");
    shown.setHighlight(true);
    const Character copy = shown;
    EXPECT_TRUE(shown.highlighted());
    EXPECT_FALSE(copy.highlighted());
    Character assigned = crewMember("Oren");
    assigned = shown;
    EXPECT_FALSE(assigned.highlighted());
    EXPECT_EQ(assigned.name(), "Ilse");
}

// activeTextMode reads the active SettingsStore: with none it is 0, modes 0 to 2 pass through and
// a negative mode gives 0; the history colour is Qor::AMBER for mode 1 and green otherwise.
TEST(CrewCardState, HistoryColourFollowsTheTextMode)
{
    TempFolder folder;
    SettingsStore store(FakeVideoModes::fullHd(), std::make_unique<FakeVolumes>(),
                        (folder.path() / "options.json").string());
    // The global active store is saved here and put back at the end so later tests see it
    // unchanged.
    SettingsStore* before = SettingsStore::getActive();
    SettingsStore::setActive(nullptr);
    EXPECT_EQ(DetailsTextColours::activeTextMode(), 0); // no settings yet
    SettingsStore::setActive(&store);
    const struct {
        int textMode;
        int active;
        sf::Color history;
    } cases[] = {
        {0, 0, sf::Color::Green}, {1, 1, Qor::AMBER}, {2, 2, sf::Color::Green}, {-3, 0, sf::Color::Green},
    };
    for (const auto& row : cases) {
        store.textMode = row.textMode;
        EXPECT_EQ(DetailsTextColours::activeTextMode(), row.active) << row.textMode;
        EXPECT_EQ(DetailsTextColours::history(DetailsTextColours::activeTextMode()), row.history) << row.textMode;
    }
    SettingsStore::setActive(before);
}
