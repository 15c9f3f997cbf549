// Start-up cost of the presentation registries: the texture registry with its start-up table
// (every button cut read from the asset folder), the font registry (two faces) and the text
// registry (fonts plus the warm-up texts). Needs a display for the textures:
//   cd build && xvfb-run -a -s "-screen 0 1280x720x24" ./bench/bench_registry_startup
#include "platform/Folders.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/StartupTextures.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"

#include <SFML/System/Err.hpp>
#include <SFML/Window/Context.hpp>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

// How many of the table's distinct files the asset folder holds (missing ones cost less).
double tableFilesPresent()
{
    std::set<std::string_view> files;
    for (const StartupTexture& row : startupTextureTable()) {
        files.insert(row.file);
    }
    int present = 0;
    for (const std::string_view file : files) {
        present += std::filesystem::exists(Qor::getAssetFolder() + std::string(file)) ? 1 : 0;
    }
    return present;
}

void BM_TextureRegistryStartupTable(benchmark::State& state)
{
    std::streambuf* sfmlErrors = sf::err().rdbuf(nullptr); // missing files would flood the terminal
    for (auto _ : state) {
        delete TextureManager::instance;
        benchmark::DoNotOptimize(TextureManager::getInstance());
    }
    sf::err().rdbuf(sfmlErrors);
    state.counters["table_files_present"] = tableFilesPresent();
    state.counters["registrations"] = static_cast<double>(startupTextureTable().size());
}
BENCHMARK(BM_TextureRegistryStartupTable)->Unit(benchmark::kMillisecond);

void BM_FontRegistryStartup(benchmark::State& state)
{
    for (auto _ : state) {
        delete FontManager::instance;
        benchmark::DoNotOptimize(FontManager::getInstance());
    }
}
BENCHMARK(BM_FontRegistryStartup)->Unit(benchmark::kMillisecond);

void BM_TextRegistryStartup(benchmark::State& state)
{
    for (auto _ : state) {
        delete TextManager::instance;
        delete FontManager::instance;
        benchmark::DoNotOptimize(TextManager::getInstance());
    }
    delete TextManager::instance;
}
BENCHMARK(BM_TextRegistryStartup)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The game keeps its window (and so SFML's shared GL context) for the whole run. Without
    // something holding it, every deleted registry would tear the context and its X connection
    // down and the next one would build them again, which is neither what is measured nor
    // something the X server tolerates a few hundred times over.
    const sf::Context keepGlContext;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
