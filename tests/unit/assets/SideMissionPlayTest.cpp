#include "support/MissionPlayChecks.h"

#include <gtest/gtest.h>

namespace {

// The table closes the file, so that rows are only ever appended.
const std::vector<MissionCase>& sideCases();

class SideMissionPlayTest : public MissionPlayTest {};

TEST_P(SideMissionPlayTest, EveryPathEndsAndKeepsTheRules) { playEveryPath(); }

INSTANTIATE_TEST_SUITE_P(Campaign, SideMissionPlayTest, ::testing::ValuesIn(sideCases()), missionCaseName);

// One row per side mission, in the story bible's order.
const std::vector<MissionCase>& sideCases()
{
    static const std::vector<MissionCase> cases = {
        {"side_event_horizon", {"Scientist", "Observant", "Distracted", "Athlete", "Strong", "Weak"},
         {"dovir_blackhole_research_0", "dovir_blackhole_research_1"},
         {"dovir_blackhole_research_0", "dovir_blackhole_research_1"}, {}, {"Vudara Doviz", "Ilse Cordane"}, {},
         {"horizon_photograph"}},
    };
    return cases;
}

} // namespace
