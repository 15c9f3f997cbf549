// Loading the crew pool: the built-in characters plus the player's mod characters, each mod
// character with its picture embedded as Base64 (as the crew creator writes them). Runs without a
// display, in a throw-away HOME and working directory:
//   ./build/bench/bench_crew_pool_load
// Arguments: total characters (20 built-ins, the rest mods), the picture's side in pixels, and
// the picture's kind: 0 pixel art (flat 4 x 4 blocks, as the portraits are drawn), 1 noise (the
// worst case: PNG cannot compress it, so a 256 x 256 picture embeds as about 350 kB of text).
#include "crew/CharacterManager.h"
#include "crew/CrewJson.h"
#include "platform/LoggerManager.h"

#include <SFML/Graphics/Image.hpp>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kBuiltIns = 20;

std::string pictureBytes(const fs::path& scratch, unsigned side, unsigned seed, bool noise)
{
    sf::Image image;
    image.create(side, side);
    std::mt19937 random(seed);
    for (unsigned y = 0; y < side; ++y) {
        for (unsigned x = 0; x < side; ++x) {
            const auto v = noise ? random() : (((x / 4) * 7919u + (y / 4) * 104729u + seed) % 23u) * 0x0b1d2fu;
            image.setPixel(x, y, sf::Color(v & 0xff, (v >> 8) & 0x3f, (v >> 16) & 0x7f, 255));
        }
    }
    const fs::path file = scratch / "picture.png";
    image.saveToFile(file.string());
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string characterFile(const std::string& name, const std::string& picture)
{
    return R"({"name":")" + name +
           R"(","pronouns":"she/her/hers","color":"3a7bd5","history":"Served on the outer relays.",
             "traits":["Human","Steady"],"attributes":{"physical":4,"mental":5,"social":3},)" +
           picture + "}";
}

// A fresh world with `total` characters, entered for the lifetime of the object.
class PoolWorld {
public:
    PoolWorld(int total, unsigned side, bool noise)
    {
        char pattern[] = "/tmp/farwatch-bench-XXXXXX";
        root = mkdtemp(pattern);
        for (int i = 0; i < kBuiltIns && i < total; ++i) {
            write(root / "assets/char" / ("crew" + std::to_string(i) + ".json"),
                  characterFile("Crew " + std::to_string(i), R"("sprites":["crew.png"])"));
        }
        const fs::path mods = root / "home/.local/share/Farwatch/mods/characters";
        // One picture per size: the loader's cost depends on the bytes' length, not their look.
        const std::string picture = Crew::toBase64(pictureBytes(root, side, side, noise));
        for (int i = kBuiltIns; i < total; ++i) {
            write(mods / ("mod" + std::to_string(i)) / "character.json",
                  characterFile("Mod " + std::to_string(i), R"("imageBinary":")" + picture + "\""));
        }
        previous = fs::current_path();
        fs::current_path(root);
        setenv("HOME", (root / "home").c_str(), 1);
    }
    ~PoolWorld()
    {
        fs::current_path(previous);
        std::error_code error;
        fs::remove_all(root, error);
    }

private:
    fs::path root;
    fs::path previous;
};

void BM_CrewPoolLoad(benchmark::State& state)
{
    const int total = static_cast<int>(state.range(0));
    PoolWorld world(total, static_cast<unsigned>(state.range(1)), state.range(2) != 0);
    LoggerManager::getInstance(); // the log opens once, outside the timing
    CharacterManager manager;
    for (auto _ : state) {
        manager.loadCharactersFromDisk();
        benchmark::DoNotOptimize(manager.characterPool.size());
    }
    if (static_cast<int>(manager.characterPool.size()) != total) {
        state.SkipWithError("not every character was loaded");
    }
    state.SetComplexityN(total);
    state.counters["characters"] = static_cast<double>(manager.characterPool.size());
}
BENCHMARK(BM_CrewPoolLoad)
    ->ArgsProduct({{20, 55, 110, 220}, {64, 256}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
