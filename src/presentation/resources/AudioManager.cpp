#include "presentation/resources/AudioManager.h"

#include "platform/LoggerManager.h"
#include "core/ScreenMath.h"
#include "platform/Clock.h"
#include "platform/DirectoryListing.h"
#include "platform/Folders.h"
#include "platform/SafeFileReader.h"
#include "presentation/resources/LumoMusic.h"
#include "presentation/resources/audio/SilentMusicTrack.h"

#include <SFML/Audio/InputSoundFile.hpp>

#include <algorithm>

namespace {

constexpr unsigned kFullVolume = 100;
// The one playing track hands over to the next this long before its end.
constexpr float kCrossFadeLead = 5.0f;
// The library reports offsets in whole samples, so a seek to exactly 5 s before the end can read
// back a hair earlier; this much slack keeps such a seek on the cross-fade side.
constexpr float kOffsetSlack = 0.001f;
constexpr float kRandomFadeSeconds = 5.0f;
constexpr float kMissionFadeSeconds = 2.0f;
constexpr float kMissionLeaveSeconds = 1.0f;
// A track started because nothing played that has still not played after this long is taken as
// unplayable (typically: no working audio device), so the manager does not pile up silent tracks.
constexpr float kStartGraceSeconds = 1.0f;
constexpr float kShipTrackFactor = 0.25f;
constexpr float kSpaceFactor = 0.5f;
constexpr float kThrusterFadeSeconds = 60.0f;
constexpr float kThrusterHeldLevel = 0.06f;
constexpr float kThrusterStopSeconds = 1.0f;

bool isPlaying(const MusicTrack& track)
{
    return track.getStatus() == sf::SoundSource::Playing;
}

// Fade progress: the share of the fade that has passed (1 for a fade of no length).
float fadeProgress(const MusicTrack& track)
{
    return track.getFadeTime() == 0.0f ? 1.0f : track.getCurrentFadeTime() / track.getFadeTime();
}

// An effect's length from its file header, without decoding it or touching the audio device.
sf::Time lengthOfSoundFile(const std::string& path)
{
    sf::InputSoundFile file;
    if (!file.openFromFile(path) || file.getSampleRate() == 0 || file.getChannelCount() == 0) {
        return sf::Time::Zero;
    }
    return sf::seconds(static_cast<float>(file.getSampleCount()) / static_cast<float>(file.getChannelCount())
                       / static_cast<float>(file.getSampleRate()));
}

std::unique_ptr<MusicTrack> makeShipTrack(const AudioManager::TrackFactory& factory, AudioManager::Output output)
{
    if (output == AudioManager::Output::Silent) {
        return std::make_unique<SilentMusicTrack>();
    }
    return factory();
}

std::uint32_t seedFromClock()
{
    // The clock's count of nanoseconds, truncated to 32 bits.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(Qor::timeSource().nowMicroseconds()) * 1000u);
}

} // namespace

AudioManager* AudioManager::instance = nullptr;

AudioManager* AudioManager::getInstance()
{
    if (instance == nullptr) {
        auto probe = std::make_unique<SoundDeviceProbe>();
        const Output output = probe->deviceOpened() ? Output::Device : Output::Silent;
        if (output == Output::Silent) {
            getStarlog() << "No sound device could be opened: the game runs without sound." << std::endl;
        }
        instance = new AudioManager(Qor::getAssetFolder(), [] { return std::make_unique<LumoMusic>(); }, seedFromClock(),
                                    output);
        instance->deviceProbe = std::move(probe);
    }
    return instance;
}

void AudioManager::deleteInstance()
{
    delete instance;
    instance = nullptr;
}

void AudioManager::replaceInstance(std::unique_ptr<AudioManager> manager)
{
    deleteInstance();
    instance = manager.release();
}

