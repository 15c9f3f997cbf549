#pragma once

// The credits roll's movement per fixed step, in logical units, as plain arithmetic.
namespace CreditsMotion {

// A star layer's view centre is moved back down by this much once it has risen above
// kStarWrapBelow; the starfield picture's height divides it, so the jump never shows.
inline constexpr float kStarWrap = 512.0f;
inline constexpr float kStarWrapBelow = 180.0f;

// How far the roll moves this step: one unit up while scrollPos is short of rollEnd, otherwise
// back by the whole distance scrolled (the roll starts again from the bottom).
int rollStep(int scrollPos, int rollEnd);

// A star layer's view centre after one move: wrapped first when it lies above the wrap line,
// then one unit up (so the stars drift down the screen).
float starCentreAfterMove(float centreY);

} // namespace CreditsMotion
