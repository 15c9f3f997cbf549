#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Mission;

// The texts of the sector recap: where the ship is, what the story asks next, the light jump
// that led here and how the ship fares. Plain text with "\n" line breaks.
namespace SectorRecap {

// The recap when the story names no next objective.
extern const char* const fallbackRecap;

// The seed as a sector designation: its decimal digits padded on the right with zeros to ten,
// grouped DDD-DDD-DDDD (123456789 gives "123-456-7890").
std::string designation(std::uint32_t seed);

std::string pointsOfInterest(std::uint32_t seed, int planets, int visited);

// The "Recap" of the first story mission not completed whose place in the story is `next`,
// or the fallback; wrapped to the recap panel.
std::string recap(const std::vector<Mission>& storyMissions, std::uint32_t next);

// The jump log of a new sector; the distance and the acceleration time are drawn from the
// legacy random source, in that order.
std::string jumpLog(std::uint32_t jumpCount);
// A jump log as the recap can show it: at most its panel's lines, each cut to the panel's width.
// The game writes six short lines; a saved log beyond that is damage, and shown whole it would
// cost a drawn text per line (a 10 MB log took over ten seconds and gigabytes to lay out).
constexpr std::size_t jumpLogLines = 8;
constexpr std::size_t jumpLogLineLength = 48;
std::string boundedJumpLog(const std::string& log);

struct LifeSupport {
    int activeCrew = 0;
    int food = 0;
    int fuel = 0;
    float engineSpeed = 0;
    float baseEngineSpeed = 0;
    float sensors = 0;
    float baseSensors = 0;
};

// The life-support report; the efficiencies are the engine and sensors against their values at
// the start of the run, written as a default stream writes a float (100, 50, 66.6667).
std::string lifeSupport(const LifeSupport& figures);

} // namespace SectorRecap
