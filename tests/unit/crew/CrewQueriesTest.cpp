/*
 * Checks CharacterManager's queries about the landing party by crew number: names and pronouns,
 * attribute aggregates, role holders, seeded random picks, traits and mementos. Each test fills
 * the party with deployAll from fixture members. It then marks some members dead or edits them
 * directly in crewRoster, and the answers by crew number reflect those edits. The fixture also
 * holds a CrewWorld for asset files and RecordingCrewReports, which supplies the jump number and
 * records the mementos given.
 */
#include "crew/CharacterManager.h"
#include "support/CrewFixtures.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class CrewQueries : public ::testing::Test {
protected:
    CrewWorld world;
    RecordingCrewReports reports;
    CharacterManager manager;
};

// Takes the member by value and returns the coloured copy, so it can wrap crewMember(...) inline.
Character coloured(Character member, sf::Color colour)
{
    member.color = colour;
    return member;
}

} // namespace

TEST_F(CrewQueries, InvalidCrewNumbersWarnWithTheirExactLines)
{
    deployAll(manager, {crewMember("Ada"), crewMember("Bo")});
    // The party size appears in the first warning form.
    const std::string size = std::to_string(manager.deployChars.size());
    struct Row {
        const char* member;
        std::function<std::string(int)> call; // the answer as text
        std::string answer;
        bool countedWarning; // warning 1 (with the party size) or warning 2 (the id only)
    };
    const Row rows[] = {
        {"getCharDetail", [&](int n) { return manager.getCharDetail(n, "name"); }, "", true},
        {"getCharColoredName", [&](int n) { return manager.getCharColoredName(n); }, "", true},
        {"getCharName", [&](int n) { return manager.getCharName(n); }, "", true},
        {"getNominativePronoun", [&](int n) { return manager.getNominativePronoun(n); }, "", true},
        {"getObliquePronoun", [&](int n) { return manager.getObliquePronoun(n); }, "", true},
        {"getPossesivePronoun", [&](int n) { return manager.getPossesivePronoun(n); }, "", true},
        {"getCharAttr", [&](int n) { return std::to_string(manager.getCharAttr(n, "social")); }, "-1", true},
        {"getGender", [&](int n) { return manager.getGender(n); }, "", false},
        {"getCharTrait", [&](int n) { return std::to_string(manager.getCharTrait(n, "")); }, "0", false},
        {"giveMemento", [&](int n) { manager.giveMemento(n, "death"); return std::string(); }, "", false},
        {"hasMemento", [&](int n) { return std::to_string(manager.hasMemento(n, "death")); }, "0", false},
    };
    for (const Row& row : rows) {
        // For a party of two, -1 falls below the range and 2 falls just past its end.
        for (int number : {-1, 2}) {
            SCOPED_TRACE(std::string(row.member) + " " + std::to_string(number));
            LogCapture log;
            EXPECT_EQ(row.call(number), row.answer);
            // There are two warning forms: one names the party size and the requested number, the
            // other only the id. countedWarning says which form each query uses.
            const std::string line =
                row.countedWarning
                    ? "Warning: CharacterManager::" + std::string(row.member) +
                          ", couldn't find the charNumber! We had deployCharSizeOf:" + size +
                          " Requested char Number: " + std::to_string(number)
                    : "Warning: CharacterManager::" + std::string(row.member) +
                          ", Couldn't find character with id of: " + std::to_string(number);
            EXPECT_EQ(log.count(line), 1);
        }
    }
    // Out-of-range numbers count as not alive, and the failed giveMemento reported nothing.
    EXPECT_FALSE(manager.crewIsAlive(-1));
    EXPECT_FALSE(manager.crewIsAlive(2));
    EXPECT_TRUE(reports.mementos.empty());
}

TEST_F(CrewQueries, EmptyLandingParty)
{
    LogCapture log;
    deployAll(manager, {});
    EXPECT_EQ(manager.depCrewTotal(), 0);
    EXPECT_EQ(manager.depCrewLeft(), 0);
    EXPECT_EQ(manager.mostAttr("social"), 0);
    EXPECT_EQ(manager.totalAttr("social"), 0);
    // With nobody deployed, every search answers -1.
    for (int answer : {manager.crewWithMost("social"), manager.crewWithLeast("social"), manager.getMed(),
                       manager.getEng(), manager.getLead(), manager.randomCrew(), manager.getCrewTraits(""),
                       manager.getCrewByName("Ada"), manager.getRandomCrewByPronoun("they")}) {
        EXPECT_EQ(answer, -1);
    }
    // Only one of these calls logs the randomCrewIgnoringCrew warning.
    EXPECT_EQ(log.count("Warning: CharacterManager::randomCrewIgnoringCrew, Had no crew to randomly return!"), 1);
    // leastAttr throws on an empty party, while mostAttr and totalAttr answer 0.
    EXPECT_THROW(manager.leastAttr("social"), std::runtime_error);
    EXPECT_FALSE(manager.crewOnShipLeft());
}

