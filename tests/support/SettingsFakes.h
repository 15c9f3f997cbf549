#pragma once

// Stand-ins for the monitor and the audio manager, so the settings can be checked against any
// screen and without a sound device; and a reader of the run log's new lines.

#include "platform/LoggerManager.h"
#include "settings/VideoModeSource.h"
#include "settings/VolumeControl.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class FakeVideoModes : public VideoModeSource {
public:
    FakeVideoModes(std::vector<ScreenSize> fullscreen, ScreenSize desktop, std::vector<ScreenSize> acceptedFullscreen = {})
        : modes(std::move(fullscreen)), desktop(desktop), accepted(std::move(acceptedFullscreen))
    {
    }

    std::vector<ScreenSize> fullscreenModes() const override { return modes; }
    ScreenSize desktopMode() const override { return desktop; }
    bool isValidFullscreen(ScreenSize size) const override
    {
        return std::find(modes.begin(), modes.end(), size) != modes.end()
               || std::find(accepted.begin(), accepted.end(), size) != accepted.end();
    }

    // A common monitor: 1920 x 1080 desktop whose modes include 1280 x 720.
    static std::unique_ptr<FakeVideoModes> fullHd()
    {
        return std::make_unique<FakeVideoModes>(
            std::vector<ScreenSize>{{1920, 1080}, {1920, 1080}, {1600, 900}, {1280, 720}, {1024, 768}},
            ScreenSize{1920, 1080});
    }

private:
    std::vector<ScreenSize> modes;
    ScreenSize desktop;
    std::vector<ScreenSize> accepted;
};

// Volumes as the audio manager keeps them: defaults 10 and 25, larger values taken as 100.
class FakeVolumes : public VolumeControl {
public:
    unsigned getMusicVolume() const override { return music; }
    unsigned getSoundFXVolume() const override { return effects; }
    void setMusicVolume(unsigned volume) override
    {
        music = std::min(volume, 100u);
        ++musicSets;
    }
    void setSoundFXVolume(unsigned volume) override
    {
        effects = std::min(volume, 100u);
        ++effectSets;
    }

    unsigned music = 10;
    unsigned effects = 25;
    int musicSets = 0;
    int effectSets = 0;
};

// The fifteen keys of "Options", in the order a JSON object lists them.
inline const std::vector<std::string> kAllSettingsKeys = {
    "ConsoleVisibility", "FXVol",       "FastForwardText", "FontName",     "FoodCheat",
    "Fullscreen",        "MissionPrint", "MusicVol",       "PauseText",    "PlanetCheat",
    "ResolutionX",       "ResolutionY", "SpriteCursor",    "TextMode",     "WordsPerSecond"};

inline std::string settingsFixture(const std::string& name)
{
    return readWholeFile(std::filesystem::path(FARWATCH_SOURCE_DIR) / "tests/fixtures/settings" / name);
}
