#pragma once

#include "presentation/widgets/PositionObject.h"

#include <random>
#include <vector>

class CharacterManager;

// Turns the seated cards into the mission's landing party and names its leader, medic and
// engineer. Plain data, no display.
namespace LandingParty {

// A mission that takes the whole crew: every roster member joins (in roster order) and no role
// is given, so the crew's role queries fall back to the best-suited member.
void takeWholeCrew(CharacterManager& crew);

// The seated cards in seat order become the landing party. A member standing on a role seat
// holds that role; every role still free goes to a random member (engineer, then medic, then
// leader), preferring one without another role, each such pick logged. An empty party names
// nobody: the roles stay free.
void takeSeated(CharacterManager& crew, const std::vector<positionObject>& seats, std::mt19937& rng);

} // namespace LandingParty
