#pragma once

// What every fuzz target does once before its first input.

#include "platform/LoggerManager.h"

#include <cstdlib>
#include <string>

namespace FuzzSetup {

// Readers log what they refuse; a run of millions of inputs must not write a log file, so
// the log is closed (it then drops every line) before the first input.
inline void silenceTheLog()
{
    LoggerManager::closeLog();
}

// Stops the run at once, so that libFuzzer keeps the input as a crash.
[[noreturn]] inline void fail()
{
    std::abort();
}

} // namespace FuzzSetup