AudioManager::AudioManager(std::string assetFolderPath, TrackFactory factory, std::uint32_t seed, Output output)
    : silent(output == Output::Silent),
      thrusterStorage(makeShipTrack(factory, output)),
      jumpStorage(makeShipTrack(factory, output)),
      spaceStorage(makeShipTrack(factory, output)),
      thrusterTrack(*thrusterStorage),
      jumpTrack(*jumpStorage),
      spaceTrack(*spaceStorage),
      assetFolder(std::move(assetFolderPath)),
      makeTrack(std::move(factory)),
      rng(seed)
{
    const std::string effectsFolder = assetFolder + "sounds/effects/";
    for (const std::string& name : Qor::getWavFiles(assetFolder + "sounds/effects")) {
        loadSound(effectsFolder, name);
    }
    for (const std::string& name : Qor::getOggFiles(assetFolder + "sounds/music")) {
        // The title theme is played by name on the title screen, never drawn at random.
        if (name != "MainMenu.ogg") {
            playlist.push_back(assetFolder + "sounds/music/" + name);
        }
    }
    for (const std::string& name : Qor::getOggFiles(assetFolder + "sounds/missionMusic")) {
        missionPlaylist.push_back(assetFolder + "sounds/missionMusic/" + name);
    }
    openShipTrack(thrusterTrack, effectsFolder + "thrusters.wav");
    openShipTrack(jumpTrack, effectsFolder + "thrusters_jump.wav");
    openShipTrack(spaceTrack, effectsFolder + "space_1.wav");
}

AudioManager::~AudioManager()
{
    stopAllAudio();
}

void AudioManager::update(float seconds)
{
    if (silent) {
        return;
    }
    int playing = 0;
    int unfaded = 0;
    for (const auto& track : musicStack) {
        if (!isPlaying(*track)) {
            continue; // paused and stopped tracks keep their play time
        }
        ++playing;
        track->adjustPlayTime(seconds);
        if (!track->getFadeOut()) {
            ++unfaded;
        }
        if (track.get() == pendingStart.track) {
            pendingStart = {};
        }
    }

    // Two tracks at full strength means a caller pushed one without fading the other: start over.
    if (unfaded > 1) {
        removeAllMusic();
    }

    // Tracks pushed during this pass start fading at the next update.
    const std::size_t tracksBefore = musicStack.size();
    for (std::size_t i = 0; i < tracksBefore; ++i) {
        MusicTrack& track = *musicStack[i];
        runMusicFade(track, seconds);
        if (playing == 1 && isPlaying(track) && !track.getFadeOut() && isNearItsEnd(track)) {
            track.setFadeOut(true, kCrossFadeLead, 0.0f);
            track.removeWhenStopped = true;
            startRandomTrack(missionMode, kRandomFadeSeconds);
        }
    }

    sounds.remove_if([](const sf::Sound& voice) { return voice.getStatus() != sf::Sound::Playing; });

    for (std::size_t i = musicStack.size(); i-- > 0;) {
        if (musicStack[i]->removeWhenStopped && !isPlaying(*musicStack[i])) {
            eraseTrackAt(i);
        }
    }

    if (playing == 0) {
        startTrackWhenSilent(seconds);
    }
    updateThrusterSounds(seconds);
}

void AudioManager::runMusicFade(MusicTrack& track, float seconds)
{
    const float fullVolume = static_cast<float>(musicVolume);
    if (track.getFadeOut()) {
        track.setCurrentFadeTime(track.getCurrentFadeTime() + seconds);
        float volume = Qor::lerp(track.getCurrentFadeVolume(), 0.0f, fadeProgress(track));
        volume = Qor::clamp(volume, 0.0f, fullVolume);
        track.setVolume(volume);
        if (volume <= 0.0f) {
            // Paused, not stopped: a faded-out track can be resumed where it was.
            track.setVolume(0.0f);
            track.setFadeOut(false, 0.0f, 0.0f);
            track.pause();
        }
    } else if (track.getFadeIn()) {
        track.setCurrentFadeTime(track.getCurrentFadeTime() + seconds);
        const float volume = Qor::lerp(0.0f, fullVolume, fadeProgress(track));
        track.setVolume(volume);
        if (volume >= fullVolume) {
            track.setVolume(fullVolume);
            track.setFadeIn(false, 0.0f, 1.0f);
        }
    }
}

