/*
 * Counts words in laid-out mission text and turns that count into a reading delay in whole
 * seconds.
 */
#include "missions/MissionText.h"

namespace MissionTextRules {

int wordCount(const std::string& brokenText)
{
    int count = 0;
    for (std::size_t i = 1; i < brokenText.size(); ++i) {
        if (brokenText[i] == ' ') {
            ++count;
        }
    }
    return count;
}

int readingDelaySeconds(int words, int wordsPerSecond)
{
    const int pace = wordsPerSecond <= 0 ? 3 : wordsPerSecond;
    // Integer division rounds down, so 11 words at 6 per second wait 1 second.
    return words / pace;
}

} // namespace MissionTextRules
