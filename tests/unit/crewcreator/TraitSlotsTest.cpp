/*
 * Checks the crew creator's trait rules: the species read from a portrait file name, the option
 * tables and their opposites, and the four slots whose choices push other slots off repeats and
 * opposites. It also checks the random trait and attribute draws. slotsShowing puts a species'
 * slots on named entries, and hasConflict reports any two slots holding the same entry or a pair
 * of opposites. Each test sets a state, makes one change through applySpecies, select, selectText
 * or randomize, and judges the result.
 */
#include "crewcreator/RandomAttributes.h"
#include "crewcreator/TraitSlots.h"
#include "crewcreator/TraitTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Items = std::array<std::string, 4>;

// Gives the entry's position, or -1 when it is absent, which slotsShowing reports as a failure.
int indexOf(const std::vector<std::string>& list, const std::string& item)
{
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// The slots of a species showing the given entries, as they stand before a change (no rule run).
TraitSlots slotsShowing(const std::string& species, const Items& items)
{
    // Slots 1 and 3 use the species' lists, slot 2 the positive traits and slot 4 the negative
    // traits.
    const SpeciesSlotLists lists = slotListsForSpecies(species);
    const std::array<const std::vector<std::string>*, 4> slotLists = {lists.slot1, &positiveTraits(), lists.slot3,
                                                                      &negativeTraits()};
    TraitSlots slots;
    for (int slot = 1; slot <= 4; ++slot) {
        const int index = indexOf(*slotLists[slot - 1], items[slot - 1]);
        EXPECT_GE(index, 0) << items[slot - 1];
        // Slot numbers run from 1 to 4, while the arrays are indexed from 0.
        slots.fill(slot, *slotLists[slot - 1], index);
    }
    return slots;
}

// Every ordered pair of slots is visited, so an opposite listed under only one of its two traits
// would still be found.
bool hasConflict(const TraitSlots& slots)
{
    const Items items = slots.selectedItems();
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            if (a == b) {
                continue;
            }
            if (items[a] == items[b]) {
                return true;
            }
            const auto opposites = oppositeTraits().find(items[a]);
            if (opposites != oppositeTraits().end() &&
                std::count(opposites->second.begin(), opposites->second.end(), items[b]) > 0) {
                return true;
            }
        }
    }
    return false;
}

// "crew_cy_ceph.png" gives Cygen although it also holds "ceph", so the markers are tried in order.
// "Tux_lark.png" and "crew_CY.png" fall back to Human, so matching is case sensitive.
TEST(SpeciesFromFileName, MarkersAreTestedInOrderAndCaseSensitively)
{
    const std::map<std::string, std::string> cases = {
        {"crew_cy_ceph.png", "Cygen"},     {"crew_cy1.png", "Cygen"},   {"deep_ceph.png", "Cephalopod"},
        {"tux_lark.png", "Avian"},         {"lark_tux.png", "Avian"},   {"Tux_lark.png", "Human"},
        {"crew_CY.png", "Human"},          {"captain.png", "Human"},    {"", "Human"},
    };
    for (const auto& [file, species] : cases) {
        EXPECT_EQ(speciesForFileName(file), species) << file;
    }
}

TEST(OptionTables, HaveTheirSizesAndSymmetricOpposites)
{
    EXPECT_EQ(careerChoices().size(), 9u);
    EXPECT_EQ(positiveTraits().size(), 12u);
    EXPECT_EQ(negativeTraits().size(), 12u);
    EXPECT_EQ(pronounChoices().size(), 4u);
    EXPECT_EQ(pronounChoices()[0], "He/Him/His");
    EXPECT_EQ(pronounChoices()[1], "She/Her/Hers");
    EXPECT_EQ(oppositeTraits().size(), 11u);
    for (const auto& [trait, opposites] : oppositeTraits()) {
        for (const std::string& opposite : opposites) {
            const auto back = oppositeTraits().find(opposite);
            ASSERT_NE(back, oppositeTraits().end()) << opposite;
            // Each opposite lists its trait back exactly once, so the table is symmetric.
            EXPECT_EQ(std::count(back->second.begin(), back->second.end(), trait), 1) << trait;
        }
    }
}

