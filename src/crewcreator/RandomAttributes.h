#pragma once

#include <random>

// The three attribute values of a character in the crew creator.
struct AttributeValues {
    int social = 5;
    int physical = 5;
    int mental = 5;

    int total() const { return social + physical + mental; }
};

// Social, physical and mental in that order, one draw each: (draw mod 10) + 3, capped at 9. So
// 3 to 8 come with chance 1/10 each and 9 with 4/10. The three are independent; there is no budget.
AttributeValues randomAttributes(std::mt19937& rng);
