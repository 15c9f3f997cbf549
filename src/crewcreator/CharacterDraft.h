#pragma once

#include <SFML/Graphics/Color.hpp>

#include <array>
#include <cstdint>
#include <string>

// What the crew creator's editor shows, in the form the character file writer takes it: the
// texts as the fields hold them, the selected items, and the picture as PNG bytes.
struct CharacterDraft {
    std::string name = "Default\nName"; // a newline where a space was typed
    std::string biography;
    std::string social = "5"; // the attribute fields' texts (they may be empty)
    std::string physical = "5";
    std::string mental = "5";
    std::string pronouns = "He/Him/His"; // the selected pronoun item
    std::string species = "Human";       // the species label, saved as the first trait
    std::array<std::string, 4> traits;   // the selected items of slots 1 to 4
    sf::Color nameColor = sf::Color::Black;
    std::string picturePng; // the appearance as the bytes of a PNG file
    // The character's workshop id (0: none); it names the file instead of the name when set.
    std::uint32_t workshopId = 0;
};
