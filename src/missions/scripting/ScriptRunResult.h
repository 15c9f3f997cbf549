#pragma once

#include <string>

namespace Scripting {

// How one script file run ended.
enum class ScriptOutcome {
    Finished, // the file ran to its end (or returned)
    Error,    // it could not be loaded, or raised an error; see errorMessage
    Stopped,  // it was stopped by force after a stop request and its grace period
};

struct ScriptRunResult {
    ScriptOutcome outcome = ScriptOutcome::Error;
    // The file's first returned value read as a whole number (0 unless Finished).
    int firstResult = 0;
    // The text form of the first returned value: a string as it is, a number as Lua writes it;
    // empty when there is no first value or it has no text form.
    std::string firstResultText;
    // Lua's message for an Error, usually "path:line: message".
    std::string errorMessage;
};

} // namespace Scripting
