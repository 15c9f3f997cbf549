#pragma once

#include "core/StateAudio.h"
#include "presentation/resources/audio/MusicTrack.h"
#include "presentation/resources/audio/SoundDeviceProbe.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Time.hpp>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Everything the game plays: short effects decoded into memory and played by bare file name,
// a stack of streamed music tracks with fades and an endless random playlist (with a separate
// playlist while a mission is under way), and the ship's three streamed sounds.
//
// Main thread only. The mission script never plays a sound itself: it posts the request to the
// main thread's queue, so nothing here needs a lock.
//
// Hard cases are handled without fuss: an unknown effect name answers a zero duration (logged
// once), a music file that cannot be opened is logged once and never tried again, a track that
// never starts playing (no working audio device) is dropped after a second, and an empty or
// unplayable playlist simply leaves the music silent instead of retrying every frame.
//
// Without a sound device the manager runs silent: it logs one line at start-up, creates no
// audio-library object at all (those would complain on every call, from the streaming threads
// too), and every operation returns at once; playSound still answers each effect's length,
// read from its file, because timers elsewhere wait for it.
class AudioManager : public StateAudio {
public:
    // Makes a fresh, unopened track; the game's tracks stream from disk.
    using TrackFactory = std::function<std::unique_ptr<MusicTrack>()>;
    // Where the sound goes: to the device, or nowhere when no device opened.
    enum class Output { Device, Silent };

    static AudioManager* getInstance();
    // Shutdown: stops everything and deletes the manager. A later getInstance() builds a new one.
    static void deleteInstance();
    // Deletes the shared manager, if any, and shares `manager` in its place: a game built
    // afterwards plays through the tracks it makes.
    static void replaceInstance(std::unique_ptr<AudioManager> manager);

    // Loads the effects and lists the music under `assetFolder` (ending in "/"), making every
    // track with `makeTrack`. getInstance() uses the asset folder, streamed tracks and a seed
    // from the game's clock and goes silent when no sound device opens; tests give their own.
    AudioManager(std::string assetFolder, TrackFactory makeTrack, std::uint32_t seed, Output output = Output::Device);
    ~AudioManager() override;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Once per frame with the seconds since the previous call: fades, the end-of-track
    // cross-fade, clean-up of finished effects and tracks, and a new track when nothing plays.
    void update(float seconds);

    // Starts a new voice of the effect `name` (a bare file name such as "button_click.wav") and
    // answers its length; an unknown name starts nothing and answers zero.
    sf::Time playSound(std::string name);
    void stopSound(std::string name);

    // Pushes a track for the file `path` on top of the stack and starts it, fading in over
    // `seconds` when `fade`, from `offset` seconds into the track when `offset` > 0.
    void playMusic(std::string path, bool fade, float seconds, float offset) override;
    void popMusic();
    void removeAllMusic() override;
    void pauseMusic(std::string path, bool fade, float seconds);
    void pauseAllMusic(bool fade, float seconds);
    // Plays the voyage tracks again from where they were paused.
    void resumeMusic(bool fade, float seconds);
    // Every track fades out and ends paused, staying on the stack.
    void FadeoutAllMusic(float seconds) override;
    void playMissionMusic();
    void stopMissionMusic();
    // Moves every track to 5 s before its end, so the next update cross-fades.
    void setMusicToEnd();

    // Volumes are 0 to 100; larger values are taken as 100.
    void setMusicVolume(unsigned volume);
    void setSoundFXVolume(unsigned volume);
    unsigned getMusicVolume() const { return musicVolume; }
    unsigned getSoundFXVolume() const { return soundFXVolume; }

    void playThrusterSounds();
    void playJumpSounds();
    void stopThrusterSounds();
    void playSpaceSounds() override;
    void stopSpaceSounds();
    void updateThrusterSounds(float seconds);

    void loadSound(std::string folder, std::string name);
    void stopAllAudio();

    // Read-only views of the manager's state (tests and diagnostics).
    const std::vector<std::unique_ptr<MusicTrack>>& getMusicStack() const { return musicStack; }
    const std::vector<std::string>& getPlaylist() const { return playlist; }
    const std::vector<std::string>& getMissionPlaylist() const { return missionPlaylist; }
    bool isMissionMode() const { return missionMode; }
    std::size_t getLiveSoundCount() const { return sounds.size(); }
    bool isSilent() const { return silent; }

private:
    // Holds the sound device open; first, so that it outlives every audio object below.
    std::unique_ptr<SoundDeviceProbe> deviceProbe;
    const bool silent;
    // The ship tracks' storage comes first so that it exists before the references below.
    std::unique_ptr<MusicTrack> thrusterStorage;
    std::unique_ptr<MusicTrack> jumpStorage;
    std::unique_ptr<MusicTrack> spaceStorage;

public:
    // The ship's sounds, read and driven by the ship's fixed step and the frame loop. The
    // thruster and jump sounds play once per start; only the space ambience loops.
    MusicTrack& thrusterTrack;
    MusicTrack& jumpTrack;
    MusicTrack& spaceTrack;
    // A stop of the thruster sound was asked for and no new start has followed yet.
    bool thrustersStopped = false;

private:
    // A track started because nothing played, not yet seen playing.
    struct PendingStart {
        const MusicTrack* track = nullptr;
        float waited = 0.0f;
    };

    MusicTrack* pushTrack(const std::string& path, bool fade, float seconds, float offset);
    void eraseTrackAt(std::size_t index);
    void runMusicFade(MusicTrack& track, float seconds);
    bool isNearItsEnd(const MusicTrack& track) const;
    void startTrackWhenSilent(float seconds);
    // Starts a random playable track of one playlist, fading in, and watches it until it plays.
    void startRandomTrack(bool fromMissionPlaylist, float fadeSeconds);
    // A random playable file of the current playlist, or "" when there is none.
    std::string randomTrack(bool fromMissionPlaylist);
    bool isInList(const std::string& path, const std::vector<std::string>& list) const;
    void openShipTrack(MusicTrack& track, const std::string& path);
    void playShipTrack(MusicTrack& track);
    void warnOnce(const std::string& line);

    std::string assetFolder;
    TrackFactory makeTrack;
    unsigned musicVolume = 10;
    unsigned soundFXVolume = 25;
    bool missionMode = false;
    std::unordered_map<std::string, std::unique_ptr<sf::SoundBuffer>> soundBuffers;
    // Effect lengths when silent: read from the files, nothing decoded.
    std::unordered_map<std::string, sf::Time> silentDurations;
    std::vector<std::unique_ptr<MusicTrack>> musicStack;
    // A list, so that a voice never moves (and is never cut) while others come and go.
    std::list<sf::Sound> sounds;
    std::vector<std::string> playlist;
    std::vector<std::string> missionPlaylist;
    std::mt19937 rng;

    std::unordered_set<std::string> unplayableTracks;
    std::unordered_set<const MusicTrack*> unopenedShipTracks;
    std::unordered_set<std::string> loggedWarnings;
    PendingStart pendingStart;

    static AudioManager* instance;
};
