// Which crew cards each drawing operation draws, and in which order, read from the plan the
// drawing carries out (no display needed).
#include "crew/CharacterManager.h"
#include "crew/CrewDrawPlan.h"
#include "support/CrewFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Element = CrewDrawStep::Element;

// Names each member by its roster index, so expected card lists can be built with range().
void fillRoster(CharacterManager& crew, int count)
{
    crew.crewRoster.clear();
    crew.clearDeploy();
    for (int i = 0; i < count; ++i) {
        crew.crewRoster.add(crewMember(std::to_string(i)));
    }
}

// The cards of every step of one element, in drawing order, as "name" (Layers: "name+" with the
// flash, "name~" greyed).
std::string cardsOf(const std::vector<CrewDrawStep>& steps, Element element)
{
    std::string out;
    for (const CrewDrawStep& step : steps) {
        if (step.element != element) {
            continue;
        }
        // A space goes only between cards, so an element with no steps gives an empty string.
        out += (out.empty() ? "" : " ") + step.card->name() + (step.flash ? "+" : "") + (step.grey ? "~" : "");
    }
    return out;
}

// Joins first to end - 1, so range(16, 20) is "16 17 18 19", the same form cardsOf produces.
std::string range(int first, int end)
{
    std::string out;
    for (int i = first; i < end; ++i) {
        out += (out.empty() ? "" : " ") + std::to_string(i);
    }
    return out;
}

// Keeps only the element order, for tests that check sequence rather than cards.
std::vector<Element> elements(const std::vector<CrewDrawStep>& steps)
{
    std::vector<Element> out;
    for (const CrewDrawStep& step : steps) {
        out.push_back(step.element);
    }
    return out;
}

} // namespace

// page draws sixteen roster cards from the start, cut to a whole number (0.9 gives 0), then every
// seated card in roster order wherever it is, then the held card's marker and picture; a held
// index outside the roster draws no held pass. A seated page card keeps tag and platform but loses
// its name, and a held page card's picture moves to the end while its name stays. Starting at 20
// or 25 of 20 leaves the page empty, yet seated and held cards still draw.
TEST(CrewDrawPlan, PageOfSixteenThenSeatedThenHeld)
{
    const struct {
        const char* what;
        float start;
        std::set<int> seated;
        int held;
        std::string layers;    // every Layers step in order
        std::string names;     // every NameText step
        std::string plates;    // every NameTag step
        std::string heldMark;  // the HeldMarker step
    } cases[] = {
        {"first page", 0, {}, -1, range(0, 16), range(0, 16), range(0, 16), ""},
        {"start truncated", 0.9f, {}, -1, range(0, 16), range(0, 16), range(0, 16), ""},
        {"second page", 16, {}, -1, range(16, 20), range(16, 20), range(16, 20), ""},
        {"past the page: only seated and held", 20, {3}, 5, "3 5", "", "", "5"},
        {"beyond the roster", 25, {}, 2, "2", "", "", "2"},
        {"held out of range", 16, {}, 20, range(16, 20), range(16, 20), range(16, 20), ""},
        {"held negative", 16, {}, -2, range(16, 20), range(16, 20), range(16, 20), ""},
        {"seated page card: picture twice, name left to the seat", 16, {17}, -1, range(16, 20) + " 17", "16 18 19",
         range(16, 20), ""},
        {"seated cards of other pages", 16, {2, 19}, -1, range(16, 20) + " 2 19", "16 17 18", range(16, 20), ""},
        {"held page card drawn last", 16, {}, 17, "16 18 19 17", range(16, 20), range(16, 20), "17"},
        {"held seated card: seated pass and held pass", 0, {18}, 18, range(0, 16) + " 18 18", range(0, 16),
         range(0, 16), "18"},
    };
    CrewWorld world;
    CharacterManager crew;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        fillRoster(crew, 20);
        for (int i : row.seated) {
            crew.crewRoster[static_cast<std::size_t>(i)].seated = true;
        }
        crew.heldIndex = row.held;
        const std::vector<CrewDrawStep> steps = CrewDrawPlan::page(crew, row.start);
        EXPECT_EQ(cardsOf(steps, Element::Layers), row.layers);
        EXPECT_EQ(cardsOf(steps, Element::NameText), row.names);
        EXPECT_EQ(cardsOf(steps, Element::NameTag), row.plates);
        // Platforms are drawn for exactly the cards that get name tags.
        EXPECT_EQ(cardsOf(steps, Element::Platform), row.plates);
        EXPECT_EQ(cardsOf(steps, Element::HeldMarker), row.heldMark);
        if (!row.heldMark.empty()) { // the held card's marker and picture come last
            ASSERT_GE(steps.size(), 2u);
            EXPECT_EQ(steps[steps.size() - 2].element, Element::HeldMarker);
            EXPECT_EQ(steps.back().element, Element::Layers);
        }
    }
}

