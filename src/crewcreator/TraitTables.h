#pragma once

#include <map>
#include <string>
#include <vector>

// The fixed option lists of the crew creator. Their order matters: random picks index into them,
// the trait rule steps one position within them, and the name generator reads pronoun positions
// 0 and 1 as he and she.
const std::vector<std::string>& careerChoices();  // 9
const std::vector<std::string>& positiveTraits(); // 12
const std::vector<std::string>& negativeTraits(); // 12
const std::vector<std::string>& pronounChoices(); // 4

// A trait's opposites ("Weak" has two, ten other traits one, the rest none).
const std::map<std::string, std::vector<std::string>>& oppositeTraits();

// The species labels, in the order their markers are tested.
namespace Species {
inline const std::string Human = "Human";
inline const std::string Cygen = "Cygen";
inline const std::string Cephalopod = "Cephalopod";
inline const std::string Avian = "Avian";
} // namespace Species

// The species an appearance file stands for, from case-sensitive markers in its name:
// "_cy" Cygen, else "_ceph" Cephalopod, else "tux" Avian, else Human.
std::string speciesForFileName(const std::string& fileName);

// The lists of slots 1 and 3 for a species label. Labels other than the four species get the
// Human lists.
struct SpeciesSlotLists {
    const std::vector<std::string>* slot1;
    const std::vector<std::string>* slot3;
};
SpeciesSlotLists slotListsForSpecies(const std::string& species);
