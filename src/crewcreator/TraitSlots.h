#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

// The four trait slots of the crew creator (1 upper left, 2 upper right, 3 lower left, 4 lower
// right), each a list of options and a selection, with the rule that keeps a character from
// holding one trait twice or a trait and its opposite.
//
// Every selection runs the rule for the trait just shown: first each other slot that shows an
// opposite of it steps one entry back (the first entry steps to the second), then each other slot
// that shows the same trait steps one entry on (the last entry steps back). Each step is itself a
// selection and runs the rule at once, depth first. The other slots are visited in a fixed order
// per slot: 1 → 3, 4, 2; 2 → 3, 4, 1; 3 → 4, 2, 1; 4 → 3, 2, 1.
//
// Some starting positions (two slots sharing one list that end on its last two entries) make
// those steps push each other back and forth for ever. So one outside selection may cause at most
// `moveBudget` steps; when they run out, every slot still in conflict takes the first entry of its
// list that repeats and opposes no other slot, without further steps.
class TraitSlots {
public:
    static constexpr int slotCount = 4;
    static constexpr int moveBudget = 32;
    // What a slot answers while nothing is selected.
    static const std::string noSelection;

    TraitSlots();

    // Gives slot 1..4 a list and shows entry `index` without running the rule: the screen fills
    // its slots this way while it is built, before the rule is attached.
    void fill(int slot, const std::vector<std::string>& options, int index = 0);
    // Replaces the list of slot 1..4 and selects its first entry (running the rule).
    void setList(int slot, const std::vector<std::string>& options);
    // Selects entry `index` of the slot and runs the rule, also when it is already shown. An
    // index outside the list changes nothing.
    void select(int slot, int index);
    // Selects the entry equal to `text` without regard to ASCII case; false (nothing changes)
    // when the list has no such entry.
    bool selectText(int slot, const std::string& text);
    // Shows the species' lists in slots 1 and 3 (each replacement selects its first entry).
    void applySpecies(const std::string& species);
    // A random entry in slots 1 to 4 in turn (one draw each, the rule after each); a slot without
    // options draws nothing.
    void randomize(std::mt19937& rng);

    const std::string& selectedItem(int slot) const;
    int selectedIndex(int slot) const;
    const std::vector<std::string>& options(int slot) const;
    std::array<std::string, slotCount> selectedItems() const;
    // How many selections the last outside selection made, its own and every step of the rule.
    int selectionsInLastChange() const { return selections; }

private:
    void runRule(const std::string& trait, int slot);
    // One step of the rule: a selection that may cascade, unless the budget is spent.
    void move(int slot, int index);
    // Whether the slot repeats or opposes another slot's selection.
    bool inConflict(int slot, const std::string& item) const;
    void settleConflicts();

    std::array<std::vector<std::string>, slotCount> lists;
    std::array<int, slotCount> selected;
    int depth = 0;
    int movesLeft = 0;
    bool budgetSpent = false;
    int selections = 0;
};
