/*
 * Builds the plain texts of the sector recap popup: the sector designation with its point counts,
 * the next story objective, the jump log and the life-support report. Each function only builds
 * and returns its string, except jumpLog, which takes two draws from the legacy random source and
 * so advances it. boundedJumpLog trims a stored jump log to the recap panel before it is shown.
 */
#include "voyage/SectorRecap.h"

#include "core/QorText.h"
#include "missions/Mission.h"
#include "voyage/LegacyRand.h"
#include "voyage/ShipRules.h"

#include <algorithm>
#include <sstream>

namespace SectorRecap {

const char* const fallbackRecap = "Explore sectors for planets and systems. Find a new home for your crew.";

std::string designation(std::uint32_t seed)
{
    std::string digits = std::to_string(seed);
    // A uint32 has at most ten decimal digits (4294967295), so resize only pads and never cuts: 42
    // becomes "4200000000" and is shown "420-000-0000".
    digits.resize(10, '0');
    return digits.substr(0, 3) + "-" + digits.substr(3, 3) + "-" + digits.substr(6);
}

std::string pointsOfInterest(std::uint32_t seed, int planets, int visited)
{
    return "Designation: " + designation(seed) + "\nDetected Points of Interest: " + std::to_string(planets) +
           "\nVisited Points of Interest: " + std::to_string(visited) + "\n";
}

std::string recap(const std::vector<Mission>& storyMissions, std::uint32_t next)
{
    std::string text;
    for (const Mission& mission : storyMissions) {
        // Completed missions are skipped, and the break keeps the first match in list order.
        if (!mission.isCompleted && mission.storyOrder == next) {
            text = mission.getDetails("Recap");
            break;
        }
    }
    // An empty Recap and the text "null" both count as no recap.
    if (text.empty() || text == "null") {
        text = fallbackRecap;
    }
    return Qor::getWrappedText(text, 161, -1, false);
}

std::string jumpLog(std::uint32_t jumpCount)
{
    // Distance is drawn before acceleration. For example, a draw of 4321 gives 4321 % 2000 + 1000
    // = 1321 parsecs.
    const int distance = LegacyRand::next() % 2000 + 1000;
    const int acceleration = LegacyRand::next() % 80 + 380;
    return "Jump Count: " + std::to_string(jumpCount) + "\n==========\nJump Result: Success\nJump Distance: " +
           std::to_string(distance) + " parsecs\nJump Duration: Unknown\nAccel/Decel Time: " +
           std::to_string(acceleration) + " Sols";
}

std::string boundedJumpLog(const std::string& log)
{
    std::string bounded;
    std::size_t start = 0;
    // `start <= log.size()` lets a trailing "\n" yield one last empty line. A log that fits
    // therefore comes back with exactly its own length, which is how SectorSave tells that it was
    // trimmed. For example, "a\nb" gives "a" then "b", and start becomes 4 > 3, which ends the
    // loop.
    for (std::size_t line = 0; line < jumpLogLines && start <= log.size(); ++line) {
        const std::size_t end = std::min(log.find('\n', start), log.size());
        if (line > 0) {
            bounded += '\n';
        }
        // A line longer than jumpLogLineLength (48) keeps only its first 48 characters.
        bounded += log.substr(start, std::min(end - start, jumpLogLineLength));
        start = end + 1;
    }
    return bounded;
}

std::string lifeSupport(const LifeSupport& figures)
{
    // Both efficiencies are percentages of the base value: an engine speed of 3 against a base of
    // 6 gives 50.
    const float engine = figures.engineSpeed / figures.baseEngineSpeed * 100.0f;
    const float sensors = figures.sensors / figures.baseSensors * 100.0f;
    std::ostringstream text;
    text << "Life Support: Operational\nCryo Pods: " << 10 << "\nActive Crew: " << figures.activeCrew
         << "\nFood: " << ShipRules::foodOnBoard(figures.food) << "\nFuel: " << figures.fuel << "\nEngine Efficiency: " << engine
         << "%\nSensor Efficiency: " << sensors << "%";
    return text.str();
}

} // namespace SectorRecap
