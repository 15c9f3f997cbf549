/*
 * Builds random names from one std::mt19937, either as words made of letters or as pairs from the
 * lists, with each draw being one raw generator call taken modulo the number of choices. next
 * draws the pronoun first and flips a toggle on every call, so the two kinds alternate whether or
 * not the list draw succeeds. A failed list draw falls back to letter words within the same call.
 */
#include "crewcreator/NameGenerator.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

namespace {

const std::vector<char> Consonants = {'B', 'C', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 'M', 'N',
                                      'P', 'Q', 'R', 'S', 'T', 'V', 'W', 'X', 'Y', 'Z'};
const std::vector<char> Vowels = {'A', 'E', 'I', 'O', 'U'};

// Vowels, consonants, vowels again: each vowel comes twice as often as a consonant.
std::vector<char> letterPool()
{
    // 31 entries: each vowel has a 2/31 chance per draw, each consonant 1/31.
    std::vector<char> pool(Vowels);
    pool.insert(pool.end(), Consonants.begin(), Consonants.end());
    pool.insert(pool.end(), Vowels.begin(), Vowels.end());
    return pool;
}

std::uint32_t draw(std::mt19937& rng)
{
    return static_cast<std::uint32_t>(rng());
}

const std::string& pick(std::mt19937& rng, const std::vector<std::string>& list)
{
    // The list must not be empty, or the modulo would divide by zero; drawListName checks this
    // before picking.
    return list[draw(rng) % list.size()];
}

} // namespace

NameGenerator::NameGenerator(NameLists lists) : names(std::move(lists)) {}

bool NameGenerator::stringHasVowels(const std::string& text)
{
    for (const char vowel : Vowels) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(vowel)));
        if (text.find(vowel) != std::string::npos || text.find(lower) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string NameGenerator::syllableWord(std::mt19937& rng)
{
    static const std::vector<char> pool = letterPool();
    std::string word;
    int count = 0;
    while (true) {
        char letter = pool[draw(rng) % pool.size()];
        // Three letters without a vowel: the fourth is a vowel.
        if (count > 2 && !stringHasVowels(word)) {
            letter = Vowels[draw(rng) % Vowels.size()];
        }
        word.push_back(count == 0 ? letter : static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
        ++count;
        // Stop chance is 1 in (7 - count): 1/5 at two letters and certain at six. Because of the
        // vowel rule, four or more letters always hold a vowel, so no word passes six. No draw is
        // consumed while the word lacks a vowel.
        if (stringHasVowels(word) && count >= 2 && draw(rng) % static_cast<std::uint32_t>(7 - count) == 0) {
            return word;
        }
    }
}

bool NameGenerator::drawListName(std::mt19937& rng, int pronounIndex, const std::vector<std::string>& existingNames,
                                 RandomName& name) const
{
    // Pronoun sets other than 0 and 1 need only one non-empty first-name list; the last-name list
    // is needed for every set.
    const bool haveFirst = pronounIndex == 0   ? !names.maleFirstNames.empty()
                           : pronounIndex == 1 ? !names.femaleFirstNames.empty()
                                               : !names.maleFirstNames.empty() || !names.femaleFirstNames.empty();
    if (!haveFirst || names.lastNames.empty()) {
        return false;
    }
    for (int attempt = 0; attempt < maxListAttempts; ++attempt) {
        const std::vector<std::string>* firstList = &names.maleFirstNames;
        if (pronounIndex == 1) {
            firstList = &names.femaleFirstNames;
        } else if (pronounIndex != 0 && draw(rng) % 2 != 0) {
            firstList = &names.femaleFirstNames;
        }
        // Either list may serve the other pronoun sets; an empty one just loses this attempt.
        if (firstList->empty()) {
            continue;
        }
        const std::string first = pick(rng, *firstList);
        const std::string last = pick(rng, names.lastNames);
        const std::string stored = first + " " + last;
        // Compared exactly as stored, case-sensitive: taking "Ann Lee" blocks only that exact
        // pair.
        const bool taken = std::find(existingNames.begin(), existingNames.end(), stored) != existingNames.end();
        // The limit leaves out the space: "Alexander" + "Smith" is 14 bytes and passes.
        if (first.size() + last.size() <= maxListNameBytes && !taken) {
            name.first = first;
            name.last = last;
            name.fromLists = true;
            return true;
        }
    }
    return false;
}

RandomName NameGenerator::next(std::mt19937& rng, int pronounCount, const std::vector<std::string>& existingNames)
{
    RandomName name;
    // A pronoun count of zero or less gives index 0 without a draw.
    name.pronounIndex = pronounCount > 0 ? static_cast<int>(draw(rng) % static_cast<std::uint32_t>(pronounCount)) : 0;
    nameModeToggle = !nameModeToggle;
    if (!nameModeToggle && drawListName(rng, name.pronounIndex, existingNames, name)) {
        return name;
    }
    name.first = syllableWord(rng);
    name.last = syllableWord(rng);
    return name;
}