TEST_F(CrewQueries, NamesColoursAndPronouns)
{
    deployAll(manager, {coloured(crewMember("Ada Lin", "She/Her/Hers"), sf::Color(255, 8, 0)),
                        coloured(crewMember("Bo", "he/him/his"), sf::Color(0, 0, 0)),
                        coloured(crewMember("Cy", "xe/xem"), sf::Color(10, 200, 30)),
                        coloured(crewMember("Di", ""), sf::Color(1, 2, 3))});
    manager.crewRoster[1].dead = true;
    EXPECT_EQ(manager.getCharName(0), "Ada Lin");
    // The coloured form wraps the text in a c tag holding the member's red, green and blue values.
    EXPECT_EQ(manager.getCharColoredName(0), "<c=255,8,0>Ada Lin</c>");
    EXPECT_EQ(manager.getCharColoredName(1), "<c=0,0,0>Bo</c>"); // dead members still answer
    // Pronoun details split on "/" into nominative, oblique and possessive forms, keeping their
    // case. A missing part falls back to a capitalised they-form, as does an empty detail.
    EXPECT_EQ(manager.getObliquePronoun(0), "<c=255,8,0>Her</c>");
    EXPECT_EQ(manager.getPossesivePronoun(1), "<c=0,0,0>his</c>");
    EXPECT_EQ(manager.getPossesivePronoun(2), "<c=10,200,30>Theirs</c>"); // missing part
    EXPECT_EQ(manager.getNominativePronoun(3), "<c=1,2,3>They</c>");      // empty detail
    // "She" pronouns give "female" and the others shown give "nonbinary". The only "he" member is
    // dead, which gives an empty answer without a warning.
    EXPECT_EQ(manager.getGender(0), "female");
    EXPECT_EQ(manager.getGender(1), ""); // dead, no warning
    EXPECT_EQ(manager.getGender(2), "nonbinary");
    EXPECT_EQ(manager.getGender(3), "nonbinary");
    EXPECT_EQ(manager.getCharDetail(0, "pronouns"), "She/Her/Hers");
    // getCharDetail answers only keys the member has; any other key throws.
    EXPECT_THROW(manager.getCharDetail(0, "favourite food"), std::out_of_range);
    // The name matches with a newline in place of the space. A dead member is not found by name.
    EXPECT_EQ(manager.getCrewByName("Ada\nLin"), 0);
    EXPECT_EQ(manager.getCrewByName("Bo"), -1); // dead
    // The pronoun lookup ignores case.
    EXPECT_EQ(manager.getRandomCrewByPronoun("SHE"), 0);
    EXPECT_EQ(manager.getRandomCrewByPronoun("he"), -1); // the only "he" is dead
    EXPECT_TRUE(manager.crewOnShipLeft());
    EXPECT_TRUE(manager.crewIsAlive(0));
    EXPECT_FALSE(manager.crewIsAlive(1));
}

TEST_F(CrewQueries, AttributeAggregatesAndRoleHolders)
{
    // physical, mental, social
    deployAll(manager, {crewMember("A", "they", 1, 9, 2), crewMember("B", "they", 7, 1, 5),
                        crewMember("C", "they", 3, 2, 5), crewMember("D", "they", 7, 4, 1)});
    manager.crewRoster[0].bonusMedic = 4;
    manager.crewRoster[0].bonusMultiplier = 1.0f;
    // A's physical 1 rises to 5 with bonusMedic 4 at multiplier 1.0.
    EXPECT_EQ(manager.getCharAttr(0, "physical"), 5);
    // B and D tie at 7 physical, and the earlier one, B, wins.
    EXPECT_EQ(manager.crewWithMost("physical"), 1); // ties go to the earliest
    EXPECT_EQ(manager.crewWithLeast("social"), 3);
    EXPECT_EQ(manager.mostAttr("mental"), 9);
    EXPECT_EQ(manager.leastAttr("social"), 1);
    // Social totals 2+5+5+1 = 13.
    EXPECT_EQ(manager.totalAttr("social"), 13);
    manager.crewRoster[0].dead = true;
    EXPECT_EQ(manager.mostAttr("mental"), 9); // the dead count in the aggregates
    // With A dead, mostAttr still counts A's 9, but crewWithMost skips A and picks D, whose 4
    // beats B's 1 and C's 2.
    EXPECT_EQ(manager.crewWithMost("mental"), 3);
    EXPECT_EQ(manager.depCrewLeft(), 3);
    EXPECT_EQ(manager.depCrewTotal(), 4);

    manager.medIndex = 0; // dead: the most "mental" living member takes over
    EXPECT_EQ(manager.getMed(), 3);
    // An index that names a living member is answered as it stands.
    manager.engIndex = 2;
    EXPECT_EQ(manager.getEng(), 2);
    // With no lead set, getLead picks the most social living member: B and C tie at 5, and the
    // earlier B wins.
    manager.leadIndex = -1;
    EXPECT_EQ(manager.getLead(), 1);
}

