#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// One option of a choice set: its text as offered ("2. " and the script's text, not yet
// wrapped) and whether it can never be chosen.
struct ChoiceOption {
    std::string text;
    bool locked = false;
};

// One choice set, made on the script thread and shared with the main thread, which shows it
// and records the player's answer. The options never change after it is made; the answer and
// the take-over are atomics, so either thread reads them without a lock.
class ChoiceSet {
public:
    ChoiceSet(int number, std::int64_t messageIndex, std::vector<ChoiceOption> options)
        : number(number), messageIndex(messageIndex), options(std::move(options))
    {
    }

    // The set's number in its mission (0, 1, 2, ... in the order the script offered them).
    const int number;
    // The number of lines queued before the set, minus 1: the set is shown once the reveal
    // reaches that line.
    const std::int64_t messageIndex;
    const std::vector<ChoiceOption> options;

    // The chosen option, -1 while unanswered.
    int response() const { return answer.load(); }
    bool answered() const { return answer.load() >= 0; }
    // Main thread: records an answer once; false when already answered, out of range or locked.
    bool choose(int option)
    {
        if (option < 0 || option >= static_cast<int>(options.size()) || options[option].locked) {
            return false;
        }
        int unanswered = -1;
        return answer.compare_exchange_strong(unanswered, option);
    }

    // Whether the main thread has taken the set over (only then may the script read its answer).
    bool takenOver() const { return received.load(); }
    void markTakenOver() { received.store(true); }

private:
    std::atomic<int> answer{-1};
    std::atomic<bool> received{false};
};
