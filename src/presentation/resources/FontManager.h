#pragma once

#include <SFML/Graphics/Font.hpp>

#include <string>
#include <unordered_map>

// The fonts every on-screen text is drawn with. Texts keep the address of `font` (never a
// copy), so loading another face into that same object changes every text at its next draw.
// Main thread only (the mission script never measures or draws text), so no lock.
class FontManager {
public:
    // Creates the registry on first use and loads the UI font "fonts/monofur.ttf" and the credits
    // font "fonts/gtfo.ttf" from the asset folder. The loads are not checked here: a missing file
    // leaves that font empty (SFML reports it); the settings store applies the fallbacks.
    static FontManager* getInstance();

    // Clears the pointer below, so a late getInstance() builds a fresh registry instead of
    // touching a freed one.
    ~FontManager();
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    static FontManager* instance;

    // The text font, shared by address by every plain and rich text and by the text wrapper.
    sf::Font font;
    // The credits roll's font.
    sf::Font creditsFont;
    // The default character size in design units (the 640 x 360 logical screen).
    const float defaultFontSize = 7.5f;
    // Preview fonts of the font dropdown by name; entries are created on demand, never erased,
    // and keep their addresses.
    std::unordered_map<std::string, sf::Font> fontCache;

private:
    FontManager() = default;
};