// With start 1 only card 1 is drawn, as tag, name, platform, focus marker, rank badge, picture;
// the focus marker appears only for a highlighted card.
TEST(CrewDrawPlan, OneCardsElementsInOrder)
{
    CrewWorld world;
    CharacterManager crew;
    fillRoster(crew, 2);
    crew.crewRoster[1].setHighlight(true);
    EXPECT_EQ(elements(CrewDrawPlan::page(crew, 1)),
              (std::vector<Element>{Element::NameTag, Element::NameText, Element::Platform, Element::FocusMarker,
                                    Element::RankBadge, Element::Layers}));
    crew.crewRoster[1].setHighlight(false);
    EXPECT_EQ(cardsOf(CrewDrawPlan::page(crew, 0), Element::FocusMarker), "");
}

// A card flashes only with its own unseen flag, a blink counter below 5 and the manager's unseen
// flag, and page and crewScreen mark it the same way.
TEST(CrewDrawPlan, FlashNeedsAllThreeConditions)
{
    const struct {
        bool unseen;
        int counter;
        bool any;
        bool flashes;
    } cases[] = {
        {true, 0, true, true},   {true, 4, true, true},    {true, 5, true, false}, {true, 25, true, false},
        {false, 0, true, false}, {true, 0, false, false},  {false, 4, false, false},
    };
    CrewWorld world;
    CharacterManager crew;
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.unseen << " " << row.counter << " " << row.any);
        fillRoster(crew, 2);
        crew.crewRoster[1].unseenMementos = row.unseen;
        crew.blinkCounter = row.counter;
        crew.anyUnseenMementos = row.any;
        EXPECT_EQ(crew.flashes(crew.crewRoster[1]), row.flashes);
        EXPECT_EQ(cardsOf(CrewDrawPlan::page(crew, 0), Element::Layers), row.flashes ? "0 1+" : "0 1");
        EXPECT_EQ(cardsOf(CrewDrawPlan::crewScreen(crew), Element::Layers), row.flashes ? "0 1+" : "0 1");
        // Seated and held cards never flash.
        crew.crewRoster[1].seated = true;
        crew.heldIndex = 1;
        // Card 1 is now skipped by the page pass because it is held, then drawn once in the seated
        // pass and once in the held pass, neither with the flash.
        EXPECT_EQ(cardsOf(CrewDrawPlan::page(crew, 0), Element::Layers), "0 1 1");
    }
}

// crewScreen draws the roster then deadCrew, greying the dead, and ignores seated flags and
// heldIndex, so card 1 is drawn once and no held marker appears; the focus marker still follows
// the highlight.
TEST(CrewDrawPlan, CrewScreenShowsTheDeadGreyAndNoHeldCard)
{
    CrewWorld world;
    CharacterManager crew;
    fillRoster(crew, 3);
    crew.deadCrew.add(crewMember("gone")).dead = true;
    crew.crewRoster[1].seated = true; // left over from the deployment screen
    crew.heldIndex = 0;
    crew.crewRoster[2].setHighlight(true);
    const std::vector<CrewDrawStep> steps = CrewDrawPlan::crewScreen(crew);
    EXPECT_EQ(cardsOf(steps, Element::Layers), "0 1 2 gone~");
    EXPECT_EQ(cardsOf(steps, Element::NameText), "0 1 2 gone");
    EXPECT_EQ(cardsOf(steps, Element::FocusMarker), "2");
    EXPECT_EQ(cardsOf(steps, Element::HeldMarker), "");
}

