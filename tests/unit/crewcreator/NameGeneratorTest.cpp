/*
 * Checks the name generator through seeded draws: the vowel test, the alternation between names
 * built from letters and names drawn from the three lists, how the pronoun index picks the
 * first-name list, the length and taken-name filters on list pairs, and the fall back to letters
 * when the lists cannot serve. shortLists supplies small lists, isMember checks membership, and
 * expectSyllableWord states the shape every letter-built word must have. Each test owns its
 * generator and its std::mt19937, so what it sees depends only on the seed and on the order of the
 * next calls.
 */
#include "crewcreator/NameGenerator.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The lists run in NameLists order: male first names, female first names, last names. The longest
// pair, "Ivo" with "Tamm", is 7 bytes, so the 15-byte limit never removes a pair here.
NameLists shortLists()
{
    return NameLists{{"Bo", "Ivo", "Kai"}, {"Ada", "Lin", "Mae"}, {"Orr", "Vey", "Tamm"}};
}

// Linear search; the lists in these tests hold a handful of names.
bool isMember(const Names& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// A capital letter followed by lower-case letters, two to six in all, holding a vowel.
void expectSyllableWord(const std::string& word)
{
    // ASSERT returns from the helper on failure, so word[0] below is never read on an empty word.
    ASSERT_GE(word.size(), 2u) << word;
    ASSERT_LE(word.size(), 6u) << word;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(word[0]))) << word;
    for (std::size_t i = 1; i < word.size(); ++i) {
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(word[i]))) << word;
    }
    // Uses the generator's own vowel test, which the next test pins down.
    EXPECT_TRUE(NameGenerator::stringHasVowels(word)) << word;
}

TEST(StringHasVowels, FindsTheFiveVowelsInEitherCaseAndNothingElse)
{
    // Y never counts: "xyzzy" and "YyY" give false. A lone upper-case "U" and a vowel after a
    // space in "rhythm o" give true, and the empty string gives false.
    const std::map<std::string, bool> cases = {
        {"", false}, {"BCDFG", false}, {"xyzzy", false}, {"YyY", false},
        {"bcAd", true}, {"bcad", true}, {"U", true}, {"rhythm o", true},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(NameGenerator::stringHasVowels(text), expected) << text;
    }
}

TEST(NameGenerator, TenThousandSeededNamesKeepTheirStructure)
{
    // A fixed seed makes the run repeatable, so the length counts at the end are judged on the
    // same draws every time.
    std::mt19937 rng(20261212);
    NameGenerator generator(shortLists());
    // Membership is checked against the lists the generator holds, not against the ones passed in.
    const NameLists& lists = generator.lists();
    std::map<std::size_t, int> wordLengths;
    for (int i = 0; i < 10000; ++i) {
        // The 4 is the number of pronoun choices, so pronounIndex must fall in [0, 4). The empty
        // list means no name is taken yet.
        const RandomName name = generator.next(rng, 4, {});
        ASSERT_GE(name.pronounIndex, 0);
        ASSERT_LT(name.pronounIndex, 4);
        // The kinds alternate: syllables on the first call, lists on the second, and so on.
        ASSERT_EQ(name.fromLists, i % 2 == 1) << i;
        // fieldText joins the two parts with a newline, first name above.
        EXPECT_EQ(name.fieldText(), name.first + "\n" + name.last);
        if (name.fromLists) {
            // A list pair may hold at most 15 bytes in all, for example "Kai" + "Tamm" = 7.
            EXPECT_LE(name.first.size() + name.last.size(), 15u);
            EXPECT_TRUE(isMember(lists.lastNames, name.last)) << name.last;
            // Index 0 draws from the male list, 1 from the female list, and 2 and 3 from either.
            if (name.pronounIndex == 0) {
                EXPECT_TRUE(isMember(lists.maleFirstNames, name.first)) << name.first;
            } else if (name.pronounIndex == 1) {
                EXPECT_TRUE(isMember(lists.femaleFirstNames, name.first)) << name.first;
            } else {
                EXPECT_TRUE(isMember(lists.maleFirstNames, name.first) || isMember(lists.femaleFirstNames, name.first));
            }
        } else {
            expectSyllableWord(name.first);
            expectSyllableWord(name.last);
            // Both words of every letter-built name are counted, so the 5000 such names give 10000
            // words.
            ++wordLengths[name.first.size()];
            ++wordLengths[name.last.size()];
        }
    }
    // Every length from two to six occurs; two letters is the rarest (about one word in nine).
    for (std::size_t length = 2; length <= 6; ++length) {
        // 300 is a loose floor against 10000 counted words for each length from two to six.
        EXPECT_GT(wordLengths[length], 300) << length;
    }
    EXPECT_LT(wordLengths[2], wordLengths[4]);
}

