#pragma once

#include "missions/ChoiceSet.h"
#include "missions/ColourTags.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A line of mission text as the main thread keeps it: laid out for the text panel, with its
// coloured runs and its word count for the reading timer.
struct RevealedLine {
    std::uint64_t sequence = 0;
    // The line as shown: broken into lines with "\n", colour tags removed.
    std::string text;
    std::vector<ColourTags::Run> runs;
    // Spaces after the first character of the broken text: drives the reading delay.
    int wordCount = 0;
    bool header = false;
    bool shown = false;
};

// A choice set as the main thread keeps it.
struct VisibleChoiceSet {
    std::shared_ptr<ChoiceSet> set;
    bool shown = false;
};

// A death that waits until a line at or after its sequence number is shown.
struct PendingDeath {
    std::uint64_t messageSequence = 0;
    int crewIndex = 0;
    std::string reason;
};

// Settings the mission text follows (copied from the settings store by the app).
struct MissionTextSettings {
    int wordsPerSecond = 6;
    bool missionPrint = true;
    bool fastForwardText = false;
    bool pauseText = false;
    int textMode = 0;
};

namespace MissionTextRules {

// Spaces from the second character on: "Hello world" counts 1, " " counts 0.
int wordCount(const std::string& brokenText);

// Whole seconds to wait after a line of that many words (3 words per second when the setting
// is 0).
int readingDelaySeconds(int wordCount, int wordsPerSecond);

} // namespace MissionTextRules
