// What the missions reported joins a stored profile without losing what it already held.
#include "voyage/VoyageProfileValues.h"

#include <json/reader.h>
#include <json/writer.h>

#include <gtest/gtest.h>

namespace {

Json::Value parse(const std::string& text)
{
    Json::Value value;
    EXPECT_TRUE(Json::Reader().parse(text, value)) << text;
    return value;
}

std::string compact(const Json::Value& value)
{
    std::string text = Json::FastWriter().write(value);
    text.pop_back(); // its line end
    return text;
}

TEST(VoyageProfileValuesTest, ReportedNamesJoinTheStoredListsOnceAfterTheirNames)
{
    VoyageProfileValues reported;
    reported.addPlanet("Drake 77");
    reported.addPlanet("Beacon");
    reported.addPlanet("null"); // a mission without a name
    reported.addSurvivingCrew("Mira Sol");
    reported.addResearch("dovir_blackhole_research_0");

    const struct {
        const char* name;
        const char* stored;
        const char* expected;
    } cases[] = {
        {"nothing stored", "{}",
         R"({"AllAliveEndingMembers":["Mira Sol"],"AllResearch":["dovir_blackhole_research_0"],)"
         R"("TotalVisitedPlanets":["Beacon","Drake 77"]})"},
        {"names already held are not repeated, other members stay",
         R"({"TotalJumpsMade":4,"TotalVisitedPlanets":["Drake 77","Old"],"unlockedAchievements":["x"]})",
         R"({"AllAliveEndingMembers":["Mira Sol"],"AllResearch":["dovir_blackhole_research_0"],"TotalJumpsMade":4,)"
         R"("TotalVisitedPlanets":["Drake 77","Old","Beacon"],"unlockedAchievements":["x"]})"},
        {"a list stored in another form is left alone", R"({"AllResearch":"broken"})",
         R"({"AllAliveEndingMembers":["Mira Sol"],"AllResearch":"broken","TotalVisitedPlanets":["Beacon","Drake 77"]})"},
    };
    for (const auto& c : cases) {
        Json::Value profile = parse(c.stored);
        reported.addTo(profile);
        EXPECT_EQ(compact(profile), c.expected) << c.name;
    }

    Json::Value untouched = parse(R"({"TotalFoodUsed":2})");
    VoyageProfileValues().addTo(untouched);
    EXPECT_EQ(compact(untouched), R"({"TotalFoodUsed":2})") << "no empty lists are written";
}

} // namespace
