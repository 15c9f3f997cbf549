#pragma once

#include "crewcreator/NameLists.h"

#include <cstddef>
#include <random>
#include <string>
#include <vector>

// A random first and last name, with the pronoun set drawn for it.
struct RandomName {
    int pronounIndex = 0; // position in the pronoun choices
    std::string first;
    std::string last;
    bool fromLists = false; // drawn from the name lists rather than built from letters

    // The name as the name field keeps it: first and last on two lines.
    std::string fieldText() const { return first + "\n" + last; }
};

// The crew creator's random names. Calls alternate between two kinds: a name built from random
// letters (the first call) and a pair drawn from the name lists. Every draw is one call of the
// creator's generator, taken modulo the number of choices, so a seed always gives the same names.
//
// A list pair is taken only when first + last fit 15 bytes and no existing character already
// has that name. A draw always ends: when the lists it needs are empty, or no fitting free pair
// turns up within `maxListAttempts` draws, the name is built from letters instead.
class NameGenerator {
public:
    static constexpr std::size_t maxListNameBytes = 15;
    static constexpr int maxListAttempts = 1000;

    explicit NameGenerator(NameLists lists);

    // Draws the pronoun set (one of `pronounCount`), then a name of the kind whose turn it is.
    // `existingNames` are the names of every character read from disk, as stored ("first last").
    RandomName next(std::mt19937& rng, int pronounCount, const std::vector<std::string>& existingNames);

    // One word of two to six letters: a capital, then lower case, with at least one vowel.
    static std::string syllableWord(std::mt19937& rng);

    // Whether the text holds A, E, I, O or U in either case (Y is no vowel).
    static bool stringHasVowels(const std::string& text);

    const NameLists& lists() const { return names; }

private:
    // A free list pair for the pronoun set, or false when none was found.
    bool drawListName(std::mt19937& rng, int pronounIndex, const std::vector<std::string>& existingNames,
                      RandomName& name) const;

    NameLists names;
    bool nameModeToggle = false;
};
