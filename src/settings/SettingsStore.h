#pragma once

#include "core/GameState.h"
#include "settings/SettingsValues.h"
#include "settings/VideoModeSource.h"
#include "settings/VolumeControl.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The settings every part of the game reads directly, with the settings file "options.json"
// behind them. Building the store builds the resolution list, reads the file once and checks
// the saved window size; every change is written back at once with saveSettings().
//
// The file is replaced atomically, so a crash mid-write never leaves half a file. A file that
// exists but cannot be read as settings is moved aside ("options.json.bad-<seconds>") before
// anything can overwrite it, and the defaults are used.
//
// Main thread writes everything. The mission script's thread reads the text mode, the mission
// log switch, the reading speed and the two remembered mission switches, so those are atomic.
class SettingsStore {
public:
    // Reads the file at `settingsPath` with sizes from `modes` and volumes through `volumes`.
    SettingsStore(std::unique_ptr<VideoModeSource> modes, std::unique_ptr<VolumeControl> volumes,
                  std::string settingsPath);
    virtual ~SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The game's settings for code below the settings screen (the crew, the missions, the
    // voyage): the store the settings screen was built as, or whatever a test set; null before.
    static SettingsStore* getActive();
    static void setActive(SettingsStore* store);

    // Reads the file and validates the saved resolution; run once by the constructor.
    void loadSettings();
    // Writes every setting; false (logged) when the file could not be written.
    bool saveSettings();
    // Applying the console setting: nothing to do in this game.
    void setConsoleVisablity();

    // The resolution dropdown's choice of entry `selectedIndex`: a different entry becomes the
    // window size to apply (resolutionChanged); the settings are saved in any case.
    void chooseResolution(int selectedIndex);
    // The text-mode dropdown's choice: a different mode marks the text colours to re-apply.
    void chooseTextMode(int selectedIndex);

    // The settings as they would be written now.
    SettingsValues currentValues() const;

    VolumeControl& volumeControl() { return *volumes; }
    const VideoModeSource& videoModes() const { return *modes; }
    const std::string& getSettingsPath() const { return settingsPath; }

    // Where the settings and achievements screens go back to when left.
    int returnState = Qor::MAIN_MENU;
    // The state the settings and achievements screens go back to, as read by the screens that
    // are not the settings screen: the title when no store is active yet.
    static Qor::GameState activeReturnState();

    // The font may not change while a mission's lines are on screen (they are laid out in the
    // font they appeared in). The settings screen shows the lock on its font dropdown.
    virtual void setFontChoiceEnabled(bool enabled) { fontChoiceEnabled = enabled; }
    bool isFontChoiceEnabled() const { return fontChoiceEnabled; }

    // "FontName": stem of a font file in the asset folder's "fonts/"; "monofur" when none is set.
    std::string fontName;
    // The resolution dropdown's entries ("1280 x 720"), the current one and the default one.
    int resolutionIndex = 0;
    int defaultResolutionIndex = -1;
    std::vector<std::string> resolutions;
    const ScreenSize defaultResolution{1280, 720};
    // "ResolutionX", "ResolutionY": the size of the window to create.
    unsigned resolutionX = 1280;
    unsigned resolutionY = 720;
    bool consoleVisibility = false;
    bool fullscreen = false;
    // The mission screen's fast-forward and pause switches, remembered between missions.
    std::atomic<bool> fastForwardText{false};
    std::atomic<bool> pauseText{false};
    // Also write mission text to the run log.
    std::atomic<bool> missionPrint{true};
    // 0 green, 1 amber, 2 inverted; other values are shown as green.
    std::atomic<int> textMode{0};
    bool spriteCursor = true;
    bool foodCheat = false;
    bool planetCheat = false;
    // A new window size waits to be applied by the settings screen's next fixed step.
    bool resolutionChanged = false;
    // A new text mode waits to be applied to the mission screen.
    bool textColorsChanged = false;
    // Reading speed of mission messages, within the slider's range.
    std::atomic<std::uint8_t> wordsPerSecond{6};
    const std::uint8_t wordsPerSecondMin = kWordsPerSecondMin;
    const std::uint8_t wordsPerSecondMax = kWordsPerSecondMax;
    // Character id to its last-update stamp, read from the file and written back unchanged.
    std::unordered_map<unsigned, unsigned> trackedSubbedCharacters;

private:
    // Answers whether the saved settings were read (false: missing or unreadable file).
    bool readFile();
    void takeValues(const SettingsValues& values);
    void applySavedResolution(bool fileWasRead);

    std::unique_ptr<VideoModeSource> modes;
    std::unique_ptr<VolumeControl> volumes;
    std::string settingsPath;
    bool fontChoiceEnabled = true;
};
