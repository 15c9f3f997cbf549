#include "missions/scripting/ScriptThread.h"

#include "core/WorldMutex.h"
#include "platform/Clock.h"
#include "platform/LoggerManager.h"

#include <chrono>
#include <exception>
#include <optional>

namespace Scripting {

namespace {

// How often stop() looks at the game's clock while it waits.
constexpr std::int64_t pollMicroseconds = 5'000;

// Reports the end of a run unless the state was given up meanwhile: the gate makes the report
// and abandon() exclude each other, so a report never starts once the game has gone on.
void reportUnlessAbandoned(ScriptState& state, const ScriptThread::EndReport& reportEnd, const ScriptRunResult& result)
{
    if (!reportEnd || !state.enterBoundCall()) {
        return;
    }
    struct Leave {
        ScriptState& state;
        ~Leave() { state.leaveBoundCall(); }
    } leave{state};
    try {
        reportEnd(result);
    } catch (const std::exception& error) {
        // An exception leaving the thread would end the game.
        getStarlog() << "Could not report the end of a script: " << error.what() << std::endl;
    }
}

} // namespace

ScriptThread::ScriptThread(std::shared_ptr<ScriptState> scriptState, std::string scriptPath, EndReport reportEnd)
    : state(std::move(scriptState)), path(std::move(scriptPath)), outcome(std::make_shared<Outcome>())
{
    // The thread keeps its own references: an abandoned thread outlives this object, and the
    // last reference it drops frees the state on that thread.
    thread = std::thread([runState = state, runPath = path, runOutcome = outcome,
                          report = std::move(reportEnd)]() mutable {
        ScriptRunResult result = runState->runFile(runPath);
        reportUnlessAbandoned(*runState, report, result);
        runState.reset();
        {
            std::lock_guard<std::mutex> lock(runOutcome->mutex);
            runOutcome->result = std::move(result);
            runOutcome->finished = true;
        }
        runOutcome->done.notify_all();
    });
}

ScriptThread::~ScriptThread()
{
    stop();
}

bool ScriptThread::finished() const
{
    std::lock_guard<std::mutex> lock(outcome->mutex);
    return outcome->finished;
}

bool ScriptThread::waitFinished(std::int64_t microseconds) const
{
    std::unique_lock<std::mutex> lock(outcome->mutex);
    return outcome->done.wait_for(lock, std::chrono::microseconds(microseconds), [this] { return outcome->finished; });
}

ScriptRunResult ScriptThread::wait()
{
    if (thread.joinable()) {
        thread.join();
    }
    return result();
}

ScriptRunResult ScriptThread::result() const
{
    std::lock_guard<std::mutex> lock(outcome->mutex);
    if (!outcome->finished) {
        ScriptRunResult stopped;
        stopped.outcome = ScriptOutcome::Stopped;
        return stopped;
    }
    return outcome->result;
}

ScriptThread::StopOutcome ScriptThread::stop()
{
    if (!thread.joinable()) {
        return wasAbandoned ? StopOutcome::Abandoned : StopOutcome::Joined;
    }
    // The script may be waiting for the world mutex to finish a call: never hold it while
    // waiting for the script.
    std::optional<WorldMutexRelease> release;
    if (state->worldMutex()) {
        release.emplace(*state->worldMutex());
    }
    state->requestStop();

    TimeSource& clock = Qor::timeSource();
    const std::int64_t start = clock.nowMicroseconds();
    const std::int64_t limit = ScriptStopControl::graceMicroseconds + abandonAfterGraceMicroseconds;
    while (!waitFinished(pollMicroseconds / 5)) {
        if (clock.nowMicroseconds() - start > limit) {
            state->abandon();
            if (finished()) {
                break; // it ended just now after all
            }
            thread.detach();
            wasAbandoned = true;
            getStarlog() << "Script abandoned: still inside a library call " << limit / 1'000'000
                         << " s after the stop request: " << path << std::endl;
            return StopOutcome::Abandoned;
        }
        // A real clock sleeps here; a test's manual clock moves on by as much.
        clock.sleepMicroseconds(pollMicroseconds - pollMicroseconds / 5);
    }
    thread.join();
    return StopOutcome::Joined;
}

} // namespace Scripting
