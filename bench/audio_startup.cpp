// Start-up cost of the audio manager: every effect of the asset folder decoded into memory, the
// music folders listed and the three ship sounds opened as streams. Run from the build folder on
// OpenAL's null device:
//   cd build && ALSOFT_DRIVERS=null ./bench/bench_audio_startup
#include "platform/DirectoryListing.h"
#include "platform/Folders.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/LumoMusic.h"

#include <SFML/Audio/Music.hpp>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

void BM_AudioManagerStartup(benchmark::State& state)
{
    // The library opens the device with its first sound object and closes it with its last; the
    // game opens it once, so one object outlives the loop to keep that cost out of the figure.
    const sf::Music keepsTheDeviceOpen;
    for (auto _ : state) {
        AudioManager audio(Qor::getAssetFolder(), [] { return std::make_unique<LumoMusic>(); }, 1u);
        benchmark::DoNotOptimize(audio.getPlaylist().data());
    }
    const std::string effects = Qor::getAssetFolder() + "sounds/effects/";
    std::uintmax_t bytes = 0;
    const auto names = Qor::getWavFiles(effects);
    for (const std::string& name : names) {
        std::error_code ignored;
        bytes += std::filesystem::file_size(effects + name, ignored);
    }
    state.counters["effects"] = static_cast<double>(names.size());
    state.counters["effect_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AudioManagerStartup)->Unit(benchmark::kMillisecond);

// The per-frame work with one track playing and a few effect voices alive.
void BM_AudioManagerUpdate(benchmark::State& state)
{
    AudioManager audio(Qor::getAssetFolder(), [] { return std::make_unique<LumoMusic>(); }, 1u);
    audio.playMusic(Qor::getAssetFolder() + "sounds/music/MainMenu.ogg", true, 10.0f, 0.0f);
    audio.playSound("space_1.wav");
    audio.playSound("death.wav");
    for (auto _ : state) {
        audio.update(0.0f);
    }
}
BENCHMARK(BM_AudioManagerUpdate)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