TEST(SpeciesRule, ANewSpeciesRebuildsSlotsOneAndThree)
{
    struct Case {
        const char* species;
        Items before;
        Items after;
    };
    // Every case starts from Human slots. The new species rebuilds the lists of slots 1 and 3, and
    // slots 2 and 4 keep their entries unless a conflict moves them.
    const std::vector<Case> cases = {
        {"Human", {"Farmer", "Lucky", "Empathic", "Stubborn"}, {"Mechanic", "Lucky", "Observant", "Stubborn"}},
        {"Cygen", {"Farmer", "Lucky", "Empathic", "Stubborn"}, {"Mechanic", "Lucky", "Distracted", "Stubborn"}},
        // Slot 3 takes "Observant": the rule moves slot 1 off it.
        {"Cephalopod", {"Farmer", "Lucky", "Empathic", "Stubborn"}, {"Lucky", "Empathic", "Observant", "Stubborn"}},
        // A Human slot 3 on "Observant" pushes the Distracted of slot 4 back (first entry → second).
        {"Human", {"Farmer", "Lucky", "Empathic", "Distracted"}, {"Mechanic", "Lucky", "Observant", "Stubborn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.species);
        TraitSlots slots = slotsShowing("Human", c.before);
        slots.applySpecies(c.species);
        EXPECT_EQ(slots.options(1), *slotListsForSpecies(c.species).slot1);
        EXPECT_EQ(slots.options(3), *slotListsForSpecies(c.species).slot3);
        EXPECT_EQ(slots.selectedItems(), c.after);
    }
}

// A state, a slot numbered 1 to 4, the entry chosen there by its text, and the state expected once
// the rules have run.
struct ChoiceCase {
    const char* label;
    const char* species;
    Items before;
    int slot;
    const char* chosen;
    Items after;
};

class ExclusionRule : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ExclusionRule, MovesTheOtherSlotsAsStated)
{
    const ChoiceCase& c = GetParam();
    TraitSlots slots = slotsShowing(c.species, c.before);
    // selectText returns true only when the text is found in that slot's list.
    ASSERT_TRUE(slots.selectText(c.slot, c.chosen));
    EXPECT_EQ(slots.selectedItems(), c.after);
}

// Each row names the rule it shows. For example, choosing Weak in slot 4 moves an opposite in slot
// 2 back one entry, from Tough to Stealthy. In the cascade row the move of another slot lands on
// the chosen slot again, and slot 4 ends on Reckless.
INSTANTIATE_TEST_SUITE_P(
    Examples, ExclusionRule,
    ::testing::Values(
        ChoiceCase{"observant_pushes_distracted_to_stubborn", "Human", {"Mechanic", "Lucky", "Empathic", "Distracted"},
                   2, "Observant", {"Mechanic", "Observant", "Empathic", "Stubborn"}},
        ChoiceCase{"weak_pushes_tough_back_to_stealthy", "Human", {"Mechanic", "Tough", "Lucky", "Stubborn"}, 4, "Weak",
                   {"Mechanic", "Stealthy", "Lucky", "Weak"}},
        ChoiceCase{"weak_pushes_strong_back_to_abstemious", "Human", {"Mechanic", "Strong", "Lucky", "Stubborn"}, 4,
                   "Weak", {"Mechanic", "Abstemious", "Lucky", "Weak"}},
        ChoiceCase{"a_repeat_of_the_last_entry_steps_back", "Human", {"Mechanic", "Genial", "Lucky", "Stubborn"}, 3,
                   "Genial", {"Mechanic", "Confident", "Genial", "Stubborn"}},
        ChoiceCase{"opposites_move_before_repeats", "Human", {"Mechanic", "Lucky", "Strong", "Weak"}, 2, "Strong",
                   {"Mechanic", "Strong", "Stealthy", "Gluttonous"}},
        ChoiceCase{"a_cascade_can_move_the_slot_that_started_it", "Human",
                   {"Mechanic", "Abstemious", "Cautious", "Stubborn"}, 4, "Gluttonous",
                   {"Mechanic", "Empathic", "Abstemious", "Reckless"}},
        ChoiceCase{"a_choice_without_conflict_moves_nothing", "Cygen", {"Soldier", "Polite", "Loner", "Violent"}, 1,
                   "Surgeon", {"Surgeon", "Polite", "Loner", "Violent"}},
        ChoiceCase{"the_selected_slot_itself_is_not_visited", "Human", {"Mechanic", "Lucky", "Empathic", "Stubborn"},
                   2, "Lucky", {"Mechanic", "Lucky", "Empathic", "Stubborn"}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.label); });

// From any Human or Cygen state without repeats or opposites, any one choice ends after at most
// eight selections with a state that again has none.
TEST(ExclusionRule, EverySingleChoiceFromACleanStateEndsCleanWithinEightSelections)
{
    // Only Human and Cygen, whose lists cannot feed the endless positive cascade that the next
    // test covers.
    for (const std::string species : {"Human", "Cygen"}) {
        SCOPED_TRACE(species);
        const SpeciesSlotLists lists = slotListsForSpecies(species);
        const std::array<const std::vector<std::string>*, 4> slotLists = {lists.slot1, &positiveTraits(), lists.slot3,
                                                                          &negativeTraits()};
        int cleanStates = 0;
        int worst = 0;
        // Every start state of the four lists is tried. States with a conflict are skipped, and
        // from each clean one every choice in every slot is made.
        for (std::size_t a = 0; a < slotLists[0]->size(); ++a) {
            for (std::size_t b = 0; b < slotLists[1]->size(); ++b) {
                for (std::size_t c = 0; c < slotLists[2]->size(); ++c) {
                    for (std::size_t d = 0; d < slotLists[3]->size(); ++d) {
                        const std::array<std::size_t, 4> start = {a, b, c, d};
                        TraitSlots base;
                        for (int slot = 1; slot <= 4; ++slot) {
                            base.fill(slot, *slotLists[slot - 1], static_cast<int>(start[slot - 1]));
                        }
                        if (hasConflict(base)) {
                            continue;
                        }
                        ++cleanStates;
                        for (int slot = 1; slot <= 4; ++slot) {
                            for (std::size_t choice = 0; choice < slotLists[slot - 1]->size(); ++choice) {
                                // The copy makes each choice start from the same base.
                                TraitSlots slots = base;
                                slots.select(slot, static_cast<int>(choice));
                                ASSERT_FALSE(hasConflict(slots));
                                // selectionsInLastChange counts the selections of the last change,
                                // the chosen one included.
                                worst = std::max(worst, slots.selectionsInLastChange());
                            }
                        }
                    }
                }
            }
        }
        // More than 1000 clean states guards against the loop testing almost nothing.
        EXPECT_GT(cleanStates, 1000);
        EXPECT_LE(worst, 8);
    }
}

// Three slots on the positive list: two holding the last two entries and the third set to either
// push each other back and forth for ever under the two step rules alone. The change must end,
// clean.
TEST(ExclusionRule, TheEndlessPositiveCascadeEndsWithoutConflicts)
{
    // In each case two slots hold Confident and Genial, and the chosen slot is set to one of them.
    const std::vector<std::pair<Items, std::pair<int, const char*>>> cases = {
        {{"Confident", "Genial", "Lucky", "Stubborn"}, {3, "Confident"}},
        {{"Confident", "Genial", "Lucky", "Stubborn"}, {3, "Genial"}},
        {{"Lucky", "Confident", "Genial", "Stubborn"}, {1, "Genial"}},
        {{"Genial", "Lucky", "Confident", "Stubborn"}, {2, "Confident"}},
    };
    for (const std::string species : {"Cephalopod", "Avian"}) {
        for (const auto& [before, choice] : cases) {
            TraitSlots slots = slotsShowing(species, before);
            ASSERT_TRUE(slots.selectText(choice.first, choice.second));
            EXPECT_FALSE(hasConflict(slots)) << species << " " << choice.second;
            // The budget was what ended it: the two step rules alone would not have come to rest.
            EXPECT_EQ(slots.selectionsInLastChange(), TraitSlots::moveBudget + 1);
        }
    }
}

TEST(RandomTraits, DrawsOncePerSlotAndAlwaysEndsClean)
{
    for (const std::string species : {"Human", "Cygen", "Cephalopod", "Avian"}) {
        for (std::uint32_t seed = 0; seed < 3000; ++seed) {
            // Start from a state holding a repeat and an opposite.
            TraitSlots slots = slotsShowing("Human", {"Mechanic", "Strong", "Strong", "Weak"});
            slots.applySpecies(species);
            std::mt19937 rng(seed);
            // An engine that skips exactly four draws must end in the same state, so randomize
            // draws once per slot however many moves follow.
            std::mt19937 expected(seed);
            slots.randomize(rng);
            expected.discard(4);
            ASSERT_EQ(rng, expected);
            ASSERT_FALSE(hasConflict(slots)) << species << " seed " << seed;
        }
    }
}

// A slot without options shows "-*-".
TEST(TraitSlots, EmptySlotsShowNoSelectionAndIgnoreOutOfRangeChoices)
{
    TraitSlots slots;
    EXPECT_EQ(slots.selectedItem(3), "-*-");
    std::mt19937 rng(1);
    slots.randomize(rng); // no options anywhere: nothing drawn, nothing selected
    EXPECT_EQ(slots.selectedItems(), (Items{"-*-", "-*-", "-*-", "-*-"}));
    slots.setList(2, positiveTraits());
    // 12 is one past the last of the 12 positive traits. It, -1 and slot 5 are ignored, leaving
    // the entry setList gave.
    slots.select(2, 12);
    slots.select(2, -1);
    slots.select(5, 0);
    EXPECT_EQ(slots.selectedItem(2), "Observant");
    // "Violent" is not on the positive list, so it is refused.
    EXPECT_FALSE(slots.selectText(2, "Violent"));
    // Text is matched without regard to case, and the slot shows the list's spelling.
    EXPECT_TRUE(slots.selectText(2, "gENIAL"));
    EXPECT_EQ(slots.selectedItem(2), "Genial");
}

// From the formula at the next test, each value is min(r % 10 + 3, 9): 3 to 8 each take one
// residue of ten, and 9 takes residues 6 to 9, so it comes up four times in ten. 30000 draws of
// three values give 90000.
TEST(RandomAttributes, StayBetweenThreeAndNineWithNineFourTimesAsOften)
{
    std::mt19937 rng(1234);
    std::map<int, int> counts;
    for (int i = 0; i < 30000; ++i) {
        const AttributeValues values = randomAttributes(rng);
        for (const int value : {values.social, values.physical, values.mental}) {
            ASSERT_GE(value, 3);
            ASSERT_LE(value, 9);
            ++counts[value];
        }
        EXPECT_EQ(values.total(), values.social + values.physical + values.mental);
    }
    for (int value = 3; value <= 8; ++value) {
        EXPECT_NEAR(counts[value] / 90000.0, 0.1, 0.01) << value;
    }
    EXPECT_NEAR(counts[9] / 90000.0, 0.4, 0.01);
}

TEST(RandomAttributes, DrawSocialThenPhysicalThenMental)
{
    std::mt19937 rng(77);
    std::mt19937 copy(77);
    const AttributeValues values = randomAttributes(rng);
    // The expected value per draw; calling it three times in order checks social, then physical,
    // then mental.
    const auto expected = [&copy]() { return std::min(static_cast<int>(copy() % 10 + 3), 9); };
    EXPECT_EQ(values.social, expected());
    EXPECT_EQ(values.physical, expected());
    EXPECT_EQ(values.mental, expected());
}

} // namespace
