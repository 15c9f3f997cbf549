#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

// The content of the settings file "options.json" as plain values, with the game's defaults.
// The settings file codec reads into and writes from this; the settings store copies it to and
// from its own members.
struct SettingsValues {
    bool consoleVisibility = false;
    bool fullscreen = false;
    bool missionPrint = true;
    // 0 green, 1 amber, 2 inverted; larger values are kept and shown as green.
    int textMode = 0;
    // Stem of a font file in the asset folder's "fonts/"; empty means the default face.
    std::string fontName;
    unsigned resolutionX = 1280;
    unsigned resolutionY = 720;
    // 0 to 100. On reading, no value means the file did not give one and the audio manager's
    // own default stays.
    std::optional<unsigned> musicVolume;
    std::optional<unsigned> soundFXVolume;
    std::uint8_t wordsPerSecond = 6;
    bool fastForwardText = false;
    bool pauseText = false;
    bool spriteCursor = true;
    bool planetCheat = false;
    bool foodCheat = false;
    // Character id to its last-update stamp; carried through the file unchanged.
    std::unordered_map<unsigned, unsigned> trackedSubbedCharacters;
};

// The range the reading-speed slider offers, which is also what the file may set.
inline constexpr std::uint8_t kWordsPerSecondMin = 3;
inline constexpr std::uint8_t kWordsPerSecondMax = 10;
inline constexpr unsigned kMaxVolume = 100;
