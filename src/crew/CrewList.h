#pragma once

#include "crew/Character.h"

#include <cstddef>
#include <memory>
#include <vector>

// A list of crew members whose addresses never change: adding, removing or moving members
// between lists leaves every other member (and a moved member itself) where it is, so the
// landing party and the selected card may point at members while scripts add crew.
class CrewList {
public:
    template <typename Inner, typename Value>
    class Iterator {
    public:
        explicit Iterator(Inner position) : position(position) {}
        Value& operator*() const { return **position; }
        Value* operator->() const { return position->get(); }
        Iterator& operator++()
        {
            ++position;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return position != other.position; }
        bool operator==(const Iterator& other) const { return position == other.position; }

    private:
        Inner position;
    };
    using iterator = Iterator<std::vector<std::unique_ptr<Character>>::iterator, Character>;
    using const_iterator = Iterator<std::vector<std::unique_ptr<Character>>::const_iterator, const Character>;

    std::size_t size() const { return members.size(); }
    bool empty() const { return members.empty(); }
    Character& operator[](std::size_t index) { return *members[index]; }
    const Character& operator[](std::size_t index) const { return *members[index]; }
    Character& back() { return *members.back(); }
    iterator begin() { return iterator(members.begin()); }
    iterator end() { return iterator(members.end()); }
    const_iterator begin() const { return const_iterator(members.begin()); }
    const_iterator end() const { return const_iterator(members.end()); }

    // Appends a member and answers it.
    Character& add(Character member)
    {
        members.push_back(std::make_unique<Character>(std::move(member)));
        return *members.back();
    }
    // Appends a member taken from another list, keeping its address.
    Character& adopt(std::unique_ptr<Character> member)
    {
        members.push_back(std::move(member));
        return *members.back();
    }
    // Removes the member at index and hands it over.
    std::unique_ptr<Character> take(std::size_t index)
    {
        std::unique_ptr<Character> member = std::move(members[index]);
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(index));
        return member;
    }
    void clear() { members.clear(); }
    void swap(CrewList& other) { members.swap(other.members); }
    // The index of the member at this address, -1 when it is not in the list.
    int indexOf(const Character* member) const
    {
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i].get() == member) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

private:
    std::vector<std::unique_ptr<Character>> members;
};