TEST_F(CrewQueries, RoleFallbacksNeverAnswerADeadMember)
{
    deployAll(manager, {crewMember("A", "they", 0, 0, 0), crewMember("B", "they", 0, 0, -2),
                        crewMember("C", "they", 0, 0, 10000)});
    manager.crewRoster[0].dead = true;
    manager.leadIndex = -1;
    // Dead A is skipped at both ends: the most social is C at 10000, and the least is B at -2
    // rather than A at 0.
    EXPECT_EQ(manager.crewWithMost("social"), 2);
    EXPECT_EQ(manager.crewWithLeast("social"), 1);
    EXPECT_EQ(manager.crewWithMost("physical"), 1); // all living at 0: the first living one
    // getEng answers B, the first living member.
    EXPECT_EQ(manager.getEng(), 1);
    manager.crewRoster[1].dead = true;
    manager.crewRoster[2].dead = true;
    // With everyone dead, no fallback can find a member, so the answer is -1.
    EXPECT_EQ(manager.getLead(), -1);
}

TEST_F(CrewQueries, SeededRandomPicksDrawOncePerCallWithCandidates)
{
    deployAll(manager, {crewMember("A"), crewMember("B"), crewMember("C"), crewMember("D")});
    manager.crewRoster[1].dead = true;
    manager.crewRoster[2].traits = {"Cygen"};
    manager.crewRoster[3].traits = {"Cygen pilot"};

    // Seeding the manager and a std::mt19937 with the same value makes each expected pick the next
    // reference draw modulo the number of candidates.
    manager.seedRandom(1234);
    std::mt19937 reference(1234);
    const std::vector<int> living = {0, 2, 3};
    // The living members are 0, 2 and 3, since B is dead.
    EXPECT_EQ(manager.randomCrew(), living[reference() % 3]);
    // Ignoring member 0 leaves 2 and 3 as candidates.
    EXPECT_EQ(manager.randomCrewIgnoringCrew(0), (std::vector<int>{2, 3})[reference() % 2]);
    // "Cyg" matches both "Cygen" and "Cygen pilot".
    EXPECT_EQ(manager.getCrewTraits("Cyg"), (std::vector<int>{2, 3})[reference() % 2]);
    EXPECT_EQ(manager.getCrewTraits("Avian"), -1); // no candidate: nothing drawn
    // "They" matches all three living members.
    EXPECT_EQ(manager.getRandomCrewByPronoun("They"), living[reference() % 3]);
    // The next draws agree only if exactly four came before, one for each call that had
    // candidates.
    EXPECT_EQ(manager.rng(), reference());
}

TEST_F(CrewQueries, RandomCrewIgnoringTheOnlyLivingMember)
{
    LogCapture log;
    deployAll(manager, {crewMember("A"), crewMember("B")});
    manager.crewRoster[0].dead = true;
    // Ignoring B, the only living member, leaves no candidate.
    EXPECT_EQ(manager.randomCrewIgnoringCrew(1), -1);
    EXPECT_EQ(log.count("Warning: CharacterManager::randomCrewIgnoringCrew, Had no crew to randomly return!"), 1);
}

TEST_F(CrewQueries, TraitsAndMementosOfMembers)
{
    world.asset("mementos/compass.json", R"({"Name":"Compass","Description":"For <charName>"})");
    deployAll(manager, {crewMember("A"), crewMember("B")});
    manager.crewRoster[0].traits = {"Cygen"};
    manager.crewRoster[1].traits = {"Human"};
    manager.crewRoster[1].dead = true;
    EXPECT_TRUE(manager.getCharTrait(0, "Cyg"));
    // Trait matching is case-sensitive.
    EXPECT_FALSE(manager.getCharTrait(0, "cyg"));
    EXPECT_FALSE(manager.getCharTrait(1, "Human")); // dead
    reports.jump = 3;
    manager.currentMissionName = "Reef";
    manager.giveMemento(1, "compass"); // dead members still receive
    EXPECT_TRUE(manager.hasMemento(1, "compass"));
    EXPECT_FALSE(manager.hasMemento(0, "compass"));
    // The origin joins the memento file's Name with the jump from reports and the current mission
    // name.
    EXPECT_EQ(manager.crewRoster[1].mementos[0]->origin, "Compass - Jump 3, Reef");
    // The reports record the id of the memento given.
    EXPECT_EQ(reports.mementos, std::vector<std::string>{"compass"});
}
