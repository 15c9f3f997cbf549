/*
 * Holds the crew creator's fixed lists as function-local statics. Each is built on its first call
 * and returned by reference, so callers such as slotListsForSpecies may keep pointers to them.
 * speciesForFileName maps an appearance file to a species label. slotListsForSpecies maps that
 * label to the lists shown in trait slots 1 and 3.
 */
#include "crewcreator/TraitTables.h"

const std::vector<std::string>& careerChoices()
{
    static const std::vector<std::string> list = {"Mechanic", "Farmer", "Politician", "Soldier", "Surgeon",
                                                  "Scientist", "Athlete", "Comedian", "Counselor"};
    return list;
}

const std::vector<std::string>& positiveTraits()
{
    static const std::vector<std::string> list = {"Observant", "Lucky", "Empathic", "Cautious",
                                                  "Abstemious", "Strong", "Stealthy", "Tough",
                                                  "Teamworker", "Polite", "Confident", "Genial"};
    return list;
}

const std::vector<std::string>& negativeTraits()
{
    static const std::vector<std::string> list = {"Distracted", "Stubborn", "Violent", "Reckless",
                                                  "Gluttonous", "Weak", "Addicted", "Disabled",
                                                  "Loner", "Kleptomaniac", "Xenophobic", "Competitive"};
    return list;
}

const std::vector<std::string>& pronounChoices()
{
    static const std::vector<std::string> list = {"He/Him/His", "She/Her/Hers", "They/Them/Theirs", "Xe/Xem/Xyrs"};
    return list;
}

const std::map<std::string, std::vector<std::string>>& oppositeTraits()
{
    // Every pair appears from both sides, so isOpposite finds a clash whichever of the two traits
    // is looked up.
    static const std::map<std::string, std::vector<std::string>> table = {
        {"Observant", {"Distracted"}}, {"Distracted", {"Observant"}},
        {"Cautious", {"Reckless"}},    {"Reckless", {"Cautious"}},
        {"Teamworker", {"Loner"}},     {"Loner", {"Teamworker"}},
        {"Strong", {"Weak"}},          {"Tough", {"Weak"}},
        {"Weak", {"Strong", "Tough"}}, {"Abstemious", {"Gluttonous"}},
        {"Gluttonous", {"Abstemious"}},
    };
    return table;
}

std::string speciesForFileName(const std::string& fileName)
{
    // The markers are tested in this order, so a name such as "x_cy_ceph" counts as Cygen.
    if (fileName.find("_cy") != std::string::npos) {
        return Species::Cygen;
    }
    if (fileName.find("_ceph") != std::string::npos) {
        return Species::Cephalopod;
    }
    // Unlike the other two markers, "tux" needs no leading underscore.
    if (fileName.find("tux") != std::string::npos) {
        return Species::Avian;
    }
    return Species::Human;
}

SpeciesSlotLists slotListsForSpecies(const std::string& species)
{
    if (species == Species::Cygen) {
        // Cygen gets careers in slot 1 and negative traits in slot 3.
        return {&careerChoices(), &negativeTraits()};
    }
    if (species == Species::Cephalopod || species == Species::Avian) {
        // Both slots share one list, so the same trait can be offered in both and the rule's
        // repeat step applies.
        return {&positiveTraits(), &positiveTraits()};
    }
    return {&careerChoices(), &positiveTraits()};
}