bool AudioManager::isNearItsEnd(const MusicTrack& track) const
{
    const float remaining = track.getDuration().asSeconds() - track.getPlayingOffset().asSeconds();
    return remaining <= kCrossFadeLead + kOffsetSlack;
}

void AudioManager::startTrackWhenSilent(float seconds)
{
    if (pendingStart.track != nullptr) {
        pendingStart.waited += seconds;
        if (pendingStart.waited < kStartGraceSeconds) {
            return;
        }
        const auto found = std::find_if(musicStack.begin(), musicStack.end(),
                                        [&](const auto& track) { return track.get() == pendingStart.track; });
        if (found != musicStack.end()) {
            const std::string path = (*found)->getFilename();
            warnOnce("Warning: AudioManager::update, the music track " + path + " did not start playing and is skipped");
            unplayableTracks.insert(path);
            eraseTrackAt(static_cast<std::size_t>(found - musicStack.begin()));
        }
        pendingStart = {};
    }
    startRandomTrack(missionMode, kRandomFadeSeconds);
}

void AudioManager::startRandomTrack(bool fromMissionPlaylist, float fadeSeconds)
{
    if (silent) {
        return;
    }
    // A file that fails to open is marked unplayable by pushTrack, so each retry has one
    // candidate fewer and the loop ends.
    for (std::string next = randomTrack(fromMissionPlaylist); !next.empty(); next = randomTrack(fromMissionPlaylist)) {
        if (MusicTrack* started = pushTrack(next, true, fadeSeconds, 0.0f)) {
            pendingStart = {started, 0.0f};
            return;
        }
    }
}

std::string AudioManager::randomTrack(bool fromMissionPlaylist)
{
    const std::vector<std::string>& list = fromMissionPlaylist ? missionPlaylist : playlist;
    std::vector<const std::string*> candidates;
    candidates.reserve(list.size());
    for (const std::string& path : list) {
        if (unplayableTracks.count(path) == 0) {
            candidates.push_back(&path);
        }
    }
    if (candidates.empty()) {
        warnOnce(std::string("Warning: AudioManager, no playable music in ") + assetFolder
                 + (fromMissionPlaylist ? "sounds/missionMusic" : "sounds/music"));
        return "";
    }
    // Nothing keeps the playing track out: the same file may follow itself.
    return *candidates[rng() % candidates.size()];
}

sf::Time AudioManager::playSound(std::string name)
{
    if (silent) {
        const auto length = silentDurations.find(name);
        if (length == silentDurations.end()) {
            warnOnce("Warning: AudioManager::playSound, no sound effect named " + name);
            return sf::Time::Zero;
        }
        return length->second;
    }
    const auto found = soundBuffers.find(name);
    if (found == soundBuffers.end()) {
        warnOnce("Warning: AudioManager::playSound, no sound effect named " + name);
        return sf::Time::Zero;
    }
    sf::Sound& voice = sounds.emplace_back(*found->second);
    voice.setVolume(static_cast<float>(soundFXVolume));
    voice.play();
    return found->second->getDuration();
}

void AudioManager::stopSound(std::string name)
{
    const auto found = soundBuffers.find(name);
    if (found == soundBuffers.end()) {
        return;
    }
    for (sf::Sound& voice : sounds) {
        if (voice.getBuffer() == found->second.get()) {
            voice.stop();
        }
    }
}

void AudioManager::playMusic(std::string path, bool fade, float seconds, float offset)
{
    pushTrack(path, fade, seconds, offset);
}

