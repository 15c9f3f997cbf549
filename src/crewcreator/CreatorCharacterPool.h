#pragma once

#include <string>
#include <vector>

// What the crew creator needs of the crew's character pool: the names of every character read
// from disk (random names must not repeat them) and a reload after a character file was written.
class CreatorCharacterPool {
public:
    virtual ~CreatorCharacterPool() = default;
    // Every character of the pool, secret ones included, by its stored name ("first last").
    // Characters without a name are left out.
    virtual std::vector<std::string> characterNames() const = 0;
    // Reads the pool again from the game's and the player's character folders.
    virtual void reload() = 0;
};
