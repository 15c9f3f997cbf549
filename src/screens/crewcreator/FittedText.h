#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <string>

// Shows `content` in the registry text `id` so that it stays inside `box` (design units, where
// the text already stands) whichever font is in use: wrapped to the box's width when `wrap`, at
// the default size, or at the largest smaller size that fits. Some fonts set wider or taller
// than others, and a text that spills out of its frame covers what lies beside it.
void showFitted(int id, const std::string& content, const sf::FloatRect& box, bool wrap);

// Whether the drawn bounds of registry text `id` lie inside `box` (design units).
bool textInside(int id, const sf::FloatRect& box);
