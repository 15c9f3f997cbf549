#pragma once

#include "presentation/text/RichText.h"

#include <SFML/Graphics/Text.hpp>

// One registered text with its design values. The design values are kept so that every
// rescale starts from them; the scaled position is what was last applied to the text.

struct TextPair {
    sf::Text text;
    float size = 0.0f; // design character size; -1: the default size
    int x = 0;         // design position
    int y = 0;
    int scaledX = 0; // pixel position last applied
    int scaledY = 0;
};

struct RichTextPair {
    sfe::RichText text;
    float size = 0.0f;
    int x = 0;
    int y = 0;
    int scaledX = 0;
    int scaledY = 0;
};