MusicTrack* AudioManager::pushTrack(const std::string& path, bool fade, float seconds, float offset)
{
    if (silent) {
        return nullptr;
    }
    std::unique_ptr<MusicTrack> track = makeTrack();
    if (!track->openFromFile(path)) {
        warnOnce("Warning: AudioManager::playMusic, couldn't open the music file " + path);
        unplayableTracks.insert(path);
        return nullptr;
    }
    MusicTrack& pushed = *musicStack.emplace_back(std::move(track));
    if (fade) {
        pushed.setVolume(0.0f);
        pushed.setFadeIn(true, seconds, 1.0f);
    } else {
        pushed.setVolume(static_cast<float>(musicVolume));
    }
    pushed.play();
    if (offset > 0.0f) {
        pushed.setPlayingOffset(sf::seconds(offset));
        pushed.setPlayTime(offset);
    }
    return &pushed;
}

void AudioManager::eraseTrackAt(std::size_t index)
{
    if (musicStack[index].get() == pendingStart.track) {
        pendingStart = {};
    }
    musicStack[index]->stop();
    musicStack.erase(musicStack.begin() + static_cast<std::ptrdiff_t>(index));
}

void AudioManager::popMusic()
{
    if (!musicStack.empty()) {
        eraseTrackAt(musicStack.size() - 1);
    }
}

void AudioManager::removeAllMusic()
{
    missionMode = false;
    while (!musicStack.empty()) {
        popMusic();
    }
}

void AudioManager::pauseMusic(std::string path, bool fade, float seconds)
{
    for (const auto& track : musicStack) {
        if (track->getFilename() != path) {
            continue;
        }
        if (fade) {
            track->setFadeOut(true, seconds, 0.0f);
        } else {
            track->pause();
        }
    }
}

void AudioManager::pauseAllMusic(bool fade, float seconds)
{
    for (std::size_t i = 0; i < musicStack.size(); ++i) {
        pauseMusic(musicStack[i]->getFilename(), fade, seconds);
    }
}

void AudioManager::resumeMusic(bool fade, float seconds)
{
    for (const auto& track : musicStack) {
        if (!isInList(track->getFilename(), playlist)) {
            continue;
        }
        track->setFadeIn(fade, seconds, 1.0f);
        track->play();
        track->setPlayingOffset(sf::seconds(track->getPlayTime()));
    }
}

void AudioManager::FadeoutAllMusic(float seconds)
{
    missionMode = false;
    for (const auto& track : musicStack) {
        track->setFadeOut(true, seconds, 0.0f);
    }
}

void AudioManager::playMissionMusic()
{
    missionMode = true;
    pauseAllMusic(true, kMissionFadeSeconds);
    startRandomTrack(true, kMissionFadeSeconds);
}

void AudioManager::stopMissionMusic()
{
    missionMode = false;
    for (const auto& track : musicStack) {
        if (isInList(track->getFilename(), missionPlaylist)) {
            track->setFadeOut(true, kMissionLeaveSeconds, 0.0f);
            track->removeWhenStopped = true;
        }
    }
    resumeMusic(true, kMissionFadeSeconds);
}

void AudioManager::setMusicToEnd()
{
    for (const auto& track : musicStack) {
        // A track shorter than the lead goes to its start rather than before it.
        const sf::Time target = track->getDuration() - sf::seconds(kCrossFadeLead);
        track->setPlayingOffset(std::max(target, sf::Time::Zero));
    }
}

void AudioManager::setMusicVolume(unsigned volume)
{
    musicVolume = std::min(volume, kFullVolume);
    for (const auto& track : musicStack) {
        track->setVolume(static_cast<float>(musicVolume));
    }
}

void AudioManager::setSoundFXVolume(unsigned volume)
{
    soundFXVolume = std::min(volume, kFullVolume);
    for (sf::Sound& voice : sounds) {
        voice.setVolume(static_cast<float>(soundFXVolume));
    }
}

void AudioManager::playThrusterSounds()
{
    thrustersStopped = false;
    thrusterTrack.stop();
    jumpTrack.stop();
    thrusterTrack.setVolume(static_cast<float>(soundFXVolume) * kShipTrackFactor);
    thrusterTrack.setFadeOut(true, kThrusterFadeSeconds, kThrusterHeldLevel);
    playShipTrack(thrusterTrack);
}

