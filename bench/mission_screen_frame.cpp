// One mission-screen frame with 200 revealed lines in a 1280 x 720 window: the step of the
// text (take-over and reveal), the layout, and the drawing of the lines in view (lines scrolled out of
// the view are not drawn). Needs a display: run under Xvfb. Target: under 2 ms of main-thread
// CPU per frame.
#include "missions/MissionCampaign.h"
#include "missions/MissionManager.h"
#include "presentation/text/TextManager.h"
#include "presentation/views/Letterbox.h"
#include "presentation/views/SharedViews.h"
#include "screens/mission/MissionScreen.h"
#include "settings/SettingsStore.h"
#include "../tests/support/MissionFakes.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

class NoVideoModes : public VideoModeSource {
public:
    std::vector<ScreenSize> fullscreenModes() const override { return {{1280, 720}}; }
    ScreenSize desktopMode() const override { return {1280, 720}; }
    bool isValidFullscreen(ScreenSize) const override { return true; }
};

class NoVolumes : public VolumeControl {
public:
    unsigned getMusicVolume() const override { return 0; }
    unsigned getSoundFXVolume() const override { return 0; }
    void setMusicVolume(unsigned) override {}
    void setSoundFXVolume(unsigned) override {}
};

void missionScreenFrames(benchmark::State& state, int lineCount)
{
    const Qor::Letterbox box = Qor::letterboxFor(1280, 720);
    SharedViews::getInstance().applyLetterbox(box);
    TextManager::getInstance()->scale = 2.0f;
    SharedViews::getInstance().rescale(1.0f, 2.0f);
    // A window, as in the game: its display() hands each frame to the screen, so the renderer
    // finishes it there instead of piling every frame's drawing onto one growing batch.
    sf::RenderWindow target(sf::VideoMode(1280, 720), "mission frame", sf::Style::None);
    if (!target.isOpen()) {
        state.SkipWithError("no window (is there a display?)");
        return;
    }
    target.setView(SharedViews::getInstance().mainView);

    const std::string settingsPath =
        (std::filesystem::temp_directory_path() / ("farwatch-bench-options-" + std::to_string(getpid()) + ".json")).string();
    SettingsStore settings(std::make_unique<NoVideoModes>(), std::make_unique<NoVolumes>(), settingsPath);
    FakeCrew crew = FakeCrew::withParty({"Ann"});
    FakeShip ship;
    FakeProfile profile;
    FakeAchievements achievements;
    Mission mission;
    MissionCampaign campaign(profile);
    MissionManager manager(campaign, achievements, crew, profile, ship);
    MissionScreen screen(manager, settings, ship);
    screen.enter();
    manager.settings.missionPrint = false;
    manager.startMission(&mission);
    manager.deploy();
    manager.transcript().setPaused(true);
    for (int i = 0; i < lineCount; ++i) {
        manager.addHeader("Line " + std::to_string(i) + " of the report: <c=255,200,40>Ann</c> reads the scanners again.");
    }
    for (int i = 0; i < 3; ++i) {
        manager.frame(); // take over
        screen.draw(target); // and lay out once
    }
    for (auto _ : state) {
        manager.frame();
        screen.draw(target);
        target.display();
    }
    state.counters["scroll"] = screen.scrollOffset();
    std::filesystem::remove(settingsPath);
}
void BM_MissionScreenFrame200Lines(benchmark::State& state) { missionScreenFrames(state, 200); }
BENCHMARK(BM_MissionScreenFrame200Lines)->Unit(benchmark::kMicrosecond);

// The same screen without text: what the panels and the HUD cost alone.
void BM_MissionScreenFrameEmpty(benchmark::State& state) { missionScreenFrames(state, 0); }
BENCHMARK(BM_MissionScreenFrameEmpty)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
