#pragma once

// The main() of a benchmark that runs the game itself: HOME is pointed at a fresh temporary
// folder first, so that the saves it writes never touch a real user folder.

#include <benchmark/benchmark.h>

#include <cstdlib>

inline int runBenchmarksInFreshHome(int argc, char** argv)
{
    char folder[] = "/tmp/farwatch-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr || setenv("HOME", folder, 1) != 0) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