void AudioManager::playJumpSounds()
{
    thrustersStopped = false;
    thrusterTrack.stop();
    jumpTrack.stop();
    jumpTrack.setVolume(static_cast<float>(soundFXVolume) * kShipTrackFactor);
    playShipTrack(jumpTrack);
}

void AudioManager::stopThrusterSounds()
{
    thrustersStopped = true;
    thrusterTrack.setFadeOut(true, kThrusterStopSeconds, 0.0f);
    jumpTrack.stop();
}

void AudioManager::playSpaceSounds()
{
    spaceTrack.setVolume(static_cast<float>(soundFXVolume) * kSpaceFactor);
    playShipTrack(spaceTrack);
    spaceTrack.setLoop(true);
}

void AudioManager::stopSpaceSounds()
{
    spaceTrack.pause();
}

void AudioManager::updateThrusterSounds(float seconds)
{
    if (!thrusterTrack.getFadeOut()) {
        return;
    }
    thrusterTrack.setCurrentFadeTime(thrusterTrack.getCurrentFadeTime() + seconds);
    const float target = static_cast<float>(soundFXVolume) * thrusterTrack.getFadeLevel();
    const float current = thrusterTrack.getVolume();
    // Each update covers the share t of what is left, so the volume falls faster than a line.
    // Qor::clamp on purpose: after the effects volume was raised the target lies above the
    // present volume, and its rule then settles on the present volume.
    float volume = Qor::lerp(current, target, fadeProgress(thrusterTrack));
    volume = Qor::clamp(volume, target, current);
    thrusterTrack.setVolume(volume);
    if (volume <= 0.0f) {
        thrusterTrack.setVolume(0.0f);
        thrusterTrack.setFadeOut(false, 0.0f, 0.0f);
        thrusterTrack.stop();
    }
}

void AudioManager::loadSound(std::string folder, std::string name)
{
    if (silent) {
        silentDurations.try_emplace(name, lengthOfSoundFile(folder + name));
        return;
    }
    if (soundBuffers.count(name) != 0) {
        return;
    }
    auto& buffer = soundBuffers[name] = std::make_unique<sf::SoundBuffer>();
    // The audio library reads a file sample by sample, one buffered C read per sample: for the
    // effects' few megabytes that was most of the game's start-up. Read in one piece, the same
    // decoder works from memory at a fraction of the cost. A file that cannot be read keeps an
    // empty buffer: silent, with a zero duration; the audio library reports a file it cannot
    // decode itself.
    const std::string path = folder + name;
    const Qor::TextReadResult file = Qor::readTextFile(path, Qor::FileKind::Sound);
    if (!file.ok) {
        warnOnce("Warning: AudioManager, couldn't read the sound " + path + ": " + file.error);
        return;
    }
    buffer->loadFromMemory(file.text.data(), file.text.size());
}

void AudioManager::stopAllAudio()
{
    thrusterTrack.stop();
    jumpTrack.stop();
    spaceTrack.stop();
    for (sf::Sound& voice : sounds) {
        voice.stop();
        voice.resetBuffer();
    }
    sounds.clear();
    soundBuffers.clear();
    removeAllMusic();
}

bool AudioManager::isInList(const std::string& path, const std::vector<std::string>& list) const
{
    return std::find(list.begin(), list.end(), path) != list.end();
}

void AudioManager::openShipTrack(MusicTrack& track, const std::string& path)
{
    if (silent) {
        return;
    }
    if (!track.openFromFile(path)) {
        warnOnce("Warning: AudioManager, couldn't open the ship sound " + path);
        unopenedShipTracks.insert(&track);
    }
}

void AudioManager::playShipTrack(MusicTrack& track)
{
    // The ship asks again every step while its sound is not playing; a sound that never opened
    // stays silent instead of making the library complain each time.
    if (unopenedShipTracks.count(&track) == 0) {
        track.play();
    }
}

void AudioManager::warnOnce(const std::string& line)
{
    if (loggedWarnings.insert(line).second) {
        getStarlog() << line << std::endl;
    }
}