// setup adds nothing while the panel has no character; once filled it puts the details texts and
// traits before the page steps, with role rows third when roles are shown.
TEST(CrewDrawPlan, SetupDrawsTheDetailsBeforeThePage)
{
    CrewWorld world;
    CharacterManager crew;
    fillRoster(crew, 1);
    EXPECT_EQ(CrewDrawPlan::setup(crew, 0), CrewDrawPlan::page(crew, 0)); // an empty panel draws nothing
    crew.fillCharacterDetails(&crew.crewRoster[0], 302.7f, 143.2f, false);
    // fillCharacterDetails cuts the position to whole numbers: 302.7 and 143.2 give 302 and 143.
    EXPECT_EQ(crew.details.position, sf::Vector2f(302, 143));
    std::vector<Element> expected = {Element::DetailsTexts, Element::Traits};
    for (Element element : elements(CrewDrawPlan::page(crew, 0))) {
        expected.push_back(element);
    }
    EXPECT_EQ(elements(CrewDrawPlan::setup(crew, 0)), expected);
    crew.fillCharacterDetails(&crew.crewRoster[0], 307, 105, true);
    const std::vector<CrewDrawStep> withRoles = CrewDrawPlan::setup(crew, 0);
    ASSERT_GE(withRoles.size(), 3u);
    EXPECT_EQ(withRoles[2].element, Element::RoleRows);
    // The screens draw their own panels underneath.
    EXPECT_EQ(cardsOf(withRoles, Element::InfoPanel) + cardsOf(withRoles, Element::ExperiencePanel), "");
    // Clearing resets both the character and the roles flag.
    crew.clearCharacterDetails();
    EXPECT_EQ(crew.details.character, nullptr);
    EXPECT_FALSE(crew.details.showRoles);
}

// mission draws at most eight deployed cards, four elements each, then all their names, then the
// panel only when details are filled: info panel, details texts and traits, plus experience panel
// and role rows when roles are shown. The dead are not greyed, nothing flashes, and no focus or
// held marker is drawn.
TEST(CrewDrawPlan, MissionShowsEightCardsTheirNamesThenThePanel)
{
    const struct {
        int party;
        int held;
        bool showRoles;
        std::string layers;
        std::vector<Element> panel; // the steps after the names
    } cases[] = {
        {3, -1, true, "0 1 2", {}},
        {9, -1, true, range(0, 8), {}},
        {9, 1, true, range(0, 8),
         {Element::InfoPanel, Element::DetailsTexts, Element::Traits, Element::ExperiencePanel, Element::RoleRows}},
        {2, 0, false, "0 1", {Element::InfoPanel, Element::DetailsTexts, Element::Traits}},
    };
    CrewWorld world;
    CharacterManager crew;
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.party << " members, held " << row.held);
        fillRoster(crew, row.party);
        for (int i = 0; i < row.party; ++i) {
            crew.setDeploy(i);
        }
        crew.deployChars[0]->dead = true; // no greying on the mission screen
        crew.deployChars[0]->unseenMementos = true;
        crew.anyUnseenMementos = true; // and no flash
        crew.heldIndex = row.held;
        // The panel comes from the filled details, so a held row fills them for that member and
        // the others clear them.
        if (row.held >= 0) {
            crew.fillCharacterDetails(crew.deployChars[static_cast<std::size_t>(row.held)], 460, 73, row.showRoles);
        } else {
            crew.clearCharacterDetails();
        }
        const std::vector<CrewDrawStep> steps = CrewDrawPlan::mission(crew);
        EXPECT_EQ(cardsOf(steps, Element::Layers), row.layers);
        EXPECT_EQ(cardsOf(steps, Element::NameText), row.layers);
        EXPECT_EQ(cardsOf(steps, Element::FocusMarker) + cardsOf(steps, Element::HeldMarker), "");
        // Four elements of every card, then every name, then the panel.
        const std::size_t shown = static_cast<std::size_t>(std::min(row.party, 8));
        std::vector<Element> expected;
        for (std::size_t i = 0; i < shown; ++i) {
            expected.insert(expected.end(), {Element::NameTag, Element::Platform, Element::RankBadge, Element::Layers});
        }
        expected.insert(expected.end(), shown, Element::NameText);
        expected.insert(expected.end(), row.panel.begin(), row.panel.end());
        EXPECT_EQ(elements(steps), expected);
    }
}
