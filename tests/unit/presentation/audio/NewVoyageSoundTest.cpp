// What the player hears from the title menu's New game to the sector map: the title theme fades
// out and the playlist takes over, and the space ambience loops under the opening sequence, is
// paused by its skip and comes back with the map.
#include "AudioRulesFixture.h"

#include "core/StateManager.h"
#include "crew/CharacterManager.h"
#include "screens/intro/Intro.h"
#include "screens/intro/IntroState.h"

#include <algorithm>

namespace {

class NewVoyageSound : public AudioRules {
protected:
    NewVoyageSound()
    {
        delete StateManager::getInstance();
        states = StateManager::getInstance();
        states->setAudio(audio.get());
    }
    ~NewVoyageSound() override
    {
        states->setAudio(nullptr);
        delete StateManager::getInstance();
    }

    // The request made current, as the next frame does.
    void request(Qor::GameState state, bool setup = true)
    {
        states->setGameState(state, setup, false);
        states->endSwitchingStates();
    }

    bool titleThemePlays() const
    {
        return std::any_of(stack().begin(), stack().end(), [](const std::unique_ptr<MusicTrack>& track) {
            return track->getFilename().find("MainMenu.ogg") != std::string::npos &&
                   track->getStatus() == sf::SoundSource::Playing;
        });
    }

    // The opening sequence entered as the new-game screen's start leads to it.
    void enterTheOpening()
    {
        request(Qor::INTRO);
        opening.enter();
    }

    StateManager* states = nullptr;
    CharacterManager crew;
    Intro intro{nullptr};
    IntroState opening{intro, crew, *audio};
};

sf::Event key(sf::Keyboard::Key code, bool alt = false)
{
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = code;
    event.key.alt = alt;
    return event;
}

} // namespace

TEST_F(NewVoyageSound, NewGameFadesTheTitleThemeOutAndThePlaylistTakesOver)
{
    request(Qor::MAIN_MENU);
    audio->update(0.05f);
    ASSERT_TRUE(titleThemePlays());

    // New game: a one-second fade of every track, then the new-game screen.
    audio->FadeoutAllMusic(1.0f);
    request(Qor::SETUP);
    updateFor(1.5f, 0.05f);
    // The theme is silent and paused within the second; a playlist track fades in in its place.
    std::vector<const MusicTrack*> playing;
    for (const auto& each : stack()) {
        if (each->getFilename().find("MainMenu.ogg") != std::string::npos) {
            EXPECT_NE(each->getStatus(), sf::SoundSource::Playing);
            EXPECT_FLOAT_EQ(each->getVolume(), 0.0f);
        } else if (each->getStatus() == sf::SoundSource::Playing) {
            playing.push_back(each.get());
        }
    }
    ASSERT_EQ(playing.size(), 1u);
    const std::vector<std::string>& playlist = audio->getPlaylist();
    EXPECT_NE(std::find(playlist.begin(), playlist.end(), playing[0]->getFilename()), playlist.end())
        << playing[0]->getFilename();
    EXPECT_TRUE(playing[0]->getFadeIn());
    EXPECT_FALSE(audio->isMissionMode());
    EXPECT_EQ(audio->spaceTrack.getStatus(), sf::SoundSource::Stopped) << "no ambience on the new-game screen";
}

TEST_F(NewVoyageSound, TheAmbienceLoopsUnderTheOpeningAndComesBackWithTheMapAfterASkip)
{
    enterTheOpening();
    EXPECT_EQ(audio->spaceTrack.getStatus(), sf::SoundSource::Playing);
    EXPECT_TRUE(fake(audio->spaceTrack).getLoop());

    opening.handleEvent(key(sf::Keyboard::Space), {0, 0});
    EXPECT_FALSE(states->isSwitchingStates()) << "only Enter skips";
    opening.handleEvent(key(sf::Keyboard::Enter, true), {0, 0});
    EXPECT_FALSE(states->isSwitchingStates()) << "Alt+Enter is the window's";

    opening.handleEvent(key(sf::Keyboard::Enter), {0, 0});
    EXPECT_TRUE(states->shouldSetup()) << "the map makes the first sector on its setup";
    EXPECT_FALSE(states->isSwitchingTimerNeeded());
    states->endSwitchingStates();
    EXPECT_EQ(states->getGameState(), Qor::SECTOR);
    // The skip pauses the ambience; the map's request starts it again at once.
    EXPECT_EQ(audio->spaceTrack.getStatus(), sf::SoundSource::Playing);
    EXPECT_TRUE(fake(audio->spaceTrack).getLoop());
}

TEST_F(NewVoyageSound, TheSkipPausesTheAmbienceBeforeTheMapIsRequested)
{
    enterTheOpening();
    // Without the map's entering effect, what the skip itself does to the ambience shows.
    states->setAudio(nullptr);
    opening.handleEvent(key(sf::Keyboard::Enter), {0, 0});
    EXPECT_EQ(audio->spaceTrack.getStatus(), sf::SoundSource::Paused);
    // A second Enter before the switch asks for nothing more.
    states->endSwitchingStates();
    opening.handleEvent(key(sf::Keyboard::Enter), {0, 0});
    EXPECT_FALSE(states->isSwitchingStates());
}
