#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

// A named icon a mission script pins on the sector map. The record is made wherever the script
// runs; its label text needs the text registry and is made on the main thread afterwards
// (labelTextId stays -1 until then). Whoever empties a list of markers removes their labels.
class MissionMarkerObject {
public:
    MissionMarkerObject(std::string name, sf::Vector2f position);

    // Main thread: makes the green outlined label, centred 10 units right of the icon's left
    // edge and 5 units above its top, and gives the icon its picture. Does nothing when made.
    void makeLabel();
    // Main thread: removes the label from the text registry, if it was made.
    void removeLabel();

    sf::Sprite icon;
    int labelTextId = -1;
    sf::Vector2f position;
    std::string name;
    bool showLabel = false;
};
