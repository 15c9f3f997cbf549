// The real audio manager on the real audio library, once with a device that opens (OpenAL's null
// output) and once pointed at an output driver that does not exist, as on a machine without a
// sound card. The driver is chosen by the environment when the library first starts, so each case
// runs in a fresh child process of this test program.
#include "presentation/resources/AudioManager.h"

#include "platform/Folders.h"
#include "support/LogCapture.h"

#include <SFML/Audio/InputSoundFile.hpp>

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

const std::string kSilentLine = "No sound device could be opened: the game runs without sound.";

int threadCount()
{
    int threads = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        ++threads;
    }
    return threads;
}

sf::Time fileLength(const std::string& path)
{
    sf::InputSoundFile file;
    if (!file.openFromFile(path)) {
        return sf::Time::Zero;
    }
    return sf::seconds(static_cast<float>(file.getSampleCount()) / static_cast<float>(file.getChannelCount())
                       / static_cast<float>(file.getSampleRate()));
}

// Runs in the child: exits 0 when the manager behaved as `expectSilent` says, else with a code
// naming the first check that failed (the code shows in the parent's failure message).
[[noreturn]] void startAudioAndCheck(const char* driver, bool expectSilent)
{
    setenv("ALSOFT_DRIVERS", driver, 1);
    LogCapture log;
    const int threadsBefore = threadCount();
    AudioManager* audio = AudioManager::getInstance();
    if (audio->isSilent() != expectSilent) {
        std::_Exit(10);
    }
    if (log.count(kSilentLine) != (expectSilent ? 1 : 0)) {
        std::_Exit(11);
    }
    const std::string effect = Qor::getAssetFolder() + "sounds/effects/button_click.wav";
    const sf::Time length = audio->playSound("button_click.wav");
    if (length == sf::Time::Zero || length != fileLength(effect)) {
        std::_Exit(12);
    }
    if (!expectSilent) {
        AudioManager::deleteInstance();
        std::_Exit(0);
    }
    // Every kind of call, many times over: none may start anything.
    for (int frame = 0; frame < 2000; ++frame) {
        audio->playSound("button_click.wav");
        audio->playSpaceSounds();
        audio->playThrusterSounds();
        audio->playMusic(Qor::getAssetFolder() + "sounds/music/MainMenu.ogg", true, 2.0f, 0.0f);
        audio->update(1.0f / 60.0f);
    }
    audio->playMissionMusic();
    audio->stopMissionMusic();
    audio->resumeMusic(true, 1.0f);
    audio->setMusicVolume(80);
    audio->setSoundFXVolume(80);
    if (!audio->getMusicStack().empty() || audio->getLiveSoundCount() != 0) {
        std::_Exit(13);
    }
    if (threadCount() != threadsBefore) {
        std::_Exit(14); // a streaming or mixing thread was started
    }
    if (log.lines().size() != 1) {
        std::_Exit(15); // the one line, and nothing more
    }
    AudioManager::deleteInstance();
    std::_Exit(0);
}

} // namespace

class AudioWithoutDevice : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(AudioWithoutDevice, ADriverThatCannotOpenLeavesTheGameSilentWithOneLineAndQuietStandardError)
{
    EXPECT_EXIT(startAudioAndCheck("no-such-driver", true), ::testing::ExitedWithCode(0), ::testing::IsEmpty());
}

TEST_F(AudioWithoutDevice, AWorkingDeviceIsUsedAndNothingIsLogged)
{
    EXPECT_EXIT(startAudioAndCheck("null", false), ::testing::ExitedWithCode(0), ::testing::IsEmpty());
}