TEST(NameGenerator, ThePronounsChooseTheFirstNameList)
{
    std::mt19937 rng(7);
    // With one name in each list, the first name alone shows which list a pronoun drew from. Of
    // 4000 calls, 2000 are list turns, about 500 for each pronoun.
    NameGenerator generator(NameLists{{"Bo"}, {"Ada"}, {"Orr"}});
    std::map<int, std::map<std::string, int>> firstByPronoun;
    for (int i = 0; i < 4000; ++i) {
        const RandomName name = generator.next(rng, 4, {});
        if (name.fromLists) {
            ++firstByPronoun[name.pronounIndex][name.first];
        }
    }
    EXPECT_EQ(firstByPronoun[0].count("Ada"), 0u);
    EXPECT_EQ(firstByPronoun[1].count("Bo"), 0u);
    for (const int either : {2, 3}) {
        // Pronouns 2 and 3 must reach both lists, each more than 100 times.
        EXPECT_GT(firstByPronoun[either]["Bo"], 100) << either;
        EXPECT_GT(firstByPronoun[either]["Ada"], 100) << either;
    }
}

TEST(NameGenerator, ListPairsAreShortAndNotTakenBySomeoneElse)
{
    // 7 + 8 bytes fit, 8 + 8 never; "Ivo Orr" belongs to a character already.
    NameGenerator generator(NameLists{{"Sevenxx", "Eightxxx", "Ivo", "Bo"}, {"Sevenxx", "Eightxxx", "Ivo", "Bo"},
                                      {"Eightyyy", "Orr"}});
    // Taken names are written "first last" with one space, the same form as the key built below.
    const Names existing = {"Ivo Orr", "Bo Orr"};
    std::mt19937 rng(99);
    std::map<std::string, int> seen;
    for (int i = 0; i < 4000; ++i) {
        const RandomName name = generator.next(rng, 4, existing);
        if (name.fromLists) {
            ++seen[name.first + " " + name.last];
        }
    }
    // 7 + 8 = 15 bytes is allowed, while "Eightxxx Eightyyy" at 16 never appears.
    EXPECT_GT(seen["Sevenxx Eightyyy"], 0);
    EXPECT_EQ(seen.count("Eightxxx Eightyyy"), 0u);
    EXPECT_EQ(seen.count("Ivo Orr"), 0u);
    EXPECT_EQ(seen.count("Bo Orr"), 0u);
    // The long first name still pairs with the short "Orr", so the limit judges the pair and not
    // each name.
    EXPECT_GT(seen["Eightxxx Orr"], 0);
}

// Lists that cannot give a name must never divide by zero or spin: the name is built from letters.
TEST(NameGenerator, UnusableListsFallBackToLetters)
{
    // Each case leaves no usable pair for any pronoun. "Bartholomew" with "Featherstonehaugh" is
    // 28 bytes, and with the taken names below both possible pairs of the last case are gone.
    const std::vector<std::pair<const char*, NameLists>> cases = {
        {"all empty", NameLists{}},
        {"no last names", NameLists{{"Bo"}, {"Ada"}, {}}},
        {"no first names", NameLists{{}, {}, {"Orr"}}},
        {"every pair too long", NameLists{{"Bartholomew"}, {"Alexandrina"}, {"Featherstonehaugh"}}},
        {"every pair taken", NameLists{{"Bo"}, {"Ada"}, {"Orr"}}},
    };
    const Names existing = {"Bo Orr", "Ada Orr"};
    for (const auto& [label, lists] : cases) {
        SCOPED_TRACE(label);
        NameGenerator generator(lists);
        std::mt19937 rng(5);
        // Twenty calls cover both halves of the alternation, so the list turns must fall back to
        // letters too.
        for (int i = 0; i < 20; ++i) {
            const RandomName name = generator.next(rng, 4, existing);
            EXPECT_FALSE(name.fromLists);
            expectSyllableWord(name.first);
            expectSyllableWord(name.last);
        }
    }
}

TEST(NameGenerator, OnlyTheNeededListMayBeEmpty)
{
    // Male names missing: she/her names still come from the lists, he/him names from letters.
    NameGenerator generator(NameLists{{}, {"Ada"}, {"Orr"}});
    std::mt19937 rng(3);
    for (int i = 0; i < 400; ++i) {
        const RandomName name = generator.next(rng, 4, {});
        // Odd calls are the list turns. For pronouns 1 to 3 the female list alone still gives
        // "Ada".
        if (i % 2 == 1 && name.pronounIndex != 0) {
            EXPECT_TRUE(name.fromLists) << i;
            EXPECT_EQ(name.first, "Ada");
        }
        // Pronoun 0 needs the empty male list, so on either turn the name comes from letters.
        if (name.pronounIndex == 0) {
            EXPECT_FALSE(name.fromLists);
        }
    }
}

TEST(NameGenerator, TheSameSeedGivesTheSameNames)
{
    // Two generators with equal lists and equal seeds must agree on every name and pronoun across
    // 50 calls.
    NameGenerator a(shortLists());
    NameGenerator b(shortLists());
    std::mt19937 rngA(42);
    std::mt19937 rngB(42);
    for (int i = 0; i < 50; ++i) {
        const RandomName x = a.next(rngA, 4, {});
        const RandomName y = b.next(rngB, 4, {});
        EXPECT_EQ(x.fieldText(), y.fieldText());
        EXPECT_EQ(x.pronounIndex, y.pronounIndex);
    }
}

} // namespace
