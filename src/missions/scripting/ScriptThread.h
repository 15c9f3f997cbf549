#pragma once

#include "missions/scripting/ScriptRunResult.h"
#include "missions/scripting/ScriptState.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Scripting {

// One script file running on a thread of its own, and the only way to wait for it.
//
// stop() never waits more than the grace period plus one second (on the game's clock): a script
// that ignores the stop request is stopped by force when the grace period is over (see
// StopEnforcement), and one that is still inside a single library call a second later, which
// no hook can interrupt, is abandoned. Its thread is detached, the state refuses every bound
// call from then on (ScriptState::abandon), and the thread frees the state when the call
// returns. The game goes on without waiting; nothing of its data is touched again.
class ScriptThread {
public:
    // How long stop() waits for a script past its grace period before abandoning it.
    static constexpr std::int64_t abandonAfterGraceMicroseconds = 1'000'000;

    // Called on the script thread when the run has ended, before finished() answers true, so
    // that whoever waits for the end also finds its report. Never called for an abandoned run:
    // it runs inside the state's bound-call gate, as the script's own calls do, and may take the
    // world mutex.
    using EndReport = std::function<void(const ScriptRunResult&)>;

    // Runs `path` on `state` on a new thread, which shares ownership of the state.
    ScriptThread(std::shared_ptr<ScriptState> state, std::string path, EndReport reportEnd = {});
    // Stops the script first if it is still running.
    ~ScriptThread();
    ScriptThread(const ScriptThread&) = delete;
    ScriptThread& operator=(const ScriptThread&) = delete;

    // True once the script's run has ended (its result is ready).
    bool finished() const;

    // Waits for the script to end and answers how it ended. Only for a script expected to end
    // by itself; stop() is the bounded wait.
    ScriptRunResult wait();

    enum class StopOutcome {
        Joined,    // the thread ended (by itself, through the script's own stop, or by force)
        Abandoned, // the thread was still inside a library call and was left to end on its own
    };

    // Any thread but the script's own: asks the script to stop and waits for it within the
    // bound above. Releases the world mutex while waiting if the calling thread holds it (the
    // script may need it to finish a call) and takes it again before answering.
    StopOutcome stop();

    // How the run ended, once finished() (an abandoned run counts as stopped).
    ScriptRunResult result() const;

private:
    struct Outcome {
        mutable std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        ScriptRunResult result;
    };

    bool waitFinished(std::int64_t microseconds) const;

    std::shared_ptr<ScriptState> state;
    std::string path;
    std::shared_ptr<Outcome> outcome;
    std::thread thread;
    bool wasAbandoned = false;
};

} // namespace Scripting
