#pragma once

#include "screens/intro/OpeningCrawl.h"
#include "voyage/Ship.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

#include <random>
#include <vector>

class ShipStatistics;

// The opening sequence: over a fixed field of space tiles a ship of its own drifts from the upper
// left toward the lower right while the opening's lines are revealed one click at a time. One
// sequence serves every new game of a program run; `reset` starts it over.
//
// The rules need no display: the tiles are cut from the sheet and the lines made as texts at the
// first draw after a reset. The texts live in the text registry while the sequence owns them: a
// reset removes the previous run's texts before new ones are made. Main thread only.
class Intro {
public:
    // The ship's drift starts here and heads for the far corner.
    static constexpr float kStartX = 30.0f;
    static constexpr float kStartY = 87.0f;
    static constexpr float kTargetX = 960.0f;
    static constexpr float kTargetY = 540.0f;
    static constexpr int kTextLeft = 12;
    static constexpr int kTextTop = 9;

    // The drift's distance reaches `statistics` like any ship's (null: nowhere).
    explicit Intro(ShipStatistics* statistics);
    ~Intro();
    Intro(const Intro&) = delete;
    Intro& operator=(const Intro&) = delete;

    // Starts over: the hint line only, the ship back at its start.
    void reset();
    // One fixed step (microseconds): the ship drifts; finished once every line is shown.
    void update(int elapsedMicroseconds);
    // A mouse button released asks for the next line.
    void handleInput(const sf::Event& event);
    // Reveals at most one line, then draws the tiles, the ship and the shown lines.
    void draw(sf::RenderTarget& target);

    bool isFinished() const { return crawl.isFinished(); }
    const OpeningCrawl& getCrawl() const { return crawl; }
    const Ship& getShip() const { return ship; }
    const std::vector<int>& getTextIds() const { return textIds; }
    // The indices (0 to 15) of the sheet's tiles the fifteen background squares show.
    const std::vector<int>& getTilePicks() const { return tilePicks; }

private:
    void pickTiles();
    void loadTiles();
    void makeTexts();
    void removeTexts();

    Ship ship;
    OpeningCrawl crawl;
    std::mt19937 rng{42};
    std::vector<sf::Texture> tileTextures;
    std::vector<sf::Sprite> tileSprites;
    std::vector<int> tilePicks;
    std::vector<int> textIds;
    bool tilesLoaded = false;
};
