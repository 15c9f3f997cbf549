// Cost of one bound method call from a script: argument checks, the world mutex, the C++ call
// and the result. Each benchmark iteration runs a script file that makes callsPerRun calls; the
// reported items per second are calls per second (the loading of the small file is included
// and negligible next to the calls).
#include "core/WorldMutex.h"
#include "missions/scripting/ScriptState.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int callsPerRun = 100'000;

class Gauge {
public:
    int add(int amount) { return total += amount; }
    void note(const std::string& text) { last = text.size(); }
    int total = 0;
    std::size_t last = 0;
};

std::string writeScript(const std::string& name, const std::string& loopBody)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("farwatch-bench-" + std::to_string(getpid()) + "-" + name + ".lua");
    std::ofstream(path) << "for i = 1, " << callsPerRun << " do " << loopBody << " end\n";
    return path.string();
}

void runCalls(benchmark::State& benchState, WorldMutex* worldMutex, const std::string& name, const std::string& body)
{
    Scripting::ScriptState script(worldMutex);
    script.addType<Gauge>("Gauge").method("add", &Gauge::add).method("note", &Gauge::note);
    Gauge gauge;
    script.setGlobal("gauge", &gauge);
    const std::string path = writeScript(name, body);
    for (auto _ : benchState) {
        const Scripting::ScriptRunResult result = script.runFile(path);
        if (result.outcome != Scripting::ScriptOutcome::Finished) {
            benchState.SkipWithError(result.errorMessage.c_str());
            break;
        }
    }
    benchState.SetItemsProcessed(benchState.iterations() * callsPerRun);
    benchmark::DoNotOptimize(gauge.total);
    std::filesystem::remove(path);
}

// The game's case: an int argument and result, the world mutex taken for the call.
void BM_BoundCallWithWorldMutex(benchmark::State& state)
{
    WorldMutex worldMutex;
    runCalls(state, &worldMutex, "locked", "gauge:add(1)");
}

void BM_BoundCallWithoutLock(benchmark::State& state)
{
    runCalls(state, nullptr, "unlocked", "gauge:add(1)");
}

// A string argument copied into a std::string.
void BM_BoundCallStringArgument(benchmark::State& state)
{
    WorldMutex worldMutex;
    runCalls(state, &worldMutex, "string", "gauge:note('a line of mission text')");
}

// A call of a script function: what the stop hook, which also runs at every call, costs.
void BM_ScriptFunctionCall(benchmark::State& state)
{
    runCalls(state, nullptr, "function", "local f = math.abs f(i)");
}

// The same loop without any bound call, to see what the loop itself costs.
void BM_EmptyScriptLoop(benchmark::State& state)
{
    runCalls(state, nullptr, "empty", "local x = i");
}

} // namespace

BENCHMARK(BM_BoundCallWithWorldMutex);
BENCHMARK(BM_BoundCallWithoutLock);
BENCHMARK(BM_BoundCallStringArgument);
BENCHMARK(BM_ScriptFunctionCall);
BENCHMARK(BM_EmptyScriptLoop);

BENCHMARK_MAIN();
