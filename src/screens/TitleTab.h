#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <string>

// The tab that hangs from the top edge of a run screen with the screen's title in it: the
// border picture centred on x 320 and the title centred on it, close under the edge. The title
// is placed again at each draw, because the font in use may have changed since the last one.
// Owns its text and removes it when destroyed. Main thread only.
class TitleTab {
public:
    explicit TitleTab(const std::string& title);
    ~TitleTab();
    TitleTab(const TitleTab&) = delete;
    TitleTab& operator=(const TitleTab&) = delete;

    // The border picture; a screen draws it in its own order, the title later, over its cards.
    void drawBorder(sf::RenderTarget& target) const;
    void drawTitle(sf::RenderTarget& target) const;
    // Centres the title on the tab for the font in use.
    void place() const;

    int textId() const { return text; }
    // Both in design units: the title as drawn and the border picture.
    sf::FloatRect titleBox() const;
    sf::FloatRect borderBox() const { return border.getGlobalBounds(); }

private:
    sf::Sprite border;
    int text = -1;
};
